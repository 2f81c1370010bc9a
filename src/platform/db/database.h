#pragma once
// A database handle: a shared reference to one connection. Copies share the
// connection; dropping a copy does not close it, and a recordset keeps its
// connection alive. close() ends the connection for every holder: later use
// through any handle or recordset on it raises DbError 3420.
#include "platform/db/connection.h"

#include "platform/db/variant.h"

#include <QString>
#include <functional>
#include <vector>

namespace db {

class Recordset;

// How a pass over a query's rows uses the connection's page cache. A pass
// in stored order reads each page once: it keeps few (OnePass). A pass in
// the order of an index comes back to the same pages of the table again and
// again, and keeps them as a recordset would (Revisit).
enum class PageUse { OnePass, Revisit };

class Database {
public:
    Database() = default; // unset

    // Opens an existing file shared and read-write. The file name and its
    // folders are matched without regard to case. Returns an unset handle
    // when the file is missing or empty, the key is wrong or the file is no
    // database; never throws and never creates or writes a file.
    static Database open(const QString& path, const QString& password);

    bool isSet() const { return bool(connection_); }
    explicit operator bool() const { return isSet(); }
    bool isOpen() const { return connection_ && connection_->isOpen(); }

    // Closes the connection; a no-op on an unset or closed handle.
    void close();

    // A dynaset over a table name or a one-table query in the old dialect,
    // or a read-only snapshot for other queries. Throws DbError (3078 no
    // such table, 3075 bad query, 3420 closed).
    Recordset openRecordset(const QString& source);

    // Reads the rows of a query once, first to last, handing each row's
    // values (in the order of its fields, typed as a snapshot types them) to
    // `row` as it is read. Nothing is kept, so one pass over a large table
    // holds one row at a time where a recordset would hold them all; the
    // rows come in the query's order, or as stored when it gives none. `row`
    // must not use this connection. Throws DbError as openRecordset does.
    void forEachRow(const QString& source, const std::function<void(const std::vector<Variant>&)>& row,
                    PageUse pages = PageUse::OnePass);

    // Runs an action query (DELETE, UPDATE, INSERT) in the old dialect and
    // returns the number of rows it affected. Throws DbError.
    int execute(const QString& sql);

    // A transaction on this connection, as the classic workspace offered
    // one: the writes between BeginTrans and CommitTrans reach the file
    // together, with one sync instead of one a row; Rollback gives them up.
    // Throws DbError (3420 closed; the engine's number when refused).
    void BeginTrans();
    void CommitTrans();
    void Rollback();

    // The resolved path of the open file; empty when unset.
    QString path() const;

    // Same connection.
    bool operator==(const Database& o) const { return connection_ == o.connection_; }
    bool operator!=(const Database& o) const { return connection_ != o.connection_; }

    // For the engine's own classes.
    explicit Database(ConnectionPtr c) : connection_(std::move(c)) {}
    const ConnectionPtr& connection() const { return connection_; }

private:
    ConnectionPtr connection_;
};

// Creates a new keyed database file from schema SQL (statements separated by
// ';', seed INSERTs included). The file is built under a temporary name and
// renamed into place, so a half-made file never carries the real name; an
// existing file (in any letter case) is never overwritten. Besides the
// schema, each table gets guard triggers that enforce declared text sizes
// and the ranges of byte and integer fields for every writer.
bool createDatabase(const QString& path, const QString& password, const QString& schemaSql,
                    QString* error = nullptr);

// Brings an existing file's indexes up to the schema: each CREATE INDEX of
// schemaSql whose index the file lacks is run, so a file made by an older
// program gains the indexes a newer one reads by. An index that cannot be
// made (a unique one over rows that repeat) is left out and the file stays
// as it was; tables, triggers and rows are never touched. False with the
// reason in *error only when the file cannot be opened (missing, empty,
// keyed with another key or no database), and then nothing is written.
bool addMissingIndexes(const QString& path, const QString& password, const QString& schemaSql,
                       QString* error = nullptr);

// Copies a whole database file consistently: it holds the file's shared
// lock while copying (so no writer is midway), refuses a file left with a
// hot journal, writes the copy under a temporary name and renames it into
// place. Overwrites an existing target file, as a backup does.
bool copyDatabaseFile(const QString& from, const QString& to, QString* error = nullptr);

} // namespace db
