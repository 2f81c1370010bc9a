// Speed of the household administration over a main database holding
// 100,000 movements over ten years: opening the module on the first
// movement due today (load, activation with its query, start position and
// display), and a quick search of a company over the eight searched fields.
// Each figure is printed beside a bare SQLCipher baseline doing the same
// database work in the same run. The three summaries follow over the same
// folder (summaries_bench.cpp), then the selection's workbook over the ten
// years (export_bench.cpp).
#include "administration/FrmAdmAdm.h"
#include "administration/administration_wiring.h"
#include "export_bench.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "output/output_wiring.h"
#include "platform/forms/controls.h"
#include "platform/forms/keys.h"
#include "platform/widgets/data_control.h"
#include "shared/conexion.h"
#include "support/demo/demo_data.h"
#include "support/bench_timing.h"
#include "summaries_bench.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlcipher/sqlite3.h>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMovimientos = 100000;

using bench_support::abrirBare;
using bench_support::medianMs;

void leerFila(sqlite3* h, sqlite3_int64 rowid)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "SELECT * FROM DAdmin WHERE rowid = ?1", -1, &s, nullptr);
    sqlite3_bind_int64(s, 1, rowid);
    if (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            (void)sqlite3_column_text(s, c);
    sqlite3_finalize(s);
}

// Every key in stored order, then the first row due today or later read.
void abrirBareEnHoy(const QString& ruta, const QDate& hoy)
{
    sqlite3* h = abrirBare(ruta);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "SELECT rowid, DADM_FECVTO FROM DAdmin", -1, &s, nullptr);
    const QByteArray dia = hoy.toString(Qt::ISODate).toUtf8();
    std::vector<sqlite3_int64> claves;
    sqlite3_int64 primera = -1;
    while (sqlite3_step(s) == SQLITE_ROW) {
        claves.push_back(sqlite3_column_int64(s, 0));
        const char* vto = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        if (primera < 0 && vto && qstrcmp(vto, dia.constData()) >= 0)
            primera = claves.back();
    }
    sqlite3_finalize(s);
    leerFila(h, primera >= 0 ? primera : claves.back());
    sqlite3_close(h);
}

// The keys of the rows holding the text in any of the eight fields, newest
// due date first, and the first row read.
void buscarBare(const QString& ruta, const QString& texto)
{
    sqlite3* h = abrirBare(ruta);
    QString sql = QStringLiteral("SELECT rowid FROM DAdmin WHERE ");
    QStringList partes;
    for (const char* campo : {"DADM_EMPRESA", "DADM_FOPA", "DADM_DOCUM", "DADM_IDAPLICA", "DADM_NOTAS", "DADM_VINCULO",
                              "DADM_CHEQUE", "DADM_BANCO"})
        partes << QStringLiteral("%1 LIKE ?1").arg(QLatin1String(campo));
    sql += partes.join(QStringLiteral(" OR ")) + QStringLiteral(" ORDER BY DADM_FECVTO DESC, DADM_EMPRESA");
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &s, nullptr);
    const QByteArray patron = (QStringLiteral("*") + texto + QStringLiteral("*")).toUtf8();
    sqlite3_bind_text(s, 1, patron.constData(), -1, SQLITE_TRANSIENT);
    std::vector<sqlite3_int64> claves;
    while (sqlite3_step(s) == SQLITE_ROW)
        claves.push_back(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    if (!claves.empty())
        leerFila(h, claves.front());
    sqlite3_close(h);
}

} // namespace

int main(int argc, char** argv)
{
    bench_support::BenchProgram programa(argc, argv);
    QTemporaryDir dir;
    const QString ruta = bench_support::carpetaLlena(
        dir, [](db::Database& principal) { demo::fillMovimientos(principal, kMovimientos, 2026); });
    if (ruta.isEmpty())
        return 1;
    bench_support::showMainWindow({registerAdministrationProcedures, registerOutputProcedures});
    // "bench_administration exportacion" measures the workbook alone.
    if (argc > 1 && qstrcmp(argv[1], "exportacion") == 0) {
        medirExportacion(ruta, programa.fakes());
        return 0;
    }
    const QDate hoy = programa.fakes().clock.now().date();
    FrmAdmAdmForm& f = FrmAdmAdm();

    const double abrir = medianMs([&] { f.Unload(); },
                                  [&] {
                                      // Showing it activates it: the query runs and the
                                      // start position is found.
                                      MostrarModulo(QStringLiteral("Administracion"), &MDITalven());
                                      QCoreApplication::processEvents();
                                  },
                                  11);
    const double abrirBare = medianMs([] {}, [&] { abrirBareEnHoy(ruta, hoy); }, 11);
    platform::DataControl* datos = platform::control<platform::DataControl>(f, QStringLiteral("DTAdmin"));
    const QString vto = datos->Recordset().Fields(QStringLiteral("DADM_FECVTO")).Value().toDate().toString(Qt::ISODate);

    auto* busca = platform::control<QComboBox>(f, QStringLiteral("CmbBusca"));
    const QString texto = QStringLiteral("EDENOR");
    const double buscar = medianMs(
        [&] {
            f.TBar_ButtonClick(8);
            busca->setEditText(texto);
        },
        [&] { f.CmbBusca_KeyDown(platform::vbKeyReturn, 0); }, 11);
    const int encontrados = datos->Recordset().RecordCount();
    const double buscarBareMs = medianMs([] {}, [&] { buscarBare(ruta, texto); }, 11);

    std::printf("\nmovements: %d, start row due %s (today %s), rows found for %s: %d\n", kMovimientos, qPrintable(vto),
                qPrintable(hoy.toString(Qt::ISODate)), qPrintable(texto), encontrados);
    bench_support::printFigures("form ms", {
                                               {"open on the first movement due today", abrir, abrirBare, 200},
                                               {"quick search over eight fields", buscar, buscarBareMs, 100},
                                           });
    f.Unload();
    medirResumenes(ruta);
    medirExportacion(ruta, programa.fakes());
    return 0;
}
