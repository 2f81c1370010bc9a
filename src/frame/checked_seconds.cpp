/*
 * Turns each tick's time into wall-clock second numbers: the Julian day times 86400 plus the
 * second of the day. The seconds to check run from just after the last tick up to now. Ones
 * already listed in the merged ranges of checked seconds are removed, and the whole range is then
 * recorded.
 */
#include "frame/checked_seconds.h"

#include <algorithm>

namespace {

constexpr qint64 kDay = 86400;

qint64 wallSecond(const QDateTime& t)
{
    // 10:00:05 on Julian day J gives J*86400 + 36005 whatever the offset, so a repeated hour gives
    // the same numbers again.
    return t.date().toJulianDay() * kDay + t.time().msecsSinceStartOfDay() / 1000;
}

// The wall-clock second n, in the same kind of time (local, UTC, zone) as `like`.
QDateTime atWallSecond(qint64 n, const QDateTime& like)
{
    QDateTime t = like;
    t.setDate(QDate::fromJulianDay(n / kDay));
    t.setTime(QTime::fromMSecsSinceStartOfDay(int(n % kDay) * 1000));
    return t;
}

} // namespace

QList<QDateTime> CheckedSeconds::next(const QDateTime& now)
{
    const QDateTime current = now.addMSecs(-now.time().msec());
    const qint64 to = wallSecond(current);
    qint64 from = to;
    if (lastTick_.isValid()) {
        const qint64 elapsed = to - wallSecond(lastTick_);
        if (elapsed == 0)
            return {};
        // A clock set back (a negative elapsed) or a gap past the limit checks only now. For
        // example, a last tick at :05, now :08 and a limit of 3 or more gives :06, :07 and :08.
        if (elapsed > 0 && elapsed <= catchUpLimit_)
            from = to - elapsed + 1;
    }
    lastTick_ = current;
    // What was checked before yesterday can no longer come round again.
    const qint64 keepFrom = (to / kDay - 1) * kDay;
    seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [&](const auto& r) { return r.second < keepFrom; }),
                seen_.end());
    QList<QDateTime> seconds;
    for (qint64 s = from; s <= to; ++s)
        if (!seen(s))
            seconds << atWallSecond(s, current);
    markSeen(from, to);
    return seconds;
}

void CheckedSeconds::clear()
{
    lastTick_ = QDateTime();
    seen_.clear();
}

bool CheckedSeconds::seen(qint64 second) const
{
    return std::any_of(seen_.begin(), seen_.end(),
                       [second](const auto& r) { return r.first <= second && second <= r.second; });
}

void CheckedSeconds::markSeen(qint64 from, qint64 to)
{
    seen_.append({from, to});
    std::sort(seen_.begin(), seen_.end());
    QList<std::pair<qint64, qint64>> merged;
    for (const auto& r : seen_) {
        // Ranges that touch or overlap are joined: {5,8} and {9,12} become {5,12}.
        if (!merged.isEmpty() && r.first <= merged.last().second + 1)
            merged.last().second = std::max(merged.last().second, r.second);
        else
            merged.append(r);
    }
    seen_ = merged;
}
