#pragma once
// The places (rowids) rows have had in each table of each file, as far as
// this process has seen them used. A recordset knows its rows by their
// place alone, and SQLite gives an added row the place after the highest
// one: deleting the last rows of a table and adding one hands the new row a
// place a window may still hold for the deleted one, and that window's
// Edit, Update or Delete would then land on the newcomer. So a row added
// here whose place SQLite chooses never takes one this process saw used,
// whichever of its connections added or deleted the row there: a row
// deleted since a window read it stays deleted for that window. Every
// addition, a recordset's or an action query's, goes through
// insertKeepingPlaces; nothing else is changed: a key given explicitly is
// kept, a table without rowids is written as SQLite writes it, and schema
// statements run as on any connection.
#include <QtGlobal>

#include <functional>

struct sqlite3;

namespace db {
class Connection;
struct TableInfo;
} // namespace db

namespace db::places {

// A row added to, changed in or deleted from a table of `database`
// ("main") on this connection, as SQLite's update hook tells it. Added rows
// count too: one whose transaction is rolled back leaves its place behind.
void noteRow(sqlite3* handle, int operation, const char* database, const char* table, qint64 rowid);

// Runs `insert`, one statement adding rows to `table` on `connection`.
// When SQLite chooses the new rows' places (`keysGiven` false: the
// statement leaves the rowid to it) and rows deleted meanwhile had those
// places, the new rows are moved up past every place used, in the same
// transaction. Returns how far they were moved (0 when not): the row
// sqlite3_last_insert_rowid() names is that much higher. Throws DbError.
qint64 insertKeepingPlaces(Connection& connection, const TableInfo& table, bool keysGiven,
                           const std::function<void()>& insert);

} // namespace db::places
