#pragma once
// Geometry in twips: 1440 per inch, so 15 per pixel on a 96 dpi screen and
// fewer per pixel on a denser one. Forms are laid out in twips, as they were
// designed, and converted here.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Twips per pixel on the primary screen (15 at 96 dpi).
double twipsPerPixel();
// Twips to pixels, rounded to the nearest pixel.
int tw(double twips);
QRect tw(double left, double top, double width, double height);
QSize twSize(double width, double height);
// Pixels to twips.
int toTwips(int pixels);

// The screen's size in twips, for centring and placing windows.
struct ScreenMetrics {
    int Width() const;
    int Height() const;
    double TwipsPerPixelX() const { return twipsPerPixel(); }
    double TwipsPerPixelY() const { return twipsPerPixel(); }
};
inline constexpr ScreenMetrics Screen{};

} // namespace platform
