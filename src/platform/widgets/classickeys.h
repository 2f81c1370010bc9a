#pragma once
// Classic shift masks and mouse-button codes for KeyDown/MouseDown style
// events of the widgets. Key codes themselves live with the forms' keys.
#include "platform/forms/keys.h"

#include <Qt>

namespace platform {

enum ShiftMask { ShiftMaskShift = 1, ShiftMaskCtrl = 2, ShiftMaskAlt = 4 };
enum MouseButtonCode { MouseLeft = 1, MouseRight = 2, MouseMiddle = 4 };

inline int classicShift(Qt::KeyboardModifiers modifiers) { return shiftState(modifiers); }
int classicButton(Qt::MouseButton button);
int classicButtons(Qt::MouseButtons buttons);

} // namespace platform
