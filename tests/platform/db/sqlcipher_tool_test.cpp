// The program's files read with the sqlcipher command-line tool, as a user
// would after loading the program's text extension.
#include "db_test_schema.h"
#include "platform/db/key_derivation.h"
#include "support/db_fixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// What the tool prints for a script typed into it.
QString runTool(const QString& file, const QString& script)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), file});
    if (!tool.waitForStarted(10000))
        return QStringLiteral("<no se pudo iniciar>");
    tool.write(script.toUtf8());
    tool.closeWriteChannel();
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError()).trimmed();
}

} // namespace

class SqlcipherToolTest : public DbFixture {};

TEST_F(SqlcipherToolTest, TheExtensionLetsTheToolSortCompareAndCheckTheData)
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlcipher")).isEmpty())
        GTEST_SKIP() << "the sqlcipher tool is not installed";
    const QString extension = QCoreApplication::applicationDirPath() + QStringLiteral("/nocase_es");
    ASSERT_TRUE(QFileInfo::exists(extension + QStringLiteral(".so")));
    const QString file = makeDatabase(QStringLiteral("P.mdb"), QString::fromLatin1(kPeopleSchema));
    {
        db::Database d = openDatabase(QStringLiteral("P.mdb"));
        d.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (4, 'Ñandú')"));
        d.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (5, 'Nora')"));
        d.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (6, 'Óscar')"));
    }
    // The key as the README tells the user to type it.
    const QString key = QStringLiteral("PRAGMA key = \"%1\";\n")
                            .arg(QString::fromLatin1(db::rawKeyFor(QString::fromLatin1(kPassword))));
    const QString query = QStringLiteral("SELECT P_NAME FROM People ORDER BY P_NAME;\n");

    // Without the extension the tool cannot sort by a text field.
    EXPECT_TRUE(runTool(file, key + query).contains(QStringLiteral("no such collation sequence")));

    const QString script = key + QStringLiteral(".load %1\n").arg(extension) + query
        + QStringLiteral("SELECT count(*) FROM People WHERE P_NAME = 'CARLA';\n"
                         "SELECT group_concat(P_NAME) FROM People WHERE P_NAME LIKE 'N*';\n"
                         "PRAGMA integrity_check;\n");
    EXPECT_EQ(runTool(file, script).split(QLatin1Char('\n')),
              QStringList({QStringLiteral("ana"), QStringLiteral("Bruno"), QStringLiteral("Carla"),
                           QStringLiteral("Nora"), QStringLiteral("Ñandú"), QStringLiteral("Óscar"),
                           QStringLiteral("1"), QStringLiteral("Nora"), QStringLiteral("ok")}));
}
