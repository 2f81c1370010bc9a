#pragma once
// The steps both spreadsheet exports take on their own PlanillaExcel: a new
// hidden application for every export (never one left from before), the
// template chosen in the shared file dialog, the start row asked for, the
// workbook opened and its first sheet taken, and the application shown at
// the end, after which the workbook belongs to the user.
//
// Every step but the template choice raises an error when it cannot be
// done; the exports catch it and give the user the one Excel notice. A
// question, dialog or box the user cancels ends the export with nothing
// more shown.
#include "shared/globales.h"

#include <QString>
#include <QVariant>

namespace platform {
class Worksheet;
}

// Aplicacion becomes a new application.
void IniciarPlanilla(PlanillaExcel& planilla);
// Aplicacion, Libro and Hoja are emptied; the workbook stays with the user.
void LiberarPlanilla(PlanillaExcel& planilla);

// The template in the folder "Prototipos_XLS" of the program folder, with
// archivo proposed. False when the user closed the dialog without a choice:
// the export ends there. A dialog that fails leaves Archivo empty, which
// opens a new empty workbook.
bool ElegirPlantilla(PlanillaExcel& planilla, const QString& archivo);
// The start row typed by the user into FilaInicio. False when the user
// cancelled the box; an empty answer, a text that is no number or a number
// outside -32768..32767 raise an error.
bool PedirFilaInicio(PlanillaExcel& planilla);
// The template read-only, or a new empty workbook; GL_LibroExcel 1 and
// GL_FilaExcel 0.
void AbrirLibro(PlanillaExcel& planilla);
// Workbook number GL_LibroExcel of the application, and its first sheet.
void TomarLibro(PlanillaExcel& planilla);
void TomarHoja(PlanillaExcel& planilla);
// Writes the workbook and hands it to the desktop's spreadsheet program.
void MostrarPlanilla(PlanillaExcel& planilla);

// The sheet taken, or an error when there is none.
platform::Worksheet& HojaDe(PlanillaExcel& planilla);

// Today's date and the current time as the title blocks write them: a date
// value, and the text hh:mm:ss.
QVariant FechaDeHoy();
QString HoraActual();
