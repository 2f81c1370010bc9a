#include "platform/db/page_cache.h"

#include "platform/db/page_memory.h"

#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace db::pagecache {

namespace {

// SQLite's own cache, which does the real work; each of our caches wraps
// one of its caches and keeps the accounts.
sqlite3_pcache_methods2 inner{};

struct Cache {
    sqlite3_pcache* inner;
    qint64 pageBytes; // a page with its header, as the inner cache allocates it
    int pages;        // pages it held when last looked at
    int asked;        // the connection's own maximum (its cache_size), in pages
    bool purgeable;
    quint64 lastUse;
    std::thread::id thread; // caches are only ever cut on their own thread
};

// Never destroyed: connections closing while the program ends still call in.
struct State {
    std::mutex mutex;
    std::vector<Cache*> caches;
    qint64 bytes = 0;
    quint64 clock = 0;
    bool installed = false;
};

State& state()
{
    static auto* s = new State;
    return *s;
}

int budgetPages(const Cache* c) { return int(std::max<qint64>(16, kBudgetBytes / c->pageBytes)); }

// Brings a cache's page count into the accounts. Holds the lock.
void account(State& s, Cache* c)
{
    const int now = inner.xPagecount(c->inner);
    s.bytes += qint64(now - c->pages) * c->pageBytes;
    c->pages = now;
}

// Cuts a cache to `keep` pages (its least recent unpinned pages go) and
// gives it back its usual maximum. Holds the lock.
void cutTo(State& s, Cache* c, int keep)
{
    if (!c->purgeable || c->pages <= keep)
        return;
    inner.xCachesize(c->inner, keep);
    inner.xCachesize(c->inner, std::min(c->asked, budgetPages(c)));
    account(s, c);
}

// Over budget: the least recently used caches of this thread, other than
// `busy`, give up their pages until the total is well under the budget
// again (so that this does not run at every page read). Holds the lock.
void evict(State& s, Cache* busy)
{
    std::vector<Cache*> idle;
    const auto self = std::this_thread::get_id();
    for (Cache* c : s.caches)
        if (c != busy && c->purgeable && c->pages > 0 && c->thread == self)
            idle.push_back(c);
    std::sort(idle.begin(), idle.end(), [](const Cache* a, const Cache* b) { return a->lastUse < b->lastUse; });
    const qint64 target = kBudgetBytes * 3 / 4;
    for (Cache* c : idle) {
        if (s.bytes <= target)
            break;
        inner.xShrink(c->inner);
        account(s, c);
    }
}

int xInit(void*) { return inner.xInit(inner.pArg); }

void xShutdown(void*)
{
    if (inner.xShutdown)
        inner.xShutdown(inner.pArg);
}

sqlite3_pcache* xCreate(int szPage, int szExtra, int bPurgeable)
{
    pagememory::notePageGeometry(szPage, szExtra);
    sqlite3_pcache* p = inner.xCreate(szPage, szExtra, bPurgeable);
    if (!p)
        return nullptr;
    auto* c = new (std::nothrow) Cache{p, qint64(szPage) + szExtra + 64, 0, 0, bPurgeable != 0, 0,
                                       std::this_thread::get_id()};
    if (!c) {
        inner.xDestroy(p);
        return nullptr;
    }
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.caches.push_back(c);
    return reinterpret_cast<sqlite3_pcache*>(c);
}

void xCachesize(sqlite3_pcache* p, int nCachesize)
{
    auto* c = reinterpret_cast<Cache*>(p);
    State& s = state();
    std::lock_guard lock(s.mutex);
    c->asked = nCachesize;
    inner.xCachesize(c->inner, std::min(nCachesize, budgetPages(c)));
    account(s, c);
}

int xPagecount(sqlite3_pcache* p) { return inner.xPagecount(reinterpret_cast<Cache*>(p)->inner); }

sqlite3_pcache_page* xFetch(sqlite3_pcache* p, unsigned key, int createFlag)
{
    auto* c = reinterpret_cast<Cache*>(p);
    sqlite3_pcache_page* page = inner.xFetch(c->inner, key, createFlag);
    State& s = state();
    std::lock_guard lock(s.mutex);
    c->lastUse = ++s.clock;
    const int before = c->pages;
    account(s, c);
    if (c->pages > before && s.bytes > kBudgetBytes)
        evict(s, c);
    return page;
}

void xUnpin(sqlite3_pcache* p, sqlite3_pcache_page* page, int discard)
{
    auto* c = reinterpret_cast<Cache*>(p);
    inner.xUnpin(c->inner, page, discard);
    if (discard) {
        State& s = state();
        std::lock_guard lock(s.mutex);
        account(s, c);
    }
}

void xRekey(sqlite3_pcache* p, sqlite3_pcache_page* page, unsigned oldKey, unsigned newKey)
{
    inner.xRekey(reinterpret_cast<Cache*>(p)->inner, page, oldKey, newKey);
}

void xTruncate(sqlite3_pcache* p, unsigned limit)
{
    auto* c = reinterpret_cast<Cache*>(p);
    inner.xTruncate(c->inner, limit);
    State& s = state();
    std::lock_guard lock(s.mutex);
    account(s, c);
}

void xDestroy(sqlite3_pcache* p)
{
    auto* c = reinterpret_cast<Cache*>(p);
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        s.bytes -= qint64(c->pages) * c->pageBytes;
        s.caches.erase(std::remove(s.caches.begin(), s.caches.end(), c), s.caches.end());
    }
    inner.xDestroy(c->inner);
    delete c;
}

void xShrink(sqlite3_pcache* p)
{
    auto* c = reinterpret_cast<Cache*>(p);
    inner.xShrink(c->inner);
    State& s = state();
    std::lock_guard lock(s.mutex);
    account(s, c);
}

// Installed while the program's objects are being made, before anything
// can have started SQLite; the engine's code refers to this file, so every
// program that opens a database has it.
bool install()
{
    // The pages' own memory first: both must be in place before SQLite
    // starts, and without it the pages are simply made in the heap.
    pagememory::install();
    if (sqlite3_config(SQLITE_CONFIG_GETPCACHE2, &inner) != SQLITE_OK || !inner.xCreate)
        return false;
    static const sqlite3_pcache_methods2 ours = {1,         nullptr,   xInit,   xShutdown, xCreate,  xCachesize, xPagecount,
                                                  xFetch,    xUnpin,    xRekey,  xTruncate, xDestroy, xShrink};
    if (sqlite3_config(SQLITE_CONFIG_PCACHE2, &ours) != SQLITE_OK)
        return false;
    state().installed = true;
    return true;
}

[[maybe_unused]] const bool installedAtStart = install();

} // namespace

bool installed() { return state().installed; }

Usage usage()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return {s.bytes, int(s.caches.size()), s.installed};
}

void rest()
{
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        const auto self = std::this_thread::get_id();
        for (Cache* c : s.caches)
            if (c->thread == self)
                cutTo(s, c, int(kRestingBytes / c->pageBytes));
    }
    pagememory::release();
}

} // namespace db::pagecache
