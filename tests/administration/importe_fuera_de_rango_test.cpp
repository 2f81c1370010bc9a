// Amounts another program stored that a movement cannot take: a real far
// beyond what money holds (1e20 where money keeps ten-thousandths) and one
// above the largest amount (two trillion). The first is never shown or
// summed as another amount: its cell says "fuera de rango" and every total
// that would hold it "sin total". Either movement can be opened, corrected
// in its box, settled or deleted.
#include "summary_fixture.h"

#include "output/output_wiring.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/dbgrid.h"
#include "support/external_tool.h"
#include "support/real_workbooks.h"

#include <QPushButton>

namespace {

const QString kFuera = QStringLiteral("fuera de rango");
const QString kSinTotal = QStringLiteral("sin total");

class ImporteFueraDeRango : public SummaryTest {
protected:
    void SetUp() override
    {
        SummaryTest::SetUp();
        QLocale::setDefault(comaDecimal());
    }
    void TearDown() override
    {
        SummaryTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    void guardarCrudo(const char* documento, const char* campo, const char* valor)
    {
        escribirCrudo(QStringLiteral("UPDATE DAdmin SET %1 = %2 WHERE DADM_DOCUM = '%3'")
                          .arg(QLatin1String(campo), QLatin1String(valor), QLatin1String(documento)));
    }

    // In the period of the summaries: an income of 100 of which 40 settled,
    // an expense of 30, and an expense stored as 1e20 of which 10 settled.
    void movimientos(const QDate& vtoFuera = QDate(2024, 1, 15))
    {
        insertar({
            {QDate(2024, 1, 10), "ALFA", 10000, 4000, "E", "EFECTIVO", "CP", "", "GENERAL", "A-1"},
            {QDate(2024, 1, 12), "BETA", 3000, 0, "S", "EFECTIVO", "NC", "", "GENERAL", "B-1"},
            {vtoFuera, "OTRO", 0, 1000, "S", "EFECTIVO", "CP", "", "GENERAL", "X-1"},
        });
        guardarCrudo("X-1", "DADM_IMPAPAG", "1e20");
    }
};

TEST_F(ImporteFueraDeRango, TheSummariesNameTheRowAndShowNoTotalThatWouldHoldIt)
{
    movimientos();
    {
        FrmAdmXEmpForm& s = seleccion();
        s.CmdOK_Click();
        platform::FlexGrid* g = grilla(s);
        ASSERT_EQ(g->Rows(), 4);
        EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("X-1"));
        EXPECT_EQ(g->TextMatrix(3, 7), kFuera);
        EXPECT_EQ(g->TextMatrix(3, 8), QStringLiteral("10,00$"));
        EXPECT_EQ(texto(s, "TxtTotIni"), QStringLiteral("0,00$"));
        for (const char* caja : {"TxtTotPer", "TxtTotal1", "TxtTotFin"})
            EXPECT_EQ(texto(s, QLatin1String(caja)), kSinTotal) << caja;
        EXPECT_EQ(texto(s, "TxtTotal2"), QStringLiteral("30,00$")) << "what was settled is all known";
        s.Unload();
    }
    {
        FrmAdmCIGForm& c = comparativo();
        c.CmdOK_Click();
        platform::FlexGrid* g = grilla(c);
        ASSERT_EQ(g->Rows(), 4);
        EXPECT_EQ(g->TextMatrix(3, 9), kFuera);
        EXPECT_EQ(g->TextMatrix(3, 10), QStringLiteral("10,00$"));
        const struct {
            const char* caja;
            QString texto;
        } cajas[] = {{"TxtTotPer(0)", "100,00$"},  {"TxtTotal1(0)", "40,00$"},   {"TxtTotal2(0)", "60,00$"},
                     {"TxtTotPer(1)", kSinTotal},  {"TxtTotal1(1)", "10,00$"},   {"TxtTotal2(1)", kSinTotal},
                     {"TxtTotFin(0)", kSinTotal},  {"TxtTotFin(1)", "30,00$"},   {"TxtTotFin(2)", kSinTotal}};
        for (const auto& k : cajas)
            EXPECT_EQ(texto(c, QLatin1String(k.caja)), k.texto) << k.caja;
        c.Unload();
    }
    {
        FrmAdmXMesForm& m = acumulado();
        m.CmdOK_Click();
        const int enero = 10, acumulado = 13;
        const struct {
            int grilla;
            const char* caja;
            QString mes, periodo;
        } grillas[] = {{0, "TxtTotPer", kSinTotal, kSinTotal},
                       {1, "TxtTotPerC", "-10,00$", "30,00$"},
                       {2, "TxtTotPerD", kSinTotal, kSinTotal}};
        for (const auto& k : grillas) {
            SCOPED_TRACE(k.grilla);
            platform::FlexGrid* g = grilla(m, k.grilla);
            ASSERT_EQ(g->Rows(), 5);
            EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("OTRO"));
            EXPECT_EQ(g->TextMatrix(3, enero), k.mes);
            EXPECT_EQ(g->TextMatrix(3, acumulado), k.mes);
            EXPECT_EQ(g->TextMatrix(4, enero), k.periodo);
            EXPECT_EQ(texto(m, QLatin1String(k.caja)), k.periodo);
        }
        EXPECT_EQ(grilla(m, 0)->TextMatrix(1, enero), QStringLiteral("100,00$")) << "the other companies as they are";
        m.Unload();
    }
}

// Brought forward from before the period, it leaves the balance unknown.
TEST_F(ImporteFueraDeRango, BroughtForwardItLeavesNoBalance)
{
    movimientos(QDate(2023, 11, 20));
    FrmAdmXEmpForm& s = seleccion();
    s.CmdOK_Click();
    EXPECT_EQ(grilla(s)->Rows(), 3);
    for (const char* caja : {"TxtTotIni", "TxtTotal1", "TxtTotFin"})
        EXPECT_EQ(texto(s, QLatin1String(caja)), kSinTotal) << caja;
    EXPECT_EQ(texto(s, "TxtTotPer"), QStringLiteral("70,00$"));
}

// The workbook gets the window's texts, never a number for them.
TEST_F(ImporteFueraDeRango, TheWorkbookHasTheWindowsTexts)
{
    movimientos();
    registerOutputProcedures();
    testing_support::RealWorkbooks libros;
    FrmAdmXEmpForm& s = seleccion();
    s.CmdOK_Click();
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/ConsultasGrales.xls"));
    fakes.dialogs.type(QStringLiteral("1"));
    s.CmdExcel_Click();
    QString libro;
    for (const auto& llamada : fakes.desktop.calls())
        if (llamada.args.value(0).endsWith(QStringLiteral(".xlsx")))
            libro = llamada.args.value(0);
    ASSERT_FALSE(libro.isEmpty());
    const QJsonObject celdas = testing_support::workbookCells(libro);
    auto valor = [&](const char* c) { return celdas.value(QLatin1String(c)).toObject().value("value").toVariant(); };
    // Titles on row 4, the third movement on row 7; totals two rows below
    // the last (T = 8): captions on 12, boxes on 13.
    EXPECT_EQ(valor("C7").toString(), QStringLiteral("X-1"));
    EXPECT_EQ(valor("H7").toString(), kFuera);
    EXPECT_EQ(valor("I7").toDouble(), 10.0);
    EXPECT_EQ(valor("B12").toString(), QStringLiteral("Total Periodo"));
    EXPECT_EQ(valor("B13").toString(), kSinTotal);
    EXPECT_EQ(valor("F13").toString(), QStringLiteral("30,00$"));
}

// The movement itself, of either kind: shown without another amount, and
// corrected by typing in its box (changing it or settling it, where "$"
// proposes the whole corrected amount), or deleted.
TEST_F(ImporteFueraDeRango, TheMovementIsCorrectedInItsBoxOrDeleted)
{
    const struct Tipo {
        const char* nombre;
        const char* crudo;
        QString caja, saldo, celda;
    } tipos[] = {
        {"above the largest", "20000000000000000", "2000000000000,00$", "-1999999999900,00$",
         QStringLiteral("2.000.000.000.000,00")},
        {"beyond money", "1e20", kFuera, "", kFuera},
    };
    enum class Accion { Cambiar, Saldar, Eliminar };
    for (const Tipo& t : tipos)
        for (Accion accion : {Accion::Cambiar, Accion::Saldar, Accion::Eliminar}) {
            SCOPED_TRACE(std::string(t.nombre) + " " + std::to_string(int(accion)));
            {
                db::Database db = base();
                db.execute(QStringLiteral("DELETE FROM DAdmin"));
                db.close();
            }
            insertar({{hoy(), "GRANDE", 0, 10000, "S", "EFECTIVO", "CP", "", "GENERAL", "X-1"}});
            guardarCrudo("X-1", "DADM_IMPAPAG", t.crudo);
            FrmAdmAdmForm& f = abrir();
            EXPECT_EQ(caja("TxtImpoaPagar")->text(), t.caja);
            EXPECT_EQ(caja("TxtImpoCanc")->text(), QStringLiteral("100,00$"));
            EXPECT_EQ(caja("TxtSaldo")->text(), t.saldo);
            EXPECT_EQ(ctl<platform::DBGrid>("DBGrid0")->CellText(0, 6), t.celda);

            if (accion == Accion::Eliminar) {
                fakes.dialogs.answer(platform::vbYes);
                fakes.dialogs.answer(platform::vbNo); // no first movement now
                f.Eliminar();
                EXPECT_EQ(contar("DAdmin"), 0);
                f.Unload();
                continue;
            }
            if (accion == Accion::Cambiar) {
                f.Cambiar();
            } else {
                ASSERT_TRUE(ctl<QPushButton>("CmdPagar")->isEnabled());
                f.Cancelar();
            }
            ASSERT_EQ(GL_ModoEdicion, ModoCambiar);
            // Typed as a person types: the whole text chosen, then the keys.
            QLineEdit* importe = caja("TxtImpoaPagar");
            importe->setFocus(Qt::TabFocusReason);
            QTest::keyClick(importe, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(importe, QStringLiteral("1500"));
            EXPECT_EQ(importe->text(), QStringLiteral("1500"));
            salir(importe);
            EXPECT_EQ(importe->text(), QStringLiteral("1500,00$"));
            const QString cancelado = accion == Accion::Saldar ? QStringLiteral("1500,00$")
                                                               : QStringLiteral("100,00$");
            EXPECT_EQ(caja("TxtImpoCanc")->text(), cancelado) << "settling proposes the whole amount";
            const qsizetype antes = fakes.dialogs.messages().size();
            f.CmdOK_Click();
            EXPECT_EQ(fakes.dialogs.messages().size(), antes) << fakes.dialogs.messages().last().text.toStdString();
            EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
            EXPECT_EQ(currency(QStringLiteral("DADM_IMPAPAG"), QStringLiteral("DADM_DOCUM = 'X-1'")), 15000000);
            EXPECT_EQ(columna(QStringLiteral("DADM_MARCA")),
                      QStringList{accion == Accion::Saldar ? QStringLiteral("CT") : QStringLiteral("CP")});
            f.Unload();
        }
}

} // namespace
