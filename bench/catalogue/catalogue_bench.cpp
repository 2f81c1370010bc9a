// Speed of the catalogue over a main database holding 20,000 materials:
// opening the catalogue form (load, activation and the first material on
// screen) and filling the summary grid with every material. Each figure is
// printed beside a bare SQLCipher baseline doing the same database work in
// the same run: the table's keys in order and the first row, and every row
// read in code order.
#include "catalogue/FrmAdmMat.h"
#include "catalogue/FrmMatXMat.h"
#include "catalogue/catalogue_wiring.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "platform/widgets/flexgrid.h"
#include "support/bench_timing.h"
#include "support/demo/demo_data.h"

#include <QTemporaryDir>
#include <sqlcipher/sqlite3.h>
#include <cstdio>

namespace {

constexpr int kMateriales = 20000;

using bench_support::abrirBare;
using bench_support::medianMs;

void leerTodo(sqlite3* h, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            (void)sqlite3_column_text(s, c);
    sqlite3_finalize(s);
}

// What opening the form asks of the database: the keys of every row in
// table order, then the first row whole.
void abrirBareCatalogo(const QString& ruta)
{
    sqlite3* h = abrirBare(ruta);
    leerTodo(h, "SELECT rowid FROM DMaterial");
    leerTodo(h, "SELECT * FROM DMaterial WHERE rowid = (SELECT min(rowid) FROM DMaterial)");
    sqlite3_close(h);
}

// What the summary reads: every row in code order.
void resumenBare(const QString& ruta)
{
    sqlite3* h = abrirBare(ruta);
    leerTodo(h, "SELECT * FROM DMaterial ORDER BY DMAT_CODMAT");
    sqlite3_close(h);
}

} // namespace

int main(int argc, char** argv)
{
    bench_support::BenchProgram programa(argc, argv);
    QTemporaryDir dir;
    const QString ruta = bench_support::carpetaLlena(
        dir, [](db::Database& principal) { demo::fillMateriales(principal, kMateriales, 2026); });
    if (ruta.isEmpty())
        return 1;
    bench_support::showMainWindow({registerCatalogueProcedures});

    const double abrir = medianMs([] { FrmAdmMat().Unload(); },
                                  [] {
                                      MostrarModulo(QStringLiteral("Catalogador"), &MDITalven());
                                      FrmAdmMat().Activar();
                                  },
                                  15);
    const double abrirBare = medianMs([] {}, [&] { abrirBareCatalogo(ruta); }, 15);

    FrmAdmMat().VerSeleccion(QString());
    FrmMatXMatForm& resumen = FrmMatXMat();
    const double llenar = medianMs([] {}, [&] { resumen.CmdOK_Click(); }, 7);
    const double llenarBare = medianMs([] {}, [&] { resumenBare(ruta); }, 7);
    const int filas = resumen.grilla() ? resumen.grilla()->Rows() - 1 : -1;

    std::printf("\nmaterials: %d, rows in the summary grid: %d\n", kMateriales, filas);
    bench_support::printFigures("catalogue ms", {
                                                    {"open the catalogue", abrir, abrirBare, 200},
                                                    {"fill the summary grid", llenar, llenarBare, 300},
                                                });
    return 0;
}
