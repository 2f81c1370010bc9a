// scripts/install-deps runs before every `make run` and `make test`: with
// everything installed it must do nothing, and without root or sudo it must
// say what to install instead of failing halfway. The commands it calls are
// stubbed on a PATH of their own.
#include <QDir>
#include "support/external_tool.h"
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kScript = testing_support::sourcePath(QStringLiteral("scripts/install-deps"));

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList calls; // what reached apt-get, and through sudo or not
    QStringList asked; // the package names asked of dpkg-query
};

class InstallDeps : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stubs.isValid());
        ASSERT_TRUE(QFileInfo::exists(kScript));
        // dpkg-query reports every package installed but those in MISSING.
        stub("dpkg-query", "for last; do :; done\n"
                           "echo \"$last\" >> \"$LOG.asked\"\n"
                           "case \" $MISSING \" in *\" $last \"*) printf 'unknown ok not-installed';;"
                           " *) printf 'install ok installed';; esac\n");
        stub("id", "echo \"$FAKE_UID\"\n");
        stub("apt-get", "echo \"${VIA:-direct} apt-get $*\" >> \"$LOG\"\n");
        const QString grep = QStandardPaths::findExecutable(QStringLiteral("grep"));
        ASSERT_FALSE(grep.isEmpty());
        ASSERT_TRUE(QFile::link(grep, stubs.filePath(QStringLiteral("grep"))));
    }

    void stub(const char* name, const QByteArray& body)
    {
        QFile f(stubs.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/bash\n" + body);
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }

    // A sudo that lets this user run anything without a password.
    void allowSudo() { stub("sudo", "[ \"$1\" = -n ] && shift\nVIA=sudo \"$@\"\n"); }

    Outcome run(const QString& missing, int uid)
    {
        QProcess p;
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), stubs.path());
        env.insert(QStringLiteral("MISSING"), missing);
        env.insert(QStringLiteral("FAKE_UID"), QString::number(uid));
        env.insert(QStringLiteral("LOG"), stubs.filePath(QStringLiteral("log")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("/bin/bash"), {kScript});
        p.closeWriteChannel();
        Outcome r;
        if (!p.waitForFinished(30000))
            return r;
        r.exitCode = p.exitCode();
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        r.calls = lines(QStringLiteral("log"));
        r.asked = lines(QStringLiteral("log.asked"));
        return r;
    }

    QStringList lines(const QString& file)
    {
        QFile f(stubs.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir stubs;
};

TEST_F(InstallDeps, NothingMissingDoesNothingEvenWithoutRoot)
{
    const Outcome r = run(QString(), 1000);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_TRUE(r.calls.isEmpty());
    EXPECT_TRUE(r.asked.contains(QStringLiteral("qt6-serialport-dev")));
}

TEST_F(InstallDeps, WithoutRootOrSudoNamesWhatToInstallOnOneLineAndStops)
{
    const Outcome r = run(QStringLiteral("qt6-serialport-dev xauth"), 1000);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.calls.isEmpty()) << r.calls.join('\n').toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    const QStringList said = r.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(said.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(said.first().contains(QStringLiteral("apt-get install qt6-serialport-dev xauth")))
        << said.first().toStdString();
}

TEST_F(InstallDeps, RootOrSudoInstallsOnlyWhatIsMissing)
{
    const QStringList expected = {QStringLiteral("apt-get update -qq"),
                                  QStringLiteral("apt-get install -y -qq --no-install-recommends xvfb")};
    Outcome r = run(QStringLiteral("xvfb"), 0);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.calls, (QStringList{"direct " + expected[0], "direct " + expected[1]}));

    QFile::remove(stubs.filePath(QStringLiteral("log")));
    allowSudo();
    r = run(QStringLiteral("xvfb"), 1000);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.calls, (QStringList{"sudo " + expected[0], "sudo " + expected[1]}));
}

// A virtual name (one that another package only provides) is never seen as
// installed, so the script would install again on every run.
TEST_F(InstallDeps, EveryListedNameIsAnInstalledPackage)
{
    const QString dpkg = QStringLiteral("/usr/bin/dpkg-query");
    if (!QFileInfo::exists(dpkg))
        GTEST_SKIP() << "not a Debian system";
    const Outcome r = run(QString(), 1000);
    ASSERT_FALSE(r.asked.isEmpty());
    for (const QString& name : r.asked) {
        QProcess q;
        q.start(dpkg, {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), name});
        q.waitForFinished(10000);
        EXPECT_EQ(QString::fromUtf8(q.readAllStandardOutput()), QStringLiteral("install ok installed")) << name.toStdString();
    }
}

} // namespace
