// The contacts form's ways out of the contact: going to the linked contact
// in its category, unlinking, the sticky note, and the linked-records box
// with the module each of its buttons opens on the contact's records.
#include "contacts_fixture.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/globales.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <map>
#include <memory>
#include <sqlcipher/sqlite3.h>

namespace {

// A module form that only remembers being shown, with the members its
// opener set.
class Suplente : public platform::Form {
public:
    // The name is the one the form factory is registered under, so when the contacts form opens
    // that module by name it reaches this object.
    explicit Suplente(const QString& nombre) : Form(nombre) {}
    // Counts loads; the tests expect 1 after a single click, so a module opened twice by one
    // button would show up here.
    int mostrada = 0;

protected:
    // Only the load is counted; the members the opener sets are read back later as properties.
    void Form_Load() override { ++mostrada; }
};

// Two categories: GENERAL, whose first contact links to a contact in AMIGOS, and AMIGOS itself,
// built from a copy of the GENERAL file.
class Herramientas : public ContactsTest {
protected:
    void SetUp() override
    {
        ContactsTest::SetUp();
        // The copy gives AMIGOS the same tables as GENERAL; QFile::copy does not overwrite, so a
        // file left from an earlier run fails the assertion and stops SetUp.
        ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Amigos.mdb"));
        // ID00002 in AMIGOS is ACOSTA, the contact that GARCIA's AGE_VINCULO points to.
        guardar({{"ID00001", "SOSA", "Eva"}, {"ID00002", "ACOSTA", "Raul"}}, "Amigos");
        // In surname order GARCIA comes before LOPEZ, so the form opens on GARCIA with its link,
        // phones, extension, mail, a web address with its scheme and the mailing flag; LOPEZ has a
        // web address without a scheme and no mailing flag, for the checks after CmdSig.
        guardar({{"ID00001", "GARCIA", "Ana",
                  {{"AGE_IDAPLICA", "AMIGOS"}, {"AGE_VINCULO", "ID00002"}, {"AGE_TELEF_PART", "4444-5555"},
                   {"AGE_CELU_PART", "15-1"}, {"AGE_EMAIL_PART", "ana@example.org"},
                   {"AGE_EXTEN_PART", "12"}, {"AGE_WWW_PART", "https://ana.example.org"}, {"AGE_CHKMAIL", true}}},
                 {"ID00002", "LOPEZ", "Luis", {{"AGE_WWW_PART", "www.lopez.com"}, {"AGE_EMAIL_PART", "luis@example.org"}}}});
    }

    void TearDown() override
    {
        // Each module form is unloaded while its object still exists, and its factory is emptied,
        // because the map and its objects are destroyed with the fixture and a factory kept past
        // that would return a dangling pointer.
        for (auto& [nombre, f] : suplentes) {
            f->Unload();
            registerFormFactory(nombre, {});
        }
        // The base TearDown runs last, after the module forms are gone.
        ContactsTest::TearDown();
    }

    // Registers a module under `nombre` before the contacts form opens it; calling it twice with
    // the same name replaces the earlier object in the map and destroys it.
    Suplente& suplente(const QString& nombre)
    {
        auto& f = suplentes[nombre];
        f = std::make_unique<Suplente>(nombre);
        platform::Form* p = f.get();
        // The factory hands back the same object on every opening, so `mostrada` adds up across
        // openings.
        registerFormFactory(nombre, [p] { return p; });
        return *f;
    }

    void clic(QWidget* w)
    {
        // The click lands at (2, 2), inside the top-left corner, so even a small label is hit.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
        // Lets the work queued by the click finish before the test checks its effects.
        QCoreApplication::processEvents();
    }

    // Owns the module forms; the factories hold only raw pointers into it.
    std::map<QString, std::unique_ptr<Suplente>> suplentes;
};

TEST_F(Herramientas, TheLinkLabelGoesToTheLinkedContactInItsCategory)
{
    abrir();
    ASSERT_EQ(etiqueta("LblIdentV")->text(), "ID00002");
    // Following the link switches to the link's category (AMIGOS) and to its contact, remembering
    // GENERAL as the previous category.
    clic(etiqueta("LblIdentV"));
    EXPECT_EQ(GL_Categoria, "AMIGOS");
    EXPECT_EQ(GL_CategoriaAnterior, "GENERAL");
    EXPECT_EQ(etiqueta("LblAplica")->text(), "AMIGOS");
    EXPECT_EQ(actual(), "ACOSTA");
    // The requested contact is used once and then cleared, as in the activation rule of the form
    // test.
    EXPECT_TRUE(form->LK_Contacto.isEmpty());

    // A contact without a link goes nowhere.
    clic(etiqueta("LblIdentV"));
    EXPECT_EQ(GL_Categoria, "AMIGOS");
    EXPECT_EQ(actual(), "ACOSTA");
}

TEST_F(Herramientas, UnlinkingEmptiesOnlyTheContactOfTheLink)
{
    abrir();
    // Only AGE_VINCULO is emptied; AGE_IDAPLICA keeps AMIGOS.
    form->DesVincular();
    EXPECT_EQ(valor("ID00001", "AGE_VINCULO"), "");
    EXPECT_EQ(valor("ID00001", "AGE_IDAPLICA"), "AMIGOS");
    EXPECT_EQ(etiqueta("LblIdentV")->text(), "");
    // With the link gone, going to the contacts stays in GENERAL.
    form->IrAContactos();
    EXPECT_EQ(GL_Categoria, "GENERAL");
}

TEST_F(Herramientas, TheStickyNoteHoldsNamePhonesAndMailOneALine)
{
    QVariantList recibido;
    registerFrameProcedure("CrearRecordatorio", [&](const QVariantList& args) {
        recibido = args;
        return QVariant();
    });
    abrir();
    form->Recordatorio();
    ASSERT_EQ(recibido.size(), 1);
    // Name as "SURNAME, Name", then home phone, extension, mobile and mail, joined by CRLF, with
    // no trailing line break.
    EXPECT_EQ(recibido[0].toString(), "GARCIA, Ana\r\n4444-5555\r\n12\r\n15-1\r\nana@example.org");
}

// A movement due today stored at both ends of the money range: today's
// grid beside the card shows its amount as stored, and the note made of it
// says what is still open, twice the largest amount, to the cent. Another
// stored by another program beyond what money holds says so in both.
TEST_F(Herramientas, TheDueItemShowsItsAmountAndItsNoteWhatIsStillOpenToTheCent)
{
    // As currency with four decimals this is 922337203685477.5800, just under the largest 64-bit
    // value; stored positive as owed and negative as paid, the open amount is 922337203685477.58 -
    // (-922337203685477.58) = 1844674407370955.16, which a 64-bit currency cannot hold.
    const qint64 extremo = 9'223'372'036'854'775'800LL; // 922.337.203.685.477,58
    {
        db::Database db = principal();
        db::Recordset rs = db.openRecordset(QStringLiteral("DAdmin"));
        rs.AddNew();
        rs.Fields(QStringLiteral("DADM_EMPRESA")).setValue(db::Variant(QStringLiteral("EXTREMO")));
        rs.Fields(QStringLiteral("DADM_TIPOMOV")).setValue(db::Variant(QStringLiteral("S")));
        rs.Fields(QStringLiteral("DADM_FECVTO")).setValue(db::Variant(platform::today()));
        rs.Fields(QStringLiteral("DADM_IMPAPAG")).setValue(db::Variant::currency(extremo));
        rs.Fields(QStringLiteral("DADM_IMPPAGADO")).setValue(db::Variant::currency(-extremo));
        rs.Fields(QStringLiteral("DADM_MARCA")).setValue(db::Variant(QStringLiteral("CP")));
        rs.Update();
        rs.AddNew();
        rs.Fields(QStringLiteral("DADM_EMPRESA")).setValue(db::Variant(QStringLiteral("OTRO PROGRAMA")));
        rs.Fields(QStringLiteral("DADM_TIPOMOV")).setValue(db::Variant(QStringLiteral("S")));
        rs.Fields(QStringLiteral("DADM_FECVTO")).setValue(db::Variant(platform::today()));
        rs.Fields(QStringLiteral("DADM_IMPPAGADO")).setValue(db::Variant::currency(0));
        rs.Fields(QStringLiteral("DADM_MARCA")).setValue(db::Variant(QStringLiteral("NC")));
        rs.Update();
        // The amount 1e20 is written with raw SQL because a currency Variant cannot hold it; this
        // row exists only to reach the out-of-range text.
        ASSERT_EQ(sqlite3_exec(db.connection()->handle(),
                               "UPDATE DAdmin SET DADM_IMPAPAG = 1e20 WHERE DADM_EMPRESA = 'OTRO PROGRAMA'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
    }
    QStringList notas;
    registerFrameProcedure("CrearRecordatorio", [&](const QVariantList& args) {
        notas << args.value(0).toString();
        return QVariant();
    });
    // The form opens only after the block has closed the recordset and the database.
    abrir();
    // Wide enough for today's grids beside the card.
    GL_DifAncho = 2100;
    GL_DifAlto = 0;
    AjustarTamañoForm(&MDITalven(), form);
    platform::control<QPushButton>(*form, "CmdSwap")->click();
    auto* grilla = platform::control<platform::DBGrid>(*form, "DBGrid2");
    ASSERT_TRUE(grilla && grilla->isVisible());
    // In any notation: without the thousands marks, a point for decimals.
    const auto punto = [](QString t) {
        return t.remove(QLocale().groupSeparator()).replace(QLocale().decimalPoint(), QStringLiteral("."));
    };
    EXPECT_EQ(punto(grilla->CellText(0, 3)), "922337203685477.58");
    // Emitting the grid's MouseUp is what builds the note from the current row.
    emit grilla->MouseUp(2, 0, 0, 0);
    ASSERT_EQ(notas.size(), 1);
    // The note ends with the company, the movement word and twice the largest amount, to the cent.
    EXPECT_TRUE(punto(notas[0]).endsWith("\r\nEXTREMO\r\nPagar\r\n1844674407370955.16$")) << notas[0].toStdString();

    ASSERT_EQ(grilla->CellText(1, 0), "OTRO PROGRAMA");
    EXPECT_EQ(grilla->CellText(1, 3), "fuera de rango");
    // Row 1 is selected first, so the second note is built from OTRO PROGRAMA and not from EXTREMO
    // again.
    grilla->setRow(1);
    emit grilla->MouseUp(2, 0, 0, 0);
    ASSERT_EQ(notas.size(), 2);
    EXPECT_TRUE(notas[1].endsWith("\r\nOTRO PROGRAMA\r\nPagar\r\nfuera de rango")) << notas[1].toStdString();
}

TEST_F(Herramientas, TheLinkedRecordsBoxOpensTheModulesOnTheContactsRecords)
{
    // One activity and one administration record linked to ID00001 in GENERAL; there are none for
    // the other two buttons, which is why those stay disabled.
    principal().execute("INSERT INTO DActividad (ACT_ACTIVIDAD, ACT_IDAPLICA, ACT_VINCULO) VALUES ('Cita', 'GENERAL', 'ID00001')");
    principal().execute("INSERT INTO DAdmin (DADM_EMPRESA, DADM_IDAPLICA, DADM_VINCULO) VALUES ('EDENOR', 'GENERAL', 'ID00001')");
    // Registered before abrir so that the buttons open these objects.
    Suplente& planificador = suplente("FrmAdmActiv");
    Suplente& administracion = suplente("FrmAdmAdm");
    abrir();
    auto* caja = platform::control<QWidget>(*form, "PicVinculaciones");
    EXPECT_FALSE(caja->isVisible());
    // A click on the identifier label opens the box, and while it is open the Utilidades menu item
    // reads as closing it.
    clic(etiqueta("LblIdent"));
    EXPECT_TRUE(caja->isVisible());
    auto* utilidad = qobject_cast<QAction*>(platform::findControl(MDITalven(), "MnuUtilidades", 8));
    ASSERT_NE(utilidad, nullptr);
    EXPECT_EQ(utilidad->text(), "Cerrar Cuadro de Vinculaciones.");
    EXPECT_TRUE(boton("CmdVincActiv")->isEnabled());
    EXPECT_FALSE(boton("CmdVincAniv")->isEnabled());
    EXPECT_TRUE(boton("CmdVincAdm")->isEnabled());
    EXPECT_FALSE(boton("CmdVincMat")->isEnabled());

    boton("CmdVincActiv")->click();
    EXPECT_EQ(planificador.mostrada, 1);
    EXPECT_EQ(planificador.property("LK_IdAplica").toString(), "GENERAL");
    EXPECT_EQ(planificador.property("LK_Vinculo").toString(), "ID00001");
    EXPECT_EQ(planificador.property("LK_DataBase").toString(), "DBTalven15");
    // LK_Fecha is compared with a fixed day, the same day LK_FecDesde below is computed from.
    EXPECT_EQ(planificador.property("LK_Fecha").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(planificador.property("LK_Actividad").toString(), "");

    boton("CmdVincAdm")->click();
    EXPECT_EQ(administracion.mostrada, 1);
    EXPECT_EQ(administracion.property("LK_IdAplica").toString(), "GENERAL");
    EXPECT_EQ(administracion.property("LK_Vinculo").toString(), "ID00001");
    // One day after the same date one year earlier: 2024-03-15 gives 2023-03-16.
    EXPECT_EQ(administracion.property("LK_FecDesde").toDate(), QDate(2023, 3, 16));
    EXPECT_EQ(administracion.property("LK_OptFDef").toInt(), 1);

    // The next contact has no links: the box stays open, its buttons off.
    boton("CmdSig")->click();
    EXPECT_TRUE(caja->isVisible());
    EXPECT_FALSE(boton("CmdVincActiv")->isEnabled());
    // Only this button closes the box; moving to another contact did not.
    boton("CmdVincNoVer")->click();
    EXPECT_FALSE(caja->isVisible());
}

TEST_F(Herramientas, TheFieldsDialMailAndBrowse)
{
    QList<QVariantList> llamadas;
    for (const char* nombre : {"MarcarTelefono", "IniciarSesionMail", "EnviarMail", "CerrarSesionMail"})
        registerFrameProcedure(nombre, [&llamadas, nombre](const QVariantList& args) {
            llamadas << (QVariantList{QString::fromLatin1(nombre)} + args);
            return QVariant();
        });
    Suplente& web = suplente("FrmSysWeb");
    abrir();

    clic(etiqueta("Label23"));
    clic(etiqueta("LblExt(0)"));
    ASSERT_EQ(llamadas.size(), 2);
    // mid(2, 3) skips the name and the first argument and takes number, "SURNAME; Name" and
    // identifier.
    EXPECT_EQ(llamadas[0].mid(2, 3), (QVariantList{"4444-5555", "GARCIA; Ana", "ID00001"}));
    EXPECT_TRUE(llamadas[0].last().toBool()) << "the phone is dialled with the prefix";
    EXPECT_EQ(llamadas[1][2].toString(), "12");
    EXPECT_FALSE(llamadas[1].last().toBool()) << "an extension without it";

    // The mailing flag is set: the message is started for the address.
    llamadas.clear();
    // With the mailing flag set, one click makes three calls: the session is opened, the message
    // sent and the session closed, in that order.
    clic(etiqueta("Label25"));
    ASSERT_EQ(llamadas.size(), 3);
    EXPECT_EQ(llamadas[1][0].toString(), "EnviarMail");
    // The greeting uses the first name only.
    EXPECT_EQ(llamadas[1][2].toString(), "Hola, Ana !!!");
    EXPECT_EQ(llamadas[1][3].toString(), "ana@example.org");

    // An address with its scheme opens as it is; one without gets http://.
    clic(etiqueta("Label26"));
    EXPECT_EQ(web.property("LK_URL").toString(), "https://ana.example.org");
    // CmdSig moves to LOPEZ, whose address has no scheme.
    boton("CmdSig")->click();
    clic(etiqueta("Label26"));
    EXPECT_EQ(web.property("LK_URL").toString(), "http://www.lopez.com");
    // Without the mailing flag the address does nothing.
    llamadas.clear();
    // LOPEZ has no mailing flag: not even a session is opened.
    clic(etiqueta("Label25"));
    EXPECT_TRUE(llamadas.isEmpty());
}

TEST_F(Herramientas, BothNotesBoxesShowOneTextAndUndoBringsBackTheFirst)
{
    abrir();
    auto* notas0 = platform::control<QTextEdit>(*form, "TxtNotas(0)");
    auto* notas1 = platform::control<QTextEdit>(*form, "TxtNotas(1)");
    auto* deshacer = boton("CmdUnDo");
    // Set before the focus, so that this text becomes what undo returns to.
    notas0->setPlainText("antes");
    notas0->setFocus();
    QCoreApplication::processEvents();
    // Writing in one box shows the same text in the other.
    notas0->setPlainText("después");
    EXPECT_EQ(notas1->toPlainText(), "después");
    EXPECT_TRUE(deshacer->isEnabled());
    deshacer->click();
    EXPECT_EQ(notas0->toPlainText(), "antes");
    EXPECT_EQ(notas1->toPlainText(), "antes");
    // After undo there is nothing left to undo.
    EXPECT_FALSE(deshacer->isEnabled());
}

TEST_F(Herramientas, TheBackupWindowWorksWithThisWindowClosedAndItComesBackAfterwards)
{
    Suplente& copia = suplente("FrmCopiaBase");
    bool abiertoDuranteCopia = true;
    // Runs while the backup window is shown modally, so it sees the state of the contacts form
    // during the copy.
    fakes.dialogs.onModal("FrmCopiaBase", [&](platform::Form& d) {
        abiertoDuranteCopia = FrmAdmCnt().IsLoaded();
        // As the backup window's exit leaves it for the next opening.
        FrmAdmCnt().LK_IdIni = GL_Categoria;
        // Hiding the dialog ends its modal run and lets the contacts form come back.
        d.Hide();
    });
    abrir();
    // Button 12 of TBarCons opens the backup window.
    pulsar("TBarCons", 12);
    EXPECT_EQ(copia.mostrada, 1);
    // No data source of this window holds a database open during the copy.
    EXPECT_FALSE(abiertoDuranteCopia);
    ASSERT_TRUE(FrmAdmCnt().IsLoaded());
    EXPECT_TRUE(FrmAdmCnt().Visible());
    EXPECT_EQ(etiqueta("LblAplica")->text(), "GENERAL");
    // Reopened on the kept category at its first contact in surname order.
    EXPECT_EQ(actual(), "GARCIA");
}

} // namespace
