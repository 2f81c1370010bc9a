#include "platform/db/page_memory.h"

#include "platform/address_checker.h"

#include <sqlcipher/sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace db::pagememory {

namespace {

// Address space only: the system gives memory to the pages of it written.
// Four times the page caches' budget, for the pages a busy cache holds past
// it and for slack in the chunks; pages past it go to the usual allocator.
constexpr std::size_t kRegionBytes = 160u * 1024 * 1024;
// A chunk holds slots of one size; a chunk no page uses is handed back and
// may then be carved for another size.
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kChunks = kRegionBytes / kChunkBytes;
// Slots are multiples of this, so that every one is well aligned.
constexpr std::size_t kSlotStep = 64;
// The smallest slot: a page of 512 bytes with its extra; with it, a chunk
// never holds more slots than its bitmap counts.
constexpr std::size_t kMinSlot = 512;
constexpr std::size_t kMaxSlotsPerChunk = kChunkBytes / kMinSlot;
// How far above a cache's page and extra its own header may reach.
constexpr int kHeaderRoom = 256;
// The largest slot: eight to a chunk, so that a chunk's slack stays small.
// Larger pages (SQLite allows them up to 64 KB, more than a chunk) are few
// per file and stay with the usual allocator.
constexpr std::size_t kMaxSlot = kChunkBytes / 8;
constexpr int kGeometries = 8;

std::size_t systemPage() { return std::size_t(sysconf(_SC_PAGESIZE)); }

struct Chunk {
    std::uint32_t slot = 0; // slot bytes; 0 while not carved
    std::uint16_t slots = 0;
    std::uint16_t used = 0;
    bool listed = false;    // in its size's list of chunks with room
    bool freedSince = false; // a slot was freed since the last release
    std::uint32_t written = 0; // system pages written since last handed back, one bit each
    std::array<std::uint64_t, kMaxSlotsPerChunk / 64> inUse{};
};

struct SizeList {
    std::uint32_t slot = 0;
    std::vector<std::uint32_t> withRoom;
};

struct Region {
    std::mutex mutex;
    char* base = nullptr;
    std::size_t page = 4096;
    std::vector<Chunk> chunks;
    std::vector<std::uint32_t> uncarved; // chunks handed back, to be carved again
    std::uint32_t nextFresh = 0;         // chunks below were carved at least once
    std::vector<SizeList> lists;
    qint64 slotBytes = 0;
    // Sizes (page plus extra) of the caches made so far.
    std::array<std::atomic<int>, kGeometries> geometries{};

    bool owns(const void* p) const
    {
        const char* c = static_cast<const char*>(p);
        return base && c >= base && c < base + kRegionBytes;
    }

    bool isPage(int n) const
    {
        for (const std::atomic<int>& g : geometries) {
            const int size = g.load(std::memory_order_relaxed);
            if (size == 0)
                break;
            // Up to the slot of the largest header: SQLite rounds a request
            // up (xRoundup) before it allocates, and the rounded size must
            // still be taken for a page.
            if (n > size && std::uint32_t(n) <= slotFor(size + kHeaderRoom))
                return true;
        }
        return false;
    }

    static std::uint32_t slotFor(int n) { return std::uint32_t((std::size_t(n) + kSlotStep - 1) / kSlotStep * kSlotStep); }

    SizeList& listFor(std::uint32_t slot)
    {
        for (SizeList& l : lists)
            if (l.slot == slot)
                return l;
        lists.push_back({slot, {}});
        return lists.back();
    }

    // Marks the system pages a slot lies on as written.
    void markWritten(Chunk& c, std::size_t index)
    {
        const std::size_t from = index * c.slot / page;
        const std::size_t to = ((index + 1) * c.slot - 1) / page;
        for (std::size_t p = from; p <= to; ++p)
            c.written |= 1u << p;
    }

    std::uint32_t carve(std::uint32_t slot)
    {
        if (slot < kMinSlot || slot > kMaxSlot)
            return UINT32_MAX;
        std::uint32_t n;
        if (!uncarved.empty()) {
            n = uncarved.back();
            uncarved.pop_back();
        } else if (nextFresh < kChunks) {
            n = nextFresh++;
        } else {
            return UINT32_MAX;
        }
        Chunk& c = chunks[n];
        c = Chunk{};
        c.slot = slot;
        c.slots = std::uint16_t(kChunkBytes / slot);
        return n;
    }

    void* take(int n)
    {
        const std::uint32_t slot = slotFor(n);
        SizeList& list = listFor(slot);
        std::uint32_t found = UINT32_MAX;
        while (!list.withRoom.empty()) {
            const std::uint32_t k = list.withRoom.back();
            Chunk& c = chunks[k];
            if (c.slot == slot && c.used < c.slots) {
                found = k;
                break;
            }
            list.withRoom.pop_back();
            if (c.slot == slot)
                c.listed = false;
        }
        if (found == UINT32_MAX) {
            found = carve(slot);
            if (found == UINT32_MAX)
                return nullptr;
            chunks[found].listed = true;
            list.withRoom.push_back(found);
        }
        Chunk& c = chunks[found];
        std::size_t index = 0;
        for (std::size_t w = 0; w < c.inUse.size(); ++w)
            if (~c.inUse[w]) {
                index = w * 64 + std::size_t(std::countr_one(c.inUse[w]));
                break;
            }
        c.inUse[index / 64] |= std::uint64_t(1) << (index % 64);
        ++c.used;
        markWritten(c, index);
        slotBytes += slot;
        return base + std::size_t(found) * kChunkBytes + index * c.slot;
    }

    void give(void* p)
    {
        const std::size_t offset = std::size_t(static_cast<char*>(p) - base);
        const std::uint32_t k = std::uint32_t(offset / kChunkBytes);
        Chunk& c = chunks[k];
        const std::size_t index = (offset % kChunkBytes) / c.slot;
        c.inUse[index / 64] &= ~(std::uint64_t(1) << (index % 64));
        --c.used;
        c.freedSince = true;
        slotBytes -= c.slot;
        if (!c.listed) {
            c.listed = true;
            listFor(c.slot).withRoom.push_back(k);
        }
    }

    int size(const void* p) const
    {
        const std::size_t offset = std::size_t(static_cast<const char*>(p) - base);
        return int(chunks[offset / kChunkBytes].slot);
    }

    // Whether any slot in use lies on system page p of chunk c.
    bool pageInUse(const Chunk& c, std::size_t p) const
    {
        const std::size_t from = p * page / c.slot;
        const std::size_t to = std::min<std::size_t>(((p + 1) * page - 1) / c.slot, std::size_t(c.slots) - 1);
        for (std::size_t i = from; i <= to; ++i)
            if (c.inUse[i / 64] >> (i % 64) & 1)
                return true;
        return false;
    }

    void handBack(std::uint32_t k, std::size_t firstPage, std::size_t pages)
    {
        madvise(base + std::size_t(k) * kChunkBytes + firstPage * page, pages * page, MADV_DONTNEED);
        for (std::size_t p = firstPage; p < firstPage + pages; ++p)
            chunks[k].written &= ~(1u << p);
    }

    void releaseAll()
    {
        const std::size_t pagesPerChunk = kChunkBytes / page;
        for (std::uint32_t k = 0; k < nextFresh; ++k) {
            Chunk& c = chunks[k];
            if (c.slot == 0 || !c.freedSince)
                continue;
            c.freedSince = false;
            if (c.used == 0) {
                handBack(k, 0, pagesPerChunk);
                c.slot = 0;
                c.listed = false;
                uncarved.push_back(k);
                continue;
            }
            // Runs of system pages that no slot in use touches.
            std::size_t run = 0;
            for (std::size_t p = 0; p <= pagesPerChunk; ++p) {
                const bool free = p < pagesPerChunk && !pageInUse(c, p) && (c.written >> p & 1);
                if (free) {
                    ++run;
                } else if (run > 0) {
                    handBack(k, p - run, run);
                    run = 0;
                }
            }
        }
    }
};

// Never destroyed: SQLite frees pages while the program ends.
Region& region()
{
    static auto* r = new Region;
    return *r;
}

sqlite3_mem_methods usual{};

void* xMalloc(int n)
{
    Region& r = region();
    if (r.isPage(n)) {
        std::lock_guard lock(r.mutex);
        if (void* p = r.take(n))
            return p;
    }
    return usual.xMalloc(n);
}

void xFree(void* p)
{
    Region& r = region();
    if (!r.owns(p)) {
        usual.xFree(p);
        return;
    }
    std::lock_guard lock(r.mutex);
    r.give(p);
}

int xSize(void* p)
{
    Region& r = region();
    if (!r.owns(p))
        return usual.xSize(p);
    std::lock_guard lock(r.mutex);
    return r.size(p);
}

void* xRealloc(void* p, int n)
{
    Region& r = region();
    if (!r.owns(p))
        return usual.xRealloc(p, n);
    const int held = xSize(p);
    if (n <= held && r.isPage(n))
        return p;
    void* q = xMalloc(n);
    if (!q)
        return nullptr;
    std::memcpy(q, p, std::size_t(std::min(held, n)));
    xFree(p);
    return q;
}

int xRoundup(int n) { return region().isPage(n) ? int(Region::slotFor(n)) : usual.xRoundup(n); }

int xInit(void* arg) { return usual.xInit(arg); }

void xShutdown(void* arg) { usual.xShutdown(arg); }

} // namespace

bool install()
{
#if TALVEN_ADDRESS_CHECKER
    // Under the address checker every block is the checker's own, which
    // watches its bounds and its lifetime; slots carved here would hide a
    // write past a page, or into a page given back, from it.
    return false;
#endif
    Region& r = region();
    if (r.base)
        return true;
    if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &usual) != SQLITE_OK || !usual.xMalloc)
        return false;
    r.page = systemPage();
    if (kChunkBytes % r.page != 0 || kChunkBytes / r.page > 32)
        return false;
    void* base = mmap(nullptr, kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED)
        return false;
    r.chunks.resize(kChunks);
    static const sqlite3_mem_methods ours = {xMalloc, xFree, xRealloc, xSize, xRoundup, xInit, xShutdown, usual.pAppData};
    if (sqlite3_config(SQLITE_CONFIG_MALLOC, &ours) != SQLITE_OK) {
        munmap(base, kRegionBytes);
        return false;
    }
    r.base = static_cast<char*>(base);
    return true;
}

void notePageGeometry(int szPage, int szExtra)
{
    const int size = szPage + szExtra;
    // Slots smaller than the smallest would overflow a chunk's bitmap, and
    // a slot larger than the largest, with the cache's header, would leave
    // a chunk with too few; such pages stay with the usual allocator.
    if (size + 1 < int(kMinSlot) || Region::slotFor(size + kHeaderRoom) > kMaxSlot)
        return;
    for (std::atomic<int>& g : region().geometries) {
        int expected = 0;
        if (g.compare_exchange_strong(expected, size) || expected == size)
            return;
    }
}

void release()
{
    Region& r = region();
    if (!r.base)
        return;
    std::lock_guard lock(r.mutex);
    r.releaseAll();
}

Usage usage()
{
    Region& r = region();
    std::lock_guard lock(r.mutex);
    Usage u;
    u.installed = r.base != nullptr;
    u.slotBytes = r.slotBytes;
    for (std::uint32_t k = 0; k < r.nextFresh; ++k)
        u.residentBytes += qint64(std::popcount(r.chunks[k].written)) * qint64(r.page);
    return u;
}

} // namespace db::pagememory
