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

#include "platform/long_operation.h"

#include <QElapsedTimer>
#include <QString>
#include <QVariant>

namespace platform {
class Form;
class ProgressBar;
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
// Writes the workbook and hands it to the desktop's spreadsheet program;
// then tells which cells had a text longer than a cell holds, cut to fit.
void MostrarPlanilla(PlanillaExcel& planilla);

// The one notice of a failed export, called from the export's error trap:
// a workbook's file that could not be written is named with its cause (no
// space left, a folder that cannot be written, a file in use); any other
// failure gets the Excel notice. By then the workbook has let go of its
// file, so the next export finds the space again.
void AvisarFallaPlanilla();

// The rows of an export as they are written. Each row done goes, with
// those above it, to the workbook's file and leaves memory, so a sheet of
// a hundred thousand rows is never held whole. Now and then the windows
// repaint and the clock ticks (an alarm may come up), while the person's
// clicks wait for the rows to be written and the keys typed meanwhile are
// dropped (see platform/long_operation.h): nothing the export reads
// changes under it, a window closed meanwhile closes once the workbook is
// done, and an Esc typed at the export never closes an alarm that came up
// meanwhile. The form's progress bar (PBInfoReg, where it has one) shows
// how far the rows have gone, and is put back as it was after.
class ExportProgress {
public:
    ExportProgress(PlanillaExcel& planilla, platform::Form* form, int rows);
    ~ExportProgress();
    ExportProgress(const ExportProgress&) = delete;
    ExportProgress& operator=(const ExportProgress&) = delete;

    // One more row written; GL_FilaExcel is the row after it.
    void rowDone();

private:
    void yield();
    PlanillaExcel& planilla_;
    platform::LongOperation operation_;
    platform::ProgressBar* bar_ = nullptr;
    int done_ = 0;
    int min_ = 0, max_ = 0, value_ = 0; // the bar as the form had it
    QElapsedTimer sinceYield_;
};

// The sheet taken, or an error when there is none.
platform::Worksheet& HojaDe(PlanillaExcel& planilla);

// Today's date and the current time as the title blocks write them: a date
// value, and the text hh:mm:ss.
QVariant FechaDeHoy();
QString HoraActual();
