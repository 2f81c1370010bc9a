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
// It is installed before SQLite starts, once per process.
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

struct Usage {
    qint64 bytes = 0; // pages held by all caches, with their headers
    int caches = 0;   // caches alive (one per open connection and attached file)
    bool installed = false;
};

Usage usage();

// Whether the budget is in force in this process. It is put in place as the
// program starts, before SQLite can have started; the engine asks before
// its first connection, which also keeps this file in every program that
// opens a database.
bool installed();

// Every cache on this thread cut back to its resting size, least recent
// pages first; a cache in use keeps its pinned pages. The memory of the
// pages given up goes back to the system (page_memory.h).
void rest();

} // namespace db::pagecache
