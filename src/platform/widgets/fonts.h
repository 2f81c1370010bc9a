#pragma once
// Fonts asked for by family name. The program names the faces of the desktop
// it was written for ("Comic Sans MS", "Tahoma", "Arial", "MS Sans Serif",
// "Verdana"), which a Linux desktop seldom has; left to fontconfig, a missing
// face becomes whatever it substitutes, which can be a calligraphic italic.
// Every such font is made here, so the choice is made in one place: the
// asked family when it is installed, else the application's own font, at the
// asked size, weight and slant.
#include <QFont>
#include <QString>

namespace platform {

bool fontInstalled(const QString& family);

QFont classicFont(const QString& family, double pointSize, bool bold = false, bool italic = false);

} // namespace platform
