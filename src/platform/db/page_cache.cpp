#include "platform/db/page_cache.h"

#include <sqlcipher/sqlite3.h>
#include <sys/mman.h>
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
    bool inBuffer; // its pages take slots of the page buffer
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
    bool buffered = false;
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
    sqlite3_pcache* p = inner.xCreate(szPage, szExtra, bPurgeable);
    if (!p)
        return nullptr;
    State& s = state();
    auto* c = new (std::nothrow) Cache{p, qint64(szPage) + szExtra + 64, 0, 0, bPurgeable != 0,
                                       s.buffered && szPage <= kFilePageBytes, 0, std::this_thread::get_id()};
    if (!c) {
        inner.xDestroy(p);
        return nullptr;
    }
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

// The pages' own memory: SQLite's page buffer, in a mapping of its own,
// one slot per page of the program's files. SQLite takes a page's memory
// from it while a slot is free, and from the heap beyond it or for pages
// of another size; with the buffer nearly full, a cache reuses its own
// least recent pages rather than grow. So the pages that come and go by
// tens of thousands in a summary never mix with the windows' small objects
// in the heap, where they used to leave holes the heap could not give back.
// SQLite threads its list of free slots through every slot as it starts,
// so the buffer is resident from the first connection on: in return, a
// table read cold lands in memory already there, instead of memory the
// system has to hand over page by page (half the cost of such a read, on
// a virtual machine). Huge pages, where the system offers them, make the
// start's share of that small.
//
// Under the address checker there is no buffer: every page is a block of
// the checker's own, whose bounds and lifetime it watches.
bool installPageBuffer()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    int header = 0;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK)
        return false;
    const std::size_t slot = (std::size_t(kFilePageBytes) + std::size_t(header) + 7) / 8 * 8;
    const std::size_t count = std::size_t(kBufferBytes) / slot;
    const std::size_t bytes = slot * count;
    void* buffer = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (buffer == MAP_FAILED)
        return false;
#ifdef MADV_HUGEPAGE
    madvise(buffer, bytes, MADV_HUGEPAGE);
#endif
    if (sqlite3_config(SQLITE_CONFIG_PAGECACHE, buffer, int(slot), int(count)) != SQLITE_OK) {
        munmap(buffer, bytes);
        return false;
    }
    return true;
#endif
}

// Installed while the program's objects are being made, before anything
// can have started SQLite; the engine's code refers to this file, so every
// program that opens a database has it.
bool install()
{
    // Without its buffer SQLite makes the pages in the heap.
    state().buffered = installPageBuffer();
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

bool buffered() { return state().buffered; }

Usage usage()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return {s.bytes, int(s.caches.size()), s.installed, s.buffered};
}

void rest()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    const auto self = std::this_thread::get_id();
    for (Cache* c : s.caches)
        if (c->thread == self && !c->inBuffer)
            cutTo(s, c, int(kRestingBytes / c->pageBytes));
}

} // namespace db::pagecache
