#pragma once
// Classic key codes and shift states, as key handlers receive them.
#include <Qt>

namespace platform {

enum KeyCode {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18,
    vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36,
    vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46,
    vbKey0 = 48, vbKeyA = 65, vbKeyF1 = 112, vbKeyF12 = 123,
};

enum ShiftState { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The classic code of a Qt key (letters upper-case, digits, F1..F12, the
// navigation keys); 0 for a key without one.
int classicKeyCode(int qtKey);
// 1 Shift + 2 Ctrl + 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace platform
