#include "output/planilla_excel.h"

#include "frame/FrmSysLogin.h"
#include "platform/classic_error.h"
#include "platform/services/clock.h"
#include "platform/services/common_dialog.h"
#include "platform/services/messagebox.h"
#include "platform/services/workbook.h"
#include "shared/number_text.h"

namespace {

[[noreturn]] void fallar(int numero, const QString& motivo) { throw platform::ClassicError(numero, motivo); }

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
        planilla.Archivo.clear();
        if (!dialogo.ShowOpen())
            return false;
        planilla.Archivo = dialogo.FileName;
    } catch (...) {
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
    if (!numero)
        fallar(13, QStringLiteral("Type mismatch"));
    const auto fila = number_text::roundHalfEven(*numero, -32768, 32767);
    if (!fila)
        fallar(6, QStringLiteral("Overflow"));
    planilla.FilaInicio = qint16(*fila);
    return true;
}

void AbrirLibro(PlanillaExcel& planilla)
{
    platform::Workbooks& libros = aplicacion(planilla).workbooks();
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

void MostrarPlanilla(PlanillaExcel& planilla) { aplicacion(planilla).setVisible(true); }

platform::Worksheet& HojaDe(PlanillaExcel& planilla)
{
    if (!planilla.Hoja)
        fallar(91, QStringLiteral("No worksheet"));
    return *planilla.Hoja;
}

QVariant FechaDeHoy() { return platform::today(); }

QString HoraActual() { return platform::now().time().toString(QStringLiteral("HH:mm:ss")); }
