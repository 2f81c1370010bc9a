// The monthly accumulation's totals in its workbook, read back with
// openpyxl: each cell is what the window shows, as the number it reads
// when a sheet keeps its digits, as its text otherwise; never another
// number. Also the months nothing reached, which the window shows as "0".
#include "summary_fixture.h"

#include "output/output_wiring.h"
#include "platform/services/messagebox.h"
#include "support/external_tool.h"
#include "support/real_workbooks.h"


namespace {

class TotalesEnPlanilla : public SummaryTest {
protected:
    void SetUp() override
    {
        SummaryTest::SetUp();
        registerOutputProcedures();
    }

    // Written past the engine, as another program would: n movements of
    // one amount (ten-thousandths, as the file keeps money) for one company,
    // due this month.
    void muchos(int n, qint64 diezmilesimos, const char* tipo = "E")
    {
        escribirCrudo(QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO DAdmin (DADM_FECVTO, DADM_FECDOC, DADM_EMPRESA, DADM_TIPOMOV, DADM_TIPO, "
                          "DADM_TIPDOC, DADM_DOCUM, DADM_IMPAPAG, DADM_IMPPAGADO, DADM_MARCA, DADM_IDAPLICA) "
                          "SELECT '2024-03-10', '2024-03-10', 'GIGANTE', '%2', 'F', 'FAC', 'G-' || i, %3, 0, "
                          "'NC', 'GENERAL' FROM n")
                          .arg(n)
                          .arg(QLatin1String(tipo))
                          .arg(diezmilesimos));
    }

    // The click of the window's Excel button, answered as a person does:
    // OK, the template, the first row. The cells of the workbook shown.
    QJsonObject exportar(FrmAdmXMesForm& f)
    {
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/ConsultasGrales.xls"));
        fakes.dialogs.type(QStringLiteral("1"));
        f.CmdExcel_Click();
        for (auto it = fakes.desktop.calls().crbegin(); it != fakes.desktop.calls().crend(); ++it)
            if (it->args.value(0).endsWith(QStringLiteral(".xlsx")))
                return testing_support::workbookCells(it->args.value(0));
        ADD_FAILURE() << "no workbook shown";
        return {};
    }

    // Grid cell (r, c) in the sheet: the titles on row 4 (start row 1), the
    // grid's first row on row 5.
    static QString celda(int r, int c) { return QChar(u'A' + c) + QString::number(4 + r); }

    testing_support::RealWorkbooks libros;
};

// A hundred thousand movements of the largest amount in one month, two
// hundred of an amount another program stored far above it, three at the
// end of what money holds: the month's cell, its company's accumulated
// total and the monthly total row, in the window and in the workbook.
TEST_F(TotalesEnPlanilla, TheAccumulationsTotalsAreTheWindowsInTheWorkbook)
{
    const struct Caso {
        int movimientos;
        qint64 importe;
        const char* total;   // as the window shows it, with a point
        QVariant enPlanilla; // a number, or nothing: the text as shown
    } casos[] = {
        {100000, 10'000'000'000'000'000LL, "100000000000000000.00$", 1e17},
        {200, 9'000'000'000'000'000'000LL, "180000000000000000.00$", 1.8e17},
        {3, 9'223'372'036'854'775'807LL, "2767011611056432.74$", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        {
            db::Database db = base();
            db.execute(QStringLiteral("DELETE FROM DAdmin"));
            db.close();
        }
        muchos(c.movimientos, c.importe);
        FrmAdmXMesForm& f = acumulado();
        f.CmdOK_Click();
        platform::FlexGrid* g = grilla(f, 0);
        ASSERT_EQ(g->Rows(), 3);
        const int marzo = 12, acumulado = 13;
        const QString total = dinero(c.total);
        for (int r : {1, 2})
            for (int col : {marzo, acumulado})
                EXPECT_EQ(g->TextMatrix(r, col), total) << r << "," << col;
        EXPECT_EQ(texto(f, "TxtTotPer"), total);

        const QJsonObject celdas = exportar(f);
        ASSERT_FALSE(celdas.isEmpty());
        EXPECT_EQ(celdas.value(celda(1, 0)).toObject().value("value").toString(), QStringLiteral("GIGANTE"));
        for (int r : {1, 2})
            for (int col : {marzo, acumulado}) {
                const QJsonObject leida = celdas.value(celda(r, col)).toObject();
                if (c.enPlanilla.isValid()) {
                    EXPECT_EQ(leida.value("type").toString(), QStringLiteral("float")) << r << "," << col;
                    EXPECT_EQ(leida.value("value").toDouble(), c.enPlanilla.toDouble()) << r << "," << col;
                } else {
                    EXPECT_EQ(leida.value("type").toString(), QStringLiteral("str")) << r << "," << col;
                    EXPECT_EQ(leida.value("value").toString(), total) << r << "," << col;
                }
            }
        f.Unload();
    }
}

// A month nothing reached shows "0", one reached with nothing settled
// "0,00$": both are the number zero in the workbook, as is any other
// amount the window shows.
TEST_F(TotalesEnPlanilla, EmptyMonthsAreTheNumberZeroAsTheWindowsOtherZeros)
{
    insertar({{QDate(2024, 3, 10), "ALFA", 10000, 0, "E", "EFECTIVO", "NC"}});
    FrmAdmXMesForm& f = acumulado();
    f.CmdOK_Click();
    opcion(f, QStringLiteral("Opcion(1)")); // what was settled: nothing
    platform::FlexGrid* g = grilla(f, 1);
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("0"));
    EXPECT_EQ(g->TextMatrix(1, 12), dinero("0.00$"));

    const QJsonObject celdas = exportar(f);
    ASSERT_FALSE(celdas.isEmpty());
    for (int r : {1, 2})
        for (int col = 1; col <= 13; ++col) {
            const QJsonObject leida = celdas.value(celda(r, col)).toObject();
            EXPECT_EQ(leida.value("type").toString(), QStringLiteral("int")) << r << "," << col << ": " << g->TextMatrix(r, col).toStdString();
            EXPECT_EQ(leida.value("value").toDouble(), 0.0) << r << "," << col;
        }
    EXPECT_EQ(celdas.value(celda(1, 0)).toObject().value("value").toString(), QStringLiteral("ALFA"));
}

} // namespace
