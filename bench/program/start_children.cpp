// The figures that need a process of their own: the start, timed from the
// launch, and the resident memory, which a process that has already run
// other measures would overstate.
#include "program_bench.h"

#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_wiring.h"
#include "frame/module_form.h"
#include "frame/program_folder.h"
#include "frame/start_up.h"
#include "frame/subsystems.h"
#include "platform/db/key_derivation.h"
#include "platform/db/text_functions.h"
#include "platform/forms/controls.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/bench_timing.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fullbench {

namespace {

// Said when the child is ready; the parent stops its clock on this line.
[[noreturn]] void listo(const QByteArray& extra = QByteArray())
{
    std::printf("listo %s\n", extra.constData());
    std::fflush(stdout);
    // Tearing the program down is no part of what is measured.
    std::_Exit(0);
}

[[noreturn]] void fallo(const char* que)
{
    std::printf("fallo %s\n", que);
    std::fflush(stdout);
    std::_Exit(1);
}

} // namespace

int childStart(int& argc, char** argv, const QString& carpeta)
{
    // What main() does, with the fake services in place of the real ones so
    // that no box waits for a user.
    bench_support::BenchProgram programa(argc, argv);
    programa.fakes().clock.set(QDateTime::currentDateTime());
    prepareApplication(*qApp);
    if (!programfolder::startIn(carpeta))
        fallo("program folder");
    QApplication::setQuitOnLastWindowClosed(false);
    registerFrameProcedures();
    registerSubsystems();
    FrmSysLoginForm& login = FrmSysLogin();
    login.Show();

    // The dialog's activation reads the Config; then the user's Enter.
    if (!waitFor([&] { return QApplication::activeWindow() == login.windowIfLoaded(); }))
        fallo("start-up dialog");
    platform::control<QPushButton>(login, QStringLiteral("CmdIngresar"))->click();
    if (!waitFor([] { return dynamic_cast<ModuleForm*>(FormularioRegistrado()) != nullptr; }))
        fallo("module form");
    QCoreApplication::processEvents();
    listo(FormularioRegistrado()->objectName().toUtf8());
}

int childBareStart(const QString& carpeta)
{
    const QByteArray clave = db::rawKeyFor(PasswordBases());
    for (const char* archivo : {"Dbase/DBTalven15.mdb", "Ids/General.mdb"}) {
        sqlite3* h = nullptr;
        const QByteArray ruta = QFile::encodeName(carpeta + QLatin1String(archivo));
        if (sqlite3_open_v2(ruta.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fallo("bare open");
        sqlite3_key(h, clave.constData(), int(clave.size()));
        db::registerSqlFunctions(h);
        readAll(h, "SELECT count(*) FROM sqlite_master");
        if (qstrcmp(archivo, "Ids/General.mdb") == 0)
            readAll(h, "SELECT * FROM DContactos ORDER BY AGE_APELLIDO, AGE_NOMBRE LIMIT 1");
        sqlite3_close(h);
    }
    listo();
}

int childMemory(int& argc, char** argv, const QString& carpeta)
{
    bench_support::BenchProgram programa(argc, argv);
    programa.fakes().clock.set(QDateTime::currentDateTime());
    FijarCarpetaPrograma(carpeta);
    bench_support::showMainWindow({registerSubsystems});
    QCoreApplication::processEvents();
    const double antes = residentMb();
    for (const char* modulo : {"Contactos", "Planificador", "Aniversarios", "Administracion", "Catalogador"}) {
        platform::Form* form = formByName(FormularioDeModulo(QLatin1String(modulo)));
        MostrarModulo(QLatin1String(modulo), &MDITalven());
        if (!waitFor([&] { return FormularioRegistrado() == form; }))
            fallo(modulo);
    }
    QCoreApplication::processEvents();
    listo(QByteArray::number(antes, 'f', 1) + ' ' + QByteArray::number(residentMb(), 'f', 1));
}

namespace {

// Launches this executable with args and returns its first line, with the
// time from the launch to that line.
QByteArray lanzar(const QStringList& args, double* ms)
{
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::SeparateChannels);
    hijo.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    QElapsedTimer reloj;
    reloj.start();
    hijo.start(QCoreApplication::applicationFilePath(), args);
    while (!hijo.canReadLine() && hijo.waitForReadyRead(30000)) {
    }
    *ms = reloj.nsecsElapsed() / 1e6;
    const QByteArray linea = hijo.readLine().trimmed();
    hijo.waitForFinished(30000);
    return linea;
}

} // namespace

double medianLaunchMs(const QStringList& args, int veces)
{
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        double ms = 0;
        const QByteArray linea = lanzar(args, &ms);
        if (!linea.startsWith("listo")) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(args.join(QLatin1Char(' '))), linea.constData());
            return -1;
        }
        t.push_back(ms);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

bool measureMemory(const QString& carpeta, double* antes, double* despues)
{
    double ms = 0;
    const QList<QByteArray> partes = lanzar({QStringLiteral("--memoria"), carpeta}, &ms).split(' ');
    if (partes.value(0) != "listo" || partes.size() < 3) {
        std::fprintf(stderr, "memory: %s\n", partes.join(' ').constData());
        return false;
    }
    *antes = partes[1].toDouble();
    *despues = partes[2].toDouble();
    return true;
}

} // namespace fullbench
