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

// No pixmap cache at all. The style files each look of a control it draws
// under a name made from, among others, the control's palette, and every
// control of a window opened again gets a palette of its own; this Qt (6.4)
// keeps every name it was ever given in the cache's index, past the
// picture's eviction and past clear(), at some 180 bytes a name: a day of
// windows opened and closed grew the heap without end (a quarter of a
// megabyte for each round of the modules and their windows). With no room
// in the cache nothing is filed and nothing kept; the looks and the scaled
// icons are drawn afresh at each paint, which for forms of plain controls
// costs nothing a user sees.
constexpr int kPixmapCacheKb = 0;

// Handing the heap's free pages back walks every free block: it is done
// only once the process has grown by this much since it was last done (a
// summary, a grid of many rows, the web window, or many small windows in a
// row), not at every window that closes. With the decrypted pages kept out
// of the heap the walk is short, and a window that leaves a few megabytes
// free gives them back.
constexpr long kWorthTrimming = 8L * 1024 * 1024;

// Blocks this large or larger get mappings of their own, given back to the
// system as soon as they are freed. The C library raises this line by
// itself to the size of any large block freed (up to 32 MB), so that after
// the first summary the big arrays of every later one (a grid's cells, a
// result's rows) were carved out of the heap, and the small lasting objects
// made meanwhile landed between them: once freed, those arrays left holes
// the heap could never give back, and a day of summaries spread the
// program over more and more pages. Fixed here, it no longer moves.
constexpr int kOwnMappingBytes = 128 * 1024;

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

void boundProcessCaches()
{
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
#ifdef __GLIBC__
    // Fixing it also fixes the free top of the heap handed back at once to
    // the library's default (128 KB), as before any large block was freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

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
