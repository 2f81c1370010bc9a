#include "platform/long_operation.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace platform {
namespace {

// While a long operation breathes, Qt's X11 platform holds the person's
// keys and clicks aside, and hands them on, in order, once the event loop
// runs without holding them; the window system's other events go on
// meanwhile. A click goes to the window it was made on. A key goes to
// whichever window has the keyboard when it is handed on, and the program
// gives Esc to an alarm that is up whatever window has the keyboard: a key
// typed at the work would act on an alarm or a box that came up after it
// was typed. So the keys typed while the work ran are dropped as they are
// handed on.
//
// Which keys those are is told by a mark: as the work ends, a message to a
// window of our own goes to the server, which sends it back after every
// event it sent before, the held keys among them. The loop hands on what it
// held before anything else, so every key handed on before the mark comes
// back was typed while the work ran, and every key after it was typed
// since. Without X there is nothing held this way, and nothing to drop.
class HeldKeys : public QAbstractNativeEventFilter {
public:
    int depth = 0;

    void start()
    {
        install();
        if (depth++ == 0) {
            dropping_ = true;
            modalAtStart_ = QApplication::activeModalWidget();
        }
    }

    void end()
    {
        if (--depth > 0)
            return;
        const quint32 serial = ++serial_;
        if (!sendMark(serial)) {
            dropping_ = false;
            return;
        }
        // Should the mark never come back (its window gone with the
        // application), keys are not dropped for long.
        QTimer::singleShot(2000, [this, serial] {
            if (serial == serial_ && depth == 0)
                dropping_ = false;
        });
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
            return dropping_ && !boxOfTheWork();
        case XCB_CLIENT_MESSAGE: {
            const auto* mark = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (!markAtom_ || mark->type != markAtom_ || mark->format != 32)
                return false;
            if (mark->data.data32[0] == serial_ && depth == 0)
                dropping_ = false;
            return true;
        }
        default:
            return false;
        }
    }

private:
    void install()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher || dispatcher == installedOn_)
            return;
        dispatcher->installNativeEventFilter(this);
        installedOn_ = dispatcher;
    }

    // A box the work itself opened while it ran (it asks something and
    // waits for the answer) takes the keys the person types at it.
    bool boxOfTheWork() const
    {
        QWidget* modal = QApplication::activeModalWidget();
        return depth > 0 && modal && modal != modalAtStart_;
    }

    bool sendMark(quint32 serial)
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return false;
        if (connection != markConnection_) {
            markConnection_ = connection;
            markAtom_ = 0;
            static const char kName[] = "_TALVEN_HELD_INPUT_MARK";
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
            if (reply)
                markAtom_ = reply->atom;
            std::free(reply);
        }
        QWindow* window = markWindow();
        if (!markAtom_ || !window)
            return false;
        xcb_client_message_event_t mark;
        std::memset(&mark, 0, sizeof mark);
        mark.response_type = XCB_CLIENT_MESSAGE;
        mark.format = 32;
        mark.window = xcb_window_t(window->winId());
        mark.type = markAtom_;
        mark.data.data32[0] = serial;
        xcb_send_event(connection, 0, mark.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mark));
        xcb_flush(connection);
        return true;
    }

    // A window never shown, there only to receive the marks.
    static QWindow* markWindow()
    {
        static QPointer<QWindow> window;
        if (!window) {
            window = new QWindow;
            window->create();
            // Gone while the platform is still there to let go of it.
            qAddPostRoutine([] { delete window.data(); });
        }
        return window;
    }

    bool dropping_ = false;
    quint32 serial_ = 0;
    QPointer<QWidget> modalAtStart_;
    QPointer<QAbstractEventDispatcher> installedOn_;
    xcb_connection_t* markConnection_ = nullptr;
    xcb_atom_t markAtom_ = 0;
};

// One for the whole run; never deleted, as the event dispatcher it sits in
// may outlive any owner here.
HeldKeys& heldKeys()
{
    static HeldKeys* keys = new HeldKeys;
    return *keys;
}

} // namespace

LongOperation::LongOperation() { heldKeys().start(); }

LongOperation::~LongOperation() { heldKeys().end(); }

void LongOperation::breathe(int maxMs)
{
    if (maxMs > 0)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, maxMs);
    else
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform
