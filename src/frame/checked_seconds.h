#pragma once
// Which seconds of the clock the per-second alarm check should look at on
// each tick, so that no second is checked twice and a late tick catches up
// on the seconds it missed.
//
// Seconds are counted as the clock on the wall shows them, not as time
// passes: activities start at a time of day, and when daylight saving ends
// the hour that repeats shows the same times of day again. The seconds
// already checked are remembered (this day and the day before), so a clock
// set back by hand, or the repeated hour, checks only the seconds it has not
// seen yet; a tick later than the catching-up limit (a suspended machine, a
// clock moved forward) checks only the second it lands on.
#include <QDateTime>
#include <QList>
#include <utility>

class CheckedSeconds {
public:
    explicit CheckedSeconds(int catchUpLimit) : catchUpLimit_(catchUpLimit) {}

    // The seconds to check at a tick at `now` (its milliseconds dropped),
    // oldest first; empty when there is nothing new to check.
    QList<QDateTime> next(const QDateTime& now);
    void clear();

private:
    bool seen(qint64 second) const;
    void markSeen(qint64 from, qint64 to);

    int catchUpLimit_;
    QDateTime lastTick_;
    // Ranges of wall-clock seconds already checked, sorted and apart.
    QList<std::pair<qint64, qint64>> seen_;
};
