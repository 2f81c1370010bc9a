/*
 * Tests programfolder::prepare, which makes or completes a program folder: its subfolders, the
 * Config file and the password-keyed main and category databases. It also tests locate and
 * parseArguments, which choose that folder. FirstStart cases inspect the folder that
 * ProgramFolderFixture gives through carpeta(), and the other cases make their own folder in a
 * QTemporaryDir. snapshot records each entry's size and time, so a second prepare can be shown to
 * change nothing. The concurrent and full-disk cases check that no half-made file is left behind
 * and that failures come as the program's Spanish text.
 */
#include "frame/program_folder.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "shared/conexion.h"
#include "support/program_folder_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <latch>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

// Every file under a folder with its size and modification time.
QMap<QString, QString> snapshot(const QString& folder)
{
    // Maps each path, folders included, to its size and its modification time with milliseconds,
    // so a rewrite within the same second still changes the value, and so does a new file or
    // subfolder.
    QMap<QString, QString> out;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        out[info.filePath()] = QString::number(info.size()) + u' '
            + info.lastModified().toString(Qt::ISODateWithMs);
    }
    return out;
}

int countRows(db::Database& d, const QString& table)
{
    // The table name alone is used as the recordset source, and every row of the table is counted.
    db::Recordset rs = d.openRecordset(table);
    return rs.RecordCount();
}

} // namespace

class FirstStart : public ProgramFolderFixture {};

// The fixture's folder is expected to exist and be complete already, before this test makes any
// call of its own.
TEST_F(FirstStart, MakesEveryFolderAndKeyedEmptyDatabases)
{
    for (const char* sub : {"Dbase", "Ids", "Memos", "Prototipos_XLS", "e-mail", "eMail", "Temp"})
        EXPECT_TRUE(QFileInfo(carpeta() + QString::fromLatin1(sub)).isDir()) << sub;
    EXPECT_TRUE(QFileInfo(carpeta() + QStringLiteral("Config")).isFile());
    EXPECT_FALSE(QFileInfo::exists(carpeta() + QStringLiteral(".gitattributes")));

    // Opened by the program's own case-insensitive names and password.
    db::Database principal = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTALVEN15.mdb"), PasswordBases());
    ASSERT_TRUE(principal);
    EXPECT_EQ(countRows(principal, QStringLiteral("DActividad")), 0);
    // Lookup tables come with their rows, such as 10 in TTipoAct and 1 in THMundo, while the data
    // table DActividad starts empty.
    EXPECT_EQ(countRows(principal, QStringLiteral("TTipoAct")), 10);
    EXPECT_EQ(countRows(principal, QStringLiteral("THMundo")), 1);

    db::Database general = db::Database::open(carpeta() + QStringLiteral("Ids/GENERAL.mdb"), PasswordBases());
    ASSERT_TRUE(general);
    EXPECT_EQ(countRows(general, QStringLiteral("DContactos")), 0);
    EXPECT_EQ(countRows(general, QStringLiteral("TInmediato")), 1);

    // Keyed: a wrong password does not open it.
    EXPECT_FALSE(db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), QStringLiteral("otra")));
}

// The user's Config is rewritten and the only category is renamed, then a second prepare must
// leave every size and time as it was. Config is not put back, and no General.mdb is made again.
TEST_F(FirstStart, ASecondStartChangesNothingAndKeepsUserFiles)
{
    QFile config(carpeta() + QStringLiteral("Config"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write("Usuario=Propio\r\n");
    config.close();
    // A category of the user's own: GENERAL is not made again beside it.
    QDir(carpeta() + QStringLiteral("Ids")).rename(QStringLiteral("General.mdb"), QStringLiteral("FAMILIA.mdb"));

    // Taken after the user's changes, so only what prepare itself does can make the two maps
    // differ.
    const auto before = snapshot(carpeta());
    QString error;
    ASSERT_TRUE(programfolder::prepare(carpeta(), &error)) << error.toStdString();
    EXPECT_EQ(snapshot(carpeta()), before);
}

// Only DBASE exists in upper case, and prepare must fill it rather than make a Dbase folder beside
// it.
TEST(ProgramFolder, ItemsMissingFromAnExistingFolderAreAdded)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    QDir().mkpath(folder + QStringLiteral("DBASE"));
    QString error;
    ASSERT_TRUE(programfolder::prepare(folder, &error));
    // The existing folder is used whatever its letter case.
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("DBASE/DBTalven15.mdb")).isFile());
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Dbase")));
}

TEST(ProgramFolder, AFolderThatCannotBeMadeGivesASpanishMessage)
{
    QTemporaryDir dir;
    // A plain file named archivo makes any folder path beneath it impossible to create.
    QFile blocker(dir.path() + QStringLiteral("/archivo"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(programfolder::prepare(dir.path() + QStringLiteral("/archivo/talven"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("ERROR: No se pudo crear la carpeta"))) << error.toStdString();
}

// Expected order: the --carpeta argument, then TALVEN_CARPETA, then XDG_DATA_HOME/talven, then
// ~/.local/share/talven. Each result ends with a slash.
TEST(ProgramFolder, FolderChoiceOrder)
{
    qputenv("TALVEN_CARPETA", "/tmp/desde-entorno");
    qputenv("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(programfolder::locate(programfolder::parseArguments({"talven", "--carpeta", "/tmp/elegida"})),
              QStringLiteral("/tmp/elegida/"));
    EXPECT_EQ(programfolder::locate(programfolder::parseArguments({"talven"})), QStringLiteral("/tmp/desde-entorno/"));
    qunsetenv("TALVEN_CARPETA");
    EXPECT_EQ(programfolder::locate(programfolder::parseArguments({"talven"})), QStringLiteral("/tmp/xdg/talven/"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(programfolder::locate(programfolder::parseArguments({"talven"})),
              QDir::homePath() + QStringLiteral("/.local/share/talven/"));

    EXPECT_TRUE(programfolder::parseArguments({"talven", "--help"}).help);
    // --carpeta as the last argument, with no folder after it, gives an error text instead of a
    // path.
    EXPECT_FALSE(programfolder::parseArguments({"talven", "--carpeta"}).error.isEmpty());
}

// Two copies started at the same moment on a new folder: each file is made
// whole under a name of its own and moved into place, and the copy that comes
// second finds it there. Threads stand in for the copies.
TEST(ProgramFolder, CopiesStartedAtOnceAllSucceed)
{
    // Four threads over three rounds, each round on a fresh folder, so a race that appears only
    // now and then has more chances to show.
    constexpr int kCopies = 4;
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.path() + QStringLiteral("/talven/");
        // The latch holds every thread until all four have arrived, so the prepare calls start
        // together.
        std::latch start(kCopies);
        std::vector<QString> errors(kCopies);
        // char rather than bool, because std::vector<bool> packs its elements into shared bits,
        // and threads writing neighbouring elements would write the same memory.
        std::vector<char> done(kCopies, 0);
        std::vector<std::thread> copies;
        for (int i = 0; i < kCopies; ++i)
            copies.emplace_back([&, i] {
                start.arrive_and_wait();
                done[i] = programfolder::prepare(folder, &errors[i]);
            });
        for (std::thread& t : copies)
            t.join();
        for (int i = 0; i < kCopies; ++i)
            EXPECT_TRUE(done[i]) << "round " << round << ": " << errors[i].toStdString();

        // Whole files, and nothing half-made left behind.
        EXPECT_TRUE(db::Database::open(folder + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases()));
        EXPECT_TRUE(db::Database::open(folder + QStringLiteral("Ids/General.mdb"), PasswordBases()));
        QFile config(folder + QStringLiteral("Config"));
        ASSERT_TRUE(config.open(QIODevice::ReadOnly));
        QFile shipped(QStringLiteral(":/data/Config"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        EXPECT_EQ(config.readAll(), shipped.readAll());
        // Hidden is included so that leftover names starting with a dot are also seen. Names with
        // .tmp, .nuevo or the qt_temp prefix of QTemporaryFile count as half-made files.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QFileInfo(it.next()).fileName();
            EXPECT_FALSE(name.contains(QStringLiteral(".tmp")) || name.contains(QStringLiteral(".nuevo"))
                         || name.startsWith(QStringLiteral("qt_temp")))
                << name.toStdString();
        }
    }
}

// A full disk at first start: the message is Spanish, not the engine's.
TEST(ProgramFolder, AFullDiskAtFirstStartGivesASpanishMessage)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/talven/");
    QString error;
    bool prepared = true;
    {
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the test process. With the
        // signal ignored, the write fails instead. The limit and the handler are both restored
        // right after the call, in reverse order.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        limit.rlim_cur = 2048; // far less than a new database needs
        setrlimit(RLIMIT_FSIZE, &limit);
        prepared = programfolder::prepare(folder, &error);
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    EXPECT_FALSE(prepared);
    const QString path = QDir::toNativeSeparators(folder + QStringLiteral("Dbase/DBTalven15.mdb"));
    EXPECT_EQ(error, QStringLiteral("ERROR: No se pudo crear la base ") + path
                         + QStringLiteral(".\r\nVerifique que haya lugar libre en el disco y permiso para escribir en "
                                          "la carpeta."));
    // The Dbase folder holds no file, so the database that could not be finished is not left in
    // place.
    EXPECT_TRUE(QDir(folder + QStringLiteral("Dbase")).entryList(QDir::Files).isEmpty());
}
