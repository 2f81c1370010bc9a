/*
 * Converts between twips (1440 per inch) and pixels using the logical DPI of the widget's screen,
 * falling back to the primary screen and then to 96.
 */
#include "platform/widgets/twips.h"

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
    // A zero or negative DPI from the screen is treated as 96.
    return dpi > 0 ? dpi : 96.0;
}

int twipsToPixels(int twips, const QWidget* widget)
{
    // At 96 DPI there are 15 twips per pixel: 1440 twips gives 96 pixels, and 22 twips gives 1.47,
    // rounded to 1.
    return static_cast<int>(std::lround(twips * logicalDpi(widget) / 1440.0));
}

int pixelsToTwips(int pixels, const QWidget* widget)
{
    return static_cast<int>(std::lround(pixels * 1440.0 / logicalDpi(widget)));
}

int screenWidthTwips()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the size is 0.
    return screen ? pixelsToTwips(screen->geometry().width()) : 0;
}

int screenHeightTwips()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().height()) : 0;
}

} // namespace platform
