/*
 * Paints the inbox icons as vector shapes on a 16-unit grid into transparent pixmaps, so each size
 * is drawn sharp rather than scaled from one bitmap. dibujar picks the open or closed envelope and
 * then overlays the paper clip so it sits on top of either.
 */
#include "communications/mail_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Drawn on a 16 x 16 grid and scaled to the size asked for.
void sobreCerrado(QPainter& p)
{
    // The .5 coordinates put 1-unit lines on pixel centres, so at 16 px they stay crisp.
    p.setPen(QPen(QColor(120, 80, 0), 1.0));
    p.setBrush(QColor(255, 200, 40));
    p.drawRect(QRectF(0.5, 3.5, 14, 10));
    // The flap runs from both top corners down to the middle.
    p.drawPolyline(QPolygonF{QPointF(0.5, 3.5), QPointF(7.5, 9.5), QPointF(14.5, 3.5)});
}

void sobreAbierto(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    // The open flap behind the letter.
    p.setBrush(QColor(215, 215, 215));
    // The flap is drawn first so the letter and the pocket cover its lower part.
    p.drawPolygon(QPolygonF{QPointF(0.5, 7.5), QPointF(7.5, 1.5), QPointF(14.5, 7.5)});
    // The letter, with two lines of writing.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 4.5, 10, 6));
    p.setPen(QPen(QColor(60, 90, 170), 1.0));
    p.drawLine(QPointF(4, 6.5), QPointF(11, 6.5));
    p.drawLine(QPointF(4, 8.5), QPointF(9, 8.5));
    // The pocket in front.
    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    p.setBrush(QColor(235, 235, 235));
    // The pocket is drawn last, over the letter's lower half, with its V-shaped top edge.
    p.drawPolygon(QPolygonF{QPointF(0.5, 7.5), QPointF(7.5, 11.5), QPointF(14.5, 7.5), QPointF(14.5, 14.5),
                            QPointF(0.5, 14.5)});
}

void clip(QPainter& p)
{
    QPainterPath path;
    path.moveTo(13.0, 11.0);
    path.lineTo(13.0, 2.5);
    path.arcTo(QRectF(10.0, 0.5, 3.0, 3.0), 0, 180);
    path.lineTo(10.0, 10.0);
    path.arcTo(QRectF(10.0, 8.5, 2.0, 2.0), 180, 180);
    path.lineTo(12.0, 4.0);
    p.setBrush(Qt::NoBrush);
    // A wider white stroke is drawn under the blue one, outlining the clip against either
    // envelope.
    p.setPen(QPen(QColor(255, 255, 255), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(30, 60, 140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPixmap dibujar(bool read, bool attachment, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // At 24 px the factor is 1.5, so grid point 14.5 lands at 21.75.
    p.scale(size / 16.0, size / 16.0);
    if (read)
        sobreAbierto(p);
    else
        sobreCerrado(p);
    if (attachment)
        clip(p);
    return pm;
}

} // namespace

QIcon inboxPicture(bool read, bool attachment)
{
    QIcon icon;
    for (int size : {16, 24, 32})
        icon.addPixmap(dibujar(read, attachment, size));
    return icon;
}
