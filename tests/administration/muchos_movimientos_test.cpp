// The selection and the comparison over a few hundred movements of every
// kind, mark and amount, spread over years: each status lists exactly the
// movements the file holds for it, in due-date order (ties in the order
// written), with the totals worked out here from the same movements. A
// period long enough to scroll, and statuses that list few of the rows the
// period holds, are where a grid filled in one step could keep rows it never
// listed, lose the last, or total the wrong ones.
#include "summary_fixture.h"

#include <algorithm>
#include <random>

namespace {

struct Esperado {
    QStringList filas; // company, type and document of each listed row
    qint64 periodo = 0, cancelado = 0, arrastre = 0;
    qint64 ingresos = 0, ingresosCancelados = 0, egresos = 0, egresosCancelados = 0;
};

class MuchosMovimientos : public SummaryTest {
protected:
    static QDate inicio() { return QDate(2022, 6, 1); }
    static QDate fin() { return QDate(2023, 9, 30); }

    // Deterministic: 300 movements from 2021 to 2024, several on one day.
    void SetUp() override
    {
        SummaryTest::SetUp();
        std::mt19937 azar(59);
        const char* const empresas[] = {"ALFA", "BETA", "GAMA", "DELTA"};
        const char* const tipos[] = {"E", "S", "S", "X"};
        const char* const marcas[] = {"NC", "CP", "CT", "CE"};
        QList<Mov> lote;
        for (int i = 0; i < 300; ++i) {
            Mov m;
            m.vto = QDate(2021, 1, 1).addDays(int(azar() % 1300));
            m.empresa = QLatin1String(empresas[azar() % 4]);
            m.tipoMov = QLatin1String(tipos[azar() % 4]);
            m.marca = QLatin1String(marcas[azar() % 4]);
            m.aPagar = qint64(azar() % 500000);
            m.pagado = m.marca == QLatin1String("NC") ? 0 : qint64(azar() % 500000);
            m.docum = QStringLiteral("D-%1").arg(i);
            lote << m;
        }
        insertar(lote);
        movimientos = lote;
    }

    // What each status lists (and brings forward), worked out here.
    static bool listada(int estado, const QString& marca)
    {
        static const QStringList porEstado[] = {{"NC", "CP", "CT", "CE"}, {"CT"}, {"CP", "NC"}, {"NC"}, {"CE"}, {"CP"}};
        return porEstado[estado].contains(marca);
    }
    static bool arrastrada(int estado, const QString& marca)
    {
        static const QStringList porEstado[] = {{"NC", "CP", "CT", "CE"}, {"CP", "NC"}, {"NC"}, {"CT"}, {"CE"}, {"CP"}};
        return porEstado[estado].contains(marca);
    }

    Esperado esperado(int estado, const QString& empresa) const
    {
        QList<Mov> orden = movimientos;
        std::stable_sort(orden.begin(), orden.end(), [](const Mov& a, const Mov& b) { return a.vto < b.vto; });
        Esperado e;
        for (const Mov& m : orden) {
            if (!empresa.isEmpty() && m.empresa != empresa)
                continue;
            const int signo = m.tipoMov == QLatin1String("E") ? 1 : m.tipoMov == QLatin1String("S") ? -1 : 0;
            if (m.vto < inicio()) {
                if (arrastrada(estado, m.marca))
                    e.arrastre += signo * (m.aPagar - m.pagado);
                continue;
            }
            if (m.vto > fin() || !listada(estado, m.marca))
                continue;
            e.filas << m.empresa + QLatin1Char('/') + m.tipoMov + QLatin1Char('/') + m.docum;
            e.periodo += signo * m.aPagar;
            e.cancelado += signo * m.pagado;
            (signo > 0 ? e.ingresos : e.egresos) += signo != 0 ? m.aPagar : 0;
            (signo > 0 ? e.ingresosCancelados : e.egresosCancelados) += signo != 0 ? m.pagado : 0;
        }
        return e;
    }

    static QString dineroDe(qint64 centesimos)
    {
        const qint64 a = centesimos < 0 ? -centesimos : centesimos;
        return (centesimos < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100)
            + QLocale().decimalPoint() + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'))
            + QLatin1Char('$');
    }

    static QStringList filasDe(platform::FlexGrid* g)
    {
        QStringList t;
        for (int r = 1; r < g->Rows(); ++r)
            t << g->TextMatrix(r, 0) + QLatin1Char('/') + g->TextMatrix(r, 1) + QLatin1Char('/') + g->TextMatrix(r, 2);
        return t;
    }

    QList<Mov> movimientos;
};

TEST_F(MuchosMovimientos, EachStatusListsAndTotalsWhatTheFileHolds)
{
    struct Caso {
        qint16 estado;
        const char* empresa;
    } casos[] = {{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {0, "GAMA"}, {2, "BETA"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string("status ") + std::to_string(k.estado) + " company " + k.empresa);
        const Esperado e = esperado(k.estado, QLatin1String(k.empresa));
        ASSERT_FALSE(e.filas.isEmpty());

        FrmAdmXEmpForm& s = mostrar(FrmAdmXEmp(), inicio(), fin(), 1, k.estado);
        filtro(s, "CmbEmpresa")->setEditText(QLatin1String(k.empresa));
        s.CmdOK_Click();
        platform::FlexGrid* g = grilla(s);
        EXPECT_EQ(filasDe(g), e.filas);
        EXPECT_EQ(texto(s, "TxtTotMov"), QString::number(e.filas.size()));
        EXPECT_EQ(texto(s, "TxtTotIni"), dineroDe(e.arrastre));
        EXPECT_EQ(texto(s, "TxtTotPer"), dineroDe(e.periodo));
        EXPECT_EQ(texto(s, "TxtTotal2"), dineroDe(e.cancelado));
        EXPECT_EQ(texto(s, "TxtTotFin"), dineroDe(e.arrastre + e.periodo - e.cancelado));
        // The last row listed is the current one, and in view.
        EXPECT_EQ(g->Row(), g->Rows() - 1);
        EXPECT_FALSE(g->cellRect(g->Rows() - 1, 0).isEmpty()) << g->Rows() << " rows, top " << g->TopRow();
        s.Unload();

        FrmAdmCIGForm& c = mostrar(FrmAdmCIG(), inicio(), fin(), 1, k.estado);
        filtro(c, "CmbEmpresa")->setEditText(QLatin1String(k.empresa));
        c.CmdOK_Click();
        EXPECT_EQ(filasDe(grilla(c)), e.filas);
        EXPECT_EQ(texto(c, "TxtTotPer(0)"), dineroDe(e.ingresos));
        EXPECT_EQ(texto(c, "TxtTotal1(0)"), dineroDe(e.ingresosCancelados));
        EXPECT_EQ(texto(c, "TxtTotPer(1)"), dineroDe(e.egresos));
        EXPECT_EQ(texto(c, "TxtTotal1(1)"), dineroDe(e.egresosCancelados));
        c.Unload();
    }
}

} // namespace
