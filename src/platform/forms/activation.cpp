#include "platform/forms/activation.h"

#include "platform/forms/control_keys.h"
#include "platform/forms/form.h"
#include "platform/forms/form_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace platform::detail {
namespace {

class ActivationTracker : public QObject {
public:
    ActivationTracker()
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { recompute(); });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
            recompute();
            followActivation();
        });
    }

    QWidget* lastActiveWindow()
    {
        if (QWidget* active = QApplication::activeWindow())
            return active;
        m_recent.removeAll(nullptr);
        for (const QPointer<QWidget>& w : std::as_const(m_recent))
            if (w->isVisible())
                return w;
        return nullptr;
    }

    QWidget* boxParent()
    {
        const auto fits = [](QWidget* w) {
            if (!w || !w->isVisible())
                return false;
            auto* window = qobject_cast<FormWindow*>(w);
            return !(window && window->form() && window->form()->worksOverBoxes());
        };
        if (QWidget* active = QApplication::activeWindow(); fits(active))
            return active;
        m_recent.removeAll(nullptr);
        for (const QPointer<QWidget>& w : std::as_const(m_recent))
            if (fits(w))
                return w;
        if (Form* main = mdiParentForm(); main && fits(main->windowIfLoaded()))
            return main->windowIfLoaded();
        return nullptr;
    }

    void watch(QMdiArea* area)
    {
        connect(area, &QMdiArea::subWindowActivated, this, [this, area] {
            recompute();
            raiseOnTopChildren(area);
            // The area may raise the activated child again once the signal
            // is out: once more when it is done.
            QTimer::singleShot(0, area, [area] { raiseOnTopChildren(area); });
        });
    }

    void forget(Form* form)
    {
        // Loaded again, it is activated for the first time again.
        form->setProperty("talvenActivatedBefore", QVariant());
        if (m_top == form)
            m_top = nullptr;
        if (m_child == form)
            m_child = nullptr;
    }

    void recompute()
    {
        if (m_busy) {
            m_again = true;
            return;
        }
        m_busy = true;
        do {
            m_again = false;
            step();
        } while (m_again);
        m_busy = false;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
            windowHidden(static_cast<QWidget*>(object));
        if (type == QEvent::Show && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
            ++m_shown;
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        // The window system may still hand a window the keys typed just
        // before it was hidden (the start-up dialog, hidden while the main
        // window appears): no hidden window acts on them.
        if (!widget->window()->isVisible())
            return true;
        if (type == QEvent::KeyRelease) {
            m_lastKey = nullptr;
            return false;
        }
        // A key the receiver leaves goes on to its parents, and the filter
        // sees it again at each: act only where it was first given.
        if (event == m_lastKey && m_lastReceiver && widget != m_lastReceiver && widget->isAncestorOf(m_lastReceiver))
            return false;
        m_lastKey = event;
        m_lastReceiver = widget;
        auto* key = static_cast<QKeyEvent*>(event);
        if (Form* form = formOf(widget))
            return form->handleKeyPress(widget, key);
        return runControlKeyHandlers(widget, key);
    }

private:
    static bool isOwnWindow(const QWidget* w)
    {
        const Qt::WindowType type = w->windowType();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
    }

    // The program's windows in the order they last had the activation, most
    // recent first. When one of them closes (a message box, a dialog, a
    // sticky note, the alarm, a helper editor), the activation goes back to
    // the one that had it before, and with it the focus to the box the
    // person was in: the window manager alone may leave no window active,
    // or pick another (the closed window's owner).
    void followActivation()
    {
        QWidget* active = QApplication::activeWindow();
        if (!active || !isOwnWindow(active))
            return;
        m_recent.removeAll(active);
        m_recent.prepend(active);
        m_recent.removeAll(nullptr);
        while (m_recent.size() > 16)
            m_recent.removeLast();
    }

    void windowHidden(QWidget* gone)
    {
        if (!isOwnWindow(gone))
            return;
        // It had the activation last (by the time it is hidden, Qt may have
        // taken it away already).
        const bool wasActive = QApplication::activeWindow() == gone || (!m_recent.isEmpty() && m_recent.first() == gone);
        m_recent.removeAll(gone);
        m_recent.removeAll(nullptr);
        QPointer<QWidget> back;
        for (const QPointer<QWidget>& w : std::as_const(m_recent))
            if (w->isVisible() && !w->isMinimized()) {
                back = w;
                break;
            }
        if (!back)
            return;
        // Decided once the window manager has made its own choice: an older
        // window of the program it picked gives way, but a window that came
        // up meanwhile keeps the activation, and so does another program.
        QList<QPointer<QWidget>> older = m_recent;
        QTimer::singleShot(0, this, [this, back, wasActive, older, shown = m_shown] {
            QWidget* now = QApplication::activeWindow();
            if (!wasActive || !back || !back->isVisible() || now == back || m_shown != shown
                || (now && !older.contains(now)))
                return;
            // A modal window still open keeps the activation for itself.
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && modal != back)
                return;
            back->activateWindow();
        });
    }

    // The active top-level form and the active child of the main window are
    // followed apart. A child stays the active child while another window
    // of the program (a sticky note, the alarm, a dialog, a helper editor)
    // or another program has the activation: when the main window comes
    // back, the child that was active is still the active one and nothing
    // fires, so an edit in progress goes on as the person left it. A child's
    // activation moves only when another child becomes the active one.
    void step()
    {
        auto* window = qobject_cast<FormWindow*>(QApplication::activeWindow());
        if (!window || !window->form())
            return; // another application, or one of our boxes
        Form* top = window->form();
        // The window now active is the most recent before any form hears of
        // it: a window that closes as it loses the activation (a summary
        // done once another window is in front) is then no longer the one
        // whose closing hands the activation back.
        followActivation();
        const QPointer<Form> oldTop = m_top;
        const QPointer<Form> oldChild = m_child;
        Form* child = oldChild;
        if (QMdiArea* area = top->mdiArea())
            child = currentChild(area);
        if (oldTop == top && oldChild == child)
            return;
        m_top = top;
        m_child = child;
        if (oldChild && oldChild != child)
            oldChild->fireDeactivate();
        if (oldTop && oldTop != top)
            oldTop->fireDeactivate();
        if (top != oldTop)
            activateKeepingFocus(top);
        if (child && child != oldChild)
            child->fireActivate();
    }

    // A top-level form activated again, the person coming back to it from
    // another window, keeps the focus in the box the person left it in,
    // whatever its Activate does with the focus: only its first activation
    // places the focus.
    static void activateKeepingFocus(Form* form)
    {
        QWidget* window = form->windowIfLoaded();
        const bool before = form->property("talvenActivatedBefore").toBool();
        const QPointer<QWidget> had = window ? window->focusWidget() : nullptr;
        form->setProperty("talvenActivatedBefore", true);
        form->fireActivate();
        if (before && had && had->isVisible() && had->isEnabled() && had->window() == QApplication::activeWindow()
            && QApplication::focusWidget() != had)
            had->setFocus(Qt::ActiveWindowFocusReason);
    }

    static Form* currentChild(QMdiArea* area)
    {
        QMdiSubWindow* sub = area->currentSubWindow();
        if (!sub || sub->isHidden())
            return nullptr;
        auto* child = qobject_cast<FormWindow*>(sub->widget());
        return child ? child->form() : nullptr;
    }

    QPointer<Form> m_top;
    QPointer<Form> m_child;
    QList<QPointer<QWidget>> m_recent;
    quint64 m_shown = 0; // windows shown so far
    QEvent* m_lastKey = nullptr;
    QPointer<QWidget> m_lastReceiver;
    bool m_busy = false;
    bool m_again = false;
};

ActivationTracker* tracker(bool create)
{
    static QPointer<ActivationTracker> instance;
    if (!instance && create && qApp) {
        instance = new ActivationTracker;
        instance->setParent(qApp);
    }
    return instance;
}

} // namespace

void ensureActivationTracker() { tracker(true); }

QWidget* lastActiveWindow()
{
    if (auto* t = tracker(false))
        return t->lastActiveWindow();
    return QApplication::activeWindow();
}

QWidget* boxParent()
{
    if (auto* t = tracker(false))
        return t->boxParent();
    QWidget* active = QApplication::activeWindow();
    auto* window = qobject_cast<FormWindow*>(active);
    return window && window->form() && window->form()->worksOverBoxes() ? nullptr : active;
}

void watchMdiArea(QMdiArea* area)
{
    if (auto* t = tracker(true))
        t->watch(area);
}

void forgetForm(Form* form)
{
    if (auto* t = tracker(false))
        t->forget(form);
}

void recomputeActivation()
{
    if (auto* t = tracker(false))
        t->recompute();
}

namespace {

Form* formOfSub(QMdiSubWindow* sub)
{
    auto* window = sub ? qobject_cast<FormWindow*>(sub->widget()) : nullptr;
    return window ? window->form() : nullptr;
}

bool staysOnTop(QMdiSubWindow* sub)
{
    Form* form = formOfSub(sub);
    return form && form->isAlwaysOnTop() && sub->isVisible() && !sub->isMinimized();
}

} // namespace

void raiseOnTopChildren(QMdiArea* area)
{
    if (!area)
        return;
    // In stacking order, so that their order among themselves is kept.
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (staysOnTop(sub))
            sub->raise();
}

void activateFrontChild(QMdiArea* area)
{
    if (!area)
        return;
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (staysOnTop(*it)) {
            area->setActiveSubWindow(*it);
            return;
        }
}

} // namespace platform::detail
