#pragma once
// One budget for the decrypted pages of every connection in the process.
//
// SQLite gives each connection a page cache of its own, and SQLCipher keeps
// decrypted pages there; a program with a dozen connections open, each
// allowed tens of megabytes, has no bound at all. This cache sits over
// SQLite's own and holds all of them to one budget: when the pages of every
// cache together pass it, the caches used least recently give up their
// pages first, so the connection at work (a summary's scan) keeps the room
// it needs while idle ones shrink. No single cache may exceed the budget.
//
// It is installed before SQLite starts, once per process, with the memory
// the pages live in (page_cache.cpp).
#include <QtGlobal>

namespace db::pagecache {

// Bytes the caches may hold together. Enough for the decrypted pages of a
// heavy user's movements (100,000 rows): a search or a summary scanning the
// whole table finds them still here instead of reading and decrypting every
// page again, which cost more than the search itself.
constexpr qint64 kBudgetBytes = 40LL * 1024 * 1024;
// What each cache keeps when the program says it is at rest (a window
// holding a large result has closed): the pages read last, enough for the
// usual small reads by key.
constexpr qint64 kRestingBytes = 1LL * 1024 * 1024;
// The page size of the program's files (SQLCipher's own): its pages are
// the ones kept in SQLite's page buffer, apart from the heap.
constexpr int kFilePageBytes = 1024;
// The page buffer: the budget's pages and the pinned pages and idle
// caches' pages a busy moment holds past it, so that the budget, and not a
// full buffer, decides which cache gives way.
constexpr qint64 kBufferBytes = kBudgetBytes + kBudgetBytes / 8;

struct Usage {
    qint64 bytes = 0; // pages held by all caches, with their headers
    int caches = 0;   // caches alive (one per open connection and attached file)
    bool installed = false;
    bool buffered = false; // the pages of the program's files live in SQLite's page buffer
};

Usage usage();

// Whether the budget is in force in this process. It is put in place as the
// program starts, before SQLite can have started; the engine asks before
// its first connection, which also keeps this file in every program that
// opens a database.
bool installed();

// Whether the pages of the program's files live in SQLite's page buffer,
// which is resident all the time: decrypted pages kept there cost no more
// memory than pages given up, within the budget.
bool buffered();

// Every cache on this thread whose pages live in the heap cut back to its
// resting size, least recent pages first; a cache in use keeps its pinned
// pages. Caches in the page buffer keep theirs: cutting them would give no
// memory back, only make the next search or summary decrypt them again.
void rest();

} // namespace db::pagecache
