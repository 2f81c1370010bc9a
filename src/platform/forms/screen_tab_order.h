#pragma once
// Tab through a window as its controls stand on the screen: the stops are
// the controls a person can reach (enabled, shown, not hidden behind an
// opaque panel in front of them), in reading order. A band of controls
// that nothing crosses comes before the band under it; inside a band, a
// column comes before the column to its right; a panel (a frame, a group)
// is gone through whole before what comes after it. A control made of
// several (a date box with its check box, a calendar) keeps its own order
// inside. Nothing is kept between presses: each Tab orders what the window
// shows at that moment, so a panel brought to the front, a box enabled or a
// window resized are followed as they happen.
#include <QList>

class QWidget;

namespace platform {

// The stops of the controls inside `root`, in the order Tab visits them.
QList<QWidget*> tabStopsOnScreen(QWidget* root);

// The stop Tab (next) or Shift+Tab (!next) goes to from `from`, going round
// from the last to the first; nullptr when the window has no stop.
QWidget* nextTabStopOnScreen(QWidget* root, QWidget* from, bool next);

} // namespace platform
