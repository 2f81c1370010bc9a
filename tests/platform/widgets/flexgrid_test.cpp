/*
 * Exercises the FlexGrid widget through its public properties: shape changes and out-of-range
 * indices, formats of single cells, widths and heights in twips with hidden rows, adding, removing
 * and clearing rows, sorting, scrolling, and mouse and key input. A failing call throws
 * WidgetError, and errorNumber turns that into a plain number to compare with the expected error
 * code. The Grid helper builds a shown grid of a given shape with one fixed row, so that cell
 * rectangles, scroll bars and grabbed pictures are meaningful. Its fillColumn and column helpers
 * map list entries to data rows from row 1 onward.
 */
#include "platform/widgets/colors.h"
#include "platform/widgets/flexgrid.h"
#include "platform/twips.h"
#include "platform/widgets/widgeterror.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Runs f and returns the number of the WidgetError it throws, or 0 if it returns normally; any
// other exception passes through and fails the test.
int errorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const WidgetError& e) {
        return e.number();
    }
    return 0;
}

// A grid of `rows` x `cols` with one fixed row and no fixed column, shown
// at a known size so that scrolling can be checked.
struct Grid {
    FlexGrid g;
    // The shape is set first, then the grid is sized to 400 by 200 pixels and shown, so that
    // geometry and scrolling have a real viewport to work in.
    Grid(int rows, int cols)
    {
        g.setRows(rows);
        g.setCols(cols);
        g.setFixedRows(1);
        g.setFixedCols(0);
        g.resize(400, 200);
        g.show();
    }
    void fillColumn(int col, const QStringList& texts)
    {
        // texts[i] goes to row i + 1, because row 0 is the fixed title row.
        for (int i = 0; i < texts.size(); ++i)
            g.setTextMatrix(i + 1, col, texts[i]);
    }
    QStringList column(int col) const
    {
        QStringList out;
        // Reads rows 1 to Rows() - 1, leaving out the fixed title row.
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, col);
        return out;
    }
};

} // namespace

TEST(FlexGridShape, ResizingKeepsCellsAndRejectsOutsideIndices)
{
    Grid t(3, 3);
    t.g.setTextMatrix(2, 2, "keep");
    t.g.setTextMatrix(0, 1, "title");
    // Growing keeps the existing text, and the new cells read as empty.
    t.g.setRows(10);
    t.g.setCols(5);
    EXPECT_EQ(t.g.TextMatrix(2, 2), "keep");
    EXPECT_EQ(t.g.TextMatrix(9, 4), "");

    // Only the title row left: the summary grids start from this shape.
    t.g.setRows(1);
    EXPECT_EQ(t.g.Rows(), 1);
    EXPECT_EQ(t.g.TextMatrix(0, 1), "title");
    t.g.setRows(2);
    EXPECT_EQ(t.g.TextMatrix(1, 1), "") << "a row dropped and re-added comes back empty";

    // By now the grid has two rows and five columns: the text accessors report
    // ErrSubscriptOutOfRange, the Row and Col setters report ErrInvalidRow or ErrInvalidCol, and
    // three fixed rows in a grid of two report ErrInvalidPropertyValue.
    EXPECT_EQ(errorNumber([&] { t.g.TextMatrix(2, 0); }), ErrSubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { t.g.setTextMatrix(0, 5, "x"); }), ErrSubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { t.g.setRow(2); }), ErrInvalidRow);
    EXPECT_EQ(errorNumber([&] { t.g.setCol(-1); }), ErrInvalidCol);
    EXPECT_EQ(errorNumber([&] { t.g.setFixedRows(3); }), ErrInvalidPropertyValue);
}

TEST(FlexGridFormats, CurrentCellFormatsStayWithTheirCell)
{
    Grid t(4, 3);
    t.g.setRow(2);
    t.g.setCol(1);
    // Each format applies to the current cell chosen by Row and Col; the green and blue of 265 and
    // 260 are over 255 and are checked below to clamp.
    t.g.setCellBackColor(RGB(250, 265, 260));
    t.g.setCellForeColor(RGB(0, 128, 128));
    t.g.setCellFontBold(true);
    t.g.setCellFontSize(8);
    t.g.setCellAlignment(flexAlignCenterCenter);

    t.g.setCol(2); // a neighbour keeps the defaults
    // A cell with no back colour set reads 0 and not the grid's own colour.
    EXPECT_EQ(t.g.CellBackColor(), 0);
    EXPECT_FALSE(t.g.CellFontBold());
    EXPECT_EQ(t.g.CellAlignment(), flexAlignGeneral);

    t.g.setCol(1);
    // The colour packs red, plus green times 256, plus blue times 65536; (250, 265, 260) clamps to
    // (250, 255, 255).
    EXPECT_EQ(t.g.CellBackColor(), 250 + 256 * 255 + 65536 * 255) << "components above 255 clamp";
    EXPECT_EQ(t.g.CellForeColor(), 128 * 256 + 128 * 65536);
    EXPECT_TRUE(t.g.CellFontBold());
    EXPECT_DOUBLE_EQ(t.g.CellFontSize(), 8);
    EXPECT_EQ(t.g.CellAlignment(), flexAlignCenterCenter);

    // Setting Row collapses the selection onto the current cell.
    t.g.setRowSel(3);
    // Setting Row also collapses RowSel onto the new row, so any RowSel has to be set after Row.
    t.g.setRow(1);
    EXPECT_EQ(t.g.RowSel(), 1);
}

TEST(FlexGridFormats, ColourComponentsClamp)
{
    struct Case { int r, g, b, expected; };
    // For example, (-5, 0, 300) clamps to (0, 0, 255), which gives 255 * 65536. Each value is also
    // sent through QColor and back, to check that toQColor and fromQColor agree.
    const Case cases[] = {
        {240, 255, 255, 240 + 255 * 256 + 255 * 65536},
        {250, 265, 260, 250 + 255 * 256 + 255 * 65536},
        {-5, 0, 300, 255 * 65536},
        {0, 256, 0, 255 * 256},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RGB(c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
        const QColor q = toQColor(RGB(c.r, c.g, c.b));
        EXPECT_EQ(fromQColor(q), c.expected);
    }
}

TEST(FlexGridSizes, WidthsHeightsInTwipsAndHiddenRows)
{
    Grid t(6, 3);
    // Index -1 sets every column, and later calls override single columns, so column 2 keeps 1200;
    // the same holds for rows with RowHeight.
    t.g.setColWidth(-1, 1200);
    t.g.setColWidth(0, 600);
    EXPECT_EQ(t.g.ColWidth(0), 600);
    EXPECT_EQ(t.g.ColWidth(2), 1200);
    t.g.setRowHeight(-1, 250);
    t.g.setRowHeight(0, 400);
    EXPECT_EQ(t.g.RowHeight(0), 400);
    EXPECT_EQ(t.g.RowHeight(5), 250);

    const QRect r2 = t.g.cellRect(2, 1);
    // A height of 0 hides the row: its rectangle is empty, the rows below move up, and a point in
    // its old place now hits row 3.
    t.g.setRowHeight(2, 0);
    EXPECT_EQ(t.g.RowHeight(2), 0);
    EXPECT_TRUE(t.g.cellRect(2, 1).isEmpty()) << "a row of height 0 is hidden";
    EXPECT_EQ(t.g.cellRect(3, 1).top(), r2.top()) << "the next row moves up into its place";
    int row = -1, col = -1;
    ASSERT_TRUE(t.g.cellAt(r2.center(), &row, &col));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 1);
    // ColWidth is in twips, while cellRect is in pixels converted by twipsToPixels.
    EXPECT_EQ(t.g.cellRect(1, 1).width(), twipsToPixels(1200, &t.g));

    // The arrow keys step over a hidden row.
    t.g.setFocus();
    t.g.setRow(1);
    t.g.setCol(1);
    // Down from row 1 skips the hidden row 2 and lands on row 3.
    QTest::keyClick(&t.g, Qt::Key_Down);
    EXPECT_EQ(t.g.Row(), 3);

    t.g.setColAlignment(-1, flexAlignRightCenter);
    EXPECT_EQ(t.g.ColAlignment(2), flexAlignRightCenter);
}

TEST(FlexGridRows, AddItemRemoveItemAndClear)
{
    Grid t(1, 3);
    // AddItem splits its text on tabs into columns from 0. A short item leaves the later columns
    // empty, fields past the last column are dropped, and a row index inserts there instead of
    // appending; row 9 is past the end and gives ErrInvalidRow.
    t.g.AddItem("a\tb\tc");
    t.g.AddItem("x\ty");
    t.g.AddItem("first\t1\t2\textra ignored", 1);
    ASSERT_EQ(t.g.Rows(), 4);
    EXPECT_EQ(t.column(0), (QStringList{"first", "a", "x"}));
    EXPECT_EQ(t.g.TextMatrix(3, 2), "");
    EXPECT_EQ(errorNumber([&] { t.g.AddItem("z", 9); }), ErrInvalidRow);

    t.g.setRow(2);
    t.g.setCol(0);
    t.g.setCellFontBold(true);
    // The bold cell was row 2 ("a"); after row 1 is removed it is row 1, so formats travel with
    // their row.
    t.g.RemoveItem(1);
    EXPECT_EQ(t.column(0), (QStringList{"a", "x"}));
    t.g.setRow(1);
    EXPECT_TRUE(t.g.CellFontBold()) << "formats move with their row";
    EXPECT_EQ(errorNumber([&] { t.g.RemoveItem(0); }), ErrInvalidRow) << "fixed rows cannot be removed";

    t.g.setColWidth(1, 2000);
    // Clear empties text and formats but keeps the row and column counts and the column widths.
    t.g.Clear();
    EXPECT_EQ(t.g.Rows(), 3);
    EXPECT_EQ(t.g.Cols(), 3);
    EXPECT_EQ(t.g.ColWidth(1), 2000);
    EXPECT_EQ(t.g.TextMatrix(1, 0), "");
    t.g.setRow(1);
    EXPECT_FALSE(t.g.CellFontBold()) << "Clear removes formats too";
}

TEST(FlexGridSort, SortsTheSelectedRowsByTheCurrentColumn)
{
    struct Case {
        int code;
        QStringList expected;
    };
    const QStringList input{"10", "b", "9", "B", "2", "a"};
    // Generic order puts numbers first, in numeric order, then texts. The numeric orders put texts
    // before numbers when ascending and after them when descending. In every expected list, equal
    // keys keep their input order, as "b" before "B".
    const Case cases[] = {
        {flexSortGenericAscending, {"2", "9", "10", "a", "b", "B"}},
        {flexSortGenericDescending, {"b", "B", "a", "10", "9", "2"}},
        {flexSortNumericAscending, {"b", "B", "a", "2", "9", "10"}},
        {flexSortNumericDescending, {"10", "9", "2", "b", "B", "a"}},
        {flexSortStringAscending, {"10", "2", "9", "B", "a", "b"}},
        {flexSortStringNoCaseAscending, {"10", "2", "9", "a", "b", "B"}},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh grid from the same input, and column 1 tags every row so the
        // check below can see that whole rows moved.
        Grid t(1 + input.size(), 2);
        t.fillColumn(0, input);
        for (int i = 0; i < input.size(); ++i)
            t.g.setTextMatrix(i + 1, 1, input[i] + "-row");
        // The selection from Row to RowSel covers every data row, and Col picks the column whose
        // text is the sort key.
        t.g.setRow(1);
        t.g.setRowSel(t.g.Rows() - 1);
        t.g.setCol(0);
        t.g.Sort(c.code);
        EXPECT_EQ(t.column(0), c.expected) << "sort code " << c.code;
        for (int r = 1; r < t.g.Rows(); ++r)
            EXPECT_EQ(t.g.TextMatrix(r, 1), t.g.TextMatrix(r, 0) + "-row") << "whole rows move";
    }
}

TEST(FlexGridSort, RowsOutsideTheSelectionAndFormatsStayPut)
{
    // Only rows 2 to 4 ("d", "c", "b") are sorted, while rows 1 and 5 stay put; the colour and the
    // zero height given to "b" at row 4 move with it to row 2.
    Grid t(6, 1);
    t.fillColumn(0, {"e", "d", "c", "b", "a"});
    t.g.setRow(4);
    t.g.setCol(0);
    t.g.setCellBackColor(RGB(1, 2, 3)); // on "b"
    t.g.setRowHeight(4, 0);
    t.g.setRow(2);
    t.g.setRowSel(4);
    t.g.Sort(flexSortGenericAscending);
    EXPECT_EQ(t.column(0), (QStringList{"e", "b", "c", "d", "a"}));
    t.g.setRow(2);
    EXPECT_EQ(t.g.CellBackColor(), RGB(1, 2, 3));
    EXPECT_EQ(t.g.RowHeight(2), 0) << "a hidden row stays hidden after moving";
}

TEST(FlexGridScroll, TopRowBringsTheLastRowIntoViewAndKeepsTitles)
{
    Grid t(200, 2);
    t.g.setTextMatrix(0, 0, "Title");
    // Asking for the last row as TopRow is checked only loosely: TopRow ends past 100 and the last
    // row is in view.
    t.g.setTopRow(t.g.Rows() - 1);
    EXPECT_GT(t.g.TopRow(), 100);
    EXPECT_FALSE(t.g.cellRect(t.g.Rows() - 1, 0).isEmpty()) << "the last row is in view";
    EXPECT_EQ(t.g.cellRect(0, 0).top(), 0) << "the fixed row stays at the top";
    EXPECT_TRUE(t.g.cellRect(1, 0).isEmpty()) << "the first data row scrolled away";
    // 200 is one past the last row index.
    EXPECT_EQ(errorNumber([&] { t.g.setTopRow(200); }), ErrInvalidRow);
}

// A grid filled while hidden, following its newest row as the summaries
// do, shows with its bars where its first visible row is.
TEST(FlexGridScroll, AGridFilledWhileHiddenShowsWithItsBarsInStep)
{
    // The grid grows while hidden, and each new row is made TopRow, following the newest line.
    Grid t(1, 2);
    t.g.hide();
    for (int r = 1; r <= 300; ++r) {
        t.g.setRows(r + 1);
        t.g.setTextMatrix(r, 0, QString::number(r));
        t.g.setTopRow(r);
    }
    t.g.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(t.g.cellRect(300, 0).isEmpty()) << "the last row is in view";
    // The scroll bar counts from the first row that is not fixed, so its value is TopRow minus
    // FixedRows; having followed the last row, that value is also its maximum.
    EXPECT_EQ(t.g.verticalScrollBar()->value(), t.g.TopRow() - t.g.FixedRows());
    EXPECT_EQ(t.g.verticalScrollBar()->maximum(), t.g.TopRow() - t.g.FixedRows());
}

// Columns scroll as rows do: the fixed column stays, the last column can be
// brought fully into view, and a click finds the column now under it.
TEST(FlexGridScroll, LeftColBringsTheLastColumnIntoViewAndKeepsTheFixedColumn)
{
    // Forty columns overflow the 400-pixel grid; column 0 is made fixed so it must stay in place
    // while the others scroll.
    Grid t(3, 40);
    t.g.setFixedCols(1);
    t.g.setLeftCol(t.g.Cols() - 1);
    const int left = t.g.LeftCol();
    EXPECT_GT(left, 20);
    EXPECT_LT(left, t.g.Cols() - 1) << "scrolling stops once the last column fills the view";
    const QRect last = t.g.cellRect(1, t.g.Cols() - 1);
    ASSERT_FALSE(last.isEmpty()) << "the last column is in view";
    EXPECT_LE(last.right(), t.g.viewport()->width());
    EXPECT_EQ(t.g.cellRect(1, 0).left(), 0) << "the fixed column stays at the left";
    EXPECT_TRUE(t.g.cellRect(1, 1).isEmpty()) << "the first scrollable column scrolled away";
    // The first scrolled column starts right after the fixed column.
    EXPECT_EQ(t.g.cellRect(1, left).left(), t.g.cellRect(1, 0).right() + 1);
    int row = -1, col = -1;
    ASSERT_TRUE(t.g.cellAt(t.g.cellRect(1, left).center(), &row, &col));
    EXPECT_EQ(col, left);
    ASSERT_TRUE(t.g.cellAt(last.center(), &row, &col));
    EXPECT_EQ(col, t.g.Cols() - 1);
}

// A grid scrolled far down whose shape then changes must show rows at once,
// before any event is processed: the first visible row comes back in range
// and the picture matches a grid built with the new shape from the start.
TEST(FlexGridScroll, ShapeChangesBringTheFirstVisibleRowBackInRange)
{
    const struct {
        const char* what;
        std::function<void(FlexGrid&)> change;
        int rows;      // the new row count, for the grid built afresh
        int fixedRows;
    } cases[] = {
        {"rows shrink below TopRow", [](FlexGrid& g) { g.setRows(6); }, 6, 1},
        {"rows shrink to the fixed row", [](FlexGrid& g) { g.setRows(1); }, 1, 1},
        {"rows past the first five hidden",
         [](FlexGrid& g) {
             // Hides every row from 6 on, then drops them, so the shrink happens while the rows
             // above TopRow are hidden.
             for (int r = 6; r < g.Rows(); ++r)
                 g.setRowHeight(r, 0);
             g.setRows(6);
         },
         6, 1},
        {"more fixed rows", [](FlexGrid& g) { g.setRows(6); g.setFixedRows(3); }, 6, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In each case a grid scrolled to row 150 is changed, then compared pixel for pixel with a
        // grid built with the new shape; the first comparison comes before processEvents, so the
        // picture must already be right.
        Grid scrolled(200, 2);
        for (int r = 0; r < 200; ++r)
            scrolled.g.setTextMatrix(r, 0, QStringLiteral("fila %1").arg(r));
        QApplication::processEvents();
        scrolled.g.setTopRow(150);
        ASSERT_GT(scrolled.g.TopRow(), 100);
        c.change(scrolled.g);
        // After the change, TopRow is back at the first row that is not fixed.
        EXPECT_EQ(scrolled.g.TopRow(), c.fixedRows);
        EXPECT_EQ(scrolled.g.verticalScrollBar()->value(), scrolled.g.TopRow() - scrolled.g.FixedRows());

        Grid fresh(c.rows, 2);
        fresh.g.setFixedRows(c.fixedRows);
        for (int r = 0; r < c.rows; ++r)
            fresh.g.setTextMatrix(r, 0, QStringLiteral("fila %1").arg(r));
        QApplication::processEvents();
        const QImage expected = fresh.g.viewport()->grab().toImage();
        EXPECT_EQ(scrolled.g.viewport()->grab().toImage(), expected) << "before the deferred update";
        QApplication::processEvents();
        EXPECT_EQ(scrolled.g.viewport()->grab().toImage(), expected) << "after it";
        EXPECT_EQ(scrolled.g.verticalScrollBar()->maximum(), fresh.g.verticalScrollBar()->maximum());
    }
}

TEST(FlexGridInput, ClickSelectsCellAndReportsEvents)
{
    Grid t(5, 3);
    QSignalSpy click(&t.g, &FlexGrid::Click), sel(&t.g, &FlexGrid::SelChange),
        enter(&t.g, &FlexGrid::EnterCell), down(&t.g, &FlexGrid::MouseDown), key(&t.g, &FlexGrid::KeyDown);
    const QPoint p = t.g.cellRect(3, 2).center();
    // One click on a data cell makes it current and raises each of Click, SelChange, EnterCell and
    // MouseDown once.
    QTest::mouseClick(t.g.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(t.g.Row(), 3);
    EXPECT_EQ(t.g.Col(), 2);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(sel.count(), 1);
    EXPECT_EQ(enter.count(), 1);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).toInt(), 1); // left button
    EXPECT_EQ(t.g.MouseRow(), 3);

    // Shift+click extends the selection; a click on the title row does not
    // move the current cell.
    QTest::mouseClick(t.g.viewport(), Qt::LeftButton, Qt::ShiftModifier, t.g.cellRect(1, 0).center());
    // Shift+click moves RowSel and ColSel to the clicked cell while Row stays on the current row.
    EXPECT_EQ(t.g.Row(), 3);
    EXPECT_EQ(t.g.RowSel(), 1);
    EXPECT_EQ(t.g.ColSel(), 0);
    QTest::mouseClick(t.g.viewport(), Qt::LeftButton, Qt::NoModifier, t.g.cellRect(0, 1).center());
    EXPECT_EQ(t.g.Row(), 3);

    // KeyDown carries the key code and the shift state; pressing Ctrl may raise its own KeyDown
    // first, so the last one is checked.
    QTest::keyClick(&t.g, Qt::Key_F5, Qt::ControlModifier);
    ASSERT_GE(key.count(), 1); // the Ctrl key itself may come first
    EXPECT_EQ(key.last().at(0).toInt(), 116);
    EXPECT_EQ(key.last().at(1).toInt(), 2);
}

TEST(Twips, FifteenTwipsPerPixelAtNinetySixDpi)
{
    // An inch is 1440 twips, so 1440 twips come to the logical DPI in pixels; at 96 DPI that is 15
    // twips per pixel, and 800 pixels come to 12000 twips.
    const double dpi = logicalDpi();
    EXPECT_EQ(twipsToPixels(1440), qRound(dpi));
    EXPECT_EQ(pixelsToTwips(qRound(dpi)), 1440);
    if (qFuzzyCompare(dpi, 96.0)) {
        EXPECT_EQ(twipsToPixels(15), 1);
        EXPECT_EQ(pixelsToTwips(800), 12000);
    }
}
