// The administration form as the user meets it: where it starts, how the
// current movement shows, amounts typed under both notations and saved,
// the names it learns, and the validation of a save.
#include "admin_fixture.h"
#include "support/layout_check.h"

namespace {

// Compared as exact text, trailing dots included. It is shown for a zero or negative amount.
const QString kDatos = QStringLiteral("ERROR: El Importe a pagar o cobrar no puede ser Negativo o Cero....");
const QString kPregunta = QStringLiteral("ATENCION: No Hay Registros de ADMINISTRACION en la Base.\r\n"
                                         "Elija '<Si>' Si desea Ingresar registros ahora....\r\n"
                                         "Elija '<No>' Si lo desea hacer en otro momento...");

// The start row is the first in the view's order whose due date is today or later. That is B at +5
// days, not C due today. The info label reads 2 of 4, which is 50%.
TEST_F(AdminTest, StartsOnTheFirstMovementDueTodayOrLaterInTheViewsOrder)
{
    // Stored order A..D: the first due today or later is B, not the
    // earliest such date (C, today).
    insertar({{hoy().addDays(-14), "A"}, {hoy().addDays(5), "B"}, {hoy(), "C"}, {hoy().addDays(-40), "D"}});
    FrmAdmAdmForm& f = abrir();
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "B");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(etiqueta("LblInforeg"), "  <2> de <4> (50%)");
    EXPECT_EQ(MDITalven().LK_Form(), &f);
    EXPECT_FALSE(combo("CmbBusca")->isEnabled());
    EXPECT_FALSE(ctl<QPushButton>("CmdOK")->isEnabled());
    EXPECT_TRUE(ctl<QPushButton>("CmdSalir")->isEnabled());
    EXPECT_EQ(ctl<platform::StatusBar>("StBar")->PanelText(1), "Navegando en Administracion");
    EXPECT_EQ(etiqueta("LblAplica"), "GENERAL");

    // Every movement fell due: the last row.
    f.Unload();
    // Leaves A (-14 days) and D (-40 days), both past due, so the form falls back to the last row,
    // D.
    base().execute("DELETE FROM DAdmin WHERE DADM_EMPRESA IN ('B', 'C')");
    abrir();
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "D");
}

// With no movements the form asks before anything else. No still opens it empty, with Change and
// Edicion item 8 disabled and New still enabled. Yes opens an addition with the E, F and FAC
// defaults.
TEST_F(AdminTest, AnEmptyTableAsksForTheFirstMovement)
{
    fakes.dialogs.answer(platform::vbNo);
    abrir();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, kPregunta);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Base sin Registros Activos.....");
    EXPECT_EQ(ctl<platform::StatusBar>("StBar")->PanelText(1), "Agregando PRIMER Movimiento de ADMINISTRACION");
    EXPECT_EQ(caja("TxtSaldo")->text(), "");
    EXPECT_FALSE(ctl<platform::Toolbar>("TBar")->ButtonEnabled(3)); // change
    EXPECT_TRUE(ctl<platform::Toolbar>("TBar")->ButtonEnabled(1));  // new
    EXPECT_FALSE(itemEdicion(8)->isEnabled());

    // Yes opens a new movement at once.
    FrmAdmAdm().Unload();
    fakes.dialogs.answer(platform::vbYes);
    abrir();
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(combo("CmbTipMov")->currentText(), "E");
    EXPECT_EQ(combo("CmbTipo")->currentText(), "F");
    EXPECT_EQ(combo("CmbTipDoc")->currentText(), "FAC");
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "");
    EXPECT_TRUE(ctl<QPushButton>("CmdOK")->isEnabled());
}

TEST_F(AdminTest, TheCurrentMovementShowsItsMarkDifferenceAndSettlementDate)
{
    LocaleScope locale(puntoDecimal());
    insertar({{hoy(), "NADA", 10000, 0, "S", "", "NC"},
              {hoy(), "PARTE", 10000, 4000, "S", "", "CP"},
              {hoy(), "TODO", 10000, 10000, "E", "", "CT"},
              {hoy(), "EXCESO", 10000, 15000, "E", "", "CE"}});
    FrmAdmAdmForm& f = abrir();
    struct Visto {
        const char* empresa;
        const char* saldo;
        bool rojo, pagar, fechaPago;
        const char* operacion;
    };
    const Visto vistos[] = {{"NADA", "-100.00$", true, true, false, "SALIDA"},
                            {"PARTE", "-60.00$", true, true, true, "SALIDA"},
                            {"TODO", "0.00$", false, false, true, "ENTRADA"},
                            {"EXCESO", "50.00$", false, false, true, "ENTRADA"}};
    for (const Visto& v : vistos) {
        SCOPED_TRACE(v.empresa);
        ASSERT_EQ(combo("CmbEmpresa")->currentText(), v.empresa);
        EXPECT_EQ(caja("TxtImpoaPagar")->text(), "100.00$");
        EXPECT_EQ(caja("TxtSaldo")->text(), v.saldo);
        // Red and green exclude each other: exactly one colour is in the style sheet.
        EXPECT_EQ(caja("TxtSaldo")->styleSheet().contains("#ff0000"), v.rojo);
        EXPECT_EQ(caja("TxtSaldo")->styleSheet().contains("#004000"), !v.rojo);
        EXPECT_EQ(ctl<QPushButton>("CmdPagar")->isEnabled(), v.pagar);
        // The settlement date shows only once something has been settled; NADA has settled
        // nothing.
        EXPECT_EQ(ctl<platform::DatePicker>("CmbFecCanc")->isVisibleTo(f.window()), v.fechaPago);
        EXPECT_EQ(etiqueta("LblOperacion"), v.operacion);
        EXPECT_EQ(etiqueta("LblFechaHoy"), "viernes, 15 mar 2024");
        // Skips the next-movement click on the last row so the loop does not move past it.
        if (&v != &vistos[3])
            f.CmdSig_Click();
    }
}

// The largest amount a movement holds, nothing of it settled: the
// difference shows every digit in its box, which takes no typing.
TEST_F(AdminTest, TheDifferenceOfTheLargestAmountShowsWholeAndTakesNoTyping)
{
    LocaleScope locale(comaDecimal());
    // 92 233 720 368 547 758 hundredths is 922 337 203 685 477,58. With nothing settled, the
    // difference is that amount negated.
    insertar({{hoy(), "GRANDE", 92'233'720'368'547'758LL, 0, "S", "", "NC"}});
    FrmAdmAdmForm& f = abrir();
    QLineEdit* saldo = caja("TxtSaldo");
    EXPECT_EQ(saldo->text(), "-922337203685477,58$");
    EXPECT_TRUE(saldo->isReadOnly());
    // Keeps only the layout faults that mention TxtSaldo. An empty list means its text is not
    // reported cut.
    const QStringList cortadas = testing_support::layoutFaults(f.window()).filter(QStringLiteral("TxtSaldo"));
    EXPECT_TRUE(cortadas.isEmpty()) << cortadas.join(QLatin1Char('\n')).toStdString();
}

// With a comma locale, 0,50 must count as settled. Otherwise the date would hide and the mark
// would be wrong.
TEST_F(AdminTest, HalfAUnitUnderADecimalCommaIsNeverReadAsZero)
{
    LocaleScope locale(comaDecimal());
    // 0,50 settled and 0,50 still owed: the settlement date shows and the
    // difference is red, as with whole units.
    insertar({{hoy(), "MEDIO", 100, 50, "S", "", "CP"}});
    FrmAdmAdmForm& f = abrir();
    EXPECT_EQ(caja("TxtImpoCanc")->text(), "0,50$");
    EXPECT_EQ(caja("TxtSaldo")->text(), "-0,50$");
    EXPECT_TRUE(caja("TxtSaldo")->styleSheet().contains("#ff0000"));
    EXPECT_TRUE(ctl<platform::DatePicker>("CmbFecCanc")->isVisibleTo(f.window()));
    EXPECT_TRUE(GL_ComaDecimal);

    // Changing it keeps its settlement date: it is settled in part.
    const QDate pago = ctl<platform::DatePicker>("CmbFecCanc")->date();
    f.Cambiar();
    EXPECT_EQ(ctl<platform::DatePicker>("CmbFecCanc")->date(), pago);
    f.CmdOK_Click();
    // The stored amounts are read in ten-thousandths, so 5000 is 0,50. The mark stays CP and the
    // picker's date, 16/03/2024, is stored.
    EXPECT_EQ(currency("DADM_IMPPAGADO", "DADM_EMPRESA = 'MEDIO'"), 5000);
    EXPECT_EQ(columna("DADM_MARCA"), QStringList{"CP"});
    EXPECT_EQ(columna("DADM_FECPAG"), QStringList{"16/03/2024"});
}

// Typed texts -> what the box shows -> what is stored -> what shows again.
struct Importe {
    const char* aPagar;
    const char* pagado;
    const char* mostradoAPagar;
    // Both stored amounts are in ten-thousandths: 12,50 is 125000.
    qint64 guardadoAPagar;
    qint64 guardadoPagado;
    // NC when nothing is settled, CP when part is, CT when all of it is, and CE when more is
    // settled than owed.
    const char* marca;
};

class AdminImportes : public AdminTest {
protected:
    // Each case becomes its own movement. Its typed box text, stored amounts, instalment amount
    // and mark are checked, and then the box is checked again after re-reading the row from the
    // table.
    void guardar(const QList<Importe>& casos)
    {
        FrmAdmAdmForm& f = FrmAdmAdm();
        int n = 0;
        for (const Importe& c : casos) {
            // A distinct company per case lets the WHERE clause pick only that case's row.
            const QString empresa = QStringLiteral("CASO %1").arg(++n);
            SCOPED_TRACE(empresa.toStdString());
            f.Crear();
            escribir(combo("CmbEmpresa"), empresa);
            escribir(caja("TxtImpoaPagar"), QString::fromUtf8(c.aPagar));
            EXPECT_EQ(caja("TxtImpoaPagar")->text(), QString::fromUtf8(c.mostradoAPagar));
            escribir(caja("TxtImpoCanc"), QString::fromUtf8(c.pagado));
            f.CmdOK_Click();
            // A refused save would leave the later checks reading the wrong row, so the loop
            // stops.
            ASSERT_EQ(GL_ModoEdicion, ModoNavegar);
            const QString donde = QStringLiteral("DADM_EMPRESA = '%1'").arg(empresa);
            EXPECT_EQ(currency("DADM_IMPAPAG", donde), c.guardadoAPagar);
            EXPECT_EQ(currency("DADM_IMPPAGADO", donde), c.guardadoPagado);
            EXPECT_EQ(currency("DADM_IMPCUOTA", donde), c.guardadoAPagar);
            EXPECT_EQ(columna("DADM_MARCA", donde), QStringList{c.marca});
            // Shown again from what was stored.
            f.DBGrid0_HeadClick(1);
            datos()->Recordset().FindFirst(donde);
            EXPECT_EQ(caja("TxtImpoaPagar")->text(), QString::fromUtf8(c.mostradoAPagar));
        }
    }
};

// Under a comma locale a point is also read as the decimal sign, and a trailing $ is accepted.
// 1234,565 rounds to 1234,57. A settled -5 is stored as -50000 with mark CP.
TEST_F(AdminImportes, UnderADecimalCommaLocale)
{
    LocaleScope locale(comaDecimal());
    insertar({{hoy(), "PREVIO"}});
    abrir();
    guardar({
        {"12,5", "0", "12,50$", 125000, 0, "NC"},
        {"12.5", "12.5", "12,50$", 125000, 125000, "CT"},
        {"100", "0,50", "100,00$", 1000000, 5000, "CP"},
        {"100", "0.5", "100,00$", 1000000, 5000, "CP"},
        {"99,99$", "150", "99,99$", 999900, 1500000, "CE"},
        {"1234,565", "-5", "1234,57$", 12345700, -50000, "CP"},
    });
}

// Under a point locale, 0.75 settled against 0.50 owed is stored as CE.
TEST_F(AdminImportes, UnderADecimalPointLocale)
{
    LocaleScope locale(puntoDecimal());
    insertar({{hoy(), "PREVIO"}});
    abrir();
    guardar({
        {"12.5", "0", "12.50$", 125000, 0, "NC"},
        {"100", "40", "100.00$", 1000000, 400000, "CP"},
        {"100.00$", "100", "100.00$", 1000000, 1000000, "CT"},
        {"0.50", "0.75", "0.50$", 5000, 7500, "CE"},
    });
}

// The date shows for any positive settled amount, 0.5 included, and hides for 0 and -3. The last
// value leaves a difference of -3 - 100 = -103,00$.
TEST_F(AdminTest, LeavingTheSettledAmountShowsOrHidesTheSettlementDate)
{
    LocaleScope locale(comaDecimal());
    insertar({{hoy(), "X"}});
    FrmAdmAdmForm& f = abrir();
    f.Crear();
    auto* fechaPago = ctl<platform::DatePicker>("CmbFecCanc");
    EXPECT_FALSE(fechaPago->isVisibleTo(f.window()));
    escribir(caja("TxtImpoaPagar"), "100");
    for (auto [tecleado, visible] : {std::pair{"0,50", true}, std::pair{"0", false}, std::pair{"1", true},
                                     std::pair{"0.5", true}, std::pair{"-3", false}}) {
        SCOPED_TRACE(tecleado);
        escribir(caja("TxtImpoCanc"), QLatin1String(tecleado));
        EXPECT_EQ(fechaPago->isVisibleTo(f.window()), visible);
    }
    EXPECT_EQ(caja("TxtSaldo")->text(), "-103,00$");
    f.CmdCancel_Click();
}

// Each refusal shows one message, keeps the addition open and adds no row. The count stays at the
// one PREVIA row. After the three refusals the successful save adds no fourth message.
TEST_F(AdminTest, ASaveIsRefusedForNoAmountAndForLettersAndStaysOpen)
{
    LocaleScope locale(comaDecimal());
    insertar({{hoy(), "PREVIA"}});
    FrmAdmAdmForm& f = abrir();
    f.Crear();
    escribir(combo("CmbEmpresa"), "EDENOR");

    fakes.dialogs.answer(platform::vbOK);
    f.CmdOK_Click();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, kDatos);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Error de Datos..");
    EXPECT_EQ(contar("DAdmin"), 1);
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar); // the addition is as open as before OK
    EXPECT_TRUE(ctl<QPushButton>("CmdOK")->isEnabled());

    escribir(caja("TxtImpoaPagar"), "-4");
    fakes.dialogs.answer(platform::vbOK);
    f.CmdOK_Click();
    EXPECT_EQ(fakes.dialogs.messages().last().text, kDatos);

    // Letters are named with their box, never hidden behind a general error.
    escribir(caja("TxtImpoaPagar"), "doce");
    EXPECT_EQ(caja("TxtImpoaPagar")->text(), "doce");
    fakes.dialogs.answer(platform::vbOK);
    f.CmdOK_Click();
    EXPECT_EQ(fakes.dialogs.messages().last().text,
              "ERROR: El Imp.a Cancelar no es un importe: doce\r\n"
              "Escriba el importe con coma o punto decimal, por ejemplo 1234,56 o 1234.56.");
    EXPECT_EQ(fakes.dialogs.messages().last().title, "Error de Datos..");
    EXPECT_EQ(contar("DAdmin"), 1);
    EXPECT_TRUE(ctl<QPushButton>("CmdCancel")->isEnabled());

    // Mended, the same movement saves.
    escribir(caja("TxtImpoaPagar"), "12");
    f.CmdOK_Click();
    EXPECT_EQ(contar("DAdmin"), 2);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(fakes.dialogs.messages().size(), 3);
}

// Company and bank names are learned in capitals, the payment form as typed. Retyping the same
// name in other letters adds no second row. Clearing the box adds nothing.
TEST_F(AdminTest, TypedNamesAreLearnedOnceIntoTheirLookupTables)
{
    insertar({{hoy(), "PREVIA"}});
    FrmAdmAdmForm& f = abrir();
    const int fopas = contar("TFOPA");
    f.Crear();
    escribir(combo("CmbEmpresa"), "edesur");
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "EDESUR");
    escribir(combo("CmbEmpresa"), "Edesur");
    escribir(combo("CmbEmpresa"), "");
    EXPECT_EQ(contar("TEmpresas"), 1);
    EXPECT_EQ(contar("TEmpresas", "TEMP_EMPRESA = 'EDESUR'"), 1);

    // A cheque opens its number and bank and goes to the number.
    EXPECT_FALSE(caja("TxtCheque")->isEnabled());
    escribir(combo("CmbFOPA"), "cheque banco");
    EXPECT_TRUE(caja("TxtCheque")->isEnabled());
    EXPECT_TRUE(combo("CmbBanco")->isEnabled());
    EXPECT_EQ(contar("TFOPA"), fopas + 1);
    EXPECT_EQ(contar("TFOPA", "TFOP_FOPA = 'cheque banco'"), 1);

    escribir(combo("CmbBanco"), "banco del sur");
    EXPECT_EQ(combo("CmbBanco")->currentText(), "BANCO DEL SUR");
    // A connection of the test's own. The recordset is closed before it, and both are closed
    // before the form goes on using the database.
    db::Database db = base();
    db::Recordset banco = db.openRecordset("Select * From TBancos Where TBCO_NOMBCO = 'BANCO DEL SUR'");
    ASSERT_EQ(banco.RecordCount(), 1);
    QStringList fila;
    for (int i = 0; i < banco.FieldCount(); ++i)
        fila << banco.Fields(i).Value().toString();
    // The learned bank's first column holds the name's first eight letters. Its numeric columns
    // are filled with zeros.
    EXPECT_EQ(fila, (QStringList{"BANCO DE", "000", "BANCO DEL SUR", "BANCO DEL SUR", "00000", "000000000000000",
                                 "000000000000000"}));
    banco.Close();
    db.close();

    // Nothing typed, nothing learned.
    escribir(combo("CmbFOPA"), "");
    escribir(combo("CmbBanco"), "");
    EXPECT_EQ(contar("TFOPA"), fopas + 1);
    EXPECT_EQ(contar("TBancos"), 1);

    // Cancelled, the movement is gone but what was learned stays.
    f.CmdCancel_Click();
    EXPECT_EQ(contar("DAdmin"), 1);
    EXPECT_EQ(contar("TEmpresas"), 1);
    EXPECT_EQ(contar("TBancos"), 1);

    // Learned names are offered from the next movement on.
    f.Crear();
    EXPECT_GE(combo("CmbEmpresa")->findText("EDESUR"), 0);
    EXPECT_GE(combo("CmbBanco")->findText("BANCO DEL SUR"), 0);
    f.CmdCancel_Click();
}

// The 60 letters are stored as 50 capitals and are not learned as a company. The short "che" opens
// the cheque box and is stored as CHE.
TEST_F(AdminTest, ACompanyTooLongIsStoredCutAndNotLearned)
{
    insertar({{hoy(), "PREVIA"}});
    FrmAdmAdmForm& f = abrir();
    f.Crear();
    const QString larga = QString(60, QLatin1Char('a'));
    escribir(combo("CmbEmpresa"), larga);
    escribir(combo("CmbFOPA"), "che");
    EXPECT_TRUE(caja("TxtCheque")->isEnabled());
    escribir(caja("TxtImpoaPagar"), "10");
    f.CmdOK_Click();
    EXPECT_EQ(contar("TEmpresas"), 0);
    EXPECT_EQ(contar("DAdmin", "DADM_FOPA = 'CHE'"), 1);
    EXPECT_EQ(columna("DADM_EMPRESA", "DADM_FOPA = 'CHE'"), QStringList{QString(50, QLatin1Char('A'))});
}

TEST_F(AdminTest, ASaveStampsCategoryInstalmentsAndDates)
{
    insertar({{hoy(), "VINCULADA", 10000, 0, "S", "", "NC", "ID00007", "TRABAJO"}});
    FrmAdmAdmForm& f = abrir();
    // Fixes the time of the save so the stamped date and hour can be compared exactly.
    fakes.clock.set(QDate(2024, 3, 16), QTime(11, 22, 33));

    // A new unlinked movement belongs to the category in use.
    f.Crear();
    escribir(combo("CmbEmpresa"), "NUEVA");
    escribir(caja("TxtImpoaPagar"), "30");
    f.CmdOK_Click();
    const QString nueva = "DADM_EMPRESA = 'NUEVA'";
    // Unlinked, the movement takes the current category. Type E, one instalment and "Falso" are
    // stored as text.
    EXPECT_EQ(columna("DADM_IDAPLICA", nueva), QStringList{"GENERAL"});
    EXPECT_EQ(columna("DADM_VINCULO", nueva), QStringList{""});
    EXPECT_EQ(columna("DADM_FECALT", nueva), QStringList{"16/03/2024"});
    EXPECT_EQ(columna("DADM_HORALT", nueva), QStringList{"11:22:33"});
    EXPECT_EQ(columna("DADM_FECMOD", nueva), QStringList{"16/03/2024"});
    EXPECT_EQ(columna("DADM_TIPOMOV", nueva), QStringList{"E"});
    EXPECT_EQ(columna("DADM_CUOTAS", nueva), QStringList{"1"});
    EXPECT_EQ(columna("DADM_NOAVISAR", nueva), QStringList{"Falso"});

    // A linked one keeps its contact's category whatever is current, and an
    // older movement gets its instalment fields on any save.
    const QString vinculada = "DADM_EMPRESA = 'VINCULADA'";
    // The linked row keeps TRABAJO even though GENERAL is current. Its instalment amount equals
    // its 100,00 owed (1000000), and its creation date is left unchanged.
    datos()->Recordset().FindFirst(vinculada);
    ASSERT_EQ(etiqueta("LblIdCnt"), "ID00007");
    f.Cambiar();
    f.CmdOK_Click();
    EXPECT_EQ(columna("DADM_IDAPLICA", vinculada), QStringList{"TRABAJO"});
    EXPECT_EQ(columna("DADM_VINCULO", vinculada), QStringList{"ID00007"});
    EXPECT_EQ(columna("DADM_CUOPAG", vinculada), QStringList{"1"});
    EXPECT_EQ(currency("DADM_IMPCUOTA", vinculada), 1000000);
    EXPECT_EQ(columna("DADM_FECALT", vinculada), QStringList{"02/01/2024"});
}

// Coming back to the window while a movement is open (another window was
// clicked meanwhile) keeps what was typed instead of asking the view again.
TEST_F(AdminTest, AnOpenMovementSurvivesTheWindowsReactivation)
{
    insertar({{hoy(), "PREVIA"}});
    FrmAdmAdmForm& f = abrir();
    f.Crear();
    escribir(combo("CmbEmpresa"), "A MEDIO ESCRIBIR");
    escribir(caja("TxtImpoaPagar"), "9");
    // Called directly, as a return to the window would do. The open addition keeps its mode and
    // typed text, and it still saves.
    f.Form_Activate();
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(combo("CmbEmpresa")->currentText(), "A MEDIO ESCRIBIR");
    EXPECT_TRUE(ctl<QPushButton>("CmdOK")->isEnabled());
    f.CmdOK_Click();
    EXPECT_EQ(contar("DAdmin", "DADM_EMPRESA = 'A MEDIO ESCRIBIR'"), 1);
}

} // namespace
