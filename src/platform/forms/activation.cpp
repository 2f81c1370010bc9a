#include "platform/forms/activation.h"

#include "platform/forms/form.h"
#include "platform/forms/form_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWindow>

namespace platform::detail {
namespace {

class ActivationTracker : public QObject {
public:
    ActivationTracker()
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { recompute(); });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { recompute(); });
    }

    void watch(QMdiArea* area)
    {
        connect(area, &QMdiArea::subWindowActivated, this, [this] { recompute(); });
    }

    void forget(Form* form)
    {
        if (m_top == form)
            m_top = nullptr;
        if (m_inner == form)
            m_inner = nullptr;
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
        if (event->type() == QEvent::KeyRelease) {
            m_lastKey = nullptr;
            return false;
        }
        if (event->type() != QEvent::KeyPress || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        // The filter sees a key once per widget it propagates through; act
        // only at the widget it was first given to.
        QWidget* focus = QApplication::focusWidget();
        const bool first = widget == focus
            || ((!focus || focus->window() != widget->window()) && event != m_lastKey);
        if (!first)
            return false;
        m_lastKey = event;
        Form* form = formOf(widget);
        return form && form->handleKeyPress(widget, static_cast<QKeyEvent*>(event));
    }

private:
    void step()
    {
        auto* window = qobject_cast<FormWindow*>(QApplication::activeWindow());
        if (!window || !window->form())
            return; // another application, or one of our boxes
        Form* top = window->form();
        Form* inner = top;
        if (QMdiArea* area = top->mdiArea()) {
            QMdiSubWindow* sub = area->currentSubWindow();
            if (sub && !sub->isHidden())
                if (auto* child = qobject_cast<FormWindow*>(sub->widget()); child && child->form())
                    inner = child->form();
        }
        const QPointer<Form> oldTop = m_top, oldInner = m_inner;
        if (oldTop == top && oldInner == inner)
            return;
        m_top = top;
        m_inner = inner;
        auto wasActive = [&](Form* f) { return f && (f == oldTop || f == oldInner); };
        auto isActive = [&](Form* f) { return f && (f == top || f == inner); };
        if (oldInner && !isActive(oldInner))
            oldInner->fireDeactivate();
        if (oldTop && oldTop != oldInner && !isActive(oldTop))
            oldTop->fireDeactivate();
        if (!wasActive(top))
            top->fireActivate();
        if (inner != top && !wasActive(inner))
            inner->fireActivate();
    }

    QPointer<Form> m_top;
    QPointer<Form> m_inner;
    QEvent* m_lastKey = nullptr;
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

} // namespace platform::detail
