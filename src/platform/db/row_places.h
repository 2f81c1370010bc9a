#pragma once
// The places (rowids) rows have had in each table of each file, as far as
// this process has seen them used. A recordset knows its rows by their
// place alone, and SQLite gives an added row the place after the highest
// one: deleting the last rows of a table and adding one hands the new row a
// place a window may still hold for the deleted one, and that window's
// Edit, Update or Delete would then land on the newcomer. So an addition
// made here never takes a place this process saw used, whichever of its
// connections added or deleted the row there: a row deleted since a window
// read it stays deleted for that window.
#include <QtGlobal>

struct sqlite3;

namespace db::places {

// A row added to (SQLITE_INSERT) or deleted from (SQLITE_DELETE) a table
// of `database` ("main") on this connection, as SQLite's update hook tells
// it. Added rows count too: one whose transaction is rolled back leaves its
// place behind.
void noteRow(sqlite3* handle, int operation, const char* database, const char* table, qint64 rowid);

// Makes a DELETE without a WHERE clause on this connection remove its rows
// one by one, each told to the update hook, instead of emptying the table
// at once unseen.
void seeEveryDelete(sqlite3* handle);

// The highest place this process saw used in `table` of the connection's
// main file; 0 when none.
qint64 highestUsed(sqlite3* handle, const char* table);

} // namespace db::places
