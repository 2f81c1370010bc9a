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

// Below this much free heap, handing it back costs more than it gives.
constexpr size_t kWorthTrimming = 4u * 1024 * 1024;

} // namespace

void boundProcessCaches() { QPixmapCache::setCacheLimit(kPixmapCacheKb); }

void releaseMemoryNow()
{
    db::pagecache::rest();
#ifdef __GLIBC__
    if (mallinfo2().fordblks >= kWorthTrimming)
        malloc_trim(0);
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
