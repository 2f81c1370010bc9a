// A working day with the program open, on a heavy user's data
// (talven_demo --completa): the five module forms opened, then the same
// cycle of ordinary use again and again (soak_cycle.cpp). After each cycle
// one line: resident memory as found and once the heap is trimmed, heap in
// use and heap kept free by the allocator, the page caches of all
// connections together, the pixmap cache, top-level widgets, objects under
// the forms, and connections open and kept. A leak grows the objects or
// the heap; a cache grows the pages, the pixmaps or the connections;
// fragmentation grows the free heap and the trimmed resident memory with
// the heap standing still; pages the allocator merely keeps show as the
// gap between the two resident figures. Then the budgets, met or NOT MET.
//
// The day runs twice, each in a process of its own: on the offscreen
// platform, and on an X server with a window manager (a private Xvfb with
// openbox, started as the desktop tests start theirs, when both are
// installed), where the web window gets the real web engine.
//
//   bench_soak                 both runs (SOAK_CICLOS=n for another count)
//   bench_soak --dia           (internal) one run, on the platform the
//                              environment names; SOAK_PAUSA=s waits s
//                              seconds at the end, to look at the process;
//                              SOAK_CORTE=1 ends it right after the cycles
//                              (heaptrack then counts what they left)
#include "soak.h"

#include "support/full_data_set.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/subsystems.h"
#include "platform/c_numbers.h"
#include "platform/db/connection_pool.h"
#include "platform/db/page_cache.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/memory_release.h"
#include "platform/services/services.h"
#include "platform/services/web_engine.h"
#include "shared/ModConfig.h"
#include "shared/globales.h"
#include "support/bench_timing.h"
#include "support/x_session.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <malloc.h>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace soak {

namespace {

constexpr double kMb = 1024.0 * 1024.0;

// Forms the cycle opens whose objects outlive their windows: what piles up
// under them is a leak.
const char* const kFormularios[] = {
    "FrmAdmCnt",      "FrmAdmActiv",    "FrmAdmAniv",   "FrmAdmAdm",     "FrmAdmMat",     "FrmAdmXEmp",
    "FrmAdmCIG",      "FrmAdmXMes",     "FrmMatXMat",   "FrmVerActvsGri", "FrmVerAnivGri", "FrmVerVtosGri",
    "FrmVerActvsDia", "FrmVerAnivDia",  "FrmVerVtosDia", "FrmLibMemo",    "FrmLibImgVisor", "FrmHMundo",
    "FrmLLamados",    "FrmSysWeb",      "MDITalven"};

// A resident figure of /proc/self/status ("VmRSS", "RssFile"), MB.
double residenteMb(const char* campo = "VmRSS")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray clave = QByteArray(campo) + ':';
    for (const QByteArray& linea : status.readAll().split('\n'))
        if (linea.startsWith(clave))
            return linea.mid(clave.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Resident pages of the web engine's libraries and of the OpenGL stack it
// brings in: code the engine keeps mapped once it has started, for the rest
// of the run, which no window of ours can give back.
} // namespace

double motorWebMb()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return 0;
    static const char* const kMotor[] = {"WebEngine", "libLLVM", "/dri/", "libQt6Quick", "libQt6Qml", "libQt6OpenGL",
                                         "libGLX", "libGL.", "libEGL", "libgbm", "libglapi", "libOpenGL"};
    double kb = 0;
    bool delMotor = false;
    for (const QByteArray& linea : smaps.readAll().split('\n')) {
        if (!linea.isEmpty() && linea.contains('-') && !linea.endsWith(" kB")) {
            delMotor = false;
            for (const char* nombre : kMotor)
                delMotor = delMotor || linea.contains(nombre);
        } else if (delMotor && linea.startsWith("Rss:")) {
            kb += linea.mid(4).trimmed().split(' ').value(0).toDouble();
        }
    }
    return kb / 1024.0;
}

bool esperar(const std::function<bool()>& listo, int ms)
{
    QElapsedTimer espera;
    espera.start();
    while (!listo() && espera.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return listo();
}

void asentar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::processEvents();
}

Muestra medir()
{
    asentar();
    Muestra m;
    m.residente = residenteMb();
    const struct mallinfo2 mi = mallinfo2();
    m.monton = double(mi.uordblks + mi.hblkhd) / kMb;
    m.libre = double(mi.fordblks) / kMb;
    m.paginas = double(db::pagecache::usage().bytes) / kMb;
    m.sqlite = double(sqlite3_memory_used()) / kMb;
    const QWidgetList arriba = QApplication::topLevelWidgets();
    m.ventanas = int(arriba.size());
    for (QWidget* w : arriba)
        if (!w->parent())
            m.objetos += 1 + int(w->findChildren<QObject*>().size());
    for (const char* nombre : kFormularios)
        if (platform::Form* f = formByName(QLatin1String(nombre)))
            m.objetos += int(f->findChildren<QObject*>().size());
    m.conexiones = db::pool::openCount();
    m.guardadas = db::pool::keptCount();
    m.dibujos = cacheDibujosMb();
    // The allocator keeps freed pages until the program trims its heap,
    // which it does only once it has grown by a good margin: the resident
    // size as found swings by that margin from one cycle to the next. The
    // size after a trim is what the program really holds.
    malloc_trim(0);
    m.asentado = residenteMb();
    m.mapeado = residenteMb("RssFile");
    return m;
}

} // namespace soak

namespace {

using soak::Muestra;

struct Presupuesto {
    QString que;
    double valor;
    double meta;
    const char* unidad;
};

void imprimirMuestra(const char* que, int ciclo, const Muestra& m)
{
    std::printf("%-22s %5d %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %8d %9d %6d %6d\n", que, ciclo, m.residente,
                m.asentado, m.mapeado, m.monton, m.libre, m.paginas, m.sqlite, m.dibujos, m.ventanas, m.objetos, m.conexiones,
                m.guardadas);
    std::fflush(stdout);
}

void imprimirPresupuestos(const std::vector<Presupuesto>& lineas)
{
    int ancho = 6;
    for (const Presupuesto& p : lineas)
        ancho = std::max(ancho, int(p.que.size()));
    std::printf("\n%-*s %12s %12s  %s\n", ancho, "budget", "value", "limit", "result");
    for (const Presupuesto& p : lineas) {
        const QByteArray que = p.que.toUtf8();
        const int relleno = ancho + (que.size() - int(p.que.size()));
        if (p.meta < 0)
            std::printf("%-*s %9.1f %-2s %12s  -\n", relleno, que.constData(), p.valor, p.unidad, "-");
        else
            std::printf("%-*s %9.1f %-2s %9.1f %-2s  %s\n", relleno, que.constData(), p.valor, p.unidad, p.meta,
                        p.unidad, p.valor <= p.meta ? "met" : "NOT MET");
    }
    std::fflush(stdout);
}

QString plataforma() { return QGuiApplication::platformName(); }

// One day on a copy of the full data set, in this process.
int dia(int& argc, char** argv)
{
    bench_support::BenchProgram programa(argc, argv);
    programa.fakes().clock.set(QDateTime::currentDateTime());
    std::unique_ptr<full_data::WorkingFolder> carpeta = full_data::workingCopy();
    if (!carpeta)
        return 1;
    const int ciclos = qEnvironmentVariableIsSet("SOAK_CICLOS") ? qEnvironmentVariableIntValue("SOAK_CICLOS") : 30;

    // The web window meets the real engine wherever it can run on a real
    // display; offscreen it gets the recording stand-in.
    platform::SystemWebEngineFactory motorReal;
    const bool webReal = plataforma() == QLatin1String("xcb") && platform::SystemWebEngineFactory::usable();
    if (webReal)
        platform::setWebEngineFactory(&motorReal);

    // The user's answers: a search for the records from "M" on, a table
    // browser looked at and left.
    programa.fakes().dialogs.onModal(QStringLiteral("FrmLibBuscar"), [](platform::Form& f) {
        if (auto* texto = platform::control<QLineEdit>(f, QStringLiteral("TxtBusca")))
            texto->setText(QStringLiteral("M"));
        if (f.defaultButton())
            f.defaultButton()->click();
        if (f.Visible())
            f.Unload();
    });
    programa.fakes().dialogs.onModal(QStringLiteral("FrmLibGlobal"), [](platform::Form& f) { f.Unload(); });

    QTemporaryDir paginas;
    soak::Dia dia;
    dia.carpeta = carpeta->carpeta;
    dia.paginaLocal = paginas.filePath(QStringLiteral("inicio.html"));
    {
        QFile f(dia.paginaLocal);
        if (f.open(QIODevice::WriteOnly))
            f.write("<html><body><h1>Talven</h1><p>Una p&aacute;gina local.</p></body></html>");
    }
    double paginasMax = 0;
    dia.despuesDePaso = [&] { paginasMax = std::max(paginasMax, double(db::pagecache::usage().bytes) / (1024.0 * 1024.0)); };

    FijarCarpetaPrograma(carpeta->carpeta);
    LeerConfig();
    bench_support::showMainWindow({registerSubsystems});
    // Today's windows are for the first activation of a real start; the
    // day's cycles open the day windows themselves.
    GL_MostrarAvisosHoy = false;

    std::printf("\nworking day on the %s platform (%s web engine), %d cycles, page-cache budget %.0f MB\n",
                qPrintable(plataforma()), webReal ? "real" : "stand-in", ciclos,
                double(db::pagecache::kBudgetBytes) / (1024.0 * 1024.0));
    std::printf("%-22s %5s %9s %9s %9s %9s %9s %9s %9s %9s %8s %9s %6s %6s\n", "", "cycle", "RSS MB", "trimmed", "files MB",
                "heap MB",
                "free MB", "pages MB", "SQLite MB", "pixmap MB", "windows", "objects", "conns", "kept");
    const Muestra solo = soak::medir();
    imprimirMuestra("main window alone", 0, solo);
    if (!soak::abrirModulos()) {
        std::printf("a module form did not open\n");
        return 1;
    }
    const Muestra cinco = soak::medir();
    imprimirMuestra("five modules open", 0, cinco);

    std::vector<Muestra> muestras;
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 1; i <= ciclos; ++i) {
        soak::ciclo(dia, i);
        muestras.push_back(soak::medir());
        imprimirMuestra("after cycle", i, muestras.back());
    }
    const double segundos = reloj.elapsed() / 1000.0;
    // For a heap profiler: what the cycles left, with nothing tidied away.
    if (qEnvironmentVariableIsSet("SOAK_CORTE")) {
        std::fflush(stdout);
        std::_Exit(0);
    }

    // The largest result of the day: its memory goes back when it closes.
    const Muestra antesResumen = soak::medir();
    double abierto = 0;
    soak::resumenSeleccion(&abierto);
    const Muestra despuesResumen = soak::medir();
    std::printf("selection summary over every movement: heap %.1f MB before, %.1f MB while open, %.1f MB after; "
                "RSS %.1f MB before, %.1f MB after\n",
                antesResumen.monton, abierto, despuesResumen.monton, antesResumen.residente, despuesResumen.residente);

    // The web window once more, after the engine has started long since.
    const Muestra antesWeb = soak::medir();
    soak::ventanaWeb(dia);
    const Muestra despuesWeb = soak::medir();
    std::printf("web window opened and closed: RSS %.1f MB before, %.1f MB after\n", antesWeb.residente,
                despuesWeb.residente);
    std::printf("%d cycles in %.0f s\n", ciclos, segundos);

    const QString donde = plataforma();
    std::vector<Presupuesto> lineas;
    lineas.push_back({QStringLiteral("RSS, the five modules open (%1)").arg(donde), cinco.residente, 150, "MB"});
    if (!muestras.empty()) {
        const Muestra& ultima = muestras.back();
        // The day's end is budgeted without the web engine's libraries,
        // which the program does not choose; the whole figure is shown.
        lineas.push_back({QStringLiteral("RSS after %1 cycles (%2)").arg(ciclos).arg(donde), ultima.residente, -1, "MB"});
        // What the web engine maps when it starts stays for the run: shown
        // apart, and the day's figure without it.
        const double motor = soak::motorWebMb();
        lineas.push_back({QStringLiteral("  of which the web engine's libraries"), motor, -1, "MB"});
        lineas.push_back({QStringLiteral("RSS after %1 cycles less the web engine's libraries").arg(ciclos),
                          ultima.residente - motor, 180, "MB"});
        const Muestra& base = muestras[std::min<size_t>(2, muestras.size() - 1)];
        // Measured on the trimmed heap at both ends: as found, the figure
        // is mostly where each end falls between two of the program's own
        // trims, shown apart with the most the allocator kept.
        double guardadoMax = 0;
        for (const Muestra& m : muestras)
            guardadoMax = std::max(guardadoMax, m.residente - m.asentado);
        lineas.push_back({QStringLiteral("RSS growth from cycle 3 to %1, heap trimmed").arg(ciclos),
                          ultima.asentado - base.asentado, 10, "MB"});
        lineas.push_back({QStringLiteral("  of which pages of mapped files (code, fonts)"), ultima.mapeado - base.mapeado, -1,
                          "MB"});
        lineas.push_back({QStringLiteral("  as found, with the allocator's kept pages"), ultima.residente - base.residente,
                          -1, "MB"});
        lineas.push_back({QStringLiteral("  pages the allocator kept, most after a cycle"), guardadoMax, -1, "MB"});
        lineas.push_back({QStringLiteral("heap growth from cycle 3 to %1").arg(ciclos), ultima.monton - base.monton, 10,
                          "MB"});
        lineas.push_back({QStringLiteral("  of which the pixmap cache"), ultima.dibujos - base.dibujos, -1, "MB"});
        lineas.push_back({QStringLiteral("objects added from cycle 3 to %1").arg(ciclos),
                          double(ultima.objetos - base.objetos), 0, ""});
        lineas.push_back({QStringLiteral("top-level widgets added from cycle 3 to %1").arg(ciclos),
                          double(ultima.ventanas - base.ventanas), 0, ""});
        lineas.push_back({QStringLiteral("connections open after the last cycle"), double(ultima.conexiones), -1, ""});
    }
    double dibujosMax = 0;
    for (const Muestra& m : muestras)
        dibujosMax = std::max(dibujosMax, m.dibujos);
    lineas.push_back({QStringLiteral("pixmap cache, largest after a cycle"), dibujosMax, soak::limiteDibujosMb(), "MB"});
    lineas.push_back({QStringLiteral("page caches together, largest seen"), paginasMax,
                      double(db::pagecache::kBudgetBytes) / (1024.0 * 1024.0), "MB"});
    lineas.push_back({QStringLiteral("selection summary closed: RSS kept"), despuesResumen.residente - antesResumen.residente,
                      5, "MB"});
    lineas.push_back({QStringLiteral("selection summary closed: heap kept"), despuesResumen.monton - antesResumen.monton, 2,
                      "MB"});
    lineas.push_back({QStringLiteral("web window closed again: RSS kept"), despuesWeb.residente - antesWeb.residente, 5,
                      "MB"});
    imprimirPresupuestos(lineas);
    // Time to look at the process from outside (/proc/PID/smaps).
    if (const int pausa = qEnvironmentVariableIntValue("SOAK_PAUSA"); pausa > 0) {
        std::printf("pid %lld waits %d s\n", QCoreApplication::applicationPid(), pausa);
        std::fflush(stdout);
        QThread::sleep(pausa);
    }
    return 0;
}

// Runs `programa args` with `entorno`, its output passed on; its exit code.
int correr(const QStringList& args, const QProcessEnvironment& entorno)
{
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedChannels);
    hijo.setProcessEnvironment(entorno);
    hijo.start(QCoreApplication::applicationFilePath(), args);
    if (!hijo.waitForFinished(-1) || hijo.exitStatus() != QProcess::NormalExit)
        return 1;
    return hijo.exitCode();
}

// Both days: offscreen, then on a private X server with a window manager.
int ambos(int& argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::useCNumbersInFiles(); // as the program does once its application is made
    if (full_data::keptFolder().isEmpty())
        return 1;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    int rc = correr({QStringLiteral("--dia")}, entorno);

    // The same private server with a window manager as the desktop tests.
    XSession x;
    if (!x.start()) {
        std::printf("\nno X server with a window manager here (%s): the day under X is left out\n", x.why().c_str());
        return rc;
    }
    QProcessEnvironment enX = QProcessEnvironment::systemEnvironment();
    enX.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x.display()));
    enX.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    rc = correr({QStringLiteral("--dia")}, enX) || rc;
    return rc;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--dia") == 0)
        return dia(argc, argv);
    return ambos(argc, argv);
}
