#pragma once
// A timer control: an interval, an Enabled switch and one handler. Tests do
// not wait for it to elapse; they call fire() to run one tick.
#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 1000);

    void setInterval(int ms);
    int interval() const;
    // Switching on restarts the count, as switching the control on did.
    void setEnabled(bool on);
    bool isEnabled() const;
    void setHandler(std::function<void()> handler);
    // Runs the handler once, now. A handler that throws is contained.
    void fire();

signals:
    void timeout();

private:
    QTimer m_timer;
    std::function<void()> m_handler;
};

} // namespace platform
