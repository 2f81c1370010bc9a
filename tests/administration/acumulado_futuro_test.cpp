// A company whose movements in the monthly accumulation's window all fall
// due after the current month: it adds to no month, yet it has its row, is
// counted among the items and in the position label.
#include "summary_fixture.h"

namespace {

class AcumuladoFuturo : public SummaryTest {};

TEST_F(AcumuladoFuturo, ACompanyDueOnlyAfterThisMonthStillHasItsRow)
{
    LocaleScope locale(comaDecimal());
    // Today is 15 March 2024; three months show January to March.
    insertar({
        {QDate(2024, 2, 10), "ALFA", 10000, 0, "E", "", "NC"},
        {QDate(2024, 6, 1), "ALFA", 7000, 0, "E", "", "NC"}, // after March: in no month
        {QDate(2024, 4, 5), "BETA", 5000, 0, "S", "", "NC"},
        {QDate(2025, 1, 20), "BETA", 900, 0, "E", "", "NC"},
        {QDate(2024, 3, 1), "GAMA", 2500, 1000, "E", "", "CP"},
    });
    FrmAdmXMesForm& f = acumulado();
    de<QLineEdit>(f, QStringLiteral("TxtMeses"))->setText(QStringLiteral("3"));
    f.CmdOK_Click();

    const QString total = QStringLiteral("Total Mensual.....-->");
    const QList<QStringList> filas = {
        {"ALFA", "0", "100,00$", "0", "100,00$"},
        {"BETA", "0", "0", "0", "0,00$"},
        {"GAMA", "0", "0", "25,00$", "25,00$"},
        {total, "0,00$", "100,00$", "25,00$", "125,00$"},
    };
    platform::FlexGrid* g = grilla(f, 0);
    ASSERT_EQ(g->Rows(), filas.size() + 1);
    for (int r = 0; r < filas.size(); ++r)
        EXPECT_EQ(fila(g, r + 1), filas[r]) << "row " << r + 1;
    // The settled and pending grids have the same rows.
    for (int i : {1, 2})
        EXPECT_EQ(columnaGrilla(grilla(f, i), 0), (QStringList{"ALFA", "BETA", "GAMA", total})) << i;
    EXPECT_EQ(fila(grilla(f, 2), 2).mid(1), (QStringList{"0", "0", "0", "0,00$"}));
    EXPECT_EQ(texto(f, "TxtTotMov"), "3");
    EXPECT_EQ(texto(f, "TxtTotPer"), "125,00$");
    EXPECT_EQ(de<QLabel>(f, "LblInforeg")->text(), "  <3> de <5> Regs. de Movimientos de Administracion (60%)");

    // A company drilled down from its row, though it has nothing to show
    // in these months.
    g->setRow(2);
    g->setCol(0);
    f.FlxGrd0_DblClick();
    FrmAdmXEmpForm& s = FrmAdmXEmp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window(), 2000));
    EXPECT_EQ(filtro(s, "CmbEmpresa")->currentText(), "BETA");
}

} // namespace
