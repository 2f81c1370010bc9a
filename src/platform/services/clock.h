#pragma once
// The program's notion of "now". Everything that reads the date or the time
// asks this seam, so tests can set and advance the clock.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

// Shorthands over the installed clock.
QDateTime now();
QDate today();
QTime timeOfDay();

} // namespace platform
