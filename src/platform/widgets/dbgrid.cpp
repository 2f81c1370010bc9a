/*
 * Shows the recordset of a DataControl in a table view and lets the user edit, add and delete rows
 * through it. DBGridModel reads rows by position from the recordset when they are shown, caching
 * them until the set changes, and maps each grid column to a field by name. DBGridDelegate paints
 * each cell cut to its width, offers a tool tip with the whole value, and keeps a memo's line
 * breaks while it is edited. DBGrid owns the columns and follows the control's recordsetChanged
 * and Reposition signals to reset or refresh the model and put the current cell on the recordset's
 * row. A change of current row made by the user becomes userMoveTo or WriteIfChanged on the
 * control, while the syncing_ flag keeps the grid's own moves from being sent back.
 */
#include "platform/widgets/dbgrid.h"

#include "platform/grouped_number.h"
#include "platform/text_locale.h"

#include "platform/db/dberror.h"
#include "platform/widgets/classickeys.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/one_line_text.h"
#include "platform/twips.h"
#include "platform/widgets/widgeterror.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

using Change = db::RecordsetObserver::Change;

namespace {

// The error thrown for a column or row index outside the grid, by Columns, the column setters,
// setCol and setRow.
WidgetError WidgetErrorIndex(int index)
{
    return WidgetError(ErrSubscriptOutOfRange, QStringLiteral("Índice fuera del intervalo: %1").arg(index));
}

// Whether a cell's field is a memo, whose text may run to several lines.
constexpr int MultiLineRole = Qt::UserRole + 1;
// Whether a cell shows a number (which is cut as one is, see FlexGrid).
constexpr int NumberRole = Qt::UserRole + 2;

// What a cell `width` pixels wide, in that font, shows of its text, as a
// flex grid's cell shows it: the view leaves the text the cell less a
// margin each side.
QString shownInCell(const QString& text, const QFont& font, int width, bool number, const QWidget* view)
{
    // The margin is the style's focus-frame margin plus one pixel: for a 100-pixel column and a
    // metric of 2, the text gets 100 - 2*3 = 94 pixels, and a column narrower than both margins
    // gets 0 rather than a negative width.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return FlexGrid::fittedText(text, QFontMetrics(font), std::max(width - 2 * margin, 0),
                                number ? flexCellNumber : flexCellGeneral);
}

// A cell over a memo field is edited in a one-line box that must keep the
// memo's line breaks: opening and leaving the cell would otherwise write
// the memo back on one line.
class DBGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only cells whose MultiLineRole is true, memo fields, get line breaks allowed; every other
    // column keeps the editor the base delegate makes.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (index.data(MultiLineRole).toBool())
            allowLineBreaks(qobject_cast<QLineEdit*>(editor));
        return editor;
    }

    // A value wider than its column shows so that it reads as no other: a
    // number as a row of "#", a text by its start; the whole value shows in
    // a tool tip.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Works on a copy, so the option passed in is left as it was; the text drawn is the first
        // line, cut by shown() to the cell's width.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text = shown(opt, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        // The whole display text shows only when the cell shows less of it: the fitted text
        // differs (a memo cut to its first line always does), or the text needs more width than
        // the cell has. Otherwise the default handling runs.
        if (event->type() == QEvent::ToolTip && index.isValid()) {
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            const QString entero = index.data(Qt::DisplayRole).toString();
            if (!opt.text.isEmpty() && (shown(opt, index) != entero || sizeHint(opt, index).width() > option.rect.width())) {
                QToolTip::showText(event->globalPos(), entero, view->viewport(), option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // Runs for painting and for tool tips alike, so both start from the first line.
        QStyledItemDelegate::initStyleOption(option, index);
        // A memo of several lines in a one-line row shows its first line,
        // marked as going on, rather than a middle slice of two lines.
        option->text = firstLineOf(option->text);
    }

private:
    static QString shown(const QStyleOptionViewItem& opt, const QModelIndex& index)
    {
        // Without a widget there is no style to measure the margins with, so the text is left
        // whole.
        if (!opt.widget)
            return opt.text;
        return shownInCell(opt.text, opt.font, opt.rect.width(), index.data(NumberRole).toBool(), opt.widget);
    }

public:
    static QString firstLineOf(const QString& text)
    {
        // Cuts at the first line feed and drops a carriage return just before it, so "a\r\nb"
        // becomes "a" followed by a space and an ellipsis; a text without a line feed comes back
        // unchanged.
        const qsizetype salto = text.indexOf(QLatin1Char('\n'));
        if (salto < 0)
            return text;
        QString primera = text.left(salto);
        if (primera.endsWith(QLatin1Char('\r')))
            primera.chop(1);
        return primera + QStringLiteral(" \u2026");
    }
};

} // namespace

// The rows of the data control's recordset by position, read when shown
// and kept until the recordset changes. The line after the last row is
// where a new row is typed when the grid allows it.
class DBGridModel : public QAbstractTableModel {
public:
    explicit DBGridModel(DBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int count() const { return count_; }
    // The line is there only when the grid allows additions and the recordset can be updated: with
    // 5 rows that makes rowCount 6, and row 5 is the new-row line.
    bool hasNewLine() const { return grid_->allowAddNew_ && updatable(); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat table: only the root has rows or columns.
        return parent.isValid() ? 0 : count_ + (hasNewLine() ? 1 : 0);
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(grid_->columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // The model's columns are the grid's columns_ one for one, so the index column must be
        // below columns_.size().
        const DBGridColumn& c = grid_->columns_[size_t(index.column())];
        if (role == Qt::TextAlignmentRole) {
            // An explicit alignment wins; otherwise each cell is judged by its own value, numbers
            // right and everything else left, so one column can mix both.
            switch (c.Alignment) {
            case dbgLeft: return int(Qt::AlignLeft | Qt::AlignVCenter);
            case dbgRight: return int(Qt::AlignRight | Qt::AlignVCenter);
            case dbgCenter: return int(Qt::AlignCenter);
            default: {
                const db::Variant v = value(index.row(), index.column());
                return int((v.isNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            }
            }
        }
        if (role == Qt::DisplayRole)
            return format(value(index.row(), index.column()), c);
        if (role == Qt::EditRole) {
            const db::Variant v = value(index.row(), index.column());
            // The editor starts from the unformatted value, and from an empty text for Null or
            // Empty, not from what the cell displays.
            return v.isNull() || v.isEmpty() ? QString() : v.toString();
        }
        if (role == MultiLineRole)
            return isMemo(index.column());
        if (role == NumberRole)
            return showsNumber(value(index.row(), index.column()), c);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal) {
            if (role == Qt::DisplayRole && section >= 0 && section < int(grid_->columns_.size()))
                return grid_->columns_[size_t(section)].Caption;
            return {};
        }
        if (role == Qt::DisplayRole) {
            // The new-row line at count_ is tested first, so during an addition, when
            // currentPosition is also count_, it keeps the asterisk.
            if (section == count_)
                return QStringLiteral("*");
            if (section == currentPosition())
                return QStringLiteral("\u25B6");
            return QString();
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // A cell is editable only when the grid allows that kind of change (AllowAddNew on the
        // new-row line, AllowUpdate elsewhere), the column is not locked, its DataField names a
        // field of the set and the recordset is updatable.
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!index.isValid())
            return f;
        const DBGridColumn& c = grid_->columns_[size_t(index.column())];
        const bool newLine = index.row() == count_;
        const bool allowed = newLine ? grid_->allowAddNew_ : grid_->allowUpdate_;
        if (allowed && !c.Locked && fieldIndex_.value(index.column(), -1) >= 0 && updatable())
            f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& v, int role) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        DataControl* dc = grid_->source_;
        const int field = fieldIndex_.value(index.column(), -1);
        if (!dc || field < 0)
            return false;
        // Comparing with the edit text means a cell opened and left without typing opens no Edit
        // or AddNew.
        if (data(index, Qt::EditRole).toString() == v.toString())
            return false; // nothing typed: the row stays unchanged
        db::Recordset& rs = dc->Recordset();
        try {
            // The first typed cell opens the buffer: the new-row line starts an AddNew, flagged as
            // a grid addition before AddNew is called, and any other row an Edit. Later cells of
            // the same row write into the buffer already open.
            const bool newLine = index.row() == count_;
            if (newLine && rs.EditMode() != db::Recordset::EditAdd) {
                dc->setGridAdd(true);
                rs.AddNew();
            }
            else if (!newLine && rs.EditMode() == db::Recordset::EditNone)
                rs.Edit();
            const QString text = v.toString();
            // An emptied cell stores Null rather than an empty string.
            rs.Fields(field).setValue(text.isEmpty() ? db::Variant::null() : db::Variant(text));
        } catch (const db::DbError& e) {
            // A refused Edit, AddNew or value goes out through the control's Error signal, and
            // setData returns false with the row not marked dirty.
            dc->reportError(e.number(), e.description());
            return false;
        }
        // Marked only once the value is in the buffer, so a failed edit leaves nothing to be
        // written when the row is left.
        dc->setRowDirty(true);
        // The whole row repaints, because value() now reads every cell of it from the edit buffer;
        // its header repaints too, since an addition moves the marker onto it.
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, index.row(), index.row());
        emit grid_->AfterColUpdate(index.column());
        return true;
    }

    // The set changed wholesale (refresh, requery, closed).
    void resetAll()
    {
        // Recounts and resolves the fields again inside the reset, so no view sees columns mapped
        // to the old set's fields. A marked_ of -1 makes the next markCurrent repaint.
        beginResetModel();
        cache_.clear();
        count_ = readCount();
        resolveFields();
        marked_ = -1;
        endResetModel();
    }

    // Rows were written, added or deleted, or the current row moved.
    void refresh()
    {
        // Cached rows always go, since any of them may have been written.
        cache_.clear();
        const int n = readCount();
        if (n > count_) {
            // The rows from the old new-row line on are told: it is a row
            // of the set now, and the line moved past the rows added.
            const int first = count_;
            // With 10 rows and the new-row line, two added rows make n 12: rows 11 and 12 are
            // inserted, the old line at 10 becomes a data row and the line is now 12. Without the
            // line, rows 10 and 11 are inserted.
            beginInsertRows({}, count_ + (hasNewLine() ? 1 : 0), n + (hasNewLine() ? 1 : 0) - 1);
            count_ = n;
            endInsertRows();
            emit headerDataChanged(Qt::Vertical, first, rowCount() - 1);
        } else if (n < count_) {
            // Only the new count is known here, not which rows went, so the whole model is reset.
            beginResetModel();
            count_ = n;
            marked_ = -1;
            endResetModel();
        }
        // Every cell is marked changed, since any row may have been written.
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    // The record selector's marker is on the current row: when it moves,
    // the rows the header shows are painted again. Telling the header that
    // every row's data changed, as it was, made it walk every row of the set
    // and then measure two hundred of them again for its width, at every
    // move; the marker never changes that width.
    void markCurrent(QHeaderView* header)
    {
        const int now = currentPosition();
        if (now != marked_)
            header->viewport()->update();
        // Because marked_ is -1 after a reset, the first call after it repaints unless there is no
        // current row either.
        marked_ = now;
    }

    void resolveFields()
    {
        // Yields one entry per column in column order. The match is by name, ignoring case; if two
        // fields share a name the later one wins. A column whose field is not found, or any
        // DbError (no set yet), gets -1: it shows Null and is never editable.
        fieldIndex_.clear();
        DataControl* dc = grid_->source_;
        for (size_t c = 0; c < grid_->columns_.size(); ++c) {
            int fi = -1;
            if (dc) {
                try {
                    db::Recordset& rs = dc->Recordset();
                    for (int i = 0; i < rs.FieldCount(); ++i)
                        if (rs.Fields(i).Name().compare(grid_->columns_[c].DataField, Qt::CaseInsensitive) == 0)
                            fi = i;
                } catch (const db::DbError&) {
                }
            }
            fieldIndex_.append(fi);
        }
    }

    int fieldOf(int column) const { return fieldIndex_.value(column, -1); }

    bool isMemo(int column) const
    {
        DataControl* dc = grid_->source_;
        const int field = fieldIndex_.value(column, -1);
        if (!dc || field < 0)
            return false;
        try {
            // False too when the recordset raises, so a grid without a set never allows line
            // breaks.
            return dc->Recordset().Fields(field).Type() == db::FieldType::Memo;
        } catch (const db::DbError&) {
            return false;
        }
    }

    int currentPosition() const
    {
        DataControl* dc = grid_->source_;
        if (!dc)
            return -1;
        try {
            db::Recordset& rs = dc->Recordset();
            // During an addition the current row is the new-row line; otherwise it is the
            // recordset's position. It is -1 without a control or when the recordset raises, as it
            // does before the first Refresh.
            if (rs.EditMode() == db::Recordset::EditAdd)
                return count_;
            return rs.AbsolutePosition();
        } catch (const db::DbError&) {
            return -1;
        }
    }

private:
    bool updatable() const
    {
        DataControl* dc = grid_->source_;
        try {
            // The bool test is checked first, so Updatable is asked only of an open set; any
            // DbError counts as not updatable.
            return dc && dc->Recordset() && dc->Recordset().Updatable();
        } catch (const db::DbError&) {
            return false;
        }
    }

    int readCount() const
    {
        DataControl* dc = grid_->source_;
        try {
            // 0 without a control or an open set, or when counting fails, so such a grid simply
            // shows no rows.
            return dc && dc->Recordset() ? dc->Recordset().RecordCount() : 0;
        } catch (const db::DbError&) {
            return 0;
        }
    }

    db::Variant value(int row, int column) const
    {
        DataControl* dc = grid_->source_;
        const int field = fieldIndex_.value(column, -1);
        if (!dc || field < 0)
            return db::Variant::null();
        try {
            db::Recordset& rs = dc->Recordset();
            const int mode = rs.EditMode();
            // The row being edited shows its edit buffer.
            if ((row == count_ && mode == db::Recordset::EditAdd)
                || (mode == db::Recordset::EditInProgress && row == rs.AbsolutePosition()))
                return rs.Fields(field).Value();
            if (row >= count_)
                return db::Variant::null();
            auto it = cache_.find(row);
            if (it == cache_.end()) {
                // Rows are read whole and kept by position; past 2000 the cache is emptied before
                // the next row goes in, so it never holds more than 2001 rows.
                if (cache_.size() > 2000)
                    cache_.clear();
                it = cache_.insert(row, rs.RowAt(row));
            }
            return it.value()[size_t(field)];
        } catch (const db::DbError&) {
            return db::Variant::null();
        }
    }

    static QString format(const db::Variant& v, const DBGridColumn& c)
    {
        // The order matters: Null and Empty show blank, then the column's own Text function (a
        // null string from it passes the value on), then yes/no, then standard or fixed for
        // numbers, and otherwise the value's own text.
        if (v.isNull() || v.isEmpty())
            return QString();
        if (c.Text) {
            const QString own = c.Text(v);
            if (!own.isNull())
                return own;
        }
        // The format is matched after trimming and lower-casing, so "Standard " works too.
        const QString f = c.NumberFormat.trimmed().toLower();
        // A default QLocale is the program's default locale, the system's unless the program set
        // another.
        const QLocale loc;
        if (f == QLatin1String("yes/no")) {
            // Words follow the program's language, numbers the system's.
            const bool spanish = textLocale().language() == QLocale::Spanish;
            return v.toBool() ? (spanish ? QStringLiteral("Sí") : QStringLiteral("Yes")) : QStringLiteral("No");
        }
        const bool standard = f == QLatin1String("standard");
        if ((standard || f == QLatin1String("fixed")) && v.isNumeric()) {
            // Money to the cent from its ten-thousandths, as every amount
            // is written: a double holds fifteen digits or so, and past
            // them would show another cent than the one stored.
            if (v.type() == db::Variant::Type::Currency)
                return moneyText(v.toCurrency(), standard, loc);
            if (standard)
                return groupedFixed(v.toDouble(), 2, loc);
            QLocale plain = loc;
            plain.setNumberOptions(QLocale::OmitGroupSeparator);
            // Fixed shows two decimals without grouping: 1234.5 becomes 1234.50 in an English
            // locale.
            return plain.toString(v.toDouble(), 'f', 2);
        }
        return v.toString();
    }

    // Whether a cell shows a number: a numeric value written by the
    // column's number format, not a word for it.
    static bool showsNumber(const db::Variant& v, const DBGridColumn& c)
    {
        // Booleans, yes/no columns and values the column's Text function writes as words are not
        // numbers, so FlexGrid does not cut them as one.
        if (v.isNull() || v.isEmpty() || !v.isNumeric() || v.type() == db::Variant::Type::Boolean)
            return false;
        if (c.NumberFormat.trimmed().compare(QLatin1String("yes/no"), Qt::CaseInsensitive) == 0)
            return false;
        return !c.Text || c.Text(v).isNull();
    }

    DBGrid* grid_;
    // The rows of the set as last read; the new-row line, when shown, sits at this index.
    int count_ = 0;
    int marked_ = -1; // the row whose header shows the marker, as last told
    // The field index for each grid column, -1 where no field matches.
    QVector<int> fieldIndex_;
    // Mutable so that the const data() can fill it; keyed by row position.
    mutable QHash<int, std::vector<db::Variant>> cache_;
};

// ---- DBGrid ------------------------------------------------------------------------

DBGrid::DBGrid(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    caption_ = new QLabel(this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameShape(QFrame::Panel);
    caption_->setAutoFillBackground(true);
    caption_->setBackgroundRole(QPalette::Button);
    caption_->hide();
    view_ = new QTableView(this);
    model_ = new DBGridModel(this);
    view_->setModel(model_);
    view_->setItemDelegate(new DBGridDelegate(view_));
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key typed on a cell starts editing it, as do a double click, the platform's edit key and
    // a click on a cell already selected.
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    view_->setWordWrap(false);
    // Fixed row heights keep VisibleRows a plain division of the viewport by the row height; 18
    // pixels of header leave room for the marker or the asterisk.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->verticalHeader()->setFixedWidth(18);
    view_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view_->horizontalHeader()->setSectionsClickable(true);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->setSortingEnabled(false);
    // Tab leaves the grid for the next control, as the classic grid's own
    // default has it; the arrow keys move between the cells.
    view_->setTabKeyNavigation(false);
    layout->addWidget(caption_);
    layout->addWidget(view_, 1);
    setFocusProxy(view_);

    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { emit HeadClick(c); });
    // currentRowChanged fires only when the row changes, so moving between cells of one row does
    // not move the recordset.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                onCurrentChanged(now.isValid() ? now.row() : -1, before.isValid() ? before.row() : -1);
            });
    // The view gets the keys and the focus changes, and the viewport gets the mouse events.
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSource(DataControl* control)
{
    // Every connection from the old control to this grid is dropped, so it no longer drives the
    // grid.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = control;
    if (control) {
        connect(control, &DataControl::recordsetChanged, this, &DBGrid::onRecordsetChanged);
        connect(control, &DataControl::Reposition, this, &DBGrid::syncFromSource);
    }
    // A forced Requeried rebuilds the columns and the rows from the new set; with a null control
    // the grid has no rows.
    onRecordsetChanged(int(Change::Requeried));
    syncFromSource();
}

QString DBGrid::Caption() const { return caption_->text(); }

void DBGrid::setCaption(const QString& caption)
{
    caption_->setText(caption);
    caption_->setVisible(!caption.isEmpty());
}

void DBGrid::setAllowAddNew(bool on)
{
    // Turning it on or off adds or removes the new-row line, hence a full reset rather than an
    // insert or a removal.
    if (on == allowAddNew_)
        return;
    allowAddNew_ = on;
    model_->resetAll();
    syncFromSource();
}

bool DBGrid::RecordSelectors() const { return view_->verticalHeader()->isVisible(); }
void DBGrid::setRecordSelectors(bool on) { view_->verticalHeader()->setVisible(on); }

// ---- columns ------------------------------------------------------------------------

const DBGridColumn& DBGrid::Columns(int col) const
{
    if (col < 0 || col >= int(columns_.size()))
        throw WidgetErrorIndex(col);
    return columns_[size_t(col)];
}

void DBGrid::addColumn(const DBGridColumn& column)
{
    // The first column added by code replaces the columns made from the fields; each addition
    // resets the model, so its field is resolved.
    if (columnsFromFields_) {
        columns_.clear();
        columnsFromFields_ = false;
    }
    columns_.push_back(column);
    model_->resetAll();
    applyColumnLooks();
    syncFromSource();
}

void DBGrid::clearColumns()
{
    // Back to columns from the fields: they are rebuilt from the current set at once, and again at
    // each requery.
    columns_.clear();
    columnsFromFields_ = true;
    rebuildColumnsFromFields();
    model_->resetAll();
    applyColumnLooks();
}

// Throws for an index outside the columns, and otherwise names the column c for the setter that
// follows.
#define DBGRID_COLUMN(col) \
    if ((col) < 0 || (col) >= int(columns_.size())) \
        throw WidgetErrorIndex(col); \
    DBGridColumn& c = columns_[size_t(col)]

void DBGrid::setColumnCaption(int col, const QString& caption)
{
    DBGRID_COLUMN(col);
    c.Caption = caption;
    // Only that column's header section is told to repaint.
    emit model_->headerDataChanged(Qt::Horizontal, col, col);
}

void DBGrid::setColumnDataField(int col, const QString& field)
{
    DBGRID_COLUMN(col);
    c.DataField = field;
    // The new name is matched against the set's fields again; the cells repaint with that field's
    // values.
    model_->resolveFields();
    view_->viewport()->update();
}

void DBGrid::fitColumnsToText(int maxTwips)
{
    // Lays out the rows first, so the size hints measure what the view holds now.
    view_->doItemsLayout();
    for (int c = 0; c < int(columns_.size()); ++c) {
        if (!columns_[size_t(c)].Visible)
            continue;
        // Only visible columns are measured, and a column is only ever widened, to the wider of
        // its cells and its header text, plus one pixel.
        const int need = std::max(static_cast<QAbstractItemView*>(view_)->sizeHintForColumn(c),
                                  view_->horizontalHeader()->sectionSizeHint(c));
        if (need <= view_->columnWidth(c))
            continue;
        int twips = pixelsToTwips(need + 1, this);
        // A maxTwips above 0 caps the new width, but never below the current one: with a need of
        // 3000, a cap of 2000 and a width of 2500, the column stays at 2500.
        if (maxTwips > 0)
            twips = std::min(twips, std::max(maxTwips, ColumnWidth(c)));
        setColumnWidth(c, twips);
    }
}

void DBGrid::setColumnWidth(int col, int twips)
{
    DBGRID_COLUMN(col);
    // The width is kept in twips and turned into pixels for this widget's screen; applyColumnLooks
    // does it again after each reset.
    c.Width = twips;
    view_->setColumnWidth(col, twipsToPixels(twips, this));
}

int DBGrid::ColumnWidth(int col) const
{
    return Columns(col).Width;
}

void DBGrid::setColumnNumberFormat(int col, const QString& format)
{
    DBGRID_COLUMN(col);
    c.NumberFormat = format;
    view_->viewport()->update();
}

void DBGrid::setColumnAlignment(int col, int alignment)
{
    DBGRID_COLUMN(col);
    c.Alignment = alignment;
    view_->viewport()->update();
}

void DBGrid::setColumnLocked(int col, bool locked)
{
    DBGRID_COLUMN(col);
    // flags() reads it the next time a cell is asked, so no repaint is needed.
    c.Locked = locked;
}

void DBGrid::setColumnDividerStyle(int col, int style)
{
    DBGRID_COLUMN(col);
    c.DividerStyle = style;
}

void DBGrid::setColumnVisible(int col, bool visible)
{
    DBGRID_COLUMN(col);
    c.Visible = visible;
    view_->setColumnHidden(col, !visible);
}

#undef DBGRID_COLUMN

void DBGrid::rebuildColumnsFromFields()
{
    // Nothing happens once code has added columns; otherwise there is one column per field, its
    // caption and DataField both the field's name. With no control, no open set or a DbError, the
    // grid has no columns.
    if (!columnsFromFields_)
        return;
    columns_.clear();
    if (!source_)
        return;
    try {
        db::Recordset& rs = source_->Recordset();
        if (!rs)
            return;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            DBGridColumn c;
            c.Caption = rs.Fields(i).Name();
            c.DataField = c.Caption;
            columns_.push_back(c);
        }
    } catch (const db::DbError&) {
    }
}

void DBGrid::applyColumnLooks()
{
    // Copies each column's stored width and visibility onto the view's sections, which a reset may
    // have left with other ones.
    for (size_t i = 0; i < columns_.size(); ++i) {
        view_->setColumnWidth(int(i), twipsToPixels(columns_[i].Width, this));
        view_->setColumnHidden(int(i), !columns_[i].Visible);
    }
}

// ---- following the data control --------------------------------------------------------

void DBGrid::onRecordsetChanged(int change)
{
    // syncing_ holds while the model changes, so the current-row changes the view makes during a
    // reset are not sent to the control as moves.
    syncing_ = true;
    // A new or closed set rebuilds the columns and the rows; rows written, added or deleted only
    // refresh, which keeps the columns and their widths.
    if (change == int(Change::Requeried) || change == int(Change::Closed)) {
        rebuildColumnsFromFields();
        model_->resetAll();
        applyColumnLooks();
    } else {
        model_->refresh();
    }
    syncing_ = false;
    syncFromSource();
}

void DBGrid::syncFromSource()
{
    // Keeps the current column, clamped to the columns there are, and selects the cell on the
    // recordset's row. A position of -1 or past the rows leaves the selection alone, though the
    // marker still follows.
    const int row = model_->currentPosition();
    syncing_ = true;
    if (row >= 0 && row < model_->rowCount()) {
        const int col = std::max(0, view_->currentIndex().column());
        const QModelIndex idx = model_->index(row, std::min(col, std::max(0, model_->columnCount() - 1)));
        if (view_->currentIndex() != idx)
            view_->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
        view_->scrollTo(idx);
    }
    model_->markCurrent(view_->verticalHeader());
    syncing_ = false;
}

void DBGrid::onCurrentChanged(int row, int previousRow)
{
    // Moves the grid made itself, a grid without a control, a lost current row and a change within
    // the same row are not passed on.
    if (syncing_ || !source_ || row == previousRow || row < 0)
        return;
    bool ok;
    // Leaving a data row for the new-row line only writes the row that was left.
    if (row >= model_->count())
        ok = source_->WriteIfChanged(); // the new-row line: the recordset stays until typing starts
    else
        ok = source_->userMoveTo(row);
    if (!ok) {
        // The row left behind would not save: stay on it.
        QTimer::singleShot(0, this, [this] { syncFromSource(); });
    }
}

// ---- current cell ---------------------------------------------------------------------

int DBGrid::Col() const { return view_->currentIndex().isValid() ? view_->currentIndex().column() : 0; }

void DBGrid::setCol(int col)
{
    // Throws for a column outside the model; the row is kept (row 0 when there is none), and on an
    // empty grid nothing moves.
    if (col < 0 || col >= model_->columnCount())
        throw WidgetErrorIndex(col);
    const int row = std::max(0, view_->currentIndex().row());
    if (row < model_->rowCount())
        view_->selectionModel()->setCurrentIndex(model_->index(row, col), QItemSelectionModel::ClearAndSelect);
}

int DBGrid::FirstRow() const
{
    // The row at the top of the viewport, or 0 on an empty grid.
    const int r = view_->rowAt(0);
    return r < 0 ? 0 : r;
}

void DBGrid::setFirstRow(int position)
{
    // The scroll bar's value is a row index under per-item scrolling, the view's default.
    view_->verticalScrollBar()->setValue(position);
}

int DBGrid::VisibleRows() const
{
    // Whole rows only: a 200-pixel viewport with 22-pixel rows gives 9.
    const int h = view_->verticalHeader()->defaultSectionSize();
    return h > 0 ? view_->viewport()->height() / h : 0;
}

int DBGrid::Row() const
{
    const QModelIndex i = view_->currentIndex();
    // Counted from the first visible row, so a current row scrolled above the top gives a negative
    // number; -1 with no current cell.
    return i.isValid() ? i.row() - FirstRow() : -1;
}

void DBGrid::setRow(int row)
{
    // The row is counted from the first visible row; a negative row or one past the last row
    // throws.
    const int target = FirstRow() + row;
    if (row < 0 || target >= model_->rowCount())
        throw WidgetErrorIndex(row);
    view_->selectionModel()->setCurrentIndex(model_->index(target, Col()), QItemSelectionModel::ClearAndSelect);
}

QString DBGrid::Text() const
{
    return view_->currentIndex().isValid() ? model_->data(view_->currentIndex(), Qt::DisplayRole).toString() : QString();
}

QString DBGrid::CellText(int row, int col) const
{
    return model_->data(model_->index(row, col), Qt::DisplayRole).toString();
}

QString DBGrid::shownText(int row, int col) const
{
    // What a cell paints, worked out without a style option: a memo's first line, cut to the
    // column's width in the view's font.
    const QModelIndex i = model_->index(row, col);
    const QString text = DBGridDelegate::firstLineOf(i.data(Qt::DisplayRole).toString());
    return shownInCell(text, view_->font(), view_->columnWidth(col), i.data(NumberRole).toBool(), view_);
}

// ---- user actions ---------------------------------------------------------------------

void DBGrid::cancelRow()
{
    if (!source_)
        return;
    // Gives up any open edit buffer, the program's or the grid's; a DbError from CancelUpdate is
    // dropped, so the dirty mark is still cleared.
    try {
        if (source_->EditMode() != db::Recordset::EditNone)
            source_->Recordset().CancelUpdate();
    } catch (const db::DbError&) {
    }
    source_->setRowDirty(false);
}

void DBGrid::deleteSelectedRows()
{
    if (!source_)
        return;
    QList<int> rows;
    // selectedRows counts only rows selected in every column, as a click on the record selector
    // selects them; the new-row line is never deleted.
    for (const QModelIndex& i : view_->selectionModel()->selectedRows())
        if (i.row() < model_->count())
            rows << i.row();
    if (rows.isEmpty())
        return;
    // Deleting from the highest row down keeps the positions of the rows still to go. Each row is
    // reached through userMoveTo, which writes a changed row first and stops the deleting if it
    // will not save.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    db::Recordset& rs = source_->Recordset();
    for (int r : std::as_const(rows)) {
        if (!source_->userMoveTo(r))
            break;
        try {
            rs.Delete();
        } catch (const db::DbError& e) {
            source_->reportError(e.number(), e.description());
            break;
        }
    }
    view_->clearSelection();
    // Afterwards the lowest selected row becomes current, or the last row if fewer remain: with
    // rows 2, 5 and 7 deleted from 10, row 2.
    const int n = model_->count();
    if (n > 0)
        source_->userMoveTo(std::min(rows.last(), n - 1));
}

bool DBGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_) {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            // Emitted with the classic key code and shift state for every key reaching the view,
            // before Escape and Delete are handled.
            emit KeyDown(classicKeyCode(k->key()), classicShift(k->modifiers()));
            // While a cell is edited its editor has the keys, not the view.
            const bool editing = QApplication::focusWidget() && QApplication::focusWidget() != view_ && view_->isAncestorOf(QApplication::focusWidget());
            // Escape with an edit buffer open gives the buffer up and is consumed; with none, it
            // goes on to the view.
            if (!editing && k->key() == Qt::Key_Escape && source_ && source_->EditMode() != 0) {
                cancelRow();
                return true;
            }
            // Delete removes the selected rows only when the grid allows deletion; otherwise the
            // view handles the key.
            if (!editing && k->key() == Qt::Key_Delete && allowDelete_) {
                deleteSelectedRows();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            auto* f = static_cast<QFocusEvent*>(event);
            QWidget* now = QApplication::focusWidget();
            // LostFocus only when the focus goes outside the grid, not into a cell's editor, and
            // not when the window loses activation or a pop-up opens.
            const bool inside = now && (now == view_ || view_->isAncestorOf(now));
            if (!inside && f->reason() != Qt::ActiveWindowFocusReason && f->reason() != Qt::PopupFocusReason)
                emit LostFocus();
        }
    } else if (watched == view_->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            emit DblClick();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(event);
            // The position is in twips, measured in the viewport from its top-left corner.
            emit MouseUp(classicButton(m->button()), classicShift(m->modifiers()),
                         pixelsToTwips(int(m->position().x()), this), pixelsToTwips(int(m->position().y()), this));
        }
    }
    // Apart from the two keys above, nothing is consumed, so the view still handles every event.
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
