// Adding, changing and cancelling a contact through the form, as a user
// types it: normalised names, the duplicate-name check, the identifier and
// its clash retry, the mailing rule, the birth date and its anniversary.
#include "contacts_fixture.h"

#include "contacts/ModPrc.h"
#include "frame/MDITalven.h"
#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <sqlcipher/sqlite3.h>

namespace {

class SaveTest : public ContactsTest {
protected:
    platform::DatePicker* cumple() { return platform::control<platform::DatePicker>(*form, QStringLiteral("CmbCumple")); }
    QCheckBox* check(const char* nombre) { return platform::control<QCheckBox>(*form, QString::fromLatin1(nombre)); }
    // Adding as the user does: the toolbar, then the boxes.
    void nuevo(const QString& apellido, const QString& nombre)
    {
        pulsar("TBar", 1);
        caja("TxtApellido")->setText(apellido);
        caja("TxtNombre")->setText(nombre);
    }
    void aceptar()
    {
        boton("CmdOK")->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(SaveTest, ANewContactIsNumberedNormalisedAndStored)
{
    guardar({{"ID00041", "RAMOS", "Elena", {{"AGE_CUMPLE", QDate(1970, 5, 2)}}}, {"ID00007", "LOPEZ", "Ana"}});
    abrir();
    ASSERT_EQ(actual(), "LOPEZ");
    pulsar("TBar", 1);
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(estado(), "Agregando Contactos en GENERAL");
    EXPECT_EQ(caja("TxtIdent")->text(), "ID00042");
    EXPECT_TRUE(check("ChkMail")->isChecked());
    EXPECT_TRUE(check("ChkSelImp")->isChecked());
    EXPECT_EQ(etiqueta("LblFecAlta")->text(), "15/03/2024");
    // The list was numbered from RAMOS's birthday, but the new contact has
    // none of it.
    EXPECT_TRUE(cumple()->isNull());
    // Locked for typing: menus, bars and grid off; OK and Cancel on.
    EXPECT_FALSE(platform::isEnabled(platform::findControl(MDITalven(), QStringLiteral("MnuCabecera"), 2)));
    EXPECT_FALSE(barra("TBar")->ButtonEnabled(1));
    EXPECT_FALSE(platform::isEnabled(platform::findControl(*form, QStringLiteral("DBGrid0"))));
    EXPECT_TRUE(boton("CmdOK")->isEnabled());
    EXPECT_FALSE(boton("CmdSalir")->isEnabled());
    EXPECT_FALSE(platform::isVisible(platform::findControl(*form, QStringLiteral("PicDatos"))));

    caja("TxtApellido")->setText("perez");
    caja("TxtNombre")->setText("juan carlos");
    caja("TxtDpto(0)")->setText("b");
    caja("TxtCodPos(1)")->setText("c1425abc");
    caja("TxtEmpresa")->setText("acme s.a.");
    caja("TxtCalle(0)")->setText("Av. Corrientes");
    aceptar();

    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(valor("ID00042", "AGE_APELLIDO"), "PEREZ");
    EXPECT_EQ(valor("ID00042", "AGE_NOMBRE"), "Juan carlos");
    EXPECT_EQ(valor("ID00042", "AGE_DPTO"), "B");
    EXPECT_EQ(valor("ID00042", "AGE_CODPOS_EMPR"), "C1425ABC");
    EXPECT_EQ(valor("ID00042", "AGE_EMPRESA"), "ACME S.A.");
    EXPECT_EQ(valor("ID00042", "AGE_CALLE"), "Av. Corrientes");
    EXPECT_EQ(valor("ID00042", "AGE_FECALT").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(valor("ID00042", "AGE_FECMOD").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(valor("ID00042", "AGE_CUMPLE"), "<Null>");
    EXPECT_EQ(valor("ID00042", "AGE_SELIMP").toBool(), true);
    // No e-mail and, not stored yet, no usable address: out of the mailings.
    EXPECT_EQ(valor("ID00042", "AGE_CHKMAIL").toBool(), false);
    // Back to browsing on the new contact.
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(actual(), "PEREZ");
    EXPECT_TRUE(barra("TBar")->ButtonEnabled(1));
    EXPECT_FALSE(boton("CmdOK")->isEnabled());
}

TEST_F(SaveTest, ASecondContactOfTheSameNameIsRefusedWhileAddingOnly)
{
    guardar({{"ID00001", "PÉREZ", "Juan"}, {"ID00002", "O'BRIEN", "Sean"}, {"ID00003", "GOMEZ", "Ana"}});
    abrir();
    // Case does not make another name: the message, nothing written, the
    // edit goes on with what was typed.
    fakes.dialogs.answer(platform::vbOK);
    nuevo("pérez", "juan");
    aceptar();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ATENCION: PÉREZ; Juan Ya se ecuentra en la base, Verifique");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Datos Repetidos");
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(caja("TxtApellido")->text(), "PÉREZ");
    EXPECT_EQ(cantidadContactos(), 3);

    // An accent does: PEREZ is another surname than PÉREZ.
    caja("TxtApellido")->setText("perez");
    aceptar();
    EXPECT_EQ(cantidadContactos(), 4);
    EXPECT_EQ(valor("ID00004", "AGE_APELLIDO"), "PEREZ");

    // A quote goes through the check like any other letter.
    fakes.dialogs.answer(platform::vbOK);
    nuevo("o'brien", "sean");
    aceptar();
    EXPECT_EQ(fakes.dialogs.messages().last().text, "ATENCION: O'BRIEN; Sean Ya se ecuentra en la base, Verifique");
    caja("TxtNombre")->setText("Liam");
    aceptar();
    EXPECT_EQ(valor("ID00005", "AGE_APELLIDO"), "O'BRIEN");

    // Changing a contact to a name already there is no addition. The list
    // stayed in the order of the identifiers; the full list is by surname.
    pulsar("TBar", 11);
    boton("CmdPri")->click();
    ASSERT_EQ(actual(), "GOMEZ");
    pulsar("TBar", 2);
    caja("TxtApellido")->setText("PEREZ");
    caja("TxtNombre")->setText("Juan");
    aceptar();
    EXPECT_EQ(valor("ID00003", "AGE_APELLIDO"), "PEREZ");
    EXPECT_EQ(fakes.dialogs.messages().size(), 2);
}

// A first name left blank is stored as no value: a second contact of that
// surname and no first name is the same person, and refused as such.
TEST_F(SaveTest, ASecondContactWithoutFirstNameIsRefusedToo)
{
    guardar({{"ID00001", "GOMEZ", "Ana"}});
    abrir();
    nuevo("tras reinicio", "");
    aceptar();
    ASSERT_EQ(valor("ID00002", "AGE_NOMBRE"), "<Null>");
    fakes.dialogs.answer(platform::vbOK);
    nuevo("TRAS REINICIO", "");
    aceptar();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ATENCION: TRAS REINICIO;  Ya se ecuentra en la base, Verifique");
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(cantidadContactos(), 2);
    // A first name makes it another contact; so does a surname alone
    // against a stored contact that has a first name.
    caja("TxtNombre")->setText("Luis");
    aceptar();
    nuevo("GOMEZ", "");
    aceptar();
    EXPECT_EQ(cantidadContactos(), 4);
    EXPECT_EQ(fakes.dialogs.messages().size(), 1);
}

// What the person means by "  perez " is PEREZ: the names are stored
// without blanks at the ends (a no-break space is one too), a first name of
// blanks only is none, and the capital goes to the first letter. A changed
// contact stored before names were trimmed loses its blanks as well.
TEST_F(SaveTest, NamesAreStoredWithoutBlanksAtTheEnds)
{
    guardar({{"ID00001", "GOMEZ ", " ana"}});
    abrir();
    nuevo("  perez ", "  juan carlos ");
    aceptar();
    nuevo(QStringLiteral("solo\u00a0"), "   ");
    aceptar();
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(valor("ID00002", "AGE_APELLIDO"), "PEREZ");
    EXPECT_EQ(valor("ID00002", "AGE_NOMBRE"), "Juan carlos");
    EXPECT_EQ(valor("ID00003", "AGE_APELLIDO"), "SOLO");
    EXPECT_EQ(valor("ID00003", "AGE_NOMBRE"), "<Null>");

    pulsar("TBar", 11);
    boton("CmdPri")->click();
    ASSERT_EQ(actual().trimmed(), "GOMEZ");
    pulsar("TBar", 2);
    aceptar();
    EXPECT_EQ(valor("ID00001", "AGE_APELLIDO"), "GOMEZ");
    EXPECT_EQ(valor("ID00001", "AGE_NOMBRE"), "Ana");
}

// The check sets blanks at the ends aside in what is typed and in what is
// stored (rows written before names were trimmed keep theirs, tabs and
// no-break spaces too): "SOLO " is SOLO, and a first name of blanks only is
// none.
TEST_F(SaveTest, TheDuplicateCheckSetsBlanksAtTheEndsAside)
{
    guardar({{"ID00001", "SOLO", "Ana"},
             {"ID00002", "RUIZ ", "Luis"},
             {"ID00003", "DIAZ", "   "},
             {"ID00004", " VERA", ""},
             {"ID00005", "SOLO", " "},
             {"ID00006", QStringLiteral("LUNA\t"), QStringLiteral("\u00a0Eva")}});
    abrir();
    const struct {
        const char* apellido;
        const char* nombre;
        const char* aviso;
    } casos[] = {
        {"solo ", " ana", "ATENCION: SOLO; Ana Ya se ecuentra en la base, Verifique"},
        {"RUIZ", "Luis", "ATENCION: RUIZ; Luis Ya se ecuentra en la base, Verifique"},
        {" ruiz  ", "luis ", "ATENCION: RUIZ; Luis Ya se ecuentra en la base, Verifique"},
        {"diaz", "", "ATENCION: DIAZ;  Ya se ecuentra en la base, Verifique"},
        {"VERA", "   ", "ATENCION: VERA;  Ya se ecuentra en la base, Verifique"},
        {"SOLO ", "", "ATENCION: SOLO;  Ya se ecuentra en la base, Verifique"},
        {"luna", "eva", "ATENCION: LUNA; Eva Ya se ecuentra en la base, Verifique"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("\"") + c.apellido + "\" \"" + c.nombre + "\"");
        const qsizetype antes = fakes.dialogs.messages().size();
        fakes.dialogs.answer(platform::vbOK);
        nuevo(QString::fromUtf8(c.apellido), QString::fromUtf8(c.nombre));
        aceptar();
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(fakes.dialogs.messages().last().text.toStdString(), c.aviso);
        EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
        EXPECT_EQ(cantidadContactos(), 6);
        boton("CmdCancel")->click();
    }
    // Another first name is another contact.
    nuevo("SOLO ", " luis");
    aceptar();
    EXPECT_EQ(cantidadContactos(), 7);
    EXPECT_EQ(valor("ID00007", "AGE_NOMBRE"), "Luis");
}

TEST_F(SaveTest, AnUnreadableTableRefusesTheContactWithTheDatabaseError)
{
    guardar({{"ID00001", "GOMEZ", "Ana"}});
    abrir();
    nuevo("PEREZ", "Juan");
    // The category's handle goes away under the form.
    CerrarBase(GL_DBCategoria);
    fakes.dialogs.answer(platform::vbOK);
    aceptar();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Error al Actualilzar la Base....");
    EXPECT_TRUE(fakes.dialogs.messages()[0].text.startsWith("ERROR GENERAL: Se produjeron errores al actualizar PEREZ; Juan"));
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(cantidadContactos(), 1);
}

TEST_F(SaveTest, ATakenIdentifierIsRetriedWithTheNextNumber)
{
    guardar({{"ID00041", "RAMOS", "Elena"}});
    abrir();
    nuevo("PEREZ", "Juan");
    ASSERT_EQ(caja("TxtIdent")->text(), "ID00042");
    // Someone else stores ID00042 and ID00043 meanwhile.
    guardar({{"ID00042", "OTRO", "Uno"}, {"ID00043", "OTRO", "Dos"}});
    aceptar();
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(valor("ID00044", "AGE_APELLIDO"), "PEREZ");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_FALSE(GL_GrabarSinPreguntar); // cleared by the activation
}

// Another program on the same folder links a record to the number this
// one proposed, and deletes its contact, while this one is still typing:
// the number shown at F2 is given up at OK for the next free one, so the
// other person's birthday never becomes this contact's.
TEST_F(SaveTest, ANumberLinkedAfterItWasProposedIsPassedOverAtOk)
{
    guardar({{"ID00041", "RAMOS", "Elena"}});
    abrir();
    nuevo("OMEGA", "Ana");
    ASSERT_EQ(caja("TxtIdent")->text(), "ID00042");
    {
        db::Database base = principal();
        base.execute(QStringLiteral("INSERT INTO DAniversario (ANI_MES, ANI_DIA, ANI_MOTIVO, ANI_IDAPLICA, ANI_VINCULO) "
                                    "VALUES (5, 2, 'Cumpleaños de DELTA; Eva', 'GENERAL', 'ID00042')"));
        base.close();
    }
    aceptar();
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_FALSE(valor("ID00042", "AGE_APELLIDO").isValid());
    EXPECT_EQ(valor("ID00043", "AGE_APELLIDO"), "OMEGA");
    EXPECT_EQ(etiqueta("LblIdent")->text(), "ID00043");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

// A clash at the moment of writing (another program stores the same
// number then) makes the save try the next number; the birthday question
// is asked once after it, and its answer holds: only Yes writes the
// anniversary.
TEST_F(SaveTest, TheBirthdayAnswerHoldsAfterAClash)
{
    guardar({{"ID00041", "RAMOS", "Elena"}});
    abrir();
    const struct {
        int respuesta;
        const char* nombre;
        int filas;
    } casos[] = {{platform::vbNo, "No", 0}, {platform::vbCancel, "Cancela", 0}, {platform::vbYes, "Si", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevo("CHOQUE", QLatin1String(c.nombre));
        const QString propuesto = caja("TxtIdent")->text();
        // The other program's row goes in just before this one's, and with
        // it the failed write is undone, so the number is free again after.
        {
            db::Database base = categoria();
            const QByteArray choque = QStringLiteral("CREATE TRIGGER Choque BEFORE INSERT ON DContactos WHEN "
                                                     "NEW.AGE_IDENT = '%1' BEGIN INSERT INTO DContactos (AGE_IDENT, "
                                                     "AGE_APELLIDO) VALUES (NEW.AGE_IDENT, 'OTRO'); END")
                                          .arg(propuesto)
                                          .toUtf8();
            ASSERT_EQ(sqlite3_exec(base.connection()->handle(), choque.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            base.close();
        }
        cumple()->setValue(QDate(1990, 6, 20));
        const auto antes = fakes.dialogs.messages().size();
        fakes.dialogs.answer(c.respuesta);
        aceptar();
        {
            db::Database base = categoria();
            sqlite3_exec(base.connection()->handle(), "DROP TRIGGER Choque", nullptr, nullptr, nullptr);
            base.close();
        }
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(fakes.dialogs.messages().last().text,
                  QStringLiteral("¿Confirma la ACTUALIZACION de Aniversario de:CHOQUE; %1?").arg(QLatin1String(c.nombre)));
        const QString guardado = etiqueta("LblIdent")->text();
        EXPECT_NE(guardado, propuesto);
        EXPECT_EQ(valor(guardado, "AGE_NOMBRE"), QLatin1String(c.nombre));
        EXPECT_EQ(valor(guardado, "AGE_CUMPLE").toDate(), QDate(1990, 6, 20));
        db::Database base = principal();
        db::Recordset rs = base.openRecordset(
            QStringLiteral("Select * From DAniversario Where ANI_MOTIVO = 'Cumpleaños de CHOQUE; %1'").arg(QLatin1String(c.nombre)));
        EXPECT_EQ(rs.RecordCount(), c.filas);
    }
}

// The links of a deleted contact keep its identifier from the next one:
// the retry after a clash passes it too, and an identifier only a link
// names is no identifier left.
TEST_F(SaveTest, IdentifiersThatLinksNameAreNeverGiven)
{
    const auto vincular = [&](const char* ident) {
        db::Database base = principal();
        base.execute(QStringLiteral("INSERT INTO DAdmin (DADM_EMPRESA, DADM_IDAPLICA, DADM_VINCULO) VALUES ('LUZ', "
                                    "'GENERAL', '%1')")
                         .arg(QLatin1String(ident)));
        base.close();
    };
    guardar({{"ID00041", "RAMOS", "Elena"}});
    abrir();
    nuevo("PEREZ", "Juan");
    ASSERT_EQ(caja("TxtIdent")->text(), "ID00042");
    // Meanwhile ID00042 is stored and ID00043 named by a movement.
    guardar({{"ID00042", "OTRO", "Uno"}});
    vincular("ID00043");
    aceptar();
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(valor("ID00044", "AGE_APELLIDO"), "PEREZ");

    db::Database base = categoria();
    base.execute("DELETE FROM DContactos");
    base.execute("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO) VALUES ('ID99998', 'RAMOS')");
    base.close();
    vincular("ID99999");
    form->Activar();
    fakes.dialogs.answer(platform::vbOK);
    pulsar("TBar", 1);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text,
              "ATENCION: No quedan Identificadores libres en GENERAL.\r\nEl ultimo Identificador posible es ID99999.");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

// A link names the category whatever blanks (a tab, a no-break space) or
// letter case its category was stored with, as the linked views read it:
// the numbers it names are passed over as well.
TEST_F(SaveTest, LinksStoredWithBlanksOrOtherCaseKeepTheirNumbers)
{
    guardar({{"ID00041", "RAMOS", "Elena"}});
    {
        db::Database base = principal();
        base.execute(QStringLiteral("INSERT INTO DAdmin (DADM_EMPRESA, DADM_IDAPLICA, DADM_VINCULO) VALUES ('LUZ', %1, "
                                    "'ID00042')")
                         .arg(TextoSQL(QStringLiteral("general\t"))));
        base.execute(QStringLiteral("INSERT INTO DMaterial (DMAT_CODMAT, DMAT_IDAPLICA, DMAT_VINCULO) VALUES ('L1', %1, "
                                    "'ID00043')")
                         .arg(TextoSQL(QStringLiteral("\u00A0General "))));
        // Another category's, and one whose name holds GENERAL: not ours.
        base.execute(QStringLiteral("INSERT INTO DMaterial (DMAT_CODMAT, DMAT_IDAPLICA, DMAT_VINCULO) VALUES ('L2', "
                                    "'GENERALES', 'ID00044')"));
    }
    categoria().execute(QStringLiteral("INSERT INTO TLLamados (MRC_NOMBRE, MRC_IDAPLICA, MRC_VINCULO) VALUES ('X', %1, "
                                       "'ID00044')")
                            .arg(TextoSQL(QStringLiteral("\u3000general"))));
    abrir();
    nuevo("PEREZ", "Juan");
    EXPECT_EQ(caja("TxtIdent")->text(), "ID00045");
}

TEST_F(SaveTest, IdentifiersEndAtID99999)
{
    guardar({{"ID99999", "RAMOS", "Elena"}});
    abrir();
    fakes.dialogs.answer(platform::vbOK);
    pulsar("TBar", 1);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Identificador de Contactos.");
    EXPECT_EQ(fakes.dialogs.messages()[0].text,
              "ATENCION: No quedan Identificadores libres en GENERAL.\r\nEl ultimo Identificador posible es ID99999.");
    // No row was started; back to browsing.
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_FALSE(boton("CmdOK")->isEnabled());
    EXPECT_EQ(cantidadContactos(), 1);

    // The retry stops there too.
    db::Database base = categoria();
    base.execute("UPDATE DContactos SET AGE_IDENT = 'ID99998'");
    base.close();
    form->Activar();
    nuevo("PEREZ", "Juan");
    ASSERT_EQ(caja("TxtIdent")->text(), "ID99999");
    guardar({{"ID99999", "OTRO", "Uno"}});
    fakes.dialogs.answer(platform::vbOK);
    aceptar();
    EXPECT_EQ(fakes.dialogs.messages().last().title, "Identificador de Contactos.");
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(cantidadContactos(), 2);
    boton("CmdCancel")->click();
}

TEST_F(SaveTest, TheMailingFlagStaysWhenTheContactCanBeReached)
{
    guardar({{"ID00001", "CALLE", "Con", {{"AGE_CALLE", "Peru"}, {"AGE_LOCALI", "Lanus"}, {"AGE_CHKMAIL", true}}},
             {"ID00002", "PROVINCIA", "Con", {{"AGE_PROV", "SALTA"}, {"AGE_CODPOS", "4400"}, {"AGE_CHKMAIL", true}}},
             {"ID00003", "CORTA", "Sin", {{"AGE_CALLE", "Av"}, {"AGE_LOCALI", "Lanus"}, {"AGE_CHKMAIL", true}}}});
    abrir();
    // Changing: the stored address decides.
    for (const char* apellido : {"CALLE", "CORTA", "PROVINCIA"}) {
        form->dataControl()->Recordset().FindFirst(QStringLiteral("AGE_APELLIDO = '%1'").arg(apellido));
        pulsar("TBar", 2);
        aceptar();
    }
    EXPECT_TRUE(valor("ID00001", "AGE_CHKMAIL").toBool());
    EXPECT_TRUE(valor("ID00002", "AGE_CHKMAIL").toBool());
    EXPECT_FALSE(valor("ID00003", "AGE_CHKMAIL").toBool());
    // Adding: one e-mail address of two characters is enough.
    nuevo("MAIL", "Con");
    caja("TxtEmail(1)")->setText("ab");
    aceptar();
    EXPECT_TRUE(valor("ID00004", "AGE_CHKMAIL").toBool());
}

TEST_F(SaveTest, ABirthDateIsAskedForAndWrittenAsOneAnniversary)
{
    guardar({{"ID00001", "GOMEZ", "Ana"}});
    abrir();
    nuevo("perez", "juan");
    caja("TxtTelef(0)")->setText("011-4444-5555");
    caja("TxtCelu")->setText("15-6666-7777");
    caja("TxtEmail(0)")->setText("juan@correo.com.ar");
    cumple()->setValue(QDate(1980, 3, 15));
    fakes.dialogs.answer(platform::vbYes);
    aceptar();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "¿Confirma la ACTUALIZACION de Aniversario de:PEREZ; Juan?");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Actualizacion");
    EXPECT_EQ(valor("ID00002", "AGE_CUMPLE").toDate(), QDate(1980, 3, 15));

    auto aniversarios = [&] {
        db::Database base = principal();
        return base.openRecordset("Select * From DAniversario Where ANI_MOTIVO = 'Cumpleaños de PEREZ; Juan'");
    };
    db::Recordset rs = aniversarios();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("ANI_MES").Value().toInt(), 3);
    EXPECT_EQ(rs.Fields("ANI_NOMMES").Value().toString(), "Marzo");
    EXPECT_EQ(rs.Fields("ANI_DIA").Value().toInt(), 15);
    EXPECT_EQ(rs.Fields("ANI_AÑO").Value().toInt(), 1980);
    // The week of the date, Sunday first, 1 January in week 1.
    EXPECT_EQ(rs.Fields("ANI_SEMANA").Value().toInt(), 11);
    EXPECT_EQ(rs.Fields("ANI_PRIOR").Value().toString(), "0-Normal");
    EXPECT_EQ(rs.Fields("ANI_TELEFONO").Value().toString(), "011-4444-5555");
    EXPECT_EQ(rs.Fields("ANI_CELULAR").Value().toString(), "15-6666-7777");
    EXPECT_EQ(rs.Fields("ANI_EMAIL").Value().toString(), "juan@correo.com.ar");
    EXPECT_EQ(rs.Fields("ANI_IDAPLICA").Value().toString(), "GENERAL");
    EXPECT_EQ(rs.Fields("ANI_VINCULO").Value().toString(), "ID00002");
    EXPECT_EQ(rs.Fields("ANI_FECALT").Value().toDate(), QDate(2024, 3, 15));
    EXPECT_FALSE(GL_DBPrincipal.isSet());

    // A later change of the date rewrites that row; No leaves it alone.
    ASSERT_EQ(actual(), "PEREZ");
    pulsar("TBar", 2);
    cumple()->setValue(QDate(1981, 4, 16));
    fakes.dialogs.answer(platform::vbYes);
    aceptar();
    rs = aniversarios();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("ANI_AÑO").Value().toInt(), 1981);
    EXPECT_EQ(rs.Fields("ANI_SEMANA").Value().toInt(), 16);
    pulsar("TBar", 2);
    cumple()->setValue(QDate(1982, 5, 17));
    fakes.dialogs.answer(platform::vbNo);
    aceptar();
    EXPECT_EQ(valor("ID00002", "AGE_CUMPLE").toDate(), QDate(1982, 5, 17));
    EXPECT_EQ(aniversarios().Fields("ANI_AÑO").Value().toInt(), 1981);

    // Saving without touching the date, or without a date, asks nothing.
    pulsar("TBar", 2);
    caja("TxtCelu")->setText("15-0000-0000");
    aceptar();
    nuevo("SIN", "Fecha");
    aceptar();
    EXPECT_EQ(fakes.dialogs.messages().size(), 3);
    EXPECT_EQ(valor("ID00003", "AGE_CUMPLE"), "<Null>");
}

TEST_F(SaveTest, CancelLeavesNoRowAndTheListInSurnameOrder)
{
    guardar({{"ID00002", "RAMOS", "Elena"}, {"ID00001", "LOPEZ", "Ana"}});
    abrir();
    pulsar("TBar", 1);
    caja("TxtApellido")->setText("NUEVO");
    boton("CmdCancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(cantidadContactos(), 2);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(actual(), "LOPEZ");
    boton("CmdUlti")->click();
    EXPECT_EQ(actual(), "RAMOS");

    // A change given up leaves the stored row as it was.
    pulsar("TBar", 2);
    caja("TxtNombre")->setText("Otra");
    boton("CmdCancel")->click();
    EXPECT_EQ(valor("ID00002", "AGE_NOMBRE"), "Elena");
}

TEST_F(SaveTest, EnterSavesAndEscCancelsWhileTyping)
{
    guardar({{"ID00001", "LOPEZ", "Ana"}});
    abrir();
    // Browsing: Enter in the grid does nothing.
    QWidget* grilla = qobject_cast<QWidget*>(platform::findControl(*form, QStringLiteral("DBGrid0")));
    QTest::keyClick(grilla->focusWidget() ? grilla->focusWidget() : grilla, Qt::Key_Return);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);

    nuevo("PEREZ", "Juan");
    ASSERT_EQ(QApplication::focusWidget(), caja("TxtApellido"));
    QTest::keyClick(caja("TxtApellido"), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(cantidadContactos(), 2);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);

    nuevo("GARCIA", "Eva");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(cantidadContactos(), 2);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

TEST_F(SaveTest, AnAddressIsUsableWithStreetAndLocalityOrProvinceAndPostcode)
{
    struct Caso {
        QMap<QString, QVariant> campos;
        bool falta;
    };
    const Caso casos[] = {
        {{{"AGE_CALLE", "Peru"}, {"AGE_LOCALI", "Lanus"}}, false},
        {{{"AGE_PROV", "SALTA"}, {"AGE_CODPOS", "4400"}}, false},
        {{{"AGE_CALLE", "Peru"}, {"AGE_CODPOS", "4400"}}, true},
        {{{"AGE_CALLE", "Av"}, {"AGE_LOCALI", "Lanus"}}, true},
        {{{"AGE_PROV", "SAL"}, {"AGE_CODPOS", "44"}}, true},
        {{}, true},
    };
    const int n = int(std::size(casos));
    auto ident = [](int i) { return QStringLiteral("ID%1").arg(i + 1, 5, 10, QLatin1Char('0')); };
    for (int i = 0; i < n; ++i)
        guardar({{ident(i), "X", QString::number(i), casos[i].campos}});
    AbrirBase(GL_DBCategoria, "GENERAL", "Ids");
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(FaltaDireccion(ident(i)), casos[i].falta) << i;
    EXPECT_TRUE(FaltaDireccion("ID09999"));
    EXPECT_FALSE(GL_RsConsulta.isSet());
}

} // namespace

namespace {

// An empty category: the first contact offered, given up with Esc, then a
// new addition, by the offer or by the toolbar. "Mailing" shows ticked;
// the save takes the contact out of the mailings only when neither an
// e-mail address nor the postal address typed could reach it, and what is
// stored is what the box then shows.
TEST_F(SaveTest, AfterAFirstContactGivenUpTheMailingFlagFollowsWhatWasTyped)
{
    struct Caso {
        const char* que;
        QList<std::pair<const char*, const char*>> cajas;
        bool mailing;
    };
    const Caso casos[] = {
        {"e-mail", {{"TxtEmail(0)", "ana@example.org"}}, true},
        {"street and locality", {{"TxtCalle(0)", "Corrientes"}, {"CmbPartido(0)", "Lanus"}}, true},
        {"province and postcode", {{"CmbProv(0)", "Salta"}, {"TxtCodPos(0)", "4400"}}, true},
        {"a street alone", {{"TxtCalle(0)", "Corrientes"}}, false},
        {"nothing", {}, false},
    };
    for (bool porOferta : {true, false}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.que) + (porOferta ? ", by the offer" : ", by the toolbar"));
            fakes.dialogs.answer(platform::vbYes);
            abrir();
            ASSERT_EQ(GL_ModoEdicion, ModoAgregar);
            caja("TxtApellido")->setText("primero");
            fakes.dialogs.answer(porOferta ? platform::vbYes : platform::vbNo);
            QTest::keyClick(caja("TxtApellido"), Qt::Key_Escape);
            QCoreApplication::processEvents();
            if (!porOferta)
                pulsar("TBar", 1);
            ASSERT_EQ(GL_ModoEdicion, ModoAgregar);
            EXPECT_TRUE(check("ChkMail")->isChecked());
            caja("TxtApellido")->setText("segundo");
            caja("TxtNombre")->setText("Con");
            for (const auto& [nombre, texto] : c.cajas) {
                QWidget* w = platform::control<QWidget>(*form, QString::fromLatin1(nombre));
                ASSERT_NE(w, nullptr) << nombre;
                if (auto* combo = qobject_cast<QComboBox*>(w))
                    combo->setEditText(QString::fromUtf8(texto));
                else
                    static_cast<QLineEdit*>(w)->setText(QString::fromUtf8(texto));
            }
            aceptar();
            ASSERT_EQ(cantidadContactos(), 1);
            EXPECT_EQ(valor("ID00001", "AGE_CHKMAIL").toBool(), c.mailing);
            EXPECT_EQ(check("ChkMail")->isChecked(), c.mailing);
            form->Unload();
            categoria().execute("Delete From DContactos");
        }
    }
}

} // namespace
