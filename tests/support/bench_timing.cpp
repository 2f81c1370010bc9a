/*
 * Support for the form benchmarks, which time program steps against a bare SQLCipher baseline. A
 * BenchProgram is built first in each benchmark's main(): it creates the application, on the
 * offscreen platform unless one is already set, installs fake services that accept information
 * boxes, and bounds the process caches. A benchmark then prepares a program folder and fills its
 * main database with carpetaLlena, registers the procedures and shows the main window with
 * showMainWindow, and times each step with medianMs beside a connection from abrirBare. Last, it
 * prints the results with printFigures; the BenchProgram destructor unloads whatever forms are
 * still open.
 */
#include "support/bench_timing.h"

#include "frame/MDITalven.h"
#include "frame/frame_wiring.h"
#include "frame/program_folder.h"
#include "platform/c_numbers.h"
#include "platform/db/key_derivation.h"
#include "platform/db/text_functions.h"
#include "platform/forms/forms_collection.h"
#include "platform/memory_release.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench_support {

namespace {

QApplication* makeApplication(int& argc, char** argv)
{
    // The platform is chosen when QApplication is constructed, so the variable must be set before
    // the next line.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* app = new QApplication(argc, argv);
    platform::useCNumbersInFiles(); // as the program does once its application is made
    return app;
}

} // namespace

// app_ is initialised before fakes_ because the header declares it first, so the fakes are made
// inside a running application.
BenchProgram::BenchProgram(int& argc, char** argv)
    : app_(makeApplication(argc, argv)), fakes_(std::make_unique<testing_support::FakeServices>())
{
    fakes_->dialogs.acceptInformationBoxes(true);
    // As the program's start bounds them.
    platform::boundProcessCaches();
}

BenchProgram::~BenchProgram()
{
    // Forms are unloaded newest first, so a form opened from another goes before its opener.
    for (platform::Form* form : platform::Forms.lastToFirst())
        form->Unload();
}

void showMainWindow(std::initializer_list<void (*)()> registrations)
{
    // The frame's procedures go in before the module's, and the category is set before the window
    // is shown, which is the order a normal start follows.
    registerFrameProcedures();
    for (void (*registrar)() : registrations)
        registrar();
    GL_Categoria = QStringLiteral("GENERAL");
    MDITalven().Show();
}

void printFigures(const char* formColumn, std::initializer_list<Figure> figures)
{
    // The width starts at 6, the length of the "figure" heading, and grows to the longest name so
    // that every row lines up.
    int width = 6;
    for (const Figure& f : figures)
        width = std::max(width, int(qstrlen(f.what)));
    std::printf("%-*s %12s %12s %8s %10s  %s\n", width, "figure", formColumn, "bare ms", "ratio", "goal ms", "result");
    for (const Figure& f : figures) {
        // A figure with a goal is "met" only when its time is strictly below the goal; a goal of 0
        // prints dashes. The ratio is ms / bare, so 12 ms against a 4 ms baseline prints 3.00x.
        if (f.goal > 0)
            std::printf("%-*s %12.2f %12.2f %7.2fx %10.1f  %s\n", width, f.what, f.ms, f.bare, f.ms / f.bare, f.goal,
                        f.ms < f.goal ? "met" : "NOT MET");
        else
            std::printf("%-*s %12.2f %12.2f %7.2fx %10s  %s\n", width, f.what, f.ms, f.bare, f.ms / f.bare, "-", "-");
    }
}

// Each of the veces rounds runs antes untimed and then times medir alone. The sorted times are
// read at index size/2, so veces must be at least 1. With an even count this picks the upper
// middle value: 4 runs of [1, 2, 3, 4] ms return 3.
double medianMs(const std::function<void()>& antes, const std::function<void()>& medir, int veces)
{
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        antes();
        QElapsedTimer reloj;
        reloj.start();
        medir();
        // nsecsElapsed is divided by 1e6 to give fractional milliseconds.
        t.push_back(reloj.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

sqlite3* abrirBare(const QString& ruta)
{
    sqlite3* h = nullptr;
    // The file is opened read-write without SQLITE_OPEN_CREATE, so it must already exist, as
    // carpetaLlena leaves it.
    sqlite3_open_v2(ruta.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray clave = db::rawKeyFor(PasswordBases());
    // The key is derived from the same PasswordBases() the program uses, so this bare connection
    // can read the program's encrypted file.
    sqlite3_key(h, clave.constData(), int(clave.size()));
    sqlite3_exec(h, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // The engine's SQL text functions are registered so that baseline queries written for the
    // program run here unchanged.
    db::registerSqlFunctions(h);
    return h;
}

QString carpetaLlena(const QTemporaryDir& dir, const std::function<void(db::Database&)>& llenar)
{
    // The trailing slash is needed because the database path below is built by plain string
    // appending.
    const QString carpeta = dir.path() + QStringLiteral("/");
    QString error;
    if (!programfolder::prepare(carpeta, &error)) {
        std::printf("program folder: %s\n", qPrintable(error));
        return QString();
    }
    // The folder is set as the program folder before the database is opened.
    FijarCarpetaPrograma(carpeta);
    const QString ruta = carpeta + QStringLiteral("Dbase/DBTalven15.mdb");
    db::Database principal = db::Database::open(ruta, PasswordBases());
    llenar(principal);
    // The database is closed before its path is returned, so the caller opens it with nothing else
    // holding it.
    principal.close();
    return ruta;
}

} // namespace bench_support
