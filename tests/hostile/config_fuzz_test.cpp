// Damaged Config files: whatever the reader takes from one, the program
// writes a whole file back and reads the same settings from it again.
#include "shared/ModConfig.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/mutation.h"
#include "support/program_folder_fixture.h"

#include <QFile>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

const QList<QByteArray> kPieces = {"=",     "\r\n",        "\n",  "\r",       "Inicio=",   "Usuario=",
                                   "Velocidad=", "99999999999", "-",  ".",        ",",         "1e9",
                                   "\xff",  "\xc3\xb1",    "\0",  "PortModem=", "Ds.Aniv.=", "M.Graf="};

} // namespace

class ConfigFuzzTest : public ProgramFolderFixture {
protected:
    testing_support::FakeServices services;
};

TEST_F(ConfigFuzzTest, WhateverIsReadIsWrittenWholeAndReadBackTheSame)
{
    const QByteArray shipped = readAll(RutaConfig());
    ASSERT_FALSE(shipped.isEmpty());
    const int keys = int(shipped.count('='));
    const int runs = testing_support::runMutations({shipped}, kPieces, 4021, 400, 3000, [&](const QByteArray& file) {
        resetGlobals();
        FijarCarpetaPrograma(carpeta());
        writeAll(RutaConfig(), file);
        LeerConfig();
        ASSERT_TRUE(GrabarConfig(false));
        const QByteArray first = readAll(RutaConfig());
        // Every key once, one per line: a value never splits a line.
        EXPECT_EQ(first.count("\r\n"), keys) << file.toStdString();
        resetGlobals();
        FijarCarpetaPrograma(carpeta());
        LeerConfig();
        ASSERT_TRUE(GrabarConfig(false));
        EXPECT_EQ(readAll(RutaConfig()), first) << "read from:\n" << file.toStdString();
    });
    EXPECT_GE(runs, 30); // each case syncs two files to disk
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
}
