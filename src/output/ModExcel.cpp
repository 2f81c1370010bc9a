/*
 * Writes a report window's grid and totals into a workbook through the shared export state
 * GL_PlanillaGrilla. PasarGrillaExcel runs the steps in a fixed order: it asks for confirmation,
 * the template and the start row, takes the book and sheet, writes the title block, a header row,
 * the data rows and the totals, then shows the workbook. GL_FilaExcel is the running row: each
 * writer starts at it and leaves it past what it wrote. Each total is written through skipOnError,
 * so a control the window lacks only leaves its cell empty.
 */
#include "output/ModExcel.h"

#include "frame/FrmSysLogin.h"
#include "output/celda_grilla.h"
#include "output/planilla_excel.h"
#include "platform/classic_error.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/form.h"
#include "platform/services/messagebox.h"
#include "platform/services/workbook.h"
#include "platform/widgets/flexgrid.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QColor>

using platform::xlCenter;
using platform::xlLeft;
using platform::xlRight;
using platform::xlTop;

namespace {

const QColor kVerde(48, 128, 46);
const QColor kAzul(36, 71, 128);

platform::Worksheet& hoja() { return HojaDe(GL_PlanillaGrilla); }

QString textoDe(QObject* control)
{
    // A null control raises error 424. Inside poner that error is skipped. In TituloGrillaExcel it
    // reaches PasarGrillaExcel's catch and ends the export with the notice.
    if (!control)
        throw platform::ClassicError(424, QStringLiteral("Object required"));
    return control->property("text").toString();
}

// ---- the totals: each statement on its own ----------------------------------------

void poner(int fila, int columna, QObject* control)
{
    skipOnError([&] { hoja().Cells(fila, columna).setValue(textoDe(control)); });
}

void formatoFila(int fila, const QColor& color, int alineacion)
{
    // All nine columns are formatted whether or not a total lands in them, matching the widest
    // layout, which ends at column 9.
    for (int columna = 1; columna <= 9; ++columna)
        skipOnError([&] {
            platform::CellRef celda = hoja().Cells(fila, columna);
            celda.setHorizontalAlignment(alineacion);
            celda.setFontColor(color);
            celda.setBold(true);
        });
}

// A single control into its column; a control array's elements 0 and 1
// into that column and the next. Which one the window has is told by the
// names: an array's elements are "Name(0)", "Name(1)".
void ponerPar(platform::Form& form, int fila, int columna, const QString& nombre)
{
    // A window has either the single control or the array. The lookups that find nothing end in
    // textoDe's error, which poner skips, so only the existing control is written.
    poner(fila, columna, platform::findControl(form, nombre));
    poner(fila, columna, platform::findControl(form, nombre, 0));
    poner(fila, columna + 1, platform::findControl(form, nombre, 1));
}

void ponerSiVisible(int fila, int columna, QObject* control)
{
    if (control && platform::isVisible(control))
        poner(fila, columna, control);
}

} // namespace

void IniciarExcel() { IniciarPlanilla(GL_PlanillaGrilla); }
void LiberarExcel() { LiberarPlanilla(GL_PlanillaGrilla); }
bool ElegirPlantillaExcel() { return ElegirPlantilla(GL_PlanillaGrilla, QStringLiteral("ConsultasGrales.xls")); }
void AbrirLibroExcel() { AbrirLibro(GL_PlanillaGrilla); }
void TomarLibroExcel() { TomarLibro(GL_PlanillaGrilla); }
void TomarHojaExcel() { TomarHoja(GL_PlanillaGrilla); }

void TituloGrillaExcel(const QString& titulo)
{
    // For example, with GL_FilaExcel at 2 and FilaInicio at 5, the block fills rows 7 and 8 and
    // the next writer starts at row 10, leaving one blank row.
    const int fila = GL_FilaExcel + GL_PlanillaGrilla.FilaInicio;
    const QString usuario = textoDe(platform::findControl(FrmSysLogin(), QStringLiteral("lblCompanyProduct")));
    const QVariant valores[2][2] = {{usuario, FechaDeHoy()}, {titulo, HoraActual()}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // Column 2 gets the user name on the first row and the title on the second. Column 10
            // gets the date and then the time.
            platform::CellRef celda = hoja().Cells(fila + i, j == 0 ? 2 : 10);
            celda.setWrapText(false);
            celda.setBold(true);
            celda.setValue(valores[i][j]);
        }
    GL_FilaExcel = fila + 3;
}

void TotalesGrillaExcel(platform::Form* form)
{
    if (!form)
        return;
    // t is the first row after the grid. The movement total goes two rows below, and the other
    // totals go in a label row and a value row at t+4 and t+5.
    const int t = GL_FilaExcel;
    skipOnError([&] {
        platform::CellRef celda = hoja().Cells(t + 2, 1);
        celda.setHorizontalAlignment(xlLeft);
        celda.setFontColor(kVerde);
        celda.setBold(true);
    });
    poner(t + 2, 1, platform::findControl(*form, QStringLiteral("LblTotMov")));
    skipOnError([&] {
        platform::CellRef celda = hoja().Cells(t + 2, 3);
        celda.setFontColor(kAzul);
        celda.setBold(true);
        celda.setHorizontalAlignment(xlRight);
    });
    poner(t + 2, 3, platform::findControl(*form, QStringLiteral("TxtTotMov")));

    formatoFila(t + 4, kVerde, xlLeft);
    formatoFila(t + 5, kAzul, xlCenter);

    poner(t + 4, 1, platform::findControl(*form, QStringLiteral("LblTotIni")));
    poner(t + 5, 1, platform::findControl(*form, QStringLiteral("TxtTotIni")));
    ponerPar(*form, t + 4, 2, QStringLiteral("LblTotPer"));
    // The monthly window shows one of three single boxes at a time.
    for (const char* nombre : {"TxtTotPer", "TxtTotPerC", "TxtTotPerD"})
        ponerSiVisible(t + 5, 2, platform::findControl(*form, QLatin1String(nombre)));
    // The array form of the period total puts element 0 in column 2 and element 1 in column 3,
    // each only when it is visible.
    ponerSiVisible(t + 5, 2, platform::findControl(*form, QStringLiteral("TxtTotPer"), 0));
    ponerSiVisible(t + 5, 3, platform::findControl(*form, QStringLiteral("TxtTotPer"), 1));
    const char* const pares[][2] = {{"LblTotal1", "TxtTotal1"}, {"LblTotal2", "TxtTotal2"}, {"LblTotFin", "TxtTotFin"}};
    // The pairs take columns 4–5, 6–7 and 8–9, which is why formatoFila stops at column 9.
    int columna = 4;
    for (const auto& par : pares) {
        ponerPar(*form, t + 4, columna, QLatin1String(par[0]));
        ponerPar(*form, t + 5, columna, QLatin1String(par[1]));
        columna += 2;
    }
}

void PasarGrillaExcel(platform::Form* form, platform::FlexGrid* grilla, const QString& titulo, bool ajuste)
{
    // The window's grid and totals are read to the end.
    const platform::KeepLoaded mantener(form);
    try {
        // Cancelling the question, the template or the start row ends the
        // export as the user asked: nothing is written and nothing told.
        GL_Respuesta = ConfirmarLibroExcel(QStringLiteral("Excel"));
        // The checks short-circuit, so the template dialog opens only after OK, and the start row
        // is asked only after a template is chosen.
        if (GL_Respuesta != platform::vbOK || !ElegirPlantillaExcel() || !PedirFilaInicio(GL_PlanillaGrilla))
            return;
        AbrirLibroExcel();
        TomarLibroExcel();
        TomarHojaExcel();
        hoja().setWrapText(ajuste);
        platform::setScreenMousePointer(platform::vbHourglass);
        TituloGrillaExcel(titulo);
        // A missing grid is found only after the title block is written. The catch then gives the
        // failure notice with those rows left in the sheet.
        if (!grilla)
            throw platform::ClassicError(424, QStringLiteral("Object required"));
        for (int c = 0; c < grilla->Cols(); ++c) {
            platform::CellRef celda = hoja().Cells(GL_FilaExcel, c + 1);
            celda.setValue(grilla->TextMatrix(0, c).toUpper());
            celda.setBold(true);
        }
        GL_FilaExcel++;
        {
            // Row 0 holds the column titles, so the progress counts Rows()-1 data rows. The block
            // closes the progress before the totals are written.
            ExportProgress avance(GL_PlanillaGrilla, form, grilla->Rows() - 1);
            for (int r = 1; r < grilla->Rows(); ++r) {
                for (int c = 0; c < grilla->Cols(); ++c) {
                    GL_ColExcel = c + 1;
                    platform::CellRef celda = hoja().Cells(GL_FilaExcel, GL_ColExcel);
                    celda.setHorizontalAlignment(xlCenter);
                    celda.setVerticalAlignment(xlTop);
                    // The grid knows what its cell holds: a cell it holds as
                    // a number is one, whatever its text looks like (a month
                    // no movement reached shows the digit zero).
                    celda.setValue(ValorCeldaGrilla(grilla->TextMatrix(r, c),
                                                    grilla->KindMatrix(r, c) == platform::flexCellNumber));
                }
                GL_FilaExcel++;
                avance.rowDone();
            }
        }
        TotalesGrillaExcel(form);
        platform::setScreenMousePointer(platform::vbDefault);
        MostrarPlanilla(GL_PlanillaGrilla);
    } catch (...) {
        // The catch restores the pointer, since the hourglass set earlier would otherwise stay on
        // after a failure.
        platform::setScreenMousePointer(platform::vbDefault);
        AvisarFallaPlanilla();
    }
}
