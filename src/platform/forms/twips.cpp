/*
 * Converts between twips and pixels by the primary screen's logical dpi, read afresh at each call,
 * and gives the screen's size in twips; with no screen, 96 dpi and a 1024 by 768 pixel screen are
 * assumed.
 */
#include "platform/forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

double twipsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // A dpi of zero or less also falls back to 96, giving 1440/96 = 15 twips per pixel.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

// At 15 twips per pixel, 100 twips is 6.67 pixels, rounded to 7.
int tw(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixel())); }

QRect tw(double left, double top, double width, double height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

QSize twSize(double width, double height) { return QSize(tw(width), tw(height)); }

int toTwips(int pixels) { return static_cast<int>(std::lround(pixels * twipsPerPixel())); }

int ScreenMetrics::Width() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return toTwips(screen ? screen->geometry().width() : 1024);
}

int ScreenMetrics::Height() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return toTwips(screen ? screen->geometry().height() : 768);
}

} // namespace platform
