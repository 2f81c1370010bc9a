/*
 * Writes the favourite-site rows of one category. For each listed site it draws a picture in the
 * site's colour, saves it as a JPEG under Imagenes/Sitios/, and inserts the address, tile index
 * and picture path. One extra address goes in with index 0 and no picture. The picture folder is
 * created before the database is opened.
 */
#include "support/demo/demo_data.h"

#include "shared/conexion.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <stdexcept>

namespace demo {

namespace {

// A tile picture of the site's own colours: a gradient with a band across
// it, drawn without fonts so that a program without a screen can make it.
QImage dibujo(const QColor& color, int n)
{
    QImage img(160, 96, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient fondo(0, 0, img.width(), img.height());
    fondo.setColorAt(0, color.lighter(150));
    fondo.setColorAt(1, color.darker(140));
    p.fillRect(img.rect(), fondo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    // The circle's radius grows by 2 pixels per tile, from 30 for the first to 46 for the ninth,
    // so the tiles differ even when their colours are close.
    p.drawEllipse(QPoint(img.width() / 2, img.height() / 2), 30 + 2 * n, 30 + 2 * n);
    p.setBrush(color);
    // An 18-pixel band in the full colour runs along the bottom edge.
    p.drawRect(0, img.height() - 18, img.width(), 18);
    return img;
}

} // namespace

void fillFavoritos(const QString& carpeta, const QString& categoria)
{
    struct Sitio {
        const char* direccion;
        int indice;
        QColor color;
    };
    const Sitio sitios[] = {
        {"clarin.com", 1, QColor(30, 90, 170)},         {"lanacion.com.ar", 2, QColor(20, 40, 80)},
        {"mercadolibre.com.ar", 3, QColor(240, 200, 40)}, {"afip.gob.ar", 5, QColor(0, 110, 180)},
        {"bancoprovincia.com.ar", 6, QColor(0, 130, 90)}, {"wikipedia.org", 7, QColor(120, 120, 120)},
        {"smn.gob.ar", 9, QColor(70, 150, 220)},          {"correoargentino.com.ar", 10, QColor(250, 210, 0)},
        {"buenosaires.gob.ar", 12, QColor(250, 200, 60)},
    };
    const QString imagenes = carpeta + QStringLiteral("Imagenes/Sitios/");
    QDir().mkpath(imagenes);
    db::Database base = db::Database::open(carpeta + QStringLiteral("Ids/") + categoria + QStringLiteral(".mdb"),
                                           PasswordBases());
    if (!base)
        throw std::runtime_error("no se pudo abrir la categoría de los favoritos");
    int n = 0;
    for (const Sitio& s : sitios) {
        const QString direccion = QString::fromLatin1(s.direccion);
        // The file name is the address up to its first dot: "example.com.ar" gives "example.jpg".
        const QString ruta = imagenes + direccion.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".jpg");
        dibujo(s.color, n++).save(ruta);
        // The values go in by position, with no column list: address, tile index, picture path.
        base.execute(QStringLiteral("INSERT INTO TFavoritos VALUES (%1, %2, %3)")
                         .arg(texto(direccion))
                         .arg(s.indice)
                         .arg(texto(ruta)));
    }
    // Listed, with no tile: a site kept only for the address list.
    base.execute(QStringLiteral("INSERT INTO TFavoritos VALUES ('google.com.ar', 0, '')"));
    base.close();
}

} // namespace demo
