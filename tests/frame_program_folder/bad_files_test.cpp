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
#include <QLineEdit>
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

const QString kErrorCategoria = QStringLiteral("ERROR: No se encontró la Categoría ingresada, \r\nVerifique el Nombre.... ;");
const QString kTituloCategoria = QStringLiteral("Error al Obtener una Categoría....");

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
                ingresar(a.categoria);

                const QList<testing_support::ShownBox> vistos = fakes.dialogs.messages().mid(mensajes);
                ASSERT_FALSE(vistos.isEmpty());
                for (const testing_support::ShownBox& caja : vistos) {
                    EXPECT_EQ(caja.text, kErrorCategoria);
                    EXPECT_EQ(caja.title, kTituloCategoria);
                    EXPECT_EQ(caja.style, 16);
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

        auto soloMensajeDeCategoria = [&](qsizetype desde) {
            const QList<testing_support::ShownBox> vistos = fakes.dialogs.messages().mid(desde);
            EXPECT_FALSE(vistos.isEmpty());
            for (const testing_support::ShownBox& caja : vistos) {
                EXPECT_EQ(caja.text, kErrorCategoria);
                EXPECT_EQ(caja.title, kTituloCategoria);
            }
        };
        fakes.dialogs.onModal(QStringLiteral("FrmCntId"), [&](platform::Form& f) {
            control<FileList>(f, QStringLiteral("File1"))->setFileName(QStringLiteral("FAMILIA.mdb"));
            soloMensajeDeCategoria(mensajes);
            EXPECT_TRUE(f.IsLoaded());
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
                    EXPECT_EQ(caja.text, kErrorCategoria);
                }
            }
            EXPECT_TRUE(rechazada);
            if (f.IsLoaded())
                f.Unload();
        });
        FrmAdmCnt().CopiarContacto();

        const qsizetype antesDelSelector = fakes.dialogs.messages().size();
        fakes.dialogs.onModal(QStringLiteral("FrmVincular"), [&](platform::Form& f) {
            control<FileList>(f, QStringLiteral("File1"))->setFileName(QStringLiteral("FAMILIA.mdb"));
            soloMensajeDeCategoria(antesDelSelector);
            EXPECT_TRUE(f.IsLoaded());
            f.Unload();
        });
        FrmAdmCnt().Vincular();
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
