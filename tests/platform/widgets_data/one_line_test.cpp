// One-line boxes: what the rule makes of a text, that it holds for every
// way text reaches a box, and how bound boxes and grid cells treat stored
// values that already hold line breaks.
#include "test_form.h"

#include "platform/widgets/one_line_text.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(OneLineText, EachRunOfBreaksAndTabsBecomesOneSpace)
{
    const struct {
        const char16_t* in;
        const char16_t* out;
    } casos[] = {
        {u"García\nLópez", u"García López"},
        {u"García\r\nLópez", u"García López"},
        {u"uno\r\n\r\n\tdos", u"uno dos"},
        {u"a\rb\tc", u"a b c"},
        {u"\nal principio y al final\r\n", u" al principio y al final "},
        {u"separadores\u2028de\u2029Unicode", u"separadores de Unicode"},
        {u"dos  blancos  quedan", u"dos  blancos  quedan"},
        {u"", u""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(platform::oneLineText(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
}

class OneLineBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::keepAllBoxesOnOneLine();
        window.resize(300, 80);
        box = new QLineEdit(&window);
        box->setGeometry(10, 10, 200, 24);
        window.show();
        box->setFocus();
        QCoreApplication::processEvents();
    }

    QWidget window;
    QLineEdit* box = nullptr;
};

TEST_F(OneLineBox, EveryWayInLeavesOneLine)
{
    ASSERT_TRUE(platform::keptOnOneLine(box)) << "every shown line edit is under the rule";

    // Set by code: no handler ever sees the line break.
    QStringList vistos;
    QObject::connect(box, &QLineEdit::textChanged, [&](const QString& t) { vistos << t; });
    box->setText(QStringLiteral("Ana\r\nMaría"));
    EXPECT_EQ(box->text(), QStringLiteral("Ana María"));
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Ana María")});

    // Pasted in the middle: the cursor stays after what was pasted.
    box->setText(QStringLiteral("AZ"));
    box->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("b\nc\t"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("d"));
    EXPECT_EQ(box->text(), QStringLiteral("Ab c dZ"));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), QStringLiteral("b c "));

    // Dropped.
    box->clear();
    QMimeData datos;
    datos.setText(QStringLiteral("uno\r\ndos"));
    const QPoint punto(5, 5);
    QDragEnterEvent entra(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &entra);
    QDragMoveEvent mueve(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &mueve);
    QDropEvent suelta(QPointF(punto), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &suelta);
    EXPECT_EQ(box->text(), QStringLiteral("uno dos"));
}

TEST_F(OneLineBox, ABoxWithAValidatorOfItsOwnKeepsIt)
{
    auto* numeros = new QLineEdit(&window);
    auto* propio = new QIntValidator(0, 99, numeros);
    numeros->setValidator(propio);
    numeros->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(numeros->validator(), propio);

    // A text put in before the box is first shown is shown on one line.
    auto* tarde = new QLineEdit(&window);
    tarde->setText(QStringLiteral("escrito\nantes de mostrarse"));
    tarde->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(tarde->text(), QStringLiteral("escrito antes de mostrarse"));
}

// A stored row whose text field holds a line break, beside a memo with
// lines of its own.
const char* const kSchema = R"(
CREATE TABLE Cities (
  C_CODE TEXT(5) COLLATE NOCASE_ES NOT NULL,
  C_NAME TEXT(20) COLLATE NOCASE_ES,
  C_NOTES MEMO TEXT COLLATE NOCASE_ES,
  C_VISITED YESNO INTEGER NOT NULL DEFAULT 0,
  C_SINCE DATETIME TEXT,
  C_PEOPLE LONG INTEGER
);
INSERT INTO Cities VALUES ('NY', 'Nueva' || char(13, 10) || 'York', 'uno' || char(13, 10) || 'dos', 0, NULL, 8000000);
INSERT INTO Cities VALUES ('BUE', 'Buenos Aires', NULL, -1, NULL, 3000000);
)";

class OneLineRecord : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        platform::keepAllBoxesOnOneLine();
        path = makeDatabase(QStringLiteral("Cities.mdb"), QString::fromUtf8(kSchema));
        form = std::make_unique<TestForm>(path, QString::fromLatin1(kPassword));
        form->grid->setAllowUpdate(true);
        form->data->Refresh();
        form->window->show();
        QCoreApplication::processEvents();
    }

    QString stored(const QString& field)
    {
        db::Recordset rs = openDatabase(QStringLiteral("Cities.mdb"))
                               .openRecordset(QStringLiteral("SELECT * FROM Cities WHERE C_CODE = 'NY'"));
        return rs.Fields(field).Value().toString();
    }

    QString path;
    std::unique_ptr<TestForm> form;
};

TEST_F(OneLineRecord, AnOldValueIsShownOnOneLineAndStoredSoOnlyWhenItsRowIsWritten)
{
    TestForm& f = *form;
    EXPECT_EQ(f.name->text(), QStringLiteral("Nueva York"));
    EXPECT_EQ(f.notes->toPlainText(), QStringLiteral("uno\ndos"));

    // Browsing over the row writes nothing.
    f.data->Recordset().MoveNext();
    f.data->Recordset().MoveFirst();
    EXPECT_FALSE(f.data->DataChanged());
    EXPECT_EQ(stored(QStringLiteral("C_NAME")), QStringLiteral("Nueva\r\nYork"));

    // A change of another field writes the row as it is shown; the memo
    // keeps its lines.
    f.visited->click();
    f.data->Recordset().MoveNext();
    EXPECT_EQ(stored(QStringLiteral("C_NAME")), QStringLiteral("Nueva York"));
    EXPECT_EQ(stored(QStringLiteral("C_NOTES")), QStringLiteral("uno\r\ndos"));
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST_F(OneLineRecord, AGridCellOverAMemoKeepsItsLinesAndOneOverTextHoldsOneLine)
{
    TestForm& f = *form;
    QTableView* v = f.grid->view();
    const QModelIndex notas = v->model()->index(0, 2);
    ASSERT_EQ(f.grid->Columns(2).DataField, QStringLiteral("C_NOTES"));
    v->setFocus();
    v->setCurrentIndex(notas);
    QTest::keyClick(v, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(platform::keptOnOneLine(editor));
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits once the key is handled
    f.data->Recordset().MoveNext();
    EXPECT_EQ(stored(QStringLiteral("C_NOTES")), QStringLiteral("uno\r\ndos"));

    // A text cell is a one-line box like any other: the old name is
    // written on one line when the cell is left.
    f.data->Recordset().MoveFirst();
    const QModelIndex nombre = v->model()->index(0, 1);
    v->setCurrentIndex(nombre);
    QTest::keyClick(v, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(platform::keptOnOneLine(editor));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits once the key is handled
    f.data->Recordset().MoveNext();
    EXPECT_EQ(stored(QStringLiteral("C_NAME")), QStringLiteral("Nueva York"));
    EXPECT_TRUE(f.errors.isEmpty());
}

} // namespace
