// An export whose workbook file cannot be written: the person is told which
// file and why (no space left, a folder that cannot be written, a file in
// use, a workbook that was never put together), the same way from a
// module's records and from a summary grid, and nothing of the workbook is
// held once the box is up.
#include "output/output_fixture.h"

#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "platform/services/workbook.h"
#include "platform/widgets/flexgrid.h"
#include "shared/globales.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A writer whose file fails as the system reports it, with the rows or
// when the workbook is put together. It tells how many boxes had been
// shown when the failed file was let go.
class EscritorQueFalla : public platform::WorkbookWriter {
public:
    // The writer keeps the dialogs fake so that an output can record how many boxes had been shown
    // at the moment it is destroyed.
    explicit EscritorQueFalla(testing_support::FakeDialogs& cajas) : m_cajas(cajas) {}
    int error = ENOSPC;
    bool sinTerminar = false; // never put together, whatever the system said
    // When true, writeRows fails; when false, the rows are taken and finish fails, which it always
    // does.
    bool conLasFilas = false;
    // Outputs created and not yet destroyed; 0 after an export means the workbook's output was let
    // go.
    int vivas = 0;
    // Stays -1 until an output is destroyed for the first time.
    qsizetype cajasAlSoltar = -1;

    // begin never fails: each call returns a new output tied to this writer.
    std::unique_ptr<platform::WorkbookOutput> begin(const platform::Workbook&, QString*) override
    {
        return std::make_unique<Salida>(*this);
    }

private:
    class Salida : public platform::WorkbookOutput {
    public:
        // Creating an output adds to the writer's count, and destroying it subtracts, so an output
        // that is never destroyed leaves a count above zero.
        explicit Salida(EscritorQueFalla& e) : m_e(e) { ++m_e.vivas; }
        ~Salida() override
        {
            --m_e.vivas;
            // Records the box count at destruction. The test compares it with the count before the
            // export to place the release between the question and the error box.
            m_e.cajasAlSoltar = m_e.m_cajas.messages().size();
        }
        // A failure reason is written only when the caller passes somewhere to put it.
        bool writeRows(int, const platform::Worksheet&, int, QString* why) override
        {
            if (m_e.conLasFilas && why)
                *why = QStringLiteral("rows refused");
            return !m_e.conLasFilas;
        }
        // finish always fails, so an export through this writer never ends with a saved file,
        // whichever stage conLasFilas picks.
        bool finish(const platform::Workbook&, const QString&, QString* why) override
        {
            if (why)
                *why = QStringLiteral("file refused");
            return false;
        }
        int systemError() const override { return m_e.error; }
        platform::FileFailure failure() const override
        {
            // The failure kind decides the wording of the box: Unfinished when sinTerminar is set,
            // otherwise the kind platform::fileFailureOf derives from the configured error number.
            return m_e.sinTerminar ? platform::FileFailure::Unfinished : platform::fileFailureOf(m_e.error);
        }

    private:
        EscritorQueFalla& m_e;
    };
    testing_support::FakeDialogs& m_cajas;
};

class ExcelFalla : public OutputFixture {
protected:
    void SetUp() override
    {
        OutputFixture::SetUp();
        // The failing writer is installed before any export runs, so both exports write through
        // it.
        platform::setWorkbookWriter(&escritor);
        // One administration record, so the records export has rows to pass to writeRows.
        agregar(principal(), QStringLiteral("DAdmin"),
                {{"DADM_FECVTO", QDate(2004, 3, 25)}, {"DADM_EMPRESA", "EDENOR"}, {"DADM_TIPOMOV", "S"},
                 {"DADM_IMPAPAG", 12.5}, {"DADM_IMPPAGADO", 0}, {"DADM_MARCA", "NC"}});
        administracion = &modulo(QStringLiteral("FrmAdmAdm"));
        seleccion = &informe(QStringLiteral("FrmAdmXEmp"));
        // A 2 by 2 grid with no fixed columns: a heading row, then one company with an amount
        // text.
        grilla = platform::control<platform::FlexGrid>(*seleccion, QStringLiteral("FlxGrd0"));
        grilla->setRows(2);
        grilla->setCols(2);
        grilla->setFixedCols(0);
        grilla->setTextMatrix(0, 0, QStringLiteral("Empresa/Concepto"));
        grilla->setTextMatrix(1, 0, QStringLiteral("EDENOR"));
        grilla->setTextMatrix(1, 1, QStringLiteral("12,50$"));
    }

    // The administration's records, as its PasarExcel runs them.
    void exportarRegistros()
    {
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/Ingresos y Egresos.xls"));
        fakes.dialogs.type(QStringLiteral("10"));
        // Reset before each run, as for the record exports in the data tests, so no value left by
        // an earlier run is carried over.
        GL_LibroExcel = 0;
        callFrameProcedure(QStringLiteral("IniciarExcelDat"));
        callFrameProcedure(QStringLiteral("PasarDatosExcel"), {formArgument(administracion)});
        callFrameProcedure(QStringLiteral("LiberarExcelDat"));
    }
    // A summary's grid, as its Excel button runs it.
    void exportarGrilla()
    {
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/ConsultasGrales.xls"));
        fakes.dialogs.type(QStringLiteral("10"));
        callFrameProcedure(QStringLiteral("IniciarExcel"));
        // The grid is passed as a QObject* in a QVariant, after the form it belongs to and the
        // report title.
        callFrameProcedure(QStringLiteral("PasarGrillaExcel"),
                           {formArgument(seleccion), QVariant::fromValue<QObject*>(grilla), QStringLiteral("Informe"), 0});
        callFrameProcedure(QStringLiteral("LiberarExcel"));
    }

    // fakes belongs to the base fixture, which is built before this member, so the reference is
    // bound to a constructed object.
    EscritorQueFalla escritor{fakes.dialogs};
    platform::Form* administracion = nullptr;
    platform::Form* seleccion = nullptr;
    platform::FlexGrid* grilla = nullptr;
};

} // namespace

TEST_F(ExcelFalla, TheBoxNamesTheFileAndTheCauseFromEveryExport)
{
    const QString carpetaTemp = QDir::toNativeSeparators(carpeta() + QStringLiteral("Temp"));
    const struct {
        int error;
        QString motivo;
        // Only the last cause sets this: its error number is 0, and the Unfinished kind alone
        // decides its wording.
        bool sinTerminar = false;
    } causas[] = {
        {ENOSPC, QStringLiteral("No queda espacio libre en el disco de la carpeta ") + carpetaTemp
                     + QStringLiteral(".\r\nLibere espacio en el disco y vuelva a generar Excel.")},
        {EROFS, QStringLiteral("No es posible escribir en la carpeta ") + carpetaTemp
                    + QStringLiteral(": no tiene permiso, o el disco es de solo lectura.\r\n"
                                     "Corrija los permisos de la carpeta y vuelva a generar Excel.")},
        {EACCES, QStringLiteral("No es posible escribir en la carpeta ") + carpetaTemp
                     + QStringLiteral(": no tiene permiso, o el disco es de solo lectura.\r\n"
                                      "Corrija los permisos de la carpeta y vuelva a generar Excel.")},
        {EBUSY, QStringLiteral("El archivo está en uso por otro programa.\r\n"
                               "Ciérrelo en ese programa y vuelva a generar Excel.")},
        {EIO, QStringLiteral("No fue posible escribir el archivo en el disco.\r\n"
                             "Revise el disco y la carpeta, y vuelva a generar Excel.")},
        {0,
         QStringLiteral("La planilla no se terminó de armar: el proceso que la arma no pudo iniciarse, se interrumpió "
                        "o dejó de responder.\r\nVuelva a generar Excel."),
         true},
    };
    const struct {
        const char* cual;
        std::function<void()> exportar;
        QString archivo;
    } exportaciones[] = {
        {"the administration's records", [this] { exportarRegistros(); }, QStringLiteral("Ingresos y Egresos.xlsx")},
        {"the selection's grid", [this] { exportarGrilla(); }, QStringLiteral("ConsultasGrales.xlsx")},
    };
    // 2 exports × 6 causes × 2 failing stages make 24 runs, each with its own expected box.
    for (const auto& e : exportaciones)
        for (const auto& c : causas)
            for (bool conLasFilas : {false, true}) {
                const std::string caso = std::string(e.cual) + ", "
                                         + (c.sinTerminar ? "unfinished" : std::strerror(c.error))
                                         + (conLasFilas ? ", with the rows" : ", putting it together");
                escritor.error = c.error;
                escritor.sinTerminar = c.sinTerminar;
                escritor.conLasFilas = conLasFilas;
                const qsizetype antes = fakes.dialogs.messages().size();
                e.exportar();
                // Each run shows exactly two boxes: the question, then the error.
                ASSERT_EQ(fakes.dialogs.messages().size(), antes + 2) << caso << ": " << cajas().join('\n').toStdString();
                const auto& caja = fakes.dialogs.messages().last();
                // The box names the workbook's full path in native separators, inside the Temp
                // folder, followed by the wording for the cause.
                EXPECT_EQ(caja.text, QStringLiteral("ERROR: No se pudo grabar la planilla de Excel (")
                                         + QDir::toNativeSeparators(carpeta() + QStringLiteral("Temp/") + e.archivo)
                                         + QStringLiteral(").\r\n") + c.motivo)
                    << caso;
                EXPECT_EQ(caja.title, QStringLiteral("Error de Seleccion.....")) << caso;
                EXPECT_EQ(caja.style, 16) << caso;
                // A count other than 0 means an output created for this run was never destroyed.
                EXPECT_EQ(escritor.vivas, 0) << caso << ": the workbook's file is still held";
                // When the output was destroyed, only the question (antes + 1) had been recorded,
                // so the output is released before the error box is shown.
                EXPECT_EQ(escritor.cajasAlSoltar, antes + 1) << caso << ": the file was let go after the box, not before";
                // The count covers every run so far, so 0 means no failed export in the loop ever
                // asked the desktop to open a file.
                EXPECT_EQ(fakes.desktop.count(QStringLiteral("open")), 0) << caso;
            }
}
