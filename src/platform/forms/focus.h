#pragma once
// GotFocus / LostFocus handlers and mouse pointers for controls.
//
// The handlers fire when the focus really moves between controls: not when
// the window only loses or regains activation (another application, one of
// our boxes) and not when a popup menu opens or closes over the control.
#include <QPixmap>

class QFocusEvent;
#include <QWidget>
#include <functional>

namespace platform {

void onGotFocus(QWidget* control, std::function<void()> handler);

// Whether a focus-in of a box is the box being entered, by the person (a
// click, Tab) or by the program. The box getting the focus back with its
// window is not being entered: the activation coming back to the window,
// a popup closing over it, or the workspace putting the focus back into the
// child window it re-activates. The box's focus-outs must pass through it
// too: it remembers a box whose window took the activation away from it.
bool focusEntersBox(QWidget* box, const QFocusEvent* event);
void onLostFocus(QWidget* control, std::function<void()> handler);
// The same, told how the focus left: Qt::TabFocusReason for Tab,
// Qt::MouseFocusReason for a click elsewhere, and so on.
void onLostFocus(QWidget* control, std::function<void(Qt::FocusReason)> handler);

// Classic mouse pointer values; Hand is our own, for clickable labels.
enum MousePointer { vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbHourglass = 11, vbCustom = 99, vbHand = 1001 };

// vbCustom uses picture (the control's mouse icon); a null picture falls
// back to the hand, which is what the program's custom pointer shows.
void setMousePointer(QWidget* control, int pointer, const QPixmap& picture = QPixmap());

// The whole program's pointer, as Screen.MousePointer: vbHourglass while
// busy, vbDefault to restore the normal pointer however often the
// hourglass was asked for.
void setScreenMousePointer(int pointer);

} // namespace platform
