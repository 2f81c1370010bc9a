#include "shared/dialog_buttons.h"

#include <QIcon>
#include <QPushButton>

QFont buttonFont()
{
    QFont letra(QStringLiteral("Comic Sans MS"));
    letra.setPointSizeF(9.75);
    letra.setBold(true);
    return letra;
}

QPushButton* graphicButton(QWidget* padre, const QString& nombre, const QString& texto, const QString& icono)
{
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setFont(buttonFont());
    boton->setIcon(QIcon::fromTheme(icono));
    return boton;
}
