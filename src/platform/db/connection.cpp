/*
 * Wraps one SQLite handle, caching prepared statements by their exact SQL text and table schemas
 * by lower-case name. Process-wide hooks move a generation counter on each row change, commit and
 * rollback, which lets rows read ahead tell when they have gone stale. close either closes the
 * handle or hands it to the pool. detach drops it without doing either, and both keep the
 * live-connection count.
 */
#include "platform/db/connection.h"

#include "platform/db/connection_pool.h"
#include "platform/db/dberror.h"
#include "platform/db/row_places.h"
#include "platform/db/sqlite_error.h"

#include <QRegularExpression>
#include <sqlcipher/sqlite3.h>
#include <atomic>

namespace db {

namespace {

// Shared by every connection in the process and read through writeGeneration, rowReadStatements
// and pool::openCount.
std::atomic<quint64> generation{0};
std::atomic<quint64> rowReads{0};
std::atomic<int> liveConnections{0};

void onUpdate(void* handle, int operation, const char* database, const char* table, sqlite3_int64 rowid)
{
    // Fires once per changed row, before any commit, so the counter moves even for writes that are
    // later rolled back.
    ++generation;
    places::noteRow(static_cast<sqlite3*>(handle), operation, database, table, rowid);
}
int onCommit(void*)
{
    ++generation;
    return 0; // let the commit go on
}
void onRollback(void*) { ++generation; }

} // namespace

quint64 writeGeneration() { return generation.load(); }

void watchWrites(sqlite3* handle)
{
    // The handle is passed as the update hook's data so that onUpdate can tell the places registry
    // which connection changed the row.
    sqlite3_update_hook(handle, onUpdate, handle);
    sqlite3_commit_hook(handle, onCommit, nullptr);
    sqlite3_rollback_hook(handle, onRollback, nullptr);
}

QString quoteIdentifier(const QString& name)
{
    QString q = name;
    // Embedded quotes are doubled: a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

quint64 rowReadStatements() { return rowReads.load(); }
void countRowRead() { ++rowReads; }

int TableInfo::indexOf(const QString& column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Connection::Connection(sqlite3* handle, QString path) : db_(handle), path_(std::move(path))
{
    // Only a real handle is counted, matching close and detach, which subtract only while db_ is
    // set.
    if (db_)
        ++liveConnections;
}

Connection::~Connection()
{
    close();
}

sqlite3* Connection::handle() const
{
    if (!db_)
        throw DbError(ErrObjectClosed, QStringLiteral("La conexión con la base de datos está cerrada"));
    return db_;
}

void Connection::close()
{
    if (!db_)
        return;
    // Cached statements are finalised before the handle is closed or pooled, so that a kept handle
    // carries none of this connection's statements.
    for (sqlite3_stmt* s : std::as_const(statements_))
        sqlite3_finalize(s);
    statements_.clear();
    tables_.clear();
    if (poolIdentity_.isEmpty())
        sqlite3_close_v2(db_);
    else
        pool::keep(db_, path_, poolIdentity_);
    // A second close, such as the one the destructor makes, then returns at once.
    db_ = nullptr;
    --liveConnections;
}

sqlite3_stmt* Connection::prepare(const QString& sql)
{
    sqlite3* h = handle();
    auto it = statements_.constFind(sql);
    if (it != statements_.constEnd())
        return it.value();
    sqlite3_stmt* s = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        throwSqliteError(h, rc);
    }
    // A string holding only blanks or comments compiles with SQLITE_OK but yields no statement.
    if (!s)
        throw DbError(ErrBadExpression, QStringLiteral("Instrucción vacía"));
    // Keep the cache small: the program's statements repeat, one-off
    // queries should not pile up.
    if (statements_.size() > 200) {
        // Past 200 entries the whole cache is finalised at once, not the oldest first, and the new
        // statement starts it afresh.
        for (sqlite3_stmt* old : std::as_const(statements_))
            sqlite3_finalize(old);
        statements_.clear();
    }
    statements_.insert(sql, s);
    return s;
}

void Connection::detach()
{
    for (sqlite3_stmt* s : std::as_const(statements_))
        sqlite3_finalize(s);
    statements_.clear();
    tables_.clear();
    if (db_)
        --liveConnections;
    db_ = nullptr;
}

const TableInfo& Connection::table(const QString& name)
{
    sqlite3* h = handle();
    // Lower-casing lets "Contactos" and "CONTACTOS" share one entry, while info.name keeps the
    // file's own spelling.
    const QString key = name.toLower();
    auto it = tables_.constFind(key);
    if (it != tables_.constEnd())
        return it.value();

    TableInfo info;
    {
        sqlite3_stmt* s = prepare(QStringLiteral(
            "SELECT name, type, sql FROM sqlite_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE"));
        // Resets the cached lookup statement even when the code below throws.
        StatementGuard g(s);
        const QByteArray n = name.toUtf8();
        sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            info.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            const bool view = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), "view") == 0;
            // Checks that the CREATE text ends in ") WITHOUT ROWID"; a view never has a rowid.
            static const QRegularExpression withoutRowid(QStringLiteral("\\)\\s*WITHOUT\\s+ROWID\\s*$"),
                                                         QRegularExpression::CaseInsensitiveOption);
            info.hasRowid = !view
                && !withoutRowid.match(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2))))
                        .hasMatch();
        } else if (rc == SQLITE_DONE)
            throw DbError(ErrTableNotFound, QStringLiteral("No se encuentra la tabla '%1'").arg(name));
        else
            throwSqliteError(h, rc);
    }
    {
        QString quoted = info.name;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        sqlite3_stmt* s = nullptr;
        const QByteArray sql = QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted).toUtf8();
        int rc = sqlite3_prepare_v2(h, sql.constData(), -1, &s, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(s);
            throwSqliteError(h, rc);
        }
        QStringList keyColumns;
        QString keyType;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            ColumnInfo c;
            c.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
            const QString declared = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
            // Column 5 is the column's place in the primary key, 0 when it is not part of it;
            // keyType keeps the declared type of the last key column.
            if (sqlite3_column_int(s, 5) > 0) {
                keyColumns << c.name;
                keyType = declared;
            }
            const DeclaredType t = parseDeclaredType(declared);
            c.type = t.type;
            c.size = t.size;
            c.autoNumber = t.autoNumber;
            c.notNull = sqlite3_column_int(s, 3) != 0;
            // A NULL default leaves defaultSql empty.
            if (sqlite3_column_type(s, 4) != SQLITE_NULL)
                c.defaultSql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 4)));
            info.columns.push_back(c);
        }
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE)
            throwSqliteError(h, rc);
        // A primary key of one column declared exactly INTEGER is another
        // name for the rowid.
        if (info.hasRowid && keyColumns.size() == 1 && keyType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            info.rowidAlias = keyColumns.front();
    }
    return tables_.insert(key, info).value();
}

StatementGuard::~StatementGuard()
{
    if (s_) {
        // Clearing the bindings stops the next caller from inheriting this caller's parameters.
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
}

namespace pool {
int openCount() { return liveConnections.load(); }
} // namespace pool

} // namespace db
