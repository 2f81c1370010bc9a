// Speed of the planner over a main database holding 100,000 activities:
// opening the planner on a day (load, activation and the day's list) and
// saving a range of 30 days through the editor. Each figure is printed
// beside a bare SQLCipher baseline doing the same database work in the
// same run: reading the day's rows, and inserting 30 rows one statement
// at a time with a full sync each.
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_wiring.h"
#include "frame/module_form.h"
#include "frame/program_folder.h"
#include "planner/FrmAdmActiv.h"
#include "planner/activity_fields.h"
#include "planner/planner_wiring.h"
#include "platform/c_numbers.h"
#include "platform/db/key_derivation.h"
#include "platform/db/text_functions.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/bench_timing.h"
#include "support/demo/demo_data.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kActividades = 100000;

using bench_support::abrirBare;
using bench_support::medianMs;

// The day's rows read in order, as the one-day list asks for them.
void leerDiaBare(const QString& ruta, const QDate& dia)
{
    sqlite3* h = abrirBare(ruta);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "SELECT * FROM DActividad WHERE ACT_FECHA = ?1 ORDER BY ACT_FECHA, ACT_HORAD", -1, &s, nullptr);
    const QByteArray d = dia.toString(Qt::ISODate).toUtf8();
    sqlite3_bind_text(s, 1, d.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            (void)sqlite3_column_text(s, c);
    sqlite3_finalize(s);
    sqlite3_close(h);
}

// Thirty rows in one transaction, as the range insert writes them.
void insertarRangoBare(const QString& ruta, const QDate& desde, const QString& hora)
{
    sqlite3* h = abrirBare(ruta);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_HORAH, ACT_TIPOACT, ACT_ACTIVIDAD, ACT_PRIOR,"
                       " ACT_IDAPLICA, ACT_DIA, ACT_MES, ACT_SEM, ACT_FECDES, ACT_FECHAS, ACT_FECALT, ACT_FECMOD)"
                       " VALUES (?1, ?2, ?2, 'TAREA', 'TAREA:  medida', '0-Normal', 'GENERAL', 1, 1, 1, ?3, ?4, ?3, ?3)",
                       -1, &s, nullptr);
    const QByteArray h8 = hora.toUtf8();
    const QByteArray d0 = desde.toString(Qt::ISODate).toUtf8();
    const QByteArray d1 = desde.addDays(29).toString(Qt::ISODate).toUtf8();
    sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < 30; ++i) {
        const QByteArray d = desde.addDays(i).toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(s, 1, d.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, h8.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, d0.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 4, d1.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(s);
    sqlite3_close(h);
}

// The rows of one span of the agenda read in order, as the grid asks for
// them: every column of every row.
void leerPeriodoBare(const QString& ruta, const char* donde, int a, int b)
{
    sqlite3* h = abrirBare(ruta);
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = QByteArray("SELECT * FROM DActividad WHERE ") + donde + " ORDER BY ACT_FECHA, ACT_HORAD";
    sqlite3_prepare_v2(h, sql.constData(), -1, &s, nullptr);
    sqlite3_bind_int(s, 1, a);
    sqlite3_bind_int(s, 2, b);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            (void)sqlite3_column_text(s, c);
    sqlite3_finalize(s);
    sqlite3_close(h);
}

// A start time of its own for each run, so no run clashes with another.
QString horaDeRun(int n) { return QStringLiteral("23:%1:%2").arg(n / 60, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0')); }

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::useCNumbersInFiles(); // as the program does once its application is made
    testing_support::FakeServices fakes;
    fakes.dialogs.acceptInformationBoxes(true);

    QTemporaryDir dir;
    const QString carpeta = dir.path() + QStringLiteral("/");
    QString error;
    if (!programfolder::prepare(carpeta, &error)) {
        std::printf("program folder: %s\n", qPrintable(error));
        return 1;
    }
    FijarCarpetaPrograma(carpeta);
    {
        db::Database principal = db::Database::open(carpeta + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        demo::fillActividades(principal, kActividades, 2026);
        principal.close();
    }
    const QString ruta = carpeta + QStringLiteral("Dbase/DBTalven15.mdb");
    registerFrameProcedures();
    registerPlannerProcedures();
    GL_Categoria = QStringLiteral("GENERAL");
    MDITalven().Show();
    const QDate hoy = fakes.clock.now().date();

    // Opening counts until the planner's activation has listed the day:
    // the window becomes active when the event loop gets to it.
    const double abrir = medianMs(
        [] {
            FrmAdmActiv().Unload();
            RegistrarFormulario(nullptr);
        },
        [] {
            MostrarModulo(QStringLiteral("Planificador"), &MDITalven());
            QElapsedTimer espera;
            espera.start();
            while (FormularioRegistrado() != &FrmAdmActiv() && espera.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        },
        15);
    if (qEnvironmentVariableIsSet("BENCH_DETALLE")) {
        FrmAdmActiv().Unload();
        QElapsedTimer t;
        t.start();
        {
            db::Database d = db::Database::open(ruta, PasswordBases());
            db::Recordset rs = d.openRecordset(QStringLiteral("DActividad"));
            std::printf("dynaset over the whole table %.1f ms (%d rows)\n", t.nsecsElapsed() / 1e6, rs.RecordCount());
        }
        t.restart();
        FrmAdmActiv().Load();
        std::printf("load %.1f ms\n", t.nsecsElapsed() / 1e6);
        t.restart();
        FrmAdmActiv().Activar();
        std::printf("activation %.1f ms\n", t.nsecsElapsed() / 1e6);
        t.restart();
        FrmAdmActiv().VerunDia2();
        std::printf("one-day list %.1f ms\n", t.nsecsElapsed() / 1e6);
        t.restart();
        FrmAdmActiv().Show();
        std::printf("show %.1f ms\n", t.nsecsElapsed() / 1e6);
    }
    const double abrirBare = medianMs([] {}, [&] { leerDiaBare(ruta, hoy); }, 15);
    const int filasDia = FrmAdmActiv().DtActividad->Recordset().RecordCount();

    FrmAdmActivForm& f = FrmAdmActiv();
    int run = 0;
    const double grabar = medianMs(
        [&] {
            f.Agregar();
            f.TxtActiv->setPlainText(QStringLiteral("TAREA:  medida"));
            f.CmbHora->setEditText(horaDeRun(run++));
            f.CmbFecha->setValue(hoy);
            f.CmbFechaD->setValue(hoy);
            f.CmbFechaH->setValue(hoy.addDays(29));
        },
        [&] { f.CmdOK_Click(); }, 9);
    const double grabarBare = medianMs([] {}, [&] { insertarRangoBare(ruta, hoy.addDays(100), horaDeRun(run++)); }, 9);

    // The agenda grid of this month and of this week, queried, laid out and
    // filled again at each run (the redraw button).
    f.Activar();
    GL_DiaGrilla = qint16(hoy.day());
    GL_MesGrilla = qint16(hoy.month());
    GL_AnioGrilla = qint16(hoy.year());
    GL_SemanaGrilla = qint16(activityWeek(hoy));
    f.Cmd1Mes->click();
    const int filasMes = f.DtActividad->Recordset().RecordCount();
    const double mes = medianMs([] {}, [&] { f.CmdRefresh->click(); }, 9);
    const double mesBare = medianMs([] {}, [&] { leerPeriodoBare(ruta, "ACT_MES = ?1 AND [ACT_AÑO] = ?2", hoy.month(), hoy.year()); }, 9);
    f.Cmd1Sem->click();
    const int filasSemana = f.DtActividad->Recordset().RecordCount();
    const double semana = medianMs([] {}, [&] { f.CmdRefresh->click(); }, 9);
    const double semanaBare = medianMs(
        [] {}, [&] { leerPeriodoBare(ruta, "ACT_SEM = ?1 AND [ACT_AÑO] = ?2", activityWeek(hoy), hoy.year()); }, 9);

    std::printf("\nactivities: %d, rows on the day opened: %d, in the month: %d, in the week: %d\n", kActividades,
                filasDia, filasMes, filasSemana);
    bench_support::printFigures("planner ms", {
                                                  {"open the planner on a day", abrir, abrirBare, 200},
                                                  {"save a 30-day range", grabar, grabarBare, 300},
                                                  {"draw the month view", mes, mesBare, 150},
                                                  {"draw the week view", semana, semanaBare, 100},
                                              });
    for (platform::Form* form : platform::Forms.lastToFirst())
        form->Unload();
    return 0;
}
