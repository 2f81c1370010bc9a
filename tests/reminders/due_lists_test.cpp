// The due-date list windows: pending movements only, the nine columns,
// the pending total over paid, part-paid and unpaid movements, the notes
// and the selection of movements.
#include "lists_fixture.h"

#include "administration/FrmAdmXEmp.h"
#include "platform/forms/controls.h"
#include "platform/widgets/datepicker.h"
#include "support/layout_check.h"

#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <sqlcipher/sqlite3.h>

namespace {

// Adds nothing to ListsTest. The tests below rely on its helpers for storing movements, opening
// windows, reading grid columns and notes, and on its fixed hoy, which the labels show as Friday
// 15 March 2024.
class DueLists : public ListsTest {};

TEST_F(DueLists, TodaysListTotalsThePendingBalancesToTheCent)
{
    // Only Alquiler and Cliente Sur are listed. Banco is settled (CT), Club is overpaid (CE),
    // Seguro carries the trailing true flag, and Luz falls due tomorrow.
    movimiento({QStringLiteral("Alquiler"), QStringLiteral("S"), hoy, pesos(100), 0, QStringLiteral("NC")});
    movimiento({QStringLiteral("Cliente Sur"), QStringLiteral("E"), hoy, pesos(300.10), pesos(0.005),
                QStringLiteral("CP")});
    movimiento({QStringLiteral("Banco"), QStringLiteral("S"), hoy, pesos(80), pesos(80), QStringLiteral("CT")});
    movimiento({QStringLiteral("Club"), QStringLiteral("S"), hoy, pesos(50), pesos(60), QStringLiteral("CE")});
    movimiento({QStringLiteral("Seguro"), QStringLiteral("S"), hoy, pesos(25), 0, QStringLiteral("NC"), true});
    movimiento({QStringLiteral("Luz"), QStringLiteral("S"), hoy.addDays(1), pesos(40), 0, QStringLiteral("NC")});

    FrmVerVtosHoyForm& f = abrir(FrmVerVtosHoy());
    platform::FlexGrid& g = *f.FlxGrd0;
    EXPECT_EQ(f.Caption(), "Vencimientos de hoy");
    // The window's top is checked within a tolerance of 15 rather than exactly.
    EXPECT_NEAR(f.Top(), arribaDeHoy(2), 15);
    EXPECT_EQ(f.LblFechaHoy->text(), "Vencimientos Pendientes Previstos para (HOY)  viernes, 15 mar 2024");
    ASSERT_EQ(columna(g, 0), QStringList({"Alquiler", "Cliente Sur"}));
    const QStringList alquiler{"Alquiler", "S", "FAC", "A-Alq", "15/03/2024", "100.00$", "0.00$", "100.00$", "NC"};
    // Row 0 holds the headers, so the first movement is row 1. Commas become dots so that the nine
    // cells match whatever decimal separator the locale uses.
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(g.TextMatrix(1, c).replace(QLatin1Char(','), QLatin1Char('.')), alquiler[c]) << c;
    // 0.005 settled shows 0.01; the balance is what the row shows, 300.10
    // less 0.01, and counts as shown: 300.09 - 100.00.
    EXPECT_EQ(g.TextMatrix(2, 6).replace(QLatin1Char(','), QLatin1Char('.')), "0.01$");
    EXPECT_EQ(g.TextMatrix(2, 7).replace(QLatin1Char(','), QLatin1Char('.')), "300.09$");
    EXPECT_EQ(f.TxtTPendi->text().replace(QLatin1Char(','), QLatin1Char('.')), "200.09$");
    EXPECT_EQ(f.totalPendiente(), pesos(200.09));
    // A positive total, meaning collections exceed payments, is green. The expense-only tests
    // below expect brown (140, 100, 80) for a negative one.
    EXPECT_EQ(f.TxtTPendi->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(g.RowHeight(1), 480);

    // A right click on the selected row turns it into a note: "( HOY )", the company, the due
    // date, Cobrar for an E movement and the balance shown. The window then closes.
    g.setRow(2);
    rightClick(f);
    const QString nota = notas().value(0);
    EXPECT_EQ(QString(nota).replace(QLatin1Char(','), QLatin1Char('.')),
              "( HOY )\r\nCliente Sur\r\n15/03/2024\r\nCobrar\r\n300.09$");
    EXPECT_FALSE(f.IsLoaded());
}

// Today's total is what the file holds for today: the SQL sum of the
// balances due today. Once another program stored there an amount beyond
// what money holds, the row says so and the total says there is none,
// where the SQL sum is no amount either.
TEST_F(DueLists, TodaysTotalIsTheFilesSumOrSaysThereIsNone)
{
    // In ten-thousandths, 10'000'000'000'000'000 is 1,000,000,000,000 pesos, still within 64 bits.
    // Two of these plus Gas's negative balance keep the SQL sum an integer.
    movimiento({QStringLiteral("Cliente Norte"), QStringLiteral("E"), hoy, 10'000'000'000'000'000LL, 0,
                QStringLiteral("NC")});
    movimiento({QStringLiteral("Cliente Sur"), QStringLiteral("E"), hoy, 10'000'000'000'000'000LL, pesos(0.01),
                QStringLiteral("CP")});
    movimiento({QStringLiteral("Gas"), QStringLiteral("S"), hoy, pesos(123456789012.34), pesos(100),
                QStringLiteral("CP")});
    movimiento({QStringLiteral("Saldado"), QStringLiteral("S"), hoy, pesos(80), pesos(80), QStringLiteral("CT")});
    movimiento({QStringLiteral("Callado"), QStringLiteral("S"), hoy, pesos(25), 0, QStringLiteral("NC"), true});
    // The SQL sum in ten-thousandths, as the file keeps money; nothing when
    // it is no whole number.
    const auto sumaSql = [&]() -> std::optional<qint64> {
        sqlite3_stmt* s = nullptr;
        // E rows add amount less paid and S rows add paid less amount, which is the sign the
        // window's total uses. CT and flagged rows are filtered out, just as the window leaves
        // them out.
        EXPECT_EQ(sqlite3_prepare_v2(base.connection()->handle(),
                                     "SELECT SUM(CASE DADM_TIPOMOV WHEN 'E' THEN DADM_IMPAPAG - DADM_IMPPAGADO "
                                     "WHEN 'S' THEN DADM_IMPPAGADO - DADM_IMPAPAG END) FROM DAdmin "
                                     "WHERE DADM_FECVTO = '2024-03-15' AND DADM_NOAVISAR = 0 "
                                     "AND DADM_MARCA IN ('CP', 'NC')",
                                     -1, &s, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
        std::optional<qint64> suma;
        // SQLite's SUM returns a REAL once any summed value is REAL. A non-integer column type
        // therefore means the file holds no whole sum.
        if (sqlite3_column_type(s, 0) == SQLITE_INTEGER)
            suma = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return suma;
    };
    const std::optional<qint64> suma = sumaSql();
    ASSERT_TRUE(suma);
    {
        FrmVerVtosHoyForm& f = abrir(FrmVerVtosHoy());
        // Comparing against TotalExacto of the SQL sum checks every digit, not a rounded double.
        EXPECT_TRUE(f.totalPendiente() == TotalExacto(*suma));
        EXPECT_EQ(f.TxtTPendi->text(), FormatearTotalExacto(*suma, QStringLiteral("$")));
        f.Unload();
    }

    movimiento({QStringLiteral("Otro programa"), QStringLiteral("S"), hoy, pesos(10), 0, QStringLiteral("NC")});
    // 1e20 is stored as a REAL and exceeds the 64-bit range in ten-thousandths, so the row can no
    // longer be read as money.
    ASSERT_EQ(sqlite3_exec(base.connection()->handle(),
                           "UPDATE DAdmin SET DADM_IMPAPAG = 1e20 WHERE DADM_EMPRESA = 'Otro programa'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    EXPECT_FALSE(sumaSql()) << "the file's own sum is no amount now";
    FrmVerVtosHoyForm& f = abrir(FrmVerVtosHoy());
    platform::FlexGrid& g = *f.FlxGrd0;
    // columna lists rows from row 1, so the grid row is the list index plus one. If the company is
    // missing, indexOf gives -1, fila becomes 0 and the assertion stops the test.
    const int fila = int(columna(g, 0).indexOf(QStringLiteral("Otro programa"))) + 1;
    ASSERT_GT(fila, 0);
    EXPECT_EQ(g.TextMatrix(fila, 5), QStringLiteral("fuera de rango"));
    // Only the amount and the balance go out of range; the paid column still reads as zero.
    EXPECT_EQ(g.TextMatrix(fila, 6).replace(QLatin1Char(','), QLatin1Char('.')), "0.00$");
    EXPECT_EQ(g.TextMatrix(fila, 7), QStringLiteral("fuera de rango"));
    EXPECT_EQ(f.TxtTPendi->text(), QStringLiteral("sin total"));
    EXPECT_FALSE(f.totalPendiente());
    g.setRow(fila);
    rightClick(f);
    // The note keeps its usual layout, with Pagar for an S movement, but ends in the out-of-range
    // text instead of an amount.
    EXPECT_TRUE(notas().value(0).endsWith(QStringLiteral("\r\nPagar\r\nfuera de rango"))) << notas().value(0).toStdString();
}

// Two balances near the end of the money range sum past 64 bits: the total
// keeps every digit and its sign instead of wrapping round.
TEST_F(DueLists, TwoBalancesNearTheEndOfTheMoneyRangeTotalExactly)
{
    // Each balance fits in 64 bits, but two of them (1e19 ten-thousandths) exceed qint64's maximum
    // of about 9.22e18.
    const qint64 mitad = 5'000'000'000'000'000'000LL; // 500.000.000.000.000,00
    const QDate otro(2024, 4, 2);
    for (const char* empresa : {"Cliente Norte", "Cliente Sur"})
        movimiento({QLatin1String(empresa), QStringLiteral("E"), hoy, mitad, 0, QStringLiteral("NC")});
    for (const char* empresa : {"Gas", "Luz"})
        movimiento({QLatin1String(empresa), QStringLiteral("S"), otro, mitad, 0, QStringLiteral("CP")});

    FrmVerVtosHoyForm& cobros = abrir(FrmVerVtosHoy());
    EXPECT_EQ(cobros.FlxGrd0->TextMatrix(2, 7).replace(QLatin1Char(','), QLatin1Char('.')), "500000000000000.00$");
    EXPECT_EQ(cobros.TxtTPendi->text().replace(QLatin1Char(','), QLatin1Char('.')), "1000000000000000.00$");
    // The total is +1e19 for two collections today. The payments on the other day give -1e19,
    // shown in brown.
    EXPECT_TRUE(cobros.totalPendiente() == TotalExacto(mitad) * 2);
    EXPECT_EQ(cobros.TxtTPendi->palette().color(QPalette::Text), QColor(0, 128, 0));
    cobros.Unload();

    FrmVerVtosDiaForm& pagos = abrir(FrmVerVtosDia(), otro, 1400);
    EXPECT_EQ(pagos.TxtTPendi->text().replace(QLatin1Char(','), QLatin1Char('.')), "-1000000000000000.00$");
    EXPECT_TRUE(pagos.totalPendiente() == -TotalExacto(mitad) * 2);
    EXPECT_EQ(pagos.TxtTPendi->palette().color(QPalette::Text), QColor(140, 100, 80));
}

// Three balances each the largest a movement holds, to collect today and to
// pay on another day: every window shows the whole total in its box, which
// takes no typing and no focus.
TEST_F(DueLists, TheLargestTotalsShowWholeInABoxThatTakesNoTyping)
{
    // This is qint64's maximum. Three of them make 922337203685477.5807 × 3 =
    // 2767011611056432.7421, which shows as …432.74.
    const qint64 mayor = 9'223'372'036'854'775'807LL; // 922.337.203.685.477,5807
    const QDate otro(2024, 4, 2);
    // With both set to 0, the coming-days window's expected total equals today's three collections
    // alone, so the three payments on 2 April are not counted there.
    GL_DsVtoA = 0;
    GL_DsVtoS = 0;
    for (const char* empresa : {"Cliente Este", "Cliente Norte", "Cliente Sur"}) {
        movimiento({QLatin1String(empresa), QStringLiteral("E"), hoy, mayor, 0, QStringLiteral("NC")});
        movimiento({QLatin1String(empresa), QStringLiteral("S"), otro, mayor, 0, QStringLiteral("NC")});
    }
    // Each case opens its own window and is closed at the end of its iteration, so the three
    // windows are checked one at a time.
    const struct {
        const char* ventana;
        std::function<FrmVerVtosLista&()> abrirla;
        const char* total;
    } casos[] = {
        {"today", [&]() -> FrmVerVtosLista& { return abrir(FrmVerVtosHoy()); }, "2767011611056432.74$"},
        {"one day", [&]() -> FrmVerVtosLista& { return abrir(FrmVerVtosDia(), otro, 1400); }, "-2767011611056432.74$"},
        {"coming days", [&]() -> FrmVerVtosLista& { return abrir(FrmVerVtosSig()); }, "2767011611056432.74$"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        FrmVerVtosLista& f = c.abrirla();
        QLineEdit* caja = f.TxtTPendi;
        ASSERT_NE(caja, nullptr);
        const auto texto = [&] { return caja->text().replace(QLatin1Char(','), QLatin1Char('.')).toStdString(); };
        EXPECT_EQ(texto(), c.total);
        EXPECT_TRUE(caja->isReadOnly());
        EXPECT_EQ(caja->focusPolicy(), Qt::NoFocus);
        QStringList cortadas;
        // Only layout faults that name the total box count; any fault there means the text is
        // clipped or the box is misplaced.
        for (const QString& falla : testing_support::layoutFaults(f.window()))
            if (falla.contains(QLatin1String("TxtTPendi")))
                cortadas << falla;
        EXPECT_TRUE(cortadas.isEmpty()) << cortadas.join(QLatin1Char('\n')).toStdString();
        // Typing into the read-only box must leave the total exactly as it was.
        QTest::keyClicks(caja, QStringLiteral("0915rapido"));
        EXPECT_EQ(texto(), c.total);
        f.Unload();
    }
}

// A movement stored at both ends of the money range, due today: what is
// still open of it is twice the largest amount, past what one amount
// holds. The row, the total and the note made of the row all show it to
// the cent.
TEST_F(DueLists, ABalanceFromBothEndsOfTheMoneyRangeShowsExactlyInTheRowTheTotalAndTheNote)
{
    // A payment stored as amount extremo and paid -extremo leaves amount less paid at 2 ×
    // 922337203685477.58 = 1844674407370955.16. That is past what one qint64 amount holds.
    const qint64 extremo = 9'223'372'036'854'775'800LL; // 922.337.203.685.477,58
    movimiento({QStringLiteral("Extremo"), QStringLiteral("S"), hoy, extremo, -extremo, QStringLiteral("CP")});
    FrmVerVtosHoyForm& f = abrir(FrmVerVtosHoy());
    const auto punto = [](QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')); };
    EXPECT_EQ(punto(f.FlxGrd0->TextMatrix(1, 5)), "922337203685477.58$");
    EXPECT_EQ(punto(f.FlxGrd0->TextMatrix(1, 6)), "-922337203685477.58$");
    EXPECT_EQ(punto(f.FlxGrd0->TextMatrix(1, 7)), "1844674407370955.16$");
    // The row shows the balance unsigned, while the total negates it because the movement is an S.
    EXPECT_EQ(punto(f.TxtTPendi->text()), "-1844674407370955.16$");
    f.FlxGrd0->setRow(1);
    rightClick(f);
    EXPECT_EQ(punto(notas().value(0)), "( HOY )\r\nExtremo\r\n15/03/2024\r\nPagar\r\n1844674407370955.16$");
}

TEST_F(DueLists, AnExpenseAloneGivesABrownNegativeTotalAndTheEmptyRowMakesNoNote)
{
    const QDate otro(2024, 4, 2);
    // The trailing true flag that kept Seguro out of today's list does not keep this movement out
    // of the one-day list.
    movimiento({QStringLiteral("Gas"), QStringLiteral("S"), otro, pesos(100), 0, QStringLiteral("NC"), true});
    FrmVerVtosDiaForm& f = abrir(FrmVerVtosDia(), otro, 1400);
    EXPECT_EQ(f.LblFechaHoy->text(), "Vencimientos Pendientes Previstos del martes, 2 abr 2024");
    EXPECT_EQ(f.TxtTPendi->text().replace(QLatin1Char(','), QLatin1Char('.')), "-100.00$");
    EXPECT_EQ(f.TxtTPendi->palette().color(QPalette::Text), QColor(140, 100, 80));
    // Row 2 is the empty row below the last movement. Right-clicking it makes no note and leaves
    // the window open.
    f.FlxGrd0->setRow(2);
    rightClick(f);
    EXPECT_TRUE(notas().isEmpty());
    EXPECT_TRUE(f.IsLoaded());
    f.FlxGrd0->setRow(1);
    rightClick(f);
    // This note has no "( HOY )" line, and the amount appears without decimals, unlike the today
    // window's notes.
    EXPECT_EQ(QString(notas().value(0)).replace(QLatin1Char(','), QLatin1Char('.')),
              "Gas\r\n02/04/2024\r\nPagar\r\n100$");
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(DueLists, TheWindowRoundTodayNamesTodayAndTomorrowAndTotalsAtTheEnd)
{
    // The label shows the window running from two days before hoy (13 March) to one day after (16
    // March). Viejo, three days back, is therefore left out.
    GL_DsVtoA = 2;
    GL_DsVtoS = 1;
    movimiento({QStringLiteral("Viejo"), QStringLiteral("S"), hoy.addDays(-3), pesos(5), 0, QStringLiteral("NC")});
    movimiento({QStringLiteral("Ayer"), QStringLiteral("S"), hoy.addDays(-1), pesos(10), 0, QStringLiteral("NC")});
    movimiento({QStringLiteral("Hoy"), QStringLiteral("E"), hoy, pesos(50), pesos(20), QStringLiteral("CP"), true});
    movimiento({QStringLiteral("Mañana"), QStringLiteral("S"), hoy.addDays(1), pesos(5), 0, QStringLiteral("NC")});
    movimiento({QStringLiteral("Pagado"), QStringLiteral("S"), hoy, pesos(5), pesos(5), QStringLiteral("CT")});

    FrmVerVtosSigForm& f = abrir(FrmVerVtosSig());
    platform::FlexGrid& g = *f.FlxGrd0;
    // Five rows are the header, Ayer, Hoy, Mañana and the trailing empty row. Pagado is settled
    // and not listed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.Rows() == 5; }, 3000));
    EXPECT_EQ(f.LblFechaHoy->text(), "Vtos.Pendientes del miércoles 13 mar 2024, hasta el sábado 16 mar 2024");
    EXPECT_EQ(columna(g, 4), QStringList({"jueves\r\n14/03/2024", "( HOY )\r\n15/03/2024",
                                          "( MAÑANA )\r\n16/03/2024"}));
    // The total is -10 for Ayer, +30 for Hoy (50 less 20 paid) and -5 for Mañana, giving 15.00$.
    EXPECT_EQ(f.TxtTPendi->text().replace(QLatin1Char(','), QLatin1Char('.')), "15.00$");
    g.setRow(2);
    g.setCol(2);
    // Today's row is bold in column 2, while yesterday's row is not.
    EXPECT_TRUE(g.CellFontBold());
    g.setRow(1);
    EXPECT_FALSE(g.CellFontBold());

    // Coming back to it lists afresh: a new row, one empty row below, the
    // total from nothing.
    movimiento({QStringLiteral("Nuevo"), QStringLiteral("E"), hoy, pesos(1), 0, QStringLiteral("NC")});
    // Activating the main window and then this one triggers the refresh. Nuevo adds 1, bringing
    // the total to 16.00$, and the empty row moves down to row 5.
    MDITalven().SetFocus();
    ASSERT_TRUE(esperarActiva(MDITalven()));
    f.SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.Rows() == 6; }, 3000));
    EXPECT_EQ(g.TextMatrix(5, 0), "");
    EXPECT_EQ(f.TxtTPendi->text().replace(QLatin1Char(','), QLatin1Char('.')), "16.00$");
}

// Ver opens the selection of every company for the last year by due date,
// as any opening of it does: closed, or open on another company, period and
// options, it shows that.
TEST_F(DueLists, CmdVerShowsTheSelectionOfTheLastYearByDueDateOpenOrNot)
{
    movimiento({QStringLiteral("Agua"), QStringLiteral("S"), hoy, pesos(5), 0, QStringLiteral("NC")});
    FrmVerVtosSigForm& f = abrir(FrmVerVtosSig());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.FlxGrd0->Rows() == 3; }, 3000));
    FrmAdmXEmpForm& s = FrmAdmXEmp();
    // The closed case runs first. The open case first shows the selection on Agua with a 2020
    // period and other options, so the reset below is observable.
    for (const bool abierta : {false, true}) {
        SCOPED_TRACE(abierta ? "open" : "closed");
        if (abierta) {
            AbrirResumen(Resumen::Seleccion, QStringLiteral("Agua"), QDate(2020, 1, 1), QDate(2020, 2, 1), 0, 3);
            ASSERT_TRUE(QTest::qWaitForWindowActive(s.window(), 2000));
            ASSERT_EQ(platform::control<QComboBox>(s, QStringLiteral("CmbEmpresa"))->currentText(), "Agua");
        }
        f.CmdVer->click();
        ASSERT_TRUE(s.IsLoaded());
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.window(), 2000));
        // Whatever was shown before, the selection is reset to the year up to hoy, an empty
        // company, OptSelFec(1) and OptSelEst(0).
        EXPECT_EQ(platform::control<platform::DatePicker>(s, QStringLiteral("CmbFDesde"))->date(), hoy.addDays(-365));
        EXPECT_EQ(platform::control<platform::DatePicker>(s, QStringLiteral("CmbFHasta"))->date(), hoy);
        EXPECT_EQ(platform::control<QComboBox>(s, QStringLiteral("CmbEmpresa"))->currentText(), "");
        EXPECT_TRUE(platform::control<QRadioButton>(s, QStringLiteral("OptSelFec(1)"))->isChecked());
        EXPECT_TRUE(platform::control<QRadioButton>(s, QStringLiteral("OptSelEst(0)"))->isChecked());
    }
    s.Unload();
}

TEST_F(DueLists, NineMovementsGrowTheTodayGridEightTimes)
{
    for (int i = 0; i < 9; ++i)
        movimiento({QStringLiteral("Empresa %1").arg(i), QStringLiteral("S"), hoy, pesos(1), 0,
                    QStringLiteral("NC")});
    FrmVerVtosHoyForm& f = abrir(FrmVerVtosHoy());
    // Eleven rows are the header, the nine movements and the empty row.
    EXPECT_EQ(f.FlxGrd0->Rows(), 11);
    EXPECT_EQ(f.altoGrilla(), 4605);
}

} // namespace

TEST_F(DueLists, EnterAndEscBothCloseAList)
{
    movimiento({QStringLiteral("Alquiler"), QStringLiteral("S"), hoy, pesos(100), 0, QStringLiteral("NC")});
    // Each key gets a freshly opened window, since the previous one is expected to be closed.
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
        FrmVerVtosHoyForm& f = abrir(FrmVerVtosHoy());
        ASSERT_TRUE(f.IsLoaded());
        // The key goes to the grid, which has focus, rather than to the form itself.
        f.FlxGrd0->setFocus();
        QTest::keyClick(f.FlxGrd0, tecla);
        EXPECT_FALSE(f.IsLoaded()) << tecla;
    }
}
