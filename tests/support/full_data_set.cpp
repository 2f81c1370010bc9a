/*
 * Makes the full-size program folder once under the build directory by running the demo generator,
 * guarded by a lock file. It builds into a pid-suffixed partial folder that is renamed into place
 * when done. workingCopy takes that kept folder, copies it into a temporary directory and rewrites
 * the Config start module there. The kept name carries the seed, the data version and today's
 * date, so a new day or version makes a new folder and removes the older ones.
 */
#include "support/full_data_set.h"

#include "platform/services/clock.h"
#include "support/demo/demo_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <cstdio>

namespace full_data {

namespace {

QString nombreGuardado()
{
    // Yields a name such as "completa-s2026-v<data version>-<today in ISO form>".
    return QStringLiteral("completa-s%1-v%2-%3")
        .arg(kSemilla)
        .arg(demo::kVersionDatos)
        .arg(platform::today().toString(Qt::ISODate));
}

// Folders of other days or versions: each is some hundred megabytes.
void borrarViejos(const QDir& base, const QString& actual)
{
    for (const QString& nombre : base.entryList({QStringLiteral("completa-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (nombre != actual)
            QDir(base.filePath(nombre)).removeRecursively();
}

bool copiarCarpeta(const QString& desde, const QString& hacia)
{
    const QDir origen(desde);
    // Hidden files are included and subfolders are walked; the copy stops at the first file whose
    // folder cannot be made or that cannot be copied.
    QDirIterator it(desde, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString archivo = it.next();
        const QString destino = hacia + QLatin1Char('/') + origen.relativeFilePath(archivo);
        if (!QDir().mkpath(QFileInfo(destino).path()) || !QFile::copy(archivo, destino))
            return false;
    }
    return true;
}

} // namespace

QString keptFolder()
{
    const QDir base(QStringLiteral(TALVEN_BUILD_DIR "/bench-data"));
    const QString nombre = nombreGuardado();
    const QString guardada = base.filePath(nombre);
    if (QFileInfo::exists(guardada))
        return guardada + QLatin1Char('/');
    QDir().mkpath(base.path());
    // Several tests run at once may all find the folder missing: one makes
    // it while the others wait, and then take it.
    QLockFile haciendo(base.filePath(QStringLiteral(".haciendo.lock")));
    // A stale time of zero means the lock is never taken as stale, so lock() waits as long as the
    // maker holds it.
    haciendo.setStaleLockTime(0);
    if (!haciendo.lock()) {
        std::fprintf(stderr, "the full data set could not be made: its folder cannot be locked\n");
        return QString();
    }
    // Checked again under the lock: a run that waited finds the folder the holder made and returns
    // it without generating.
    if (QFileInfo::exists(guardada))
        return guardada + QLatin1Char('/');
    borrarViejos(base, nombre);
    // Made under another name and renamed when complete, so an interrupted
    // run never leaves a half-filled folder to be taken for a whole one.
    const QString parcial = guardada + QStringLiteral(".parcial-%1").arg(QCoreApplication::applicationPid());
    std::fprintf(stderr, "making the full data set (talven_demo --completa) in %s ...\n", qPrintable(guardada));
    QElapsedTimer reloj;
    reloj.start();
    QProcess demo;
    // Forwarded channels let the generator's output appear on the test's own console.
    demo.setProcessChannelMode(QProcess::ForwardedChannels);
    demo.start(builtProgram(QStringLiteral("talven_demo")),
               {QStringLiteral("--carpeta"), parcial, QStringLiteral("--completa"), QStringLiteral("--semilla"),
                QString::number(kSemilla)});
    // Waits with no time limit; success needs a normal exit with exit code zero.
    const bool hecha = demo.waitForFinished(-1) && demo.exitStatus() == QProcess::NormalExit && demo.exitCode() == 0;
    // Another run that made the same folder meanwhile wins the rename.
    if (!hecha || (!QDir().rename(parcial, guardada) && !QFileInfo::exists(guardada))) {
        std::fprintf(stderr, "the full data set could not be made\n");
        QDir(parcial).removeRecursively();
        return QString();
    }
    // After this run's own rename succeeds this finds nothing; after a lost rename it discards the
    // duplicate.
    QDir(parcial).removeRecursively();
    // The elapsed milliseconds are shown as whole seconds.
    std::fprintf(stderr, "made in %.0f s\n", reloj.elapsed() / 1000.0);
    return guardada + QLatin1Char('/');
}

QString builtProgram(const QString& name) { return QStringLiteral(TALVEN_BUILD_DIR "/") + name; }

bool setStartModule(const QString& carpeta, int inicio)
{
    // `carpeta` must already end in a separator, as both the kept folder and
    // WorkingFolder::carpeta do.
    QFile config(carpeta + QStringLiteral("Config"));
    if (!config.open(QIODevice::ReadOnly))
        return false;
    // Splitting on '\n' leaves a trailing '\r' on each line; the rewrite puts it back, so a CRLF
    // file stays CRLF. Every "Inicio=" line is rewritten, and a file with none is written back
    // unchanged.
    QList<QByteArray> lineas = config.readAll().split('\n');
    config.close();
    for (QByteArray& linea : lineas)
        if (linea.startsWith("Inicio="))
            linea = "Inicio=" + QByteArray::number(inicio) + (linea.endsWith('\r') ? "\r" : "");
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // write returns -1 on failure, so any count of zero or more is taken as success.
    return config.write(lineas.join('\n')) >= 0;
}

std::unique_ptr<WorkingFolder> workingCopy(int inicio)
{
    const QString guardada = keptFolder();
    if (guardada.isEmpty())
        return nullptr;
    auto w = std::make_unique<WorkingFolder>();
    // Set before the directory's validity is checked; an invalid directory still makes the
    // function return null below.
    w->carpeta = w->dir.path() + QLatin1Char('/');
    if (!w->dir.isValid() || !copiarCarpeta(guardada, w->dir.path()) || !setStartModule(w->carpeta, inicio)) {
        std::fprintf(stderr, "the full data set could not be copied\n");
        return nullptr;
    }
    // The two database paths inside the copy, derived from its folder.
    w->principal = w->carpeta + QStringLiteral("Dbase/DBTalven15.mdb");
    w->general = w->carpeta + QStringLiteral("Ids/General.mdb");
    return w;
}

} // namespace full_data
