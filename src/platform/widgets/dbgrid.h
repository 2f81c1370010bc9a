#pragma once
// A data-bound grid over a data control: one line per row of the control's
// recordset, one column per field (all fields by default, or the columns
// code defines). It reads only the rows it shows, so a large set costs no
// more than a small one. The current row follows the data control both
// ways; the user may edit cells (AllowUpdate), type a new row into the
// empty line at the end (AllowAddNew) and delete the selected rows with
// the Delete key, without a question (AllowDelete). An edited row is
// written when the user leaves it and given up with Esc; a refused write
// is reported through the data control's Error signal.
//
// Columns count from 0; widths are in twips. Number formats: "Yes/No",
// "Standard" (thousands and two decimals), "Fixed" (two decimals).
// Alignments: 0 left, 1 right, 2 centre, 3 general (numbers right).
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QTableView;

namespace db {
class Variant;
}

namespace platform {

class DataControl;
class DBGridModel;

enum DBGridAlignment { dbgLeft = 0, dbgRight = 1, dbgCenter = 2, dbgGeneral = 3 };

struct DBGridColumn {
    QString Caption;
    QString DataField;
    int Width = 1500; // twips
    QString NumberFormat;
    int Alignment = dbgGeneral;
    bool Locked = false;
    int DividerStyle = 1; // kept for the look; every style draws a line here
    bool Visible = true;
    // The program's own text for a value, shown in place of the number
    // format's when it gives one (a null text leaves the value to the
    // format): what a value the format cannot show stands for.
    QString (*Text)(const db::Variant& value) = nullptr;
};

class DBGrid : public QWidget {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataSource(DataControl* control);
    DataControl* DataSource() const { return source_; }

    QString Caption() const;
    void setCaption(const QString& caption);

    bool AllowAddNew() const { return allowAddNew_; }
    void setAllowAddNew(bool on);
    bool AllowDelete() const { return allowDelete_; }
    void setAllowDelete(bool on) { allowDelete_ = on; }
    bool AllowUpdate() const { return allowUpdate_; }
    void setAllowUpdate(bool on) { allowUpdate_ = on; }
    bool RecordSelectors() const;
    void setRecordSelectors(bool on);

    // Columns. Until code adds a column, every refresh of the data control
    // makes one column per field, titled with the field's name.
    int ColumnCount() const { return int(columns_.size()); }
    const DBGridColumn& Columns(int col) const;
    void addColumn(const DBGridColumn& column);
    void clearColumns();
    void setColumnCaption(int col, const QString& caption);
    void setColumnDataField(int col, const QString& field);
    void setColumnWidth(int col, int twips);
    int ColumnWidth(int col) const;
    void setColumnNumberFormat(int col, const QString& format);
    void setColumnAlignment(int col, int alignment);
    void setColumnLocked(int col, bool locked);
    void setColumnDividerStyle(int col, int style);
    void setColumnVisible(int col, bool visible);
    // Widens the columns (never narrows them) so that their titles and the
    // values of the rows in view show whole, each up to maxTwips (0: as wide
    // as it takes).
    void fitColumnsToText(int maxTwips = 0);

    // Current cell. Row counts from the first visible row, as the classic
    // grid does; setting it moves the data control.
    int Col() const;
    void setCol(int col);
    int Row() const;
    void setRow(int row);
    QString Text() const;           // the current cell as shown
    QString CellText(int row, int col) const; // absolute row
    // What the cell shows of its text in its width (absolute row): a
    // number too wide as a row of "#", any other text cut at its end.
    QString shownText(int row, int col) const;
    int FirstRow() const;           // position of the first visible row
    void setFirstRow(int position);
    int VisibleRows() const;

    QTableView* view() const { return view_; }

signals:
    void HeadClick(int col);
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void MouseUp(int button, int shift, int x, int y);
    void AfterColUpdate(int col);
    void LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DBGridModel;
    void onRecordsetChanged(int change);
    void syncFromSource();
    void onCurrentChanged(int row, int previousRow);
    void applyColumnLooks();
    void rebuildColumnsFromFields();
    void deleteSelectedRows();
    void cancelRow();

    QPointer<DataControl> source_;
    QLabel* caption_ = nullptr;
    QTableView* view_ = nullptr;
    DBGridModel* model_ = nullptr;
    std::vector<DBGridColumn> columns_;
    bool columnsFromFields_ = true;
    bool allowAddNew_ = false;
    bool allowDelete_ = false;
    bool allowUpdate_ = true;
    bool syncing_ = false;
};

} // namespace platform
