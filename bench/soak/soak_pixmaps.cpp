// The size of Qt's pixmap cache. The program keeps it empty (its index
// never forgets a name, see platform/memory_release.cpp); whatever is
// filed there shows here. Qt exports the count but declares it only for
// its own tests.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include "soak.h"

namespace soak {

// The cache counts its costs in kilobytes and this count in whole
// megabytes, rounded up.
double cacheDibujosMb() { return QPixmapCache::totalUsed(); }

double limiteDibujosMb() { return QPixmapCache::cacheLimit() / 1024.0; }

} // namespace soak
