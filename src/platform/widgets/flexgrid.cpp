/*
 * Implements a grid of text cells in the classic flex-grid style, painted by hand on a scroll
 * area's viewport. The cells live row after row in one vector. Row heights and column widths are
 * kept in twips, where -1 means the default and a height of 0 hides the row. Fixed rows and
 * columns always show, and the scrollable ones start at topRow_ and leftCol_; changed() and
 * updateScrollBars() keep these in range after any change of shape or size. Painting, hit-testing,
 * measuring and fit tests share the axis helpers and cellText, so they agree on what a cell shows.
 * Bad property values throw WidgetError.
 */
#include "platform/widgets/flexgrid.h"

#include "platform/widgets/classickeys.h"
#include "platform/widgets/colors.h"
#include "platform/twips.h"
#include "platform/widgets/widgeterror.h"
#include "platform/widgets/wrapped_lines.h"

#include <QHash>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Tries the session's locale first and then the C locale, so a number written either way counts.
// Blank text is not a number. value may be null when only the yes or no is wanted.
bool parseNumber(const QString& text, double* value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (ok && value)
        *value = v;
    return ok;
}

Qt::Alignment qtAlignment(int code, const QString& text)
{
    switch (code) {
    case flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter: return Qt::AlignCenter;
    case flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    // Codes outside the nine fixed positions, flexAlignGeneral among them, align by content:
    // numbers go right and other text left, both centred vertically.
    default:
        return (parseNumber(text, nullptr) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

// Rows and columns are laid out alike: the fixed lines first, then the
// scrollable ones from the first shown (TopRow or LeftCol). These helpers
// walk one such axis; `size(i)` gives line i's extent in pixels.

// The largest first line that still fills `avail` pixels to the last line,
// so scrolling never leaves empty space below or to the right.
template <class Size>
int lastFirstLine(int fixed, int count, int avail, Size size)
{
    // The fixed lines take their room first, and what is left is filled from the last line
    // backwards.
    for (int i = 0; i < fixed; ++i)
        avail -= size(i);
    int first = count;
    int used = 0;
    while (first > fixed) {
        const int extent = size(first - 1);
        // A hidden line (extent 0) never stops the walk, even when the fixed lines alone already
        // overflow avail.
        if (used + extent > avail && extent > 0)
            break;
        used += extent;
        --first;
    }
    // Capping at count-1 keeps a valid line even when every line fits. The floor at fixed keeps
    // the result off the fixed lines; an empty axis gives fixed.
    return std::max(fixed, std::min(first, count - 1));
}

// Where line `line` starts, or nothing when it is scrolled out of view or
// starts beyond `limit`.
template <class Size>
std::optional<int> lineStart(int line, int fixed, int first, int limit, Size size)
{
    // Scrollable lines above the first one shown have no place on screen.
    if (line >= fixed && line < first)
        return std::nullopt;
    int at = 0;
    for (int i = 0; i < fixed && i < line; ++i)
        at += size(i);
    if (line >= fixed)
        for (int i = first; i < line; ++i) {
            at += size(i);
            // The walk stops once it passes the visible edge, so a far-off line costs little more
            // than a screenful of additions.
            if (at > limit)
                return std::nullopt;
        }
    return at;
}

// The line under pixel `coord`, or -1 past the last one.
template <class Size>
int lineAt(int coord, int fixed, int first, int count, Size size)
{
    // The fixed lines are searched first, then the scrollable ones from first on. Lines scrolled
    // off above can never be hit.
    int at = 0;
    for (int i = 0; i < fixed && i < count; ++i) {
        at += size(i);
        if (coord < at)
            return i;
    }
    for (int i = first; i < count; ++i) {
        at += size(i);
        if (coord < at)
            return i;
    }
    return -1;
}

// The lines shown within `limit` pixels, in order, and where each starts.
template <class Size>
void shownLines(int fixed, int first, int count, int limit, Size size, std::vector<int>& lines,
                std::vector<int>& starts)
{
    // The fixed lines are always listed, even past limit. Scrollable lines are added while their
    // start lies inside limit, so the last one may be only partly shown.
    int at = 0;
    auto add = [&](int i) {
        lines.push_back(i);
        starts.push_back(at);
        at += size(i);
    };
    for (int i = 0; i < fixed; ++i)
        add(i);
    for (int i = first; i < count && at < limit; ++i)
        add(i);
}

} // namespace

// Starts as a 2 by 2 grid with one fixed row and one fixed column. The current cell and the first
// shown lines are at (1,1), the first scrollable cell.
FlexGrid::FlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
    , backColor_(RGB(255, 255, 255))
    , foreColor_(RGB(0, 0, 0))
    , backColorFixed_(RGB(212, 208, 200))
    , foreColorFixed_(RGB(0, 0, 0))
    , backColorSel_(RGB(10, 36, 106))
    , foreColorSel_(RGB(255, 255, 255))
    , backColorBkg_(RGB(128, 128, 128))
    , gridColor_(RGB(192, 192, 192))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(false);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
    reshape(2, 2);
    fixedRows_ = 1;
    fixedCols_ = 1;
    row_ = rowSel_ = topRow_ = 1;
    col_ = colSel_ = leftCol_ = 1;
}

// ---- shape -----------------------------------------------------------------

void FlexGrid::reshape(int rows, int cols)
{
    // Every cell whose row and column both survive keeps its text and formats.
    if (rows == rows_ && cols == cols_)
        return;
    // When the column count stays the same, the row-major layout is unchanged. Otherwise each kept
    // cell is moved to its new index r*cols+c.
    if (cols == cols_) {
        // Rows are stored one after another: adding or dropping rows at the
        // end (the usual way a grid is filled) leaves the others in place.
        cells_.resize(static_cast<size_t>(rows) * cols);
    } else {
        // Example: going from 3 to 2 columns drops cell (1,2), and cell (1,1) moves from index 4
        // to index 3.
        std::vector<Cell> next(static_cast<size_t>(rows) * cols);
        const int keepR = std::min(rows, rows_), keepC = std::min(cols, cols_);
        for (int r = 0; r < keepR; ++r)
            for (int c = 0; c < keepC; ++c)
                next[static_cast<size_t>(r) * cols + c] = std::move(cell(r, c));
        cells_ = std::move(next);
    }
    rows_ = rows;
    cols_ = cols;
    // New rows and columns get -1 (the default size) and the general alignment; trimmed ones lose
    // theirs.
    rowHeight_.resize(rows, -1);
    colWidth_.resize(cols, -1);
    colAlign_.resize(cols, flexAlignGeneral);
    // The fixed counts, the current cell and the selection are clamped into the new shape. An
    // empty grid leaves them at 0.
    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, cols_);
    row_ = std::clamp(row_, 0, std::max(0, rows_ - 1));
    rowSel_ = std::clamp(rowSel_, 0, std::max(0, rows_ - 1));
    col_ = std::clamp(col_, 0, std::max(0, cols_ - 1));
    colSel_ = std::clamp(colSel_, 0, std::max(0, cols_ - 1));
    changed();
}

void FlexGrid::setRows(int rows)
{
    // A negative count throws. Zero is allowed and empties that axis.
    if (rows < 0)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid Rows value"));
    reshape(rows, cols_);
}

void FlexGrid::setCols(int cols)
{
    if (cols < 0)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid Cols value"));
    reshape(rows_, cols);
}

void FlexGrid::setFixedRows(int n)
{
    // n may equal rows_, which makes every row fixed.
    if (n < 0 || n > rows_)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid FixedRows value"));
    fixedRows_ = n;
    changed();
}

void FlexGrid::setFixedCols(int n)
{
    if (n < 0 || n > cols_)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid FixedCols value"));
    fixedCols_ = n;
    changed();
}

void FlexGrid::checkRow(int r) const
{
    if (r < 0 || r >= rows_)
        throw WidgetError(ErrInvalidRow, QStringLiteral("Invalid Row value"));
}

void FlexGrid::checkCol(int c) const
{
    if (c < 0 || c >= cols_)
        throw WidgetError(ErrInvalidCol, QStringLiteral("Invalid Col value"));
}

// ---- text --------------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const
{
    // A subscript out of range here throws a different error from the one Row and Col throw.
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw WidgetError(ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return cell(row, col).text;
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text, FlexCellKind kind)
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw WidgetError(ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    Cell& c = cell(row, col);
    c.text = text;
    // The kind is kept so that fittedText can show a number too wide for its cell as '#' marks
    // instead of cutting it.
    c.kind = qint8(kind);
    repaintView();
}

FlexCellKind FlexGrid::KindMatrix(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw WidgetError(ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return FlexCellKind(cell(row, col).kind);
}

// ---- current cell and selection -----------------------------------------------

void FlexGrid::setRow(int row)
{
    checkRow(row);
    // Setting Row also collapses the selection onto that row. setRowSel moves only the other end.
    row_ = rowSel_ = row;
    repaintView();
}

void FlexGrid::setCol(int col)
{
    checkCol(col);
    col_ = colSel_ = col;
    repaintView();
}

void FlexGrid::setRowSel(int row)
{
    checkRow(row);
    rowSel_ = row;
    repaintView();
}

void FlexGrid::setColSel(int col)
{
    checkCol(col);
    colSel_ = col;
    repaintView();
}

bool FlexGrid::inSelection(int r, int c) const
{
    // The selection is the rectangle between the current cell and (rowSel_, colSel_), whichever
    // way round they lie.
    return r >= std::min(row_, rowSel_) && r <= std::max(row_, rowSel_) && c >= std::min(col_, colSel_)
        && c <= std::max(col_, colSel_);
}

// ---- current-cell formats ------------------------------------------------------

#define FLEX_CURRENT_CHECK() \
    checkRow(row_);          \
    checkCol(col_)

// A cell colour below 0 means unset and reads back as 0. drawCell then paints it with the grid's
// own colours.
int FlexGrid::CellBackColor() const { FLEX_CURRENT_CHECK(); return std::max(0, current().back); }
// Only the low 24 bits are kept, so any value set makes the colour explicit.
void FlexGrid::setCellBackColor(int c) { FLEX_CURRENT_CHECK(); current().back = c & 0xFFFFFF; repaintView(); }
int FlexGrid::CellForeColor() const { FLEX_CURRENT_CHECK(); return std::max(0, current().fore); }
void FlexGrid::setCellForeColor(int c) { FLEX_CURRENT_CHECK(); current().fore = c & 0xFFFFFF; repaintView(); }
// bold holds three states: 1 is bold, 0 is not bold, and below 0 follows the grid's font (see
// cellText).
bool FlexGrid::CellFontBold() const { FLEX_CURRENT_CHECK(); return current().bold == 1; }
void FlexGrid::setCellFontBold(bool b) { FLEX_CURRENT_CHECK(); current().bold = b ? 1 : 0; repaintView(); }

double FlexGrid::CellFontSize() const
{
    FLEX_CURRENT_CHECK();
    // An unset size (0 or less) reads as the grid font's size.
    return current().fontSize > 0 ? current().fontSize : font().pointSizeF();
}

void FlexGrid::setCellFontSize(double points)
{
    FLEX_CURRENT_CHECK();
    if (points <= 0)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    current().fontSize = static_cast<float>(points);
    repaintView();
}

int FlexGrid::CellAlignment() const
{
    FLEX_CURRENT_CHECK();
    // An unset cell alignment falls back to its column's alignment.
    return current().align >= 0 ? current().align : colAlign_[col_];
}

void FlexGrid::setCellAlignment(int a)
{
    FLEX_CURRENT_CHECK();
    if (a < 0 || a > flexAlignGeneral)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    current().align = static_cast<qint8>(a);
    repaintView();
}

QPixmap FlexGrid::CellPicture() const { FLEX_CURRENT_CHECK(); return current().picture ? *current().picture : QPixmap(); }
void FlexGrid::setCellPicture(const QPixmap& p)
{
    FLEX_CURRENT_CHECK();
    // A null pixmap clears the picture. Any other is held through a shared pointer to a const
    // copy.
    current().picture = p.isNull() ? nullptr : std::make_shared<const QPixmap>(p);
    repaintView();
}
int FlexGrid::CellPictureAlignment() const { FLEX_CURRENT_CHECK(); return current().pictureAlign; }

void FlexGrid::setCellPictureAlignment(int a)
{
    FLEX_CURRENT_CHECK();
    if (a < 0 || a > flexPicAlignTile)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    current().pictureAlign = static_cast<qint8>(a);
    repaintView();
}

#undef FLEX_CURRENT_CHECK

// ---- sizes ----------------------------------------------------------------------

int FlexGrid::defaultRowTwips() const
{
    // The default row height is one line of the grid font plus 4 pixels, given in twips.
    return pixelsToTwips(fontMetrics().height() + 4, this);
}

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    // An unset width reads as 64 pixels in twips; colPixels uses the same 64.
    return colWidth_[col] >= 0 ? colWidth_[col] : pixelsToTwips(64, this);
}

void FlexGrid::setColWidth(int col, int twips)
{
    // Column -1 sets every column at once. Values below -1 are stored as -1, which is the default.
    if (col == -1) {
        std::fill(colWidth_.begin(), colWidth_.end(), std::max(-1, twips));
    } else {
        checkCol(col);
        colWidth_[col] = std::max(-1, twips);
    }
    // This calls changed() rather than only repainting, because a new width moves the scroll
    // limits.
    changed();
}

int FlexGrid::RowHeight(int row) const
{
    checkRow(row);
    return rowHeight_[row] >= 0 ? rowHeight_[row] : defaultRowTwips();
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row == -1) {
        std::fill(rowHeight_.begin(), rowHeight_.end(), std::max(-1, twips));
    } else {
        checkRow(row);
        rowHeight_[row] = std::max(-1, twips);
    }
    changed();
}

int FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return colAlign_[col];
}

void FlexGrid::setColAlignment(int col, int a)
{
    if (a < 0 || a > flexAlignGeneral)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    if (col == -1) {
        std::fill(colAlign_.begin(), colAlign_.end(), static_cast<qint8>(a));
    } else {
        checkCol(col);
        colAlign_[col] = static_cast<qint8>(a);
    }
    // Alignment changes no geometry, so a repaint is enough.
    repaintView();
}

int FlexGrid::colPixels(int c) const
{
    return colWidth_[c] >= 0 ? twipsToPixels(colWidth_[c], this) : 64;
}

int FlexGrid::rowPixels(int r) const
{
    // Height 0 hides the row. Any other set height is at least one pixel, so a tiny twips value
    // never hides a row by rounding.
    if (rowHeight_[r] == 0)
        return 0;
    return rowHeight_[r] > 0 ? std::max(1, twipsToPixels(rowHeight_[r], this)) : fontMetrics().height() + 4;
}

// ---- look -------------------------------------------------------------------------

void FlexGrid::setGridLines(int s) { gridLines_ = std::clamp(s, 0, 3); repaintView(); }
void FlexGrid::setWordWrap(bool on) { wordWrap_ = on; repaintView(); }
void FlexGrid::setBackColor(int c) { backColor_ = c & 0xFFFFFF; repaintView(); }
void FlexGrid::setForeColor(int c) { foreColor_ = c & 0xFFFFFF; repaintView(); }
void FlexGrid::setBackColorFixed(int c) { backColorFixed_ = c & 0xFFFFFF; repaintView(); }
void FlexGrid::setForeColorFixed(int c) { foreColorFixed_ = c & 0xFFFFFF; repaintView(); }
void FlexGrid::setBackColorSel(int c) { backColorSel_ = c & 0xFFFFFF; repaintView(); }
void FlexGrid::setForeColorSel(int c) { foreColorSel_ = c & 0xFFFFFF; repaintView(); }
void FlexGrid::setBackColorBkg(int c) { backColorBkg_ = c & 0xFFFFFF; repaintView(); }
void FlexGrid::setGridColor(int c) { gridColor_ = c & 0xFFFFFF; repaintView(); }

// ---- scrolling ----------------------------------------------------------------------

int FlexGrid::maxTopRow() const
{
    return lastFirstLine(fixedRows_, rows_, viewport()->height(), [this](int r) { return rowPixels(r); });
}

int FlexGrid::maxLeftCol() const
{
    return lastFirstLine(fixedCols_, cols_, viewport()->width(), [this](int c) { return colPixels(c); });
}

void FlexGrid::setTopRow(int row)
{
    checkRow(row);
    // The row is clamped to the scrollable range rather than rejected, so asking for the last row
    // scrolls only as far as a full screen allows.
    topRow_ = std::clamp(row, fixedRows_, maxTopRow());
    // A grid filled while hidden may be scrolled to its newest row after
    // every row; its bars are seen only once it shows, so they are set once.
    if (isVisible())
        updateScrollBars();
    else
        scheduleScrollBarUpdate();
    repaintView();
}

void FlexGrid::setLeftCol(int col)
{
    checkCol(col);
    leftCol_ = std::clamp(col, fixedCols_, maxLeftCol());
    updateScrollBars();
    repaintView();
}

void FlexGrid::updateScrollBars()
{
    // The limits come first. The current scroll is then pulled back inside them, for example after
    // the viewport grew.
    const int maxTop = maxTopRow(), maxLeft = maxLeftCol();
    const int top = topRow_, left = leftCol_;
    topRow_ = std::clamp(topRow_, fixedRows_, maxTop);
    leftCol_ = std::clamp(leftCol_, fixedCols_, maxLeft);
    // Moving the bars below runs no repaint of ours (scrollContentsBy is
    // muted meanwhile), so a view that moved asks for one itself.
    if (topRow_ != top || leftCol_ != left)
        repaintView();
    // syncingScroll_ makes scrollContentsBy ignore the value changes below; otherwise it would
    // read topRow_ back from a bar whose range may not be set yet.
    syncingScroll_ = true;
    // The bars count scrollable lines: value v means the first line shown is fixed+v.
    verticalScrollBar()->setRange(0, std::max(0, maxTop - fixedRows_));
    // A vertical page is the number of default-height rows that fit in the viewport. A horizontal
    // page is one column.
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height() / std::max(1, fontMetrics().height() + 4)));
    verticalScrollBar()->setValue(topRow_ - fixedRows_);
    horizontalScrollBar()->setRange(0, std::max(0, maxLeft - fixedCols_));
    horizontalScrollBar()->setPageStep(1);
    horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
    syncingScroll_ = false;
}

void FlexGrid::changed()
{
    // The first visible row and column must stay in range at once: a grid
    // that shrank below its scrolled-to row would otherwise paint blank (and
    // report a TopRow it no longer has) until the deferred update below.
    // Looking from the end for what fits costs one screenful of rows.
    const int top = topRow_, left = leftCol_;
    topRow_ = std::clamp(topRow_, fixedRows_, maxTopRow());
    leftCol_ = std::clamp(leftCol_, fixedCols_, maxLeftCol());
    if (topRow_ != top || leftCol_ != left)
        updateScrollBars();
    // Filling a grid row by row changes the shape many times; the scroll
    // bars are brought up to date once the event loop runs again.
    scheduleScrollBarUpdate();
    repaintView();
}

// A grid filled while hidden sets a million cells, each asking for a
// repaint that cannot happen: showing the grid paints it whole anyway.
void FlexGrid::repaintView()
{
    if (isVisible())
        viewport()->update();
}

void FlexGrid::scheduleScrollBarUpdate()
{
    // Any number of calls made before the event loop runs share one deferred update.
    if (scrollUpdatePending_)
        return;
    scrollUpdatePending_ = true;
    // The timer is tied to this grid as its context, so it does not fire once the grid is gone.
    QTimer::singleShot(0, this, [this] {
        scrollUpdatePending_ = false;
        updateScrollBars();
    });
}

void FlexGrid::scrollContentsBy(int, int)
{
    if (syncingScroll_)
        return;
    // The user moved a bar, so the first line shown follows the bar's value.
    topRow_ = fixedRows_ + verticalScrollBar()->value();
    leftCol_ = fixedCols_ + horizontalScrollBar()->value();
    repaintView();
}

void FlexGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

QSize FlexGrid::sizeHint() const
{
    return QSize(320, 200);
}

int FlexGrid::Width() const { return pixelsToTwips(width(), this); }
int FlexGrid::Height() const { return pixelsToTwips(height(), this); }
void FlexGrid::setWidth(int twips) { resize(twipsToPixels(twips, this), height()); }
void FlexGrid::setHeight(int twips) { resize(width(), twipsToPixels(twips, this)); }

// ---- rows from code ---------------------------------------------------------------

void FlexGrid::AddItem(const QString& item, int index)
{
    // -1 appends, and so does an index equal to rows_. The item is split on tabs into columns;
    // extra parts are dropped and missing ones are left empty.
    if (index == -1)
        index = rows_;
    if (index < 0 || index > rows_)
        throw WidgetError(ErrInvalidRow, QStringLiteral("Invalid Row value"));
    std::vector<Cell> row(cols_);
    const QStringList parts = item.split(QLatin1Char('\t'));
    for (int c = 0; c < cols_ && c < parts.size(); ++c)
        row[c].text = parts[c];
    // The row's cells go in at index*cols_ in the row-major store, and later rows shift down.
    cells_.insert(cells_.begin() + static_cast<ptrdiff_t>(index) * cols_, std::make_move_iterator(row.begin()),
                  std::make_move_iterator(row.end()));
    rowHeight_.insert(rowHeight_.begin() + index, -1);
    ++rows_;
    changed();
}

void FlexGrid::RemoveItem(int row)
{
    checkRow(row);
    // Fixed rows cannot be removed.
    if (row < fixedRows_)
        throw WidgetError(ErrInvalidRow, QStringLiteral("Cannot remove a fixed row"));
    cells_.erase(cells_.begin() + static_cast<ptrdiff_t>(row) * cols_,
                 cells_.begin() + static_cast<ptrdiff_t>(row + 1) * cols_);
    rowHeight_.erase(rowHeight_.begin() + row);
    --rows_;
    // The current row and the selection's far end are only clamped, not shifted.
    row_ = std::clamp(row_, 0, std::max(0, rows_ - 1));
    rowSel_ = std::clamp(rowSel_, 0, std::max(0, rows_ - 1));
    changed();
}

void FlexGrid::Clear()
{
    // Texts and every format are reset. The shape, sizes and column alignments are kept.
    for (Cell& c : cells_)
        c = Cell();
    repaintView();
}

void FlexGrid::Sort(int code)
{
    if (code == flexSortNone || rows_ == 0 || cols_ == 0)
        return;
    if (code < flexSortNone || code > flexSortStringDescending)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
    const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    // Codes after flexSortNone come in ascending and descending pairs: odd codes ascend, even ones
    // descend, and (code-1)/2 picks the comparison. Code 3 is numeric ascending; code 8 is
    // case-sensitive descending.
    const bool descending = code % 2 == 0;
    const int kind = (code - 1) / 2; // 0 generic, 1 numeric, 2 no case, 3 case

    auto compareText = [kind](const QString& a, const QString& b) -> int {
        double x = 0, y = 0;
        switch (kind) {
        case 0: {
            // Generic: two numbers compare as numbers; otherwise both texts compare lower-cased in
            // the locale's order. So "10" and "9" sort by value, but "10" and "x" sort as text.
            const bool nx = parseNumber(a, &x), ny = parseNumber(b, &y);
            if (nx && ny)
                return x < y ? -1 : (x > y ? 1 : 0);
            return QString::localeAwareCompare(a.toLower(), b.toLower());
        }
        case 1:
            // Numeric: text that is not a number counts as 0.
            parseNumber(a, &x);
            parseNumber(b, &y);
            return x < y ? -1 : (x > y ? 1 : 0);
        case 2: return QString::localeAwareCompare(a.toLower(), b.toLower());
        default: return QString::compare(a, b, Qt::CaseSensitive);
        }
    };

    // Only the rows in the selection's row range are sorted, keyed by the selected columns from
    // left to right. stable_sort keeps equal rows in their present order.
    std::vector<int> order(r1 - r0 + 1);
    std::iota(order.begin(), order.end(), r0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int c = c0; c <= c1; ++c) {
            const int cmp = compareText(cell(a, c).text, cell(b, c).text);
            if (cmp != 0)
                return descending ? cmp > 0 : cmp < 0;
        }
        return false;
    });

    // Rows move whole: texts, formats and heights go with them.
    std::vector<Cell> moved;
    std::vector<int> heights;
    moved.reserve(order.size() * cols_);
    // Rows are moved out in sorted order into a buffer and then moved back over rows r0 to r1.
    // Every column moves, not only the key columns.
    for (int r : order) {
        for (int c = 0; c < cols_; ++c)
            moved.push_back(std::move(cell(r, c)));
        heights.push_back(rowHeight_[r]);
    }
    std::move(moved.begin(), moved.end(), cells_.begin() + static_cast<ptrdiff_t>(r0) * cols_);
    std::copy(heights.begin(), heights.end(), rowHeight_.begin() + r0);
    repaintView();
}

// ---- geometry ------------------------------------------------------------------------

QRect FlexGrid::cellRect(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        return {};
    // The result is a null rect when the cell is out of range, scrolled out, past the viewport or
    // of zero size.
    const auto y = lineStart(row, fixedRows_, topRow_, viewport()->height(), [this](int r) { return rowPixels(r); });
    const auto x = lineStart(col, fixedCols_, leftCol_, viewport()->width(), [this](int c) { return colPixels(c); });
    if (!y || !x)
        return {};
    const QRect r(*x, *y, colPixels(col), rowPixels(row));
    return r.isEmpty() ? QRect() : r;
}

// Returns false for a point past the last row or column. row and col may be null.
bool FlexGrid::cellAt(const QPoint& pos, int* row, int* col) const
{
    const int r = lineAt(pos.y(), fixedRows_, topRow_, rows_, [this](int i) { return rowPixels(i); });
    const int c = lineAt(pos.x(), fixedCols_, leftCol_, cols_, [this](int i) { return colPixels(i); });
    if (r < 0 || c < 0)
        return false;
    if (row)
        *row = r;
    if (col)
        *col = c;
    return true;
}

// ---- painting ----------------------------------------------------------------------------

// Where a cell's text goes: its font, the room left beside a picture, the
// alignment flags and the text as painted.
FlexGrid::CellText FlexGrid::cellText(int r, int c, const QRect& rect) const
{
    const Cell& cl = cell(r, c);
    CellText t;
    // The text keeps 2 pixels from each side and 1 from the top and bottom.
    t.inner = rect.adjusted(2, 1, -2, -1);
    const int a = cl.pictureAlign;
    // Only pictures aligned to the left (codes up to flexAlignLeftBottom) push the text aside;
    // other pictures are painted under the text.
    if (cl.picture && a <= flexAlignLeftBottom && !cl.text.isEmpty()) {
        // Text flows beside a picture on the left instead of over it.
        const QSize ps = cl.picture->deviceIndependentSize().toSize();
        const QRect target = QStyle::alignedRect(Qt::LeftToRight, qtAlignment(a, QString()), ps, t.inner);
        // The text starts 3 pixels to the right of the picture.
        t.inner.setLeft(target.right() + 3);
    }
    // A cell's lines may be parted by CR LF, which painting would show as a
    // stray mark before each break.
    t.text = cl.text;
    t.text.remove(QLatin1Char('\r'));
    t.font = font();
    if (cl.bold >= 0)
        t.font.setBold(cl.bold == 1);
    if (cl.fontSize > 0)
        t.font.setPointSizeF(cl.fontSize);
    const int code = cl.align >= 0 ? cl.align : colAlign_[c];
    // The general alignment looks at the stored text to decide whether it is a number.
    t.flags = int(qtAlignment(code, cl.text));
    t.singleLine = !t.text.contains(QLatin1Char('\n'));
    // A wrapping cell breaks its text between words. A text of one word is
    // a single line that may need shortening like any other (a number too
    // wide shows as one).
    if (wordWrap_ && t.singleLine && t.text.trimmed().contains(QLatin1Char(' ')))
        t.singleLine = false;
    if (!t.singleLine && wordWrap_) {
        t.flags |= Qt::TextWordWrap;
        // A word wider than the cell (an e-mail, a web address) breaks
        // where it must instead of running past the cell's edge; painting,
        // measuring and fitting the row all see the lines broken so.
        if (t.inner.width() > 0)
            t.text = wrappedLines(t.text, t.font, t.inner.width()).join(QLatin1Char('\n'));
    }
    return t;
}

// For each column from first to last, finds the widest single-line text in pixels plus its cell's
// padding. Hidden rows, and multi-line or wrapping cells, add nothing.
std::vector<int> FlexGrid::widestTexts(int first, int last) const
{
    const QFontMetrics base(font());
    QFont letraNegrita = font();
    letraNegrita.setBold(true);
    const QFontMetrics enNegrita(letraNegrita);
    // A summary holds thousands of amounts: texts of one shape are measured
    // once. Where every digit is as wide as the others (as in most fonts),
    // amounts of one length and sign share a shape.
    bool cifrasIguales = true;
    // Digits may share a shape key only when 1 to 9 are all as wide as 0 in the grid's font.
    for (char d = '1'; d <= '9'; ++d)
        cifrasIguales = cifrasIguales && base.horizontalAdvance(QLatin1Char(d)) == base.horizontalAdvance(QLatin1Char('0'));
    QHash<quint64, int> medidas;
    std::vector<int> need(static_cast<size_t>(last - first + 1), 0);
    // Row after row, as the cells are stored: a grid of a hundred thousand
    // rows is read once, not once per column.
    for (int r = 0; r < rows_; ++r) {
        if (rowHeight_[r] == 0)
            continue;
        for (int col = first; col <= last; ++col) {
            const Cell& cl = cell(r, col);
            if (cl.text.isEmpty())
                continue;
            int& ancho = need[static_cast<size_t>(col - first)];
            // A plain cell (no picture, the grid's font size, one line, no wrapping) takes the
            // cached path. The rest go through cellText.
            const bool sencilla = !cl.picture && cl.fontSize <= 0
                && !cl.text.contains(QLatin1Char('\n')) && !cl.text.contains(QLatin1Char('\r'))
                && !(wordWrap_ && cl.text.contains(QLatin1Char(' ')));
            if (sencilla) {
                // The shape's key (FNV-1a over the weight and the characters,
                // digits as 0).
                const bool negrita = cl.bold < 0 ? font().bold() : cl.bold == 1;
                // Bold and regular text start from different seeds, so the same characters in the
                // two weights get different keys.
                quint64 forma = negrita ? 14695981039346656037ull : 1469598103934665603ull;
                for (const QChar c : cl.text) {
                    // With equal digits, "1.234" and "9.870" both hash as "0.000" and are measured
                    // once.
                    const char16_t u = cifrasIguales && c.isDigit() ? u'0' : c.unicode();
                    forma = (forma ^ u) * 1099511628211ull;
                }
                auto it = medidas.constFind(forma);
                if (it == medidas.constEnd())
                    it = medidas.insert(forma, (negrita ? enNegrita : base).horizontalAdvance(cl.text));
                ancho = std::max(ancho, *it + 4); // the text keeps 2 pixels from each side
                continue;
            }
            const int celda = colPixels(col);
            const CellText t = cellText(r, col, QRect(0, 0, celda, rowPixels(r)));
            // Multi-line cells grow the row, not the column, so they are not counted.
            if (!t.singleLine)
                continue;
            // For these cells the padding is whatever cellText took off the cell, including any
            // room given to a picture.
            ancho = std::max(ancho, QFontMetrics(t.font).horizontalAdvance(t.text) + celda - t.inner.width());
        }
    }
    return need;
}

void FlexGrid::widenColumn(int col, int need, int maxTwips)
{
    // Columns only widen. A column that is already wide enough is left alone.
    if (need <= colPixels(col))
        return;
    int twips = pixelsToTwips(need + 1, this);
    // A positive maxTwips caps the new width, but never below the column's present width: a need
    // of 3000 with a cap of 2000 and a width of 2500 gives 2500.
    if (maxTwips > 0)
        twips = std::min(twips, std::max(maxTwips, ColWidth(col)));
    setColWidth(col, twips);
}

void FlexGrid::fitColumnToText(int col, int maxTwips)
{
    checkCol(col);
    widenColumn(col, widestTexts(col, col).front(), maxTwips);
}

int FlexGrid::fitRowToText(int row, int maxTwips)
{
    checkRow(row);
    const int alto = rowPixels(row);
    // A hidden row stays hidden and reports no growth.
    if (alto == 0)
        return 0;
    int need = 0;
    for (int c = 0; c < cols_; ++c) {
        const Cell& cl = cell(row, c);
        if (cl.text.isEmpty() || colPixels(c) == 0)
            continue;
        const CellText t = cellText(row, c, QRect(0, 0, colPixels(c), alto));
        // Each cell's text is laid out in its inner width on an open-ended height. The vertical
        // alignment flags are dropped so the box starts at the top.
        const QRect texto = QFontMetrics(t.font).boundingRect(QRect(0, 0, t.inner.width(), 1 << 20),
                                                             t.flags & ~Qt::AlignVertical_Mask, t.text);
        // The padding cellText took off is added back, so need is a full row height.
        need = std::max(need, texto.height() + alto - t.inner.height());
    }
    if (need <= alto)
        return 0;
    const int antes = RowHeight(row);
    int twips = pixelsToTwips(need + 1, this);
    if (maxTwips > 0)
        twips = std::min(twips, std::max(maxTwips, antes));
    setRowHeight(row, twips);
    // Returns how many twips the row grew.
    return std::max(0, twips - antes);
}

void FlexGrid::fitColumnsToText(int maxTwips)
{
    if (cols_ == 0)
        return;
    // One pass over the rows measures every column.
    const std::vector<int> need = widestTexts(0, cols_ - 1);
    for (int c = 0; c < cols_; ++c)
        widenColumn(c, need[static_cast<size_t>(c)], maxTwips);
}

bool FlexGrid::cellTextFits(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    if (cell(row, col).text.isEmpty())
        return true;
    const CellText t = cellText(row, col, QRect(0, 0, colPixels(col), rowPixels(row)));
    const QFontMetrics fm(t.font);
    // A single line is judged by width alone. Wrapped or multi-line text must also fit the cell's
    // height.
    if (t.singleLine)
        return fm.horizontalAdvance(t.text) <= t.inner.width();
    const QRect need = fm.boundingRect(QRect(0, 0, t.inner.width(), 1 << 20), t.flags & ~Qt::AlignVertical_Mask, t.text);
    return need.width() <= t.inner.width() && need.height() <= t.inner.height();
}

QString FlexGrid::shownText(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    if (cell(row, col).text.isEmpty())
        return QString();
    const CellText t = cellText(row, col, QRect(0, 0, colPixels(col), rowPixels(row)));
    if (!t.singleLine)
        return t.text;
    // A single line comes back as it is painted: whole, cut short with an ellipsis, or as '#'
    // marks for a number.
    return fittedText(t.text, QFontMetrics(t.font), t.inner.width(), FlexCellKind(cell(row, col).kind));
}

QString FlexGrid::fittedText(const QString& text, const QFontMetrics& fm, int width, FlexCellKind kind)
{
    if (fm.horizontalAdvance(text) <= width)
        return text;
    // Text that is not a number is cut at its end with an ellipsis.
    if (kind != flexCellNumber)
        return fm.elidedText(text, Qt::ElideRight, width);
    // As many as the cell holds, one at the least: a cell that shows
    // nothing would read as no amount at all.
    const int hash = std::max(fm.horizontalAdvance(QLatin1Char('#')), 1);
    // Starts from the width divided by the width of one '#' and steps down while the run is too
    // wide. With 50 pixels and 7-pixel marks it starts at 7 marks and keeps them when they measure
    // 49.
    qsizetype n = std::max(width / hash, 1);
    while (n > 1 && fm.horizontalAdvance(QString(n, QLatin1Char('#'))) > width)
        --n;
    return QString(n, QLatin1Char('#'));
}

void FlexGrid::drawCell(QPainter& p, int r, int c, const QRect& rect) const
{
    const Cell& cl = cell(r, c);
    // A cell in any fixed row or fixed column is painted as fixed.
    const bool fixed = r < fixedRows_ || c < fixedCols_;
    int back = cl.back >= 0 ? cl.back : (fixed ? backColorFixed_ : backColor_);
    int fore = cl.fore >= 0 ? cl.fore : (fixed ? foreColorFixed_ : foreColor_);
    // A single current cell is shown by its focus frame only; a range is
    // highlighted.
    if (!fixed && (row_ != rowSel_ || col_ != colSel_) && inSelection(r, c)) {
        back = backColorSel_;
        fore = foreColorSel_;
    }
    p.fillRect(rect, toQColor(back));

    if (cl.picture) {
        const QPixmap& picture = *cl.picture;
        const QSize ps = picture.deviceIndependentSize().toSize();
        const int a = cl.pictureAlign;
        // Stretch fills the whole cell and tile repeats the picture over it. Any other code places
        // the picture at its natural size inside the padded cell, clipped to the cell.
        if (a == flexPicAlignStretch) {
            p.drawPixmap(rect, picture);
        } else if (a == flexPicAlignTile) {
            p.drawTiledPixmap(rect, picture);
        } else {
            const Qt::Alignment al = qtAlignment(a, QString());
            const QRect target = QStyle::alignedRect(Qt::LeftToRight, al, ps, rect.adjusted(2, 1, -2, -1));
            p.save();
            p.setClipRect(rect);
            p.drawPixmap(target, picture);
            p.restore();
        }
    }

    if (!cl.text.isEmpty()) {
        CellText t = cellText(r, c, rect);
        const QFontMetrics fm(t.font);
        QString text = t.text;
        if (t.singleLine) {
            // A text wider than its cell is never cut at both ends, and
            // reads as no other; the whole text is in the cell's tool tip.
            text = fittedText(text, fm, t.inner.width(), FlexCellKind(cl.kind));
            // Even '#' marks or an ellipsis can outgrow a very narrow cell. Such text is
            // left-aligned so its start stays visible.
            if (fm.horizontalAdvance(text) > t.inner.width())
                t.flags = (t.flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        }
        if (!t.singleLine && fm.boundingRect(t.inner, t.flags, text).width() > t.inner.width())
            // A word or line wider than the cell is cut at its end only.
            t.flags = (t.flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        if (t.flags & Qt::AlignVCenter) {
            // Text taller than its cell shows its first lines rather than a
            // middle slice cut at both ends.
            const QRect need = fm.boundingRect(t.inner, t.flags, text);
            if (need.height() > t.inner.height())
                t.flags = (t.flags & ~Qt::AlignVCenter) | Qt::AlignTop;
        }
        p.setFont(t.font);
        p.setPen(toQColor(fore));
        p.save();
        // The clip keeps text from spilling into the next cell.
        p.setClipRect(rect);
        p.drawText(t.inner, t.flags, text);
        p.restore();
    }

    if (gridLines_ != flexGridNone) {
        // Fixed cells get grey right and bottom lines, plus white top and left lines unless the
        // style is flat. Other cells get the grid colour on the right and bottom only, so each
        // line between two cells is drawn once.
        p.setPen(fixed ? QColor(128, 128, 128) : toQColor(gridColor_));
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        if (fixed && gridLines_ != flexGridFlat) {
            p.setPen(QColor(255, 255, 255));
            p.drawLine(rect.topLeft(), rect.topRight());
            p.drawLine(rect.topLeft(), rect.bottomLeft());
        }
    }
}

bool FlexGrid::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        int r = -1, c = -1;
        // A cell whose text does not fit shows its whole stored text as a tool tip, kept while the
        // pointer stays over that cell.
        if (cellAt(help->pos(), &r, &c) && !cellTextFits(r, c)) {
            QToolTip::showText(help->globalPos(), cell(r, c).text, viewport(), cellRect(r, c));
            return true;
        }
        // Elsewhere, when the grid has no tool tip of its own, any open tip is closed and the
        // event is consumed.
        if (toolTip().isEmpty()) {
            QToolTip::hideText();
            return true;
        }
    }
    return QAbstractScrollArea::viewportEvent(e);
}

void FlexGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const int vw = viewport()->width(), vh = viewport()->height();
    // Space beyond the last row and column shows the background colour.
    p.fillRect(viewport()->rect(), toQColor(backColorBkg_));

    std::vector<int> rowList, colList;
    std::vector<int> ys, xs;
    shownLines(fixedRows_, topRow_, rows_, vh, [this](int r) { return rowPixels(r); }, rowList, ys);
    shownLines(fixedCols_, leftCol_, cols_, vw, [this](int c) { return colPixels(c); }, colList, xs);

    QRect focusRect;
    for (size_t i = 0; i < rowList.size(); ++i) {
        // Hidden rows and columns are skipped. shownLines lists them with zero extent.
        const int h = rowPixels(rowList[i]);
        if (h == 0)
            continue;
        for (size_t j = 0; j < colList.size(); ++j) {
            const int w = colPixels(colList[j]);
            if (w == 0)
                continue;
            const QRect rect(xs[j], ys[i], w, h);
            drawCell(p, rowList[i], colList[j], rect);
            if (rowList[i] == row_ && colList[j] == col_)
                focusRect = rect;
        }
    }
    // The focus frame is drawn only when the grid has focus, and only on a scrollable current cell
    // that is on screen.
    if (focusRect.isValid() && hasFocus() && row_ >= fixedRows_ && col_ >= fixedCols_) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(focusRect.adjusted(1, 1, -2, -2));
    }
}

// ---- user input -------------------------------------------------------------------------

void FlexGrid::userMoveTo(int row, int col, bool extend)
{
    // Extending moves only the far end of the selection. Otherwise the current cell and the
    // selection collapse onto (row, col).
    const int oldRow = row_, oldCol = col_, oldRowSel = rowSel_, oldColSel = colSel_;
    if (extend) {
        rowSel_ = row;
        colSel_ = col;
    } else {
        row_ = rowSel_ = row;
        col_ = colSel_ = col;
    }
    // A current row above the view is scrolled to directly.
    if (row_ < topRow_ && row_ >= fixedRows_)
        setTopRow(row_);
    else if (row_ >= fixedRows_ && cellRect(row_, col_).isEmpty() && rowPixels(row_) > 0) {
        // Scroll down until the current row fits.
        int t = topRow_;
        // Otherwise the view scrolls one row at a time until the cell has a rect. When the current
        // column is scrolled out sideways, its row is tested in leftCol_ instead. The loop stops
        // when setTopRow is held back by its clamp.
        while (t < row_ && cellRect(row_, col_ >= leftCol_ || col_ < fixedCols_ ? col_ : leftCol_).isEmpty()) {
            setTopRow(++t);
            if (topRow_ != t)
                break;
        }
    }
    repaintView();
    // RowColChange and EnterCell need a new current cell. SelChange fires when either end of the
    // selection changes.
    if (row_ != oldRow || col_ != oldCol) {
        emit RowColChange();
        emit EnterCell();
    }
    if (row_ != oldRow || col_ != oldCol || rowSel_ != oldRowSel || colSel_ != oldColSel)
        emit SelChange();
}

void FlexGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    int r = -1, c = -1;
    // mouseRow_ and mouseCol_ keep the last cell hit; a press outside the cells leaves them as
    // they were.
    if (cellAt(e->position().toPoint(), &r, &c)) {
        mouseRow_ = r;
        mouseCol_ = c;
    }
    const QPoint pos = e->position().toPoint();
    // MouseDown is emitted for every press, with the position in twips, before the current cell
    // moves.
    emit MouseDown(classicButton(e->button()), classicShift(e->modifiers()), pixelsToTwips(pos.x(), this),
                   pixelsToTwips(pos.y(), this));
    // Only a left press on a scrollable cell moves the current cell. Shift extends the selection,
    // and a drag that follows keeps extending it.
    if (e->button() == Qt::LeftButton && r >= fixedRows_ && c >= fixedCols_) {
        userMoveTo(r, c, e->modifiers() & Qt::ShiftModifier);
        dragging_ = true;
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e)
{
    int r = -1, c = -1;
    if (dragging_ && cellAt(e->position().toPoint(), &r, &c) && r >= fixedRows_ && c >= fixedCols_)
        userMoveTo(r, c, true);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    dragging_ = false;
    const QPoint pos = e->position().toPoint();
    emit MouseUp(classicButton(e->button()), classicShift(e->modifiers()), pixelsToTwips(pos.x(), this),
                 pixelsToTwips(pos.y(), this));
    // Click needs only the release inside the grid, not on the cell that was pressed.
    if (rect().contains(pos))
        emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // The cell under the pointer, also when no press came before the
    // double click.
    int r = -1, c = -1;
    if (cellAt(pos, &r, &c)) {
        mouseRow_ = r;
        mouseCol_ = c;
    }
    emit MouseDown(classicButton(e->button()), classicShift(e->modifiers()), pixelsToTwips(pos.x(), this),
                   pixelsToTwips(pos.y(), this));
    emit DblClick();
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    emit KeyDown(classicKeyCode(e->key()), classicShift(e->modifiers()));
    // With no scrollable row or column there is nowhere to move. KeyDown has still been emitted.
    if (rows_ <= fixedRows_ || cols_ <= fixedCols_)
        return;
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    // With Shift, keys move the far end of the selection from where it is now.
    int r = extend ? rowSel_ : row_, c = extend ? colSel_ : col_;
    // Up and Down skip hidden rows. When there is no visible row in that direction, the row stays.
    auto nextVisible = [this](int from, int step) {
        for (int i = from + step; i >= fixedRows_ && i < rows_; i += step)
            if (rowPixels(i) > 0)
                return i;
        return from;
    };
    switch (e->key()) {
    case Qt::Key_Up: r = nextVisible(r, -1); break;
    case Qt::Key_Down: r = nextVisible(r, 1); break;
    case Qt::Key_Left: c = std::max(fixedCols_, c - 1); break;
    case Qt::Key_Right: c = std::min(cols_ - 1, c + 1); break;
    // Page keys move by the vertical bar's page step, the number of default-height rows that fit.
    case Qt::Key_PageUp: r = std::max(fixedRows_, r - verticalScrollBar()->pageStep()); break;
    case Qt::Key_PageDown: r = std::min(rows_ - 1, r + verticalScrollBar()->pageStep()); break;
    case Qt::Key_Home: c = fixedCols_; if (e->modifiers() & Qt::ControlModifier) r = fixedRows_; break;
    case Qt::Key_End: c = cols_ - 1; if (e->modifiers() & Qt::ControlModifier) r = rows_ - 1; break;
    default: return;
    }
    // Keys not handled above have already returned, leaving the selection untouched.
    userMoveTo(std::max(r, fixedRows_), std::max(c, fixedCols_), extend);
}

} // namespace platform
