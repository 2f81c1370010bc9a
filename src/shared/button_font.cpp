/*
 * Builds the bold 9.75-point Comic Sans MS face for buttons.
 */
#include "shared/button_font.h"

QFont fuenteBotones()
{
    QFont letra(QStringLiteral("Comic Sans MS"));
    letra.setPointSizeF(9.75);
    letra.setBold(true);
    return letra;
}
