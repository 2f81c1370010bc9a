/*
 * Maps Qt mouse buttons to classic codes: one button to 1, 2 or 4 and any other to 0; a set of
 * buttons to the OR of its codes, so left and middle give 5.
 */
#include "platform/widgets/classickeys.h"

namespace platform {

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
