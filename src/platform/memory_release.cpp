#include "platform/memory_release.h"

#include "platform/db/page_cache.h"

#include <QCoreApplication>
#include <QTimer>
#include <malloc.h>

namespace platform {

namespace {

// Below this much free heap, handing it back costs more than it gives.
constexpr size_t kWorthTrimming = 4u * 1024 * 1024;

} // namespace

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
