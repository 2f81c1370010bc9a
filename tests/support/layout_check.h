#pragma once
// What a person would find cut or crowded in a window, measured with the
// font metrics of the texts as they are painted:
// - a caption, button, check box, option, group title, tab, header section,
//   read-only box or combo box whose text needs more room than it has;
// - two texts on top of one another, or touching;
// - a control reaching past the edge of the panel or window it sits in;
// - a grid cell in view whose value does not show whole;
// - a window title longer than its title bar can show.
// Each fault is one line naming the widget and the sizes, for example
// "FrmAdmXMes: FlxGrd0 cell (3, 2) '-1234567.89$' needs 84 px, has 76".
#include <QString>
#include <QStringList>

class QWidget;

namespace testing_support {

// The faults of `window` and everything visible in it.
QStringList layoutFaults(QWidget* window);

// The faults of every visible top-level window and every window inside the
// main window's workspace, each line starting with the window's title.
QStringList layoutFaultsOfAllWindows();

} // namespace testing_support
