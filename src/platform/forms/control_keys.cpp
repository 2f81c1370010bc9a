#include "platform/forms/control_keys.h"

#include "platform/forms/handler_errors.h"
#include "platform/forms/keys.h"

#include <QKeyEvent>
#include <QList>
#include <QPointer>

namespace platform {
namespace {

// Lives as a child of its control, so it goes when the control goes.
class KeyDownHandler : public QObject {
public:
    KeyDownHandler(QWidget* control, std::function<void(int&, int)> handler)
        : QObject(control), m_handler(std::move(handler))
    {
    }
    void run(int& keyCode, int shift) { m_handler(keyCode, shift); }

private:
    std::function<void(int&, int)> m_handler;
};

QList<QPointer<KeyDownHandler>> handlersOf(const QWidget* control)
{
    QList<QPointer<KeyDownHandler>> found;
    for (QObject* child : control->children())
        if (auto* h = dynamic_cast<KeyDownHandler*>(child))
            found << h;
    return found;
}

} // namespace

void onKeyDown(QWidget* control, std::function<void(int& keyCode, int shift)> handler)
{
    if (control && handler)
        new KeyDownHandler(control, std::move(handler));
}

namespace detail {

bool runControlKeyHandlers(QWidget* receiver, const QKeyEvent* event)
{
    const int code = classicKeyCode(event->key());
    if (!code || !receiver)
        return false;
    const int shift = shiftState(event->modifiers() & ~Qt::KeypadModifier);
    const QPointer<QWidget> target(receiver);
    // The focus may sit in a part of the control (a combo box's text, a
    // grid's view or cell editor): the control's handlers serve its parts.
    for (QPointer<QWidget> w(receiver); w; w = w->parentWidget()) {
        for (const QPointer<KeyDownHandler>& h : handlersOf(w)) {
            if (!h)
                continue;
            int keyCode = code;
            if (!runHandler(w, [&] { h->run(keyCode, shift); }))
                return true;
            if (keyCode == 0 || !target)
                return true;
        }
        if (!w || w->isWindow())
            break;
    }
    return false;
}

} // namespace detail
} // namespace platform
