/*
 * Wraps a QTimer whose timeout calls fire(), which runs the handler and then emits timeout(). An
 * exception from the handler is caught and logged so it never reaches Qt's event loop.
 */
#include "platform/services/timer.h"

#include <QDebug>
#include <exception>

namespace platform {

Timer::Timer(QObject* parent, int intervalMs)
    : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setInterval(int ms) { m_timer.setInterval(ms); }
int Timer::interval() const { return m_timer.interval(); }

void Timer::setEnabled(bool on)
{
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

bool Timer::isEnabled() const { return m_timer.isActive(); }

void Timer::setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

void Timer::fire()
{
    try {
        if (m_handler)
            m_handler();
        // Emitted only after the handler returns normally; a throwing handler skips it.
        emit timeout();
    } catch (const std::exception& e) {
        qWarning() << "timer handler failed:" << e.what();
    } catch (...) {
        qWarning() << "timer handler failed";
    }
}

} // namespace platform
