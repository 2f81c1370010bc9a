// The program killed at any moment loses nothing it reported as saved and
// never leaves a half-written file in place of a good one. Each test runs
// this same executable as a child that writes in a loop and reports each
// finished write on its standard output; the parent kills it (SIGKILL) at a
// random moment, many times over, and checks the files after each kill.
// TALVEN_CRASH_RUNS raises the number of kills for a longer run.
#include "accessories/copia_verificada.h"
#include "frame/program_folder.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "shared/ModConfig.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/program_folder_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <csignal>
#include <cstdio>
#include <random>
#include <sqlcipher/sqlite3.h>

namespace {

constexpr const char* kModeVar = "TALVEN_CRASH_CHILD";
constexpr const char* kFolderVar = "TALVEN_CRASH_FOLDER";
constexpr const char* kDone = "HECHO ";

QString mainPath(const QString& carpeta) { return carpeta + QStringLiteral("Dbase/DBTalven15.mdb"); }
QString categoryPath(const QString& carpeta) { return carpeta + QStringLiteral("Ids/General.mdb"); }

void report(const QString& what)
{
    std::printf("%s%s\n", kDone, what.toUtf8().constData());
    std::fflush(stdout);
}

void addAuthor(db::Recordset& rs, const QString& name)
{
    rs.AddNew();
    rs.Fields(QStringLiteral("TAUT_AUTOR")).setValue(db::Variant(name));
    rs.Update();
}

// Save n is one row, or every third save five rows in one transaction;
// its rows are named "Autor n.k".
int rowsOfSave(int n) { return n % 3 == 0 ? 5 : 1; }
QString rowName(int n, int k) { return QStringLiteral("Autor %1.%2").arg(n).arg(k); }

[[noreturn]] void childSaves(const QString& carpeta)
{
    db::Database base = db::Database::open(mainPath(carpeta), PasswordBases());
    db::Recordset rs = base.openRecordset(QStringLiteral("TAutores"));
    for (int n = 1;; ++n) {
        const bool together = rowsOfSave(n) > 1;
        if (together)
            base.BeginTrans();
        for (int k = 0; k < rowsOfSave(n); ++k)
            addAuthor(rs, rowName(n, k));
        if (together)
            base.CommitTrans();
        report(QString::number(n));
    }
}

[[noreturn]] void childConfig(const QString& carpeta)
{
    FijarCarpetaPrograma(carpeta);
    LeerConfig();
    for (int n = 1;; ++n) {
        GL_Usuario = n % 2 ? QStringLiteral("Ana María") : QStringLiteral("Bruno Núñez");
        if (GrabarConfig(false))
            report(GL_Usuario);
    }
}

[[noreturn]] void childCategoryCopy(const QString& carpeta)
{
    for (;;) {
        if (db::copyDatabaseFile(categoryPath(carpeta), carpeta + QStringLiteral("Ids/Copia.mdb")))
            report(QStringLiteral("copia"));
    }
}

// Restores the main database alternately from two backups, each marked by
// one author row.
[[noreturn]] void childRestore(const QString& carpeta)
{
    for (int n = 0;; ++n) {
        const QString backup = carpeta + (n % 2 ? QStringLiteral("copia-b.mdb") : QStringLiteral("copia-a.mdb"));
        if (CopiarBaseVerificada(backup, mainPath(carpeta), TablasBasePrincipal()) == FalloCopia::Ninguno)
            report(backup);
    }
}

QString integrityOf(const db::Database& base)
{
    QString result;
    sqlite3_exec(
        base.connection()->handle(), "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<QString*>(out) += QString::fromUtf8(values[0] ? values[0] : "");
            return 0;
        },
        &result, nullptr);
    return result;
}

QStringList authorsOf(const QString& path)
{
    QStringList names;
    db::Database base = db::Database::open(path, PasswordBases());
    if (!base)
        return names;
    db::Recordset rs = base.openRecordset(QStringLiteral("TAutores"));
    for (; !rs.Eof(); rs.MoveNext())
        names << rs.Fields(QStringLiteral("TAUT_AUTOR")).Value().toString();
    return names;
}

int runsPerTest()
{
    const int asked = qEnvironmentVariableIntValue("TALVEN_CRASH_RUNS");
    return asked > 0 ? asked : 6;
}

} // namespace

// The child side: runs only when the parent starts it with a mode.
TEST(CrashChild, Run)
{
    const QByteArray mode = qgetenv(kModeVar);
    if (mode.isEmpty())
        GTEST_SKIP() << "runs only as the child of a crash test";
    const QString carpeta = QString::fromLocal8Bit(qgetenv(kFolderVar));
    if (mode == "saves")
        childSaves(carpeta);
    if (mode == "config")
        childConfig(carpeta);
    if (mode == "copy")
        childCategoryCopy(carpeta);
    if (mode == "restore")
        childRestore(carpeta);
    FAIL() << "unknown mode " << mode.constData();
}

class CrashSafetyTest : public ProgramFolderFixture {
protected:
    // Starts a child in mode, waits for its first finished write, lets it
    // run a random while longer, kills it and returns what it reported.
    QStringList runAndKill(const char* mode)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kModeVar), QString::fromLatin1(mode));
        env.insert(QString::fromLatin1(kFolderVar), carpeta());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=CrashChild.Run")});
        EXPECT_TRUE(child.waitForStarted(10000));
        QByteArray out;
        while (!out.contains(kDone) && child.state() == QProcess::Running && child.waitForReadyRead(20000))
            out += child.readAllStandardOutput();
        std::uniform_int_distribution<int> pause(0, 150);
        child.waitForFinished(pause(random_));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(10000);
        out += child.readAllStandardOutput();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child ended by itself:\n"
                                                           << child.readAllStandardError().toStdString();
        QStringList done;
        // Only whole lines count: a report cut by the kill was never made.
        const QList<QByteArray> lines = out.split('\n');
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].startsWith(kDone))
                done << QString::fromUtf8(lines[i].mid(int(qstrlen(kDone))));
        return done;
    }

    void expectSound(const QString& path)
    {
        db::Database base = db::Database::open(path, PasswordBases());
        ASSERT_TRUE(base) << path.toStdString() << " no longer opens";
        EXPECT_EQ(integrityOf(base), QStringLiteral("ok")) << path.toStdString();
    }

    // The program still starts on the folder: nothing to make again, both
    // databases open with the key and hold their tables.
    void expectProgramStarts()
    {
        QString error;
        EXPECT_TRUE(programfolder::prepare(carpeta(), &error)) << error.toStdString();
        EXPECT_TRUE(EsBaseValida(mainPath(carpeta()), TablasBasePrincipal()));
        EXPECT_TRUE(EsBaseValida(categoryPath(carpeta()), TablasBaseCategoria()));
    }

    std::mt19937 random_{20261212};
};

TEST_F(CrashSafetyTest, EverySaveReportedDoneSurvivesAKillAndATransactionIsWholeOrAbsent)
{
    for (int run = 0; run < runsPerTest(); ++run) {
        const QStringList done = runAndKill("saves");
        ASSERT_FALSE(done.isEmpty());
        expectSound(mainPath(carpeta()));
        const QStringList authors = authorsOf(mainPath(carpeta()));
        const QSet<QString> stored(authors.begin(), authors.end());
        for (const QString& n : done)
            for (int k = 0; k < rowsOfSave(n.toInt()); ++k)
                ASSERT_TRUE(stored.contains(rowName(n.toInt(), k))) << "run " << run << ": save " << n.toStdString();
        // The save in flight at the kill is there whole or not at all.
        const int next = done.last().toInt() + 1;
        int present = 0;
        for (int k = 0; k < rowsOfSave(next); ++k)
            present += stored.contains(rowName(next, k));
        EXPECT_TRUE(present == 0 || present == rowsOfSave(next)) << "run " << run << ": half a transaction";
        // The next child starts numbering again from 1: clear the table.
        db::Database base = db::Database::open(mainPath(carpeta()), PasswordBases());
        base.execute(QStringLiteral("DELETE FROM TAutores"));
    }
    expectProgramStarts();
}

TEST_F(CrashSafetyTest, ConfigIsAlwaysAWholeFileWithOneOfTheWrittenUsers)
{
    QFile shipped(carpeta() + QStringLiteral("Config"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const int keys = int(shipped.readAll().count('='));
    shipped.close();
    const QStringList users = {QStringLiteral("Ana María"), QStringLiteral("Bruno Núñez")};
    for (int run = 0; run < runsPerTest(); ++run) {
        const QStringList done = runAndKill("config");
        ASSERT_FALSE(done.isEmpty());
        QFile config(carpeta() + QStringLiteral("Config"));
        ASSERT_TRUE(config.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(config.readAll());
        EXPECT_EQ(text.count(QLatin1Char('=')), keys) << "run " << run << ":\n" << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        const QRegularExpressionMatch user = QRegularExpression(QStringLiteral("^Usuario=(.*)\r$"),
                                                                QRegularExpression::MultilineOption)
                                                 .match(text);
        ASSERT_TRUE(user.hasMatch());
        EXPECT_TRUE(users.contains(user.captured(1))) << user.captured(1).toStdString();
    }
    resetGlobals();
    FijarCarpetaPrograma(carpeta());
    LeerConfig();
    EXPECT_TRUE(users.contains(GL_Usuario));
    expectProgramStarts();
}

TEST_F(CrashSafetyTest, ACategoryCopyIsEitherAbsentOrAWholeDatabase)
{
    for (int run = 0; run < runsPerTest(); ++run) {
        ASSERT_FALSE(runAndKill("copy").isEmpty());
        EXPECT_TRUE(EsBaseValida(carpeta() + QStringLiteral("Ids/Copia.mdb"), TablasBaseCategoria()));
        expectSound(carpeta() + QStringLiteral("Ids/Copia.mdb"));
        expectSound(categoryPath(carpeta()));
    }
    expectProgramStarts();
}

TEST_F(CrashSafetyTest, ARestoreLeavesTheLiveDatabaseWholeFromOneBackupOrTheOther)
{
    for (const QString& marca : {QStringLiteral("a"), QStringLiteral("b")}) {
        {
            db::Database base = db::Database::open(mainPath(carpeta()), PasswordBases());
            base.execute(QStringLiteral("DELETE FROM TAutores"));
            base.execute(QStringLiteral("INSERT INTO TAutores (TAUT_AUTOR) VALUES ('Copia %1')").arg(marca));
        }
        ASSERT_TRUE(db::copyDatabaseFile(mainPath(carpeta()), carpeta() + QStringLiteral("copia-%1.mdb").arg(marca)));
    }
    for (int run = 0; run < runsPerTest(); ++run) {
        ASSERT_FALSE(runAndKill("restore").isEmpty());
        expectSound(mainPath(carpeta()));
        const QStringList authors = authorsOf(mainPath(carpeta()));
        EXPECT_TRUE(authors == QStringList{QStringLiteral("Copia a")} || authors == QStringList{QStringLiteral("Copia b")})
            << authors.join(QLatin1Char(',')).toStdString();
    }
    // No temporary copy is left under a name the program would take for a database.
    EXPECT_EQ(QDir(carpeta() + QStringLiteral("Dbase")).entryList({QStringLiteral("*.mdb")}, QDir::Files),
              QStringList{QStringLiteral("DBTalven15.mdb")});
    expectProgramStarts();
}
