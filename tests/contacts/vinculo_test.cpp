// What a stored link names, over real category files: the surname the call
// log's activity takes from the linked contact, read from the file her
// category names whatever blanks or letter case the link stored; and the
// records linked to one contact found on the link's index in every table
// that holds links.
#include "contacts_fixture.h"

#include "contacts/ModPrc.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/path_resolver.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"
#include "shared/vinculo_contacto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

namespace {

class VinculoTest : public ContactsTest {};

// The plan SQLite chooses for a statement, its steps joined.
QString plan(db::Database& base, const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray texto = QByteArrayLiteral("EXPLAIN QUERY PLAN ") + sql.toUtf8();
    if (sqlite3_prepare_v2(base.connection()->handle(), texto.constData(), -1, &st, nullptr) != SQLITE_OK)
        return QStringLiteral("cannot prepare: ") + QString::fromUtf8(sqlite3_errmsg(base.connection()->handle()));
    QStringList pasos;
    while (sqlite3_step(st) == SQLITE_ROW)
        pasos << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    return pasos.join(QStringLiteral("; "));
}

} // namespace

TEST_F(VinculoTest, TheSurnameOfALinkIsReadFromTheFileItsCategoryNames)
{
    // GEN, and a category named before new names were trimmed: its file's
    // name ends in a blank.
    const QString amigos = QStringLiteral("AMIGOS DEL CLUB DE TENIS ");
    for (const QString& nombre : {QStringLiteral("Gen"), amigos})
        ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/" + nombre + ".mdb"));
    guardar({{"ID00001", "PEREZ", "Juan"}});
    guardar({{"ID00001", "DIAZ", "Ana"}, {"ID00002", "LOPEZ", "Luis"}}, QStringLiteral("Gen"));
    guardar({{"ID00001", "SOSA", "Eva"}}, amigos);

    const struct {
        QString categoria;
        const char* identificador;
        const char* apellido;
    } casos[] = {
        {QStringLiteral(" gen "), "ID00001", "DIAZ"},
        {QStringLiteral("Gen\t"), "ID00002", "LOPEZ"},
        {QStringLiteral("\u00A0GEN"), "id00001", "DIAZ"},
        {QStringLiteral("general"), "ID00001", "PEREZ"},
        {QStringLiteral("AMIGOS DEL CLUB DE TENIS"), "ID00001", "SOSA"},
        {QStringLiteral(" amigos del club de tenis\u00A0"), "ID00001", "SOSA"},
        {amigos, "ID00001", "SOSA"},
        {QStringLiteral("GEN ERAL"), "ID00001", ""},
        {QStringLiteral("BORRADA"), "ID00001", ""},
        {QStringLiteral("   "), "ID00001", ""},
        {QStringLiteral("GEN"), "", ""},
        {QStringLiteral("GEN"), "ID00099", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria.toUtf8().toPercentEncoding(" ").constData());
        EXPECT_EQ(ApellidoContacto(c.categoria, QString::fromLatin1(c.identificador)), QString::fromLatin1(c.apellido))
            << c.identificador;
    }
}

// A folder holding two files of one category (one named before new names
// were trimmed): a stored category leads to the file named as it was
// stored, blanks included, then letter case aside, then without its
// blanks; the link label, the surname, the opening and the file of the
// category all agree on that file.
TEST_F(VinculoTest, WhereTwoFilesAreOneCategoryEachLinkLeadsToTheFileNamedAsItStored)
{
    const QString viejo = QStringLiteral("AMIGOS DEL CLUB DE TENIS ");
    const QString nuevo = QStringLiteral("AMIGOS DEL CLUB DE TENIS");
    for (const QString& nombre : {viejo, nuevo})
        ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/" + nombre + ".mdb"));
    guardar({{"ID00001", "SOSA", "Eva"}}, viejo);
    guardar({{"ID00001", "PEREZ", "Juan"}}, nuevo);

    const struct {
        QString categoria;
        QString archivo; // "": none
        const char* apellido;
    } casos[] = {
        {viejo, viejo, "SOSA"},
        {QStringLiteral("amigos del club de tenis "), viejo, "SOSA"},
        {nuevo, nuevo, "PEREZ"},
        {QStringLiteral("Amigos del club de tenis"), nuevo, "PEREZ"},
        {QStringLiteral("\tamigos del club de tenis\u00A0"), nuevo, "PEREZ"},
        {QStringLiteral("AMIGOS DEL CLUB"), QString(), ""},
        {QStringLiteral("../Ids/AMIGOS DEL CLUB DE TENIS"), QString(), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria.toUtf8().toPercentEncoding(" ").constData());
        const QString archivo = c.archivo.isEmpty() ? QString() : carpeta() + "Ids/" + c.archivo + ".mdb";
        EXPECT_EQ(ArchivoDeCategoria(c.categoria).toStdString(), archivo.toStdString());
        EXPECT_EQ(ApellidoContacto(c.categoria, QStringLiteral("ID00001")).toStdString(), c.apellido);
        EXPECT_EQ(ArchivosDeCategoria(c.categoria).size(), c.archivo.isEmpty() ? 0 : 2);
        if (c.archivo.isEmpty())
            continue;
        EXPECT_EQ(CategoriaDelVinculo(c.categoria).toStdString(), c.archivo.toStdString());
        db::Database base;
        AbrirBase(base, c.categoria, QStringLiteral("Ids"));
        ASSERT_TRUE(base.isSet()) << GL_RutaBase.toStdString();
        EXPECT_EQ(QFileInfo(base.path()).fileName().toStdString(), c.archivo.toStdString() + ".mdb");
        // The path data controls bind to reaches that file too.
        EXPECT_EQ(QFileInfo(db::resolveCaseInsensitive(GL_RutaBase)).fileName().toStdString(),
                  c.archivo.toStdString() + ".mdb");
    }
}

// One name for a category's file, whether it is there or to be made: the
// file the category has, letter case and blanks at the ends aside; else
// the name as given under the category folder, in whatever letter case that
// folder has on disk; nothing for a name that names no file.
TEST_F(VinculoTest, ACategorysFileIsNamedOneWayWhetherItIsThereOrNew)
{
    const QString viejo = QStringLiteral("AMIGOS DEL CLUB DE TENIS ");
    ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/" + viejo + ".mdb"));
    const struct {
        QString categoria;
        const char* archivo; // under the category folder; "" for none
    } casos[] = {
        {QStringLiteral("GENERAL"), "General.mdb"},
        {QStringLiteral(" general\t"), "General.mdb"},
        {QStringLiteral("AMIGOS DEL CLUB DE TENIS"), "AMIGOS DEL CLUB DE TENIS .mdb"},
        {QStringLiteral("FAMILIA"), "FAMILIA.mdb"},
        {QStringLiteral("Año Nuevo"), "Año Nuevo.mdb"},
        {QString(), ""},
        {QStringLiteral("   "), ""},
        {QStringLiteral("../Dbase/DBTalven15"), ""},
    };
    // The folder as made, then in other letter case.
    for (const QString& ids : {QStringLiteral("Ids"), QStringLiteral("IDS")}) {
        if (ids != QLatin1String("Ids"))
            ASSERT_TRUE(QDir(carpeta()).rename(QStringLiteral("Ids"), ids));
        for (const auto& c : casos) {
            SCOPED_TRACE((ids + QLatin1Char('/') + c.categoria).toUtf8().toPercentEncoding(" /").constData());
            const QString archivo = QString::fromUtf8(c.archivo);
            EXPECT_EQ(ArchivoParaCategoria(c.categoria).toStdString(),
                      archivo.isEmpty() ? std::string() : (carpeta() + ids + QLatin1Char('/') + archivo).toStdString());
        }
    }
}

// A contact's linked view, her button's count and the numbering read the
// links of one identifier: each a search of the link's index, never a read
// of the whole table.
TEST_F(VinculoTest, TheRecordsOfOneContactAreFoundOnTheLinkIndex)
{
    db::Database main = principal();
    db::Database cat = categoria();
    ASSERT_TRUE(main.isSet() && cat.isSet());
    const struct {
        db::Database* base;
        const char* tabla;
        const char* prefijo;
    } tablas[] = {
        {&main, "DActividad", "ACT"}, {&main, "DAniversario", "ANI"}, {&main, "DAdmin", "DADM"},
        {&main, "DMaterial", "DMAT"}, {&cat, "DContactos", "AGE"},    {&cat, "TLLamados", "MRC"},
    };
    for (const auto& t : tablas) {
        const QString consulta = QStringLiteral("Select * From %1 Where ").arg(QLatin1String(t.tabla))
            + CondicionVinculo(QLatin1String(t.prefijo), QStringLiteral(" general\t"), QStringLiteral("ID00004"))
            + QStringLiteral(" ORDER BY %1_IDAPLICA").arg(QLatin1String(t.prefijo));
        const QString pasos = plan(*t.base, db::dialect::translate(consulta).sql);
        EXPECT_TRUE(pasos.contains(QStringLiteral("INDEX IX_%1_Vinculo (%2_VINCULO=?)")
                                       .arg(QLatin1String(t.tabla), QLatin1String(t.prefijo))))
            << consulta.toStdString() << " -> " << pasos.toStdString();
        EXPECT_FALSE(pasos.contains(QStringLiteral("SCAN"))) << pasos.toStdString();
    }
}
