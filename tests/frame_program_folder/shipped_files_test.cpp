// The files a new program folder is made from (Config, the manual, the memo,
// the spreadsheet templates) when several copies of the program start on it
// at once: each file appears whole under its name and is never truncated,
// rewritten or replaced afterwards, whoever made it.
#include "frame/program_folder.h"
#include "platform/file_placement.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

struct Enviado {
    QString destino; // relative to the program folder
    QByteArray bytes;
};

// Every shipped file but the schema, as prepare() puts it in a folder.
std::vector<Enviado> enviados()
{
    std::vector<Enviado> out;
    QDirIterator it(QStringLiteral(":/data"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString recurso = it.next();
        const QString relativo = recurso.mid(QStringLiteral(":/data/").size());
        if (relativo.startsWith(QLatin1String("schema/")))
            continue;
        QFile f(recurso);
        if (f.open(QIODevice::ReadOnly))
            out.push_back({relativo, f.readAll()});
    }
    return out;
}

ino_t inodo(const QString& ruta)
{
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// Copies started at the same moment on a new folder, while others already
// read the files as they appear: no reader ever sees a file shorter or other
// than the one shipped, and a file once there stays the same file. Threads
// stand in for the copies.
TEST(ShippedFiles, CopiesStartedAtOnceNeverShowAHalfMadeOrReplacedFile)
{
    const std::vector<Enviado> archivos = enviados();
    ASSERT_GE(archivos.size(), 5u);
    constexpr int kCopias = 6;
    constexpr int kLectores = 2;
    for (int ronda = 0; ronda < 30; ++ronda) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString carpeta = dir.path() + QStringLiteral("/talven/");
        std::latch salida(kCopias + kLectores);
        std::atomic<int> terminadas{0};
        std::mutex guarda;
        QStringList fallas;
        std::vector<ino_t> primero(archivos.size(), 0);
        auto falla = [&](const QString& texto) {
            const std::lock_guard<std::mutex> lock(guarda);
            if (fallas.size() < 10)
                fallas << texto;
        };

        std::vector<std::thread> hilos;
        for (int i = 0; i < kLectores; ++i)
            hilos.emplace_back([&] {
                salida.arrive_and_wait();
                do {
                    for (size_t k = 0; k < archivos.size(); ++k) {
                        const QString ruta = carpeta + archivos[k].destino;
                        QFile f(ruta);
                        if (!f.open(QIODevice::ReadOnly))
                            continue;
                        const QByteArray leido = f.readAll();
                        const ino_t n = inodo(ruta);
                        if (leido != archivos[k].bytes)
                            falla(QStringLiteral("%1 read with %2 of %3 bytes")
                                      .arg(archivos[k].destino)
                                      .arg(leido.size())
                                      .arg(archivos[k].bytes.size()));
                        const std::lock_guard<std::mutex> lock(guarda);
                        if (primero[k] == 0)
                            primero[k] = n;
                        else if (n != 0 && n != primero[k])
                            fallas << archivos[k].destino + QStringLiteral(" was replaced");
                    }
                } while (terminadas.load() < kCopias);
            });
        std::vector<QString> errores(kCopias);
        for (int i = 0; i < kCopias; ++i)
            hilos.emplace_back([&, i] {
                salida.arrive_and_wait();
                if (!programfolder::prepare(carpeta, &errores[i]) && errores[i].isEmpty())
                    errores[i] = QStringLiteral("failed without a message");
                ++terminadas;
            });
        for (std::thread& h : hilos)
            h.join();

        for (const QString& e : errores)
            EXPECT_TRUE(e.isEmpty()) << "round " << ronda << ": " << e.toStdString();
        EXPECT_TRUE(fallas.isEmpty()) << "round " << ronda << ": " << fallas.join(QStringLiteral("; ")).toStdString();
        for (const Enviado& a : archivos) {
            QFile f(carpeta + a.destino);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << a.destino.toStdString();
            EXPECT_EQ(f.readAll(), a.bytes) << a.destino.toStdString();
        }
        QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString nombre = QFileInfo(it.next()).fileName();
            EXPECT_FALSE(nombre.contains(QStringLiteral(".tmp-")) || nombre.contains(QStringLiteral(".nuevo")))
                << nombre.toStdString();
        }
        if (!fallas.isEmpty())
            break;
    }
}

// The one helper every new file of the program folder goes through.
TEST(ShippedFiles, ANewFileIsMadeWholeAndAFileAlreadyThereIsNeverTouched)
{
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/Config");
    const auto permisos = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

    QString error;
    EXPECT_EQ(platform::createFileIfAbsent(ruta, "Usuario=Nuevo\r\n", permisos, &error), platform::NewFileResult::Created);
    QFile hecho(ruta);
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    EXPECT_EQ(hecho.readAll(), "Usuario=Nuevo\r\n");
    EXPECT_EQ(hecho.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    hecho.close();

    // The user's own file stays, byte for byte and as the same file.
    QFile propio(ruta);
    ASSERT_TRUE(propio.open(QIODevice::WriteOnly | QIODevice::Truncate));
    propio.write("Usuario=Propio\r\n");
    propio.close();
    const ino_t antes = inodo(ruta);
    EXPECT_EQ(platform::createFileIfAbsent(ruta, "Usuario=Otro\r\n", permisos, &error),
              platform::NewFileResult::AlreadyThere);
    ASSERT_TRUE(propio.open(QIODevice::ReadOnly));
    EXPECT_EQ(propio.readAll(), "Usuario=Propio\r\n");
    EXPECT_EQ(inodo(ruta), antes);

    // A finished file moved onto a name that is taken stays where it is.
    const QString hecha = dir.path() + QStringLiteral("/hecha");
    QFile otra(hecha);
    ASSERT_TRUE(otra.open(QIODevice::WriteOnly));
    otra.write("otra");
    otra.close();
    EXPECT_FALSE(platform::moveIntoPlaceIfAbsent(hecha, ruta));
    EXPECT_TRUE(QFileInfo::exists(hecha));
    EXPECT_EQ(inodo(ruta), antes);

    // A folder that is not there: failed, with nothing left behind.
    EXPECT_EQ(platform::createFileIfAbsent(dir.path() + QStringLiteral("/falta/Config"), "x", permisos, &error),
              platform::NewFileResult::Failed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
