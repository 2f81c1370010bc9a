/*
 * Converts between packed classic colour integers and QColor, one byte per component.
 */
#include "platform/widgets/colors.h"

#include <algorithm>

namespace platform {

int RGB(int red, int green, int blue)
{
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    // Example: RGB(260, 1, 0) clamps red to 255 and gives 255 + 256 = 511.
    return clamp(red) + 256 * clamp(green) + 65536 * clamp(blue);
}

QColor toQColor(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int fromQColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

} // namespace platform
