#include "platform/widgets/classickeys.h"

namespace platform {

int classicKeyCode(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // same as ASCII upper case
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int classicShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftMaskShift : 0) | (m & Qt::ControlModifier ? ShiftMaskCtrl : 0)
        | (m & Qt::AltModifier ? ShiftMaskAlt : 0);
}

int classicButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return MouseLeft;
    case Qt::RightButton: return MouseRight;
    case Qt::MiddleButton: return MouseMiddle;
    default: return 0;
    }
}

int classicButtons(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? MouseLeft : 0) | (b & Qt::RightButton ? MouseRight : 0)
        | (b & Qt::MiddleButton ? MouseMiddle : 0);
}

} // namespace platform
