#pragma once
// One open SQLCipher connection, shared by a database handle and every
// recordset opened on it. Not part of the public interface: program code
// uses db::Database and db::Recordset.
#include "platform/db/field_type.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

struct ColumnInfo {
    QString name;
    FieldType type = FieldType::Memo;
    int size = 0;
    bool autoNumber = false;
    bool notNull = false;
    QString defaultSql; // the column's DEFAULT as written, empty when none
};

struct TableInfo {
    QString name; // as the file spells it
    QVector<ColumnInfo> columns;
    bool hasRowid = true;  // false for a table made WITHOUT ROWID (or a view)
    QString rowidAlias;    // the INTEGER PRIMARY KEY column that is the rowid; empty when none
    int indexOf(const QString& column) const; // case-insensitive, -1 when absent
};

class Connection {
public:
    explicit Connection(sqlite3* handle, QString path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Throws DbError 3420 once closed.
    sqlite3* handle() const;
    bool isOpen() const { return db_ != nullptr; }
    const QString& path() const { return path_; }
    void close();
    // On close the handle goes back to the pool of kept connections under
    // this identity (the key and flags it was opened with) instead of being
    // closed.
    void keepOnClose(QByteArray identity) { poolIdentity_ = std::move(identity); }
    // Finalises the cached statements and forgets the handle without
    // closing it (for a handle borrowed from its real owner).
    void detach();

    // A prepared statement kept for reuse; it is always reset after use so
    // it holds no lock between calls. Throws the mapped DbError.
    sqlite3_stmt* prepare(const QString& sql);

    // Column types and sizes as the file declares them. Throws 3078.
    const TableInfo& table(const QString& name);
    void forgetSchema() { tables_.clear(); }

private:
    sqlite3* db_ = nullptr;
    QString path_;
    QByteArray poolIdentity_;
    QHash<QString, sqlite3_stmt*> statements_;
    QHash<QString, TableInfo> tables_; // keyed by lower-case name
};

// Resets a cached statement when leaving scope, releasing its read lock.
class StatementGuard {
public:
    explicit StatementGuard(sqlite3_stmt* s) : s_(s) {}
    ~StatementGuard();
    StatementGuard(const StatementGuard&) = delete;
    StatementGuard& operator=(const StatementGuard&) = delete;

private:
    sqlite3_stmt* s_;
};

using ConnectionPtr = std::shared_ptr<Connection>;

// A table's or field's name written for SQLite, in double quotes.
QString quoteIdentifier(const QString& name);

// Grows whenever any connection of this process changes, commits or rolls
// back data. Rows read ahead of need are kept only while it stands still,
// so that no write made in this process is ever hidden behind them.
quint64 writeGeneration();
// Makes every change on this connection move writeGeneration(), and tells
// the rows it adds and deletes to the places registry (row_places.h).
void watchWrites(sqlite3* handle);

// Statements run to read rows by key (one per row, or one per batch):
// for tests that check how often reading touches the file.
quint64 rowReadStatements();
void countRowRead();

} // namespace db
