// A program folder with something else in place of a database (nothing, an
// empty file, a database made with another key, a plain SQLite file, text,
// random bytes), or a folder that cannot be written: the real start-up with
// every subsystem registered, driven as a user drives it. The user reads a
// Spanish message, the run stops or goes on to the category choice, and no
// file is written, replaced or made in place of the bad one.
#include "contacts/FrmAdmCnt.h"
#include "frame/FrmSysInicio.h"
#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "frame/program_folder.h"
#include "frame/subsystems.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <vector>

using namespace platform;

namespace {

enum class Dano { Falta, Vacio, OtraClave, SinClave, Texto, Azar };

struct CasoDano {
    Dano dano;
    const char* nombre;
};

const CasoDano kDanos[] = {
    {Dano::Falta, "falta"},         {Dano::Vacio, "vacío"}, {Dano::OtraClave, "otra clave"},
    {Dano::SinClave, "sin clave"}, {Dano::Texto, "texto"}, {Dano::Azar, "bytes al azar"},
};

// The "not found" message, naming the category looked for.
QString errorCategoria(const QString& categoria)
{
    return QStringLiteral("ERROR: No se encontró la Categoría ingresada <") + categoria
        + QStringLiteral(">, \r\nVerifique el Nombre.... ;");
}
const QString kTituloCategoria = QStringLiteral("Error al Obtener una Categoría....");
const QString kOfrecerCategoria = QStringLiteral("Elija otra Categoría de la lista, o cree una nueva y vacía.\r\n"
                                                 "¿Desea crear ahora una Categoría nueva?");

// The message of a category whose file is there but does not open: it names
// the file and says what to do, instead of sending the user to check a name.
QString errorArchivoCategoria(const QString& categoria, const QString& ruta)
{
    return QStringLiteral("ERROR: No es posible abrir la Categoría ") + categoria + QStringLiteral(" (")
        + QDir::toNativeSeparators(ruta)
        + QStringLiteral(").\r\nEl archivo está vacío, dañado o protegido con otra clave. Reemplácelo por una "
                         "copia de la Categoría, o elija o cree otra Categoría.");
}

void escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(ruta);
    f.write(bytes);
}

// A SQLite file as any other program makes it: no key at all.
void baseSinClave(const QString& ruta)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(ruta).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, "CREATE TABLE DContactos (AGE_IDENT TEXT); INSERT INTO DContactos VALUES ('ID00001');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
}

// Puts the damage in place of the database file at ruta.
void danar(const QString& ruta, Dano dano)
{
    QFile::remove(ruta);
    switch (dano) {
    case Dano::Falta:
        break;
    case Dano::Vacio:
        escribir(ruta, {});
        break;
    case Dano::OtraClave:
        // A whole, real database of the program's own shape under another key.
        ASSERT_TRUE(db::createDatabase(ruta, QStringLiteral("otra clave"), programfolder::categorySchema()));
        break;
    case Dano::SinClave:
        baseSinClave(ruta);
        break;
    case Dano::Texto:
        escribir(ruta, "Usuario=Esto no es una base de datos\r\n");
        break;
    case Dano::Azar: {
        QRandomGenerator azar(34);
        QByteArray bytes(40000, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(azar.bounded(256));
        escribir(ruta, bytes);
        break;
    }
    }
}

// Every file under the folder with a digest of its bytes, its size and its
// modification time: equal before and after means nothing was written,
// replaced, made or left behind (a journal, a temporary copy).
QMap<QString, QString> estado(const QString& carpeta)
{
    QMap<QString, QString> out;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        QFile f(ruta);
        QByteArray digest;
        if (f.open(QIODevice::ReadOnly))
            digest = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        const QFileInfo info(ruta);
        out[ruta.mid(carpeta.size())] = QString::fromLatin1(digest) + u' ' + QString::number(info.size()) + u' '
            + info.lastModified().toString(Qt::ISODateWithMs);
    }
    return out;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QLineEdit* txtIdIni() { return control<QLineEdit>(FrmSysLogin(), QStringLiteral("TxtIdIni")); }

} // namespace

class BadFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetGlobals();
        fakes.clock.set(QDate(2024, 3, 15), QTime(10, 0));
        fakes.dialogs.acceptInformationBoxes(true);
        setProgramEndHandler([this] { ++finDelPrograma; });
        registerFrameProcedures();
        registerSubsystems();
    }

    void TearDown() override
    {
        for (platform::Form* f : platform::Forms.lastToFirst())
            f->Unload();
        settle();
        settle();
        FrmAdmCnt().LK_IdIni.clear();
        FrmAdmCnt().LK_Contacto.clear();
        MDITalven().setLK_Form(nullptr);
        MDITalven().setLK_Control(nullptr);
        setProgramEndHandler({});
        clearFrameProcedures();
        for (const QString& ruta : soloLectura)
            QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        resetGlobals();
    }

    // A program folder as a first start leaves it, with a second category
    // FAMILIA; both categories hold one contact, so that opening either asks
    // nothing. start: 1 the contacts form, 0 the launcher.
    QString nuevaCarpeta(int inicio = 1)
    {
        carpetas.push_back(std::make_unique<QTemporaryDir>());
        const QString carpeta = carpetas.back()->path() + QStringLiteral("/");
        QString error;
        EXPECT_TRUE(programfolder::prepare(carpeta, &error)) << qPrintable(error);
        EXPECT_TRUE(db::createDatabase(carpeta + QStringLiteral("Ids/FAMILIA.mdb"), PasswordBases(),
                                       programfolder::categorySchema()));
        for (const char* categoria : {"General", "FAMILIA"}) {
            db::Database base =
                db::Database::open(carpeta + QStringLiteral("Ids/%1.mdb").arg(QLatin1String(categoria)), PasswordBases());
            EXPECT_TRUE(base.isSet());
            if (base.isSet())
                base.execute(QStringLiteral("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_NOMBRE) "
                                            "VALUES ('ID00001', 'Núñez', 'Ana')"));
        }
        escribir(carpeta + QStringLiteral("Config"),
                 QStringLiteral("Usuario=Prueba\r\nId.Inicio=GENERAL\r\nAviso1=10\r\nAviso2=5\r\nInicio=%1\r\n")
                     .arg(inicio)
                     .toLatin1());
        return carpeta;
    }

    // Types the category in the start-up dialog and enters it, from the
    // launcher's Contactos button when the configuration starts there.
    void ingresar(const QString& categoria)
    {
        txtIdIni()->setText(categoria);
        control<QPushButton>(FrmSysLogin(), QStringLiteral("CmdIngresar"))->click();
        settle();
        if (FrmSysInicio().IsLoaded() && FrmSysInicio().Visible())
            control<QPushButton>(FrmSysInicio(), QStringLiteral("CmdModulo"), 0)->click();
        settle();
    }

    bool loginVisible()
    {
        if (!FrmSysLogin().IsLoaded())
            return false;
        if (!QTest::qWaitForWindowExposed(FrmSysLogin().windowIfLoaded(), 2000))
            return false;
        settle();
        return FrmSysLogin().Visible();
    }

    // A folder the test made read-only, so that TearDown gives it back.
    void hacerSoloLectura(const QStringList& rutas)
    {
        for (const QString& ruta : rutas) {
            const bool carpeta = QFileInfo(ruta).isDir();
            QFile::setPermissions(ruta, carpeta ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
            soloLectura.prepend(ruta);
        }
    }

    testing_support::FakeServices fakes;
    std::vector<std::unique_ptr<QTemporaryDir>> carpetas;
    QStringList soloLectura;
    int finDelPrograma = 0;
};

// The main database: made again only when it is missing; anything else in
// its place stops the start with a message naming it, and stays as it was.
TEST_F(BadFiles, TheMainDatabaseIsRemadeOnlyWhenMissingAndAnythingElseStopsTheStart)
{
    for (const CasoDano& caso : kDanos) {
        SCOPED_TRACE(caso.nombre);
        const QString carpeta = nuevaCarpeta();
        const QString ruta = carpeta + QStringLiteral("Dbase/DBTalven15.mdb");
        danar(ruta, caso.dano);
        const auto antes = estado(carpeta);
        const qsizetype mensajes = fakes.dialogs.messages().size();

        const bool sigue = programfolder::startIn(carpeta);

        if (caso.dano == Dano::Falta) {
            EXPECT_TRUE(sigue);
            EXPECT_EQ(fakes.dialogs.messages().size(), mensajes);
            db::Database nueva = db::Database::open(ruta, PasswordBases());
            ASSERT_TRUE(nueva.isSet());
            EXPECT_EQ(nueva.openRecordset(QStringLiteral("TTipoAct")).RecordCount(), 10);
            auto despues = estado(carpeta);
            despues.remove(QStringLiteral("Dbase/DBTalven15.mdb"));
            EXPECT_EQ(despues, antes);
            continue;
        }
        EXPECT_FALSE(sigue);
        ASSERT_EQ(fakes.dialogs.messages().size(), mensajes + 1);
        const testing_support::ShownBox& caja = fakes.dialogs.messages().last();
        EXPECT_EQ(caja.text, QStringLiteral("ERROR: No es posible abrir la Base Principal ") + QDir::toNativeSeparators(ruta)
                                 + QStringLiteral(".\r\nEl archivo está vacío, dañado o protegido con otra clave. "
                                                  "Reemplácelo por una copia de la base, o retírelo de la carpeta "
                                                  "para iniciar con una base nueva y vacía."));
        EXPECT_EQ(caja.style, 16);
        EXPECT_EQ(caja.title, QStringLiteral("Error al Iniciar Talven...."));
        EXPECT_EQ(estado(carpeta), antes);
        EXPECT_EQ(platform::Forms.Count(), 0);
    }
}

// A category that does not open, proposed by the configuration or typed,
// entered from the start-up dialog straight into the contacts form or through
// the launcher: the category's message, back to the choice with the
// configured category, nothing written; then a good category opens.
TEST_F(BadFiles, ACategoryThatDoesNotOpenReturnsToTheChoiceAndIsLeftAsItWas)
{
    struct Archivo {
        QString categoria;
        QString archivo;
        QString buena;
    };
    const Archivo archivos[] = {
        {QStringLiteral("GENERAL"), QStringLiteral("Ids/General.mdb"), QStringLiteral("FAMILIA")},
        {QStringLiteral("FAMILIA"), QStringLiteral("Ids/FAMILIA.mdb"), QStringLiteral("GENERAL")},
    };
    for (const int inicio : {1, 0}) {
        for (const Archivo& a : archivos) {
            for (const CasoDano& caso : kDanos) {
                SCOPED_TRACE(QStringLiteral("Inicio=%1 %2 %3")
                                 .arg(inicio)
                                 .arg(a.categoria, QString::fromUtf8(caso.nombre))
                                 .toStdString());
                const QString carpeta = nuevaCarpeta(inicio);
                danar(carpeta + a.archivo, caso.dano);
                const auto antes = estado(carpeta);
                const qsizetype mensajes = fakes.dialogs.messages().size();

                ASSERT_TRUE(programfolder::startIn(carpeta));
                FrmSysLogin().Show();
                ASSERT_TRUE(loginVisible());
                const bool falta = caso.dano == Dano::Falta;
                if (!falta) {
                    fakes.dialogs.answer(platform::vbOK); // what is wrong with the file
                    fakes.dialogs.answer(platform::vbNo); // no new category now
                }
                ingresar(a.categoria);

                const QList<testing_support::ShownBox> vistos = fakes.dialogs.messages().mid(mensajes);
                ASSERT_FALSE(vistos.isEmpty());
                if (falta) {
                    // The configured category's file gone, at a contacts
                    // start or the launcher's contacts: the file named,
                    // once, and what to do.
                    const bool nombrado = a.categoria == QLatin1String("GENERAL");
                    const QString texto = nombrado
                        ? QStringLiteral("ERROR: No se encontró el archivo de la Categoría GENERAL (")
                              + QDir::toNativeSeparators(carpeta + QStringLiteral("Ids/GENERAL.mdb"))
                              + QStringLiteral(").\r\nRecupérelo desde una copia (Copiar/Recuperar Bases) o cree "
                                               "otra Categoría.")
                        : errorCategoria(a.categoria);
                    if (nombrado)
                        EXPECT_EQ(vistos.size(), 1);
                    for (const testing_support::ShownBox& caja : vistos) {
                        EXPECT_EQ(caja.text, texto);
                        EXPECT_EQ(caja.title, kTituloCategoria);
                        EXPECT_EQ(caja.style, 16);
                    }
                } else {
                    // What is wrong with the file, once; then the way out.
                    ASSERT_EQ(vistos.size(), 2);
                    EXPECT_EQ(vistos[0].text, errorArchivoCategoria(a.categoria, carpeta + a.archivo));
                    EXPECT_EQ(vistos[0].title, kTituloCategoria);
                    EXPECT_EQ(vistos[0].style, 16);
                    EXPECT_EQ(vistos[1].text, QStringLiteral("La Categoría ") + a.categoria
                                                  + QStringLiteral(" no se puede abrir.\r\n") + kOfrecerCategoria);
                    EXPECT_EQ(vistos[1].style, 4 + 32);
                }
                EXPECT_TRUE(loginVisible());
                EXPECT_EQ(txtIdIni()->text(), QStringLiteral("GENERAL"));
                EXPECT_FALSE(FrmAdmCnt().IsLoaded());
                EXPECT_FALSE(MDITalven().IsLoaded());
                EXPECT_EQ(finDelPrograma, 0);
                EXPECT_EQ(estado(carpeta), antes);

                // The run goes on: the other category opens.
                ingresar(a.buena);
                EXPECT_TRUE(FrmAdmCnt().IsLoaded());
                EXPECT_EQ(GL_Categoria, a.buena);
                EXPECT_EQ(fakes.dialogs.messages().size(), mensajes + vistos.size());
                for (platform::Form* f : platform::Forms.lastToFirst())
                    f->Unload();
                settle();
                settle();
                EXPECT_EQ(estado(carpeta).value(a.archivo), antes.value(a.archivo));
                finDelPrograma = 0;
            }
        }
    }
}

// The only category does not open: the start-up dialog offers a new, empty
// one, makes it beside the bad file (which stays as it was) and proposes it,
// so Enter goes into it. A name that cannot be a category is refused.
TEST_F(BadFiles, WhenTheOnlyCategoryDoesNotOpenANewOneIsMadeFromTheStartUpDialog)
{
    const QString carpeta = nuevaCarpeta();
    QFile::remove(carpeta + QStringLiteral("Ids/FAMILIA.mdb"));
    danar(carpeta + QStringLiteral("Ids/General.mdb"), Dano::Azar);
    const QString danado = estado(carpeta).value(QStringLiteral("Ids/General.mdb"));
    ASSERT_TRUE(programfolder::startIn(carpeta));
    FrmSysLogin().Show();
    ASSERT_TRUE(loginVisible());

    // A name with a dot is refused, and nothing is made.
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.type(QStringLiteral("mi.casa"));
    fakes.dialogs.answer(platform::vbOK);
    ingresar(QStringLiteral("GENERAL"));
    ASSERT_TRUE(loginVisible());
    ASSERT_FALSE(fakes.dialogs.inputs().isEmpty());
    EXPECT_EQ(fakes.dialogs.inputs().last().text, QStringLiteral("Ingrese la Nueva Categoría : "));
    EXPECT_EQ(fakes.dialogs.messages().last().title, QStringLiteral("Error al Crear una Nueva Categoría....."));
    EXPECT_EQ(QDir(carpeta + QStringLiteral("Ids")).entryList(QDir::Files), QStringList{QStringLiteral("General.mdb")});
    EXPECT_EQ(txtIdIni()->text(), QStringLiteral("GENERAL"));

    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.type(QStringLiteral("casa"));
    ingresar(QStringLiteral("GENERAL"));
    ASSERT_TRUE(loginVisible());
    EXPECT_EQ(txtIdIni()->text(), QStringLiteral("CASA"));
    EXPECT_EQ(control<FileList>(FrmSysLogin(), QStringLiteral("File1"))->FileName(), QStringLiteral("CASA.mdb"));
    db::Database nueva = db::Database::open(carpeta + QStringLiteral("Ids/CASA.mdb"), PasswordBases());
    ASSERT_TRUE(nueva.isSet());
    EXPECT_EQ(nueva.openRecordset(QStringLiteral("DContactos")).RecordCount(), 0);
    EXPECT_EQ(nueva.openRecordset(QStringLiteral("TInmediato")).RecordCount(), 1);
    nueva.close();
    EXPECT_EQ(estado(carpeta).value(QStringLiteral("Ids/General.mdb")), danado);

    // Enter goes into it: an empty category, which offers its first contact.
    const qsizetype mensajes = fakes.dialogs.messages().size();
    fakes.dialogs.answer(platform::vbNo);
    control<QPushButton>(FrmSysLogin(), QStringLiteral("CmdIngresar"))->click();
    settle();
    EXPECT_TRUE(FrmAdmCnt().IsLoaded());
    EXPECT_EQ(GL_Categoria, QStringLiteral("CASA"));
    ASSERT_EQ(fakes.dialogs.messages().size(), mensajes + 1);
    EXPECT_EQ(fakes.dialogs.messages().last().title, QStringLiteral("Base sin Registros Activos....."));
    EXPECT_EQ(finDelPrograma, 0);
}

// The planner as the start module takes the category without opening it:
// it starts, asks only its own empty-table question, and the bad file stays
// as it was.
TEST_F(BadFiles, APlannerStartGoesOnWithoutTouchingABadCategory)
{
    for (const CasoDano& caso : kDanos) {
        SCOPED_TRACE(caso.nombre);
        const QString carpeta = nuevaCarpeta(2);
        danar(carpeta + QStringLiteral("Ids/General.mdb"), caso.dano);
        const auto antes = estado(carpeta);
        ASSERT_TRUE(programfolder::startIn(carpeta));
        FrmSysLogin().Show();
        ASSERT_TRUE(loginVisible());
        const qsizetype mensajes = fakes.dialogs.messages().size();
        fakes.dialogs.answer(platform::vbNo); // no first activity now
        ingresar(QStringLiteral("GENERAL"));

        platform::Form* planificador = formByName(QStringLiteral("FrmAdmActiv"));
        ASSERT_NE(planificador, nullptr);
        EXPECT_TRUE(planificador->IsLoaded());
        EXPECT_EQ(GL_Categoria, QStringLiteral("GENERAL"));
        ASSERT_EQ(fakes.dialogs.messages().size(), mensajes + 1);
        EXPECT_EQ(fakes.dialogs.messages().last().title, QStringLiteral("Base sin Registros Activos....."));
        for (platform::Form* f : platform::Forms.lastToFirst())
            f->Unload();
        settle();
        settle();
        EXPECT_EQ(estado(carpeta).value(QStringLiteral("Ids/General.mdb")), antes.value(QStringLiteral("Ids/General.mdb")));
        EXPECT_EQ(estado(carpeta).keys(), antes.keys());
    }
}

// The only category missing is made again, empty, as at a first start.
TEST_F(BadFiles, TheOnlyCategoryMissingIsMadeAgain)
{
    const QString carpeta = nuevaCarpeta();
    QFile::remove(carpeta + QStringLiteral("Ids/FAMILIA.mdb"));
    QFile::remove(carpeta + QStringLiteral("Ids/General.mdb"));
    ASSERT_TRUE(programfolder::startIn(carpeta));
    db::Database general = db::Database::open(carpeta + QStringLiteral("Ids/General.mdb"), PasswordBases());
    ASSERT_TRUE(general.isSet());
    EXPECT_EQ(general.openRecordset(QStringLiteral("DContactos")).RecordCount(), 0);
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

// A folder that cannot be written: the start says so and goes on, and the
// data can be read; what is missing there cannot be made, and the start
// stops with a message. Running as root, permissions do not stop writes.
TEST_F(BadFiles, AReadOnlyFolderIsReportedAndNothingIsWritten)
{
    const QString carpeta = nuevaCarpeta();
    const QStringList rutas = {carpeta,
                               carpeta + QStringLiteral("Dbase"),
                               carpeta + QStringLiteral("Ids"),
                               carpeta + QStringLiteral("Dbase/DBTalven15.mdb"),
                               carpeta + QStringLiteral("Ids/General.mdb"),
                               carpeta + QStringLiteral("Ids/FAMILIA.mdb"),
                               carpeta + QStringLiteral("Config")};
    hacerSoloLectura(rutas);
    if (QFile prueba(carpeta + QStringLiteral("Ids/prueba")); prueba.open(QIODevice::WriteOnly)) {
        prueba.remove();
        GTEST_SKIP() << "this user writes into read-only folders (root): nothing to show";
    }
    const auto antes = estado(carpeta);

    ASSERT_TRUE(programfolder::startIn(carpeta));
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text,
              QStringLiteral("ATENCION: No es posible escribir en la carpeta ") + QDir::toNativeSeparators(QDir::cleanPath(carpeta))
                  + QStringLiteral(".\r\nPodrá consultar sus datos, pero no se grabará ningún cambio. "
                                   "Verifique los permisos de la carpeta y de sus bases."));
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 48);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, QStringLiteral("Carpeta de Solo Lectura...."));

    FrmSysLogin().Show();
    ASSERT_TRUE(loginVisible());
    ingresar(QStringLiteral("GENERAL"));
    ASSERT_TRUE(FrmAdmCnt().IsLoaded());
    EXPECT_EQ(fakes.dialogs.messages().size(), 1);
    // A new contact cannot be kept: the save says so and the form stays
    // in its addition.
    control<Toolbar>(FrmAdmCnt(), QStringLiteral("TBar"))->buttonWidget(1)->click();
    control<QLineEdit>(FrmAdmCnt(), QStringLiteral("TxtApellido"))->setText(QStringLiteral("PEREZ"));
    control<QLineEdit>(FrmAdmCnt(), QStringLiteral("TxtNombre"))->setText(QStringLiteral("Juan"));
    control<QPushButton>(FrmAdmCnt(), QStringLiteral("CmdOK"))->click();
    settle();
    ASSERT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_EQ(fakes.dialogs.messages()[1].title, QStringLiteral("Error al Actualilzar la Base...."));
    EXPECT_TRUE(fakes.dialogs.messages()[1].text.startsWith(QStringLiteral("ERROR GENERAL: Se produjeron errores al actualizar ")))
        << qPrintable(fakes.dialogs.messages()[1].text);
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    control<QPushButton>(FrmAdmCnt(), QStringLiteral("CmdCancel"))->click();
    settle();
    for (platform::Form* f : platform::Forms.lastToFirst())
        f->Unload();
    settle();
    EXPECT_EQ(estado(carpeta), antes);

    // Config missing from the read-only folder cannot be made again.
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(carpeta + QStringLiteral("Config"), QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(carpeta + QStringLiteral("Config"));
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
    const auto sinConfig = estado(carpeta);
    const qsizetype mensajes = fakes.dialogs.messages().size();
    EXPECT_FALSE(programfolder::startIn(carpeta));
    ASSERT_EQ(fakes.dialogs.messages().size(), mensajes + 1);
    EXPECT_TRUE(fakes.dialogs.messages().last().text.startsWith(QStringLiteral("ERROR: No se pudo crear el archivo ")))
        << qPrintable(fakes.dialogs.messages().last().text);
    EXPECT_EQ(fakes.dialogs.messages().last().title, QStringLiteral("Error al Iniciar Talven...."));
    EXPECT_EQ(estado(carpeta), sinConfig);
}

// Inside the run, the category dialog and the link picker list every file of
// the category folder: choosing one that does not open gives the category's
// message and the window stays open; a copy of it is refused, and no file is
// made or changed.
TEST_F(BadFiles, TheCategoryDialogAndTheLinkPickerRefuseACategoryThatDoesNotOpen)
{
    for (const CasoDano& caso : kDanos) {
        if (caso.dano == Dano::Falta)
            continue; // a missing file is not listed
        SCOPED_TRACE(caso.nombre);
        const QString carpeta = nuevaCarpeta();
        danar(carpeta + QStringLiteral("Ids/FAMILIA.mdb"), caso.dano);
        const auto antes = estado(carpeta);
        ASSERT_TRUE(programfolder::startIn(carpeta));
        FrmSysLogin().Show();
        ASSERT_TRUE(loginVisible());
        ingresar(QStringLiteral("GENERAL"));
        ASSERT_TRUE(FrmAdmCnt().IsLoaded());
        const qsizetype mensajes = fakes.dialogs.messages().size();

        const QString error = errorArchivoCategoria(QStringLiteral("FAMILIA"), carpeta + QStringLiteral("Ids/FAMILIA.mdb"));
        auto soloMensajeDeCategoria = [&](qsizetype desde) {
            const QList<testing_support::ShownBox> vistos = fakes.dialogs.messages().mid(desde);
            EXPECT_FALSE(vistos.isEmpty());
            for (const testing_support::ShownBox& caja : vistos) {
                EXPECT_EQ(caja.text, error);
                EXPECT_EQ(caja.title, kTituloCategoria);
            }
        };
        // A category refused leaves no contact of the one chosen before in
        // the grid, under the refused name.
        auto sinContactos = [](platform::Form& f) {
            auto* datos = control<DataControl>(f, QStringLiteral("DtAgendaO"));
            EXPECT_FALSE(datos->Recordset().isSet());
            EXPECT_EQ(control<DBGrid>(f, QStringLiteral("DBGrid0"))->view()->model()->rowCount(), 0);
        };
        fakes.dialogs.onModal(QStringLiteral("FrmCntId"), [&](platform::Form& f) {
            // GENERAL first: its contact is in the grid.
            control<FileList>(f, QStringLiteral("File1"))->setFileName(QStringLiteral("General.mdb"));
            EXPECT_EQ(control<QLabel>(f, QStringLiteral("LblCntCnt"))->text(), QStringLiteral("1 Contactos"));
            control<FileList>(f, QStringLiteral("File1"))->setFileName(QStringLiteral("FAMILIA.mdb"));
            soloMensajeDeCategoria(mensajes);
            EXPECT_TRUE(f.IsLoaded());
            sinContactos(f);
            EXPECT_EQ(control<QLabel>(f, QStringLiteral("LblCntCnt"))->text(), QString());
            const qsizetype tras = fakes.dialogs.messages().size();
            control<QPushButton>(f, QStringLiteral("CmdActivar"))->click();
            soloMensajeDeCategoria(tras);
            EXPECT_TRUE(f.IsLoaded());

            const qsizetype antesDeCopiar = fakes.dialogs.messages().size();
            fakes.dialogs.type(QStringLiteral("NUEVA"));
            control<QPushButton>(f, QStringLiteral("CmdCopiarId"))->click();
            bool rechazada = false;
            for (const testing_support::ShownBox& caja : fakes.dialogs.messages().mid(antesDeCopiar)) {
                if (caja.title == QStringLiteral("Error al Crear una Nueva Categoría.....")) {
                    EXPECT_EQ(caja.text, QStringLiteral("ERROR: No se pudo copiar FAMILIA a NUEVA, \r\nEl archivo de "
                                                        "FAMILIA está vacío, dañado o protegido con otra clave."));
                    rechazada = true;
                } else {
                    EXPECT_EQ(caja.text, error);
                }
            }
            EXPECT_TRUE(rechazada);
            if (f.IsLoaded())
                f.Unload();
        });
        FrmAdmCnt().CopiarContacto();

        const qsizetype antesDelSelector = fakes.dialogs.messages().size();
        fakes.dialogs.onModal(QStringLiteral("FrmVincular"), [&](platform::Form& f) {
            control<FileList>(f, QStringLiteral("File1"))->setFileName(QStringLiteral("General.mdb"));
            control<FileList>(f, QStringLiteral("File1"))->setFileName(QStringLiteral("FAMILIA.mdb"));
            soloMensajeDeCategoria(antesDelSelector);
            EXPECT_TRUE(f.IsLoaded());
            sinContactos(f);
            EXPECT_FALSE(control<QPushButton>(f, QStringLiteral("CmdVincular"))->isEnabled());
            // A double click on the emptied grid links nobody.
            emit control<DBGrid>(f, QStringLiteral("DBGrid0"))->DblClick();
        });
        FrmAdmCnt().Vincular();
        const QString vinculo = [&] {
            db::Database general = db::Database::open(carpeta + QStringLiteral("Ids/General.mdb"), PasswordBases());
            db::Recordset rs = general.openRecordset(QStringLiteral("Select * From DContactos"));
            return rs.Fields(QStringLiteral("AGE_VINCULO")).Value().toString();
        }();
        EXPECT_EQ(vinculo, QString());
        EXPECT_EQ(fakes.dialogs.modalForms().mid(fakes.dialogs.modalForms().size() - 2),
                  QStringList({QStringLiteral("FrmCntId"), QStringLiteral("FrmVincular")}));

        for (platform::Form* f : platform::Forms.lastToFirst())
            f->Unload();
        settle();
        settle();
        const auto despues = estado(carpeta);
        EXPECT_EQ(despues.keys(), antes.keys());
        EXPECT_EQ(despues.value(QStringLiteral("Ids/FAMILIA.mdb")), antes.value(QStringLiteral("Ids/FAMILIA.mdb")));
    }
}
