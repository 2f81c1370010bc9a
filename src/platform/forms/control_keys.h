#pragma once
// KeyDown handlers of controls, and where a key goes when one is pressed.
//
// A key pressed in a form goes, in this order, to:
//   1. the form's own Form_KeyDown / Form_KeyPress, when it has key preview;
//   2. the KeyDown handlers of the control that has the focus (and of the
//      control it is a part of: a combo box for its text, a grid for its
//      cell), nearest first;
//   3. Enter: the button that has the focus, else the form's default button;
//      Esc: the form's cancel button; only when enabled and shown;
//   4. the control itself (typing, moving, a new line ...).
// A step that uses the key up ends the journey. In a multi-line box Enter
// presses the default button too; Ctrl+Enter (or Shift+Enter) is the new
// line there. A rich text box keeps Enter for itself.
//
// A handler that fails uses the key up as well: its error goes to the
// program's reporter (handler_errors.h), and Enter never goes on to press
// the default button of a command that just failed.
#include <QString>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace platform {

// The control's KeyDown handler, with the classic key code and shift state
// (1 Shift + 2 Ctrl + 4 Alt). Setting keyCode to 0 uses the key up: neither
// the default and cancel buttons nor the control itself see it then. A
// handler that leaves keyCode as it was lets the key go on.
void onKeyDown(QWidget* control, std::function<void(int& keyCode, int shift)> handler);

namespace detail {
// Step 2 for a key that reached `receiver`: true when a handler used it up
// (or the receiver went away while it ran).
bool runControlKeyHandlers(QWidget* receiver, const QKeyEvent* event);
} // namespace detail

} // namespace platform
