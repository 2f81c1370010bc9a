/*
 * The shorthands ask the installed clock(), so a test clock answers today and timeOfDay too.
 */
#include "platform/services/clock.h"

#include "platform/services/services.h"

namespace platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

QDateTime now() { return clock().now(); }
QDate today() { return clock().now().date(); }
QTime timeOfDay() { return clock().now().time(); }

} // namespace platform
