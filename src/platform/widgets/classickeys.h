#pragma once
// Classic key codes and shift masks for KeyDown/MouseDown style events.
class QKeyEvent;
class QMouseEvent;
#include <Qt>

namespace platform {

enum ShiftMask { ShiftMaskShift = 1, ShiftMaskCtrl = 2, ShiftMaskAlt = 4 };
enum MouseButtonCode { MouseLeft = 1, MouseRight = 2, MouseMiddle = 4 };

// Virtual key code of a Qt key (letters as upper case ASCII, digits as ASCII,
// F1 = 112, arrows 37..40, Enter 13, Esc 27, Delete 46 ...); 0 if unknown.
int classicKeyCode(int qtKey);
int classicShift(Qt::KeyboardModifiers modifiers);
int classicButton(Qt::MouseButton button);
int classicButtons(Qt::MouseButtons buttons);

} // namespace platform
