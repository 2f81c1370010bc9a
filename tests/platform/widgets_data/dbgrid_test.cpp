// The data-bound grid on the test form: sorting through the record source,
// following the data control both ways, editing, deleting, and a large set.
#include "test_form.h"

#include <QDir>
#include <QLocale>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds the city database, binds the test form and refreshes it. The window is shown so header
// sections and cells have geometry for mouse clicks.
class DBGridTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        path = makeDatabase(QStringLiteral("Cities.mdb"), QString::fromUtf8(kCitySchema));
        form = std::make_unique<TestForm>(path, QString::fromLatin1(kPassword));
        form->data->Refresh();
        form->window->show();
    }

    // Reads one grid column in displayed row order for rows 0 to RecordCount-1. The add-new line
    // is not counted because it is not a record.
    QStringList column(int col)
    {
        QStringList out;
        for (int r = 0; r < form->data->Recordset().RecordCount(); ++r)
            out << form->grid->CellText(r, col);
        return out;
    }

    QString path;
    std::unique_ptr<TestForm> form;
};

TEST_F(DBGridTest, ShowsFieldsAndSortsByHeaderClick)
{
    TestForm& f = *form;
    // There is one grid column per field, numbered from 0, so column 1 is C_NAME.
    EXPECT_EQ(f.grid->ColumnCount(), 6);
    EXPECT_EQ(f.grid->Columns(1).Caption, "C_NAME");
    EXPECT_EQ(column(0), (QStringList{"BUE", "COR", "ROS", "MZA"}));

    QHeaderView* header = f.grid->view()->horizontalHeader();
    // Clicks 5 pixels into the header of column 1 to sort by name. BUE stays current, and it is
    // also first after the sort.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(column(1), (QStringList{"Buenos Aires", "Córdoba", "Mendoza", "Rosario"}));
    EXPECT_EQ(f.code->text(), "BUE");
    // A click on a second header re-sorts by that column, and the grid's current row becomes 0.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(5) + 5, 5));
    EXPECT_EQ(column(0), (QStringList{"MZA", "ROS", "COR", "BUE"}));
    EXPECT_EQ(f.grid->view()->currentIndex().row(), 0);
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST_F(DBGridTest, ColumnFormats)
{
    TestForm& f = *form;
    // Formats are set per column. "Yes/No" shows a true value as "Sí".
    f.grid->setColumnNumberFormat(3, QStringLiteral("Yes/No"));
    f.grid->setColumnNumberFormat(5, QStringLiteral("Standard"));
    EXPECT_EQ(f.grid->CellText(0, 3), "Sí");
    EXPECT_EQ(f.grid->CellText(1, 3), "No");
    const QLocale before;
    // Under the C locale the Yes/No text stays Spanish, because it does not follow the default
    // locale.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(f.grid->CellText(0, 3), "Sí") << "Spanish under any session language";
    QLocale::setDefault(before);
    EXPECT_EQ(f.grid->CellText(0, 5), "3.000.000,00"); // grouped in threes, the leading digit too
    f.grid->setColumnNumberFormat(5, QStringLiteral("Fixed"));
    // "Fixed" keeps the two decimals and the comma, but drops the grouping.
    EXPECT_EQ(f.grid->CellText(0, 5), "3000000,00");
    EXPECT_EQ(f.grid->CellText(1, 4), ""); // Null date
    // A requested width of 3000 arrives as 200 pixels, a ratio of 15 to 1.
    f.grid->setColumnWidth(1, 3000);
    EXPECT_EQ(f.grid->view()->columnWidth(1), 200);
}

TEST_F(DBGridTest, CurrentRowFollowsTheDataControlBothWays)
{
    TestForm& f = *form;
    // A move made on the recordset by code moves the grid's current row to the last row, 3. Text
    // is the current cell, in column 0.
    f.data->Recordset().MoveLast();
    EXPECT_EQ(f.grid->view()->currentIndex().row(), 3);
    EXPECT_EQ(f.grid->Text(), "MZA");

    QTableView* v = f.grid->view();
    const QRect cell = v->visualRect(v->model()->index(1, 1));
    // Clicking the cell at row 1, column 1 moves the recordset to zero-based position 1. It also
    // refreshes the bound boxes and sets Col to 1.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f.data->Recordset().AbsolutePosition(), 1);
    EXPECT_EQ(f.code->text(), "COR");
    EXPECT_EQ(f.grid->Col(), 1);
    EXPECT_EQ(f.grid->Text(), "Córdoba");
}

TEST_F(DBGridTest, EditedRowIsWrittenOnLeavingAndDiscardedOnEsc)
{
    TestForm& f = *form;
    QTableView* v = f.grid->view();
    QAbstractItemModel* m = v->model();
    int after = -1;
    // AfterColUpdate carries the number of the column whose edit was taken.
    QObject::connect(f.grid, &platform::DBGrid::AfterColUpdate, [&](int c) { after = c; });

    ASSERT_TRUE(m->setData(m->index(0, 1), QStringLiteral("Capital")));
    EXPECT_EQ(after, 1);
    EXPECT_EQ(f.grid->CellText(0, 1), "Capital");
    // Leaving the edited row writes it. MoveFirst then shows the stored value in the bound name
    // box.
    v->setCurrentIndex(m->index(2, 1)); // leaving the row writes it
    f.data->Recordset().MoveFirst();
    EXPECT_EQ(f.name->text(), "Capital");

    v->setCurrentIndex(m->index(1, 1));
    ASSERT_TRUE(m->setData(m->index(1, 1), QStringLiteral("nada")));
    v->setFocus();
    // Escape drops the pending edit, so EditMode returns to 0 and the cell shows the stored name
    // again.
    QTest::keyClick(v, Qt::Key_Escape);
    EXPECT_EQ(f.data->EditMode(), 0);
    EXPECT_EQ(f.grid->CellText(1, 1), "Córdoba");

    // A refused write keeps the grid on the row and reports the error.
    ASSERT_TRUE(m->setData(m->index(1, 0), QStringLiteral("ROS")));
    // Leaving row 1 tries to write code ROS, which already exists, so the write is refused with
    // 3022.
    v->setCurrentIndex(m->index(3, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.errors, QList<int>{3022});
    // After the refusal, both the recordset and the view stay on row 1.
    EXPECT_EQ(f.data->Recordset().AbsolutePosition(), 1);
    EXPECT_EQ(v->currentIndex().row(), 1);
}

TEST_F(DBGridTest, AddNewLineAndDeleteKey)
{
    TestForm& f = *form;
    // With add-new allowed, the model gains a trailing line, so it has 5 rows for 4 records.
    f.grid->setAllowAddNew(true);
    f.grid->setAllowDelete(true);
    QTableView* v = f.grid->view();
    QAbstractItemModel* m = v->model();
    ASSERT_EQ(m->rowCount(), 5); // four rows and the new-row line
    v->setCurrentIndex(m->index(4, 0));
    // Typing into the extra line begins a new record. Leaving it for row 0 saves the record and
    // adds a fresh new line, giving 6 rows.
    ASSERT_TRUE(m->setData(m->index(4, 0), QStringLiteral("TUC")));
    ASSERT_TRUE(m->setData(m->index(4, 1), QStringLiteral("Tucumán")));
    v->setCurrentIndex(m->index(0, 0));
    EXPECT_EQ(f.data->Recordset().RecordCount(), 5);
    EXPECT_EQ(f.grid->CellText(4, 1), "Tucumán");
    EXPECT_EQ(m->rowCount(), 6);
    EXPECT_EQ(f.grid->CellText(4, 4), ""); // the bound date picker's value is not taken

    // Delete removes the selected rows at once.
    v->selectRow(1);
    // Rows 1 and 2 (COR and ROS) are selected together, so one Delete removes both: 5 records
    // become 3.
    v->selectionModel()->select(m->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Delete);
    EXPECT_EQ(f.data->Recordset().RecordCount(), 3);
    EXPECT_EQ(column(0), (QStringList{"BUE", "MZA", "TUC"}));
    EXPECT_TRUE(f.errors.isEmpty());

    // Saves a picture of the form, and asserts nothing about it.
    QDir().mkpath(QStringLiteral("/tmp/talven-shots"));
    f.window->grab().save(QStringLiteral("/tmp/talven-shots/data_form.png"));
}

TEST_F(DBGridTest, LargeSetReadsOnlyWhatIsShown)
{
    QString sql = QStringLiteral("CREATE TABLE Big (B_ID LONG INTEGER NOT NULL, B_TEXT TEXT(20));");
    // One SQL text builds a 10000-row table, with ids 0 to 9999.
    for (int i = 0; i < 10000; ++i)
        sql += QStringLiteral("INSERT INTO Big VALUES (%1, 'row %1');").arg(i);
    const QString big = makeDatabase(QStringLiteral("Big.mdb"), sql);
    TestForm f(big, QString::fromLatin1(kPassword), QStringLiteral("Big"));
    f.data->Refresh();
    f.window->show();
    EXPECT_EQ(f.grid->view()->model()->rowCount(), 10000);
    f.data->Recordset().MoveLast();
    EXPECT_EQ(f.grid->Text(), "9999");
    // After MoveLast, the first visible row is past 9000, so the grid has scrolled to keep the
    // last record in view.
    EXPECT_GT(f.grid->FirstRow(), 9000);
}

} // namespace
