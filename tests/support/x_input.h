#pragma once
// Real input for a program on an X server, as a person's keyboard and mouse
// give it: the events go through the server (XTest) to whatever window has
// the focus or lies under the pointer, and the window manager sees them as
// it sees a person's. Plain strings and numbers only, so that the X
// headers stay out of the code that uses it.
#include <string>
#include <vector>

namespace x_input {

// Connects to DISPLAY; false when no server answers.
bool connect();
void disconnect();

// One key or chord, in X's names joined by '+': "Return", "Tab",
// "shift+Tab", "ctrl+a", "BackSpace", "F2".
void key(const std::string& chord);
// Text typed key by key (accents and Ñ too).
void type(const std::string& utf8);
// The pointer moved to a point of the screen.
void move(int x, int y);
// A button (1 left, 2 middle, 3 right) pressed or released where the
// pointer is.
void press(int button);
void release(int button);

// The pointer's buttons held back from every window, as a window manager
// holds a click while it handles it (the pointer frozen under a grab of
// this client's); false when the server refuses. Let go, what was held
// goes on where the pointer is.
bool holdPointer();
void letPointerGo();

// The major opcode of the X Input extension, whose events carry the
// pointer's buttons to a program that asks for them that way; 0 without it.
int inputExtension();

// The atom of a name, the same for every client of the server.
unsigned long atom(const std::string& name);
// Sends a client message of type `atomType` holding `value` to `window`:
// the window's program reads it after every event the server sent it
// before (the input above included).
void mark(unsigned long window, unsigned long atomType, long value);

// The windows the window manager manages whose title matches the regular
// expression.
std::vector<unsigned long> windowsTitled(const std::string& pattern);
// The windows the window manager manages, from the bottom of its stacking
// order to the top; and the window one is transient for (the window a
// dialog belongs to, which the manager keeps it above), 0 for none.
std::vector<unsigned long> stackingOrder();
unsigned long transientFor(unsigned long window);
// The window that has the activation, 0 when none; and a window's title.
unsigned long activeWindow();
std::string title(unsigned long window);
// Where the server has put a window's top left corner on the screen (the
// program's own idea of it may lag behind, or run ahead of a move it
// asked for); false when the window is gone.
bool origin(unsigned long window, int& x, int& y);
// Whether the server shows a window (mapped, and all its ancestors): a
// window its program showed stays unshown until the window manager maps it.
bool viewable(unsigned long window);
// Asks the window manager to close a window, as its close box does.
void close(unsigned long window);

} // namespace x_input
