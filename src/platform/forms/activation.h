#pragma once
// Internal: decides when forms get Activate and Deactivate, and dispatches
// keys to forms and controls (key preview, controls' KeyDown handlers,
// default and cancel buttons; see control_keys.h). A window that is hidden
// takes no keys.
//
// Only the program's own form windows count. When another application or one
// of our message, input or file boxes takes the activation, nothing fires, and
// when it gives the activation back to the same form nothing fires either.
// Top-level forms are activated and deactivated as the activation moves
// between them. A child of the MDI parent is activated when it becomes the
// parent's active child and deactivated when another child does (or it goes):
// another top-level window coming and going leaves it as it is.
class QMdiArea;
class QWidget;

namespace platform {
class Form;
namespace detail {
void ensureActivationTracker();
// The window that has the activation, or while none has it (between one
// window closing and the next taking it) the one that had it last.
QWidget* lastActiveWindow();
// The window a box or dialog opened now sits on: the active window, or the
// one active last, passing over a window that keeps working over boxes
// (Form::setWorksOverBoxes), which could close while the box is open; then
// the main window; null when there is none.
QWidget* boxParent();
void watchMdiArea(QMdiArea* area);
void forgetForm(Form* form);
void recomputeActivation();
// Child windows asked to stay on top stay in front of their siblings, however
// the user or the program activates another child.
void raiseOnTopChildren(QMdiArea* area);
// After a child window went: the front-most child that stays on top, if any,
// becomes the current one, so that it is seen and takes the keys.
void activateFrontChild(QMdiArea* area);
} // namespace detail
} // namespace platform
