// The link picker: the link written into the current record of each kind
// of caller, found by the caller's name; the category put back however the
// picker closes; nothing written without a contact; the quick search.
#include "contacts_fixture.h"

#include "contacts/FrmVincular.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/filelists.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The two contacts of GENERAL; the contacts form opens on GARCIA, ID00001, which is the record the
// contacts-form tests read back.
const QList<Contacto> kGeneral = {{"ID00001", "GARCIA", "Ana"}, {"ID00002", "LOPEZ", "Luis"}};
// Only PAZ, ID00003, has a private phone, mobile and e-mail, so the callers that copy details are
// checked against it; O'BRIEN gives the quick search a surname with an apostrophe.
const QList<Contacto> kAmigos = {
    {"ID00001", "SOSA", "Eva"},
    {"ID00002", "O'BRIEN", "Sean"},
    {"ID00003", "PAZ", "Ines",
     {{"AGE_TELEF_PART", "4444-1111"}, {"AGE_CELU_PART", "15-2222-3333"}, {"AGE_EMAIL_PART", "paz@example.org"}}},
};

// A form of another module as the picker sees it: its name, its module
// label and its data source over one record.
class Llamador : public platform::Form {
public:
    // datos becomes the object name of the data control, and modulo the text of LblModulo; the
    // tests expect the picker to put that text into its button and its instruction.
    Llamador(const QString& nombre, const QString& datos, const QString& modulo)
        : Form(nombre), datos_(datos), modulo_(modulo)
    {
    }
    // Found by the name given at construction, so it is there only after Load has run
    // createControls.
    platform::DataControl* datos() { return platform::control<platform::DataControl>(*this, datos_); }

protected:
    // Only the module label and the data control are built; these are all the tests rely on the
    // picker reading from a caller.
    void createControls(QWidget* w) override
    {
        auto* etiqueta = new QLabel(modulo_, w);
        etiqueta->setObjectName("LblModulo");
        auto* dt = new platform::DataControl(w);
        dt->setObjectName(datos_);
    }

private:
    QString datos_;
    QString modulo_;
};

// Every test starts with two categories, GENERAL and AMIGOS, each filled with its own contacts.
class Vincular : public ContactsTest {
protected:
    void SetUp() override
    {
        ContactsTest::SetUp();
        // The copy has to come before guardar writes into Amigos; QFile::copy fails when the
        // target file already exists.
        ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Amigos.mdb"));
        guardar(kAmigos, "Amigos");
        guardar(kGeneral);
    }

    // Runs the picker for the caller with the script, then closes it if the
    // script left it open.
    void conSelector(platform::Form& llamador, std::function<void(FrmVincularForm&)> script)
    {
        // The script runs while the picker is shown modally; it is captured by value, so the hook
        // keeps its own copy of it.
        fakes.dialogs.onModal("FrmVincular", [script](platform::Form& f) {
            auto& p = static_cast<FrmVincularForm&>(f);
            script(p);
            // Unloading here lets Show return, so each call ends with the picker closed whatever
            // the script did.
            if (p.IsLoaded())
                p.Unload();
        });
        // LK_Form has to be set before Show, because it is the caller whose current record the
        // picker writes into.
        FrmVincular().LK_Form = &llamador;
        FrmVincular().Show(platform::vbModal);
    }

    // Choosing a file is what changes the category: the tests expect Amigos.mdb to make
    // GL_Categoria AMIGOS.
    static void elegir(FrmVincularForm& p, const QString& archivo)
    {
        platform::control<platform::FileList>(p, "File1")->setFileName(archivo);
    }

    // Moves the picker's contact list by identifier; the value is quoted by hand, which holds for
    // the plain identifiers used here.
    static void alContacto(FrmVincularForm& p, const QString& ident)
    {
        platform::control<platform::DataControl>(p, "DtAgendaO")->Recordset().FindFirst("AGE_IDENT = '" + ident + "'");
    }

    static QPushButton* vincular(FrmVincularForm& p) { return platform::control<QPushButton>(p, "CmdVincular"); }

    // A key in the grid. F3 is also the main window's search key: the
    // grid keeps it for its own quick search.
    static void tecla(FrmVincularForm& p, Qt::Key key)
    {
        // The key goes to the grid's view, so the grid's own handler sees it before the main
        // window.
        QTest::keyClick(platform::control<platform::DBGrid>(p, "DBGrid0")->view(), key);
    }
};

TEST_F(Vincular, EachCallerGetsTheLinkInItsOwnRecordAndTheCategoryIsPutBack)
{
    // principal picks DBTalven15.mdb over General.mdb, copia says whether surname, phones and
    // e-mail are copied too, and insertar gives the caller a row to be current.
    struct Caso {
        const char* formulario;
        const char* datos;
        const char* modulo;
        const char* tabla;
        const char* prefijo;
        bool principal;
        bool copia;
        const char* insertar;
    };
    const Caso casos[] = {
        {"FrmAdmActiv", "DtActividad", "PLANIFICADOR", "DActividad", "ACT", true, true,
         "INSERT INTO DActividad (ACT_ACTIVIDAD) VALUES ('Reunion')"},
        {"FrmAdmAniv", "DtAniversario", "ANIVERSARIOS", "DAniversario", "ANI", true, true,
         "INSERT INTO DAniversario (ANI_MOTIVO) VALUES ('Boda')"},
        {"FrmAdmAdm", "DTAdmin", "ADMINISTRACION", "DAdmin", "DADM", true, false,
         "INSERT INTO DAdmin (DADM_EMPRESA) VALUES ('EDENOR')"},
        {"FrmAdmMat", "DtMaterial", "CATALOGADOR", "DMaterial", "DMAT", true, false,
         "INSERT INTO DMaterial (DMAT_CODMAT) VALUES ('L1')"},
        {"FrmLLamados", "DtLLamados", " LLAMADOS", "TLLamados", "MRC", false, false,
         "INSERT INTO TLLamados (MRC_NOMBRE) VALUES ('Juan')"},
        {"FrmAdmCnt", "DtAgenda", "CONTACTOS", "DContactos", "AGE", false, false, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.formulario);
        const QString archivo = caso.principal ? carpeta() + "Dbase/DBTalven15.mdb" : carpeta() + "Ids/General.mdb";
        // An empty insertar skips the insert: the contacts table already holds kGeneral, and its
        // first row, GARCIA, is current.
        if (*caso.insertar)
            db::Database::open(archivo, PasswordBases()).execute(caso.insertar);
        // The caller lives only for one case, so it is unloaded at the end of each iteration
        // before it is destroyed.
        Llamador llamador(caso.formulario, caso.datos, caso.modulo);
        llamador.Load();
        platform::DataControl* dt = llamador.datos();
        dt->setPassword(PasswordBases());
        dt->setDatabaseName(archivo);
        dt->setRecordSource(caso.tabla);
        // Refresh opens the table, making its first row the caller's current record, which is the
        // row read back below.
        dt->Refresh();

        // Set afresh in each case, so the check after the picker proves the picker put GENERAL
        // back, not some earlier case.
        GL_Categoria = "GENERAL";
        conSelector(llamador, [&](FrmVincularForm& p) {
            EXPECT_EQ(vincular(p)->text(), QString("&Vincular con ") + caso.modulo);
            // The button stays off until the grid gets focus.
            EXPECT_FALSE(vincular(p)->isEnabled());
            elegir(p, "Amigos.mdb");
            EXPECT_EQ(GL_Categoria, "AMIGOS");
            EXPECT_EQ(platform::control<QLabel>(p, "Label5")->text(),
                      QString("Seleccione un Contacto de AMIGOS para vincularlo con ") + caso.modulo);
            // Calling the focus handler directly turns the button on without moving the real
            // focus.
            p.DBGrid0_GotFocus();
            EXPECT_TRUE(vincular(p)->isEnabled());
            alContacto(p, "ID00003");
            vincular(p)->click();
            EXPECT_FALSE(p.IsLoaded());
        });
        EXPECT_EQ(GL_Categoria, "GENERAL");
        // The picker also closes the category handle it opened for AMIGOS.
        EXPECT_FALSE(GL_DBCategoria.isSet());

        db::Recordset rs = db::Database::open(archivo, PasswordBases()).openRecordset(caso.tabla);
        rs.MoveFirst();
        const QString pre = caso.prefijo;
        EXPECT_EQ(rs.Fields(pre + "_IDAPLICA").Value().toString(), "AMIGOS");
        EXPECT_EQ(rs.Fields(pre + "_VINCULO").Value().toString(), "ID00003");
        // Only the activity and anniversary callers get the contact's details; the others get the
        // category and identifier alone.
        if (caso.copia) {
            EXPECT_EQ(rs.Fields(pre + "_APELLI").Value().toString(), "PAZ");
            EXPECT_EQ(rs.Fields(pre + "_TELEFONO").Value().toString(), "4444-1111");
            EXPECT_EQ(rs.Fields(pre + "_CELULAR").Value().toString(), "15-2222-3333");
            EXPECT_EQ(rs.Fields(pre + "_EMAIL").Value().toString(), "paz@example.org");
        }
        llamador.Unload();
    }
}

// With the contacts form as caller, the link goes into its current contact and its labels show it,
// while the list stays on GARCIA.
TEST_F(Vincular, TheContactsFormLinksItsContactAndShowsTheLink)
{
    abrir();
    conSelector(*form, [&](FrmVincularForm& p) {
        elegir(p, "Amigos.mdb");
        p.DBGrid0_GotFocus();
        alContacto(p, "ID00002");
        // Enter in the grid links as the button does.
        tecla(p, Qt::Key_Return);
    });
    EXPECT_EQ(valor("ID00001", "AGE_IDAPLICA"), "AMIGOS");
    EXPECT_EQ(valor("ID00001", "AGE_VINCULO"), "ID00002");
    EXPECT_EQ(GL_Categoria, "GENERAL");
    EXPECT_EQ(etiqueta("LblAplica")->text(), "GENERAL");
    EXPECT_EQ(etiqueta("LblIdentV")->text(), "ID00002");
    EXPECT_EQ(actual(), "GARCIA");
}

TEST_F(Vincular, ClosingWithoutLinkingChangesNeitherTheRecordNorTheCategory)
{
    abrir();
    // Three ways out: the exit button, Esc on the window, and the control-menu close.
    const std::function<void(FrmVincularForm&)> cierres[] = {
        [](FrmVincularForm& p) { platform::control<QPushButton>(p, "CmdSalir")->click(); },
        [](FrmVincularForm& p) { QTest::keyClick(p.window(), Qt::Key_Escape); },
        [](FrmVincularForm& p) { p.Unload(platform::vbFormControlMenu); },
    };
    // All three run against the same form, so the link field must still be empty after each of
    // them.
    for (const auto& cerrar : cierres) {
        conSelector(*form, [&](FrmVincularForm& p) {
            elegir(p, "Amigos.mdb");
            p.DBGrid0_GotFocus();
            cerrar(p);
            EXPECT_FALSE(p.IsLoaded());
        });
        EXPECT_EQ(GL_Categoria, "GENERAL");
        EXPECT_EQ(valor("ID00001", "AGE_VINCULO"), "<Null>");
    }
}

TEST_F(Vincular, ACategoryWithoutContactsLinksNobody)
{
    ASSERT_TRUE(QFile::copy(carpeta() + "Ids/Amigos.mdb", carpeta() + "Ids/Vacia.mdb"));
    // Emptying the copy leaves a category whose grid has no contact to pick.
    db::Database::open(carpeta() + "Ids/Vacia.mdb", PasswordBases()).execute("DELETE FROM DContactos");
    abrir();
    conSelector(*form, [&](FrmVincularForm& p) {
        elegir(p, "Vacia.mdb");
        p.DBGrid0_GotFocus();
        EXPECT_FALSE(vincular(p)->isEnabled());
        // The click handler is called directly, past the disabled button, and it still must write
        // nothing.
        p.CmdVincular_Click();
    });
    EXPECT_EQ(valor("ID00001", "AGE_IDAPLICA"), "<Null>");
    EXPECT_EQ(valor("ID00001", "AGE_VINCULO"), "<Null>");
    EXPECT_EQ(GL_Categoria, "GENERAL");
}

// A category named longer than a link holds: its contacts show, the
// instruction says why none can be linked, the button stays off, and Enter
// in the grid is told and writes nothing; the picker stays for another
// category.
TEST_F(Vincular, ACategoryNamedLongerThanALinkHoldsIsToldAndLinksNobody)
{
    // The name runs to 32 characters, past the 25 the instruction names.
    const QString larga = QStringLiteral("Amigos del club de tenis y padel");
    ASSERT_TRUE(QFile::copy(carpeta() + "Ids/Amigos.mdb", carpeta() + "Ids/" + larga + ".mdb"));
    abrir();
    const int antes = fakes.dialogs.messages().size();
    conSelector(*form, [&](FrmVincularForm& p) {
        elegir(p, larga + ".mdb");
        EXPECT_EQ(platform::control<QLabel>(p, "Label5")->text().toStdString(),
                  "ATENCION: Su nombre pasa de 25 caracteres: cópiela con un nombre más corto.");
        p.DBGrid0_GotFocus();
        EXPECT_FALSE(vincular(p)->isEnabled());
        alContacto(p, "ID00002");
        // Queues the answer for the error box that Enter raises.
        fakes.dialogs.answer(platform::vbOK);
        tecla(p, Qt::Key_Return);
        // The picker stays open for another choice; conSelector closes it afterwards.
        EXPECT_TRUE(p.IsLoaded());
    });
    // Only the messages raised since the picker opened are counted.
    const QList<testing_support::ShownBox> mensajes = fakes.dialogs.messages().mid(antes);
    ASSERT_EQ(mensajes.size(), 1);
    EXPECT_TRUE(mensajes[0].text.startsWith("ERROR: El nombre de la Categoría AMIGOS DEL CLUB DE TENIS Y PADEL (<"))
        << mensajes[0].text.toStdString();
    EXPECT_EQ(valor("ID00001", "AGE_IDAPLICA"), "<Null>");
    EXPECT_EQ(valor("ID00001", "AGE_VINCULO"), "<Null>");
    EXPECT_EQ(GL_Categoria, "GENERAL");
}

// The picker reached while the contacts form changes a contact (Vincular by
// name): linking would write the row under the change and end it. Nothing
// is written; the change, and what was typed in it, goes on.
TEST_F(Vincular, AContactBeingChangedGetsNoLinkAndKeepsItsChange)
{
    abrir();
    // Button 2 starts a change of GARCIA, and the typed surname below is never saved.
    pulsar("TBar", 2);
    caja("TxtApellido")->setText("GARCIA MARQUEZ");
    conSelector(*form, [&](FrmVincularForm& p) {
        elegir(p, "Amigos.mdb");
        p.DBGrid0_GotFocus();
        alContacto(p, "ID00002");
        vincular(p)->click();
        EXPECT_FALSE(p.IsLoaded());
    });
    EXPECT_EQ(valor("ID00001", "AGE_IDAPLICA"), "<Null>");
    EXPECT_EQ(valor("ID00001", "AGE_VINCULO"), "<Null>");
    EXPECT_EQ(valor("ID00001", "AGE_APELLIDO"), "GARCIA");
    // The form is still changing the contact after the picker closes.
    EXPECT_EQ(GL_ModoEdicion, ModoCambiar);
    EXPECT_EQ(caja("TxtApellido")->text().toStdString(), "GARCIA MARQUEZ");
    EXPECT_EQ(GL_Categoria, "GENERAL");
}

TEST_F(Vincular, TheQuickSearchFindsASurnameWithAnApostrophe)
{
    abrir();
    conSelector(*form, [&](FrmVincularForm& p) {
        elegir(p, "Amigos.mdb");
        auto* grilla = platform::control<platform::DBGrid>(p, "DBGrid0");
        // The search runs on the grid's current column; with column 1 the answers typed here match
        // surnames.
        grilla->setCol(1);
        // type queues the text that the input box opened by F3 will return.
        fakes.dialogs.type(QStringLiteral("o'b"));
        tecla(p, Qt::Key_F3);
        EXPECT_EQ(fakes.dialogs.inputs().last().text, "Ingrese el Argumento de Busqueda: ");
        EXPECT_EQ(fakes.dialogs.inputs().last().title, "Busqueda rapida.");
        db::Recordset& rs = platform::control<platform::DataControl>(p, "DtAgendaO")->Recordset();
        EXPECT_EQ(rs.Fields("AGE_APELLIDO").Value().toString(), "O'BRIEN");

        // In surname order, O'BRIEN, PAZ, SOSA, the answer s lands on SOSA.
        fakes.dialogs.type(QStringLiteral("s"));
        tecla(p, Qt::Key_F3);
        EXPECT_EQ(rs.Fields("AGE_APELLIDO").Value().toString(), "SOSA");
        // An empty answer goes to the first contact of the order.
        fakes.dialogs.type(QString());
        tecla(p, Qt::Key_F3);
        EXPECT_EQ(rs.Fields("AGE_APELLIDO").Value().toString(), "O'BRIEN");
    });
}

} // namespace
