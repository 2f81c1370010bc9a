// The views of the list: one month and its steps, one day, the calendar's
// date click, the search box and the view of every row.
#include "aniv_fixture.h"

#include "platform/widgets/dbgrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTableView>
#include <QTest>

namespace {

// Eight rows spread so that April, June and September to November are empty and May holds three,
// two of them on 10 May in different years.
class VistasTest : public AnivTest {
protected:
    void SetUp() override
    {
        AnivTest::SetUp();
        agregar({1, 5, 1980, "Enero"});
        agregar({3, 20, 1975, "Marzo"});
        agregar({5, 10, 1990, "Mayo 1990"});
        agregar({5, 10, 2000, "Mayo 2000"});
        agregar({5, 11, 1990, "Mayo 11"});
        agregar({7, 4, 1960, "Julio"});
        agregar({8, 15, 1985, "Agosto"});
        agregar({12, 24, 1970, "Diciembre"});
    }
    // Moves the list to the row of that reason.
    void ir(const QString& motivo)
    {
        // A failed ASSERT here ends only this helper, not the test, so a missing reason leaves the
        // position unchanged and the test goes on.
        const int i = int(lista().indexOf(motivo));
        ASSERT_GE(i, 0) << motivo.toStdString();
        actual().setAbsolutePosition(i);
    }
    // Returns, in the given order, the numbers of the listed buttons that are enabled.
    QStringList habilitados(const QList<int>& botones)
    {
        QStringList out;
        for (int b : botones)
            if (barra()->ButtonEnabled(b))
                out << QString::number(b);
        return out;
    }
};

TEST_F(VistasTest, OneMonthStepsAcrossTheYearsEnd)
{
    abrir(QDate(2024, 12, 1));
    ir("Diciembre");
    FrmAdmAniv().VerunMes();
    EXPECT_EQ(lista(), QStringList({"Diciembre"}));
    EXPECT_TRUE(barra()->ButtonValue(12));
    ASSERT_TRUE(ctl("CmdMesSig")->isEnabled());

    // The step wraps from December to January and back, and GL_Mes follows it each time.
    ctl<QPushButton>("CmdMesSig")->click();
    EXPECT_EQ(lista(), QStringList({"Enero"}));
    EXPECT_EQ(GL_Mes, 1);
    ctl<QPushButton>("CmdMesAnt")->click();
    EXPECT_EQ(lista(), QStringList({"Diciembre"}));
    EXPECT_EQ(GL_Mes, 12);
    EXPECT_TRUE(barra()->ButtonValue(12)); // no step presses another button
}

TEST_F(VistasTest, EmptyMonthsAreWalkedThroughAndLockTheRecordCommands)
{
    abrir(QDate(2024, 3, 1));
    ir("Marzo");
    FrmAdmAniv().VerunMes();
    // An empty month shows its name in the long-date label, and of the buttons checked only 1, 8,
    // 12 and 13 stay enabled.
    FrmAdmAniv().VerunMesSig(); // April has nothing
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_EQ(texto("LblFechaHoy"), "Abril");
    EXPECT_EQ(habilitados({1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13}), QStringList({"1", "8", "12", "13"}));
    for (int i : {2, 3, 5, 6, 8, 10})
        EXPECT_FALSE(edicion(i)->isEnabled()) << i;

    // May's rows re-enable buttons 2 to 6, 10 and 11 and edit item 8.
    FrmAdmAniv().VerunMesSig(); // from April's number, to May
    EXPECT_EQ(lista(), QStringList({"Mayo 1990", "Mayo 2000", "Mayo 11"}));
    EXPECT_EQ(habilitados({2, 3, 4, 5, 6, 10, 11}).size(), 7);
    EXPECT_TRUE(edicion(8)->isEnabled());

    FrmAdmAniv().VerunMesSig(); // June is empty
    FrmAdmAniv().VerunMesAnt(); // back to May, from June's number
    EXPECT_EQ(GL_Mes, 5);
    EXPECT_EQ(lista().size(), 3);
}

TEST_F(VistasTest, FromAViewOfSeveralMonthsTheStepStartsAtTheCurrentRow)
{
    abrir(QDate(2024, 1, 1));
    ASSERT_TRUE(barra()->ButtonValue(11));
    ir("Julio");
    // In the several-months view the step starts from the current row's month, July, not from the
    // opening month.
    FrmAdmAniv().VerunMesSig();
    EXPECT_EQ(lista(), QStringList({"Agosto"}));
}

TEST_F(VistasTest, TheListsArrowsStepMonthsOnlyInAOneMonthView)
{
    abrir(QDate(2024, 5, 1));
    QWidget* grilla = ctl<platform::DBGrid>("DBGrid0")->view();
    QTest::keyClick(grilla, Qt::Key_Right);
    // The view from May on holds six rows: May's three, July, August and December.
    EXPECT_EQ(lista().size(), 6); // from May on: the arrows only move the cell
    FrmAdmAniv().VerunMes();
    // After VerunMes, Right steps to an empty June, then to July, and two Lefts walk back through
    // June to May.
    QTest::keyClick(grilla, Qt::Key_Right);
    EXPECT_EQ(texto("LblFechaHoy"), "Junio");
    QTest::keyClick(grilla, Qt::Key_Right);
    EXPECT_EQ(lista(), QStringList({"Julio"}));
    QTest::keyClick(grilla, Qt::Key_Left);
    QTest::keyClick(grilla, Qt::Key_Left);
    EXPECT_EQ(lista(), QStringList({"Mayo 1990", "Mayo 2000", "Mayo 11"}));
}

TEST_F(VistasTest, OneDayShowsThatDayOfEveryYear)
{
    abrir(QDate(2024, 5, 1));
    ir("Mayo 2000");
    // 10 May of every year: Mayo 11 is a different day and drops out.
    FrmAdmAniv().VerunDia();
    EXPECT_EQ(lista(), QStringList({"Mayo 1990", "Mayo 2000"}));
    EXPECT_TRUE(barra()->ButtonValue(13));
    EXPECT_FALSE(ctl("CmdMesAnt")->isEnabled());
}

TEST_F(VistasTest, ACalendarClickShowsItsMonthInStoredOrder)
{
    agregar({5, 1, 2010, "Mayo 1"});
    abrir(QDate(2024, 1, 1));
    // A click on 23 May shows all of May whatever the day, in insertion order, so Mayo 1, added
    // last, comes last.
    FrmAdmAniv().Calendar1_DateClick(QDate(2024, 5, 23));
    EXPECT_EQ(lista(), QStringList({"Mayo 1990", "Mayo 2000", "Mayo 11", "Mayo 1"}));
    EXPECT_TRUE(barra()->ButtonValue(12));
    EXPECT_TRUE(ctl("CmdMesSig")->isEnabled());

    // June is empty, so button 5 is disabled.
    FrmAdmAniv().Calendar1_DateClick(QDate(2024, 6, 2));
    EXPECT_TRUE(lista().isEmpty());
    EXPECT_EQ(texto("LblFechaHoy"), "Junio");
    EXPECT_FALSE(barra()->ButtonEnabled(5));
}

TEST_F(VistasTest, RestoringShowsEveryRowByMonthAndDay)
{
    abrir(QDate(2024, 7, 1));
    // Button 10 releases button 11 and shows all eight rows from January.
    FrmAdmAniv().TBar_ButtonClick(10);
    EXPECT_EQ(lista().size(), 8);
    EXPECT_EQ(lista().first(), "Enero");
    EXPECT_TRUE(barra()->ButtonValue(10));
    EXPECT_FALSE(barra()->ButtonValue(11));
}

TEST_F(VistasTest, TheSearchBoxFindsTextsLiterallyAndAnswersItsKeys)
{
    agregar({2, 1, 1980, "Cumpleaños de O'BRIEN; Juan"});
    agregar({6, 1, 1980, "Jubilación", "TRABAJO", "ID00007"});
    agregar({9, 1, 1980, "Regalo para ID00007"});
    agregar({10, 1, 1980, "Ahorro del 100*100"});
    agregar({11, 1, 1980, "Bodas 2001"}); // what 0*1 would match as a pattern
    abrir(QDate(2024, 1, 1));
    auto* caja = ctl<QComboBox>("CmbBusca");
    EXPECT_FALSE(caja->isEnabled());

    FrmAdmAniv().Buscar();
    EXPECT_EQ(estado(), "Buscando Aniversarios desde GENERAL");
    ASSERT_TRUE(caja->isEnabled());
    const auto buscar = [&](const QString& t) {
        caja->setEditText(t);
        QTest::keyClick(caja, Qt::Key_Return);
        return lista();
    };
    // The linked contact's identifier, or a reason that names it.
    EXPECT_EQ(buscar("id00007"), QStringList({"Jubilación", "Regalo para ID00007"}));
    // An apostrophe in the text still finds the row, ignoring case.
    EXPECT_EQ(buscar("o'brien"), QStringList({"Cumpleaños de O'BRIEN; Juan"}));
    // Text is matched literally, so * is no wildcard: 0*1 finds only the row holding those
    // characters, not Bodas 2001.
    EXPECT_EQ(buscar("0*1"), QStringList({"Ahorro del 100*100"}));
    // trabajo matches the row whose second field is TRABAJO, ignoring case.
    EXPECT_EQ(buscar("trabajo"), QStringList({"Jubilación"}));
    EXPECT_EQ(buscar("trabajo").size(), 1);
    EXPECT_EQ(caja->count(), 5); // every search is kept, repeats too

    caja->setFocus();
    // Ctrl+R restores every row: the eight from SetUp plus the five added here.
    QTest::keyClick(caja, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(lista().size(), 13);
    EXPECT_TRUE(barra()->ButtonValue(10));

    FrmAdmAniv().Buscar();
    buscar("Julio");
    QTest::keyClick(caja, Qt::Key_Escape); // from the found row's month on
    EXPECT_EQ(lista(), QStringList({"Julio", "Agosto", "Regalo para ID00007", "Ahorro del 100*100", "Bodas 2001",
                                   "Diciembre"}));
    // Escape also disables the box again.
    EXPECT_FALSE(caja->isEnabled());
}

TEST_F(VistasTest, TheMonthPreviewWhileEditingShowsThePickedMonth)
{
    abrir(QDate(2024, 1, 1));
    // Picking a date in add mode fills the three boxes and the long label, and swaps DBGrid0 for
    // DBGrid1, which previews the picked month: August holds one row.
    FrmAdmAniv().Agregar();
    ctl<platform::DatePicker>("CmbFecha")->pickDate(QDate(1999, 8, 3));
    EXPECT_EQ(texto("TxtMes"), "8");
    EXPECT_EQ(texto("TxtDia"), "3");
    EXPECT_EQ(texto("TxtAño"), "1999");
    EXPECT_EQ(texto("LblFechaHoy"), "martes, 3 ago 1999");
    EXPECT_FALSE(ctl("DBGrid0")->isVisible());
    EXPECT_TRUE(ctl("DBGrid1")->isVisible());
    auto* vista = ctl<platform::DBGrid>("DBGrid1");
    ASSERT_TRUE(vista->DataSource());
    EXPECT_EQ(vista->DataSource()->Recordset().RecordCount(), 1); // August
    // Cancel swaps the grids back.
    FrmAdmAniv().CmdCancel_Click();
    EXPECT_TRUE(ctl("DBGrid0")->isVisible());
    EXPECT_FALSE(ctl("DBGrid1")->isVisible());
}

} // namespace
