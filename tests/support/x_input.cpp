/*
 * Drives an X display for tests through a single xdo session held in a static, which connect opens
 * on first use and disconnect frees. Each call connects first; without a display it does nothing
 * or returns an empty or zero value. Keys, text and pointer actions go through xdo, while grabs,
 * atoms, client messages and the window manager's root properties use Xlib on xdo's own display.
 */
#include "support/x_input.h"

extern "C" {
#include <xdo.h>
}
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdlib>
#include <cstring>
#include <regex>

namespace x_input {
namespace {

// Returns a reference, so connect and disconnect can set the one pointer.
xdo_t*& session()
{
    static xdo_t* xdo = nullptr;
    return xdo;
}

Display* display() { return session() ? session()->xdpy : nullptr; }

// Between the keys of a chord or a text: as fast as the server takes them.
constexpr useconds_t kKeyDelay = 2000;

} // namespace

bool connect()
{
    // An open session is reused; xdo_new with no name opens the display the environment names.
    if (!session())
        session() = xdo_new(nullptr);
    return session() != nullptr;
}

void disconnect()
{
    if (session())
        xdo_free(session());
    session() = nullptr;
}

void key(const std::string& chord)
{
    if (connect())
        xdo_send_keysequence_window(session(), CURRENTWINDOW, chord.c_str(), kKeyDelay);
}

void type(const std::string& utf8)
{
    if (connect())
        xdo_enter_text_window(session(), CURRENTWINDOW, utf8.c_str(), kKeyDelay);
}

void move(int x, int y)
{
    if (!connect())
        return;
    // Waiting until the pointer gets there keeps a following press from landing at its old place.
    xdo_move_mouse(session(), x, y, 0);
    xdo_wait_for_mouse_move_to(session(), x, y);
}

void press(int button)
{
    if (connect())
        xdo_mouse_down(session(), CURRENTWINDOW, button);
}

void release(int button)
{
    if (connect())
        xdo_mouse_up(session(), CURRENTWINDOW, button);
}

bool holdPointer()
{
    if (!connect())
        return false;
    Display* d = display();
    // With pointer mode synchronous, the server freezes pointer events after the grab instead of
    // delivering them; XSync makes the grab take effect before this returns.
    const int r = XGrabPointer(d, DefaultRootWindow(d), False, ButtonPressMask | ButtonReleaseMask, GrabModeSync,
                               GrabModeAsync, None, None, CurrentTime);
    XSync(d, False);
    return r == GrabSuccess;
}

void letPointerGo()
{
    if (!connect())
        return;
    Display* d = display();
    XUngrabPointer(d, CurrentTime);
    XSync(d, False);
}

// Returns the major opcode of XInput, or 0 when there is no connection or the server lacks XInput.
int inputExtension()
{
    int opcode = 0, event = 0, error = 0;
    if (!connect() || !XQueryExtension(display(), "XInputExtension", &opcode, &event, &error))
        return 0;
    return opcode;
}

unsigned long atom(const std::string& name)
{
    // False as only_if_exists creates the atom when it is missing.
    return connect() ? XInternAtom(display(), name.c_str(), False) : 0;
}

void mark(unsigned long window, unsigned long atomType, long value)
{
    if (!connect())
        return;
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atomType;
    event.xclient.format = 32;
    event.xclient.data.l[0] = value;
    // With an empty event mask, the message goes only to the client that created the window.
    XSendEvent(display(), window, False, NoEventMask, &event);
    XFlush(display());
}

namespace {

// A window property of 32-bit items: the managed windows, the active one.
std::vector<unsigned long> windowList(Window w, const char* property)
{
    std::vector<unsigned long> out;
    Display* d = display();
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    // Reads up to 4096 items of type WINDOW; Xlib hands format-32 items back as longs, which is
    // why the cast to unsigned long is right.
    if (XGetWindowProperty(d, w, XInternAtom(d, property, False), 0, 4096, False, XA_WINDOW, &type, &format, &count,
                           &after, &data)
            == Success
        && data && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        out.assign(items, items + count);
    }
    if (data)
        XFree(data);
    return out;
}

} // namespace

std::vector<unsigned long> windowsTitled(const std::string& pattern)
{
    std::vector<unsigned long> out;
    if (!connect())
        return out;
    // The pattern may match anywhere in the title: "Clientes" finds "Clientes - Ficha".
    const std::regex re(pattern);
    for (unsigned long w : windowList(DefaultRootWindow(display()), "_NET_CLIENT_LIST"))
        if (std::regex_search(title(w), re))
            out.push_back(w);
    return out;
}

unsigned long activeWindow()
{
    if (!connect())
        return 0;
    const auto active = windowList(DefaultRootWindow(display()), "_NET_ACTIVE_WINDOW");
    // This property holds a single window; 0 means none is active.
    return active.empty() ? 0 : active.front();
}

std::vector<unsigned long> stackingOrder()
{
    if (!connect())
        return {};
    return windowList(DefaultRootWindow(display()), "_NET_CLIENT_LIST_STACKING");
}

unsigned long transientFor(unsigned long window)
{
    if (!connect() || !window)
        return 0;
    Display* d = display();
    // The silent handler swallows the error for a window that has gone; XSync makes such errors
    // arrive before the previous handler is put back.
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const auto owner = windowList(window, "WM_TRANSIENT_FOR");
    XSync(d, False);
    XSetErrorHandler(previous);
    return owner.empty() ? 0 : owner.front();
}

std::string title(unsigned long window)
{
    if (!connect() || !window)
        return {};
    Display* d = display();
    // A window that went away meanwhile has no title.
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    std::string out;
    // The length is counted in 32-bit units, so up to 4096 bytes of UTF-8 are read and longer
    // titles come back cut.
    if (XGetWindowProperty(d, window, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(d, "UTF8_STRING", False), &type, &format, &count, &after, &data)
            == Success
        && data)
        out.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    XSync(d, False);
    XSetErrorHandler(previous);
    return out;
}

bool origin(unsigned long window, int& x, int& y)
{
    if (!connect() || !window)
        return false;
    Display* d = display();
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Window child;
    // Translating the window's own (0, 0) into root coordinates gives its place on the screen.
    const bool found = XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    XSync(d, False);
    XSetErrorHandler(previous);
    return found;
}

bool viewable(unsigned long window)
{
    if (!connect() || !window)
        return false;
    Display* d = display();
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XWindowAttributes a;
    const bool shown = XGetWindowAttributes(d, window, &a) && a.map_state == IsViewable;
    XSync(d, False);
    XSetErrorHandler(previous);
    return shown;
}

void close(unsigned long window)
{
    if (!connect())
        return;
    Display* d = display();
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // from a pager or a person's own tool
    // Sent to the root with the substructure masks so that the window manager, not the window,
    // receives the close request.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(d);
}

} // namespace x_input
