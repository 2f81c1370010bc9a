/*
 * Converts between twips and pixels with the logical dpi of a widget's screen, falling back to the
 * primary screen and then to 96 dpi; the rectangle, size and screen-size helpers all convert
 * through the primary screen.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace platform {

double logicalDpi(const QWidget* widget)
{
    QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // A screen that reports no positive dpi also gets 96, so the conversions below never divide by
    // zero.
    return dpi > 0 ? dpi : 96.0;
}

double twipsPerPixel(const QWidget* widget) { return 1440.0 / logicalDpi(widget); }

int twipsToPixels(double twips, const QWidget* widget)
{
    // Example: 300 twips at 96 dpi give 300 * 96 / 1440 = 20 pixels, and 30 pixels at 144 dpi.
    return static_cast<int>(std::lround(twips * logicalDpi(widget) / 1440.0));
}

int pixelsToTwips(int pixels, const QWidget* widget)
{
    return static_cast<int>(std::lround(pixels * 1440.0 / logicalDpi(widget)));
}

QRect tw(double left, double top, double width, double height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

QSize twSize(double width, double height) { return QSize(tw(width), tw(height)); }

namespace {

QSize primaryScreenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

} // namespace

// With no screen, 1024 x 768 pixels at 96 dpi give 15360 x 11520 twips.
int ScreenMetrics::Width() const { return toTwips(primaryScreenPixels().width()); }
int ScreenMetrics::Height() const { return toTwips(primaryScreenPixels().height()); }

} // namespace platform
