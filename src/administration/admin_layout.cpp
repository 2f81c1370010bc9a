/*
 * Places controls in twips and stores each design rectangle on the widget as a dynamic property,
 * so a later resize recomputes from the design rather than from the current geometry, and repeated
 * resizes never add up. It also makes disabled widgets keep their active colours.
 */
#include "administration/admin_layout.h"

#include "platform/twips.h"

#include <QPalette>
#include <QRect>
#include <QVariant>
#include <QWidget>

namespace admin_layout {

namespace {

const char* const kDisenio = "twipsDisenio";

// Half growth keeps fractions: Mitad with d = 301 gives 150.5 rather than 150.
double crecimiento(Sigue sigue, int d)
{
    switch (sigue) {
    case Todo: return d;
    case Mitad: return d / 2.0;
    case Fijo: break;
    }
    return 0;
}

} // namespace

void colocar(QWidget* control, const char* nombre, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(nombre));
    control->setProperty(kDisenio, QRect(left, top, width, height));
    control->setGeometry(platform::tw(left, top, width, height));
}

void aplicar(QWidget* control, const Regla& regla, int dx, int dy)
{
    if (!control)
        return;
    const QRect d = control->property(kDisenio).toRect();
    control->setGeometry(platform::tw(d.left() + crecimiento(regla.left, dx), d.top() + crecimiento(regla.top, dy),
                                      d.width() + crecimiento(regla.width, dx),
                                      d.height() + crecimiento(regla.height, dy)));
}

void legibleSinHabilitar(QWidget* panel)
{
    // findChildren searches all descendants, not just direct children; the panel's own palette is
    // left alone.
    const QList<QWidget*> hijos = panel->findChildren<QWidget*>();
    for (QWidget* w : hijos) {
        QPalette p = w->palette();
        for (QPalette::ColorRole rol : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::Base,
                                        QPalette::Button, QPalette::Window})
            p.setColor(QPalette::Disabled, rol, p.color(QPalette::Active, rol));
        w->setPalette(p);
    }
}

} // namespace admin_layout
