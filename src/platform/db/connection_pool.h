#pragma once
// Keyed connections kept open after their last user closed them, for the
// next opening of the same file with the same key. Keying a connection
// costs SQLCipher most of a millisecond (its cipher set-up), and the alarm
// check opens the main database anew every second.
//
// A kept connection holds no transaction and so no lock. It is handed out
// again only while the file is still the one it was kept on: same device,
// inode, size and modification time. A file replaced, restored, copied over
// or written by anyone since gets a fresh connection. Only a few are kept,
// and never one whose file is gone or replaced: each taking and keeping
// closes those, whichever file they were kept on, so a restored or deleted
// file is not held open (and its space not kept) by a connection nobody
// will take again.
#include <QByteArray>
#include <QString>

struct sqlite3;

namespace db::pool {

// A kept connection on `path` opened with `identity` (key and flags), or
// nullptr when there is none fit for use.
sqlite3* take(const QString& path, const QByteArray& identity);

// Keeps `handle` for a later take, or closes it when it cannot be kept.
void keep(sqlite3* handle, const QString& path, const QByteArray& identity);

// How many are kept now, and how many connections are open and in use
// (for the benchmarks that watch what piles up over a day).
int keptCount();
int openCount();

// Closes every kept connection.
void closeAll();

// Closes every kept connection whose file is no longer the one it was kept
// on (deleted, replaced by a restore, or written since). For whoever has
// just replaced or deleted a database file, so that the old file is let go
// at once rather than at the next opening.
void dropStale();

} // namespace db::pool
