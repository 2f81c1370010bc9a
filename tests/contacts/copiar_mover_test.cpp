// The category dialog's Copiar and Mover: the contact the contacts form
// shows goes to the category chosen in the list with that category's next
// identifier, unless that category already has the same surname and first
// name; Mover then takes it out of the category it was in.
#include "contacts_fixture.h"

#include "contacts/FrmCntId.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/filelists.h"
#include "shared/globales.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class CopiarMover : public ContactsTest {
protected:
    void SetUp() override
    {
        ContactsTest::SetUp();
        ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Amigos.mdb"));
        guardar({{"ID00001", "SOSA", "Eva"}, {"ID00007", "ACOSTA", "Raul"}}, "Amigos");
        guardar({{"ID00001", "GARCIA", "Ana",
                  {{"AGE_TELEF_PART", "4444-5555"}, {"AGE_EMAIL_PART", "ana@example.org"}, {"AGE_CHKMAIL", true},
                   {"AGE_NOTAS", "Vecina del quinto"}, {"AGE_CUMPLE", QDate(1980, 5, 2)}}},
                 {"ID00002", "SOSA", "Eva"}});
    }

    // Runs the script in the category dialog opened from the contacts form,
    // with Amigos chosen in its list.
    void enDialogo(std::function<void(FrmCntIdForm&)> script)
    {
        fakes.dialogs.onModal("FrmCntId", [script](platform::Form& f) {
            auto& d = static_cast<FrmCntIdForm&>(f);
            platform::control<platform::FileList>(d, "File1")->setFileName("Amigos.mdb");
            script(d);
            if (d.IsLoaded())
                d.Unload();
        });
        form->CopiarContacto();
    }

    QStringList contactos(const QString& nombre)
    {
        db::Database base = categoria(nombre);
        db::Recordset rs = base.openRecordset("Select * From DContactos Order by AGE_IDENT");
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext())
            out << rs.Fields("AGE_IDENT").Value().toString() + " " + rs.Fields("AGE_APELLIDO").Value().toString();
        return out;
    }
};

TEST_F(CopiarMover, CopiarGivesTheContactTheNextIdentifierOfTheOtherCategoryWithAllItsData)
{
    abrir();
    ASSERT_EQ(actual(), "GARCIA");
    enDialogo([&](FrmCntIdForm& d) {
        platform::callByName(&d, "Copiar");
        EXPECT_EQ(platform::control<QLabel>(d, "LblCntCnt")->text(), "3 Contactos");
    });
    EXPECT_EQ(contactos("Amigos"), (QStringList{"ID00001 SOSA", "ID00007 ACOSTA", "ID00008 GARCIA"}));
    db::Database amigos = categoria("Amigos");
    db::Recordset rs = amigos.openRecordset("Select * From DContactos Where AGE_IDENT='ID00008'");
    EXPECT_EQ(rs.Fields("AGE_NOMBRE").Value().toString(), "Ana");
    EXPECT_EQ(rs.Fields("AGE_TELEF_PART").Value().toString(), "4444-5555");
    EXPECT_EQ(rs.Fields("AGE_NOTAS").Value().toString(), "Vecina del quinto");
    EXPECT_EQ(rs.Fields("AGE_CUMPLE").Value().toDate(), QDate(1980, 5, 2));
    EXPECT_TRUE(rs.Fields("AGE_CHKMAIL").Value().toBool());
    // The source keeps it.
    EXPECT_EQ(contactos("General"), (QStringList{"ID00001 GARCIA", "ID00002 SOSA"}));
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(CopiarMover, MoverTakesTheContactOutOfItsCategoryAndTheListFollows)
{
    abrir();
    enDialogo([&](FrmCntIdForm& d) { platform::callByName(&d, "Mover"); });
    EXPECT_EQ(contactos("Amigos"), (QStringList{"ID00001 SOSA", "ID00007 ACOSTA", "ID00008 GARCIA"}));
    EXPECT_EQ(contactos("General"), (QStringList{"ID00002 SOSA"}));
    // Closed without activating: the contacts form shows its category
    // without the contact that left it.
    EXPECT_EQ(GL_Categoria, "GENERAL");
    EXPECT_EQ(actual(), "SOSA");
    EXPECT_EQ(form->dataControl()->Recordset().RecordCount(), 1);
}

TEST_F(CopiarMover, ARepeatedNameOrTheSameCategoryIsRefusedAndNothingMoves)
{
    abrir();
    // SOSA, Eva is in both categories.
    boton("CmdSig")->click();
    ASSERT_EQ(actual(), "SOSA");
    fakes.dialogs.answer(platform::vbOK);
    enDialogo([&](FrmCntIdForm& d) { platform::callByName(&d, "Mover"); });
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ATENCION: SOSA, Eva Ya se ecuentra en la base, Verifique");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Datos Repetidos");

    // The category the contact is in already.
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.onModal("FrmCntId", [](platform::Form& f) {
        auto& d = static_cast<FrmCntIdForm&>(f);
        platform::control<platform::FileList>(d, "File1")->setFileName("General.mdb");
        platform::callByName(&d, "Copiar");
        d.Unload();
    });
    form->CopiarContacto();
    ASSERT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_EQ(fakes.dialogs.messages()[1].text, "ATENCION: El Contacto ya está en la Categoría GENERAL; elija otra.");

    EXPECT_EQ(contactos("Amigos"), (QStringList{"ID00001 SOSA", "ID00007 ACOSTA"}));
    EXPECT_EQ(contactos("General"), (QStringList{"ID00001 GARCIA", "ID00002 SOSA"}));
}

// The contact the form shows is being changed: what the person typed is
// in the form only, so neither command takes it. The dialog closes, the
// contacts form goes on with the change as it was, and no category changes.
TEST_F(CopiarMover, OverAContactBeingChangedNothingIsCopiedOrMovedAndTheChangeGoesOn)
{
    abrir();
    ASSERT_EQ(actual(), "GARCIA");
    pulsar("TBar", 2);
    caja("TxtApellido")->setText("GARCIA MARQUEZ");
    for (const char* orden : {"Copiar", "Mover"}) {
        SCOPED_TRACE(orden);
        bool abierto = true;
        enDialogo([&](FrmCntIdForm& d) {
            platform::callByName(&d, orden);
            abierto = d.IsLoaded();
        });
        EXPECT_FALSE(abierto) << "the dialog stayed over the change";
        EXPECT_EQ(GL_ModoEdicion, ModoCambiar);
        EXPECT_EQ(caja("TxtApellido")->text().toStdString(), "GARCIA MARQUEZ");
        EXPECT_TRUE(boton("CmdOK")->isEnabled());
        EXPECT_EQ(GL_Categoria, "GENERAL");
    }
    EXPECT_EQ(contactos("Amigos"), (QStringList{"ID00001 SOSA", "ID00007 ACOSTA"}));
    EXPECT_EQ(contactos("General"), (QStringList{"ID00001 GARCIA", "ID00002 SOSA"}));
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());

    // Its own OK stores the change.
    boton("CmdOK")->click();
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(contactos("General"), (QStringList{"ID00001 GARCIA MARQUEZ", "ID00002 SOSA"}));
}

} // namespace
