#include "platform/widgets/imagelist.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QStandardPaths>

namespace platform {

namespace {

// A theme picture drawn once, at the list's size and the screen's scale.
// The theme's pictures are SVG files that Qt draws through its pixmap
// cache, which the program keeps off (memory_release.cpp): handed over as
// they are, every paint of every toolbar button parsed its file anew, the
// best part of a module form's first paint. The greyed look of a disabled
// button is made from the drawn picture, as the theme's own icon makes it.
QIcon drawnThemeIcon(const QString& name, int size)
{
    // Process-wide memo of drawn pictures, one per name and size the
    // program uses: a cache, not program state.
    static QHash<QPair<QString, int>, QIcon> drawn;
    const auto key = qMakePair(name, size);
    if (auto it = drawn.constFind(key); it != drawn.constEnd())
        return it.value();
    const QIcon theme = QIcon::fromTheme(name);
    const QPixmap picture = theme.pixmap(QSize(size, size), qApp ? qApp->devicePixelRatio() : 1.0);
    if (picture.isNull())
        return theme;
    const QIcon icon(picture);
    drawn.insert(key, icon);
    return icon;
}

} // namespace

ImageList::ImageList(QObject* parent, int imageSize)
    : QObject(parent)
    , size_(imageSize)
{
    ensureIconTheme();
}

void ImageList::ensureIconTheme()
{
    // Some platforms (the offscreen one among them) give no search path;
    // the desktop's shared icon folders are where themes live.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = dir + QStringLiteral("/icons");
        if (!paths.contains(icons) && QFileInfo(icons).isDir())
            paths << icons;
    }
    if (paths != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(paths);
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
}

QIcon ImageList::fallbackIcon(const QString& letter, int seed, int size)
{
    static const QColor palette[] = {{52, 101, 164}, {78, 154, 6}, {204, 0, 0}, {245, 121, 0},
                                     {117, 80, 123}, {193, 125, 17}, {6, 152, 154}, {85, 87, 83}};
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = palette[static_cast<unsigned>(seed) % 8];
    p.setBrush(colour);
    p.setPen(colour.darker(140));
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 3, 3);
    QFont f;
    f.setBold(true);
    f.setPixelSize(std::max(6, size * 2 / 3));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letter.left(1).toUpper());
    p.end();
    return QIcon(pm);
}

int ImageList::Add(const QString& iconName, const QString& letter)
{
    const int index = Count() + 1;
    Entry e{iconName, QIcon(), false};
    if (!iconName.isEmpty() && QIcon::hasThemeIcon(iconName)) {
        e.icon = drawnThemeIcon(iconName, size_);
        e.themed = !e.icon.isNull();
    }
    if (!e.themed) {
        const QString label = letter.isEmpty() ? iconName.left(1) : letter;
        e.icon = fallbackIcon(label.isEmpty() ? QString::number(index) : label, index - 1, size_);
    }
    entries_.push_back(std::move(e));
    return index;
}

int ImageList::Add(const QIcon& picture, const QString& key)
{
    entries_.push_back(Entry{key, picture, false});
    return Count();
}

QIcon ImageList::icon(int index) const
{
    if (index < 1 || index > Count())
        return {};
    return entries_[index - 1].icon;
}

QPixmap ImageList::picture(int index) const
{
    const QIcon i = icon(index);
    return i.isNull() ? QPixmap() : i.pixmap(size_, size_);
}

QString ImageList::iconName(int index) const
{
    return index >= 1 && index <= Count() ? entries_[index - 1].name : QString();
}

bool ImageList::fromTheme(int index) const
{
    return index >= 1 && index <= Count() && entries_[index - 1].themed;
}

} // namespace platform
