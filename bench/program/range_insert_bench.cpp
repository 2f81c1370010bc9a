// The longest range the planner stores at once, a year of daily rows
// (366 days, Desde and Hasta both counted), from OK to the planner browsing
// again: the rows written, the list of the remembered day shown. Beside it
// the bare baseline writes the same 366 rows with one prepared INSERT in
// one transaction over its own connection, as a program that knows nothing
// of windows would. Each run plans its year at an hour of its own, so no
// run meets another's rows; every row the runs wrote is deleted at the end.
#include "program_bench.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "planner/FrmAdmActiv.h"
#include "planner/activity_fields.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/services/services.h"
#include "support/bench_timing.h"
#include "support/fake_dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <cstdio>
#include <cstdlib>
#include <sqlcipher/sqlite3.h>

namespace fullbench {

namespace {

constexpr int kVueltas = 9;
constexpr int kDias = 366;
const char* const kTexto = "Rango del benchmark";

// The hour of run `vuelta`: the program's runs take the morning, the
// bare ones the afternoon.
QString hora(int vuelta, bool bare)
{
    return QStringLiteral("%1:%2:00").arg(bare ? 17 : 5, 2, 10, QLatin1Char('0')).arg(vuelta, 2, 10, QLatin1Char('0'));
}

int contar(sqlite3* h, const QString& hora)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "SELECT count(*) FROM DActividad WHERE ACT_ACTIVIDAD = ?1 AND ACT_HORAD = ?2", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, kTexto, -1, SQLITE_STATIC);
    const QByteArray h8 = hora.toUtf8();
    sqlite3_bind_text(s, 2, h8.constData(), -1, SQLITE_TRANSIENT);
    const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
}

// The same rows a range insert writes, every field of them.
void insertarBare(sqlite3* h, const QDate& desde, const QString& hora)
{
    const QDate hasta = desde.addDays(kDias - 1);
    const QString hoy = QDate::currentDate().toString(Qt::ISODate);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO DActividad (ACT_FECHA, ACT_SEM, ACT_DIA, ACT_MES, \"ACT_AÑO\", ACT_VINCULO, "
                       "ACT_IDAPLICA, ACT_APELLI, ACT_FECDES, ACT_FECHAS, ACT_HORAD, ACT_HORAH, ACT_TIPOACT, "
                       "ACT_ACTIVIDAD, ACT_PRIOR, ACT_TELEFONO, ACT_CELULAR, ACT_EMAIL, ACT_NOAVISAR, ACT_FECALT, "
                       "ACT_FECMOD) VALUES (?1, ?2, ?3, ?4, ?5, NULL, 'GENERAL', NULL, ?6, ?7, ?8, ?8, 'TAREA', ?9, "
                       "'0-Normal', NULL, NULL, NULL, 0, ?10, ?10)",
                       -1, &s, nullptr);
    const QByteArray d8 = desde.toString(Qt::ISODate).toUtf8(), h8 = hasta.toString(Qt::ISODate).toUtf8();
    const QByteArray hora8 = hora.toUtf8(), hoy8 = hoy.toUtf8();
    for (QDate dia = desde; dia <= hasta; dia = dia.addDays(1)) {
        const QByteArray dia8 = dia.toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(s, 1, dia8.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 2, activityWeek(dia));
        sqlite3_bind_int(s, 3, dia.day());
        sqlite3_bind_int(s, 4, dia.month());
        sqlite3_bind_int(s, 5, dia.year());
        sqlite3_bind_text(s, 6, d8.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 7, h8.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 8, hora8.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 9, kTexto, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 10, hoy8.constData(), -1, SQLITE_STATIC);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace

void measureRangeInsert(const QString& principal, std::vector<Linea>& lineas)
{
    MostrarModulo(QStringLiteral("Planificador"), &MDITalven());
    FrmAdmActivForm& f = FrmAdmActiv();
    waitFor([&] { return FormularioRegistrado() == &f; });
    QCoreApplication::processEvents();
    // A year that holds none of the data set's rows.
    const QDate desde = QDate::currentDate().addYears(30);

    int vuelta = 0;
    QString enCurso;
    const double ms = bench_support::medianMs(
        [&] {
            enCurso = hora(++vuelta, false);
            f.Agregar();
            f.CmbTipoAct->setEditText(QStringLiteral("TAREA"));
            f.TxtActiv->setPlainText(QString::fromLatin1(kTexto));
            f.CmbHora->setEditText(enCurso);
            // The first day picked, then the range's end moved.
            f.CmbFecha->setValue(desde);
            emit f.CmbFecha->Change();
            f.CmbFechaH->setValue(desde.addDays(kDias - 1));
        },
        [&] { f.CmdOK_Click(); }, kVueltas);

    sqlite3* h = bench_support::abrirBare(principal);
    // The figure times what it names: the whole year stored, the planner
    // browsing again.
    const int escritas = contar(h, enCurso);
    if (escritas != kDias || GL_ModoEdicion != ModoNavegar) {
        std::fprintf(stderr, "range insert stored %d rows of %d (mode %d)\n", escritas, kDias, int(GL_ModoEdicion));
        // What the planner said instead.
        if (auto* fd = dynamic_cast<testing_support::FakeDialogs*>(&platform::dialogs()))
            for (const auto& m : fd->messages())
                std::fprintf(stderr, "%s\n", qPrintable(m.text));
        std::exit(1);
    }
    int vueltaBare = 0;
    const double bare = bench_support::medianMs([] {}, [&] { insertarBare(h, desde, hora(++vueltaBare, true)); },
                                                kVueltas);
    if (contar(h, hora(1, true)) != kDias) {
        std::fprintf(stderr, "bare range insert stored %d rows\n", contar(h, hora(1, true)));
        std::exit(1);
    }
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "DELETE FROM DActividad WHERE ACT_ACTIVIDAD = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, kTexto, -1, SQLITE_STATIC);
    sqlite3_step(s);
    sqlite3_finalize(s);
    sqlite3_close(h);

    lineas.push_back({QStringLiteral("range insert of %1 days").arg(kDias), ms, bare, 250});

    f.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    RegistrarFormulario(nullptr);
}

} // namespace fullbench
