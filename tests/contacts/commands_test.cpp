// The record commands that act on stored contacts: change, delete, delete
// one by one, the global view and the search with their lists, printing,
// navigation at the ends.
#include "contacts_fixture.h"

#include "frame/ModForms.h"
#include "output/output_wiring.h"
#include "platform/services/workbook.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/toolbar.h"
#include "shared/globales.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Five contacts stored in surname order, GARCIA to RAMOS, so the positions below follow from it:
// CmdSig reaches LOPEZ, CmdUlti reaches RAMOS, and a search for "mar" lands on MARTINEZ, 3 of 5,
// shown as 60%.
const QList<Contacto> kCinco = {
    {"ID00001", "GARCIA", "Ana"},  {"ID00002", "LOPEZ", "Luis"}, {"ID00003", "MARTINEZ", "Eva"},
    {"ID00004", "PEREZ", "Juan"}, {"ID00005", "RAMOS", "Elena"},
};

// A print dialog that keeps what it was given.
class ImprimirPrueba : public platform::Form {
    Q_OBJECT
public:
    // Carries the form name FrmImprimir, the same name under which the printing test registers its
    // factory and its modal script, so the command opens this instance and the test can read the
    // properties set on it.
    ImprimirPrueba() : Form(QStringLiteral("FrmImprimir")) {}
};

TEST_F(ContactsTest, ChangingWritesTheTypedValuesAndTheDateOfChange)
{
    guardar(kCinco);
    abrir();
    boton("CmdSig")->click();
    // Toolbar button 2 puts the form in ModoCambiar, and the status line names the contact as
    // surname; name and then the category.
    pulsar("TBar", 2);
    EXPECT_EQ(GL_ModoEdicion, ModoCambiar);
    EXPECT_EQ(estado(), "Modificando LOPEZ; Luis en GENERAL");
    EXPECT_EQ(etiqueta("LblFecMod")->text(), "15/03/2024");
    caja("TxtCelu")->setText("15-1234-5678");
    boton("CmdOK")->click();
    // The typed mobile number reaches row ID00002 only after CmdOK, and the change date is written
    // with it; Label24 then shows the new number on the form.
    EXPECT_EQ(valor("ID00002", "AGE_CELU_PART"), "15-1234-5678");
    EXPECT_EQ(valor("ID00002", "AGE_FECMOD").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(actual(), "LOPEZ");
    EXPECT_EQ(etiqueta("Label24")->text(), "15-1234-5678");
}

TEST_F(ContactsTest, DeletingAsksAndAnswerNoKeepsTheContact)
{
    guardar(kCinco);
    abrir();
    boton("CmdUlti")->click();
    // Answers are queued before the press that asks for them, and each question the command shows
    // takes the next one in order.
    fakes.dialogs.answer(platform::vbNo);
    pulsar("TBar", 5);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "¿Confirma la ELIMINACION de RAMOS; Elena");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Eliminacion");
    EXPECT_EQ(cantidadContactos(), 5);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);

    // The list was read again from its first contact.
    EXPECT_EQ(actual(), "GARCIA");
    boton("CmdUlti")->click();
    fakes.dialogs.answer(platform::vbYes);
    pulsar("TBar", 5);
    EXPECT_EQ(cantidadContactos(), 4);
    // An invalid value from valor means no row with that id is left in the table.
    EXPECT_FALSE(valor("ID00005", "AGE_IDENT").isValid());
    // The list was read again: a live contact is current.
    EXPECT_EQ(actual(), "GARCIA");
    // After the reload the first of four rows is current: 1 of 4 is 25%.
    EXPECT_EQ(etiqueta("LblInforeg")->text(), "  <1> de <4> (25%)");
}

TEST_F(ContactsTest, DeletingTheLastContactOffersTheFirstOne)
{
    guardar({{"ID00001", "UNICO", "Solo"}});
    abrir();
    // Yes confirms the deletion; No then declines the offer, titled Base sin Registros Activos,
    // that follows once the table is left with no contact.
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.answer(platform::vbNo);
    pulsar("TBar", 5);
    ASSERT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_EQ(fakes.dialogs.messages()[1].title, "Base sin Registros Activos.....");
    EXPECT_EQ(cantidadContactos(), 0);
    // With no contact left, the delete button, toolbar button 5, is disabled.
    EXPECT_FALSE(barra("TBar")->ButtonEnabled(5));
}

TEST_F(ContactsTest, DeletingOneByOneStopsAtCancelAndKeepsWhatWasDeleted)
{
    guardar(kCinco);
    abrir();
    // No at the first question deletes nothing.
    fakes.dialogs.answer(platform::vbNo);
    // Toolbar button 6 deletes one contact at a time, after a single question that covers the
    // whole walk.
    pulsar("TBar", 6);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text,
              "¿Confirma la ELIMINACION de  Las Contactos en form masiva ? \r\nSe le preguntara por cada Contacto si "
              "desea Eliminarla...");
    EXPECT_EQ(cantidadContactos(), 5);

    // Yes, then per contact: yes, no, cancel at the third.
    for (int r : {platform::vbYes, platform::vbYes, platform::vbNo, platform::vbCancel})
        fakes.dialogs.answer(r);
    // The first Yes answers the general question, and the rest go to GARCIA, LOPEZ and MARTINEZ in
    // turn: GARCIA is deleted, LOPEZ is kept, and Cancel at MARTINEZ ends the walk, giving five
    // messages and four contacts.
    pulsar("TBar", 6);
    ASSERT_EQ(fakes.dialogs.messages().size(), 5);
    EXPECT_EQ(fakes.dialogs.messages()[2].text, "¿Confirma la ELIMINACION de  GARCIA, Ana?");
    // The style is the sum of the VB MsgBox flags vbYesNoCancel (3), vbQuestion (32) and
    // vbDefaultButton2 (256).
    EXPECT_EQ(fakes.dialogs.messages()[2].style, 3 + 32 + 256);
    EXPECT_EQ(fakes.dialogs.messages()[4].text, "¿Confirma la ELIMINACION de  MARTINEZ, Eva?");
    EXPECT_EQ(cantidadContactos(), 4);
    EXPECT_FALSE(valor("ID00001", "AGE_IDENT").isValid());
    // Read again after the walk: no deleted contact is current.
    EXPECT_EQ(actual(), "LOPEZ");
    EXPECT_EQ(etiqueta("LblInforeg")->text(), "  <1> de <4> (25%)");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

TEST_F(ContactsTest, DeletingOneByOneWalksOnlyTheFilteredRows)
{
    guardar(kCinco);
    abrir();
    // The filter leaves only PEREZ and RAMOS; the walk goes through those two rows and nothing
    // else.
    form->dataControl()->setRecordSource("Select * From DContactos Where AGE_APELLIDO >= 'P' Order by AGE_APELLIDO");
    form->dataControl()->Refresh();
    // Both rows go; the list left empty asks for a first contact.
    for (int r : {platform::vbYes, platform::vbYes, platform::vbYes, platform::vbNo})
        fakes.dialogs.answer(r);
    pulsar("TBar", 6);
    ASSERT_EQ(fakes.dialogs.messages().size(), 4);
    EXPECT_EQ(fakes.dialogs.messages()[3].title, "Base sin Registros Activos.....");
    EXPECT_EQ(cantidadContactos(), 3);
    EXPECT_TRUE(valor("ID00001", "AGE_IDENT").isValid());
}

TEST_F(ContactsTest, ChangingWithNoContactShowsTheNoRecordMessage)
{
    guardar(kCinco);
    abrir();
    // A filter that matched nothing: the activation asks for a first contact.
    form->dataControl()->setRecordSource("Select * From DContactos Where AGE_APELLIDO = 'NADIE'");
    form->dataControl()->Refresh();
    // OK closes the error box; No declines the first-contact offer that follows, and nothing is
    // deleted.
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.answer(platform::vbNo);
    form->Cambiar();
    ASSERT_GE(fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages()[0].text.startsWith("ERROR: No es posible ver Registros de "));
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Error al Ver Registros..");
    EXPECT_EQ(cantidadContactos(), 5);
}

TEST_F(ContactsTest, NavigationSaysWhereTheListEnds)
{
    guardar(kCinco);
    abrir();
    fakes.dialogs.answer(platform::vbOK);
    // At the first record, CmdAnt only warns and stays where it is.
    boton("CmdAnt")->click();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ATENCION: Primer Registro...");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Inicio de Archivo");
    boton("CmdUlti")->click();
    EXPECT_EQ(actual(), "RAMOS");
    // 5 of 5 is shown as 100%.
    EXPECT_EQ(etiqueta("LblInforeg")->text(), "  <5> de <5> (100%)");
}

TEST_F(ContactsTest, TheSearchDialogMovesToTheContactFound)
{
    guardar(kCinco);
    abrir();
    QString mientras;
    fakes.dialogs.onModal("FrmLibBuscar", [&](platform::Form& f) {
        EXPECT_EQ(f.Caption(), "Buscar Contactos de GENERAL");
        // The status line is read inside the modal script, because once the window closes it is
        // empty again.
        mientras = estado();
        platform::control<QLineEdit>(f, "TxtBusca")->setText("mar");
        platform::control<QPushButton>(f, "CmdOK")->click();
    });
    pulsar("TBar", 4);
    // The status bar tells of the search while its window is open only.
    EXPECT_EQ(mientras, "Buscando Registros en GENERAL");
    EXPECT_EQ(estado(), "");
    // A found contact leaves the form in ModoVer, on MARTINEZ, the third row.
    EXPECT_EQ(GL_ModoEdicion, ModoVer);
    EXPECT_EQ(actual(), "MARTINEZ");
    EXPECT_EQ(etiqueta("LblInforeg")->text(), "  <3> de <5> (60%)");
}

TEST_F(ContactsTest, TheGlobalViewPressesTheFilterButtonAndRestoreBringsTheListBack)
{
    guardar(kCinco);
    abrir();
    fakes.dialogs.onModal("FrmLibGlobal", [](platform::Form& f) {
        EXPECT_EQ(f.Caption(), "Vista Global de Contactos Para GENERAL");
        f.Unload();
    });
    // Toolbar button 3 opens the global view; afterwards button 10 stays down and button 11 stays
    // up.
    pulsar("TBar", 3);
    EXPECT_EQ(GL_ModoEdicion, ModoVer);
    EXPECT_EQ(estado(), "Vista Global de GENERAL");
    EXPECT_TRUE(barra("TBar")->ButtonValue(10));
    EXPECT_FALSE(barra("TBar")->ButtonValue(11));

    form->dataControl()->setRecordSource("Select * From DContactos Where AGE_APELLIDO = 'PEREZ'");
    form->dataControl()->Refresh();
    // Button 11 brings back the whole list even though the source was just narrowed to PEREZ: the
    // count is 5 again, and 1 of 5 is 20%.
    pulsar("TBar", 11);
    EXPECT_TRUE(barra("TBar")->ButtonValue(11));
    EXPECT_EQ(etiqueta("LblInforeg")->text(), "  <1> de <5> (20%)");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

TEST_F(ContactsTest, PrintingHandsTheWholeTableToThePrintDialog)
{
    guardar(kCinco);
    abrir();
    ImprimirPrueba dialogo;
    registerFormFactory("FrmImprimir", [&] { return &dialogo; });
    // Whatever filter the grid shows.
    form->dataControl()->setRecordSource("Select * From DContactos Where AGE_APELLIDO = 'PEREZ'");
    form->dataControl()->Refresh();
    QString estadoDurante;
    fakes.dialogs.onModal("FrmImprimir", [&](platform::Form& f) {
        estadoDurante = estado();
        EXPECT_EQ(f.property("LK_Caption").toString(), "Contactos en GENERAL");
        EXPECT_EQ(f.property("LK_Form").value<QObject*>(), form);
        EXPECT_EQ(f.property("LK_FrmImp").value<QObject*>(), &f);
        EXPECT_TRUE(f.property("LK_Etiquetas").toBool());
        EXPECT_EQ(f.property("LK_Fields").toStringList(), (QStringList{"AGE_IDENT", "AGE_APELLIDO", "AGE_NOMBRE"}));
        EXPECT_EQ(f.property("LK_Tabla").toString(), "DContactos");
        const auto rs = f.property("LK_RS").value<db::Recordset>();
        // The recordset handed over holds all five rows even though the grid shows only PEREZ.
        EXPECT_EQ(rs.RecordCount(), 5);
        f.Unload();
    });
    pulsar("TBar", 8);
    EXPECT_EQ(estadoDurante, "Imprimiendo la Categoría ...");
    // The printing status shows only while the dialog is open and is replaced once the dialog
    // closes.
    EXPECT_NE(estado(), estadoDurante);
    EXPECT_FALSE(dialogo.IsLoaded());
    registerFormFactory("FrmImprimir", {});
}

} // namespace

// The export fills a workbook from the template chosen by file name; the cells checked are the
// title at row 10, the category at row 11, the contacts at rows 14 and 15, and the total at row
// 17.
TEST_F(ContactsTest, GenerarExcelWritesTheListedContactsAndLetsTheWorkbookGo)
{
    guardar({{"ID00001", "Muñoz", "Eva"}, {"ID00002", "Ibáñez", "Ana"}});
    // Wires up the output procedures that button 11 on TBarCons calls on.
    registerOutputProcedures();
    FrmAdmCntForm& f = abrir();
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/Contactos.xls"));
    fakes.dialogs.type(QStringLiteral("10"));
    pulsar("TBarCons", 11);
    // Clears the FrmImprimir factory, as the printing test does, so no later test finds one left
    // registered.
    registerFormFactory(QStringLiteral("FrmImprimir"), {});
    ASSERT_EQ(fakes.workbooks.written().size(), 1);
    const platform::Worksheet& hoja = fakes.workbooks.written().first().book.Worksheets(1);
    EXPECT_EQ(hoja.cellAt(10, 2)->value.toString(), QStringLiteral("Contactos"));
    EXPECT_EQ(hoja.cellAt(11, 2)->value.toString(), QStringLiteral("GENERAL"));
    // The two contact rows are compared as a set, because their order in the sheet is not checked.
    const QStringList filas = {hoja.cellAt(14, 2)->value.toString(), hoja.cellAt(15, 2)->value.toString()};
    EXPECT_TRUE(filas.contains(QStringLiteral("Muñoz; Eva"))) << filas.join(',').toStdString();
    EXPECT_TRUE(filas.contains(QStringLiteral("Ibáñez; Ana")));
    EXPECT_EQ(hoja.cellAt(17, 2)->value.toString(), QStringLiteral("Total de Registros en GENERAL: 2"));
    EXPECT_FALSE(platform::control<QWidget>(f, QStringLiteral("DBGrid0"))->isHidden()) << "the grid is back";
    // An empty Aplicacion means that after showing the workbook the export no longer holds it.
    EXPECT_FALSE(GL_PlanillaDatos.Aplicacion) << "the export holds nothing once the workbook is shown";
}

#include "commands_test.moc"
