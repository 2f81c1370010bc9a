// Speed of the activity alarm's per-second check over a main database
// holding 100,000 activities: the main handle dropped and opened afresh,
// the three lookups (start now, second and first warning) and the close,
// as the main window's tick runs it once a second. Printed beside a bare
// SQLCipher baseline doing the same database work in the same run: open
// and key the file, the same three indexed lookups, close.
#include "frame/MDITalven.h"
#include "frame/frame_wiring.h"
#include "reminders/FrmVerActvsAhora.h"
#include "reminders/ModPrc.h"
#include "reminders/reminders_wiring.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/bench_timing.h"
#include "support/demo/demo_data.h"

#include <QTemporaryDir>
#include <sqlcipher/sqlite3.h>
#include <cstdio>

namespace {

constexpr int kActividades = 100000;
constexpr int kVeces = 301;

using bench_support::abrirBare;
using bench_support::medianMs;

// The three lookups of one second, each read to its end.
void verificarBare(const QString& ruta, const QDateTime& segundo)
{
    sqlite3* h = abrirBare(ruta);
    // The engine reads the schema at open to tell a wrong key.
    sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT * FROM DActividad WHERE ACT_FECHA = ?1 AND ACT_NOAVISAR = 0 AND ACT_HORAD = ?2"
                       " ORDER BY ACT_FECHA, ACT_HORAD",
                       -1, &s, nullptr);
    for (int anticipo : {0, 5, 10}) {
        const QDateTime inicio = segundo.addSecs(anticipo * 60);
        const QByteArray dia = inicio.date().toString(Qt::ISODate).toUtf8();
        const QByteArray hora = inicio.time().toString(QStringLiteral("HH:mm:ss")).toUtf8();
        sqlite3_bind_text(s, 1, dia.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, hora.constData(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                (void)sqlite3_column_text(s, c);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_close(h);
}

} // namespace

int main(int argc, char** argv)
{
    bench_support::BenchProgram programa(argc, argv);
    QTemporaryDir dir;
    const QString ruta = bench_support::carpetaLlena(
        dir, [](db::Database& principal) { demo::fillActividades(principal, kActividades, 2026); });
    if (ruta.isEmpty())
        return 1;
    registerFrameProcedures();
    registerRemindersProcedures();
    GL_Categoria = QStringLiteral("GENERAL");
    GL_AnticipoAviso1 = QTime(0, 10);
    GL_AnticipoAviso2 = QTime(0, 5);

    // Early in the morning of a day full of activities: every lookup goes
    // through the index on that day and finds nothing, as on most seconds.
    const QDateTime inicio(programa.fakes().clock.now().date(), QTime(3, 0, 0));
    int n = 0;
    const double chequeo = medianMs([] {}, [&] { VerificarAvisos(QStringLiteral("DBTalven15"), {inicio.addSecs(n++)}); },
                                    kVeces);
    const bool sinAvisos = !FrmVerActvsAhora().IsLoaded();
    int m = 0;
    const double bare = medianMs([] {}, [&] { verificarBare(ruta, inicio.addSecs(m++)); }, kVeces);

    std::printf("\nactivities: %d, checks measured: %d%s\n", kActividades, kVeces,
                sinAvisos ? "" : " (an alarm opened: the figure is not a plain check)");
    std::printf("%-36s %12s %12s %8s %10s %10s  %s\n", "figure", "alarm ms", "bare ms", "ratio", "goal ms",
                "goal ratio", "result");
    const double ratio = chequeo / bare;
    std::printf("%-36s %12.3f %12.3f %7.2fx %10.1f %9.1fx  %s\n", "per-second check (3 lookups)", chequeo, bare, ratio,
                1.0, 3.0, chequeo < 1.0 && ratio <= 3.0 ? "met" : "NOT MET");
    return 0;
}
