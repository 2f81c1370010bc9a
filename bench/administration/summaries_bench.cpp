// Speed of the three administration summaries over the main database of
// the administration benchmark (100,000 movements over ten years): each
// computed over the last year ("&Aceptar" with every filter empty and every
// status; the monthly accumulation over 12 months), beside a bare SQLCipher
// baseline that reads the same rows in the same order and judges them by
// the same dates; the selection and the comparison over the whole ten years
// too (the accumulation spans a year at most). Each summary's first press
// after its window opens, which reads the table cold as after a start, is a
// figure of its own beside the later presses. Opening the selection, whose
// lists are filled from every movement, is measured the first time in the
// process (what a person meets after a start) and then as the median of
// later openings, beside a bare reading of what its lists show.
#include "summaries_bench.h"

#include "administration/FrmAdmCIG.h"
#include "administration/FrmAdmXEmp.h"
#include "administration/FrmAdmXMes.h"
#include "frame/MDITalven.h"
#include "platform/db/connection_pool.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/widgets/flexgrid.h"
#include "support/bench_timing.h"

#include <QApplication>
#include <QLineEdit>
#include <sqlcipher/sqlite3.h>
#include <cstdio>

namespace {

using bench_support::abrirBare;
using bench_support::medianMs;

constexpr int kVeces = 5;

// Every row in the order given, the dates and amounts a summary judges
// read from each, and the rows of the period read whole, as a grid shows
// them.
int leerBare(const QString& ruta, const char* orden, const QByteArray& desde, const QByteArray& hasta)
{
    sqlite3* h = abrirBare(ruta);
    const QByteArray sql = QByteArray("SELECT rowid, DADM_FECVTO, DADM_EMPRESA, DADM_IMPAPAG, DADM_IMPPAGADO, "
                                      "DADM_MARCA FROM DAdmin ORDER BY ")
        + orden;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql.constData(), -1, &s, nullptr);
    sqlite3_stmt* fila = nullptr;
    sqlite3_prepare_v2(h, "SELECT * FROM DAdmin WHERE rowid = ?1", -1, &fila, nullptr);
    int filas = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const char* vto = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        if (!vto || qstrcmp(vto, desde.constData()) < 0 || (!hasta.isEmpty() && qstrcmp(vto, hasta.constData()) > 0))
            continue;
        sqlite3_bind_int64(fila, 1, sqlite3_column_int64(s, 0));
        if (sqlite3_step(fila) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(fila); ++c)
                (void)sqlite3_column_text(fila, c);
        sqlite3_reset(fila);
        ++filas;
    }
    sqlite3_finalize(fila);
    sqlite3_finalize(s);
    sqlite3_close(h);
    return filas;
}

// The lists of the selection read bare: the companies, forms of payment,
// document types and banks whole, and the concept and cheque of every
// movement in concept order.
void listasBare(const QString& ruta)
{
    sqlite3* h = abrirBare(ruta);
    for (const char* sql : {"SELECT * FROM TEmpresas", "SELECT * FROM TFOPA", "SELECT * FROM TTipoDoc",
                            "SELECT * FROM TBancos", "SELECT DADM_DOCUM, DADM_CHEQUE FROM DAdmin ORDER BY DADM_DOCUM"}) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                (void)sqlite3_column_text(s, c);
        sqlite3_finalize(s);
    }
    sqlite3_close(h);
}

template <class F>
F& mostrar(F& f, const QDate& desde, const QDate& hasta)
{
    f.LK_FecDesde = desde;
    f.LK_FecHasta = hasta;
    f.LK_OptFDef = 1;
    f.LK_OptEDef = 0;
    f.Show();
    QCoreApplication::processEvents();
    return f;
}

// A summary's "Aceptar" over a period: the first press after its window
// opens as after a start, with no connection kept from before and so no
// page of the file decrypted yet (the median over `veces` openings), and
// the later presses over the same window. The window is left open.
struct Pulsaciones {
    double primera;
    double despues;
};

template <class F>
Pulsaciones pulsar(F& f, const QDate& desde, const QDate& hasta, int veces)
{
    Pulsaciones p;
    p.primera = medianMs(
        [&] {
            f.Unload();
            db::pool::closeAll();
            mostrar(f, desde, hasta);
        },
        [&] { f.CmdOK_Click(); }, veces);
    p.despues = medianMs([] {}, [&] { f.CmdOK_Click(); }, veces);
    return p;
}

} // namespace

void medirResumenes(const QString& ruta)
{
    const QDate hoy = platform::today();
    const QDate desde = hoy.addDays(-365);
    const QDate diezAnios = hoy.addYears(-10);
    const QByteArray desdeIso = desde.toString(Qt::ISODate).toUtf8();
    const QByteArray hastaIso = hoy.toString(Qt::ISODate).toUtf8();
    const QByteArray diezAniosIso = diezAnios.toString(Qt::ISODate).toUtf8();

    FrmAdmXEmpForm& seleccion = FrmAdmXEmp();
    const double primeraApertura = medianMs([] {}, [&] { mostrar(seleccion, desde, hoy); }, 1);
    const double abrirSeleccion = medianMs([&] { seleccion.Unload(); },
                                           [&] { mostrar(seleccion, desde, hoy); }, kVeces);
    seleccion.Unload();
    const Pulsaciones seleccionAnio = pulsar(seleccion, desde, hoy, kVeces);
    const int filasSeleccion = platform::control<platform::FlexGrid>(seleccion, QStringLiteral("FlxGrd0"))->Rows() - 1;
    const Pulsaciones seleccionDiez = pulsar(seleccion, diezAnios, hoy, 3);
    const int filasDiez = platform::control<platform::FlexGrid>(seleccion, QStringLiteral("FlxGrd0"))->Rows() - 1;
    seleccion.Unload();
    const double listasBareMs = medianMs([] {}, [&] { listasBare(ruta); }, kVeces);
    int filasBare = 0;
    const double seleccionBare
        = medianMs([] {}, [&] { filasBare = leerBare(ruta, "DADM_FECVTO", desdeIso, hastaIso); }, kVeces);

    FrmAdmCIGForm& comparativo = FrmAdmCIG();
    const Pulsaciones comparativoAnio = pulsar(comparativo, desde, hoy, kVeces);
    const Pulsaciones comparativoDiez = pulsar(comparativo, diezAnios, hoy, 3);
    comparativo.Unload();
    const double diezBare = medianMs([] {}, [&] { leerBare(ruta, "DADM_FECVTO", diezAniosIso, hastaIso); }, 3);

    FrmAdmXMesForm& acumulado = FrmAdmXMes();
    const Pulsaciones acumuladoAnio = pulsar(acumulado, desde, hoy, kVeces);
    const QString empresas = platform::control<QLineEdit>(acumulado, QStringLiteral("TxtTotMov"))->text();
    acumulado.Unload();
    const QByteArray primerMes = QDate(hoy.year(), hoy.month(), 1).addMonths(-11).toString(Qt::ISODate).toUtf8();
    const double acumuladoBare
        = medianMs([] {}, [&] { leerBare(ruta, "DADM_EMPRESA", primerMes, QByteArray()); }, kVeces);

    std::printf("\nsummaries over the last year: %d rows selected (bare %d), %s companies accumulated; "
                "over ten years: %d rows selected\n"
                "the monthly accumulation spans 12 months at most (its months box keeps 1 to 12), over every "
                "movement due since: its 12-month figure is its longest period\n"
                "the first press after opening reads the table cold, as after a start; the bare baseline opens a "
                "connection of its own each time, so it always reads cold\n",
                filasSeleccion, filasBare, qPrintable(empresas), filasDiez);
    bench_support::printFigures(
        "form ms", {
                       {"open the selection (lists filled), first time", primeraApertura, listasBareMs, 500},
                       {"open the selection (lists filled)", abrirSeleccion, listasBareMs, 500},
                       {"movement selection over a year, first press", seleccionAnio.primera, seleccionBare, 500},
                       {"movement selection over a year", seleccionAnio.despues, seleccionBare, 500},
                       {"income and expense comparison over a year, first press", comparativoAnio.primera,
                        seleccionBare, 500},
                       {"income and expense comparison over a year", comparativoAnio.despues, seleccionBare, 500},
                       {"monthly accumulation over 12 months, first press", acumuladoAnio.primera, acumuladoBare, 500},
                       {"monthly accumulation over 12 months", acumuladoAnio.despues, acumuladoBare, 500},
                       {"movement selection over ten years, first press", seleccionDiez.primera, diezBare, 1000},
                       {"movement selection over ten years", seleccionDiez.despues, diezBare, 1000},
                       {"income and expense comparison over ten years, first press", comparativoDiez.primera,
                        diezBare, 1000},
                       {"income and expense comparison over ten years", comparativoDiez.despues, diezBare, 1000},
                   });
}
