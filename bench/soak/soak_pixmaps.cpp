// The size of Qt's pixmap cache. The style draws each look of a control
// once and keeps it there, keyed by the control's palette among others, so
// every window opened again with colours of its own adds entries until the
// cache's limit: a cache filling, which must not be read as a leak. Qt
// exports the count but declares it only for its own tests.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include "soak.h"

namespace soak {

// The cache counts its costs in kilobytes and this count in whole
// megabytes, rounded up.
double cacheDibujosMb() { return QPixmapCache::totalUsed(); }

double limiteDibujosMb() { return QPixmapCache::cacheLimit() / 1024.0; }

} // namespace soak
