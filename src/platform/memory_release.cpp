#include "platform/memory_release.h"

#include "platform/db/page_cache.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QTimer>
#include <malloc.h>

namespace platform {

namespace {

// Every toolbar picture of every form at every size the program draws it
// comes to well under a megabyte; the rest of Qt's default 10 MB only ever
// held large pictures that are cheap to draw again.
constexpr int kPixmapCacheKb = 4 * 1024;

// Handing the heap's free pages back walks every free block and takes a
// tenth of a second or more on a heap a long day has fragmented: it is done
// only when a window has just freed at least this much (a summary, a grid
// of many rows), not at every window that closes.
constexpr size_t kWorthTrimming = 8u * 1024 * 1024;

} // namespace

void boundProcessCaches() { QPixmapCache::setCacheLimit(kPixmapCacheKb); }

void releaseMemoryNow()
{
    db::pagecache::rest();
#ifdef __GLIBC__
    // The allocator still counts pages it has handed back as free, so what
    // matters is how much more is free than after the last trim.
    static size_t freeAfterTrim = 0;
    const size_t freeNow = mallinfo2().fordblks;
    if (freeNow >= freeAfterTrim + kWorthTrimming) {
        malloc_trim(0);
        freeAfterTrim = mallinfo2().fordblks;
    } else if (freeNow < freeAfterTrim) {
        freeAfterTrim = freeNow;
    }
#endif
}

void releaseMemorySoon()
{
    static bool pending = false;
    if (pending || !QCoreApplication::instance())
        return;
    pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        pending = false;
        releaseMemoryNow();
    });
}

} // namespace platform
