#include "platform/widgets/fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace platform {

bool fontInstalled(const QString& family)
{
    // Only real families count: QFontDatabase::hasFamily would accept a
    // family that fontconfig merely aliases to another one.
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QFont classicFont(const QString& family, double pointSize, bool bold, bool italic)
{
    QFont font = fontInstalled(family) ? QFont(family) : QApplication::font();
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace platform
