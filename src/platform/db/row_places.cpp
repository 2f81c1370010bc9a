#include "platform/db/row_places.h"

#include "platform/db/connection.h"
#include "platform/db/sqlite_error.h"
#include "platform/db/write_transaction.h"

#include <QByteArray>
#include <QHash>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <limits>
#include <mutex>

namespace db::places {

namespace {

// Keyed by the file's full name and the table's name in lower case.
struct Registry {
    std::mutex lock;
    QHash<QByteArray, qint64> highest;
};

Registry& registry()
{
    static Registry r;
    return r;
}

QByteArray keyOf(sqlite3* handle, const char* database, const char* table)
{
    const char* file = sqlite3_db_filename(handle, database);
    if (!file || !*file)
        return QByteArray(); // a temporary or in-memory database: no window keeps its rows
    QByteArray key(file);
    key += '\0';
    key += QByteArray(table).toLower();
    return key;
}

// The highest place this process saw used in `table` of the connection's
// main file; 0 when none.
qint64 highestUsed(sqlite3* handle, const QString& table)
{
    const QByteArray key = keyOf(handle, "main", table.toUtf8().constData());
    if (key.isEmpty())
        return 0;
    Registry& r = registry();
    std::lock_guard<std::mutex> hold(r.lock);
    return r.highest.value(key, 0);
}

qint64 highestRowid(Connection& connection, const QString& quotedTable)
{
    sqlite3_stmt* s = connection.prepare(QStringLiteral("SELECT IFNULL(MAX(rowid), 0) FROM %1").arg(quotedTable));
    StatementGuard guard(s);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW)
        throwSqliteError(connection.handle(), rc);
    return sqlite3_column_int64(s, 0);
}

} // namespace

void noteRow(sqlite3* handle, int operation, const char* database, const char* table, qint64 rowid)
{
    const QByteArray key = keyOf(handle, database, table);
    if (key.isEmpty())
        return;
    Registry& r = registry();
    std::lock_guard<std::mutex> hold(r.lock);
    qint64& highest = r.highest[key];
    if (rowid > highest)
        highest = rowid;
    (void)operation; // a row added, changed (a rowid moved there) or deleted: its place was used
}

qint64 insertKeepingPlaces(Connection& connection, const TableInfo& table, bool keysGiven,
                           const std::function<void()>& insert)
{
    sqlite3* h = connection.handle();
    if (!table.hasRowid || keysGiven) {
        insert();
        return 0;
    }
    const QString name = quoteIdentifier(table.name);
    // Almost always the table's rows still reach past every place used,
    // and SQLite's own choice, the place after the highest, is new.
    const qint64 used = highestUsed(h, table.name);
    if (used == 0 || used <= highestRowid(connection, name)) {
        insert();
        return 0;
    }
    WriteTransaction transaction(h);
    const qint64 highest = highestRowid(connection, name);
    insert();
    const qint64 added = sqlite3_changes(h);
    qint64 shift = 0;
    // Far enough that no moved row meets another still to move. Rows that
    // would pass the largest rowid stay where SQLite put them: there it
    // chooses free places at random itself.
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    if (added > 0 && used > highest && std::max(used - highest, added) <= largest - highest - added) {
        shift = std::max(used - highest, added);
        sqlite3_stmt* s = connection.prepare(QStringLiteral("UPDATE %1 SET rowid = rowid + ?1 WHERE rowid > ?2").arg(name));
        StatementGuard guard(s);
        sqlite3_bind_int64(s, 1, shift);
        sqlite3_bind_int64(s, 2, highest);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) {
            sqlite3_reset(s);
            throwSqliteError(h, rc, WriteKind::Insert);
        }
    }
    transaction.commit();
    return shift;
}

} // namespace db::places
