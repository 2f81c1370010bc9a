// An amount as each kind of window shows it, under the locales people use,
// typed back into an amount box: the movements' list (grouped thousands,
// no "$"), the amount boxes and the selection's grid (money text with
// "$"), for a few cents, thousands, millions, the largest amount a
// movement takes and their negatives. Each reads as the amount it is.
#include "administration/movement_rules.h"
#include "summary_fixture.h"

namespace {

struct Region {
    const char* nombre;
    QLocale locale;
    // How the list writes 1.234.567,89, grouped as the region groups.
    const char* millonesEnLista;
};

const Region kRegiones[] = {
    {"es_ES", QLocale(QLocale::Spanish, QLocale::Spain), "1.234.567,89"},
    {"es_AR", QLocale(QLocale::Spanish, QLocale::Argentina), "1.234.567,89"},
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "1,234,567.89"},
    {"de_CH", QLocale(QLocale::German, QLocale::Switzerland), "1\u2019234\u2019567.89"},
    {"pt_PT", QLocale(QLocale::Portuguese, QLocale::Portugal), "1\u00a0234\u00a0567,89"},
    {"hi_IN", QLocale(QLocale::Hindi, QLocale::India), "12,34,567.89"},
    {"fr_FR", QLocale(QLocale::French, QLocale::France), "1\u202f234\u202f567,89"},
};

// Amounts to pay, in hundredths; each movement settles its negative (as
// another program may store it), so every window shows both signs.
constexpr qint64 kImportes[] = {1250, 123456, 123456789, 100000000000000LL};

class ImporteComoSeVe : public SummaryTest {
protected:
    void TearDown() override
    {
        SummaryTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }
    static void cerrarVentanas()
    {
        for (platform::Form* f : platform::Forms.lastToFirst())
            if (f->Name() != QLatin1String("MDITalven"))
                f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ImporteComoSeVe, EveryWindowsAmountReadsBackInEveryRegion)
{
    QList<Mov> movimientos;
    QList<qint64> esperados;
    for (qint64 importe : kImportes) {
        movimientos << Mov{QDate(2024, 1, 10), "ALFA", importe, 0, "S", "EFECTIVO", "CP", "", "GENERAL",
                           QStringLiteral("D-%1").arg(importe)};
        esperados << importe * 100;
    }
    insertar(movimientos);
    escribirCrudo(QStringLiteral("UPDATE DAdmin SET DADM_IMPPAGADO = -DADM_IMPAPAG"));
    for (const Region& region : kRegiones) {
        SCOPED_TRACE(region.nombre);
        QLocale::setDefault(region.locale);
        // Each row's two amounts as one window shows them: read back, the
        // second is the first's negative; the firsts are the amounts stored.
        QList<qint64> lista, cajas, seleccionados;
        const auto leerFila = [](const QString& aPagar, const QString& pagado, QList<qint64>& leidos) {
            const std::optional<qint64> a = ImporteDeMovimiento(aPagar), p = ImporteDeMovimiento(pagado);
            EXPECT_TRUE(a && p && *p == -*a) << aPagar.toStdString() << " | " << pagado.toStdString();
            leidos << a.value_or(0);
        };

        // The movements' list, and the boxes of each movement in turn.
        abrir();
        auto* grillaLista = ctl<platform::DBGrid>("DBGrid0");
        db::Recordset& rs = datos()->Recordset();
        ASSERT_EQ(rs.RecordCount(), int(std::size(kImportes)));
        rs.MoveFirst();
        for (int r = 0; r < rs.RecordCount(); ++r, rs.MoveNext()) {
            leerFila(grillaLista->CellText(r, 6), grillaLista->CellText(r, 7), lista);
            leerFila(caja("TxtImpoaPagar")->text(), caja("TxtImpoCanc")->text(), cajas);
            if (lista.last() == 12345678900)
                EXPECT_EQ(grillaLista->CellText(r, 6), QString::fromUtf8(region.millonesEnLista));
        }
        cerrarVentanas();

        // The selection's grid.
        FrmAdmXEmpForm& s = seleccion();
        s.CmdOK_Click();
        platform::FlexGrid* g = grilla(s);
        ASSERT_EQ(g->Rows(), 1 + int(std::size(kImportes)));
        for (int r = 1; r < g->Rows(); ++r)
            leerFila(g->TextMatrix(r, 7), g->TextMatrix(r, 8), seleccionados);
        cerrarVentanas();

        for (QList<qint64>* leidos : {&lista, &cajas, &seleccionados}) {
            std::sort(leidos->begin(), leidos->end());
            EXPECT_EQ(*leidos, esperados);
        }
    }
}

// A cell too narrow for its amount shows hashes, which no one reads as an
// amount; a text, such as "fuera de rango", shows its start. The tool tip
// still has the whole text.
TEST_F(ImporteComoSeVe, ACellTooNarrowForItsAmountShowsHashesAndATextItsStart)
{
    QLocale::setDefault(comaDecimal());
    insertar({
        {QDate(2024, 1, 10), "ALFA", 100000000000000LL, 0, "S", "EFECTIVO", "CP", "", "GENERAL", "G-1"},
        {QDate(2024, 1, 11), "BETA", 1250, 0, "S", "EFECTIVO", "NC", "", "GENERAL", "F-1"},
    });
    escribirCrudo(QStringLiteral("UPDATE DAdmin SET DADM_IMPPAGADO = -DADM_IMPAPAG WHERE DADM_DOCUM = 'G-1'"));
    escribirCrudo(QStringLiteral("UPDATE DAdmin SET DADM_IMPPAGADO = 1e20 WHERE DADM_DOCUM = 'F-1'"));
    const auto almohadillas = [](const QString& t) { return !t.isEmpty() && t.count(QLatin1Char('#')) == t.size(); };

    abrir();
    auto* lista = ctl<platform::DBGrid>("DBGrid0");
    EXPECT_EQ(lista->CellText(0, 6), QStringLiteral("1.000.000.000.000,00"));
    for (int col : {6, 7})
        EXPECT_TRUE(almohadillas(lista->shownText(0, col))) << lista->shownText(0, col).toStdString();
    EXPECT_EQ(lista->shownText(1, 6), QStringLiteral("12,50"));
    lista->setColumnWidth(7, 700);
    const QString fuera = lista->shownText(1, 7);
    EXPECT_TRUE(fuera.startsWith(QStringLiteral("fue")) && fuera.endsWith(QStringLiteral("\u2026")))
        << fuera.toStdString();
    cerrarVentanas();

    FrmAdmXEmpForm& s = seleccion();
    s.CmdOK_Click();
    platform::FlexGrid* g = grilla(s);
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("1000000000000,00$"));
    for (int col : {7, 8}) {
        g->setColWidth(col, 700);
        EXPECT_TRUE(almohadillas(g->shownText(1, col))) << g->shownText(1, col).toStdString();
    }
    EXPECT_EQ(g->shownText(2, 7), QStringLiteral("12,50$"));
    const QString fueraEnGrilla = g->shownText(2, 8);
    EXPECT_TRUE(fueraEnGrilla.startsWith(QStringLiteral("fue")) && fueraEnGrilla.endsWith(QStringLiteral("\u2026")))
        << fueraEnGrilla.toStdString();
    cerrarVentanas();
}

} // namespace
