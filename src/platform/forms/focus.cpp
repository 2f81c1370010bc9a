#include "platform/forms/focus.h"

#include "platform/forms/handler_errors.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>

namespace platform {
namespace {

class FocusWatcher : public QObject {
public:
    FocusWatcher(QWidget* control, QEvent::Type type, std::function<void()> handler)
        : QObject(control), m_control(control), m_type(type), m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != m_type)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        runHandler(m_control, m_handler);
        return false;
    }

private:
    QWidget* m_control; // the parent: never outlived
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

int& overrideDepth()
{
    static int depth = 0;
    return depth;
}

} // namespace

void onGotFocus(QWidget* control, std::function<void()> handler)
{
    if (control && handler)
        new FocusWatcher(control, QEvent::FocusIn, std::move(handler));
}

void onLostFocus(QWidget* control, std::function<void()> handler)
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
