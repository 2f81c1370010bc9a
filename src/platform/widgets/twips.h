#pragma once
// Twips: the classic unit of control geometry, 1/1440 inch. At 96 dpi a
// pixel is 15 twips; at other densities the screen's logical dpi decides.
class QWidget;

namespace platform {

// Logical dots per inch of the widget's screen (the primary screen when the
// widget is null or not yet on a screen); 96 when no screen is known.
double logicalDpi(const QWidget* widget = nullptr);

int twipsToPixels(int twips, const QWidget* widget = nullptr);
int pixelsToTwips(int pixels, const QWidget* widget = nullptr);

// Size of the primary screen in twips (the classic Screen.Width/Height).
int screenWidthTwips();
int screenHeightTwips();

} // namespace platform
