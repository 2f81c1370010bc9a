/*
 * Carries out the steps of a spreadsheet export on one PlanillaExcel: make the application, choose
 * the template, ask for the start row, open or take the workbook, take its first sheet and show
 * it. Each step needs the one before it: without IniciarPlanilla, or after LiberarPlanilla, the
 * workbook calls raise error 429, and TomarHoja and HojaDe raise 91 without a workbook or sheet.
 * Failures are thrown as ClassicError with a classic error number, and AvisarFallaPlanilla turns
 * the caught one into a notice. ExportProgress runs while the rows are written, sending finished
 * rows to the workbook and now and then yielding to the windows.
 */
#include "output/planilla_excel.h"

#include "frame/FrmSysLogin.h"
#include "platform/classic_error.h"
#include "platform/services/clock.h"
#include "platform/services/common_dialog.h"
#include "platform/services/messagebox.h"
#include "platform/services/workbook.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/widgets/bars.h"
#include "shared/ModMensajes.h"
#include "shared/number_text.h"
#include "shared/skip_on_error.h"

#include <algorithm>

namespace {

[[noreturn]] void fallar(int numero, const QString& motivo) { throw platform::ClassicError(numero, motivo); }

// The application made by IniciarPlanilla, or error 429 when there is none.
platform::SpreadsheetApplication& aplicacion(PlanillaExcel& planilla)
{
    if (!planilla.Aplicacion)
        fallar(429, QStringLiteral("No spreadsheet application"));
    return *planilla.Aplicacion;
}

} // namespace

void IniciarPlanilla(PlanillaExcel& planilla)
{
    planilla.Aplicacion = std::make_shared<platform::SpreadsheetApplication>();
    planilla.Libro = nullptr;
    planilla.Hoja = nullptr;
}

void LiberarPlanilla(PlanillaExcel& planilla)
{
    planilla.Aplicacion.reset();
    planilla.Libro = nullptr;
    planilla.Hoja = nullptr;
}

bool ElegirPlantilla(PlanillaExcel& planilla, const QString& archivo)
{
    try {
        // The dialog is shared: every property this choice relies on is set.
        platform::CommonDialog& dialogo = FrmSysLogin().ComDial();
        dialogo.Filter = QStringLiteral("Archivos con formato (*.xls)|*.xls|");
        dialogo.FilterIndex = 1;
        dialogo.InitDir = CarpetaPrograma() + QStringLiteral("Prototipos_XLS/");
        dialogo.FileName = archivo;
        // A name typed without its extension is looked for as a template.
        dialogo.DefaultExt = QStringLiteral("xls");
        dialogo.DialogTitle.clear();
        dialogo.CancelError = false;
        dialogo.Flags = 0;
        // Cleared before the dialog shows, so a cancelled choice leaves no template from an
        // earlier export.
        planilla.Archivo.clear();
        if (!dialogo.ShowOpen())
            return false;
        planilla.Archivo = dialogo.FileName;
    } catch (...) {
        // Any failure while setting up or showing the dialog still returns true with an empty
        // Archivo, so AbrirLibro adds a new empty workbook.
        planilla.Archivo.clear();
    }
    return true;
}

bool PedirFilaInicio(PlanillaExcel& planilla)
{
    const std::optional<QString> respuesta = platform::InputBoxOrCancel(
        QStringLiteral("Ingrese FILA de Inicio en la Planilla...."), QStringLiteral("Inicio de Planilla"),
        QStringLiteral("10"));
    if (!respuesta)
        return false;
    const auto numero = number_text::wholeNumber(*respuesta);
    // A text that reads as no whole number, the empty answer included, is error 13.
    if (!numero)
        fallar(13, QStringLiteral("Type mismatch"));
    const auto fila = number_text::roundHalfEven(*numero, -32768, 32767);
    // A number outside -32768..32767, such as 40000, is error 6.
    if (!fila)
        fallar(6, QStringLiteral("Overflow"));
    planilla.FilaInicio = qint16(*fila);
    return true;
}

void AbrirLibro(PlanillaExcel& planilla)
{
    platform::Workbooks& libros = aplicacion(planilla).workbooks();
    // An empty Archivo adds a new workbook, and any other name opens that file. GL_LibroExcel 1 is
    // what TomarLibro later takes, and GL_FilaExcel starts over at 0.
    planilla.Libro = planilla.Archivo.isEmpty() ? &libros.Add() : &libros.Open(planilla.Archivo, true);
    GL_LibroExcel = 1;
    GL_FilaExcel = 0;
}

void TomarLibro(PlanillaExcel& planilla) { planilla.Libro = &aplicacion(planilla).workbooks().Item(GL_LibroExcel); }

void TomarHoja(PlanillaExcel& planilla)
{
    if (!planilla.Libro)
        fallar(91, QStringLiteral("No workbook"));
    planilla.Hoja = &planilla.Libro->Worksheets(1);
}

namespace {

// The cells whose text was cut, named as a spreadsheet names them.
void avisarCeldasCortadas(const QStringList& celdas)
{
    constexpr int kNombradas = 10;
    // At most ten cells are named. With 13 cut cells, the first ten are listed, followed by " y 3
    // más".
    QString lista = celdas.mid(0, kNombradas).join(QStringLiteral(", "));
    if (celdas.size() > kNombradas)
        lista += QStringLiteral(" y %1 más").arg(celdas.size() - kNombradas);
    const QString cuales = celdas.size() == 1 ? QStringLiteral("de la celda ") : QStringLiteral("de las celdas ");
    platform::MsgBox(QStringLiteral("ATENCION: Una celda de Excel admite hasta 32767 caracteres.\r\n"
                                    "En la planilla se cortó a ese largo el texto ")
                         + cuales + lista + QStringLiteral("."),
                     48, QStringLiteral("Textos Recortados...."));
}

} // namespace

void MostrarPlanilla(PlanillaExcel& planilla)
{
    aplicacion(planilla).setVisible(true);
    if (planilla.Libro && !planilla.Libro->CutCells.isEmpty())
        avisarCeldasCortadas(planilla.Libro->CutCells);
}

void AvisarFallaPlanilla()
{
    try {
        // Rethrows the exception being handled, so this must be called inside a catch block. With
        // no active exception, throw; ends the program through std::terminate.
        throw;
    } catch (const platform::WorkbookFileError& falla) {
        MostrarErrorArchivoExcel(falla.file(), falla.why());
    } catch (...) {
        MostrarErrorExcel();
    }
}

ExportProgress::ExportProgress(PlanillaExcel& planilla, platform::Form* form, int rows) : planilla_(planilla)
{
    // bar_ stays null without a form or a PBInfoReg control. Rows are then still flushed and
    // yielded, with nothing shown.
    if (form)
        bar_ = platform::control<platform::ProgressBar>(*form, QStringLiteral("PBInfoReg"));
    if (bar_) {
        min_ = bar_->Min();
        max_ = bar_->Max();
        value_ = bar_->Value();
        bar_->setMin(0);
        // With zero rows the range is 0..1, never an empty range.
        bar_->setMax(std::max(rows, 1));
        bar_->setValue(0);
    }
    sinceYield_.start();
}

ExportProgress::~ExportProgress()
{
    if (!bar_)
        return;
    // Each value is put back, and a failure while doing so does not leave the destructor.
    skipOnError([&] {
        bar_->setMin(min_);
        bar_->setMax(max_);
        bar_->setValue(value_);
    });
}

void ExportProgress::rowDone()
{
    ++done_;
    // Raises error 91 when no sheet was taken, even before the flush.
    platform::Worksheet& hoja = HojaDe(planilla_);
    if (planilla_.Libro)
        planilla_.Libro->FinishRows(hoja, GL_FilaExcel);
    // A few times a second: often enough for the window to keep painting,
    // seldom enough to cost nothing beside the rows.
    constexpr int kEntrePausas = 40; // ms
    if (sinceYield_.elapsed() >= kEntrePausas)
        yield();
}

void ExportProgress::yield()
{
    if (bar_)
        skipOnError([&] { bar_->setValue(std::min(done_, bar_->Max())); });
    operation_.breathe();
    sinceYield_.restart();
}

platform::Worksheet& HojaDe(PlanillaExcel& planilla)
{
    if (!planilla.Hoja)
        fallar(91, QStringLiteral("No worksheet"));
    return *planilla.Hoja;
}

QVariant FechaDeHoy() { return platform::today(); }

// 24-hour time, e.g. 14:05:09.
QString HoraActual() { return platform::now().time().toString(QStringLiteral("HH:mm:ss")); }
