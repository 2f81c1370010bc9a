// The movement selection over ten years and every company (about 100,000
// movements) sent to a workbook with its Excel button, the way a person
// exports a heavy household's history: OK at the question, the template
// proposed, the start row 10; a real .xlsx file is written. Its time is
// printed beside a bare SQLCipher reading of the same rows, and its peak
// resident memory beside the resident memory just before the press.
#include "export_bench.h"

#include "administration/FrmAdmXEmp.h"
#include "platform/forms/controls.h"
#include "platform/memory_release.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "platform/services/workbook.h"
#include "platform/widgets/flexgrid.h"
#include "shared/ModFuncion.h"
#include "support/bench_timing.h"
#include "support/fake_services.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>
#include <cstdio>

namespace {

// A field of /proc/self/status ("VmRSS", "VmHWM"), MB; -1 when unreadable.
double estadoMb(const char* campo)
{
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefijo = QByteArray(campo) + ':';
    for (const QByteArray& linea : estado.readAll().split('\n'))
        if (linea.startsWith(prefijo))
            return linea.mid(prefijo.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The kernel's peak resident figure brought down to the present one, so
// that the peak read afterwards is the peak of what ran in between.
bool reiniciarPico()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The rows of the period in due-date order, read whole, as the grid
// holds them.
int leerBare(const QString& ruta, const QByteArray& desde, const QByteArray& hasta)
{
    sqlite3* h = bench_support::abrirBare(ruta);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT DADM_FECVTO, DADM_FECDOC, DADM_FECPAG, DADM_EMPRESA, DADM_TIPOMOV, DADM_TIPO, "
                       "DADM_TIPDOC, DADM_DOCUM, DADM_IMPAPAG, DADM_IMPPAGADO, DADM_FOPA, DADM_CHEQUE, DADM_BANCO, "
                       "DADM_MARCA FROM DAdmin WHERE DADM_FECVTO >= ?1 AND DADM_FECVTO <= ?2 ORDER BY DADM_FECVTO",
                       -1, &s, nullptr);
    sqlite3_bind_text(s, 1, desde.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, hasta.constData(), -1, SQLITE_TRANSIENT);
    int filas = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            (void)sqlite3_column_text(s, c);
        ++filas;
    }
    sqlite3_finalize(s);
    sqlite3_close(h);
    return filas;
}

} // namespace

void medirExportacion(const QString& ruta, testing_support::FakeServices& fakes)
{
    const QDate hoy = platform::today();
    const QDate desde = hoy.addYears(-10);
    platform::XlsxWorkbookWriter xlsx;
    platform::WorkbookWriter* antes = platform::setWorkbookWriter(&xlsx);

    FrmAdmXEmpForm& seleccion = FrmAdmXEmp();
    seleccion.LK_FecDesde = desde;
    seleccion.LK_FecHasta = hoy;
    seleccion.LK_OptFDef = 1;
    seleccion.LK_OptEDef = 0;
    seleccion.Show();
    QCoreApplication::processEvents();
    seleccion.CmdOK_Click();
    const int filas = platform::control<platform::FlexGrid>(seleccion, QStringLiteral("FlxGrd0"))->Rows() - 1;

    QString libro;
    double residenteAntes = 0;
    double pico = -1;
    const auto responder = [&] {
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.acceptProposedFile();
        fakes.dialogs.type(QStringLiteral("10"));
    };
    const auto exportar = [&] {
        seleccion.CmdExcel_Click();
        libro = fakes.desktop.calls().isEmpty() ? QString() : fakes.desktop.calls().last().args.value(0);
    };
    // The memory of the first press, measured from the heap as the window
    // leaves it (free pages handed back), before any export has grown it.
    responder();
    platform::releaseMemoryNow();
    const bool conPico = reiniciarPico();
    residenteAntes = estadoMb("VmRSS");
    exportar();
    if (conPico)
        pico = estadoMb("VmHWM") - residenteAntes;
    const qint64 bytes = QFileInfo(libro).size();
    const double exportarMs = bench_support::medianMs(
        [&] {
            QFile::remove(libro);
            responder();
        },
        exportar, 3);
    QFile::remove(libro);
    seleccion.Unload();
    platform::setWorkbookWriter(antes);

    int filasBare = 0;
    const double bare = bench_support::medianMs(
        [] {},
        [&] {
            filasBare = leerBare(ruta, desde.toString(Qt::ISODate).toUtf8(), hoy.toString(Qt::ISODate).toUtf8());
        },
        3);

    std::printf("\nthe selection's workbook over ten years: %d rows (bare %d), a file of %.1f MB; resident memory "
                "before the press %.0f MB\n",
                filas, filasBare, bytes / 1e6, residenteAntes);
    bench_support::printFigures("export ms", {
                                                 {"movement selection over ten years to a workbook", exportarMs, bare,
                                                  3000},
                                             });
    if (pico < 0)
        std::printf("peak resident memory of the export: not measured (/proc/self/clear_refs cannot be written)\n");
    else
        std::printf("%-48s %12.1f MB above before the press, goal %.0f MB  %s\n", "peak resident memory of the export",
                    pico, 100.0, pico < 100 ? "met" : "NOT MET");
}
