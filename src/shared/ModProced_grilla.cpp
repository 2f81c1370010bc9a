#include "shared/ModProced_grilla.h"

#include "platform/widgets/colors.h"
#include "platform/widgets/flexgrid.h"
#include "shared/globales.h"

namespace {

// The band's direction, kept for the whole run (0 before the first shading).
// Every grid starts its band at red 240 or above, where the direction always
// turns darker, so each one shows the same sequence of shades.
qint16& pasoBanda()
{
    static qint16 paso = 0;
    return paso;
}

} // namespace

void SombrearFila(platform::Form*, platform::FlexGrid& grilla, qint32 fila, qint16 primeraCol, bool avanzar)
{
    if (avanzar) {
        qint16& paso = pasoBanda();
        if (GL_ColorFila.Rojo <= 200)
            paso = 5;
        if (GL_ColorFila.Rojo >= 240)
            paso = -5;
        GL_ColorFila.Rojo += paso;
        GL_ColorFila.Verde += paso;
        GL_ColorFila.Azul += paso;
    }
    const int color = platform::RGB(GL_ColorFila.Rojo, GL_ColorFila.Verde, GL_ColorFila.Azul);
    const int ultima = grilla.Cols() - 1;
    for (GL_ColGrilla = primeraCol; GL_ColGrilla <= ultima; ++GL_ColGrilla) {
        grilla.setRow(fila);
        grilla.setCol(GL_ColGrilla);
        grilla.setCellBackColor(color);
    }
}

void ColorearFila(platform::Form*, platform::FlexGrid& grilla, qint32 fila, qint16 primeraCol, qint32 color)
{
    const int ultima = grilla.Cols() - 1;
    for (GL_ColGrilla = primeraCol; GL_ColGrilla <= ultima; ++GL_ColGrilla) {
        grilla.setRow(fila);
        grilla.setCol(GL_ColGrilla);
        grilla.setCellForeColor(color);
    }
}

void LlenarFilaCeros(platform::Form*, platform::FlexGrid& grilla, qint32 fila, qint16 primeraCol)
{
    const int ultima = grilla.Cols() - 1;
    for (int c = primeraCol; c <= ultima; ++c)
        grilla.setTextMatrix(fila, c, QStringLiteral("0"), platform::flexCellNumber);
}

void ResaltarCelda(platform::FlexGrid& grilla, qint16 columna, qint32 fila)
{
    grilla.setCol(columna);
    grilla.setRow(fila);
    grilla.setCellFontBold(true);
}
