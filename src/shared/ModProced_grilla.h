#pragma once
// Styling of flex-grid rows and cells as rows are added: the pale band
// shading that changes one shade per row, a text colour across a row, zeros
// in a row's cells, bold in one cell.
//
// None of these traps an error: an index outside the grid raises the
// grid's own error to the caller, which runs them inside its own handling.
#include <QtGlobal>

namespace platform {
class FlexGrid;
class Form;
}

// Paints the row's cells from primeraCol to the last column with the band
// colour GL_ColorFila, first moving the band one shade when avanzar is true.
// The band's direction lasts for the whole run: it turns darker at red 240
// or above and lighter at red 200 or below.
void SombrearFila(platform::Form* form, platform::FlexGrid& grilla, qint32 fila, qint16 primeraCol, bool avanzar);
// Text colour (a classic colour value; 0 is the grid's standard text colour)
// of the row's cells from primeraCol to the last column.
void ColorearFila(platform::Form* form, platform::FlexGrid& grilla, qint32 fila, qint16 primeraCol, qint32 color);
// Writes 0 into the row's cells from primeraCol to the last column without
// moving the grid's current cell.
void LlenarFilaCeros(platform::Form* form, platform::FlexGrid& grilla, qint32 fila, qint16 primeraCol);
// Bold text in one cell; the cell is left current.
void ResaltarCelda(platform::FlexGrid& grilla, qint16 columna, qint32 fila);
