/*
 * Builds the pictures the reminder windows show. Every icon picture goes through themed, which
 * looks the name up in the desktop icon theme, takes platform::ImageList's lettered fallback icon
 * when the theme has no such name, and renders it square at the size asked. The logo and the title
 * band are painted straight onto new pixmaps instead. priorityLevel and typePictureIndex turn
 * stored priority text and activity type names into the numbers that priorityPicture and
 * typePicture take.
 */
#include "reminders/activity_pictures.h"

#include "platform/widgets/imagelist.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>

namespace {

QPixmap themed(const char* name, const char* letter, int seed, int size)
{
    platform::ImageList::ensureIconTheme();
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    // A name the theme lacks gives a null icon, and the fallback then stands in at the same size,
    // drawn from the letter and seed given.
    if (icon.isNull())
        icon = platform::ImageList::fallbackIcon(QString::fromLatin1(letter), seed, size);
    return icon.pixmap(size, size);
}

} // namespace

QPixmap priorityPicture(int level, int size)
{
    // Any level outside 0 to 2, such as the -1 that priorityLevel returns for unreadable text,
    // gets a null pixmap.
    switch (level) {
    case 0: return themed("flag-green", "N", 1, size);
    case 1: return themed("flag-yellow", "M", 3, size);
    case 2: return themed("flag-red", "A", 2, size);
    default: return QPixmap();
    }
}

int priorityLevel(const QString& prioridad)
{
    if (prioridad.isEmpty())
        return -1;
    // Only the first character counts: "2-Alta" gives 2, while "3" or "Alta" gives -1, so
    // digitValue is reached only for '0' to '2'.
    const QChar c = prioridad.at(0);
    return c >= QLatin1Char('0') && c <= QLatin1Char('2') ? c.digitValue() : -1;
}

QPixmap warningPicture(int kind, int size)
{
    // Kind 1 and any value other than 0 or 2 fall to the default, the first-warning picture.
    switch (kind) {
    case 0: return themed("appointment-reminder", "!", 2, size);
    case 2: return themed("chronometer", "2", 3, size);
    default: return themed("player-time", "1", 0, size);
    }
}

int typePictureIndex(const QString& tipo)
{
    static const QHash<QString, int> indices{
        {QStringLiteral("CUMPLEAÑOS"), 0}, {QStringLiteral("ENTREVISTA"), 1}, {QStringLiteral("EVENTO"), 2},
        {QStringLiteral("PGM-TV"), 3},     {QStringLiteral("REUNION"), 4},    {QStringLiteral("TAREA"), 5},
        {QStringLiteral("LLAMAR"), 7},     {QStringLiteral("ENVIAR CORREO"), 8},
        {QStringLiteral("CURSO/EXAMEN"), 9},
    };
    // The name is trimmed and upper-cased first, so " tarea " finds TAREA and gives 5. Any name
    // not in the table gives 6, the one index with no entry.
    return indices.value(tipo.trimmed().toUpper(), 6);
}

QPixmap typePicture(int index, int size)
{
    static const char* const nombres[10][2] = {
        {"view-calendar-birthday", "C"}, {"user-group-new", "E"},  {"view-calendar-upcoming-events", "V"},
        {"video-television", "T"},       {"system-users", "R"},    {"view-calendar-tasks", "T"},
        {"text-x-generic", "O"},         {"call-start", "L"},      {"mail-send", "M"},
        {"view-certificate-sign", "X"},
    };
    // An out-of-range index draws picture 6, the same picture that unknown types get.
    if (index < 0 || index > 9)
        index = 6;
    return themed(nombres[index][0], nombres[index][1], index, size);
}

QPixmap linkPicture(int size) { return themed("insert-link", "V", 6, size); }

QPixmap pointerPicture(int size) { return themed("call-start", "C", 1, size); }

QPixmap logoPicture(int width, int height)
{
    // Each side is kept at least 1 so that a zero or negative size still makes a pixmap. The
    // gradient, rectangle and text below still use the sizes as passed.
    QPixmap pm(std::max(1, width), std::max(1, height));
    // The transparent fill keeps the corners outside the rounded rectangle see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, 0, height);
    fondo.setColorAt(0, QColor(0, 0, 128));
    fondo.setColorAt(1, QColor(0, 128, 128));
    p.setBrush(fondo);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, width, height), 4, 4);
    QFont letra(QStringLiteral("Comic Sans MS"));
    letra.setBold(true);
    // The letters are three fifths of the height but never below 8 pixels: a height of 20 gives
    // 12, and a height of 10 gives 8.
    letra.setPixelSize(std::max(8, height * 3 / 5));
    p.setFont(letra);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, QStringLiteral("Talven"));
    return pm;
}

QPixmap aheadPicture(int size) { return themed("appointment-soon", "R", 2, size); }

QPixmap pendingPicture(int size) { return themed("view-calendar-list", "P", 4, size); }

QPixmap donePicture(int size) { return themed("checkbox-checked", "OK", 1, size); }

QPixmap anniversaryPicture(int kind, int size)
{
    switch (kind) {
    case 0: return themed("view-calendar-birthday", "H", 2, size);
    case 1: return themed("face-smile-big", "M", 3, size);
    default: return themed("view-calendar-upcoming-events", "C", 5, size);
    }
}

QPixmap bandPicture(int width, int height)
{
    QPixmap pm(std::max(1, width), std::max(1, height));
    QPainter p(&pm);
    // The gradient runs horizontally, teal at both edges and white at the midpoint. fillRect
    // covers the whole pixmap, so no transparent fill is needed first.
    QLinearGradient fondo(0, 0, width, 0);
    fondo.setColorAt(0, QColor(0, 128, 128));
    fondo.setColorAt(0.5, Qt::white);
    fondo.setColorAt(1, QColor(0, 128, 128));
    p.fillRect(pm.rect(), fondo);
    return pm;
}
