#pragma once
// The records a module form holds in its data source, written into a
// workbook made from the module's template and shown to the user: a title
// block with the date and time, the column titles, one row per record and
// the count. The state of the export is GL_PlanillaDatos.
//
// The module forms call IniciarExcelDat, PasarDatosExcel(themselves) and
// LiberarExcelDat by name; the export tells the module by the form's name.
#include <QString>

namespace platform {
class Form;
}

void IniciarExcelDat();
// Any failure after the question ends the export with the Excel notice;
// the answer to the question is left in GL_Respuesta. Cancelling the
// question, the template dialog or the start row ends it quietly.
void PasarDatosExcel(platform::Form* form);
void LiberarExcelDat();

// The steps, on GL_PlanillaDatos.
// False when the user closed the dialog without a choice.
bool ElegirPlantillaExcelDat(const QString& plantilla);
void AbrirLibroExcelDat();
void TomarLibroExcelDat();
void TomarHojaExcelDat();

// The title block, column titles, records and total of each module
// (TituloExcelCnt, ColumnasExcelCnt, RegistrosExcelCnt, TotalExcelCnt and
// their twins for the other four modules) are one set of writers driven by
// a table of what each module writes where.
