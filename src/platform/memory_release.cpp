#include "platform/memory_release.h"

#include "platform/db/page_cache.h"

#include <QCoreApplication>
#include <QFile>
#include <QPixmapCache>
#include <QTimer>
#include <malloc.h>
#include <unistd.h>

namespace platform {

namespace {

// Every toolbar picture of every form at every size the program draws it
// comes to well under a megabyte; the rest of Qt's default 10 MB only ever
// held large pictures that are cheap to draw again.
constexpr int kPixmapCacheKb = 4 * 1024;

// Handing the heap's free pages back walks every free block and takes a
// tenth of a second or more on a heap a long day has fragmented: it is done
// only once the process has grown by this much since it was last done (a
// summary, a grid of many rows, or many small windows in a row), not at
// every window that closes.
constexpr long kWorthTrimming = 16L * 1024 * 1024;

// Resident bytes of the process, 0 where the system does not say.
long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace

void boundProcessCaches() { QPixmapCache::setCacheLimit(kPixmapCacheKb); }

void releaseMemoryNow()
{
    db::pagecache::rest();
#ifdef __GLIBC__
    // The allocator counts pages it has handed back as free all the same:
    // what tells that freed memory is sitting in the process is its
    // resident size.
    static long residentAfterTrim = 0;
    const long residentNow = residentBytes();
    if (residentNow >= residentAfterTrim + kWorthTrimming) {
        malloc_trim(0);
        residentAfterTrim = residentBytes();
    } else if (residentNow < residentAfterTrim) {
        residentAfterTrim = residentNow;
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
