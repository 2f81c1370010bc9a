// The largest totals the movements can give, shown whole in every amount
// box of the three summaries: a box that drops a leading digit shows
// another amount.
#include "summary_fixture.h"

#include "support/layout_check.h"

namespace {

class ImportesGrandes : public SummaryTest {
protected:
    // Fifteen-digit amounts, near the largest a movement can hold, in the
    // period of every summary (today is 15 March 2024): income
    // 444.444.444.444.444,44 half settled, expense 888.888.888.888.888,88.
    void movimientosGrandes()
    {
        insertar({
            {QDate(2024, 1, 10), "ALFA", 44444444444444444LL, 22222222222222222LL, "E", "EFECTIVO", "CP"},
            {QDate(2024, 1, 12), "BETA", 88888888888888888LL, 0, "S", "EFECTIVO", "NC"},
        });
    }
    // What the layout check finds cut among the amount boxes.
    static QStringList cortados(platform::Form& f)
    {
        QStringList fallas;
        for (const QString& falla : testing_support::layoutFaults(f.window()))
            if (falla.startsWith(QLatin1String("TxtTot")))
                fallas << falla;
        return fallas;
    }
};

TEST_F(ImportesGrandes, TheComparisonShowsItsNineTotalsWhole)
{
    movimientosGrandes();
    FrmAdmCIGForm& f = comparativo();
    f.CmdOK_Click();
    EXPECT_EQ(texto(f, "TxtTotPer(1)"), dinero("888888888888888.88$"));
    EXPECT_EQ(texto(f, "TxtTotFin(0)"), dinero("-444444444444444.44$"));
    EXPECT_TRUE(cortados(f).isEmpty()) << cortados(f).join(QLatin1Char('\n')).toStdString();
    // Back to small totals, the letters are as large as before.
    const double grande = de<QLineEdit>(f, "TxtTotPer(0)")->font().pointSizeF();
    {
        db::Database db = base();
        db.execute(QStringLiteral("DELETE FROM DAdmin"));
        db.close();
    }
    insertar({{QDate(2024, 1, 10), "ALFA", 1000, 0, "E", "EFECTIVO", "NC"}});
    f.CmdOK_Click();
    EXPECT_EQ(texto(f, "TxtTotPer(0)"), dinero("10.00$"));
    EXPECT_GT(de<QLineEdit>(f, "TxtTotPer(0)")->font().pointSizeF(), grande);
    EXPECT_TRUE(cortados(f).isEmpty()) << cortados(f).join(QLatin1Char('\n')).toStdString();
}

TEST_F(ImportesGrandes, TheSelectionAndTheMonthlyAccumulationShowTheirTotalsWhole)
{
    movimientosGrandes();
    FrmAdmXEmpForm& s = seleccion();
    s.CmdOK_Click();
    EXPECT_EQ(texto(s, "TxtTotPer"), dinero("-444444444444444.44$"));
    EXPECT_TRUE(cortados(s).isEmpty()) << cortados(s).join(QLatin1Char('\n')).toStdString();
    s.Unload();

    FrmAdmXMesForm& m = acumulado();
    m.CmdOK_Click();
    for (const char* opcionElegida : {"Opcion(0)", "Opcion(1)", "Opcion(2)"}) {
        opcion(m, QLatin1String(opcionElegida));
        EXPECT_TRUE(cortados(m).isEmpty()) << cortados(m).join(QLatin1Char('\n')).toStdString() << opcionElegida;
    }
    EXPECT_EQ(texto(m, "TxtTotPer"), dinero("-444444444444444.44$"));
}

// Two expenses of 500.000.000.000.000,00 for one company in the period: each
// fits the money type, their sum does not. Every total shows the exact sum
// with its sign, and a balance below zero reads red.
class TotalesFueraDelRango : public SummaryTest {
protected:
    void SetUp() override
    {
        SummaryTest::SetUp();
        insertar({
            {QDate(2024, 1, 10), "ALFA", 50000000000000000LL, 0, "S", "EFECTIVO", "NC"},
            {QDate(2024, 1, 20), "ALFA", 50000000000000000LL, 0, "S", "EFECTIVO", "NC"},
        });
    }
    static QString menosMil() { return dinero("-1000000000000000.00$"); }
    static QString mil() { return dinero("1000000000000000.00$"); }
    static QString rojo() { return QColor(255, 0, 0).name(); }
};

TEST_F(TotalesFueraDelRango, TheSelectionSumsThemExactly)
{
    FrmAdmXEmpForm& f = seleccion();
    f.CmdOK_Click();
    EXPECT_EQ(texto(f, "TxtTotPer"), menosMil());
    EXPECT_EQ(texto(f, "TxtTotal1"), menosMil());
    EXPECT_EQ(texto(f, "TxtTotFin"), menosMil());
    EXPECT_EQ(texto(f, "TxtTotal2"), dinero("0.00$"));
    EXPECT_EQ(fondo(f, "TxtTotFin"), rojo());
    EXPECT_EQ(fondo(f, "TxtTotal1"), rojo());
}

TEST_F(TotalesFueraDelRango, TheComparisonSumsThemExactly)
{
    FrmAdmCIGForm& f = comparativo();
    f.CmdOK_Click();
    EXPECT_EQ(texto(f, "TxtTotPer(1)"), mil());
    EXPECT_EQ(texto(f, "TxtTotal2(1)"), mil());
    EXPECT_EQ(texto(f, "TxtTotFin(0)"), menosMil());
    EXPECT_EQ(texto(f, "TxtTotFin(2)"), menosMil());
    EXPECT_EQ(fondo(f, "TxtTotFin(0)"), rojo());
    EXPECT_EQ(fondo(f, "TxtTotFin(2)"), rojo());
}

TEST_F(TotalesFueraDelRango, TheMonthlyAccumulationSumsThemExactly)
{
    FrmAdmXMesForm& f = acumulado();
    f.CmdOK_Click();
    for (int k : {0, 2}) {
        SCOPED_TRACE(k);
        platform::FlexGrid* g = grilla(f, k);
        ASSERT_EQ(g->Rows(), 3);
        EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("ALFA"));
        EXPECT_TRUE(fila(g, 1).contains(menosMil())) << fila(g, 1).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(g->TextMatrix(1, g->Cols() - 1), menosMil());
        EXPECT_EQ(g->TextMatrix(2, g->Cols() - 1), menosMil());
    }
    EXPECT_EQ(texto(f, "TxtTotPer"), menosMil());
    EXPECT_EQ(texto(f, "TxtTotPerD"), menosMil());
    EXPECT_EQ(texto(f, "TxtTotPerC"), dinero("0.00$"));
}

} // namespace
