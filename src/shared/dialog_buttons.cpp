/*
 * Gives dialog buttons one bold face and a theme icon. buttonFont supplies the face, and
 * graphicButton builds a named button that wears it.
 */
#include "shared/dialog_buttons.h"
#include "platform/widgets/fonts.h"

#include <QIcon>
#include <QPushButton>

QFont buttonFont()
{
    return platform::classicFont(QStringLiteral("Comic Sans MS"), 9.75, true);
}

QPushButton* graphicButton(QWidget* padre, const QString& nombre, const QString& texto, const QString& icono)
{
    // Parented to padre, which deletes the button along with itself.
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setFont(buttonFont());
    boton->setIcon(QIcon::fromTheme(icono));
    return boton;
}
