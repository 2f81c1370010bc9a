#pragma once
// Geometry in twips: 1440 per inch, so 15 per pixel on a 96 dpi screen and
// fewer per pixel on a denser one. Forms and controls are laid out in twips,
// as they were designed, and converted here.
//
// The short forms (tw, toTwips) use the primary screen, which is what form
// layout code wants before a window is on any screen. A control that may sit
// on another screen passes itself to twipsToPixels/pixelsToTwips so its own
// screen's density decides.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Logical dots per inch of the widget's screen (the primary screen when the
// widget is null or not yet on a screen); 96 when no screen is known.
double logicalDpi(const QWidget* widget = nullptr);
// Twips per pixel on that screen (15 at 96 dpi).
double twipsPerPixel(const QWidget* widget = nullptr);

// Twips to pixels and back, rounded to the nearest whole unit.
int twipsToPixels(double twips, const QWidget* widget = nullptr);
int pixelsToTwips(int pixels, const QWidget* widget = nullptr);

// Primary-screen shorthands for form layout.
inline int tw(double twips) { return twipsToPixels(twips); }
QRect tw(double left, double top, double width, double height);
QSize twSize(double width, double height);
inline int toTwips(int pixels) { return pixelsToTwips(pixels); }

// The primary screen's size in twips, for centring and placing windows
// (1024 x 768 pixels' worth when no screen is known).
struct ScreenMetrics {
    int Width() const;
    int Height() const;
    double TwipsPerPixelX() const { return twipsPerPixel(); }
    double TwipsPerPixelY() const { return twipsPerPixel(); }
};
inline constexpr ScreenMetrics Screen{};

} // namespace platform
