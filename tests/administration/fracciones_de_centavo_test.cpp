// Amounts another program stored with fractions of a cent: 1,0049 due of
// which 0,0051 settled, shown as 1,00$ and 0,01$, so 0,99$ still open. A
// movement counts that way in every total, whether the selection lists it
// in its period or brings it forward, and the accumulation's pending grid
// is its first grid less its second.
#include "summary_fixture.h"

namespace {

class FraccionesDeCentavo : public SummaryTest {
protected:
    void SetUp() override
    {
        SummaryTest::SetUp();
        // A hundred in December and a hundred in January, written past the
        // engine as another program writes them.
        for (const char* vto : {"2023-12-10", "2024-01-10"})
            escribirCrudo(QStringLiteral(
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                              "INSERT INTO DAdmin (DADM_FECVTO, DADM_FECDOC, DADM_EMPRESA, DADM_TIPOMOV, DADM_TIPO, "
                              "DADM_TIPDOC, DADM_DOCUM, DADM_IMPAPAG, DADM_IMPPAGADO, DADM_MARCA, DADM_IDAPLICA) "
                              "SELECT '%1', '%1', 'CENTAVOS', 'E', 'F', 'FAC', 'C-' || i, 10049, 51, 'CP', "
                              "'GENERAL' FROM n")
                              .arg(QLatin1String(vto)));
    }
};

TEST_F(FraccionesDeCentavo, AMovementCountsAsShownInThePeriodOrBroughtForward)
{
    const struct Caso {
        QDate desde, hasta;
        int filas;
        const char* totales[5]; // brought forward, period, to settle, settled, pending
    } casos[] = {
        {QDate(2023, 12, 1), QDate(2024, 1, 31), 200, {"0.00$", "200.00$", "200.00$", "2.00$", "198.00$"}},
        {QDate(2024, 1, 1), QDate(2024, 1, 31), 100, {"99.00$", "100.00$", "199.00$", "1.00$", "198.00$"}},
        {QDate(2024, 2, 1), QDate(2024, 2, 29), 0, {"198.00$", "0.00$", "198.00$", "0.00$", "198.00$"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde.toString(Qt::ISODate).toStdString());
        FrmAdmXEmpForm& s = mostrar(FrmAdmXEmp(), c.desde, c.hasta, 1, 0);
        s.CmdOK_Click();
        platform::FlexGrid* g = grilla(s);
        ASSERT_EQ(g->Rows(), c.filas + 1);
        if (c.filas > 0) {
            EXPECT_EQ(g->TextMatrix(1, 7), dinero("1.00$"));
            EXPECT_EQ(g->TextMatrix(1, 8), dinero("0.01$"));
        }
        const char* cajas[] = {"TxtTotIni", "TxtTotPer", "TxtTotal1", "TxtTotal2", "TxtTotFin"};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(texto(s, QLatin1String(cajas[k])), dinero(c.totales[k])) << cajas[k];
        s.Unload();
    }
}

TEST_F(FraccionesDeCentavo, ThePendingGridIsTheFirstLessTheSecond)
{
    FrmAdmXMesForm& m = acumulado();
    m.CmdOK_Click();
    const int diciembre = 9, enero = 10, acumulado = 13;
    for (int col : {diciembre, enero, acumulado}) {
        SCOPED_TRACE(col);
        const int meses = col == acumulado ? 2 : 1;
        EXPECT_EQ(grilla(m, 0)->TextMatrix(1, col), dinero(meses == 2 ? "200.00$" : "100.00$"));
        EXPECT_EQ(grilla(m, 1)->TextMatrix(1, col), dinero(meses == 2 ? "2.00$" : "1.00$"));
        EXPECT_EQ(grilla(m, 2)->TextMatrix(1, col), dinero(meses == 2 ? "198.00$" : "99.00$"));
    }
    EXPECT_EQ(texto(m, "TxtTotPerD"), dinero("198.00$"));
}

} // namespace
