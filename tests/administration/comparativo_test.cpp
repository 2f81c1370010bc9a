// The income and expense comparison: its rows and nine totals over a
// period across the year's end under both decimal notations, its filters,
// the drill-down to the movement selection of a row's company, and the
// period it hands on.
#include "summary_fixture.h"

#include <QPushButton>

namespace {

class Comparativo : public SummaryTest {
protected:
    // The boxes are read in this order: income to collect, collected and still due; then expense
    // to pay, paid and still due; then the three final balances.
    QStringList totales(FrmAdmCIGForm& f)
    {
        QStringList t;
        for (const char* n : {"TxtTotPer(0)", "TxtTotal1(0)", "TxtTotal2(0)", "TxtTotPer(1)", "TxtTotal1(1)",
                              "TxtTotal2(1)", "TxtTotFin(0)", "TxtTotFin(1)", "TxtTotFin(2)"})
            t << texto(f, QLatin1String(n));
        return t;
    }
    // Each amount, written with a point, goes through dinero, so one list of expected totals
    // serves both locales.
    static QStringList enLocale(std::initializer_list<const char*> textos)
    {
        QStringList t;
        for (const char* x : textos)
            t << dinero(x);
        return t;
    }
};

// Four of the eight stored movements fall in the period, hence 50%. The balances are 1050,60 −
// 320,25 = 730,35 and 1000,50 − 125,00 = 875,50, both shown on green. The last is 50,10 − 195,25 =
// -145,15, shown on red.
TEST_F(Comparativo, NineTotalsOfAPeriodAcrossTheYearsEnd)
{
    movimientosDelAnio();
    for (const QLocale& locale : {comaDecimal(), puntoDecimal()}) {
        LocaleScope enEste(locale);
        SCOPED_TRACE(locale.name().toStdString());
        FrmAdmCIGForm& f = comparativo();
        f.CmdOK_Click();
        platform::FlexGrid* g = grilla(f);
        EXPECT_EQ(columnaGrilla(g, 0), (QStringList{"ALFA", "BETA", "GAMA", "BETA"}));
        // Income and expense in their own columns, both as stored.
        EXPECT_EQ(fila(g, 1).mid(7, 4), (QStringList{dinero("1000.50$"), dinero("1000.50$"), "", ""}));
        EXPECT_EQ(fila(g, 2).mid(7, 4), (QStringList{"", "", dinero("300.25$"), dinero("100.00$")}));
        // To collect 1050,60 of which 1000,50 came in; to pay 320,25 of
        // which 125 went out; balances 730,35, 875,50 and -145,15.
        EXPECT_EQ(totales(f), enLocale({"1050.60$", "1000.50$", "50.10$", "320.25$", "125.00$", "195.25$", "730.35$",
                                        "875.50$", "-145.15$"}));
        EXPECT_EQ(fondo(f, "TxtTotFin(0)"), "#008000");
        EXPECT_EQ(fondo(f, "TxtTotFin(1)"), "#008000");
        EXPECT_EQ(fondo(f, "TxtTotFin(2)"), "#ff0000");
        EXPECT_EQ(texto(f, "TxtTotMov"), "4");
        EXPECT_EQ(de<QLabel>(f, "LblInforeg")->text(), "  <4> de <8> Regs. de Movim.de Administracion (50%)");
        // A pending row's text colour is 255; a settled one's is not.
        EXPECT_EQ(colorTexto(g, 2, 0), 255) << "pending rows read red";
        EXPECT_NE(colorTexto(g, 1, 0), 255);
        f.Unload();
    }
}

// Each case sets company, type and status together and checks the document numbers left in column
// 2.
TEST_F(Comparativo, CompanyTypeAndStatusNarrowTheRows)
{
    movimientosDelAnio();
    FrmAdmCIGForm& f = comparativo();
    auto* tipo = de<QComboBox>(f, "CmbTipo");
    EXPECT_EQ(tipo->currentText(), "") << "no type chosen at first";
    const struct {
        const char* empresa;
        int tipo; // index in the type list, -1 none
        const char* estado;
        QStringList documentos;
    } casos[] = {
        {"BETA", -1, "OptSelEst(0)", {"F-2", "F-4"}},
        {"beta", -1, "OptSelEst(0)", {"F-2", "F-4"}}, // letter case aside, as the database compares
        {"", 1, "OptSelEst(0)", {"F-2"}},             // "V"
        {"", 0, "OptSelEst(0)", {"F-1", "F-3", "F-4"}}, // "F"
        {"", -1, "OptSelEst(2)", {"F-2", "F-3"}},     // pending: no CE, no CT
        {"", -1, "OptSelEst(4)", {"F-4"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.empresa) + " " + k.estado);
        filtro(f, "CmbEmpresa")->setEditText(QLatin1String(k.empresa));
        tipo->setCurrentIndex(k.tipo);
        opcion(f, QLatin1String(k.estado));
        f.CmdOK_Click();
        EXPECT_EQ(columnaGrilla(grilla(f), 2), k.documentos);
    }
    // The last case chose OptSelEst(4), and its index is kept for the next summaries opened.
    EXPECT_EQ(f.LK_OptEDef, 4) << "the status chosen is remembered for the moves";
}

// A period whose start follows its end, 20 January to 10 January, selects nothing. The grid keeps
// only its header row, and all nine totals are zero, with the balances on green.
TEST_F(Comparativo, NothingToCompareShowsZerosOnGreen)
{
    LocaleScope locale(comaDecimal());
    movimientosDelAnio();
    FrmAdmCIGForm& f = comparativo();
    de<platform::DatePicker>(f, "CmbFDesde")->setValue(QDate(2024, 1, 20));
    de<platform::DatePicker>(f, "CmbFHasta")->setValue(QDate(2024, 1, 10));
    f.CmdOK_Click();
    EXPECT_EQ(grilla(f)->Rows(), 1);
    EXPECT_EQ(totales(f), QStringList(9, QStringLiteral("0,00$")));
    for (const char* n : {"TxtTotFin(0)", "TxtTotFin(1)", "TxtTotFin(2)"})
        EXPECT_EQ(fondo(f, QLatin1String(n)), "#008000") << n;
    EXPECT_EQ(de<QLabel>(f, "LblInforeg")->text(), "  <0> de <8> Regs. de Movim.de Administracion (0%)");
}

// A double click on BETA's row opens the selection for BETA, with the same period and the pending
// status, and unloads the comparison. Accepting there lists only F-2.
TEST_F(Comparativo, ARowDrillsDownToTheSelectionOfItsCompany)
{
    movimientosDelAnio();
    FrmAdmCIGForm& f = comparativo(QString(), 1, 0);
    opcion(f, "OptSelEst(2)");
    f.CmdOK_Click();
    platform::FlexGrid* g = grilla(f);
    ASSERT_EQ(g->TextMatrix(1, 0), "BETA");
    g->setRow(1);
    g->setCol(3);
    f.FlxGrd0_DblClick();

    FrmAdmXEmpForm& s = FrmAdmXEmp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window(), 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.IsLoaded(); }, 2000)) << "the comparison gives way";
    EXPECT_EQ(filtro(s, "CmbEmpresa")->currentText(), "BETA");
    EXPECT_EQ(de<platform::DatePicker>(s, "CmbFDesde")->date(), desde());
    EXPECT_EQ(de<platform::DatePicker>(s, "CmbFHasta")->date(), hasta());
    EXPECT_TRUE(de<QRadioButton>(s, "OptSelEst(2)")->isChecked());
    s.CmdOK_Click();
    EXPECT_EQ(columnaGrilla(grilla(s), 2), (QStringList{"F-2"})) << "BETA's pending movement of the period";
}

// Leaving the from-date picker stores its date in LK_FecDesde. CmdSMes then hands that date and
// the company GAMA to the accumulation.
TEST_F(Comparativo, APickerLeftHandsItsDateOn)
{
    movimientosDelAnio();
    FrmAdmCIGForm& f = comparativo("GAMA");
    auto* desdePicker = de<platform::DatePicker>(f, "CmbFDesde");
    desdePicker->setFocus();
    desdePicker->setValue(QDate(2023, 6, 1));
    de<QComboBox>(f, "CmbEmpresa")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.LK_FecDesde, QDate(2023, 6, 1));

    de<QPushButton>(f, "CmdSMes")->click();
    FrmAdmXMesForm& m = FrmAdmXMes();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.window(), 2000));
    EXPECT_EQ(m.LK_Empresa, "GAMA");
    EXPECT_EQ(m.LK_FecDesde, QDate(2023, 6, 1));
}

} // namespace
