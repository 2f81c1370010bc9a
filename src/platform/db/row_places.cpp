#include "platform/db/row_places.h"

#include <QByteArray>
#include <QHash>
#include <sqlcipher/sqlite3.h>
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

// SQLite empties a table by a DELETE without WHERE at once, telling no one
// of the rows it removes, unless the authorizer turns that shortcut off.
int onPrepare(void*, int action, const char*, const char*, const char*, const char*)
{
    return action == SQLITE_DELETE ? SQLITE_IGNORE : SQLITE_OK;
}

} // namespace

void noteRow(sqlite3* handle, int operation, const char* database, const char* table, qint64 rowid)
{
    if (operation != SQLITE_INSERT && operation != SQLITE_DELETE)
        return;
    const QByteArray key = keyOf(handle, database, table);
    if (key.isEmpty())
        return;
    Registry& r = registry();
    std::lock_guard<std::mutex> hold(r.lock);
    qint64& highest = r.highest[key];
    if (rowid > highest)
        highest = rowid;
}

void seeEveryDelete(sqlite3* handle)
{
    sqlite3_set_authorizer(handle, onPrepare, nullptr);
}

qint64 highestUsed(sqlite3* handle, const char* table)
{
    const QByteArray key = keyOf(handle, "main", table);
    if (key.isEmpty())
        return 0;
    Registry& r = registry();
    std::lock_guard<std::mutex> hold(r.lock);
    return r.highest.value(key, 0);
}

} // namespace db::places
