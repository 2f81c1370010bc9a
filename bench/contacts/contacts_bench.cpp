// Speed of the contacts form over a category of 10,000 contacts: opening
// the module until the first contact is shown (load, activation, the card),
// and moving to the next contact (the whole refresh that follows a move,
// the counts of linked records in the main database included). Each figure
// is printed beside a bare SQLCipher baseline doing the same database work
// in the same run.
#include "contacts/FrmAdmCnt.h"
#include "contacts/contacts_wiring.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "shared/conexion.h"
#include "support/demo/demo_data.h"
#include "support/bench_timing.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <sqlcipher/sqlite3.h>
#include <cstdio>

namespace {

using bench_support::abrirBare;
using bench_support::medianMs;

constexpr int kContactos = 10000;

void leerTodo(sqlite3* h, const char* sql, const QByteArray& parametro = QByteArray())
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
    if (!parametro.isNull())
        sqlite3_bind_text(s, 1, parametro.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            (void)sqlite3_column_text(s, c);
    sqlite3_finalize(s);
}

// The list in surname order (its keys) and the first contact's row.
void abrirListaBare(const QString& ruta)
{
    sqlite3* h = abrirBare(ruta);
    leerTodo(h, "SELECT rowid FROM DContactos ORDER BY AGE_APELLIDO, AGE_NOMBRE");
    leerTodo(h, "SELECT * FROM DContactos ORDER BY AGE_APELLIDO, AGE_NOMBRE LIMIT 1");
    sqlite3_close(h);
}

// One contact's row, then the main database opened afresh for the four
// counts of records linked to it.
void siguienteBare(const QString& categoria, const QString& principal, int fila)
{
    sqlite3* h = abrirBare(categoria);
    const QByteArray n = QByteArray::number(fila);
    leerTodo(h, "SELECT * FROM DContactos WHERE rowid = ?1", n);
    sqlite3_close(h);
    sqlite3* p = abrirBare(principal);
    const QByteArray id = QStringLiteral("ID%1").arg(fila, 5, 10, QLatin1Char('0')).toUtf8();
    for (const char* sql : {"SELECT count(*) FROM DActividad WHERE ACT_IDAPLICA = 'GENERAL' AND ACT_VINCULO = ?1",
                            "SELECT count(*) FROM DAniversario WHERE ANI_IDAPLICA = 'GENERAL' AND ANI_VINCULO = ?1",
                            "SELECT count(*) FROM DAdmin WHERE DADM_IDAPLICA = 'GENERAL' AND DADM_VINCULO = ?1",
                            "SELECT count(*) FROM DMaterial WHERE DMAT_IDAPLICA = 'GENERAL' AND DMAT_VINCULO = ?1"})
        leerTodo(p, sql, id);
    sqlite3_close(p);
}

} // namespace

int main(int argc, char** argv)
{
    bench_support::BenchProgram programa(argc, argv);
    QTemporaryDir dir;
    // Linked records in the main database for the counts that follow every
    // move.
    const QString rutaPrincipal = bench_support::carpetaLlena(dir, [](db::Database& principal) {
        demo::fillActividades(principal, 20000, 2027);
        demo::fillAniversarios(principal, 2000, 2028);
        demo::fillMovimientos(principal, 20000, 2029);
        demo::fillMateriales(principal, 5000, 2030);
    });
    if (rutaPrincipal.isEmpty())
        return 1;
    const QString carpeta = dir.path() + QStringLiteral("/");
    demo::fillContactos(carpeta, QStringLiteral("General"), kContactos, 2026);
    const QString rutaCategoria = carpeta + QStringLiteral("Ids/General.mdb");
    bench_support::showMainWindow({registerContactsProcedures});

    FrmAdmCntForm& f = FrmAdmCnt();
    auto apellido = [&] { return platform::control<QLabel>(f, QStringLiteral("LblApellido"))->text(); };
    const double abrir = medianMs([&] { f.Unload(); },
                                  [&] {
                                      MostrarModulo(QStringLiteral("Contactos"), &MDITalven());
                                      QCoreApplication::processEvents();
                                  },
                                  15);
    const double abrirBare = medianMs([] {}, [&] { abrirListaBare(rutaCategoria); }, 15);
    const QString primero = apellido();
    const int filas = f.dataControl()->Recordset().RecordCount();

    auto* siguiente = platform::control<QPushButton>(f, QStringLiteral("CmdSig"));
    const double mover = medianMs([] {}, [&] { siguiente->click(); }, 101);
    int fila = 0;
    const double moverBare = medianMs([] {}, [&] { siguienteBare(rutaCategoria, rutaPrincipal, 1 + fila++ % 5000); }, 101);

    std::printf("\ncontacts: %d, listed: %d, first shown: %s\n", kContactos, filas, qPrintable(primero));
    bench_support::printFigures("contacts ms", {
                                                   {"open the module to the first contact", abrir, abrirBare, 200},
                                                   {"move to the next contact", mover, moverBare, 20},
                                               });
    return 0;
}
