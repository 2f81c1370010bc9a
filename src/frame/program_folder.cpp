#include "frame/program_folder.h"

#include "platform/db/database.h"
#include "platform/file_placement.h"
#include "platform/services/messagebox.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QDebug>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTextStream>

namespace programfolder {
namespace {

QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString withSlash(QString path)
{
    path = QDir::fromNativeSeparators(QDir::cleanPath(path));
    if (!path.endsWith('/'))
        path += '/';
    return path;
}

// A file that exists under another letter case counts as present, because
// the program opens its files without regard to case.
bool existsAnyCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString existingNameAnyCase(const QString& folder, const QString& name)
{
    const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

QString verifiqueEspacio()
{
    return QStringLiteral("Verifique que haya lugar libre en el disco y permiso para escribir en la carpeta.");
}

QString baseDanada(const QString& path)
{
    return QStringLiteral("ERROR: No es posible abrir la Base Principal %1.\r\n"
                          "El archivo está vacío, dañado o protegido con otra clave. Reemplácelo por una copia de "
                          "la base, o retírelo de la carpeta para iniciar con una base nueva y vacía.")
        .arg(QDir::toNativeSeparators(path));
}

bool makeFolder(const QString& path, QString* error)
{
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return true;
    if (error)
        *error = QStringLiteral("ERROR: No se pudo crear la carpeta %1.\r\nVerifique los permisos o elija otra carpeta con --carpeta.")
                     .arg(QDir::toNativeSeparators(path));
    return false;
}

// Several copies of the program may start at once on a new folder. Each file
// is therefore made whole under a name of its own and moved into place only
// while nothing is there (the databases likewise): no copy ever opens half a
// file, none replaces a file another copy made and may already be using, and
// the copy that comes second finds the file there, which is as good as
// having made it.
bool copyResourceFile(const QString& resource, const QString& target, QString* error)
{
    QFile source(resource);
    QString why;
    if (source.open(QIODevice::ReadOnly)) {
        const auto made = platform::createFileIfAbsent(
            target, source.readAll(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther, &why);
        if (made != platform::NewFileResult::Failed)
            return true;
    }
    qWarning().noquote() << "creating" << target << "failed:" << why;
    if (error)
        *error = QStringLiteral("ERROR: No se pudo crear el archivo %1.\r\n%2")
                     .arg(QDir::toNativeSeparators(target), verifiqueEspacio());
    return false;
}

bool makeDatabase(const QString& folder, const QString& file, const QString& schema, QString* error)
{
    if (existsAnyCase(folder, file))
        return true;
    // The engine makes it under a temporary name and moves it into place.
    QString why;
    if (db::createDatabase(folder + file, PasswordBases(), schema, &why))
        return true;
    if (existsAnyCase(folder, file))
        return true; // another copy of the program made it meanwhile
    // The engine's reason is in English; the user reads what to check.
    qWarning().noquote() << "creating" << folder + file << "failed:" << why;
    if (error)
        *error = QStringLiteral("ERROR: No se pudo crear la base %1.\r\n%2")
                     .arg(QDir::toNativeSeparators(folder + file), verifiqueEspacio());
    return false;
}

} // namespace

CommandLine parseArguments(const QStringList& arguments)
{
    CommandLine result;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            result.help = true;
        } else if (arg == QLatin1String("--carpeta")) {
            if (i + 1 >= arguments.size()) {
                result.error = QStringLiteral("Falta la carpeta después de --carpeta.");
                return result;
            }
            result.folder = arguments.at(++i);
        } else if (arg.startsWith(QLatin1String("--carpeta="))) {
            result.folder = arg.mid(10);
        } else if (arg.startsWith(QLatin1Char('-'))) {
            // Qt's own options (-platform, -style …) are taken by QApplication.
        }
    }
    if (result.folder.isEmpty() && arguments.contains(QLatin1String("--carpeta=")))
        result.error = QStringLiteral("Falta la carpeta después de --carpeta.");
    return result;
}

QString locate(const CommandLine& commandLine)
{
    QString folder = commandLine.folder;
    if (folder.isEmpty())
        folder = QProcessEnvironment::systemEnvironment().value(QStringLiteral("TALVEN_CARPETA"));
    if (folder.isEmpty()) {
        QString base = QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_DATA_HOME"));
        if (base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.local/share");
        folder = base + QStringLiteral("/talven");
    }
    return withSlash(QFileInfo(folder).absoluteFilePath());
}

QString mainSchema() { return readResource(QStringLiteral(":/data/schema/principal.sql")); }
QString categorySchema() { return readResource(QStringLiteral(":/data/schema/categoria.sql")); }

bool prepare(const QString& folderIn, QString* error)
{
    const QString folder = withSlash(folderIn);
    if (!makeFolder(folder, error))
        return false;
    static const QStringList subfolders = {
        QStringLiteral("Dbase"), QStringLiteral("Ids"), QStringLiteral("Memos"), QStringLiteral("Prototipos_XLS"),
        QStringLiteral("e-mail"), QStringLiteral("eMail"), QStringLiteral("Temp")};
    for (const QString& sub : subfolders)
        if (!existsAnyCase(folder, sub) && !makeFolder(folder + sub, error))
            return false;

    const QString dbase = folder + existingNameAnyCase(folder, QStringLiteral("Dbase")) + '/';
    const QString ids = folder + existingNameAnyCase(folder, QStringLiteral("Ids")) + '/';
    if (!makeDatabase(dbase, QStringLiteral("DBTalven15.mdb"), mainSchema(), error))
        return false;
    // A main database made by an earlier version gains the indexes added
    // since. One that does not open (emptied, damaged, keyed with another
    // key, or no database at all) would make every module look empty and
    // every save fail, so the start stops here and names the file; nothing
    // is written into it.
    const QString principal = dbase + QStringLiteral("DBTalven15.mdb");
    QString why;
    if (!db::addMissingIndexes(principal, PasswordBases(), mainSchema(), &why)) {
        qWarning().noquote() << "opening" << principal << "failed:" << why;
        if (error)
            *error = baseDanada(principal);
        return false;
    }
    // A folder that already has categories keeps them; only an empty one gets GENERAL.
    const bool hasCategory = !QDir(ids).entryList({QStringLiteral("*.mdb")}, QDir::Files).isEmpty()
        || !QDir(ids).entryList({QStringLiteral("*.MDB")}, QDir::Files).isEmpty();
    if (!hasCategory && !makeDatabase(ids, QStringLiteral("General.mdb"), categorySchema(), error))
        return false;
    // Each category made by an earlier version gains the indexes added
    // since, as the main database does. A category that does not open is
    // left to the windows that show categories, which say so.
    for (const QString& archivo : QDir(ids).entryList({QStringLiteral("*.mdb")}, QDir::Files))
        db::addMissingIndexes(ids + archivo, PasswordBases(), categorySchema());

    // Every other file shipped under data/ (Config, memo, manual, templates),
    // copied where it is missing.
    QDirIterator it(QStringLiteral(":/data"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString resource = it.next();
        const QString relative = resource.mid(QStringLiteral(":/data/").size());
        if (relative.startsWith(QLatin1String("schema/")))
            continue;
        const QFileInfo target(folder + relative);
        if (!makeFolder(target.absolutePath(), error))
            return false;
        if (existsAnyCase(target.absolutePath(), target.fileName()))
            continue;
        if (!copyResourceFile(resource, target.absoluteFilePath(), error))
            return false;
    }
    return true;
}

QString readOnlyWarning(const QString& folderIn)
{
    const QString folder = withSlash(folderIn);
    const QString dbase = folder + existingNameAnyCase(folder, QStringLiteral("Dbase")) + '/';
    const QString ids = folder + existingNameAnyCase(folder, QStringLiteral("Ids")) + '/';
    // The databases write their journals beside them, so their folders
    // count as much as the files.
    QStringList paths = {folder, dbase, ids, dbase + QStringLiteral("DBTalven15.mdb"), folder + QStringLiteral("Config")};
    for (const QString& name : QDir(ids).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.MDB")}, QDir::Files))
        paths << ids + name;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.exists() && !info.isWritable())
            return QStringLiteral("ATENCION: No es posible escribir en la carpeta %1.\r\n"
                                  "Podrá consultar sus datos, pero no se grabará ningún cambio. "
                                  "Verifique los permisos de la carpeta y de sus bases.")
                .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
    }
    return {};
}

bool startIn(const QString& folder)
{
    QString error;
    if (!prepare(folder, &error)) {
        QTextStream(stderr) << error << Qt::endl;
        platform::MsgBox(error, 16, QStringLiteral("Error al Iniciar Talven...."));
        return false;
    }
    FijarCarpetaPrograma(withSlash(folder));
    const QString aviso = readOnlyWarning(folder);
    if (!aviso.isEmpty())
        platform::MsgBox(aviso, 48, QStringLiteral("Carpeta de Solo Lectura...."));
    return true;
}

QString helpText()
{
    return QStringLiteral(
        "Uso: talven [--carpeta DIR]\n"
        "\n"
        "Organizador personal y doméstico.\n"
        "\n"
        "Opciones:\n"
        "  --carpeta DIR   Carpeta del programa (bases, Config, memos).\n"
        "                  Sin ella: $TALVEN_CARPETA, o $XDG_DATA_HOME/talven\n"
        "                  (normalmente ~/.local/share/talven).\n"
        "  -h, --help      Muestra esta ayuda.\n"
        "\n"
        "La carpeta se crea en el primer inicio, con bases vacías y un Config inicial.\n");
}

} // namespace programfolder
