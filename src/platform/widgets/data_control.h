#pragma once
// A data control: the bound record source of a form. It opens a database
// file by path, runs a record source (a table name or a query in the old
// dialect) into a dynaset, keeps bound controls showing the current row and
// writes their changes back. It is also a navigation bar (first, previous,
// next, last and a caption), which the form may hide.
//
// While a row is only browsed, what code puts into a bound control is shown
// and never written: only the user's own changes (or code that marks its
// change as the user's, setDataChanged) reach the row. Once an edit buffer
// is open (Edit or AddNew), every change of a bound control is written with
// the row.
//
// An edit buffer the program opened (Recordset().AddNew() or Edit(): an
// addition or a change in progress) is written only by the program's own
// Update. A move, a refresh, a new AddNew or the window closing give it up,
// as CancelUpdate does; they never store half a record. A row a grid edits
// in place is written when it is left, as the user expects of a grid.
//
// The control watches its recordset, so code that moves it directly
// (Recordset().MoveNext()) is noticed like a click on the arrows: a row
// whose bound controls changed while browsing is written (edit + update)
// before the move, and Reposition follows every change of current row.
//
// A failed implicit write emits Error and stops what caused it: the row
// stays as the user left it. When code caused it (a move through the
// recordset, Refresh), the DbError also reaches that code, so a loop over
// the rows cannot spin on a row that will not save.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/widgets/bound_control.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QToolButton;

namespace platform {

class DataControl : public QWidget, private db::RecordsetObserver {
    Q_OBJECT
public:
    explicit DataControl(QWidget* parent = nullptr);
    ~DataControl() override;

    QString DatabaseName() const { return databaseName_; }
    void setDatabaseName(const QString& path) { databaseName_ = path; }
    QString RecordSource() const { return recordSource_; }
    void setRecordSource(const QString& source) { recordSource_ = source; }
    // Connection string in the classic form ";PWD=secret"; only the
    // password is read from it.
    QString Connect() const { return connect_; }
    void setConnect(const QString& connect);
    void setPassword(const QString& password) { password_ = password; }
    QString Caption() const;
    void setCaption(const QString& caption);

    // Writes a changed row, opens the database when it is not open or the
    // path changed, runs the record source again and makes the first row
    // current. Throws DbError (3024 when the file cannot be opened); after
    // a failure the control has no recordset.
    void Refresh();

    // The dynaset (unset before the first Refresh: calls on it raise 3420).
    db::Recordset& Recordset() { return recordset_; }
    // Puts a recordset opened elsewhere under the control, as if a Refresh
    // had opened it (the classic Set Data1.Recordset = rs).
    void setRecordset(const db::Recordset& recordset);
    db::Database Database() const { return database_; }
    // 0 none, 1 editing, 2 adding; 0 without a recordset.
    int EditMode() const;

    // Bound controls (DataSource / DataField).
    void bind(QWidget* control, const QString& field);
    void unbind(QWidget* control);
    QString DataField(const QWidget* control) const;
    // Whether any bound control or the grid changed the current row.
    bool DataChanged() const;
    // Whether this bound control's value would be written with the row.
    bool DataChanged(const QWidget* control) const;
    // The classic DataChanged of one bound control: true takes the value it
    // shows as a change of the row even while browsing (code acting for the
    // user, as a button that sets a priority box); false takes it as shown
    // only, so it is not written.
    void setDataChanged(QWidget* control, bool changed = true);

    // Writes a row changed while browsing, or a grid's row, now (edit +
    // update). Returns false and emits Error when the engine refuses it; the
    // controls keep what they show. An addition or change the program
    // opened is left as it is.
    bool WriteIfChanged();
    // As the window holding the control closes: an addition or change in
    // progress is given up, as Cancel does; then WriteIfChanged.
    bool CloseRow();

    // Moves made by the user (arrows, grids): failures are reported through
    // Error and never thrown. Return whether the move happened.
    bool userMoveFirst();
    bool userMovePrevious();
    bool userMoveNext();
    bool userMoveLast();
    bool userMoveTo(int position);

    // For grids editing the current row through the recordset: the edit
    // buffer holds user changes that must be written when the row is left.
    void setRowDirty(bool dirty) { rowDirty_ = dirty; }
    // A new row typed into a grid takes nothing from the bound date pickers.
    void setGridAdd(bool on) { gridAdd_ = on; }
    bool rowDirty() const { return rowDirty_; }
    void reportError(int number, const QString& description) { emit Error(number, description); }

signals:
    void Reposition();
    void Error(int number, const QString& description);
    // For grids: the rows of the recordset changed (new set, row added,
    // row deleted, values written).
    void recordsetChanged(int change);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // RecordsetObserver
    void beforeMove(db::Recordset& rs) override;
    void beforeUpdate(db::Recordset& rs) override;
    void beforeEdit(db::Recordset& rs) override;
    std::vector<int> storedRowChanged(db::Recordset& rs, const std::vector<int>& fields) override;
    void changed(db::Recordset& rs, Change change) override;

    // Whether the recordset holds an edit buffer (Edit or AddNew).
    bool editing() const;
    // Whether that buffer is the program's (AddNew or Edit from code) rather
    // than a row a grid is editing in place.
    bool programEdit() const;
    void giveUpProgramEdit();
    // Writes the changed row; on failure emits Error and rethrows.
    void writePending(bool leavingRow);
    void copyChangedValues(bool duringEdit);
    void writeOnOneLine(const QString& field);
    void loadBindings();
    void blankBindings();
    void applyMaxLengths();
    void watchWindow();
    bool userMove(const std::function<void()>& move);
    void updateArrows();
    // Lets go of the current set (and of any half-done new row) for another.
    void replaceRecordset(const db::Recordset& recordset);
    // Watches the set now held, fills the bound controls and tells listeners.
    void showNewRecordset();

    QString databaseName_;
    QString recordSource_;
    QString connect_;
    QString password_;
    db::Database database_;
    QString openedPath_;
    db::Recordset recordset_;
    std::vector<std::unique_ptr<BoundControl>> bindings_;
    bool writing_ = false;
    bool rowDirty_ = false;
    bool adding_ = false;
    bool gridAdd_ = false;
    bool errorReported_ = false;
    // A close refused because the row would not save; closing again lets
    // the window go and the row is given up.
    bool closeRefused_ = false;
    QPointer<QWidget> window_;
    QLabel* caption_ = nullptr;
    QToolButton* first_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
};

} // namespace platform
