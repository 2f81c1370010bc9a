#pragma once
// A clock that stands still until the test moves it.
#include "platform/services/clock.h"

namespace testing_support {

class FakeClock : public platform::Clock {
public:
    FakeClock() : m_now(QDate(2024, 3, 15), QTime(10, 0, 0)) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime& when) { m_now = when; }
    void set(const QDate& date, const QTime& time) { m_now = QDateTime(date, time); }
    void advance(int seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

} // namespace testing_support
