#pragma once
// A report window's summary grid written into a workbook made from the
// "ConsultasGrales" template and shown to the user: a title block with the
// user's name, the title, the date and the time, the grid's column titles
// in capitals, its rows (amounts as numbers, dates as dates), and the
// window's totals, read from its controls by name. The state of the export
// is GL_PlanillaGrilla.
//
// The report windows call IniciarExcel, PasarGrillaExcel and LiberarExcel
// by name.
#include <QString>

class QObject;

namespace platform {
class Form;
class FlexGrid;
} // namespace platform

void IniciarExcel();
// Any failure outside the totals ends the export with the Excel notice;
// the answer to the question is left in GL_Respuesta. Cancelling the
// question, the template dialog or the start row ends it quietly.
void PasarGrillaExcel(platform::Form* form, platform::FlexGrid* grilla, const QString& titulo, bool ajuste = false);
void LiberarExcel();

// The steps, on GL_PlanillaGrilla.
// False when the user closed the dialog without a choice.
bool ElegirPlantillaExcel();
void AbrirLibroExcel();
void TomarLibroExcel();
void TomarHojaExcel();
void TituloGrillaExcel(const QString& titulo);
// Never fails: a total the window lacks is left out.
void TotalesGrillaExcel(platform::Form* form);

