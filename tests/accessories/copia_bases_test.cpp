// Copies of the two databases and their restore: real SQLCipher files, the
// window driven as a user drives it, and the live files checked byte for
// byte whenever a restore is refused.
#include "accessories/FrmCopiaBase.h"
#include "accessories/accessories_wiring.h"
#include "accessories/copia_verificada.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/db/database.h"
#include "platform/db/path_resolver.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/bars.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Hashes the whole file with SHA-256. A file that is missing or can't be opened gives an empty
// array, and a real digest is always 32 bytes, so that never equals the hash of a readable file.
QByteArray suma(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Counts the rows by walking a recordset over the whole table, opened with the shared database
// password. Returns -1 when the database doesn't open, so a file that won't open is told apart
// from a table with no rows.
int filas(const QString& ruta, const QString& tabla)
{
    db::Database base = db::Database::open(ruta, PasswordBases());
    if (!base.isSet())
        return -1;
    db::Recordset rs = base.openRecordset(tabla);
    int n = 0;
    while (!rs.Eof()) {
        ++n;
        rs.MoveNext();
    }
    rs.Close();
    base.close();
    return n;
}

// Runs the statement once per index, with %1 replaced by 0 to cuantas-1. With three rows and
// 'ID0000%1', the identifiers become ID00000, ID00001 and ID00002, so rows of one call never
// repeat a key. The ASSERT only leaves this helper, but it still marks the test failed.
void agregarFilas(const QString& ruta, const QString& sql, int cuantas)
{
    db::Database base = db::Database::open(ruta, PasswordBases());
    ASSERT_TRUE(base.isSet()) << ruta.toStdString();
    for (int i = 0; i < cuantas; ++i)
        base.execute(sql.arg(i));
    base.close();
}

// Files beside the live ones that a copy may have left behind.
QStringList sobrantes(const QString& carpeta)
{
    // Both a hidden ".name.tmp" and any name containing ".tmp" count. QDir::Hidden is needed, or
    // leading-dot files would not be listed on Unix.
    return QDir(carpeta).entryList(QStringList{QStringLiteral(".*.tmp"), QStringLiteral("*.tmp*")},
                                   QDir::Files | QDir::Hidden);
}

// The home folder, where the backup dialogs start, moved for one test.
class HomeScope {
public:
    // Keeps the old HOME and puts it back in the destructor. The variable is restored even when an
    // ASSERT leaves the test early.
    explicit HomeScope(const QString& home) : previous_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(home)); }
    ~HomeScope() { qputenv("HOME", previous_); }

private:
    QByteArray previous_;
};

// Each test gets its own program folder with the GENERAL category. DContactos gains 3 rows and
// DAdmin 5, and the tests later compare against those counts.
class CopiaBases : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // Clearing before registering means only this module's procedures are wired for the test.
        clearFrameProcedures();
        registerAccessoriesProcedures();
        GL_Categoria = QStringLiteral("GENERAL");
        // The paths are resolved without regard to letter case, so they hold the names as they are
        // on disk. The hashes and row counts use these names.
        categoria = db::resolveCaseInsensitive(carpeta() + QStringLiteral("Ids/GENERAL.mdb"));
        principal = db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"));
        ASSERT_TRUE(QFile::exists(categoria));
        ASSERT_TRUE(QFile::exists(principal));
        agregarFilas(categoria,
                     QStringLiteral("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO) VALUES ('ID0000%1', 'Pérez')"), 3);
        agregarFilas(principal, QStringLiteral("INSERT INTO DAdmin (DADM_EMPRESA) VALUES ('Empresa %1')"), 5);
        // Stands for the other disk or PC. Every backup of the tests is written here, and the
        // folder is removed with the fixture.
        ASSERT_TRUE(afuera.isValid());
        fakes.dialogs.acceptInformationBoxes(true);
    }
    void TearDown() override
    {
        // The window is a single shared form. Unloading it here makes the next test's abrir start
        // from a fresh load.
        if (FrmCopiaBase().IsLoaded())
            FrmCopiaBase().Unload();
        clearFrameProcedures();
        ProgramFolderFixture::TearDown();
    }

    FrmCopiaBaseForm& abrir()
    {
        FrmCopiaBaseForm& f = FrmCopiaBase();
        f.Show();
        // Waits up to three seconds for the copy button to lose its design caption; the change
        // shows the window has set its category captions. EXPECT rather than ASSERT lets the test
        // go on and report the later checks too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ctl<QPushButton>("CmdCopiar")->text() != "&Copiar"; }, 3000))
            << "the backup window was not activated";
        return f;
    }
    template <class T>
    T* ctl(const char* nombre)
    {
        return platform::control<T>(FrmCopiaBase(), QLatin1String(nombre));
    }
    QString lejos(const QString& nombre) const { return afuera.filePath(nombre); }
    // The progress label carries the final message of each operation, so most tests read the
    // outcome from here.
    QString paso() { return ctl<QLabel>("LblPrgrBar")->text(); }
    bool habilitado(const char* boton) { return ctl<QPushButton>(boton)->isEnabled(); }

    // Answers and files are queued here in the order the window will ask for them, before the
    // click that asks.
    testing_support::FakeServices fakes;
    QTemporaryDir afuera;
    QString categoria, principal;
};

TEST_F(CopiaBases, OpeningShowsTheCategoryAndOffersBothOperations)
{
    FrmCopiaBaseForm& f = abrir();
    EXPECT_EQ(f.Caption(), "Administracion de Bases de Datos p/TALVEN");
    EXPECT_EQ(ctl<QLabel>("LblAplica")->text(), "GENERAL");
    EXPECT_EQ(ctl<QPushButton>("CmdCopiar")->text(), "Copiar GENERAL a Otro Disco o PC");
    EXPECT_EQ(ctl<QPushButton>("CmdRecuperar")->text(), "Recuperar GENERAL desde Otro Disco o PC");
    // Enter restores and Esc leaves the window.
    EXPECT_EQ(f.defaultButton(), ctl<QPushButton>("CmdRecuperar"));
    EXPECT_EQ(f.cancelButton(), ctl<QPushButton>("CmdSalir"));
}

TEST_F(CopiaBases, BothDatabasesGoOutAndComeBackWithTheirRows)
{
    FrmCopiaBaseForm& f = abrir();
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.chooseFile(lejos("GENERAL"));
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.chooseFile(lejos("DBTalven15.mdb"));
    f.CmdCopiar_Click();

    // Two confirmations, one for the category and one for the main database. The copy asks no
    // other question.
    ASSERT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ATENCION: Desea realizar la Copia de  GENERAL ?");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Copiar Contactos");
    EXPECT_EQ(fakes.dialogs.messages()[1].text, "ATENCION: Desea realizar la Copia de la Base de Administración ahora ?");
    ASSERT_EQ(fakes.dialogs.fileRequests().size(), 2);
    EXPECT_EQ(fakes.dialogs.fileRequests()[0].fileName, "GENERAL.mdb");
    EXPECT_EQ(fakes.dialogs.fileRequests()[0].title, "Copiar: GENERAL");
    EXPECT_EQ(fakes.dialogs.fileRequests()[0].initialDir, QDir::homePath());
    EXPECT_EQ(fakes.dialogs.fileRequests()[1].fileName, "DBTalven15.mdb");
    EXPECT_EQ(paso(), "Finalizada la Copia........");
    // A finished copy disables both operations, so a second one needs the window opened again.
    EXPECT_FALSE(habilitado("CmdCopiar"));
    EXPECT_FALSE(habilitado("CmdRecuperar"));
    EXPECT_TRUE(habilitado("CmdSalir"));
    // The backups are whole databases; a name typed bare gets the type the
    // dialog shows, so the restore's dialog lists it.
    EXPECT_FALSE(QFile::exists(lejos("GENERAL")));
    // The bare name "GENERAL" was chosen, yet the rows are found under GENERAL.mdb.
    EXPECT_EQ(filas(lejos("GENERAL.mdb"), "DContactos"), 3);
    EXPECT_EQ(filas(lejos("DBTalven15.mdb"), "DAdmin"), 5);
    EXPECT_EQ(suma(lejos("GENERAL.mdb")), suma(categoria));

    // The live data changes, then the backups are restored over it.
    agregarFilas(categoria, QStringLiteral("INSERT INTO DContactos (AGE_IDENT) VALUES ('ID0010%1')"), 4);
    agregarFilas(principal, QStringLiteral("INSERT INTO DAdmin (DADM_EMPRESA) VALUES ('Otra %1')"), 2);
    // Reopening is required because the finished copy left CmdRecuperar disabled.
    f.Unload();
    FrmCopiaBaseForm& g = abrir();
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.chooseFile(lejos("GENERAL.mdb"));
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.chooseFile(lejos("DBTalven15.mdb"));
    g.CmdRecuperar_Click();
    EXPECT_EQ(fakes.dialogs.messages()[2].text, "ATENCION: Desea realizar la Recuperación de  GENERAL ?");
    EXPECT_EQ(fakes.dialogs.messages()[2].title, "Recuperar Contactos");
    EXPECT_EQ(fakes.dialogs.messages()[3].title, "Recuperar Base de Administración");
    EXPECT_EQ(fakes.dialogs.fileRequests()[2].title, "Recuperar: GENERAL");
    EXPECT_EQ(paso(), "Finalizada la Recuperación........");
    // Live data now has 7 and 7 rows; the restore takes it back to the copy's 3 and 5.
    EXPECT_EQ(filas(categoria, "DContactos"), 3);
    EXPECT_EQ(filas(principal, "DAdmin"), 5);
    // No temporary file of the restore is left beside either live database.
    EXPECT_TRUE(sobrantes(carpeta() + "Ids").isEmpty());
    EXPECT_TRUE(sobrantes(carpeta() + "Dbase").isEmpty());
    // After a restore both shared connections are closed.
    EXPECT_FALSE(GL_DBCategoria.isSet());
    EXPECT_FALSE(GL_DBPrincipal.isSet());
}

// A user who only accepts what the dialogs propose gets back, for every
// category (one named with accents too) and for the main database, exactly
// the files the copy wrote; and a copy of an earlier version, named as the
// category alone, is still found.
TEST_F(CopiaBases, AcceptingWhatTheDialogsProposeRestoresWhatTheCopyWrote)
{
    // Points the dialogs' starting folder at the temporary folder, so accepting the proposed file
    // writes and reads there.
    const HomeScope home(afuera.path());
    // A second category with an accented name, starting as a byte copy of GENERAL with its 3 rows.
    const QString nandu = carpeta() + QStringLiteral("Ids/Ñandú.mdb");
    ASSERT_TRUE(QFile::copy(categoria, nandu));
    // The Ids folder's listing, taken once and compared after each restore.
    const QStringList categorias = QDir(carpeta() + "Ids").entryList(QDir::Files);
    struct Caso {
        QString categoria;
        QString vivo;
    };
    // The category is given in capitals while the file is Ñandú.mdb. The copy is then looked for
    // as ÑANDÚ.mdb, which relies on non-ASCII names being matched without case.
    for (const Caso& c : {Caso{QStringLiteral("GENERAL"), categoria}, Caso{QStringLiteral("ÑANDÚ"), nandu}}) {
        SCOPED_TRACE(c.categoria.toStdString());
        GL_Categoria = c.categoria;
        // Each pass adds four file requests: two from the copy and two from the restore. The
        // restore's proposals are therefore at pedidos+2 and pedidos+3.
        const qsizetype pedidos = fakes.dialogs.fileRequests().size();
        FrmCopiaBaseForm& f = abrir();
        // One Yes and one accepted proposal for the category, then the same for the main database.
        for (int i = 0; i < 2; ++i) {
            fakes.dialogs.answer(platform::vbYes);
            fakes.dialogs.acceptProposedFile();
        }
        f.CmdCopiar_Click();
        EXPECT_EQ(paso(), "Finalizada la Copia........");
        const QString copiaCategoria = lejos(c.categoria + QStringLiteral(".mdb"));
        const QString copiaPrincipal = lejos(QStringLiteral("DBTalven15.mdb"));
        ASSERT_TRUE(QFile::exists(copiaCategoria));
        EXPECT_EQ(suma(copiaCategoria), suma(c.vivo));
        EXPECT_EQ(suma(copiaPrincipal), suma(principal));
        f.Unload();

        // The live data moves on; the restore brings back what was copied.
        agregarFilas(c.vivo, QStringLiteral("INSERT INTO DContactos (AGE_IDENT) VALUES ('ID0030%1')"), 4);
        agregarFilas(principal, QStringLiteral("INSERT INTO DAdmin (DADM_EMPRESA) VALUES ('Luego %1')"), 2);
        FrmCopiaBaseForm& g = abrir();
        for (int i = 0; i < 2; ++i) {
            fakes.dialogs.answer(platform::vbYes);
            fakes.dialogs.acceptProposedFile();
        }
        g.CmdRecuperar_Click();
        EXPECT_EQ(paso(), "Finalizada la Recuperación........");
        // Byte-equal after the restore: the copy is put back whole, not rebuilt row by row.
        EXPECT_EQ(suma(c.vivo), suma(copiaCategoria));
        EXPECT_EQ(suma(principal), suma(copiaPrincipal));
        EXPECT_EQ(filas(c.vivo, "DContactos"), 3);
        EXPECT_EQ(filas(principal, "DAdmin"), 5);
        // Exactly four requests show the restore proposed each file once and asked nothing more.
        ASSERT_EQ(fakes.dialogs.fileRequests().size(), pedidos + 4);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(fakes.dialogs.fileRequests()[pedidos + 2 + i].fileName,
                      QFileInfo(i == 0 ? copiaCategoria : copiaPrincipal).fileName());
        // The live file was replaced, not joined by another of its name.
        EXPECT_EQ(QDir(carpeta() + "Ids").entryList(QDir::Files), categorias);
        g.Unload();
    }

    // A copy an earlier version wrote under the bare category name, with no
    // extension, is what the restore proposes when it is the one there.
    GL_Categoria = QStringLiteral("GENERAL");
    // Renames GENERAL.mdb to bare GENERAL, so the only GENERAL copy in the folder has no
    // extension.
    const QString vieja = lejos(QStringLiteral("GENERAL"));
    ASSERT_TRUE(QFile::rename(lejos(QStringLiteral("GENERAL.mdb")), vieja));
    // Two more rows make the live file differ from the backup (5 rows against 3), so the restore
    // has something to undo.
    agregarFilas(categoria, QStringLiteral("INSERT INTO DContactos (AGE_IDENT) VALUES ('ID0040%1')"), 2);
    FrmCopiaBaseForm& h = abrir();
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.acceptProposedFile();
    // No to the main database, so only the category is restored and the messages say so.
    fakes.dialogs.answer(platform::vbNo);
    h.CmdRecuperar_Click();
    EXPECT_EQ(paso(), "Finalizada la Recuperación de GENERAL........");
    EXPECT_EQ(ctl<QLabel>("LblAccion")->text(), "No se recuperó la base de Administración....");
    EXPECT_EQ(fakes.dialogs.fileRequests().last().fileName, "GENERAL");
    EXPECT_EQ(suma(categoria), suma(vieja));
    EXPECT_EQ(filas(categoria, "DContactos"), 3);
    // Every queued answer was used, so the restore asked neither more nor fewer questions than
    // planned.
    EXPECT_EQ(fakes.dialogs.unusedAnswers(), 0);
}

// Nothing done is never said to be finished: the window ends saying that
// nothing was copied or restored.
TEST_F(CopiaBases, NoToBothQuestionsOrACancelledDialogEndsSayingNothingWasDone)
{
    // No to both confirmations of the copy.
    FrmCopiaBaseForm& f = abrir();
    fakes.dialogs.answer(platform::vbNo);
    fakes.dialogs.answer(platform::vbNo);
    f.CmdCopiar_Click();
    EXPECT_EQ(paso(), "La Copia terminó sin copiar ninguna base........");
    EXPECT_FALSE(habilitado("CmdCopiar"));
    EXPECT_FALSE(habilitado("CmdRecuperar"));
    f.Unload();

    FrmCopiaBaseForm& g = abrir();
    // Yes and then a cancelled file dialog, once for each database.
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.cancelNextDialog();
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.cancelNextDialog();
    const QByteArray antes = suma(categoria);
    g.CmdRecuperar_Click();
    EXPECT_EQ(paso(), "La Recuperación terminó sin recuperar ninguna base........");
    EXPECT_EQ(suma(categoria), antes);
    // Two confirmations from the copy and two from the restore. A cancelled dialog therefore adds
    // no error box.
    EXPECT_EQ(fakes.dialogs.messages().size(), 4);
    // Nothing was written to the other disk.
    EXPECT_TRUE(QDir(afuera.path()).isEmpty());
}

// Files that are not a backup of the category database, each refused with
// the live file untouched and the window ready to try again.
TEST_F(CopiaBases, ARestoreFromAnythingButABackupIsRefusedAndChangesNothing)
{
    // A text file with a database name, to be rejected by content and not by extension.
    const QString texto = lejos("notas.mdb");
    {
        QFile f(texto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Esto no es una base de datos, sino unas notas.\n");
    }
    const QString vacio = lejos("vacio.mdb");
    // A zero-byte file.
    QFile(vacio).open(QIODevice::WriteOnly);
    const QString otraClave = lejos("otraclave.mdb");
    QFile esquema(QStringLiteral(":/data/schema/categoria.sql"));
    ASSERT_TRUE(esquema.open(QIODevice::ReadOnly));
    const QString sqlCategoria = QString::fromUtf8(esquema.readAll());
    // The category's real schema under a different key, so only the key is wrong.
    ASSERT_TRUE(db::createDatabase(otraClave, QStringLiteral("otra-clave"), sqlCategoria));
    const QString sinTablas = lejos("sintablas.mdb");
    // The right key, but a single DContactos table with another column and none of the other
    // tables.
    ASSERT_TRUE(db::createDatabase(sinTablas, PasswordBases(), QStringLiteral("CREATE TABLE DContactos (X TEXT(5))")));

    struct Caso {
        const char* nombre;
        QString archivo;
    };
    // The main database opens with the same password but is not a category backup, so it must be
    // refused too.
    const Caso casos[] = {{"texto", texto},
                          {"vacío", vacio},
                          {"otra clave", otraClave},
                          {"faltan tablas", sinTablas},
                          {"la base principal", principal}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QByteArray antes = suma(categoria);
        // Each case must add exactly two boxes: the confirmation and the error.
        const int mensajes = fakes.dialogs.messages().size();
        FrmCopiaBaseForm& f = abrir();
        fakes.dialogs.answer(platform::vbYes);
        fakes.dialogs.chooseFile(c.archivo);
        f.CmdRecuperar_Click();
        ASSERT_EQ(fakes.dialogs.messages().size(), mensajes + 2);
        const auto& error = fakes.dialogs.messages().last();
        EXPECT_EQ(error.title, "Error al Recuperar una Categoría ....");
        EXPECT_TRUE(error.text.startsWith("ERROR: El archivo " + c.archivo + " no es una copia válida de esta base."))
            << error.text.toStdString();
        EXPECT_EQ(error.style, 16);
        EXPECT_EQ(suma(categoria), antes);
        EXPECT_EQ(filas(categoria, "DContactos"), 3);
        EXPECT_TRUE(sobrantes(carpeta() + "Ids").isEmpty());
        // Failed: the sequence stopped and the user may try again.
        EXPECT_TRUE(habilitado("CmdCopiar"));
        EXPECT_TRUE(habilitado("CmdRecuperar"));
        EXPECT_TRUE(habilitado("CmdSalir"));
        // Unloading lets each case start with a freshly loaded window.
        f.Unload();
    }
}

TEST_F(CopiaBases, AMissingFileOrTheLiveFileItselfIsRefused)
{
    const QByteArray antes = suma(categoria);
    FrmCopiaBaseForm& f = abrir();
    fakes.dialogs.answer(platform::vbYes);
    // A file that doesn't exist. The error shows the chosen folder with its trailing slash.
    fakes.dialogs.chooseFile(lejos("no-existe.mdb"));
    f.CmdRecuperar_Click();
    EXPECT_EQ(fakes.dialogs.messages().last().text,
              "ERROR: No es posible realizar la Recuperación de esta base...\r\nNo se encuentra el archivo o no hay un "
              "dispositivo válido en ("
                  + afuera.path() + "/)");
    EXPECT_EQ(suma(categoria), antes);

    // A backup onto the live file, in another letter case, is the same file.
    fakes.dialogs.answer(platform::vbYes);
    // GENERAL.mdb written as general.MDB still names the live file, and the copy must refuse to
    // write over it.
    fakes.dialogs.chooseFile(carpeta() + "Ids/general.MDB");
    f.CmdCopiar_Click();
    EXPECT_TRUE(fakes.dialogs.messages().last().text.startsWith(
        "ERROR: El archivo elegido es la misma base que se quiere reemplazar"));
    EXPECT_EQ(fakes.dialogs.messages().last().title, "Error al Copiar la Categoría a otro Dispositivo....");
    EXPECT_EQ(suma(categoria), antes);
    EXPECT_EQ(filas(categoria, "DContactos"), 3);
}

// A refused step: the window stops saying it is at work and says what the
// operation left done.
TEST_F(CopiaBases, ARefusedRestoreOrCopySaysItEndedWithoutIt)
{
    const QString copiaCategoria = lejos("GENERAL.mdb");
    // The verified copy is called directly to make a valid backup without going through the
    // window.
    ASSERT_EQ(CopiarBaseVerificada(categoria, copiaCategoria, TablasBaseCategoria()), FalloCopia::Ninguno);

    FrmCopiaBaseForm& f = abrir();
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.chooseFile(lejos("no-existe.mdb"));
    f.CmdRecuperar_Click();
    EXPECT_EQ(fakes.dialogs.messages().last().title, "Error al Recuperar una Categoría ....");
    // The first step failed, so no step is reported as done and the bar is reset to zero.
    EXPECT_EQ(ctl<QLabel>("LblAccion")->text(), "");
    EXPECT_EQ(paso(), "La Recuperación terminó sin recuperar ninguna base........");
    EXPECT_EQ(ctl<platform::ProgressBar>("PrgrBar")->value(), 0);
    EXPECT_TRUE(habilitado("CmdRecuperar"));

    // The category came back; the main database's file is then refused.
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.chooseFile(copiaCategoria);
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.chooseFile(lejos("no-existe.mdb"));
    f.CmdRecuperar_Click();
    EXPECT_EQ(fakes.dialogs.messages().last().title, "Error al Recuperar una Categoría ....");
    EXPECT_EQ(ctl<QLabel>("LblAccion")->text(), "No se recuperó la base de Administración....");
    // The final message names the category that was restored, although the sequence stopped later.
    EXPECT_EQ(paso(), "La Recuperación terminó: se recuperó GENERAL........");

    // A copy onto the live file itself.
    fakes.dialogs.answer(platform::vbYes);
    // The live file itself as the copy's target.
    fakes.dialogs.chooseFile(categoria);
    f.CmdCopiar_Click();
    EXPECT_EQ(fakes.dialogs.messages().last().title, "Error al Copiar la Categoría a otro Dispositivo....");
    EXPECT_EQ(ctl<QLabel>("LblAccion")->text(), "");
    EXPECT_EQ(paso(), "La Copia terminó sin copiar ninguna base........");
}

// A restore that dies between writing the copy and putting it in place:
// the rename is the one step that touches the live file.
TEST_F(CopiaBases, ARestoreThatFailsAtTheRenameLeavesTheLiveFileWhole)
{
    // Backup first, then two more rows, so the live file (5 rows) differs from the backup (3).
    const QString copia = lejos("GENERAL.mdb");
    ASSERT_EQ(CopiarBaseVerificada(categoria, copia, TablasBaseCategoria()), FalloCopia::Ninguno);
    agregarFilas(categoria, QStringLiteral("INSERT INTO DContactos (AGE_IDENT) VALUES ('ID0020%1')"), 2);
    const QByteArray antes = suma(categoria);
    int intentos = 0;
    // The last argument takes the place of the rename. Returning false makes that step fail, and
    // the counter shows it is tried once.
    const FalloCopia r = CopiarBaseVerificada(copia, categoria, TablasBaseCategoria(), [&](const QString&, const QString&) {
        ++intentos;
        return false;
    });
    EXPECT_EQ(r, FalloCopia::NoSeReemplazo);
    EXPECT_EQ(intentos, 1);
    // The live file keeps its bytes and its 5 rows, no temporary file is left, and the file still
    // passes the validity check.
    EXPECT_EQ(suma(categoria), antes);
    EXPECT_EQ(filas(categoria, "DContactos"), 5);
    EXPECT_TRUE(sobrantes(carpeta() + "Ids").isEmpty());
    EXPECT_TRUE(EsBaseValida(categoria, TablasBaseCategoria()));
}

// A module form that opened the backup window: closed while the window
// works, so it keeps no database open, and opened afresh afterwards.
class Modulo : public platform::Form {
public:
    // Counts its loads and, while negarse is set, cancels every unload through QueryUnload.
    Modulo() : platform::Form(QStringLiteral("FrmModuloPrueba")) {}
    int cargas = 0;
    bool negarse = false;

protected:
    void Form_Load() override { ++cargas; }
    void Form_QueryUnload(int& cancel, int) override { cancel = negarse ? 1 : 0; }
};

TEST_F(CopiaBases, TheCallingFormIsReopenedAfreshOrReactivatedWhenItStayed)
{
    // Shown once, so cargas starts at 1.
    Modulo modulo;
    modulo.Show();
    // A QPointer, so the old window can be compared even after it is destroyed.
    QPointer<QWidget> ventanaVieja = modulo.window();
    bool abiertoDurante = true;
    // Runs when the backup window is shown modally. It records whether the module was still loaded
    // at that moment, then unloads the window so the modal call returns.
    fakes.dialogs.onModal("FrmCopiaBase", [&](platform::Form& v) {
        abiertoDurante = modulo.IsLoaded();
        v.Unload();
    });
    int reactivado = 0;
    MostrarModalSinOtrosForms(&modulo, "FrmCopiaBase", [&] { ++reactivado; });
    EXPECT_FALSE(abiertoDurante);
    EXPECT_TRUE(modulo.IsLoaded());
    // The second load is the reopening after the backup window closed, in a new window.
    EXPECT_EQ(modulo.cargas, 2);
    EXPECT_NE(modulo.window(), ventanaVieja.data());
    // The callback is not used when the module was closed and reopened.
    EXPECT_EQ(reactivado, 0);

    // A module that refuses to unload stays open through the modal window. It is reactivated once
    // through the callback and is not loaded again.
    modulo.negarse = true;
    MostrarModalSinOtrosForms(&modulo, "FrmCopiaBase", [&] { ++reactivado; });
    EXPECT_EQ(reactivado, 1);
    EXPECT_EQ(modulo.cargas, 2);
    // Cleared first, or the Unload below would be cancelled.
    modulo.negarse = false;
    modulo.Unload();
}

} // namespace
