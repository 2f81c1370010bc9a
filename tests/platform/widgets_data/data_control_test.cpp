// A data control with bound controls over a keyed table, driven as a user
// and as form code drive it.
#include "test_form.h"

#include "platform/db/dberror.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DataControlTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        path = makeDatabase(QStringLiteral("Cities.mdb"), QString::fromUtf8(kCitySchema));
        form = std::make_unique<TestForm>(path, QString::fromLatin1(kPassword));
        form->data->Refresh();
    }

    // What another connection reads from the file.
    QString stored(const QString& code, const QString& field)
    {
        db::Database d = openDatabase(QStringLiteral("Cities.mdb"));
        db::Recordset rs = d.openRecordset(QStringLiteral("Select * From Cities Where C_CODE = '%1'").arg(code));
        if (rs.RecordCount() == 0)
            return QStringLiteral("<missing>");
        const db::Variant v = rs.Fields(field).Value();
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }

    bool storedBool(const QString& code, const QString& field)
    {
        db::Database d = openDatabase(QStringLiteral("Cities.mdb"));
        db::Recordset rs = d.openRecordset(QStringLiteral("Select * From Cities Where C_CODE = '%1'").arg(code));
        return rs.Fields(field).Value().toBool();
    }

    QString path;
    std::unique_ptr<TestForm> form;
};

TEST_F(DataControlTest, NavigationFiresRepositionAndShowsEachRow)
{
    TestForm& f = *form;
    EXPECT_EQ(f.repositions, 1); // the Refresh
    EXPECT_EQ(f.code->text(), "BUE");
    EXPECT_EQ(f.name->text(), "Buenos Aires");
    EXPECT_EQ(f.people->text(), "3000000");
    EXPECT_TRUE(f.visited->isChecked());
    EXPECT_EQ(f.since->date(), QDate(1990, 5, 1));
    EXPECT_EQ(f.name->maxLength(), 20); // from the field's size
    EXPECT_EQ(f.data->Caption(), "<1> of <4>");

    // Moves made by code on the recordset are noticed; Null shows empty.
    f.data->Recordset().MoveNext();
    EXPECT_EQ(f.repositions, 2);
    EXPECT_EQ(f.code->text(), "COR");
    EXPECT_EQ(f.notes->toPlainText(), "");
    EXPECT_FALSE(f.visited->isChecked());
    EXPECT_TRUE(f.since->isNull());

    f.data->Recordset().FindFirst(QStringLiteral("C_NAME = 'mendoza'"));
    EXPECT_EQ(f.code->text(), "MZA");
    const int before = f.repositions;
    f.data->Recordset().FindFirst(QStringLiteral("C_NAME = 'nowhere'"));
    EXPECT_EQ(f.repositions, before); // no match: the row did not change
    EXPECT_EQ(f.code->text(), "MZA");

    // The bar's arrows stop at the ends.
    f.data->userMoveNext();
    EXPECT_EQ(f.code->text(), "MZA");
    f.data->userMoveFirst();
    f.data->userMovePrevious();
    EXPECT_EQ(f.code->text(), "BUE");
    EXPECT_TRUE(f.errors.isEmpty());
}

// Replaces a box's text as a user does: everything selected, then typed.
void typeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

TEST_F(DataControlTest, ChangedRowIsWrittenWhenLeftByCodeUserOrRefresh)
{
    TestForm& f = *form;
    typeInto(f.name, QStringLiteral("Baires"));
    f.people->setText(QStringLiteral("42")); // labels write too, set for the user
    f.data->setDataChanged(f.people);
    f.data->Recordset().MoveNext();
    EXPECT_EQ(stored("BUE", "C_NAME"), "Baires");
    EXPECT_EQ(stored("BUE", "C_PEOPLE"), "42");
    EXPECT_EQ(stored("BUE", "C_NOTES"), "grande"); // untouched fields stay

    f.visited->click();
    f.since->checkWidget()->click();
    f.since->pickDate(QDate(2020, 2, 29));
    f.data->userMoveNext();
    EXPECT_TRUE(storedBool("COR", "C_VISITED"));
    EXPECT_EQ(stored("COR", "C_SINCE"), "29/02/2020");

    // A move onto the same row still writes it.
    f.notes->selectAll();
    f.notes->insertPlainText(QStringLiteral("junto al río")); // as a paste
    f.data->Recordset().MoveLast();
    f.data->Recordset().MoveLast();
    EXPECT_EQ(stored("ROS", "C_NOTES"), "junto al río");

    typeInto(f.name, QStringLiteral("Mendoza capital"));
    f.data->Refresh();
    EXPECT_EQ(stored("MZA", "C_NAME"), "Mendoza capital");
    EXPECT_EQ(f.code->text(), "BUE");

    // Emptying a box stores Null.
    f.notes->selectAll();
    QTest::keyClick(f.notes, Qt::Key_Delete);
    EXPECT_TRUE(f.data->WriteIfChanged());
    EXPECT_EQ(stored("BUE", "C_NOTES"), "<null>");
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST_F(DataControlTest, AddNewBlanksAllButTheDatePickerAndUpdateTakesTheControls)
{
    TestForm& f = *form;
    f.data->Recordset().MoveLast(); // MZA, visited, 2010-01-02
    const int before = f.repositions;
    f.data->Recordset().AddNew();
    EXPECT_EQ(f.repositions, before + 1);
    EXPECT_EQ(f.data->EditMode(), 2);
    EXPECT_EQ(f.code->text(), "");
    EXPECT_EQ(f.name->text(), "");
    EXPECT_EQ(f.notes->toPlainText(), "");
    EXPECT_EQ(f.people->text(), "");
    EXPECT_FALSE(f.visited->isChecked());
    EXPECT_EQ(f.since->date(), QDate(2010, 1, 2));

    f.code->setText(QStringLiteral("SAL"));
    f.name->setText(QStringLiteral("Salta"));
    f.data->Recordset().Update(); // takes the bound values first
    EXPECT_EQ(stored("SAL", "C_NAME"), "Salta");
    EXPECT_EQ(stored("SAL", "C_SINCE"), "02/01/2010"); // what the picker showed
    EXPECT_FALSE(storedBool("SAL", "C_VISITED"));
    EXPECT_EQ(f.data->Recordset().RecordCount(), 5);

    // CancelUpdate shows the stored row again.
    f.data->Recordset().MoveFirst();
    f.data->Recordset().Edit();
    f.name->setText(QStringLiteral("typed"));
    f.data->Recordset().CancelUpdate();
    EXPECT_EQ(f.name->text(), "Buenos Aires");
    f.data->Recordset().MoveNext();
    EXPECT_EQ(stored("BUE", "C_NAME"), "Buenos Aires");
}

TEST_F(DataControlTest, DuplicateKeyKeepsTheRowPendingAndReports3022)
{
    TestForm& f = *form;
    // An explicit save from code: the engine's error reaches the code and
    // the new row stays pending, ready for a corrected retry.
    f.data->Recordset().AddNew();
    f.code->setText(QStringLiteral("ROS"));
    f.name->setText(QStringLiteral("Otra"));
    try {
        f.data->Recordset().Update();
        FAIL() << "duplicate accepted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::ErrDuplicateKey);
    }
    EXPECT_EQ(f.data->EditMode(), 2);
    EXPECT_EQ(f.code->text(), "ROS");
    f.code->setText(QStringLiteral("RAF"));
    f.data->Recordset().Update();
    EXPECT_EQ(stored("RAF", "C_NAME"), "Otra");

    // An implicit write refused: Error, no move, the boxes as typed.
    f.data->Recordset().MoveFirst();
    typeInto(f.code, QStringLiteral("COR"));
    const int before = f.repositions;
    EXPECT_FALSE(f.data->userMoveNext());
    EXPECT_EQ(f.errors, QList<int>{db::ErrDuplicateKey});
    EXPECT_EQ(f.repositions, before);
    EXPECT_EQ(f.data->Recordset().AbsolutePosition(), 0);
    EXPECT_EQ(f.code->text(), "COR");
    EXPECT_EQ(stored("BUE", "C_CODE"), "BUE");

    // The same from code: the error also reaches the caller.
    EXPECT_THROW(f.data->Recordset().MoveNext(), db::DbError);
    EXPECT_EQ(f.errors.size(), 2);
    EXPECT_EQ(f.data->Recordset().AbsolutePosition(), 0);

    // Closing the window refuses once, then lets go.
    f.window->show();
    EXPECT_FALSE(f.window->close());
    EXPECT_TRUE(f.window->close());
}

TEST_F(DataControlTest, ClosingTheWindowWritesAndAClosedDatabaseReopensOnRefresh)
{
    TestForm& f = *form;
    f.window->show();
    typeInto(f.name, QStringLiteral("BsAs"));
    EXPECT_TRUE(f.window->close());
    EXPECT_EQ(stored("BUE", "C_NAME"), "BsAs");

    f.data->Database().close();
    EXPECT_THROW(f.data->Recordset().MoveNext(), db::DbError);
    f.data->Refresh();
    EXPECT_EQ(f.code->text(), "BUE");

    f.data->setRecordSource(QStringLiteral("NoSuchTable"));
    EXPECT_THROW(f.data->Refresh(), db::DbError);
    EXPECT_EQ(f.code->text(), ""); // no recordset: nothing shown
    EXPECT_EQ(f.grid->view()->model()->rowCount(), 0);

    f.data->setDatabaseName(pathOf(QStringLiteral("Missing.mdb")));
    f.data->setRecordSource(QStringLiteral("Cities"));
    try {
        f.data->Refresh();
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::ErrCannotOpen);
    }
}

} // namespace
