#pragma once
// A flexible grid of text cells in the classic vocabulary: fixed title rows
// and columns that stay in view, a current cell with its own formats, widths
// and heights in twips, sort, AddItem/RemoveItem. Painted by hand so that a
// few thousand cells stay cheap to fill from code.
//
// Rows and columns count from 0. Indices outside the grid raise WidgetError
// (30009 invalid row, 30010 invalid column, 381 subscript out of range).
// Colours are classic values (see colors.h: RGB clamps its components).
#include <QAbstractScrollArea>
#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QString>
#include <memory>
#include <vector>

namespace platform {

// Alignment codes of cells and columns.
enum FlexAlign {
    flexAlignLeftTop = 0, flexAlignLeftCenter, flexAlignLeftBottom,
    flexAlignCenterTop, flexAlignCenterCenter, flexAlignCenterBottom,
    flexAlignRightTop, flexAlignRightCenter, flexAlignRightBottom,
    flexAlignGeneral // text left, numbers right, vertically centred
};

// Extra picture alignments beyond the nine positions.
enum FlexPictureAlign { flexPicAlignStretch = 9, flexPicAlignTile = 10 };

enum FlexSort {
    flexSortNone = 0,
    flexSortGenericAscending, flexSortGenericDescending,
    flexSortNumericAscending, flexSortNumericDescending,
    flexSortStringNoCaseAscending, flexSortStringNoCaseDescending,
    flexSortStringAscending, flexSortStringDescending
};

enum FlexGridLines { flexGridNone = 0, flexGridFlat, flexGridInset, flexGridRaised };

// What a cell holds, as the code that wrote it knows: a number (an amount,
// a count, whatever its text looks like) or anything else. Those who read
// the grid other than by eye (an export) go by it, and a number too wide
// for its cell is shown as one that is.
enum FlexCellKind { flexCellGeneral = 0, flexCellNumber };

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Shape. Rows may equal FixedRows (only the title rows); growing keeps
    // the existing cells, shrinking drops the last rows/columns.
    int Rows() const { return rows_; }
    void setRows(int rows);
    int Cols() const { return cols_; }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    QString TextMatrix(int row, int col) const;
    // Writing a cell's text says what it holds; a text written without
    // saying is general.
    void setTextMatrix(int row, int col, const QString& text, FlexCellKind kind = flexCellGeneral);
    FlexCellKind KindMatrix(int row, int col) const;
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }

    // Current cell and selection. Setting Row or Col also collapses the
    // selection onto the current cell.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int col);

    // Formats of the current cell. Unset colours read back as 0.
    int CellBackColor() const;
    void setCellBackColor(int color);
    int CellForeColor() const;
    void setCellForeColor(int color);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    double CellFontSize() const;
    void setCellFontSize(double points);
    int CellAlignment() const;
    void setCellAlignment(int align);
    QPixmap CellPicture() const;
    void setCellPicture(const QPixmap& picture); // a null pixmap removes it
    int CellPictureAlignment() const;
    void setCellPictureAlignment(int align);

    // Sizes in twips; index -1 sets every column/row. Height 0 hides a row.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int align); // -1 = every column

    int GridLines() const { return gridLines_; }
    void setGridLines(int style);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    int BackColor() const { return backColor_; }
    void setBackColor(int c);
    int ForeColor() const { return foreColor_; }
    void setForeColor(int c);
    int BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(int c);
    int ForeColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(int c);
    int BackColorSel() const { return backColorSel_; }
    void setBackColorSel(int c);
    int ForeColorSel() const { return foreColorSel_; }
    void setForeColorSel(int c);
    int BackColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(int c);
    int GridColor() const { return gridColor_; }
    void setGridColor(int c);

    // First scrollable row/column in view. Asking for a row beyond the last
    // full page scrolls as far as possible, so the row is shown.
    int TopRow() const { return topRow_; }
    void setTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void setLeftCol(int col);

    // Tab-separated texts from column 0; index -1 appends.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int row);
    // Texts and formats of every cell go; rows, columns and sizes stay.
    void Clear();
    // Sorts rows Row..RowSel by the columns Col..ColSel (FlexSort codes).
    void Sort(int code);
    void setSort(int code) { Sort(code); }

    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    bool Visible() const { return !isHidden(); }

    // Size in twips.
    int Width() const;
    int Height() const;
    void setWidth(int twips);
    void setHeight(int twips);

    // The cell under a viewport point, or false when there is none.
    bool cellAt(const QPoint& pos, int* row, int* col) const;
    // Viewport rectangle of a cell in view (empty when scrolled out/hidden).
    QRect cellRect(int row, int col) const;
    // Whether the cell's text shows whole in its cell. One that does not is
    // shown whole in a tool tip; in the cell, see fittedText.
    bool cellTextFits(int row, int col) const;
    // The cell's text as its cell shows it (one line).
    QString shownText(int row, int col) const;
    // Widens a column (never narrows it) so that its widest one-line text
    // shows whole, up to maxTwips (0: as wide as it takes).
    void fitColumnToText(int col, int maxTwips = 0);
    void fitColumnsToText(int maxTwips = 0);
    // Makes a row taller (never shorter) so that its texts of several lines
    // and its wrapped texts show whole, up to maxTwips (0: as tall as it
    // takes); returns the twips it grew by.
    int fitRowToText(int row, int maxTwips = 0);
    // `text` as a cell with `width` pixels for it shows it: whole when it
    // fits; else a number as a row of "#", as spreadsheets show one, since
    // any of its digits kept would read as another number; any other text
    // shortened at its end with "…", so that what shows is its start,
    // however the cell aligns it.
    static QString fittedText(const QString& text, const QFontMetrics& fm, int width,
                              FlexCellKind kind = flexCellGeneral);

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void KeyDown(int keyCode, int shift);
    void SelChange();
    void EnterCell();
    void RowColChange();

protected:
    void paintEvent(QPaintEvent*) override;
    bool viewportEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    QSize sizeHint() const override;

private:
    struct Cell {
        QString text;
        int back = -1;
        int fore = -1;
        qint8 bold = -1;
        qint8 align = -1;
        qint8 pictureAlign = 0;
        qint8 kind = flexCellGeneral;
        float fontSize = 0;
        // Held apart: few cells have a picture, and a summary of a hundred
        // thousand rows makes, moves and clears every cell.
        std::shared_ptr<const QPixmap> picture;
    };

    Cell& cell(int r, int c) { return cells_[static_cast<size_t>(r) * cols_ + c]; }
    const Cell& cell(int r, int c) const { return cells_[static_cast<size_t>(r) * cols_ + c]; }
    Cell& current() { return cell(row_, col_); }
    const Cell& current() const { return cell(row_, col_); }
    void checkRow(int r) const;
    void checkCol(int c) const;
    void reshape(int rows, int cols);
    int colPixels(int c) const;
    int rowPixels(int r) const;
    int defaultRowTwips() const;
    int maxTopRow() const;
    int maxLeftCol() const;
    void updateScrollBars();
    void scheduleScrollBarUpdate();
    void changed();
    void repaintView();
    void userMoveTo(int row, int col, bool extend);
    struct CellText {
        QFont font;
        QRect inner;
        int flags = 0;
        QString text;
        bool singleLine = true;
    };
    CellText cellText(int r, int c, const QRect& rect) const;
    // The pixels the widest one-line text of each column first..last takes,
    // margins included (0 for a column without text).
    std::vector<int> widestTexts(int first, int last) const;
    void widenColumn(int col, int needPixels, int maxTwips);
    void drawCell(QPainter& p, int r, int c, const QRect& rect) const;
    bool inSelection(int r, int c) const;

    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    std::vector<Cell> cells_;
    std::vector<int> rowHeight_; // twips, -1 default
    std::vector<int> colWidth_;  // twips, -1 default
    std::vector<qint8> colAlign_;
    int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
    int topRow_ = 0, leftCol_ = 0;
    int mouseRow_ = 0, mouseCol_ = 0;
    int gridLines_ = flexGridFlat;
    bool wordWrap_ = false;
    bool dragging_ = false;
    bool syncingScroll_ = false;
    bool scrollUpdatePending_ = false;
    int backColor_, foreColor_, backColorFixed_, foreColorFixed_;
    int backColorSel_, foreColorSel_, backColorBkg_, gridColor_;
};

} // namespace platform
