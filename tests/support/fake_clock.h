#pragma once
// A clock that stands still until the test moves it, or that runs on from
// where it stands as a wall clock does, for tests that need the main
// window's tick to see the seconds go by.
#include "platform/services/clock.h"

#include <QElapsedTimer>

namespace testing_support {

class FakeClock : public platform::Clock {
public:
    FakeClock() : m_now(QDate(2024, 3, 15), QTime(10, 0, 0)) {}
    QDateTime now() const override { return m_running.isValid() ? m_now.addMSecs(m_running.elapsed()) : m_now; }
    // Each of these stops a running clock where it is put.
    void set(const QDateTime& when)
    {
        m_now = when;
        m_running.invalidate();
    }
    void set(const QDate& date, const QTime& time) { set(QDateTime(date, time)); }
    void advance(int seconds) { set(now().addSecs(seconds)); }
    // From now on the clock goes on with real time.
    void run()
    {
        m_now = now();
        m_running.start();
    }

private:
    QDateTime m_now;
    QElapsedTimer m_running;
};

} // namespace testing_support
