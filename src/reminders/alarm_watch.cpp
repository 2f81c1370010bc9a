#include "reminders/alarm_watch.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

bool isPlainEscape(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return key->key() == Qt::Key_Escape && mods == Qt::NoModifier;
}

} // namespace

AlarmWatch::AlarmWatch(QWidget* alarm, std::function<void()> escape, std::function<bool()> leaveAlone)
    : m_alarm(alarm), m_escape(std::move(escape)), m_leaveAlone(std::move(leaveAlone))
{
    qApp->installEventFilter(this);
}

AlarmWatch::~AlarmWatch()
{
    qApp->removeEventFilter(this);
    if (m_alarm && m_alarm->windowHandle() && m_over)
        m_alarm->windowHandle()->setTransientParent(nullptr);
}

QWindow* AlarmWatch::heldOver() const
{
    return m_alarm && m_alarm->windowHandle() ? m_alarm->windowHandle()->transientParent() : nullptr;
}

void AlarmWatch::followModal()
{
    m_pending = false;
    QWindow* mine = m_alarm ? m_alarm->windowHandle() : nullptr;
    if (!mine)
        return;
    QWindow* top = QGuiApplication::modalWindow();
    // A box shown over the alarm itself (its transient child) blocks it as
    // any box blocks its own window: tying the alarm to it would make each
    // the other's parent.
    const bool tie = top && top != mine && top->isVisible() && !mine->isAncestorOf(top, QWindow::IncludeTransients)
        && !(m_leaveAlone && m_leaveAlone());
    QWindow* wanted = tie ? top : nullptr;
    // Only a tie this watch made is undone; the alarm never has another.
    if (mine->transientParent() != wanted && (wanted || mine->transientParent() == m_over))
        mine->setTransientParent(wanted);
    m_over = wanted;
}

void AlarmWatch::followModalSoon()
{
    // Qt registers a modal window after its show event: look once the
    // showing is over.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] { followModal(); });
}

bool AlarmWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (m_acts && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        m_acts();
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (!m_alarm || !m_alarm->isVisible() || !isPlainEscape(event) || (m_leaveAlone && m_leaveAlone()))
            break;
        // A window that came up after the alarm and stays on top as it does
        // is in front of it (a box or dialog is always made so); any other
        // window is behind it.
        if (QWidget* keys = QApplication::activeWindow(); keys && keys != m_alarm && keys->isVisible()
            && m_inFront.contains(keys) && (keys->windowFlags() & Qt::WindowStaysOnTopHint))
            break;
        if (event->type() == QEvent::ShortcutOverride) {
            // No shortcut of another window takes it: the key press follows.
            event->accept();
            return true;
        }
        if (m_escape)
            m_escape();
        return true;
    case QEvent::Show:
    case QEvent::Hide:
        if (watched->isWindowType() || (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()))
            followModalSoon();
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            auto* shown = static_cast<QWidget*>(watched);
            m_inFront.removeAll(nullptr);
            if (shown == m_alarm)
                m_inFront.clear(); // in front of everything again
            else if (!m_inFront.contains(shown))
                m_inFront << shown;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
