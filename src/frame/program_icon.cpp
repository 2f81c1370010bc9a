#include "frame/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A page of a diary in the program's teal: a binding band across the top
// with two rings, and a large T on the page. Drawn at each size so that
// small sizes stay sharp.
QPixmap page(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QRectF body(s * 0.06, s * 0.10, s * 0.88, s * 0.84);
    QPainterPath outline;
    outline.addRoundedRect(body, s * 0.12, s * 0.12);
    p.fillPath(outline, QColor(0, 128, 128));
    p.setClipPath(outline);
    p.fillRect(QRectF(body.left(), body.top(), body.width(), s * 0.22), QColor(216, 120, 32));
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    for (qreal x : {0.30, 0.70})
        p.drawRoundedRect(QRectF(s * x - s * 0.05, s * 0.03, s * 0.10, s * 0.20), s * 0.04, s * 0.04);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(6, int(s * 0.56)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(body.left(), s * 0.30, body.width(), s * 0.62), Qt::AlignCenter, QStringLiteral("T"));
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon made;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            made.addPixmap(page(size));
        return made;
    }();
    return icon;
}
