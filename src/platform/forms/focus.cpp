#include "platform/forms/focus.h"

#include "platform/forms/handler_errors.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QMdiSubWindow>

namespace platform {
namespace {

class FocusWatcher : public QObject {
public:
    FocusWatcher(QWidget* control, QEvent::Type type, std::function<void(Qt::FocusReason)> handler)
        : QObject(control), m_control(control), m_type(type), m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        const auto* focus = static_cast<QFocusEvent*>(event);
        const bool entering = focusEntersBox(static_cast<QWidget*>(object), focus);
        if (event->type() != m_type)
            return false;
        const Qt::FocusReason reason = focus->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (m_type == QEvent::FocusIn && !entering)
            return false;
        runHandler(m_control, [this, reason] { m_handler(reason); });
        return false;
    }

private:
    QWidget* m_control; // the parent: never outlived
    QEvent::Type m_type;
    std::function<void(Qt::FocusReason)> m_handler;
};

int& overrideDepth()
{
    static int depth = 0;
    return depth;
}

// Set on a box while its window is away (the activation left with the
// focus in it) or while its window's frame holds the focus for it.
constexpr char kLeftWithWindow[] = "talvenLeftWithWindow";

} // namespace

bool focusEntersBox(QWidget* box, const QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (event->type() == QEvent::FocusOut) {
        // A click on a part of the window that takes no focus of its own
        // (its toolbar, a label) gives it to the workspace's frame of the
        // window, which hands it back to the box as the window is entered
        // again: the box was not left for another.
        QWidget* now = QApplication::focusWidget();
        const bool toOwnFrame = now && qobject_cast<QMdiSubWindow*>(now) && now->isAncestorOf(box);
        if (reason == Qt::ActiveWindowFocusReason || toOwnFrame)
            box->setProperty(kLeftWithWindow, true);
        else if (reason != Qt::PopupFocusReason && box->property(kLeftWithWindow).isValid())
            box->setProperty(kLeftWithWindow, QVariant());
        return false;
    }
    if (event->type() != QEvent::FocusIn || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    // The workspace gives the focus back to the box of the child window it
    // re-activates as the program's own move, not the person's.
    return !(reason == Qt::OtherFocusReason && box->property(kLeftWithWindow).toBool());
}

void onGotFocus(QWidget* control, std::function<void()> handler)
{
    if (control && handler)
        new FocusWatcher(control, QEvent::FocusIn, [h = std::move(handler)](Qt::FocusReason) { h(); });
}

void onLostFocus(QWidget* control, std::function<void()> handler)
{
    if (control && handler)
        new FocusWatcher(control, QEvent::FocusOut, [h = std::move(handler)](Qt::FocusReason) { h(); });
}

void onLostFocus(QWidget* control, std::function<void(Qt::FocusReason)> handler)
{
    if (control && handler)
        new FocusWatcher(control, QEvent::FocusOut, std::move(handler));
}

void setMousePointer(QWidget* control, int pointer, const QPixmap& picture)
{
    if (!control)
        return;
    switch (pointer) {
    case vbDefault: control->unsetCursor(); break;
    case vbArrow: control->setCursor(Qt::ArrowCursor); break;
    case vbCrosshair: control->setCursor(Qt::CrossCursor); break;
    case vbIbeam: control->setCursor(Qt::IBeamCursor); break;
    case vbHourglass: control->setCursor(Qt::WaitCursor); break;
    case vbCustom:
        if (!picture.isNull())
            control->setCursor(QCursor(picture));
        else
            control->setCursor(Qt::PointingHandCursor);
        break;
    case vbHand: control->setCursor(Qt::PointingHandCursor); break;
    default: control->unsetCursor(); break;
    }
}

void setScreenMousePointer(int pointer)
{
    if (pointer == vbHourglass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++overrideDepth();
        return;
    }
    while (overrideDepth() > 0) {
        QApplication::restoreOverrideCursor();
        --overrideDepth();
    }
}

} // namespace platform
