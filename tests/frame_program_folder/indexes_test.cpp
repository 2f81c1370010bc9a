// A database made by an earlier version lacks the indexes added since: the
// start adds them, to the main database and to every category, and never
// loses a row or breaks the file doing so.
#include "frame/program_folder.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "shared/conexion.h"
#include "support/bench_timing.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

namespace {

// Reads the index names straight from sqlite_master through a bare handle, without the program's
// database layer. The filter on sql IS NOT NULL leaves out the indexes SQLite makes by itself for
// UNIQUE and PRIMARY KEY constraints, whose sql column is null, so only indexes made by a CREATE
// INDEX statement are listed.
QStringList indexesOf(const QString& path)
{
    QStringList names;
    sqlite3* h = bench_support::abrirBare(path);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(h);
    return names;
}

// A shipped schema without the statements that name one of these indexes.
QString schemaWithout(const QString& schema, const QStringList& indexes)
{
    // The schema is split at every semicolon, and the kept pieces are joined with semicolons
    // again, so each statement that survives keeps its separator.
    QStringList kept;
    for (const QString& statement : schema.split(QLatin1Char(';'))) {
        bool drop = false;
        for (const QString& index : indexes)
            drop = drop || statement.contains(QStringLiteral(" INDEX %1 ").arg(index));
        if (!drop)
            kept << statement;
    }
    return kept.join(QLatin1Char(';'));
}

} // namespace

// Each case builds a database from its shipped schema minus the newer indexes, adds one row and
// checks that those indexes are absent. It then runs prepare on the folder and checks that the
// indexes are there and the row still reads back.
TEST(OlderMainDatabase, GainsTheIndexesItLacksAtStartAndKeepsItsRows)
{
    // archivo is relative to the program folder, nuevos lists the indexes stripped from esquema,
    // and campo and valor name the field of the read-back row and the text it must hold.
    const struct {
        const char* archivo;
        QString esquema;
        QStringList nuevos;
        const char* fila;   // an INSERT of one row
        const char* lectura; // reads it back, in an order an index serves
        const char* campo;
        const char* valor;
    } casos[] = {
        {"Dbase/DBTalven15.mdb", programfolder::mainSchema(),
         {QStringLiteral("IX_DAdmin_FecVtoEmpresa"), QStringLiteral("IX_DAdmin_FecDoc")},
         "INSERT INTO DAdmin (DADM_EMPRESA, DADM_FECVTO) VALUES ('EDENOR', #3-15-2024#)",
         "Select * From DAdmin Order by DADM_FECVTO, DADM_EMPRESA", "DADM_EMPRESA", "EDENOR"},
        {"Ids/Trabajo.mdb", programfolder::categorySchema(),
         {QStringLiteral("IX_DContactos_Vinculo"), QStringLiteral("IX_TLLamados_Vinculo")},
         "INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_IDAPLICA, AGE_VINCULO) VALUES ('ID00001', 'PEREZ', "
         "'GENERAL', 'ID00007')",
         "Select * From DContactos Where AGE_VINCULO = 'ID00007' And AGE_IDAPLICA = 'GENERAL'", "AGE_APELLIDO", "PEREZ"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        QTemporaryDir dir;
        const QString carpeta = dir.path() + QLatin1Char('/');
        // Both subfolders are made in every case, so either archivo has its parent folder before
        // createDatabase writes the file.
        ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("Dbase")));
        ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("Ids")));
        const QString ruta = carpeta + QLatin1String(c.archivo);
        ASSERT_TRUE(db::createDatabase(ruta, PasswordBases(), schemaWithout(c.esquema, c.nuevos)));
        {
            // Opened in its own block and closed before indexesOf and prepare open the same file
            // through handles of their own.
            db::Database base = db::Database::open(ruta, PasswordBases());
            ASSERT_TRUE(base);
            base.execute(QLatin1String(c.fila));
            base.close();
        }
        // Without this check the test could pass on a schema that still held the indexes, with
        // prepare adding nothing.
        for (const QString& index : c.nuevos)
            ASSERT_FALSE(indexesOf(ruta).contains(index)) << qPrintable(index);

        QString error;
        ASSERT_TRUE(programfolder::prepare(carpeta, &error)) << qPrintable(error);

        const QStringList indexes = indexesOf(ruta);
        for (const QString& index : c.nuevos)
            EXPECT_TRUE(indexes.contains(index)) << qPrintable(index);
        db::Database base = db::Database::open(ruta, PasswordBases());
        ASSERT_TRUE(base);
        // The read filters or orders by the columns the new indexes cover, and it must find
        // exactly the one row inserted before the start.
        db::Recordset rs = base.openRecordset(QLatin1String(c.lectura));
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Fields(QLatin1String(c.campo)).Value().toString(), QLatin1String(c.valor));
    }
}

// Table T holds 'x' and 'X' under the NOCASE_ES collation, and the test expects that the unique
// index on A cannot be made over these two rows.
TEST(OlderMainDatabase, AnIndexTheRowsRefuseIsLeftOutAndTheOthersAreMade)
{
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/Viejo.mdb");
    ASSERT_TRUE(db::createDatabase(ruta, PasswordBases(),
                                   QStringLiteral("CREATE TABLE T (A TEXT(10) COLLATE NOCASE_ES);"
                                                  "INSERT INTO T (A) VALUES ('x'); INSERT INTO T (A) VALUES ('X');")));
    const QString esquema = QStringLiteral("CREATE TABLE T (A TEXT(10) COLLATE NOCASE_ES);\n"
                                           "-- the names repeat: this one cannot be made\n"
                                           "CREATE UNIQUE INDEX IX_T_Unico ON T (A);\n"
                                           "CREATE INDEX IX_T_A ON T (A);");
    // The call reports success even though one index is left out.
    EXPECT_TRUE(db::addMissingIndexes(ruta, PasswordBases(), esquema));
    // Only IX_T_A is listed, so the unique index is absent and no other index was made.
    EXPECT_EQ(indexesOf(ruta), QStringList{QStringLiteral("IX_T_A")});
    db::Database base = db::Database::open(ruta, PasswordBases());
    ASSERT_TRUE(base);
    // Both rows remain, so no row was removed to make the unique index possible.
    EXPECT_EQ(base.openRecordset(QStringLiteral("T")).RecordCount(), 2);

    // A file that is not there is reported, and not made.
    QString error;
    // A path with no file behind it gives false and a message, and no empty database is left at
    // that path.
    EXPECT_FALSE(db::addMissingIndexes(dir.path() + QStringLiteral("/Falta.mdb"), PasswordBases(), esquema, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/Falta.mdb")));
}
