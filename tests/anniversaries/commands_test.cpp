// The record commands: adding, changing and copying with the save and
// cancel that end them, deleting one row and the shown rows one by one,
// the contact link, the sticky note, the spreadsheet export and undo.
#include "aniv_fixture.h"

#include "platform/services/dialog_service.h"
#include "platform/widgets/dbgrid.h"

#include <QFile>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// Takes the recordset by value and reads the field as text; a Null field reads as "", so "" checks
// cover both Null and empty.
QString valor(db::Recordset rs, const char* campo) { return rs.Fields(QString::fromUtf8(campo)).Value().toString(); }

// Opened on 1 May 2024, the picker lands on the only May row, 12 May 1980. Toolbar button 1 starts
// an addition whose month, day and year come from that date, while the creation date comes from
// the clock.
TEST_F(AnivTest, AddingStartsOnThePickersDateAndTheSaveStampsTheRow)
{
    agregar({5, 12, 1980, "Modelo"});
    abrir(QDate(2024, 5, 1));
    ASSERT_EQ(ctl<platform::DatePicker>("CmbFecha")->date(), QDate(1980, 5, 12));

    barra()->buttonWidget(1)->click();
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(estado(), "Agregando Aniversario desde GENERAL");
    EXPECT_EQ(texto("TxtMes"), "5");
    EXPECT_EQ(texto("TxtDia"), "12");
    EXPECT_EQ(texto("TxtAño"), "1980");
    EXPECT_EQ(texto("TxtFecAlta"), "10/05/2024");
    EXPECT_EQ(texto("TxtAniv"), "");
    // While the editor is open, the first menu, TBarMod's first button, the grid and the exit
    // button are off, and only the editing frame and TBarAcc's first button remain usable.
    EXPECT_FALSE(MDITalven().Menus()->title(1)->isEnabled());
    EXPECT_FALSE(barra("TBarMod")->ButtonEnabled(1));
    EXPECT_TRUE(barra("TBarAcc")->ButtonEnabled(1));
    EXPECT_FALSE(ctl("DBGrid0")->isEnabled());
    EXPECT_TRUE(ctl("Frame1")->isEnabled());
    EXPECT_FALSE(ctl("CmdSalir")->isEnabled());

    // The reason and the phone are the only fields typed; every other stored value in the checks
    // below comes from the save itself.
    ctl<QPlainTextEdit>("TxtAniv")->setPlainText("Casamiento de Ana y Luis");
    ctl<QLineEdit>("TxtTelefono")->setText("4555-1234");
    ctl<QPushButton>("CmdOK")->click();

    EXPECT_TRUE(cajas().isEmpty()) << cajas().join("\n").toStdString();
    db::Recordset rs = fila("Casamiento de Ana y Luis");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(valor(rs, "ANI_MES"), "5");
    EXPECT_EQ(valor(rs, "ANI_DIA"), "12");
    EXPECT_EQ(valor(rs, "ANI_AÑO"), "1980");
    EXPECT_EQ(valor(rs, "ANI_NOMMES"), "Mayo");
    EXPECT_EQ(valor(rs, "ANI_TELEFONO"), "4555-1234");
    EXPECT_EQ(valor(rs, "ANI_PRIOR"), "0-Normal");
    EXPECT_EQ(valor(rs, "ANI_SEMANA"), "20"); // 12 May 1980, weeks from Sunday
    EXPECT_EQ(valor(rs, "ANI_IDAPLICA"), "GENERAL");
    EXPECT_EQ(rs.Fields("ANI_FECALT").Value().toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(rs.Fields("ANI_FECMOD").Value().toDate(), QDate(2024, 5, 10));
    EXPECT_FALSE(rs.Fields("ANI_NOAVISAR").Value().toBool());

    // Back to browsing on the saved row's month, with the month steps.
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(lista(), QStringList({"Modelo", "Casamiento de Ana y Luis"}));
    EXPECT_TRUE(barra()->ButtonValue(12));
    EXPECT_TRUE(ctl("CmdMesAnt")->isEnabled());
    EXPECT_TRUE(ctl("CmdMesSig")->isEnabled());
    EXPECT_TRUE(MDITalven().Menus()->title(1)->isEnabled());
}

// A change saved with nothing edited still rewrites ANI_IDAPLICA. A row without a link takes the
// current category, so VIEJA becomes GENERAL, while a linked row keeps its own category, TRABAJO.
TEST_F(AnivTest, EverySaveStampsTheCategoryOfAnUnlinkedRowOnly)
{
    struct Caso {
        Fila fila;
        const char* categoria;
    };
    const Caso casos[] = {
        {{3, 1, 1999, "Sin vinculo", "VIEJA"}, "GENERAL"},
        {{3, 2, 1999, "Vinculado", "TRABAJO", "ID00007"}, "TRABAJO"},
    };
    for (const Caso& c : casos)
        agregar(c.fila);
    abrir(QDate(2024, 3, 1));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila.motivo.toStdString());
        // lista gives each row's position in the data control, which is the position
        // setAbsolutePosition expects.
        actual().setAbsolutePosition(int(lista().indexOf(c.fila.motivo)));
        FrmAdmAniv().Cambiar();
        EXPECT_EQ(GL_ModoEdicion, ModoCambiar);
        FrmAdmAniv().CmdOK_Click();
        db::Recordset rs = fila(c.fila.motivo);
        EXPECT_EQ(valor(rs, "ANI_IDAPLICA"), c.categoria);
        // Stamped although nothing else changed.
        EXPECT_EQ(valor(rs, "ANI_NOMMES"), "Marzo");
        EXPECT_EQ(valor(rs, "ANI_PRIOR"), "0-Normal");
        EXPECT_EQ(rs.Fields("ANI_FECMOD").Value().toDate(), QDate(2024, 5, 10));
        // agregar never writes a creation date, and a change does not add one.
        EXPECT_TRUE(rs.Fields("ANI_FECALT").isNull());
    }
}

// A 60-character surname is more than the field holds, so the save fails. The error box is
// answered OK (1), the addition stays open with OK enabled, and only Cancel returns to browsing
// without adding a row.
TEST_F(AnivTest, ARefusedSaveKeepsTheEditorOpenUntilCancel)
{
    agregar({5, 12, 1980, "Modelo"});
    abrir(QDate(2024, 5, 1));
    FrmAdmAniv().Agregar();
    ctl<QPlainTextEdit>("TxtAniv")->setPlainText("No entra");
    // The linked contact's surname holds 50 characters at most.
    ctl<QLabel>("LblApelli")->setText(QString(60, QLatin1Char('X')));
    fakes.dialogs.answer(1);
    FrmAdmAniv().CmdOK_Click();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages().at(0).text.startsWith(
        "ERROR GENERAL: Se produjeron errores al actualizar  El 12/5/1980"))
        << fakes.dialogs.messages().at(0).text.toStdString();
    EXPECT_EQ(fakes.dialogs.messages().at(0).title, "Error al Actualilzar la Base....");
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar); // the addition is as open as before OK
    EXPECT_TRUE(ctl("CmdOK")->isEnabled());

    FrmAdmAniv().CmdCancel_Click();
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(motivos(), QStringList({"Modelo"}));
}

// Escape in the phone box cancels the change, so both the reason and the phone 111 stay as they
// were stored.
TEST_F(AnivTest, CancellingAChangeLeavesTheRowAsItWas)
{
    agregar({5, 12, 1980, "Modelo", "GENERAL", QString(), "111"});
    abrir(QDate(2024, 5, 1));
    FrmAdmAniv().Cambiar();
    ctl<QPlainTextEdit>("TxtAniv")->setPlainText("Otro");
    ctl<QLineEdit>("TxtTelefono")->setText("222");
    ctl("TxtTelefono")->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(ctl("TxtTelefono"), Qt::Key_Escape);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(motivos(), QStringList({"Modelo"}));
    EXPECT_EQ(valor(fila("Modelo"), "ANI_TELEFONO"), "111");
}

// The copy keeps the date and the reason but starts with the phone and the contact link empty, and
// it is saved under the current category, not TRABAJO.
TEST_F(AnivTest, ACopyCarriesTheDateAndTheReasonOnly)
{
    agregar({7, 9, 1816, "Independencia", "TRABAJO", "ID00003", "4444"});
    abrir(QDate(2024, 7, 1));
    FrmAdmAniv().Copiar();
    EXPECT_EQ(estado(), "Copiando Aniversario de GENERAL");
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(texto("TxtAniv"), "Independencia");
    EXPECT_EQ(texto("TxtTelefono"), "");
    EXPECT_EQ(texto("LblIdCnt"), "");
    EXPECT_EQ(texto("TxtAño"), "1816");
    FrmAdmAniv().CmdOK_Click();
    db::Database b = base();
    // Only the copy has no link, because the row it was copied from carries ID00003.
    db::Recordset rs = b.openRecordset("Select * From DAniversario Where ANI_VINCULO Is Null");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(valor(rs, "ANI_MOTIVO"), "Independencia");
    EXPECT_EQ(valor(rs, "ANI_DIA"), "9");
    EXPECT_EQ(valor(rs, "ANI_IDAPLICA"), "GENERAL");
    EXPECT_TRUE(rs.Fields("ANI_TELEFONO").isNull());
}

// By the cases, answer 6 deletes and 7 keeps. The question shows the reason's first 20 characters
// followed by "....": "Cumpleaños de la abuela Rosa" becomes "Cumpleaños de la abu....", while
// "Boda" is short and still gets "....". The date is day/month/year without leading zeros.
TEST_F(AnivTest, DeletingOneRowAsksWithTheStartOfItsReason)
{
    struct Caso {
        const char* motivo;
        int respuesta;
        const char* pregunta;
        bool queda;
    };
    const Caso casos[] = {
        {"Cumpleaños de la abuela Rosa", 6, "¿Confirma la ELIMINACION de <Cumpleaños de la abu....> del 3/2/1950", false},
        {"Boda", 7, "¿Confirma la ELIMINACION de <Boda....> del 3/2/1950", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo);
        agregar({2, 3, 1950, c.motivo});
        agregar({2, 4, 1950, "Otro"});
        abrir(QDate(2024, 2, 1));
        fakes.dialogs.answer(c.respuesta);
        FrmAdmAniv().Eliminar();
        ASSERT_FALSE(cajas().isEmpty());
        EXPECT_EQ(cajas().last(), QString::fromUtf8(c.pregunta) + " | Eliminacion");
        EXPECT_EQ(motivos().contains(c.motivo), c.queda);
        EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
        // The list is reloaded, so once the row is deleted the next day's row, "Otro", comes
        // first.
        EXPECT_EQ(lista().first(), c.queda ? QString(c.motivo) : QString("Otro"));
        // Each case inserts its rows again, so the table is emptied between cases.
        base().execute("DELETE FROM DAniversario");
    }
}

// VerunMes limits the list to May, so June's row is never offered. The first 6 answers the overall
// confirmation; the three queued after it go to Uno, Dos and Tres, and Cuatro is never asked.
TEST_F(AnivTest, TheMassDeleteAsksRowByRowWithinTheShownMonth)
{
    agregar({5, 1, 1980, "Uno"});
    agregar({5, 2, 1980, "Dos"});
    agregar({5, 3, 1980, "Tres"});
    agregar({5, 4, 1980, "Cuatro"});
    agregar({6, 1, 1980, "Junio"});
    abrir(QDate(2024, 5, 1));
    FrmAdmAniv().VerunMes();
    for (int r : {6, 6, 7, 2})
        fakes.dialogs.answer(r);
    barra()->buttonWidget(6)->click();

    // The question for each row has two spaces before the reason and gives the day and the month's
    // name.
    const QString pregunta = "¿Confirma la ELIMINACION de  %1 del \n%2 de Mayo? | Eliminacion";
    EXPECT_EQ(cajas(), QStringList({"¿Confirma la ELIMINACION de  Las Aniversarios en form masiva ? \n"
                                    "Se le preguntara por cada Aniversario si desea Eliminarla... | Eliminacion",
                                    pregunta.arg("Uno", "1"), pregunta.arg("Dos", "2"), pregunta.arg("Tres", "3")}));
    // Only the first question for a single row is checked for its box style.
    EXPECT_EQ(fakes.dialogs.messages().at(1).style, 3 + 32 + 256);
    // Yes deleted the first, No kept the second, Cancel stopped at the third.
    EXPECT_EQ(motivos(), QStringList({"Dos", "Tres", "Cuatro", "Junio"}));
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_TRUE(barra()->ButtonValue(11));
}

// Toolbar button 10 widens the list to both months. Answering No (7) to the mass delete removes
// nothing, and the list then narrows back to the month the picker remembered.
TEST_F(AnivTest, NoToTheMassDeleteStillShowsTheRememberedMonthOn)
{
    agregar({3, 1, 1980, "Marzo"});
    agregar({8, 1, 1980, "Agosto"});
    abrir(QDate(2024, 8, 1));
    FrmAdmAniv().TBar_ButtonClick(10);
    ASSERT_EQ(lista().size(), 2);
    fakes.dialogs.answer(7);
    FrmAdmAniv().EliminarTodo();
    EXPECT_EQ(motivos().size(), 2);
    // The picker goes back to the date it remembered: August's.
    EXPECT_EQ(lista(), QStringList({"Agosto"}));
}

// Edit menu entry 13 unlinks the row without asking: the link becomes empty, the category stays
// TRABAJO and the contact id label is cleared.
TEST_F(AnivTest, UnlinkingEmptiesTheLinkAndKeepsTheCategory)
{
    agregar({5, 1, 1980, "Vinculado", "TRABAJO", "ID00007"});
    abrir(QDate(2024, 5, 1));
    ASSERT_TRUE(edicion(13)->isEnabled());
    EXPECT_TRUE(MDITalven().Menus()->trigger("MnuEdicion", 13));
    db::Recordset rs = fila("Vinculado");
    EXPECT_EQ(valor(rs, "ANI_VINCULO"), "");
    EXPECT_EQ(valor(rs, "ANI_IDAPLICA"), "TRABAJO");
    EXPECT_TRUE(cajas().isEmpty());
    EXPECT_EQ(texto("LblIdCnt"), "");
}

// FrmVincular is replaced and run modally. It finds its caller through LK_Form and writes into the
// caller's recordset directly, so the test checks that those writes reach the table once Vincular
// returns.
TEST_F(AnivTest, TheLinkPickerWritesIntoTheFormsCurrentRow)
{
    agregar({5, 1, 1980, "Por vincular"});
    abrir(QDate(2024, 5, 1));
    suplente("FrmVincular");
    fakes.dialogs.onModal("FrmVincular", [](platform::Form& picker) {
        auto* llamador = qobject_cast<platform::Form*>(picker.property("LK_Form").value<QObject*>());
        ASSERT_TRUE(llamador);
        EXPECT_EQ(llamador->Name(), "FrmAdmAniv");
        db::Recordset& rs = platform::control<platform::DataControl>(*llamador, "DtAniversario")->Recordset();
        rs.Edit();
        rs.Fields("ANI_IDAPLICA").setValue(QStringLiteral("TRABAJO"));
        rs.Fields("ANI_VINCULO").setValue(QStringLiteral("ID00012"));
        rs.Fields("ANI_APELLI").setValue(QStringLiteral("NÚÑEZ"));
        rs.Update();
        // The picker unloads itself, which is what lets the modal call return.
        picker.Unload();
    });
    FrmAdmAniv().Vincular();
    EXPECT_EQ(fakes.dialogs.modalForms(), QStringList({"FrmVincular"}));
    db::Recordset rs = fila("Por vincular");
    EXPECT_EQ(valor(rs, "ANI_VINCULO"), "ID00012");
    EXPECT_EQ(valor(rs, "ANI_APELLI"), "NÚÑEZ");
}

TEST_F(AnivTest, GoingToTheContactClosesTheFormAndOpensTheLinkedContact)
{
    // A link into a category that is gone says so and changes nothing: the
    // form stays, the current category stays one that opens.
    struct Caso {
        Fila fila;
        bool abreContactos;
        bool cierra;
    };
    const Caso casos[] = {
        {{5, 1, 1980, "Categoria borrada", "BORRADA", "ID00007"}, false, false},
        {{5, 1, 1980, "Vinculado", "TRABAJO", "ID00007"}, true, true},
        {{5, 1, 1980, "Suelto"}, false, true},
    };
    // Only a Trabajo.mdb is copied into Ids, which is what lets the TRABAJO category open.
    ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Trabajo.mdb"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila.motivo.toStdString());
        base().execute("DELETE FROM DAniversario");
        agregar(c.fila);
        // Each case gets a new replacement contacts form with its counter at zero.
        Suplente& contactos = suplente("FrmAdmCnt");
        // Reset because the TRABAJO case switches the global category.
        GL_Categoria = "GENERAL";
        abrir(QDate(2024, 5, 1));
        const int avisos = fakes.dialogs.messages().size();
        if (!c.cierra)
            fakes.dialogs.answer(1); // OK
        // In the three cases: a link into BORRADA shows the category error box and leaves
        // everything as it was; a link into TRABAJO switches the category and opens contacts with
        // the link's id; a row with no link only closes the form.
        FrmAdmAniv().IrAContactos();
        EXPECT_EQ(FrmAdmAniv().IsLoaded(), !c.cierra);
        EXPECT_EQ(contactos.mostrado, c.abreContactos ? 1 : 0);
        EXPECT_EQ(GL_Categoria, c.abreContactos ? "TRABAJO" : "GENERAL");
        EXPECT_EQ(fakes.dialogs.messages().size(), avisos + (c.cierra ? 0 : 1));
        if (!c.cierra)
            EXPECT_EQ(fakes.dialogs.messages().last().title, "Error al Obtener una Categoría....");
        if (c.abreContactos) {
            EXPECT_EQ(contactos.property("LK_Contacto").toString(), "ID00007");
            EXPECT_EQ(contactos.property("LK_IdIni").toString(), "TRABAJO");
            EXPECT_EQ(contactos.property("LK_MDIForm").value<QObject*>(), &MDITalven());
        }
        if (contactos.IsLoaded())
            contactos.Unload();
        if (FrmAdmAniv().IsLoaded())
            FrmAdmAniv().Unload();
    }
}

// After DesVincular the button itself does nothing, because the row no longer has a link. The
// third entry of the button's menu closes the form anyway, but contacts are not shown, just as for
// a row that was never linked.
TEST_F(AnivTest, TheLinkButtonGoesOnlyFromALinkedRowWhileItsMenuEntryJustGoes)
{
    agregar({5, 1, 1980, "Vinculado", "TRABAJO", "ID00007"});
    Suplente& contactos = suplente("FrmAdmCnt");
    abrir(QDate(2024, 5, 1));
    FrmAdmAniv().DesVincular();
    // The row on screen is not shown again: its link menu stays as it was.
    barra("TBarCons")->buttonWidget(6)->click();
    EXPECT_TRUE(FrmAdmAniv().IsLoaded());
    barra("TBarCons")->buttonMenu(6)->actions().at(2)->trigger();
    EXPECT_FALSE(FrmAdmAniv().IsLoaded());
    EXPECT_EQ(contactos.mostrado, 0);
}

// The note carries this year's date: 3 Feb 1950 becomes 3/2/2024. A 29 February birth falls back
// to 28/2 in 2023, which is not a leap year, and stays 29/2 in 2024. GL_Fecha is set to that same
// date.
TEST_F(AnivTest, AStickyNoteCarriesThisYearsDateAndTheReason)
{
    QStringList notas;
    registerFrameProcedure("CrearRecordatorio", [&](const QVariantList& args) {
        notas << args.value(0).toString();
        return QVariant();
    });
    agregar({2, 3, 1950, "Cumpleaños de la abuela"});
    agregar({2, 29, 1996, "Nacimiento de Leo"});
    struct Caso {
        QDate hoy;
        const char* motivo;
        const char* nota;
        QDate fecha;
    };
    const Caso casos[] = {
        {QDate(2024, 5, 10), "Cumpleaños de la abuela", "3/2/2024 - \nCumpleaños de la abuela", QDate(2024, 2, 3)},
        {QDate(2023, 5, 10), "Nacimiento de Leo", "28/2/2023 - \nNacimiento de Leo", QDate(2023, 2, 28)},
        {QDate(2024, 5, 10), "Nacimiento de Leo", "29/2/2024 - \nNacimiento de Leo", QDate(2024, 2, 29)},
    };
    for (const Caso& c : casos) {
        // The year comes from the clock, so the clock is moved before the form is opened for each
        // case.
        fakes.clock.set(c.hoy, QTime(9, 0));
        abrir(QDate(2024, 2, 1));
        actual().setAbsolutePosition(int(lista().indexOf(c.motivo)));
        notas.clear();
        EXPECT_TRUE(MDITalven().Menus()->trigger("MnuEdicion", 16));
        EXPECT_EQ(notas, QStringList({QString::fromUtf8(c.nota)}));
        EXPECT_EQ(GL_Fecha, c.fecha);
    }
}

// PasarDatosExcel throws on purpose. While it runs, the grid is hidden behind the Label39 notice;
// after the failure LiberarExcelDat still runs, GL_LibroExcel goes back to 0 and the grid is shown
// again.
TEST_F(AnivTest, TheExportHidesTheListBehindItsNoticeAndShowsItAgainAfterAFailure)
{
    QStringList pasos;
    registerFrameProcedure("IniciarExcelDat", [&](const QVariantList&) {
        pasos << "IniciarExcelDat";
        return QVariant();
    });
    registerFrameProcedure("PasarDatosExcel", [&](const QVariantList& args) -> QVariant {
        pasos << "PasarDatosExcel";
        EXPECT_EQ(formArgument(args, 0), &FrmAdmAniv());
        EXPECT_FALSE(ctl("DBGrid0")->isVisible());
        EXPECT_TRUE(ctl("Label39")->isVisible());
        EXPECT_EQ(texto("Label39"), "Generando La Planilla Excel; Por favor espere....");
        throw std::runtime_error("sin planilla");
    });
    registerFrameProcedure("LiberarExcelDat", [&](const QVariantList&) {
        pasos << "LiberarExcelDat";
        return QVariant();
    });
    agregar({5, 1, 1980, "Uno"});
    abrir(QDate(2024, 5, 1));
    // Set beforehand so that the reset to 0 can be seen.
    GL_LibroExcel = 1;
    barra("TBarCons")->buttonWidget(11)->click();
    EXPECT_EQ(pasos, QStringList({"IniciarExcelDat", "PasarDatosExcel", "LiberarExcelDat"}));
    EXPECT_EQ(GL_LibroExcel, 0);
    EXPECT_TRUE(ctl("DBGrid0")->isVisible());
}

// Undo restores what the phone box held when it took focus (111) and then disables itself. Moving
// to the next row with CmdSig instead saves the typed 333 into Uno and shows Dos's 222.
TEST_F(AnivTest, UndoPutsBackWhatABoxHeldWhenItWasEntered)
{
    agregar({5, 1, 1980, "Uno", "GENERAL", QString(), "111"});
    agregar({5, 2, 1980, "Dos", "GENERAL", QString(), "222"});
    abrir(QDate(2024, 5, 1));
    auto* telefono = ctl<QLineEdit>("TxtTelefono");
    telefono->setFocus();
    QCoreApplication::processEvents();
    telefono->selectAll();
    QTest::keyClicks(telefono, "999");
    ASSERT_TRUE(ctl("CmdUnDo")->isEnabled());
    ctl<QPushButton>("CmdUnDo")->click();
    EXPECT_EQ(telefono->text(), "111");
    EXPECT_FALSE(ctl("CmdUnDo")->isEnabled());

    // Moving on instead keeps what was typed.
    telefono->selectAll();
    QTest::keyClicks(telefono, "333");
    ctl<QPushButton>("CmdSig")->click();
    EXPECT_EQ(telefono->text(), "222");
    EXPECT_EQ(valor(fila("Uno"), "ANI_TELEFONO"), "333");
}

// Both a TBarAcc click and a TBar click empty the status text left by the previous command.
TEST_F(AnivTest, AToolbarClickClearsTheLastStatusText)
{
    agregar({5, 1, 1980, "Uno"});
    abrir(QDate(2024, 5, 1));
    FrmAdmAniv().Buscar();
    ASSERT_FALSE(estado().isEmpty());
    barra("TBarAcc")->buttonWidget(2)->click();
    EXPECT_EQ(estado(), "");
    FrmAdmAniv().Ver();
    EXPECT_EQ(estado(), "Vista Global de los Aniversarios");
    barra()->buttonWidget(12)->click();
    EXPECT_EQ(estado(), "");
}

} // namespace

namespace {

// The form gets the main window's handle as LK_DB, and that handle is closed after the form has
// loaded its recordset. The save must still go through without a box, and afterwards LK_DB reports
// open.
TEST_F(AnivTest, ASaveAfterTheSharedHandleWasClosedReportsNoError)
{
    agregar({5, 12, 1980, "Modelo"});
    // The module switch hands over the main window's handle, which other
    // forms close when they leave.
    GL_DBPrincipal = base();
    FrmAdmAnivForm& f = FrmAdmAniv();
    f.LK_DB = GL_DBPrincipal;
    f.LK_DataBase = "DBTalven15";
    f.LK_Fecha = QDate(2024, 5, 1);
    f.Show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(GL_RsDAniversario.isSet());
    GL_DBPrincipal.close();

    f.Agregar();
    ctl<QPlainTextEdit>("TxtAniv")->setPlainText("Nuevo");
    f.CmdOK_Click();
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join("\n").toStdString();
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(motivos(), QStringList({"Modelo", "Nuevo"}));
    EXPECT_TRUE(f.LK_DB.isOpen());
}

// Each tool shows its replacement window once and leaves the form loaded. Only the backup is
// modal: while it runs the anniversaries form is unloaded (checked in the handler), and it is
// loaded again afterwards.
TEST_F(AnivTest, TheToolsOpenTheirWindowsWithTheFormsValues)
{
    agregar({9, 12, 1980, "Septiembre"});
    abrir(QDate(2024, 9, 1));
    struct Caso {
        const char* ventana;
        std::function<void()> comando;
        bool modal;
    };
    FrmAdmAnivForm& f = FrmAdmAniv();
    const Caso casos[] = {
        {"FrmVerAnivGri", [&] { f.Ver(); }, false},
        {"FrmNrosUtiles", [&] { f.NrosUtiles(); }, false},
        {"FrmAvisarHoy", [&] { f.AvisosHoy(); }, false},
        {"FrmIconWeb", [&] { f.InternetPersonal(); }, false},
        {"FrmCopiaBase", [&] { f.CopiarBases(); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        Suplente& s = suplente(c.ventana);
        if (c.modal)
            // The backup window works with the module closed, so no data
            // source of it keeps a database open; it comes back afterwards.
            fakes.dialogs.onModal(c.ventana, [&f](platform::Form& v) {
                EXPECT_FALSE(f.IsLoaded());
                v.Unload();
            });
        c.comando();
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_EQ(s.mostrado, 1);
        EXPECT_EQ(fakes.dialogs.modalForms().contains(c.ventana), c.modal);
        if (s.IsLoaded())
            s.Unload();
    }
    // The grid window receives month 9, because the picker stands on the September row, together
    // with the database name and the calling form.
    const Suplente& grilla = *suplentes.at("FrmVerAnivGri");
    EXPECT_EQ(grilla.property("LK_Mes").toInt(), 9);
    EXPECT_EQ(grilla.property("LK_DataBase").toString(), "DBTalven15");
    EXPECT_EQ(grilla.property("LK_Form").value<QObject*>(), &f);
    EXPECT_FALSE(grilla.property("LK_DblClick").toBool());
    EXPECT_EQ(suplentes.at("FrmAvisarHoy")->property("LK_IdAplica").toString(), "GENERAL");
    EXPECT_EQ(estado(), "Navegando en Aniversarios"); // the backup ends in a new activation
}

TEST_F(AnivTest, TodaysSummaryOpensOnlyTheDayWindowsThatHaveRows)
{
    agregar({5, 10, 1990, "Hoy"});
    abrir();
    QStringList preguntas;
    // Each check is asked for with the database name and today's date, in this order. Only
    // HayAniversariosDia answers true, so only that day window is shown.
    for (const char* prueba : {"HayActividadesDia", "HayAniversariosDia", "HayVencimientosDia"}) {
        const QString nombre = QString::fromLatin1(prueba);
        registerFrameProcedure(nombre, [&, nombre](const QVariantList& args) {
            preguntas << nombre + " " + args.value(0).toString() + " " + args.value(1).toDate().toString(Qt::ISODate);
            return QVariant(nombre == QLatin1String("HayAniversariosDia"));
        });
    }
    Suplente& actividades = suplente("FrmVerActvsDia");
    Suplente& aniversarios = suplente("FrmVerAnivDia");
    aniversarios.Load(); // one already open is shown afresh
    aniversarios.mostrado = 0;
    barra("TBarCons")->buttonWidget(4)->click();
    EXPECT_EQ(preguntas, QStringList({"HayActividadesDia DBTalven15 2024-05-10", "HayAniversariosDia DBTalven15 2024-05-10",
                                      "HayVencimientosDia DBTalven15 2024-05-10"}));
    EXPECT_EQ(actividades.mostrado, 0);
    EXPECT_EQ(aniversarios.mostrado, 1);
    // The top position and the date are handed to the window as given here.
    EXPECT_EQ(aniversarios.property("LK_Top").toInt(), 1100);
    EXPECT_EQ(aniversarios.property("LK_Fecha").toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(aniversarios.property("LK_MDIForm").value<QObject*>(), &MDITalven());
}

TEST_F(AnivTest, DoubleClicksDialTheNumbersAndMailTheAddress)
{
    QStringList llamadas;
    for (const char* p : {"MarcarTelefono", "IniciarSesionMail", "EnviarMail", "CerrarSesionMail"}) {
        const QString nombre = QString::fromLatin1(p);
        registerFrameProcedure(nombre, [&, nombre](const QVariantList& args) {
            QStringList textos;
            // The recorder starts at index 1, so the first argument of each call is left out of
            // the record.
            for (int i = 1; i < args.size(); ++i)
                textos << args.at(i).toString();
            llamadas << nombre + "(" + textos.join(",") + ")";
            return QVariant();
        });
    }
    agregar({5, 1, 1980, "Uno", "GENERAL", "ID00001", "4555-1234"});
    abrir(QDate(2024, 5, 1));
    ctl<QLabel>("LblApelli")->setText("GÓMEZ");
    GL_PortModem = 2;
    GL_Modo = "DT";
    // Dialing passes the number, the surname label's text, the modem port and the mode. Afterwards
    // GL_NumeroMarcar is empty and the form stays in browsing mode.
    QTest::mouseDClick(ctl("TxtTelefono"), Qt::LeftButton);
    QTest::mouseDClick(ctl("TxtCelular"), Qt::LeftButton); // empty: nothing
    ctl<QLineEdit>("TxteMail")->setText("ana@correo.com.ar");
    // A mail is sent as a full sequence: the session is opened, the message goes to the address
    // typed, and the session is closed.
    QTest::mouseDClick(ctl("TxteMail"), Qt::LeftButton);
    EXPECT_EQ(llamadas, QStringList({"MarcarTelefono(4555-1234,GÓMEZ,,2,DT,,true)", "IniciarSesionMail(false)",
                                     "EnviarMail(Hola !!!,ana@correo.com.ar,1,true,,)", "CerrarSesionMail()"}));
    EXPECT_EQ(GL_NumeroMarcar, "");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

} // namespace
