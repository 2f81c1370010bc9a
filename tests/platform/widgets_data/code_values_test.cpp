// What a bound control hands back to its row: while a row is browsed, a
// value that code puts into a control is shown and never written; the
// user's own edits are, and so is code that marks its change as the
// user's. Once an edit buffer is open every change goes with the row.
// Multi-line boxes hand their line breaks back as CR LF.
#include "test_form.h"

#include "platform/db/dberror.h"

#include <QDateEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CodeValuesTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        makeDatabase(QStringLiteral("Cities.mdb"), QString::fromUtf8(kCitySchema));
        form = std::make_unique<TestForm>(pathOf(QStringLiteral("Cities.mdb")), QString::fromLatin1(kPassword));
        form->data->Refresh();
    }

    QString stored(const QString& code, const QString& field)
    {
        db::Database d = openDatabase(QStringLiteral("Cities.mdb"));
        db::Recordset rs = d.openRecordset(QStringLiteral("Select * From Cities Where C_CODE = '%1'").arg(code));
        if (rs.RecordCount() == 0)
            return QStringLiteral("<missing>");
        const db::Variant v = rs.Fields(field).Value();
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }

    bool storedBool(const QString& code)
    {
        db::Database d = openDatabase(QStringLiteral("Cities.mdb"));
        db::Recordset rs = d.openRecordset(QStringLiteral("Select * From Cities Where C_CODE = '%1'").arg(code));
        return rs.Fields(QStringLiteral("C_VISITED")).Value().toBool();
    }

    // Replaces a box's text as a user does: everything selected, then typed.
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    std::unique_ptr<TestForm> form;
};

TEST_F(CodeValuesTest, ValuesSetByCodeWhileBrowsingAreShownButNeverWritten)
{
    TestForm& f = *form; // on BUE: Buenos Aires, grande, visited, 01/05/1990
    f.name->setText(QStringLiteral("Otra ciudad"));
    f.notes->setPlainText(QStringLiteral("de código"));
    f.people->setText(QStringLiteral("7"));
    f.visited->setChecked(false);
    f.since->setValue(QDate(2024, 3, 15));
    EXPECT_FALSE(f.data->DataChanged());

    // Leaving the row by a move, a refresh or closing the window writes nothing.
    f.data->Recordset().MoveNext();
    f.data->Recordset().MovePrevious();
    f.since->setValue(QDate(2024, 3, 15));
    f.data->Refresh();
    f.since->setValue(QDate(2024, 3, 15));
    EXPECT_TRUE(f.data->WriteIfChanged());
    f.window->show();
    f.since->setValue(QDate(2024, 3, 15));
    EXPECT_TRUE(f.window->close());
    for (const auto& [field, value] : {std::pair{"C_NAME", "Buenos Aires"}, {"C_NOTES", "grande"}, {"C_PEOPLE", "3000000"},
                                       {"C_SINCE", "01/05/1990"}})
        EXPECT_EQ(stored("BUE", QLatin1String(field)), value) << field;
    EXPECT_TRUE(storedBool("BUE"));
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST_F(CodeValuesTest, TheUsersOwnEditsWhileBrowsingAreWrittenWithWhatCodeMadeOfThem)
{
    TestForm& f = *form;
    typeInto(f.name, QStringLiteral("baires"));
    f.name->setText(QStringLiteral("Baires")); // a form normalising what was typed
    QTest::keyClick(f.notes, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(f.notes, QStringLiteral(" y linda"));
    f.visited->click();
    f.people->setText(QStringLiteral("42"));
    f.data->setDataChanged(f.people); // code acting for the user
    f.since->setValue(QDate(2000, 1, 1)); // code alone: stays out
    EXPECT_TRUE(f.data->DataChanged());
    f.data->Recordset().MoveNext();
    EXPECT_EQ(stored("BUE", "C_NAME"), "Baires");
    EXPECT_EQ(stored("BUE", "C_NOTES"), "grande y linda");
    EXPECT_FALSE(storedBool("BUE"));
    EXPECT_EQ(stored("BUE", "C_PEOPLE"), "42");
    EXPECT_EQ(stored("BUE", "C_SINCE"), "01/05/1990");

    // The date picker's own box, and its check box, are the user's.
    f.since->checkWidget()->click();
    f.since->pickDate(QDate(2020, 2, 29));
    f.data->userMoveNext();
    EXPECT_EQ(stored("COR", "C_SINCE"), "29/02/2020");

    // A change marked and then undone by code is no change.
    f.name->setText(QStringLiteral("Rosario del Sur"));
    f.data->setDataChanged(f.name);
    f.data->setDataChanged(f.name, false);
    f.data->Recordset().MoveNext();
    EXPECT_EQ(stored("ROS", "C_NAME"), "Rosario");
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST_F(CodeValuesTest, InAnEditEveryChangeCountsButNotWhatCodeShowedBeforeIt)
{
    TestForm& f = *form;
    // Shown while browsing, then an edit begins on the row.
    f.since->setValue(QDate(2024, 3, 15));
    f.people->setText(QStringLiteral("1"));
    f.data->Recordset().Edit();
    f.name->setText(QStringLiteral("Capital"));
    f.data->Recordset().Update();
    EXPECT_EQ(stored("BUE", "C_NAME"), "Capital");
    EXPECT_EQ(stored("BUE", "C_SINCE"), "01/05/1990");
    EXPECT_EQ(stored("BUE", "C_PEOPLE"), "3000000");

    // A user's change made while browsing goes on with the edit.
    typeInto(f.code, QStringLiteral("CAP"));
    f.data->Recordset().Edit();
    f.notes->setPlainText(QStringLiteral("cambiada"));
    f.data->Recordset().Update();
    EXPECT_EQ(stored("CAP", "C_NOTES"), "cambiada");

    // A new row takes everything code puts into it.
    f.data->Recordset().AddNew();
    f.code->setText(QStringLiteral("SAL"));
    f.people->setText(QStringLiteral("600000"));
    f.data->Recordset().Update();
    EXPECT_EQ(stored("SAL", "C_PEOPLE"), "600000");
}

TEST_F(CodeValuesTest, AMultiLineBoxStoresItsLineBreaksAsCrLfAndAnUntouchedRowKeepsItsOwn)
{
    TestForm& f = *form;
    {
        db::Database d = openDatabase(QStringLiteral("Cities.mdb"));
        db::Recordset rs = d.openRecordset(QStringLiteral("Select * From Cities Where C_CODE = 'COR'"));
        rs.Edit();
        rs.Fields(QStringLiteral("C_NOTES")).setValue(db::Variant(QStringLiteral("uno\ndos")));
        rs.Update();
    }
    f.data->Refresh();
    // A line typed with Enter is stored after CR LF.
    QTest::keyClick(f.notes, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(f.notes, Qt::Key_Return);
    QTest::keyClicks(f.notes, QStringLiteral("tres"));
    f.data->Recordset().MoveNext(); // to COR
    EXPECT_EQ(stored("BUE", "C_NOTES"), "grande\r\ntres");

    // A row shown and left without a change keeps its bare line feed.
    EXPECT_EQ(f.notes->toPlainText(), "uno\ndos");
    f.data->Recordset().MoveNext();
    EXPECT_EQ(stored("COR", "C_NOTES"), "uno\ndos");

    f.data->Recordset().MovePrevious();
    QTest::keyClicks(f.notes, QStringLiteral("-"));
    f.data->Recordset().MoveNext();
    EXPECT_EQ(stored("COR", "C_NOTES"), "-uno\r\ndos");
}

} // namespace
