// The monthly accumulation: the month columns for 1, 6 and 12 months in
// March, the rows per company with their accumulated totals, the monthly
// total rows and the period totals of the three grids, the months box, the
// option shown, and the drill-down to a company's movements.
#include "summary_fixture.h"

#include "shared/ModGrilla.h"

#include <QPushButton>

namespace {

// Today is fixed by the fixture, so every month window below is counted back from March 2024;
// amounts are in hundredths, 10000 being 100,00.
class Acumulado : public SummaryTest {
protected:
    // Today is 15 March 2024.
    void movimientosPorMes()
    {
        // In March ALFA takes in 100 and pays out 30, net 70; January adds 10; BETA pays out 50 in
        // December and takes in 7 in April 2023; GAMA's movement is thirteen months back and so
        // outside even twelve months.
        insertar({
            {QDate(2024, 3, 5), "ALFA", 10000, 0, "E", "", "NC"},
            {QDate(2024, 3, 20), "ALFA", 3000, 3000, "S", "", "CT"},
            {QDate(2024, 1, 10), "ALFA", 1000, 0, "E", "", "NC"},
            {QDate(2024, 4, 2), "ALFA", 4000, 0, "E", "", "NC"}, // next month: in no column
            {QDate(2023, 12, 15), "BETA", 5000, 2000, "S", "", "CP"},
            {QDate(2023, 4, 1), "BETA", 700, 0, "E", "", "NC"},
            {QDate(2023, 3, 31), "GAMA", 500, 0, "E", "", "NC"}, // thirteen months back
        });
    }
    // The months box only sets the count; CmdOK_Click is what computes the grids again.
    void meses(FrmAdmXMesForm& f, const QString& n)
    {
        de<QLineEdit>(f, QStringLiteral("TxtMeses"))->setText(n);
        f.CmdOK_Click();
    }
};

TEST_F(Acumulado, MonthColumnsForOneSixAndTwelveMonths)
{
    LocaleScope locale(comaDecimal());
    movimientosPorMes();
    FrmAdmXMesForm& f = acumulado();
    const QString total = QStringLiteral("Total Mensual.....-->");
    // One case per months value: the first date, the header row, the company rows then the total
    // row of the first grid, and the period total.
    struct Caso {
        const char* meses;
        const char* desde;
        QStringList titulos;
        QList<QStringList> filas; // FlxGrd0, company rows then the total row
        const char* periodo;
    } casos[] = {
        {"1", "01/03/2024", {"Empresa/Concepto", "Marzo", "Tot.Acum."},
         {{"ALFA", "70,00$", "70,00$"}, {total, "70,00$", "70,00$"}}, "70,00$"},
        {"6", "01/10/2023",
         {"Empresa/Concepto", "Octubre", "Noviembre", "Diciembre", "Enero", "Febrero", "Marzo", "Tot.Acum."},
         {{"ALFA", "0", "0", "0", "10,00$", "0", "70,00$", "80,00$"},
          {"BETA", "0", "0", "-50,00$", "0", "0", "0", "-50,00$"},
          {total, "0,00$", "0,00$", "-50,00$", "10,00$", "0,00$", "70,00$", "30,00$"}},
         "30,00$"},
        {"12", "01/04/2023",
         {"Empresa/Concepto", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre",
          "Diciembre", "Enero", "Febrero", "Marzo", "Tot.Acum."},
         {{"ALFA", "0", "0", "0", "0", "0", "0", "0", "0", "0", "10,00$", "0", "70,00$", "80,00$"},
          {"BETA", "7,00$", "0", "0", "0", "0", "0", "0", "0", "-50,00$", "0", "0", "0", "-43,00$"},
          {total, "7,00$", "0,00$", "0,00$", "0,00$", "0,00$", "0,00$", "0,00$", "0,00$", "-50,00$", "10,00$", "0,00$",
           "70,00$", "37,00$"}},
         "37,00$"},
    };
    // The same form is reused, so each case also checks that the previous count's columns and rows
    // leave nothing behind.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.meses);
        meses(f, QLatin1String(k.meses));
        EXPECT_EQ(texto(f, "TxtFDesde"), k.desde);
        platform::FlexGrid* g = grilla(f, 0);
        EXPECT_EQ(fila(g, 0), k.titulos);
        ASSERT_EQ(g->Rows(), k.filas.size() + 1);
        for (int r = 0; r < k.filas.size(); ++r)
            EXPECT_EQ(fila(g, r + 1), k.filas[r]) << "row " << r + 1;
        EXPECT_EQ(texto(f, "TxtTotPer"), k.periodo);
        // The movement count is the number of company rows, one less than the rows listed because
        // of the total row: six months give ALFA and BETA, 2.
        EXPECT_EQ(texto(f, "TxtTotMov"), QString::number(k.filas.size() - 1));
    }
}

// The settled grid holds what was paid and the pending grid what is still open: ALFA's 30 paid out
// is settled, its 100 income is pending, and BETA's 50 splits into 20 paid and 30 still owed.
TEST_F(Acumulado, TheThreeGridsAndTheirPeriodTotals)
{
    movimientosPorMes();
    FrmAdmXMesForm& f = acumulado();
    meses(f, QStringLiteral("6"));
    // Settled: ALFA paid out 30 in March; BETA 20 in December.
    EXPECT_EQ(fila(grilla(f, 1), 1).mid(1), (QStringList{"0", "0", "0", dinero("0.00$"), "0", dinero("-30.00$"),
                                                          dinero("-30.00$")}));
    EXPECT_EQ(fila(grilla(f, 1), 2).mid(1), (QStringList{"0", "0", dinero("-20.00$"), "0", "0", "0", dinero("-20.00$")}));
    EXPECT_EQ(texto(f, "TxtTotPerC"), dinero("-50.00$"));
    // Pending: ALFA's income still open, BETA's 30 still to pay.
    EXPECT_EQ(fila(grilla(f, 2), 1).mid(1), (QStringList{"0", "0", "0", dinero("10.00$"), "0", dinero("100.00$"),
                                                          dinero("110.00$")}));
    // Pending total: ALFA 10 + 100 = 110, BETA −30, so 80.
    EXPECT_EQ(texto(f, "TxtTotPerD"), dinero("80.00$"));
    // Two companies of seven stored movements: 2 / 7 = 28,6 %, shown rounded to 29 %.
    EXPECT_EQ(de<QLabel>(f, "LblInforeg")->text(), "  <2> de <7> Regs. de Movimientos de Administracion (29%)");

    // The option switches grid and total without computing again.
    EXPECT_FALSE(grilla(f, 0)->isHidden());
    EXPECT_TRUE(grilla(f, 1)->isHidden());
    EXPECT_TRUE(grilla(f, 2)->isHidden());
    // Choosing option 2 shows the pending grid and its total and records the choice in LK_OptEDef.
    opcion(f, "Opcion(2)");
    EXPECT_TRUE(grilla(f, 0)->isHidden());
    EXPECT_FALSE(grilla(f, 2)->isHidden());
    EXPECT_TRUE(de<QLineEdit>(f, "TxtTotPer")->isHidden());
    EXPECT_FALSE(de<QLineEdit>(f, "TxtTotPerD")->isHidden());
    EXPECT_EQ(f.LK_OptEDef, 2);
    EXPECT_EQ(texto(f, "TxtTotPerD"), dinero("80.00$"));
}

TEST_F(Acumulado, NoMovementInTheWindowLeavesOneTotalRowOfZeros)
{
    LocaleScope locale(comaDecimal());
    // A single movement from January 2023 lies outside three months back from March.
    insertar({{QDate(2023, 1, 10), "VIEJA", 1000, 0, "E"}});
    FrmAdmXMesForm& f = acumulado();
    meses(f, QStringLiteral("3"));
    for (int i = 0; i < 3; ++i) {
        platform::FlexGrid* g = grilla(f, i);
        // Header plus the total row only: every grid keeps its total row even with no company.
        ASSERT_EQ(g->Rows(), 2);
        EXPECT_EQ(fila(g, 0).last(), "Tot.Acum.");
        EXPECT_EQ(fila(g, 1), (QStringList{"Total Mensual.....-->", "0", "0", "0", "0"}));
    }
    EXPECT_EQ(texto(f, "TxtTotMov"), "0");
    for (const char* n : {"TxtTotPer", "TxtTotPerC", "TxtTotPerD"})
        EXPECT_EQ(texto(f, QLatin1String(n)), "0,00$") << n;
}

TEST_F(Acumulado, TheMonthsBoxKeepsOneToTwelve)
{
    FrmAdmXMesForm& f = acumulado();
    auto* caja = de<QLineEdit>(f, "TxtMeses");
    EXPECT_EQ(caja->text(), "12");
    EXPECT_EQ(de<QLabel>(f, "LblMesAct")->text(), "Marzo");
    // Above 12 falls back to 12, 0 rises to 1, an empty or non-number entry becomes 12, and 4 is
    // kept.
    for (const auto& [escrito, queda] : {std::pair{"15", "12"}, {"0", "1"}, {"", "12"}, {"abc", "12"}, {"4", "4"}}) {
        caja->setText(QLatin1String(escrito));
        EXPECT_EQ(caja->text(), queda) << escrito;
    }
    EXPECT_EQ(GL_CantMeses, 4);
    // Four months ending in March start in December, so the first date is 01/12/2023.
    EXPECT_EQ(texto(f, "TxtFDesde"), "01/12/2023");
}

TEST_F(Acumulado, AStatusBeyondTheGridsShowsTheAmountsToPay)
{
    // States 3, 4 and 5 have no grid of their own and open on option 0; each form is unloaded
    // before the next one is opened.
    for (qint16 estado : {3, 4, 5}) {
        FrmAdmXMesForm& f = acumulado(estado);
        EXPECT_TRUE(de<QRadioButton>(f, "Opcion(0)")->isChecked()) << estado;
        EXPECT_EQ(f.LK_OptEDef, 0);
        f.Unload();
    }
    FrmAdmXMesForm& f = acumulado(1);
    EXPECT_TRUE(de<QRadioButton>(f, "Opcion(1)")->isChecked());
}

// A company's accumulated total is the sum of every one of its month cells:
// a cell that does not read as an amount is not taken for nothing, and the
// failure goes to the window that asked for the total.
TEST_F(Acumulado, ACompanyTotalIsNeverMadeWithoutAMonthItCannotRead)
{
    LocaleScope locale(comaDecimal());
    movimientosPorMes();
    FrmAdmXMesForm& f = acumulado();
    meses(f, QStringLiteral("3"));
    platform::FlexGrid* g = grilla(f, 0);
    // Three months show January, February and March: 10 + 0 + 70 = 80 for ALFA.
    ASSERT_EQ(fila(g, 1), (QStringList{"ALFA", "10,00$", "0", "70,00$", "80,00$"}));
    g->setTextMatrix(1, 1, QStringLiteral("diez"));
    // GL_Indice picks row 1, ALFA, as the row whose total CerrarFilaEmpresa makes.
    GL_Indice = 1;
    // The unreadable January cell must raise an error, not count as zero, and the total cell keeps
    // its earlier 80,00$.
    EXPECT_ANY_THROW(CerrarFilaEmpresa(f));
    EXPECT_EQ(g->TextMatrix(1, 4), "80,00$") << "no total without January";
}

TEST_F(Acumulado, ACompanyRowDrillsDownWithTheOpenersPeriod)
{
    movimientosPorMes();
    FrmAdmXMesForm& f = acumulado();
    meses(f, QStringLiteral("6"));
    platform::FlexGrid* g = grilla(f, 0);
    // The total row is no company.
    g->setRow(3);
    g->setCol(0);
    f.FlxGrd0_DblClick();
    EXPECT_TRUE(f.IsLoaded());

    g->setRow(2);
    f.FlxGrd0_DblClick();
    FrmAdmXEmpForm& s = FrmAdmXEmp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window(), 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.IsLoaded(); }, 2000));
    EXPECT_EQ(filtro(s, "CmbEmpresa")->currentText(), "BETA");
    // The company form takes its first date from desde(), not from the months chosen here.
    EXPECT_EQ(de<platform::DatePicker>(s, "CmbFDesde")->date(), desde()) << "the opener's period, not the months";
}

} // namespace
