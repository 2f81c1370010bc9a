// Opening databases by name, the only-while-unset rule and the bulk release
// of handles and recordsets.
#include "frame/ModCerrar.h"
#include "platform/db/dberror.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QFile>
#include <ostream>

namespace {

// Tests how AbrirBase and AbrirConsulta open databases and recordsets, and how the closers release
// them. The parameterised suite checks only how the path globals are built from program folder,
// name, subfolder and full folder, with no file behind them. ModOpenTest uses a program folder
// with real databases. A handle or recordset already set is not opened again unless its connection
// was closed by the engine, and failures leave it unset with no message. Dropping a handle is set
// against the engine's close, which ends the connection for every holder.
struct FolderCase {
    const char* programa;
    const char* nombre;
    const char* subcarpeta;
    const char* carpeta;
    const char* carpetaBase;
    const char* rutaBase;
};

// Makes gtest print each parameter as its expected database path in failure output.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.rutaBase; }

class AbrirBaseFolders : public ::testing::TestWithParam<FolderCase> {
protected:
    void TearDown() override { resetGlobals(); }
};

TEST_P(AbrirBaseFolders, DescribesTheDatabaseAskedFor)
{
    const FolderCase& c = GetParam();
    // The program folder is the root for both the default "Dbase" subfolder and any given
    // subfolder; with "/" the result is "/Dbase/".
    FijarCarpetaPrograma(QString::fromUtf8(c.programa));
    db::Database base;
    // An empty subfolder falls back to "Dbase". A non-empty full folder wins and gets a trailing
    // slash: "/no/existe/copias" gives "/no/existe/copias/".
    AbrirBase(base, QString::fromUtf8(c.nombre), QString::fromUtf8(c.subcarpeta), QString::fromUtf8(c.carpeta));
    EXPECT_EQ(GL_CarpetaBase, QString::fromUtf8(c.carpetaBase));
    // The name keeps the letter case it was given and gains ".mdb".
    EXPECT_EQ(GL_ArchivoBase, QString::fromUtf8(c.nombre) + ".mdb");
    EXPECT_EQ(GL_RutaBase, QString::fromUtf8(c.rutaBase));
    // The globals are filled in even though the open fails.
    EXPECT_FALSE(base.isSet()); // nothing there to open
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AbrirBaseFolders,
    ::testing::Values(
        FolderCase{"/no/existe/prog/", "DBTalven15", "", "", "/no/existe/prog/Dbase/", "/no/existe/prog/Dbase/DBTalven15.mdb"},
        FolderCase{"/no/existe/prog/", "GENERAL", "Ids", "", "/no/existe/prog/Ids/", "/no/existe/prog/Ids/GENERAL.mdb"},
        FolderCase{"/", "DBTalven15", "", "", "/Dbase/", "/Dbase/DBTalven15.mdb"},
        FolderCase{"/", "GENERAL", "Ids", "", "/Ids/", "/Ids/GENERAL.mdb"},
        // A folder given in full wins over the subfolder.
        FolderCase{"/no/existe/prog/", "GENERAL", "Ids", "/no/existe/copias", "/no/existe/copias/",
                   "/no/existe/copias/GENERAL.mdb"},
        FolderCase{"/no/existe/prog/", "GENERAL", "", "/", "/", "/GENERAL.mdb"}));

class ModOpenTest : public ProgramFolderFixture {
protected:
    testing_support::FakeServices services; // any box shown fails the test
};

TEST_F(ModOpenTest, OpensMainAndCategoryDatabasesWhateverTheLetterCase)
{
    // GL_RutaBase keeps the letter case asked for, while the opened path below shows the file's
    // own case ("General.mdb").
    AbrirBase(GL_DBPrincipal, "DBTALVEN15");
    ASSERT_TRUE(GL_DBPrincipal.isOpen());
    EXPECT_EQ(GL_RutaBase, carpeta() + "Dbase/DBTALVEN15.mdb");
    AbrirBase(GL_DBCategoria, "GENERAL", "Ids");
    ASSERT_TRUE(GL_DBCategoria.isOpen());
    EXPECT_TRUE(GL_DBCategoria.path().endsWith("Ids/General.mdb")) << GL_DBCategoria.path().toStdString();
    // Each call gives its own connection.
    EXPECT_NE(GL_DBPrincipal, GL_DBCategoria);
}

TEST_F(ModOpenTest, SetHandleIsKeptWhileThePathVariablesMoveOn)
{
    // The copy makes sure the second name really exists, so only the already-set handle explains
    // the kept connection.
    ASSERT_TRUE(db::copyDatabaseFile(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Familia.mdb"));
    AbrirBase(GL_DBCategoria, "GENERAL", "Ids");
    const db::Database primera = GL_DBCategoria;
    AbrirBase(GL_DBCategoria, "FAMILIA", "Ids");
    EXPECT_EQ(GL_DBCategoria, primera);
    EXPECT_TRUE(GL_DBCategoria.path().endsWith("General.mdb"));
    // The path globals still describe the last request, not the open handle.
    EXPECT_EQ(GL_RutaBase, carpeta() + "Ids/FAMILIA.mdb");
}

TEST_F(ModOpenTest, MissingOrUnreadableFileLeavesTheHandleUnsetSilently)
{
    AbrirBase(GL_DBCategoria, "NOEXISTE", "Ids");
    EXPECT_FALSE(GL_DBCategoria.isSet());
    EXPECT_EQ(GL_RutaBase, carpeta() + "Ids/NOEXISTE.mdb");

    QFile basura(carpeta() + "Ids/Basura.mdb");
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    // A plain text file with the right name cannot be opened, and the handle stays unset just as
    // for a missing file.
    basura.write("esto no es una base de datos, solo texto de relleno para la prueba");
    basura.close();
    AbrirBase(GL_DBCategoria, "BASURA", "Ids");
    EXPECT_FALSE(GL_DBCategoria.isSet());

    // A recordset asked on the unset handle stays unset too.
    AbrirConsulta(GL_DBCategoria, GL_RsDContactos, "DContactos");
    EXPECT_FALSE(GL_RsDContactos.isSet());
    // No failure above showed a message box.
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
}

TEST_F(ModOpenTest, RecordsetOpensOnlyWhileUnsetAndIsNotRequeried)
{
    AbrirBase(GL_DBPrincipal, "DBTalven15");
    AbrirConsulta(GL_DBPrincipal, GL_RsTFOPA, "TFOPA");
    ASSERT_TRUE(GL_RsTFOPA.isSet());
    ASSERT_GT(GL_RsTFOPA.RecordCount(), 1);
    GL_RsTFOPA.MoveLast();
    const db::Recordset antes = GL_RsTFOPA;
    const int posicion = GL_RsTFOPA.AbsolutePosition();

    // With the recordset already set, nothing is reopened or requeried: same object, still on the
    // last record.
    AbrirConsulta(GL_DBPrincipal, GL_RsTFOPA, "TFOPA");
    EXPECT_TRUE(GL_RsTFOPA == antes);
    EXPECT_EQ(GL_RsTFOPA.AbsolutePosition(), posicion);

    db::Recordset malo;
    // An unknown table leaves the recordset unset instead of raising.
    AbrirConsulta(GL_DBPrincipal, malo, "NoHayTal");
    EXPECT_FALSE(malo.isSet());
}

TEST_F(ModOpenTest, ARecordsetOnAClosedHandleIsOpenedAgainOnTheNextAsk)
{
    // A connection ended by the engine's close (a data control's at its
    // unload): a lookup opened on it must not stay dead behind the
    // only-while-unset rule, and neither must the handle.
    db::Database propia;
    AbrirBase(propia, "DBTalven15");
    AbrirConsulta(propia, GL_RsTFOPA, "TFOPA");
    ASSERT_TRUE(GL_RsTFOPA.isSet());
    propia.close();
    // The handle is still set but its connection is closed, so AbrirBase opens it again.
    AbrirBase(propia, "DBTalven15");
    // The recordset is reopened because its connection was closed, and it now reads through the
    // new handle.
    AbrirConsulta(propia, GL_RsTFOPA, "TFOPA");
    ASSERT_TRUE(GL_RsTFOPA.isSet());
    GL_RsTFOPA.MoveFirst();
    EXPECT_FALSE(GL_RsTFOPA.Fields(0).Value().toString().isEmpty());
    EXPECT_TRUE(GL_RsTFOPA.database() == propia);
}

TEST_F(ModOpenTest, UnsettingAHandleGivesANewConnectionWhileOldRecordsetsKeepWorking)
{
    AbrirBase(GL_DBPrincipal, "DBTalven15");
    AbrirConsulta(GL_DBPrincipal, GL_RsTFOPA, "TFOPA");
    const db::Database vieja = GL_DBPrincipal;
    // Assigning an empty handle unsets only this holder. The recordset keeps the old connection,
    // which still reads.
    GL_DBPrincipal = db::Database(); // dropped, not closed
    AbrirBase(GL_DBPrincipal, "DBTalven15");
    EXPECT_NE(GL_DBPrincipal, vieja);
    GL_RsTFOPA.MoveFirst();
    EXPECT_FALSE(GL_RsTFOPA.Fields(0).Value().toString().isEmpty());

    // Letting go of a handle never ends a connection another holder reads
    // through: the recordset opened on it still reads.
    db::Database copia = GL_RsTFOPA.database();
    // CerrarBase only unsets the copy it is given.
    CerrarBase(copia);
    EXPECT_FALSE(copia.isSet());
    GL_RsTFOPA.MoveFirst();
    EXPECT_FALSE(GL_RsTFOPA.Fields(0).Value().toString().isEmpty());
    // The engine's own close still ends it for every holder; a handle left
    // on the closed connection is opened again when asked for.
    db::Database cerrada = GL_RsTFOPA.database();
    cerrada.close();
    // Reopening gives this handle a new connection. The recordset stays on the closed one and
    // fails with ErrObjectClosed.
    AbrirBase(cerrada, "DBTalven15");
    EXPECT_TRUE(cerrada.isOpen());
    try {
        GL_RsTFOPA.MoveFirst();
        (void)GL_RsTFOPA.Fields(0).Value();
        FAIL() << "a recordset on a closed connection must fail";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::ErrObjectClosed);
    }
    // Closing or releasing what is unset does nothing.
    db::Database nada;
    // Neither call raises on unset objects.
    CerrarBase(nada);
    db::Recordset ninguno;
    LiberarConsulta(ninguno);
    EXPECT_FALSE(nada.isSet());
}

// The closers release exactly their own lists; the call log goes with both.
TEST_F(ModOpenTest, ClosersReleaseTheirOwnRecordsetsAndHandles)
{
    // Each global recordset with its table and whether it opens on the main handle (true) or the
    // category handle.
    struct Entry {
        db::Recordset* rs;
        const char* tabla;
        bool principal;
    };
    const QList<Entry> todos = {
        {&GL_RsDActividad, "DActividad", true},   {&GL_RsDAniversario, "DAniversario", true},
        {&GL_RsDAdmin, "DAdmin", true},           {&GL_RsDMaterial, "DMaterial", true},
        {&GL_RsTEmpresas, "TEmpresas", true},     {&GL_RsTFOPA, "TFOPA", true},
        {&GL_RsTBancos, "TBancos", true},         {&GL_RsTTipoDoc, "TTipoDoc", true},
        {&GL_RsTTipoAct, "TTipoAct", true},       {&GL_RsTEntrevistas, "TEntrevistas", true},
        {&GL_RsTEventos, "TEventos", true},       {&GL_RsTProyectos, "TProyectos", true},
        {&GL_RsTCanales, "TCanales", true},       {&GL_RsTCursos, "TCursos", true},
        {&GL_RsTDocentes, "TDocentes", true},     {&GL_RsTGenero, "TGenero", true},
        {&GL_RsTTipoMat, "TTipoMat", true},       {&GL_RsTAutores, "TAutores", true},
        {&GL_RsTEditores, "TEditores", true},     {&GL_RsTHMundo, "THMundo", true},
        {&GL_RsDContactos, "DContactos", false},  {&GL_RsTLocalidades, "TLocalidades", false},
        {&GL_RsTPaises, "TPaises", false},        {&GL_RsTLLamados, "TLLamados", false},
        {&GL_RsTFavoritos, "TFavoritos", false},  {&GL_RsTInmediato, "TInmediato", false},
    };
    AbrirBase(GL_DBPrincipal, "DBTalven15");
    AbrirBase(GL_DBCategoria, "GENERAL", "Ids");
    for (const Entry& e : todos) {
        AbrirConsulta(e.principal ? GL_DBPrincipal : GL_DBCategoria, *e.rs, e.tabla);
        ASSERT_TRUE(e.rs->isSet()) << e.tabla;
    }
    // Opened by a query on the main handle but outside both lists, so neither closer releases it.
    AbrirConsulta(GL_DBPrincipal, GL_RsConsulta, "Select * From TGenero");

    CerrarBasePrincipal();
    EXPECT_FALSE(GL_DBPrincipal.isSet());
    EXPECT_TRUE(GL_DBCategoria.isOpen());
    for (const Entry& e : todos) {
        // TLLamados opens on the category handle, yet the main closer releases it as well.
        const bool liberado = e.principal || QLatin1String(e.tabla) == QLatin1String("TLLamados");
        EXPECT_EQ(e.rs->isSet(), !liberado) << e.tabla;
    }
    // A second call finds the main list already released and leaves the category recordsets open.
    CerrarBasePrincipal(); // again: nothing happens
    EXPECT_TRUE(GL_RsDContactos.isSet());

    // Releases the category handle and the remaining recordsets, so all entries end unset.
    CerrarBaseCategoria();
    EXPECT_FALSE(GL_DBCategoria.isSet());
    for (const Entry& e : todos)
        EXPECT_FALSE(e.rs->isSet()) << e.tabla;
    // The scratch recordset belongs to whoever opened it.
    EXPECT_TRUE(GL_RsConsulta.isSet());
}

} // namespace
