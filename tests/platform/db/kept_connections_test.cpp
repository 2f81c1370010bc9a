// The connections kept for reopening a file never hold a file that is gone
// from its folder (deleted, or replaced as a restore replaces it): the next
// opening of any file, or dropStale, closes them, while one kept on an
// unchanged file is still handed out again.
#include "platform/db/connection_pool.h"
#include "support/db_fixture.h"
#include "support/open_files.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <unistd.h>

namespace {

const char* const kEsquema = "CREATE TABLE Notas (ID LONG INTEGER, TEXTO TEXT(50));";

class ConexionesGuardadas : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db::pool::closeAll();
        for (const char* nombre : {"Uno.mdb", "Otra.mdb", "Copia.mdb"})
            makeDatabase(QLatin1String(nombre), QLatin1String(kEsquema));
    }
    void TearDown() override { db::pool::closeAll(); }

    // The files of the test's folder this process has open, as the system
    // names them ("... (deleted)" once gone from the folder).
    QStringList abiertos() const { return openFilesUnder(folder()); }

    // Uno.mdb opened, read and closed: its connection is kept.
    void guardarUno()
    {
        db::Database uno = openDatabase(QStringLiteral("Uno.mdb"));
        ASSERT_TRUE(uno.isSet());
        uno.openRecordset(QStringLiteral("Notas")).Close();
        uno.close();
        ASSERT_EQ(db::pool::keptCount(), 1);
        ASSERT_EQ(abiertos(), QStringList{pathOf(QStringLiteral("Uno.mdb"))});
    }
};

struct Cambio {
    const char* nombre;
    std::function<void(const QString& uno, const QString& copia)> hacer;
};

const Cambio kCambios[] = {
    // What a restore does: another file renamed over it.
    {"ReplacedByARename",
     [](const QString& uno, const QString& copia) {
         ASSERT_EQ(std::rename(QFile::encodeName(copia).constData(), QFile::encodeName(uno).constData()), 0);
     }},
    {"Deleted", [](const QString& uno, const QString&) { ASSERT_TRUE(QFile::remove(uno)); }},
};

void PrintTo(const Cambio& c, std::ostream* os) { *os << c.nombre; }

class ArchivoCambiado : public ConexionesGuardadas, public ::testing::WithParamInterface<Cambio> {};

TEST_P(ArchivoCambiado, TheNextOpeningOfAnyFileLetsTheStaleConnectionGo)
{
    const Cambio& c = GetParam();
    guardarUno();
    c.hacer(pathOf(QStringLiteral("Uno.mdb")), pathOf(QStringLiteral("Copia.mdb")));
    // Another file altogether: the alarm's check opens the main database
    // every second, whatever was replaced.
    db::Database otra = openDatabase(QStringLiteral("Otra.mdb"));
    ASSERT_TRUE(otra.isSet());
    const QStringList ahora = abiertos();
    EXPECT_TRUE(ahora.filter(QStringLiteral("(deleted)")).isEmpty()) << ahora.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(db::pool::keptCount(), 0) << "the connection on the gone file is still kept";
}

TEST_P(ArchivoCambiado, DropStaleLetsItGoAtOnce)
{
    const Cambio& c = GetParam();
    guardarUno();
    c.hacer(pathOf(QStringLiteral("Uno.mdb")), pathOf(QStringLiteral("Copia.mdb")));
    db::pool::dropStale();
    EXPECT_EQ(db::pool::keptCount(), 0);
    const QStringList ahora = abiertos();
    EXPECT_TRUE(ahora.filter(QStringLiteral("(deleted)")).isEmpty()) << ahora.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cambios, ArchivoCambiado, ::testing::ValuesIn(kCambios),
                         [](const ::testing::TestParamInfo<Cambio>& i) { return std::string(i.param.nombre); });

TEST_F(ConexionesGuardadas, AnUnchangedFilesConnectionIsStillHandedOutAgain)
{
    guardarUno();
    db::pool::dropStale();
    EXPECT_EQ(db::pool::keptCount(), 1) << "a connection on an unchanged file was let go";
    db::Database otra = openDatabase(QStringLiteral("Otra.mdb"));
    EXPECT_EQ(db::pool::keptCount(), 1);
    db::Database uno = openDatabase(QStringLiteral("Uno.mdb"));
    ASSERT_TRUE(uno.isSet());
    EXPECT_EQ(db::pool::keptCount(), 0) << "the kept connection was not taken";
    EXPECT_EQ(abiertos().count(pathOf(QStringLiteral("Uno.mdb"))), 1) << "a second connection was opened";
}

} // namespace
