// The record commands, the quick search and the record sources, the keys of
// the form and its layout.
#include "admin_fixture.h"

#include "frame/ModMenus.h"
#include "platform/forms/keys.h"

namespace {

// Agregar starts the new movement from the current one: its type S, company, document number and
// link ID00003 come over, while the payment form is cleared and the amount starts at zero. On
// saving, the new row also takes the copied movement's category TRABAJO and the document type
// chosen before Agregar. Crear, by contrast, starts from nothing.
TEST_F(AdminTest, AgregarCarriesTheCurrentMovementOverAndCrearStartsEmpty)
{
    insertar({{hoy(), "METROGAS", 5000, 0, "S", "EFECTIVO", "NC", "ID00003", "TRABAJO", "0001-123"}});
    FrmAdmAdmForm& f = abrir();
    // The document type is picked while browsing, before Agregar; the saved row is later checked
    // to hold this REC.
    combo("CmbTipDoc")->setCurrentText("REC");

    f.Agregar();
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(ctl<platform::StatusBar>("StBar")->PanelText(1), "Agregando Ingresos/Gastos en GENERAL");
    EXPECT_EQ(combo("CmbTipMov")->currentText(), "S");
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "METROGAS");
    EXPECT_EQ(caja("TxtNroDoc")->text(), "0001-123");
    EXPECT_EQ(etiqueta("LblIdCnt"), "ID00003");
    EXPECT_EQ(combo("CmbFOPA")->currentText(), "");
    EXPECT_EQ(caja("TxtImpoaPagar")->text(), "0,00$");
    EXPECT_EQ(ctl<platform::DatePicker>("CmbFecVto")->date(), hoy());
    // While adding, the grid, Salir, Pagar and toolbar button 1 are all disabled.
    EXPECT_FALSE(ctl<platform::DBGrid>("DBGrid0")->isEnabled());
    EXPECT_FALSE(ctl<QPushButton>("CmdSalir")->isEnabled());
    EXPECT_FALSE(ctl<QPushButton>("CmdPagar")->isEnabled());
    EXPECT_FALSE(ctl<platform::Toolbar>("TBarMod")->ButtonEnabled(1));
    // The amount 75 belongs to no other row, so the queries below find the new movement by it.
    escribir(caja("TxtImpoaPagar"), "75");
    f.CmdOK_Click();
    EXPECT_EQ(contar("DAdmin", "DADM_EMPRESA = 'METROGAS'"), 2);
    EXPECT_EQ(columna("DADM_IDAPLICA", "DADM_IMPAPAG = 75"), QStringList{"TRABAJO"});
    EXPECT_EQ(columna("DADM_TIPDOC", "DADM_IMPAPAG = 75"), QStringList{"REC"});

    // Crear clears the company and the link and sets type E, which the operation label reads as
    // ENTRADA.
    f.Crear();
    EXPECT_EQ(ctl<platform::StatusBar>("StBar")->PanelText(1),
              "Creando un nuevo movimientos de Administracion en GENERAL");
    EXPECT_EQ(combo("CmbTipMov")->currentText(), "E");
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "");
    EXPECT_EQ(etiqueta("LblIdCnt"), "");
    EXPECT_EQ(etiqueta("LblOperacion"), "ENTRADA");
    // Cancelling a Crear stores nothing: the count stays at the two rows saved so far, and the
    // form is back in browsing.
    f.CmdCancel_Click();
    EXPECT_EQ(contar("DAdmin"), 2);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

// A new movement is linked only when its opening asked for a contact's
// link, a category and an identifier; a company handed over stays a
// company, however it is named.
TEST_F(AdminTest, ANewMovementLinksOnlyWhenItsOpeningAskedForAContact)
{
    // Each opening's search finds a movement, so that its view is never
    // left empty.
    insertar({{hoy(), "PREVIA"}, {hoy(), "DE ID00003", 1000, 0, "S", "", "NC", "ID00003", "TRABAJO"}});
    // Each case gives the request handed to the form before it opens, the company shown, the link
    // that is shown and stored, and the category stored.
    const struct Caso {
        const char* nombre;
        SolicitudModulo solicitud;
        const char* empresa;
        const char* vinculo;   // shown and stored
        const char* categoria; // stored
    } casos[] = {
        {"a contact's card",
         {{QStringLiteral("LK_Contacto"), QStringLiteral("ID00012")},
          {QStringLiteral("LK_IdAplica"), QStringLiteral("TRABAJO")},
          {QStringLiteral("LK_Empresa"), QStringLiteral("PÉREZ")}},
         "PÉREZ", "ID00012", "TRABAJO"},
        {"a summary's company", {{QStringLiteral("LK_Empresa"), QStringLiteral("EDENOR")}}, "EDENOR", "", "GENERAL"},
        {"a summary's company named like an identifier", {{QStringLiteral("LK_Empresa"), QStringLiteral("ID00002")}},
         "ID00002", "", "GENERAL"},
        {"an identifier without its category",
         {{QStringLiteral("LK_Contacto"), QStringLiteral("ID00003")}, {QStringLiteral("LK_Empresa"), QStringLiteral("SOLA")}},
         "SOLA", "", "GENERAL"},
    };
    FrmAdmAdmForm& f = FrmAdmAdm();
    // It rises by one per case, so the four saved movements are told apart by the amounts 1 to 4.
    int importe = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Unloading first makes each request apply to an opening of its own.
        if (f.IsLoaded())
            f.Unload();
        f.Solicitar(c.solicitud);
        abrir();
        f.Crear();
        EXPECT_EQ(etiqueta("LblIdCnt"), c.vinculo);
        EXPECT_EQ(combo("CmbEmpresa")->currentText(), QString::fromUtf8(c.empresa));
        escribir(caja("TxtImpoaPagar"), QString::number(++importe));
        f.CmdOK_Click();
        const QString donde = QStringLiteral("DADM_IMPAPAG = %1").arg(importe);
        EXPECT_EQ(columna("DADM_EMPRESA", donde), QStringList{QString::fromUtf8(c.empresa)});
        EXPECT_EQ(columna("DADM_VINCULO", donde), QStringList{QString::fromUtf8(c.vinculo)});
        EXPECT_EQ(columna("DADM_IDAPLICA", donde), QStringList{QString::fromUtf8(c.categoria)});
        // Once an opening has used them, the request's values are emptied, so the next opening
        // does not inherit a contact or company.
        EXPECT_TRUE(f.LK_Contacto.isEmpty());
        EXPECT_TRUE(f.LK_Empresa.isEmpty());
    }
}

// Cambiar on an unpaid movement proposes its due date, today plus three, as the payment date and
// enables the cheque number, since it is paid by Cheque. On a settled EFECTIVO movement, it keeps
// the stored payment date and leaves the cheque number disabled.
TEST_F(AdminTest, CambiarProposesTheDueDateAndOpensTheChequeFields)
{
    insertar({{hoy().addDays(3), "SIN PAGO", 10000, 0, "S", "Cheque", "NC"},
              {hoy().addDays(4), "PAGADO", 10000, 10000, "S", "EFECTIVO", "CT"}});
    FrmAdmAdmForm& f = abrir();
    auto* fechaPago = ctl<platform::DatePicker>("CmbFecCanc");
    ASSERT_EQ(combo("CmbEmpresa")->currentText(), "SIN PAGO");
    f.Cambiar();
    EXPECT_EQ(ctl<platform::StatusBar>("StBar")->PanelText(1), "Modificando Ingresos/Gastos de  SIN PAGO");
    EXPECT_EQ(fechaPago->date(), hoy().addDays(3));
    EXPECT_TRUE(caja("TxtCheque")->isEnabled());
    f.CmdCancel_Click();

    // The next movement is the one due a day later.
    f.CmdSig_Click();
    ASSERT_EQ(combo("CmbEmpresa")->currentText(), "PAGADO");
    f.Cambiar();
    EXPECT_EQ(fechaPago->date(), hoy().addDays(5)); // the stored one
    EXPECT_FALSE(caja("TxtCheque")->isEnabled());
    // Saving a change updates the same row: F-1 is stored on it and no third row appears.
    escribir(caja("TxtNroDoc"), "F-1");
    f.CmdOK_Click();
    EXPECT_EQ(columna("DADM_DOCUM", "DADM_EMPRESA = 'PAGADO'"), QStringList{"F-1"});
    EXPECT_EQ(contar("DAdmin"), 2);
}

// Pagar settles the whole amount. The stored 12550 shows as 125,50$ with a balance of 0,00$, paid
// EFECTIVO on the due date. That date is today plus two and is stored as 17/03/2024, in
// day/month/year text.
TEST_F(AdminTest, CancelarSettlesTheWholeAmountOnItsDueDate)
{
    LocaleScope locale(comaDecimal());
    insertar({{hoy().addDays(2), "AYSA", 12550, 0, "S", "", "NC"}});
    FrmAdmAdmForm& f = abrir();
    f.CmdPagar_Click();
    EXPECT_EQ(GL_ModoEdicion, ModoCambiar);
    EXPECT_EQ(ctl<platform::StatusBar>("StBar")->PanelText(1), "Cancelando Ingresos/Gastos en AYSA");
    EXPECT_EQ(combo("CmbFOPA")->currentText(), "EFECTIVO");
    EXPECT_EQ(caja("TxtImpoCanc")->text(), "125,50$");
    EXPECT_EQ(caja("TxtSaldo")->text(), "0,00$");
    EXPECT_TRUE(ctl<platform::DatePicker>("CmbFecCanc")->isVisibleTo(f.window()));
    EXPECT_EQ(ctl<platform::DatePicker>("CmbFecCanc")->date(), hoy().addDays(2));
    // Who and how much are not to be changed while settling.
    EXPECT_TRUE(caja("TxtImpoaPagar")->isReadOnly());
    EXPECT_TRUE(caja("TxtNroDoc")->isReadOnly());
    EXPECT_FALSE(ctl<platform::DatePicker>("CmbFecDoc")->isEnabled());
    f.CmdOK_Click();
    EXPECT_EQ(columna("DADM_MARCA"), QStringList{"CT"});
    EXPECT_EQ(columna("DADM_FOPA"), QStringList{"EFECTIVO"});
    EXPECT_EQ(columna("DADM_FECPAG"), QStringList{"17/03/2024"});
    // After settling, the row is marked CT, so Pagar is off, and the amount is editable again.
    EXPECT_FALSE(ctl<QPushButton>("CmdPagar")->isEnabled());
    EXPECT_FALSE(caja("TxtImpoaPagar")->isReadOnly());
    EXPECT_TRUE(ctl<platform::DatePicker>("CmbFecDoc")->isEnabledTo(ctl<QWidget>("Frame1")));
}

// Eliminar asks first. A No leaves both rows and returns to browsing; a Yes deletes the current
// row and shows the next.
TEST_F(AdminTest, EliminarAsksAndDeletesOnlyOnYes)
{
    insertar({{hoy(), "UNO"}, {hoy().addDays(1), "DOS"}});
    FrmAdmAdmForm& f = abrir();
    fakes.dialogs.answer(platform::vbNo);
    f.Eliminar();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "¿Confirma la ELIMINACION de  Ingresos/Gastos para UNO");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Eliminacion");
    EXPECT_EQ(contar("DAdmin"), 2);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);

    fakes.dialogs.answer(platform::vbYes);
    f.Eliminar();
    EXPECT_EQ(columna("DADM_EMPRESA"), QStringList{"DOS"});
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "DOS");

    // The last one gone, the form asks for a first movement.
    fakes.dialogs.answer(platform::vbYes);
    fakes.dialogs.answer(platform::vbNo);
    f.Eliminar();
    EXPECT_EQ(contar("DAdmin"), 0);
    EXPECT_EQ(fakes.dialogs.messages().last().title, "Base sin Registros Activos.....");
}

// The quick search matches text anywhere, ignoring letter case, and accepts the ? wildcard. Esc
// closes it and shows every row again.
TEST_F(AdminTest, TheSearchBoxFindsAnyTextAndEscBringsEverythingBack)
{
    insertar({{hoy().addDays(-3), "O'HIGGINS"},
              {hoy().addDays(9), "EDENOR"},
              {hoy().addDays(1), "LIBRERÍA O'HIGGINS"},
              {hoy(), "GAS", 1000, 0, "S", "", "NC", "ID00009"}});
    FrmAdmAdmForm& f = abrir();
    auto* busca = combo("CmbBusca");
    // Toolbar button 8 opens the search box, holds the button down, gives the box focus and
    // disables the Edicion menu's item 8.
    f.TBar_ButtonClick(8);
    EXPECT_TRUE(busca->isEnabled());
    EXPECT_TRUE(ctl<platform::Toolbar>("TBar")->ButtonValue(8));
    EXPECT_TRUE(busca->hasFocus());
    EXPECT_FALSE(itemEdicion(8)->isEnabled());

    // An apostrophe is searched like any letter; the latest due date first.
    busca->setEditText("o'higgins");
    QTest::keyClick(busca, Qt::Key_Return);
    EXPECT_EQ(datos()->Recordset().RecordCount(), 2);
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "LIBRERÍA O'HIGGINS");
    EXPECT_EQ(busca->count(), 1);
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());

    // A contact identifier finds its linked movements; wildcards still work.
    busca->setEditText("ID00009");
    f.CmbBusca_KeyDown(platform::vbKeyReturn, 0);
    EXPECT_EQ(datos()->Recordset().RecordCount(), 1);
    busca->setEditText("ed?nor");
    f.CmbBusca_KeyDown(platform::vbKeyReturn, 0);
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "EDENOR");

    // A header click keeps the search and sorts by that column.
    busca->setEditText("o'higgins");
    f.DBGrid0_HeadClick(1);
    EXPECT_EQ(datos()->Recordset().RecordCount(), 2);
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "LIBRERÍA O'HIGGINS");

    busca->setFocus(Qt::TabFocusReason);
    QTest::keyClick(busca, Qt::Key_Escape);
    EXPECT_EQ(datos()->Recordset().RecordCount(), 4);
    EXPECT_FALSE(busca->isEnabled());
    EXPECT_TRUE(ctl<platform::Toolbar>("TBar")->ButtonValue(9));
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    // Oldest due date first: the start position is the first due today.
    f.CmdPri_Click();
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "O'HIGGINS");
    EXPECT_TRUE(itemEdicion(8)->isEnabled());

    // With one character in the box, a header click sorts everything.
    busca->setEditText("x");
    f.DBGrid0_HeadClick(0);
    EXPECT_EQ(datos()->Recordset().RecordCount(), 4);
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "O'HIGGINS");
}

// A summary's request searches its company once. The contacts form's request shows the movements
// with that link and that category.
TEST_F(AdminTest, OpenersAskForASearchOrForTheLinkedMovements)
{
    // Five rows are linked to ID00002. Only GAS and TELEFONO match ID00002 with FAMILIA: TELEFONO
    // despite its lower-case identifier and the space and case of its category. FAMILIA2 and GRAN
    // FAMILIA do not match, since the category must match whole.
    insertar({{hoy(), "EDENOR"}, {hoy(), "METROGAS"}, {hoy(), "EDENOR SUR"},
              {hoy(), "GAS", 1000, 0, "S", "", "NC", "ID00002", "FAMILIA"},
              {hoy(), "AGUA", 1000, 0, "S", "", "NC", "ID00002", "GENERAL"},
              {hoy(), "TELEFONO", 1000, 0, "S", "", "NC", "id00002", " Familia"},
              {hoy(), "LUZ", 1000, 0, "S", "", "NC", "ID00002", "FAMILIA2"},
              {hoy(), "CABLE", 1000, 0, "S", "", "NC", "ID00002", "GRAN FAMILIA"}});
    FrmAdmAdmForm& f = FrmAdmAdm();
    // A summary's "Adm" button: the company searched at that opening's
    // activation; the next activation leaves the list as it is.
    f.Solicitar({{QStringLiteral("LK_Empresa"), QStringLiteral("EDENOR")}});
    abrir();
    EXPECT_EQ(datos()->Recordset().RecordCount(), 2);
    EXPECT_EQ(combo("CmbBusca")->currentText(), "EDENOR");
    f.Form_Activate();
    EXPECT_EQ(datos()->Recordset().RecordCount(), 2);
    f.TBar_ButtonClick(9);
    EXPECT_EQ(datos()->Recordset().RecordCount(), 8);
    EXPECT_TRUE(f.LK_Empresa.isEmpty());

    // The contacts form's linked movements, once per opening: the
    // contact's category and identifier, each whole (another category's
    // name may hold this one's).
    f.Unload();
    f.Solicitar({{QStringLiteral("LK_Vinculo"), QStringLiteral("ID00002")}, {QStringLiteral("LK_IdAplica"), QStringLiteral("FAMILIA")}});
    abrir();
    EXPECT_EQ(datos()->Recordset().RecordCount(), 2);
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "GAS");
    // GAS comes first and TELEFONO last among the two linked rows.
    datos()->Recordset().MoveLast();
    EXPECT_EQ(datos()->Recordset().Fields(QStringLiteral("DADM_EMPRESA")).Value().toString(), "TELEFONO");
    EXPECT_TRUE(f.LK_Vinculo.isEmpty());
    // The Edicion menu's item 8 stays enabled here, unlike while the search box is open.
    EXPECT_TRUE(itemEdicion(8)->isEnabled());
}

// Enter saves and Esc cancels from the data fields, but in the notes Enter is a new line. That
// line is stored as a carriage return plus line feed.
TEST_F(AdminTest, EnterSavesEscCancelsAndEnterInTheNotesIsANewLine)
{
    insertar({{hoy(), "PREVIA"}});
    FrmAdmAdmForm& f = abrir();
    f.Crear();
    auto* notas = ctl<QPlainTextEdit>("TxtNotas");
    notas->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(notas, "Llamar");
    QTest::keyClick(notas, Qt::Key_Return);
    QTest::keyClicks(notas, "antes");
    EXPECT_EQ(notas->toPlainText(), "Llamar\nantes");
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_FALSE(itemEdicion(8)->isEnabled());

    escribir(caja("TxtImpoaPagar"), "5");
    caja("TxtNroDoc")->setFocus(Qt::TabFocusReason);
    // Enter in the document number saves the movement begun with Crear, notes included.
    QTest::keyClick(caja("TxtNroDoc"), Qt::Key_Return);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(columna("DADM_NOTAS", "DADM_IMPAPAG = 5"), QStringList{"Llamar\r\nantes"});

    f.Crear();
    combo("CmbEmpresa")->setFocus(Qt::TabFocusReason);
    combo("CmbEmpresa")->setEditText("NO QUEDA");
    // Esc in the company combo cancels the Crear, so NO QUEDA is never stored and the count stays
    // at two.
    QTest::keyClick(combo("CmbEmpresa"), Qt::Key_Escape);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(contar("DAdmin"), 2);
    // Browsing, Enter and Esc on the grid do nothing at all.
    auto* grilla = ctl<platform::DBGrid>("DBGrid0");
    grilla->setFocus();
    QTest::keyClick(grilla->view(), Qt::Key_Return);
    QTest::keyClick(grilla->view(), Qt::Key_Escape);
    EXPECT_EQ(contar("DAdmin"), 2);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

// End and Home jump to the last and first rows. Ctrl with key code 66 opens the search box, and
// with 82 closes it.
TEST_F(AdminTest, TheGridKeysMoveFilterAndRestore)
{
    insertar({{hoy(), "PRIMERA"}, {hoy(), "SEGUNDA"}, {hoy(), "TERCERA"}});
    FrmAdmAdmForm& f = abrir();
    f.DBGrid0_KeyDown(platform::vbKeyEnd, 0);
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "TERCERA");
    f.DBGrid0_KeyDown(platform::vbKeyHome, 0);
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "PRIMERA");
    f.DBGrid0_KeyDown(66, platform::vbCtrlMask);
    EXPECT_TRUE(combo("CmbBusca")->isEnabled());
    f.DBGrid0_KeyDown(82, platform::vbCtrlMask);
    EXPECT_FALSE(combo("CmbBusca")->isEnabled());
}

// Widths and positions are compared in twips; the 15-twip tolerance absorbs pixel rounding.
TEST_F(AdminTest, TheFormGrowsWithTheMainWindowAndNeverBelowItsDesignSize)
{
    insertar({{hoy(), "PREVIA"}});
    FrmAdmAdmForm& f = abrir();
    auto ancho = [&](const char* n) { return platform::pixelsToTwips(ctl<QWidget>(n)->width()); };
    auto izquierda = [&](const char* n) { return platform::pixelsToTwips(ctl<QWidget>(n)->x()); };
    auto* grilla = ctl<platform::DBGrid>("DBGrid0");
    const int empresa = ancho("CmbEmpresa");
    const int fopa = ancho("CmbFOPA");
    const int notas = ancho("TxtNotas");
    const int cheque = ancho("TxtCheque");
    const int banco = ancho("CmbBanco");
    const int bancoIzq = izquierda("CmbBanco");
    const int importe = izquierda("TxtImpoaPagar");
    const int col1 = grilla->ColumnWidth(1);
    const int col5 = grilla->ColumnWidth(5);
    // Widening the form by 300 twips does three things. The company, payment form and notes fields
    // widen by the full 300, and the amount moves right by 300. The cheque and bank fields each
    // take half, 150, and the bank also moves right by 150. Grid columns 1 and 5 each widen by
    // 150.
    f.setWidth(f.Width() + 300);
    f.TamañoForm();
    EXPECT_NEAR(ancho("CmbEmpresa") - empresa, 300, 15);
    EXPECT_NEAR(ancho("CmbFOPA") - fopa, 300, 15);
    EXPECT_NEAR(ancho("TxtNotas") - notas, 300, 15);
    EXPECT_NEAR(ancho("TxtCheque") - cheque, 150, 15);
    EXPECT_NEAR(ancho("CmbBanco") - banco, 150, 15);
    EXPECT_NEAR(izquierda("CmbBanco") - bancoIzq, 150, 15);
    EXPECT_NEAR(izquierda("TxtImpoaPagar") - importe, 300, 15);
    EXPECT_NEAR(grilla->ColumnWidth(1) - col1, 150, 15);
    EXPECT_NEAR(grilla->ColumnWidth(5) - col5, 150, 15);

    // A size below the design size, 9000 by 5000, is raised to 11700 by 7395.
    f.setWidth(9000);
    f.setHeight(5000);
    f.TamañoForm();
    EXPECT_EQ(f.Width(), 11700);
    EXPECT_EQ(f.Height(), 7395);
}

// The module is part of the program now: the menus and the other modules
// open it instead of saying it is not available, and the menus reach its
// commands by name.
TEST_F(AdminTest, TheMenusAndTheModuleSwitchOpenItAndReachItsCommands)
{
    // Item 5 of the Archivo menu opens the module with a period starting 365 days back and option
    // 1. The form then becomes the main window's current form.
    insertar({{hoy(), "EDENOR"}});
    MDITalven().Show();
    EjecutarMenuMDI("MnuArchivo", 5);
    FrmAdmAdmForm& f = FrmAdmAdm();
    ASSERT_TRUE(f.IsLoaded());
    ASSERT_TRUE(QTest::qWaitFor([&] { return MDITalven().LK_Form() == &f; }, 2000));
    EXPECT_EQ(f.LK_FecDesde, hoy().addDays(-365));
    EXPECT_EQ(f.LK_OptFDef, 1);
    EXPECT_EQ(MDITalven().LK_Form(), &f);

    // The Edicion menu's items 1 and 2 run Agregar and Cambiar on the open form.
    EjecutarMenuMDI("MnuEdicion", 1); // Agregar, F2
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "EDENOR");
    f.CmdCancel_Click();
    EjecutarMenuMDI("MnuEdicion", 2); // Cambiar, F4
    EXPECT_EQ(GL_ModoEdicion, ModoCambiar);
    f.CmdCancel_Click();

    // Opened again from another module: afresh, with the opener's period.
    f.LK_Empresa = "EDENOR";
    AbrirModulo("Administracion", &MDITalven());
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.LK_Empresa.isEmpty());
    EXPECT_FALSE(combo("CmbBusca")->isEnabled());
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

} // namespace
