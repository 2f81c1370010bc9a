#pragma once
// Classic colour values: red + 256 * green + 65536 * blue.
#include <QColor>

namespace platform {

// Components outside 0..255 are clamped (callers step colours in bands and
// may pass 260 for a component; it must not wrap into the next channel).
int RGB(int red, int green, int blue);

QColor toQColor(int classicColor);
int fromQColor(const QColor& color);

} // namespace platform
