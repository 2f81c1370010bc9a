#pragma once
// Recordsets in the vocabulary the program's code is written against.
//
// A dynaset (over a table or a one-table SELECT) keeps the keys of its rows
// in order, taken when it opens and at Requery, and reads the current row
// once when it moves onto it: every field is served from that read until
// the next move, Edit, Update, CancelUpdate, Delete or Requery. A walk
// (MoveNext or MovePrevious row after row, or a grid reading RowAt) reads
// the rows ahead in batches, which serve only while no connection of this
// process has written since. No SQLite statement stays open between calls,
// so writes committed through other connections show at the next move. A
// row added here shows at the end until Requery; a row deleted here leaves
// a hole that is current until the next move and raises 3167 when read; a
// row another connection deleted raises 3167 too.
//
// A row written elsewhere since this recordset read it is merged, never
// refused: Edit starts its buffer from the row as it is stored at that
// moment, and Update writes only the fields the edit changed, that is set
// to something other than what this recordset had read (what its window
// shows). Every other field keeps what is stored, whoever stored it, and
// what this edit changed wins. A field that Edit found stored otherwise,
// and that the watcher then shows as stored, is judged from the stored
// value instead: that is what the person sees and changes. Fields that hold
// one value between them (a date and the day, month and year worked out
// from it) can be written together (WriteTogether), so that a row never
// ends up with one window's day and another's month. An empty text and a
// Null are the same nothing when judging what an edit changed. An Update
// that changed nothing writes nothing and takes no write lock.
//
// A row is known by its place in its table (its rowid). A row deleted
// elsewhere raises 3167 at Edit, Update and Delete (an edit's buffer is
// kept) and is never stored anew, nor is anything written to or removed
// from the row added after it: a row added here never takes a place this
// process saw used in that table, whichever of its connections deleted the
// row that had it (row_places.h).
//
// Other queries (DISTINCT, GROUP BY, aggregates, joins) open as a read-only
// snapshot of materialised values.
//
// The Find methods search in the recordset's own order. When nothing
// matches, NoMatch() is true and the current record stays the one that was
// current before the search.
//
// Moving, Find and Requery cancel an AddNew or Edit in progress. A failed
// Update keeps the edit buffer and the edit mode, so the caller can mend a
// value and call Update again (or CancelUpdate).
//
// COUNTER (auto-number) fields left Null by AddNew get one more than the
// highest value in the table, computed inside the INSERT itself.
#include "platform/db/database.h"
#include "platform/db/field_type.h"
#include "platform/db/variant.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class RecordsetData;
class Recordset;

// One watcher of a recordset (a data control over it) learns of every call
// that changes the current row or the edit buffer, whoever makes the call,
// so that controls showing the row stay in step with code that moves the
// recordset directly. beforeMove may throw DbError to stop the move (a
// pending row could not be written); beforeUpdate may fill the edit buffer.
// Calls made by the watcher itself from inside a notification are not
// reported again.
class RecordsetObserver {
public:
    enum class Change { Moved, AddNew, Updated, Cancelled, Deleted, Requeried, Closed };
    virtual ~RecordsetObserver() = default;
    virtual void beforeMove(Recordset&) {}
    virtual void beforeUpdate(Recordset&) {}
    // An edit buffer is about to be opened on the current row (Edit).
    virtual void beforeEdit(Recordset&) {}
    // Edit found these fields (by position) stored otherwise than this
    // recordset had read them: another window wrote the row meanwhile. The
    // edit buffer holds the stored values. Returns the fields the watcher
    // now shows as stored: the edit's changes of those are judged from the
    // stored value, as the person sees it.
    virtual std::vector<int> storedRowChanged(Recordset&, const std::vector<int>& /*fields*/) { return {}; }
    virtual void changed(Recordset&, Change) {}
};

class Field {
public:
    QString Name() const { return name_; }
    FieldType Type() const { return type_; }
    int Size() const { return size_; }
    // The current record's value (or the edit buffer's during AddNew/Edit).
    // Throws 3021 without a current record, 3167 on a deleted one.
    Variant Value() const;
    // The current record's value as it is stored now, read afresh (during
    // Edit: what another connection may have written since the edit
    // began). Throws as Value does, and 3167 when the row is gone.
    Variant StoredValue() const;
    // Only during AddNew or Edit (else 3020). Converts to the field's type:
    // 13 when impossible, 6 when out of range.
    void setValue(const Variant& v);
    bool isNull() const { return Value().isNull(); }

private:
    friend class RecordsetData;
    friend class Recordset;
    RecordsetData* owner_ = nullptr;
    int index_ = 0;
    QString name_;
    FieldType type_ = FieldType::Memo;
    int size_ = 0;
};

class Recordset {
public:
    enum EditModeValue { EditNone = 0, EditInProgress = 1, EditAdd = 2 };

    Recordset() = default; // unset
    bool isSet() const { return bool(d_); }
    explicit operator bool() const { return isSet(); }

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int rows);
    bool Bof() const;
    bool Eof() const;
    int RecordCount() const;
    int AbsolutePosition() const;
    void setAbsolutePosition(int position);
    QByteArray Bookmark() const;
    void setBookmark(const QByteArray& bookmark);
    QByteArray LastModified() const;

    void FindFirst(const QString& criteria);
    void FindNext(const QString& criteria);
    void FindPrevious(const QString& criteria);
    void FindLast(const QString& criteria);
    bool NoMatch() const;

    Field& Fields(const QString& name);
    Field& Fields(int index);
    int FieldCount() const;

    void AddNew();
    void Edit();
    // During AddNew or Edit (else 3020): the fields of `whole` and `derived`
    // hold one value between them and are written together by Update. When
    // this edit changes a field of `whole`, every field of both lists is
    // written as the edit holds it; when it changes none but the row is
    // stored with `whole` otherwise than this recordset read it, every field
    // keeps what is stored. Otherwise each field goes by the usual rule. A
    // group named again counts once. An addition writes its whole row as
    // one, so during AddNew every group is kept already.
    void WriteTogether(const QStringList& whole, const QStringList& derived = {});
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const;

    void Requery();
    void Close();
    bool Updatable() const;
    QString Source() const;
    Database database() const;

    // Values of the row at a 0-based position, read without moving (for
    // grids that show many rows). Throws 3001 outside the set, 3167 on a
    // row deleted by another connection.
    std::vector<Variant> RowAt(int position) const;

    // The watcher, shared by every copy of this recordset (nullptr: none).
    void setObserver(RecordsetObserver* observer);
    RecordsetObserver* observer() const;

    // Same recordset object.
    bool operator==(const Recordset& o) const { return d_ == o.d_; }

    // For Database::openRecordset and Database::forEachRow.
    static Recordset open(const ConnectionPtr& connection, const QString& source);
    static void forEachRow(const ConnectionPtr& connection, const QString& source,
                           const std::function<void(const std::vector<Variant>&)>& row, PageUse pages);

private:
    RecordsetData& data() const;
    std::shared_ptr<RecordsetData> d_;
};

} // namespace db
