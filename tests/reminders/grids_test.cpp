// The six-day activity and due-date grids and the six-month anniversary
// grid: stepping across month and year ends, the opener's list following
// the first day, the day totals and their accumulated total, handing a day
// back, and closing when another window comes forward.
#include "lists_fixture.h"
#include "platform/db/path_resolver.h"
#include "platform/twips.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "reminders/FrmVerActvsGri.h"
#include "reminders/FrmVerAnivGri.h"
#include "reminders/FrmVerVtosGri.h"
#include "support/layout_check.h"
#include "support/spoilt_file.h"

#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

namespace {

// An opener with every member the grids reach by name, as the planner,
// anniversary and administration forms have them.
class Abridor : public platform::Form {
public:
    Abridor() : platform::Form(QStringLiteral("FrmAbridor")) { setKind(Kind::MdiChild); }

    QPointer<platform::DataControl> DtActividad, DtAniversario, DTAdmin;
    QPointer<platform::Toolbar> TBar;
    QPointer<platform::DatePicker> CmbFecha, CmbFecVto;
    QPointer<QLabel> LblFechaHoy;
    QPointer<QLineEdit> TxtMes;
    QPointer<QPushButton> CmdDiaAnt, CmdDiaSig, CmdMesAnt, CmdMesSig;

protected:
    void createControls(QWidget* w) override
    {
        auto datos = [&](const char* nombre, const char* tabla) {
            auto* d = new platform::DataControl(w);
            d->setObjectName(QLatin1String(nombre));
            d->setDatabaseName(CarpetaPrograma() + QStringLiteral("Dbase/DBTalven15.mdb"));
            d->setPassword(PasswordBases());
            d->setRecordSource(QLatin1String(tabla));
            return d;
        };
        DtActividad = datos("DtActividad", "DActividad");
        DtAniversario = datos("DtAniversario", "DAniversario");
        DTAdmin = datos("DTAdmin", "DAdmin");
        TBar = new platform::Toolbar(w);
        TBar->setObjectName(QStringLiteral("TBar"));
        for (int i = 0; i < 13; ++i)
            TBar->AddButton();
        CmbFecha = new platform::DatePicker(w);
        CmbFecha->setObjectName(QStringLiteral("CmbFecha"));
        CmbFecVto = new platform::DatePicker(w);
        CmbFecVto->setObjectName(QStringLiteral("CmbFecVto"));
        LblFechaHoy = new QLabel(w);
        LblFechaHoy->setObjectName(QStringLiteral("LblFechaHoy"));
        TxtMes = new QLineEdit(w);
        TxtMes->setObjectName(QStringLiteral("TxtMes"));
        for (auto [boton, nombre] : {std::pair{&CmdDiaAnt, "CmdDiaAnt"}, {&CmdDiaSig, "CmdDiaSig"},
                                     {&CmdMesAnt, "CmdMesAnt"}, {&CmdMesSig, "CmdMesSig"}}) {
            *boton = new QPushButton(w);
            (*boton)->setObjectName(QLatin1String(nombre));
            (*boton)->setEnabled(false);
        }
    }
};

class Grids : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        abridor.Show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        abridor.Unload();
        ListsTest::TearDown();
    }

    template <class Grilla>
    Grilla& abrirGrilla(Grilla& g, const QVariant& inicio, bool dobleClick = false)
    {
        g.LK_DB = db::Database();
        g.LK_Form = &abridor;
        g.LK_DataBase = QStringLiteral("DBTALVEN15");
        g.setProperty(std::is_same_v<Grilla, FrmVerAnivGriForm> ? "LK_Mes" : "LK_Fecha", inicio);
        g.LK_DblClick = dobleClick;
        g.Show();
        EXPECT_TRUE(esperarActiva(g));
        QCoreApplication::processEvents();
        return g;
    }

    static QStringList titulos(SixPaneGridForm& g)
    {
        QStringList out;
        for (int k = 0; k < 6; ++k)
            out << g.LblFecha[k]->text();
        return out;
    }
    static QColor fondo(QLabel* l) { return l->palette().color(QPalette::Window); }
    static int filas(SixPaneGridForm& g, int k) { return g.Datos[k]->Recordset().RecordCount(); }

    Abridor abridor;
};

TEST_F(Grids, SixDaysStepAcrossTheYearEndAndTodaysPaneIsMarkedWhereverItFalls)
{
    fakes.clock.set(QDate(2024, 12, 29), QTime(10, 0));
    insertar({QDate(2024, 12, 31), QStringLiteral("22:00:00"), QStringLiteral("cena")});
    insertar({QDate(2025, 1, 1), QStringLiteral("12:00:00"), QStringLiteral("brindis"), false,
              QStringLiteral("EVENTO"), QStringLiteral("1-Media")});
    FrmVerActvsGriForm& g = abrirGrilla(FrmVerActvsGri(), QDate(2024, 12, 29));
    EXPECT_EQ(titulos(g), QStringList({"domingo, 29 dic 2024 ( HOY )", "lunes, 30 dic 2024", "martes, 31 dic 2024",
                                       "miércoles, 1 ene 2025", "jueves, 2 ene 2025", "viernes, 3 ene 2025"}));
    EXPECT_EQ(fondo(g.LblFecha[0]), QColor(Qt::white));
    EXPECT_EQ(fondo(g.LblFecha[1]), QColor(224, 224, 224));
    EXPECT_EQ(filas(g, 2), 1);
    EXPECT_EQ(g.DBGrid[3]->CellText(0, 0), "1-Media");
    EXPECT_EQ(g.DBGrid[3]->CellText(0, 2), "brindis");
    EXPECT_EQ(g.CmdVer->toolTip(), "Ver Actividades (Proximos0 dias)");

    g.CmdAnt->click();
    EXPECT_EQ(g.LblFecha[1]->text(), "domingo, 29 dic 2024 ( HOY )");
    EXPECT_EQ(GL_Fecha, QDate(2024, 12, 28));
    for (int i = 0; i < 7; ++i)
        g.DBGrid_KeyDown(0, 39); // Right arrow
    EXPECT_EQ(g.primerDia(), QDate(2025, 1, 4));
    EXPECT_EQ(GL_Fecha, QDate(2025, 1, 4));
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(g.LblFecha[k]->text().contains("HOY")) << k;
    g.DBGrid_KeyDown(2, 37); // Left arrow
    EXPECT_EQ(g.LblFecha[0]->text(), "viernes, 3 ene 2025");
    // Without LK_DblClick choosing a pane changes nothing.
    g.DBGrid_KeyDown(1, 13);
    EXPECT_TRUE(g.IsLoaded());
}

// At the ends of the dates a box takes, the six days stay within them: a
// window asked for the last day shows the last six, one asked for a day
// before the first starts on the first, and a step past either end leaves
// the days as they are.
TEST_F(Grids, TheSixDaysStayWithinTheDatesABoxTakes)
{
    insertar({QDate(9999, 12, 31), QStringLiteral("23:00:00"), QStringLiteral("el último")});
    const QString ultimos = QStringList{"domingo, 26 dic 9999", "lunes, 27 dic 9999", "martes, 28 dic 9999",
                                 "miércoles, 29 dic 9999", "jueves, 30 dic 9999", "viernes, 31 dic 9999"}.join(" | ");
    const QString primeros = QStringList{"viernes, 1 ene 0100", "sábado, 2 ene 0100", "domingo, 3 ene 0100",
                                  "lunes, 4 ene 0100", "martes, 5 ene 0100", "miércoles, 6 ene 0100"}.join(" | ");
    auto recorrer = [&](SixDayGridForm& g, const char* cual) {
        SCOPED_TRACE(cual);
        EXPECT_EQ(titulos(g).join(" | "), ultimos);
        EXPECT_EQ(g.primerDia(), QDate(9999, 12, 26));
        g.CmdSig->click();
        g.DBGrid_KeyDown(5, 39); // Right arrow
        EXPECT_EQ(titulos(g).join(" | "), ultimos);
        g.CmdAnt->click();
        EXPECT_EQ(g.primerDia(), QDate(9999, 12, 25));
        g.CmbFecha->setValue(QDate(100, 1, 2));
        g.CmdAnt->click();
        g.DBGrid_KeyDown(0, 37); // Left arrow
        EXPECT_EQ(titulos(g).join(" | "), primeros);
    };
    FrmVerActvsGriForm& actividades = abrirGrilla(FrmVerActvsGri(), QDate(9999, 12, 31));
    EXPECT_EQ(filas(actividades, 5), 1);
    recorrer(actividades, "actividades");
    actividades.Unload();
    recorrer(abrirGrilla(FrmVerVtosGri(), QDate(9999, 12, 31)), "vencimientos");
    FrmVerVtosGri().Unload();
    EXPECT_EQ(titulos(abrirGrilla(FrmVerActvsGri(), QDate(99, 12, 31))).join(" | "), primeros);
}

TEST_F(Grids, TheOpenersActivitiesFollowTheFirstDayAndTheWindowClosesWhenLeft)
{
    insertar({hoy.addDays(-1), QStringLiteral("09:00:00"), QStringLiteral("ayer")});
    insertar({hoy.addDays(2), QStringLiteral("09:00:00"), QStringLiteral("luego")});
    insertar({hoy.addDays(9), QStringLiteral("09:00:00"), QStringLiteral("lejos")});
    GL_ModoGrafico = false;
    FrmVerActvsGriForm& g = abrirGrilla(FrmVerActvsGri(), hoy);
    EXPECT_EQ(abridor.DtActividad->RecordSource(),
              "Select  * From DActividad Where [ACT_FECHA] >= #3-15-2024# Order by [ACT_FECHA], [ACT_HORAD]");
    EXPECT_EQ(abridor.DtActividad->Recordset().RecordCount(), 2);
    EXPECT_TRUE(abridor.TBar->ButtonValue(11));
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    // Another window of the program coming forward closes it.
    abridor.SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g.IsLoaded(); }, 3000));
}

TEST_F(Grids, ADayHandedBackRequeriesTheOpenerAndNamesAnEmptyDay)
{
    const QDate diez(2024, 3, 10);
    insertar({QDate(2024, 3, 12), QStringLiteral("09:00:00"), QStringLiteral("martes")});
    FrmVerActvsGriForm& g = abrirGrilla(FrmVerActvsGri(), diez, true);
    g.DBGrid_DblClick(2);
    EXPECT_FALSE(g.IsLoaded());
    EXPECT_EQ(abridor.DtActividad->Recordset().RecordCount(), 1);
    EXPECT_TRUE(abridor.CmdDiaAnt->isEnabled());
    EXPECT_TRUE(abridor.TBar->ButtonValue(12));
    EXPECT_EQ(GL_Fecha, QDate(2024, 3, 12));

    abrirGrilla(FrmVerActvsGri(), diez, true).DBGrid_KeyDown(3, 13);
    EXPECT_EQ(abridor.DtActividad->Recordset().RecordCount(), 0);
    EXPECT_EQ(abridor.CmbFecha->Value().toDate(), QDate(2024, 3, 13));
    EXPECT_EQ(abridor.LblFechaHoy->text(), "miércoles, 13 mar 2024");
}

TEST_F(Grids, SixMonthsWrapIntoTheNextYearAndTheOpenerListsFromTheFirstMonthOn)
{
    fakes.clock.set(QDate(2024, 10, 5), QTime(10, 0));
    aniversario({2, 29, 1996, QStringLiteral("bisiesto")});
    aniversario({10, 3, 1980, QStringLiteral("octubre")});
    aniversario({11, 1, 1980, QStringLiteral("noviembre")});
    aniversario({1, 6, 1980, QStringLiteral("enero")});
    FrmVerAnivGriForm& g = abrirGrilla(FrmVerAnivGri(), 10);
    EXPECT_EQ(titulos(g), QStringList({"Octubre ( Mes Actual )", "Noviembre", "Diciembre", "Enero", "Febrero",
                                       "Marzo"}));
    EXPECT_EQ(GL_Mes, 10); // the first month once active
    EXPECT_EQ(g.DBGrid[4]->CellText(0, 1), "bisiesto");
    EXPECT_EQ(filas(g, 3), 1);
    // The opener's list does not wrap: October to December.
    EXPECT_EQ(abridor.DtAniversario->Recordset().RecordCount(), 2);
    EXPECT_TRUE(abridor.TBar->ButtonValue(11));

    g.TxtMes->setText(QStringLiteral("12"));
    g.VerunMesSig();
    EXPECT_EQ(titulos(g).first(), "Enero");
    EXPECT_EQ(titulos(g).last(), "Junio");
    EXPECT_EQ(GL_Mes, 6); // the sixth month after a fill
    g.CmdAnt->click();
    g.CmdAnt->click();
    EXPECT_EQ(titulos(g).first(), "Noviembre");
    g.TxtMes->setText(QStringLiteral("1"));
    g.DBGrid_KeyDown(0, 37);
    EXPECT_EQ(titulos(g), QStringList({"Diciembre", "Enero", "Febrero", "Marzo", "Abril", "Mayo"}));
}

TEST_F(Grids, AMonthHandedBackWithoutAnniversariesSetsTheOpenersMonthAndFirstDay)
{
    FrmVerAnivGriForm& g = abrirGrilla(FrmVerAnivGri(), 10, true);
    g.DBGrid_DblClick(4); // February
    EXPECT_FALSE(g.IsLoaded());
    EXPECT_EQ(abridor.TxtMes->text(), "2");
    EXPECT_EQ(abridor.CmbFecha->Value().toDate(), QDate(2024, 2, 1));
    EXPECT_EQ(abridor.LblFechaHoy->text(), "Febrero");
    EXPECT_TRUE(abridor.CmdMesSig->isEnabled());
    EXPECT_TRUE(abridor.TBar->ButtonValue(12));
}

TEST_F(Grids, DayTotalsCountOnlyUnpaidMovementsAndAccumulateAsShown)
{
    const QDate d1 = hoy, d2 = hoy.addDays(1), d3 = hoy.addDays(2);
    movimiento({QStringLiteral("Cliente"), QStringLiteral("E"), d1, pesos(100), 0, QStringLiteral("NC")});
    movimiento({QStringLiteral("Gasto"), QStringLiteral("S"), d1, pesos(30), 0, QStringLiteral("NC")});
    movimiento({QStringLiteral("Solo gasto"), QStringLiteral("S"), d2, pesos(30), 0, QStringLiteral("NC")});
    movimiento({QStringLiteral("Saldado"), QStringLiteral("E"), d3, pesos(500), pesos(500), QStringLiteral("CT")});
    movimiento({QStringLiteral("Parcial"), QStringLiteral("S"), d3, pesos(80), pesos(10), QStringLiteral("CP")});
    movimiento({QStringLiteral("Excedido"), QStringLiteral("S"), d3, pesos(5), pesos(9), QStringLiteral("CE")});
    movimiento({QStringLiteral("Centavos"), QStringLiteral("E"), hoy.addDays(5), pesos(0.0051), 0,
                QStringLiteral("NC")});
    FrmVerVtosGriForm& g = abrirGrilla(FrmVerVtosGri(), hoy);
    auto texto = [](QLineEdit* c) { return c->text().replace(QLatin1Char(','), QLatin1Char('.')); };
    const char* const dias[] = {"70.00$", "-30.00$", "0.00$", "0.00$", "0.00$", "0.01$"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(texto(g.TxtTotAcu[k]), dias[k]) << k;
    EXPECT_EQ(filas(g, 2), 3); // every movement is listed
    EXPECT_EQ(g.TxtTotAcu[1]->palette().color(QPalette::Text), QColor(128, 64, 0));
    EXPECT_EQ(g.TxtTotAcu[0]->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(g.TxtTotAcu[1]->palette().color(QPalette::Base), QColor(224, 224, 224));
    // The sixth day's half cent counts as the cent it shows.
    EXPECT_EQ(texto(g.TxtTotAcum), "40.01$");
    EXPECT_EQ(g.TxtTotAcum->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(g.DBGrid[0]->CellText(0, 1), "Cliente");

    // The opener's movements from the first day on, and its button 8.
    EXPECT_EQ(abridor.DTAdmin->Recordset().RecordCount(), 7);
    EXPECT_TRUE(abridor.TBar->ButtonValue(8));

    // A step recomputes everything from nothing.
    g.VerunDiaSig();
    EXPECT_EQ(texto(g.TxtTotAcu[0]), "-30.00$");
    EXPECT_EQ(texto(g.TxtTotAcum), "-29.99$");
    EXPECT_EQ(g.TxtTotAcum->palette().color(QPalette::Text), QColor(128, 64, 0));
}

// An amount another program stored beyond what money holds: its pane says
// so in the row, and neither its day nor the six days have a total.
TEST_F(Grids, AnAmountBeyondMoneyLeavesItsDayAndTheSixWithoutTotal)
{
    movimiento({QStringLiteral("Cliente"), QStringLiteral("E"), hoy, pesos(100), 0, QStringLiteral("NC")});
    movimiento({QStringLiteral("Otro programa"), QStringLiteral("S"), hoy, pesos(10), 0, QStringLiteral("NC")});
    movimiento({QStringLiteral("Cliente"), QStringLiteral("E"), hoy.addDays(1), pesos(50), 0, QStringLiteral("NC")});
    ASSERT_EQ(sqlite3_exec(base.connection()->handle(),
                           "UPDATE DAdmin SET DADM_IMPAPAG = 1e20 WHERE DADM_EMPRESA = 'Otro programa'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    FrmVerVtosGriForm& g = abrirGrilla(FrmVerVtosGri(), hoy);
    auto texto = [](QLineEdit* c) { return c->text().replace(QLatin1Char(','), QLatin1Char('.')); };
    EXPECT_EQ(g.DBGrid[0]->CellText(1, 1), "Otro programa");
    EXPECT_EQ(g.DBGrid[0]->CellText(1, 2), "fuera de rango");
    EXPECT_EQ(texto(g.TxtTotAcu[0]), "sin total");
    EXPECT_EQ(texto(g.TxtTotAcu[1]), "50.00$");
    EXPECT_EQ(texto(g.TxtTotAcum), "sin total");
    EXPECT_FALSE(g.totalAcumulado());
}

// Day totals of the largest amounts a movement holds: two to collect on the
// first day and three to pay on the second sum past 64 bits. Each box shows
// its exact total whole and takes no typing and no focus.
TEST_F(Grids, TheLargestDayTotalsShowWholeInBoxesThatTakeNoTyping)
{
    const qint64 mayor = 9'223'372'036'854'775'807LL; // 922.337.203.685.477,5807
    for (const char* empresa : {"Cliente Norte", "Cliente Sur"})
        movimiento({QLatin1String(empresa), QStringLiteral("E"), hoy, mayor, 0, QStringLiteral("NC")});
    for (const char* empresa : {"Gas", "Luz", "Agua"})
        movimiento({QLatin1String(empresa), QStringLiteral("S"), hoy.addDays(1), mayor, 0, QStringLiteral("NC")});
    FrmVerVtosGriForm& g = abrirGrilla(FrmVerVtosGri(), hoy);
    const struct {
        QLineEdit* caja;
        const char* total;
    } casos[] = {
        {g.TxtTotAcu[0], "1844674407370955.16$"},
        {g.TxtTotAcu[1], "-2767011611056432.74$"},
        {g.TxtTotAcu[2], "0.00$"},
        {g.TxtTotAcum, "-922337203685477.58$"},
    };
    const QStringList fallas = testing_support::layoutFaults(g.window());
    for (const auto& c : casos) {
        ASSERT_NE(c.caja, nullptr);
        SCOPED_TRACE(c.caja->objectName().toStdString());
        const auto texto = [&] { return c.caja->text().replace(QLatin1Char(','), QLatin1Char('.')).toStdString(); };
        EXPECT_EQ(texto(), c.total);
        EXPECT_TRUE(c.caja->isReadOnly());
        EXPECT_EQ(c.caja->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(fallas.filter(c.caja->objectName()).isEmpty()) << fallas.join(QLatin1Char('\n')).toStdString();
        QTest::keyClicks(c.caja, QStringLiteral("0915rapido"));
        EXPECT_EQ(texto(), c.total);
    }
    EXPECT_EQ(g.TxtTotAcu[0]->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(g.TxtTotAcum->palette().color(QPalette::Text), QColor(128, 64, 0));
}

// The panes' amount column shows each amount as it is stored, to the cent,
// also where a double would show another cent (…477,63 for …477,58).
TEST_F(Grids, ThePanesShowTheLargestAmountsAsStored)
{
    struct Restaurar {
        QLocale antes;
        ~Restaurar() { QLocale::setDefault(antes); }
    } restaurar;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    movimiento({QStringLiteral("Cliente"), QStringLiteral("E"), hoy, 9'223'372'036'854'775'800LL, 0,
                QStringLiteral("NC")});
    movimiento({QStringLiteral("Gas"), QStringLiteral("S"), hoy, 123'456'789'012'345'678LL, 0, QStringLiteral("NC")});
    movimiento({QStringLiteral("Casa"), QStringLiteral("S"), hoy, 10'000'000'000'000'000LL, 0, QStringLiteral("NC")});
    FrmVerVtosGriForm& g = abrirGrilla(FrmVerVtosGri(), hoy);
    QStringList importes;
    for (int r = 0; r < 3; ++r)
        importes << g.DBGrid[0]->CellText(r, 2);
    importes.sort();
    // The largest amount a box takes has its leading digit in a group too.
    EXPECT_EQ(importes.join(" | ").toStdString(), "1.000.000.000.000,00 | 12.345.678.901.234,57 | 922.337.203.685.477,58");
}

// The second day's movements, read whole when the grid opens; then the
// later pages of the file, where most of them are, go bad (another program
// wrote it meanwhile) and a step refills the panes. The read that fails is
// told, as the administration's summaries tell it; no day total and no
// accumulated total of what could be read stands in the window meanwhile,
// and the window closes after it.
TEST_F(Grids, ADayThatCannotBeReadWholeIsToldAndShowsNoTotal)
{
    fakes.dialogs.acceptInformationBoxes(true);
    const QDate dia = hoy.addDays(1);
    movimiento({QStringLiteral("Cliente"), QStringLiteral("E"), dia, pesos(100), 0, QStringLiteral("NC")});
    const QString archivo = db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"));
    const qint64 mitad = QFileInfo(archivo).size();
    // Four expenses that leave the day's total at 60.00$, each with notes
    // that fill a page of its own at the end of the file.
    for (int i = 0; i < 4; ++i) {
        movimiento({QStringLiteral("Gasto %1").arg(i), QStringLiteral("S"), dia, pesos(10), 0, QStringLiteral("NC")});
        base.execute(QStringLiteral("UPDATE DAdmin SET DADM_NOTAS = '%1' WHERE DADM_EMPRESA = 'Gasto %2'")
                         .arg(QString(600, QLatin1Char('n')))
                         .arg(i));
    }
    FrmVerVtosGriForm& g = abrirGrilla(FrmVerVtosGri(), hoy);
    const auto texto = [](QLineEdit* c) { return c->text().replace(QLatin1Char(','), QLatin1Char('.')); };
    ASSERT_EQ(texto(g.TxtTotAcu[1]), "60.00$");
    const QPointer<QLineEdit> dias[6] = {g.TxtTotAcu[0], g.TxtTotAcu[1], g.TxtTotAcu[2],
                                         g.TxtTotAcu[3], g.TxtTotAcu[4], g.TxtTotAcu[5]};
    const QPointer<QLineEdit> acumulado = g.TxtTotAcum;

    // A write after the grid's reads, so that no connection takes the
    // pages it holds for the file's.
    base.execute(QStringLiteral("INSERT INTO TEmpresas (TEMP_EMPRESA) VALUES ('OTRA')"));
    ASSERT_TRUE(testing_support::overwriteWithTextFrom(archivo, mitad));
    const qsizetype antes = fakes.dialogs.messages().size();
    g.VerunDiaHoy();

    // Until the window goes, its boxes hold no total of what was read.
    for (const QPointer<QLineEdit>& d : dias)
        if (d)
            EXPECT_EQ(d->text().toStdString(), "0") << d->objectName().toStdString();
    if (acumulado)
        EXPECT_EQ(acumulado->text().toStdString(), "0");
    EXPECT_EQ(g.totalDia(1), 0);
    EXPECT_EQ(g.totalAcumulado(), 0);
    EXPECT_FALSE(g.IsLoaded()) << "the window stays open over totals that are not whole";
    ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1) << "the failed read was not told";
    const testing_support::ShownBox& caja = fakes.dialogs.messages().last();
    EXPECT_EQ(caja.title, "Error al Ver Registros..") << caja.text.toStdString();
    EXPECT_EQ(caja.style, 16);
}

TEST_F(Grids, CmdVerOpensTheComingDaysListOnTheGridsDatabaseAndTheGridCloses)
{
    GL_DsVtoS = 3;
    movimiento({QStringLiteral("Agua"), QStringLiteral("S"), hoy, pesos(5), 0, QStringLiteral("NC")});
    FrmVerVtosGriForm& g = abrirGrilla(FrmVerVtosGri(), hoy);
    g.CmdVer->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g.IsLoaded(); }, 3000));
    EXPECT_TRUE(FrmVerVtosSig().IsLoaded());
    EXPECT_EQ(FrmVerVtosSig().LK_DataBase, "DBTALVEN15");
}

TEST_F(Grids, TheLayoutSharesTheExtraRoomBetweenThePanes)
{
    FrmVerActvsGriForm& g = abrirGrilla(FrmVerActvsGri(), hoy);
    const int x = g.WS_VarX;
    const int y = g.WS_VarY;
    EXPECT_NEAR(g.Width() - x, 11760, 15);
    EXPECT_NEAR(platform::toTwips(g.LblFecha[1]->x()), 5880 + x / 2, 30);
    EXPECT_NEAR(platform::toTwips(g.DBGrid[5]->y()), 5040 + 0.66 * y, 30);
    EXPECT_NEAR(platform::toTwips(g.DBGrid[2]->height()), 1680 + 0.33 * y, 30);
    // The activity column gives the priority column the room "0-Normal" needs.
    EXPECT_NEAR(g.DBGrid[0]->ColumnWidth(2), 3555 + x / 2, 1);
}

} // namespace
