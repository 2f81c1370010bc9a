// The agenda grid: where activities land in each span, their colours and
// state pictures, compressing, stepping across month and year ends, Ctrl+K,
// and the click on a cell that lists its slot's activities.
#include "planner_fixture.h"
#include "platform/widgets/typed_date.h"

#include "planner/agenda_cells.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "shared/FrmLibMsg.h"
#include "shared/ModFuncion.h"

#include <QMouseEvent>
#include <QToolButton>

namespace {

TEST(AgendaCells, PlacesAStartInTheQuarterHourThatHoldsIt)
{
    const struct {
        QTime hora;
        int fila;
    } casos[] = {
        {QTime(0, 0), 1},   {QTime(0, 10), 1},   {QTime(0, 14, 59), 1}, {QTime(0, 15), 2}, {QTime(10, 5), 41},
        {QTime(10, 14), 41}, {QTime(10, 15), 42}, {QTime(10, 44), 43},  {QTime(10, 45), 44}, {QTime(23, 45), 96},
        {QTime(23, 50), 96}, {QTime(23, 59, 59), 96},
    };
    for (const auto& c : casos)
        EXPECT_EQ(agendaRow(c.hora), c.fila) << c.hora.toString().toStdString();
}

TEST(AgendaCells, ColumnsAndCalendarRowsFollowTheSpan)
{
    const QDate viernes(2024, 3, 15);
    EXPECT_EQ(agendaColumn(SpanDay, viernes), 1);
    EXPECT_EQ(agendaColumn(SpanWeek, viernes), 6);
    EXPECT_EQ(agendaColumn(SpanCalendar, QDate(2024, 3, 17)), 1); // Sunday
    EXPECT_EQ(agendaColumn(SpanMonth, viernes), 15);
    // March 2024 begins on a Friday and needs six week rows.
    EXPECT_EQ(calendarRow(QDate(2024, 3, 1)), 1);
    EXPECT_EQ(calendarRow(QDate(2024, 3, 2)), 1);
    EXPECT_EQ(calendarRow(QDate(2024, 3, 3)), 2);
    EXPECT_EQ(calendarRow(QDate(2024, 3, 30)), 5);
    EXPECT_EQ(calendarRow(QDate(2024, 3, 31)), 6);
    // September 2024 begins on a Sunday.
    EXPECT_EQ(calendarRow(QDate(2024, 9, 1)), 1);
    EXPECT_EQ(calendarRow(QDate(2024, 9, 7)), 1);
    EXPECT_EQ(calendarRow(QDate(2024, 9, 8)), 2);
    EXPECT_EQ(cellDayNumber(QStringLiteral("5\r\n10:00:00 - x")), 5);
    EXPECT_EQ(cellDayNumber(QStringLiteral("15 (HOY) ")), 15);
    EXPECT_EQ(cellDayNumber(QString()), 0);
}

TEST(AgendaCells, PriorityColoursAndStates)
{
    EXPECT_EQ(priorityColor(QStringLiteral("0-Normal")), platform::RGB(192, 255, 192));
    EXPECT_EQ(priorityColor(QStringLiteral("1-Media")), platform::RGB(255, 255, 192));
    EXPECT_EQ(priorityColor(QStringLiteral("2-Alta")), platform::RGB(255, 192, 128));
    EXPECT_EQ(priorityColor(QStringLiteral("3-Otra")), -1);
    EXPECT_EQ(priorityColor(QString()), -1);

    const QDateTime ahora(QDate(2024, 3, 15), QTime(10, 0));
    EXPECT_EQ(activityState(QDate(2024, 3, 14), QTime(23, 0), false, ahora), ActivityState::Past);
    EXPECT_EQ(activityState(QDate(2024, 3, 15), QTime(9, 59), false, ahora), ActivityState::Past);
    EXPECT_EQ(activityState(QDate(2024, 3, 15), QTime(10, 0), false, ahora), ActivityState::Coming);
    EXPECT_EQ(activityState(QDate(2024, 3, 16), QTime(0, 0), false, ahora), ActivityState::Coming);
    EXPECT_EQ(activityState(QDate(2020, 1, 1), QTime(0, 0), true, ahora), ActivityState::Done);
    EXPECT_EQ(activityState(QDate(2030, 1, 1), QTime(0, 0), true, ahora), ActivityState::Done);
}

class AgendaTest : public PlannerTest {
protected:
    // The planner opened and the grid shown for a span, from a day.
    FrmAdmActivForm& grafico(int vista, const QDate& dia)
    {
        FrmAdmActivForm& f = abrir();
        GL_DiaGrilla = qint16(dia.day());
        GL_MesGrilla = qint16(dia.month());
        GL_AnioGrilla = qint16(dia.year());
        GL_SemanaGrilla = qint16(activityWeek(dia));
        boton(f, vista)->click();
        return f;
    }
    static QPushButton* boton(FrmAdmActivForm& f, int vista)
    {
        switch (vista) {
        case SpanDay: return f.Cmd1Dia;
        case SpanWeek: return f.Cmd1Sem;
        case SpanMonth: return f.Cmd1Mes;
        default: return f.Cmd1MesC;
        }
    }
    static int fondo(FrmAdmActivForm& f, int fila, int col)
    {
        f.FlxGrd0->setRow(fila);
        f.FlxGrd0->setCol(col);
        return f.FlxGrd0->CellBackColor();
    }
    static qint64 dibujo(FrmAdmActivForm& f, int fila, int col)
    {
        f.FlxGrd0->setRow(fila);
        f.FlxGrd0->setCol(col);
        return f.FlxGrd0->CellPicture().cacheKey();
    }
    // A press of the mouse on a cell, as the user clicks it.
    static void pulsar(FrmAdmActivForm& f, int fila, int col, Qt::MouseButton boton = Qt::LeftButton,
                       bool doble = false)
    {
        platform::FlexGrid* g = f.FlxGrd0;
        g->setTopRow(std::max(g->FixedRows(), fila - 1));
        QWidget* vista = g->viewport();
        for (int y = 0; y < vista->height(); y += 2)
            for (int x = 0; x < vista->width(); x += 3) {
                int r = -1, c = -1;
                if (g->cellAt(QPoint(x, y), &r, &c) && r == fila && c == col) {
                    if (doble)
                        QTest::mouseDClick(vista, boton, Qt::NoModifier, QPoint(x + 2, y + 2));
                    else
                        QTest::mousePress(vista, boton, Qt::NoModifier, QPoint(x + 2, y + 2));
                    QTest::mouseRelease(vista, boton, Qt::NoModifier, QPoint(x + 2, y + 2));
                    return;
                }
            }
        ADD_FAILURE() << "cell " << fila << "," << col << " not on screen";
    }
};

TEST_F(AgendaTest, TheDayViewPlacesEachActivityInItsQuarterHourWithItsColourAndState)
{
    insertar({QDate(2024, 3, 15), "00:00:00", "Medianoche", "2-Alta"});
    insertar({QDate(2024, 3, 15), "10:05:00", "Primera", "0-Normal"});
    insertar({QDate(2024, 3, 15), "10:14:00", "Segunda", "1-Media"});
    insertar({QDate(2024, 3, 15), "10:15:00", "Siguiente", "9-Rara"});
    insertar({QDate(2024, 3, 15), "23:50:00", "Tarde", "0-Normal", true});
    insertar({QDate(2024, 3, 16), "08:00:00", "Otro dia"});
    FrmAdmActivForm& f = grafico(SpanDay, QDate(2024, 3, 15));

    EXPECT_TRUE(GL_ModoGrafico);
    EXPECT_TRUE(f.FlxGrd0->isVisible());
    EXPECT_FALSE(f.DBGrid0->isVisible());
    EXPECT_TRUE(f.TBar->ButtonValue(13));
    EXPECT_EQ(f.FlxGrd0->Cols(), 2);
    EXPECT_EQ(f.CmdAnterior->toolTip(), QStringLiteral("Dia Anterior"));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(1, 1), QStringLiteral("      00:00:00 - Medianoche"));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(41, 1),
              QStringLiteral("      10:05:00 - Primera\r\n10:14:00 - Segunda"));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(42, 1), QStringLiteral("      10:15:00 - Siguiente"));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(96, 1), QStringLiteral("      23:50:00 - Tarde"));
    EXPECT_EQ(f.FlxGrd0->RowHeight(41), 750);
    // Colour and picture of a shared cell are the later activity's.
    EXPECT_EQ(fondo(f, 1, 1), platform::RGB(255, 192, 128));
    EXPECT_EQ(fondo(f, 41, 1), platform::RGB(255, 255, 192));
    EXPECT_NE(fondo(f, 42, 1), priorityColor(QStringLiteral("0")));
    EXPECT_EQ(dibujo(f, 1, 1), f.Image3->Picture().cacheKey());  // past
    EXPECT_EQ(dibujo(f, 42, 1), f.Image2->Picture().cacheKey()); // coming
    EXPECT_EQ(dibujo(f, 96, 1), f.Image4->Picture().cacheKey()); // done
    // The form shows the first activity of today on that is not done: the
    // day counts, not the hour, so this morning's is still pending.
    EXPECT_EQ(f.TxtActiv->toPlainText(), QStringLiteral("Medianoche"));
    EXPECT_EQ(f.FlxGrd0->TopRow(), 1);
    EXPECT_EQ(filasLista(f), 5);
}

// The week across New Year is one Sunday-to-Saturday grid, stored as the
// last week of the old year and the first of the new: whichever of its days
// it is reached from, it shows every activity of its seven days, and the
// steps go on to the weeks on either side of it, never to the same days
// again.
TEST_F(AgendaTest, AWeekAcrossTheYearEndShowsEveryActivityOfItsSevenDays)
{
    insertar({QDate(2026, 12, 26), "09:00:00", "Sabado antes"});
    insertar({QDate(2026, 12, 27), "09:00:00", "Domingo viejo"});
    insertar({QDate(2026, 12, 31), "23:59:00", "Fin de año"});
    insertar({QDate(2027, 1, 1), "00:00:00", "Año nuevo"});
    insertar({QDate(2027, 1, 3), "09:00:00", "Domingo nuevo"});
    auto semanaDeAñoNuevo = [](FrmAdmActivForm& f) {
        EXPECT_EQ(f.FlxGrd0->Cols(), 8);
        EXPECT_EQ(f.FlxGrd0->TextMatrix(0, 1), QStringLiteral("Domingo 27"));
        EXPECT_EQ(f.FlxGrd0->TextMatrix(0, 6), QStringLiteral("Viernes 1"));
        EXPECT_EQ(f.FlxGrd0->TextMatrix(0, 7), QStringLiteral("Sábado 2"));
        EXPECT_EQ(f.LblMes->text(), QStringLiteral("Diciembre/Enero"));
        EXPECT_EQ(f.LblAño->text(), QStringLiteral("2026/2027"));
        EXPECT_EQ(f.FlxGrd0->TextMatrix(37, 1), QStringLiteral("      09:00:00 - Domingo viejo"));
        EXPECT_EQ(f.FlxGrd0->TextMatrix(96, 5), QStringLiteral("      23:59:00 - Fin de año"));
        EXPECT_EQ(f.FlxGrd0->TextMatrix(1, 6), QStringLiteral("      00:00:00 - Año nuevo"));
        EXPECT_EQ(filasLista(f), 3);
    };
    for (const QDate& desde : {QDate(2026, 12, 31), QDate(2027, 1, 1)}) {
        SCOPED_TRACE(desde.toString(Qt::ISODate).toStdString());
        FrmAdmActivForm& f = grafico(SpanWeek, desde);
        semanaDeAñoNuevo(f);

        f.CmdSiguiente->click();
        EXPECT_EQ(f.FlxGrd0->TextMatrix(0, 1), QStringLiteral("Domingo 3"));
        EXPECT_EQ(f.FlxGrd0->TextMatrix(37, 1), QStringLiteral("      09:00:00 - Domingo nuevo"));
        EXPECT_EQ(GL_SemanaGrilla, 2);
        EXPECT_EQ(GL_AnioGrilla, 2027);
        EXPECT_EQ(filasLista(f), 1);

        f.CmdAnterior->click();
        semanaDeAñoNuevo(f);
        f.CmdAnterior->click();
        EXPECT_EQ(f.FlxGrd0->TextMatrix(0, 1), QStringLiteral("Domingo 20"));
        EXPECT_EQ(f.FlxGrd0->TextMatrix(37, 7), QStringLiteral("      09:00:00 - Sabado antes"));
        EXPECT_EQ(filasLista(f), 1);
        f.Unload();
    }
}

// Each span shows the activities of the days it draws, by their day: one
// whose day was changed in the list keeps the week, month and year it was
// stored with, and still shows on its new day, not on the old one.
TEST_F(AgendaTest, EachSpanShowsTheActivitiesOfTheDaysItDraws)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Queda"});
    insertar({QDate(2024, 3, 15), "10:00:00", "Mudada"});
    insertar({QDate(2024, 4, 2), "11:00:00", "Ya estaba"});
    base.execute(QStringLiteral("UPDATE DActividad SET ACT_FECHA = #4-2-2024# WHERE ACT_ACTIVIDAD = 'Mudada'"));
    auto muestra = [](FrmAdmActivForm& f, const QString& texto) {
        for (int r = 1; r < f.FlxGrd0->Rows(); ++r)
            for (int c = 1; c < f.FlxGrd0->Cols(); ++c)
                if (f.FlxGrd0->TextMatrix(r, c).contains(texto))
                    return true;
        return false;
    };
    for (int vista : {int(SpanDay), int(SpanWeek), int(SpanMonth), int(SpanCalendar)}) {
        SCOPED_TRACE(vista);
        FrmAdmActivForm& f = grafico(vista, QDate(2024, 4, 2));
        EXPECT_TRUE(muestra(f, QStringLiteral("Ya estaba")));
        EXPECT_TRUE(muestra(f, QStringLiteral("Mudada")));
        f.Unload();
        FrmAdmActivForm& g = grafico(vista, QDate(2024, 3, 15));
        EXPECT_TRUE(muestra(g, QStringLiteral("Queda")));
        EXPECT_FALSE(muestra(g, QStringLiteral("Mudada")));
        g.Unload();
    }
}

TEST_F(AgendaTest, TheMonthAndCalendarViewsPlaceDaysAndMarkToday)
{
    insertar({QDate(2024, 3, 1), "08:00:00", "Primero"});
    insertar({QDate(2024, 3, 15), "09:00:00", "Hoy uno", "1-Media"});
    insertar({QDate(2024, 3, 15), "11:00:00", "Hoy dos", "2-Alta"});
    insertar({QDate(2024, 3, 31), "22:00:00", "Ultimo"});
    FrmAdmActivForm& f = grafico(SpanMonth, QDate(2024, 3, 1));
    EXPECT_EQ(f.FlxGrd0->Cols(), 32);
    EXPECT_EQ(f.FlxGrd0->TextMatrix(33, 1), QStringLiteral("      08:00:00 - Primero"));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(89, 31), QStringLiteral("      22:00:00 - Ultimo"));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(37, 15), QStringLiteral("      09:00:00 - Hoy uno"));
    EXPECT_EQ(f.CmdSiguiente->toolTip(), QStringLiteral("Mes Siguiente"));

    f.Cmd1MesC->click();
    EXPECT_FALSE(f.CmdComprimir->isEnabled());
    EXPECT_EQ(f.FlxGrd0->Rows(), 7);
    EXPECT_EQ(f.FlxGrd0->TextMatrix(1, 6), QStringLiteral("1\r\n08:00:00 - Primero"));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(3, 6),
              QStringLiteral("15 (HOY) \r\n09:00:00 - Hoy uno (HOY) \r\n11:00:00 - Hoy dos"));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(6, 1), QStringLiteral("31\r\n22:00:00 - Ultimo"));
    f.FlxGrd0->setRow(3);
    f.FlxGrd0->setCol(6);
    EXPECT_TRUE(f.FlxGrd0->CellFontBold());
    EXPECT_EQ(f.FlxGrd0->CellBackColor(), platform::RGB(255, 192, 128));
    // Every filled activity locks the commands on one activity until a
    // cell is clicked.
    EXPECT_FALSE(f.TBar->ButtonEnabled(2));
}

TEST_F(AgendaTest, StepsCrossMonthAndYearEndsInEverySpan)
{
    insertar({QDate(2024, 12, 31), "09:00:00", "Nochevieja"});
    insertar({QDate(2025, 1, 1), "09:00:00", "Año nuevo"});
    insertar({QDate(2024, 2, 29), "09:00:00", "Bisiesto"});
    FrmAdmActivForm& f = grafico(SpanDay, QDate(2024, 12, 31));
    f.CmdSiguiente->click();
    EXPECT_EQ(QDate(GL_AnioGrilla, GL_MesGrilla, GL_DiaGrilla), QDate(2025, 1, 1));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(37, 1), QStringLiteral("      09:00:00 - Año nuevo"));
    f.CmdAnterior->click();
    EXPECT_EQ(QDate(GL_AnioGrilla, GL_MesGrilla, GL_DiaGrilla), QDate(2024, 12, 31));
    // A day without activities leaves the grid as it was, and the steps go
    // on from the day asked for.
    GL_DiaGrilla = 1;
    GL_MesGrilla = 3;
    GL_AnioGrilla = 2024;
    f.CmdAnterior->click();
    EXPECT_EQ(QDate(GL_AnioGrilla, GL_MesGrilla, GL_DiaGrilla), QDate(2024, 2, 29));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(37, 1), QStringLiteral("      09:00:00 - Bisiesto"));

    f.Cmd1Mes->click();
    GL_MesGrilla = 12;
    GL_AnioGrilla = 2024;
    f.CmdSiguiente->click();
    EXPECT_EQ(GL_MesGrilla, 1);
    EXPECT_EQ(GL_AnioGrilla, 2025);
    f.CmdAnterior->click();
    EXPECT_EQ(GL_MesGrilla, 12);
    EXPECT_EQ(GL_AnioGrilla, 2024);
}

// The first and last day a date box takes are drawn in every span, with
// their activities; a step past them leaves the grid on the day, week or
// month it shows, and the step back from there still goes.
TEST_F(AgendaTest, StepsStopAtTheEndsOfTheDatesABoxTakes)
{
    insertar({QDate(9999, 12, 31), "09:00:00", "El último"});
    insertar({QDate(100, 1, 1), "09:00:00", "El primero"});
    const struct {
        int vista;
        QDate dia;
        int paso;
    } casos[] = {
        {SpanDay, QDate(9999, 12, 31), 1},  {SpanDay, QDate(100, 1, 1), -1},
        {SpanWeek, QDate(9999, 12, 31), 1}, {SpanWeek, QDate(100, 1, 1), -1},
        {SpanMonth, QDate(9999, 12, 1), 1}, {SpanMonth, QDate(100, 1, 1), -1},
        {SpanCalendar, QDate(9999, 12, 1), 1}, {SpanCalendar, QDate(100, 1, 1), -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.vista << " " << c.dia.toString(Qt::ISODate).toStdString() << " " << c.paso);
        FrmAdmActivForm& f = grafico(c.vista, c.dia);
        const auto grilla = [] { return std::tuple(GL_DiaGrilla, GL_MesGrilla, GL_AnioGrilla, GL_SemanaGrilla); };
        const auto antes = grilla();
        (c.paso > 0 ? f.CmdSiguiente : f.CmdAnterior)->click();
        EXPECT_EQ(grilla(), antes);
        EXPECT_TRUE(f.FlxGrd0->isVisible());
        (c.paso > 0 ? f.CmdAnterior : f.CmdSiguiente)->click();
        EXPECT_NE(grilla(), antes);
        EXPECT_TRUE(platform::TypedDate::holds(QDate(GL_AnioGrilla, GL_MesGrilla, 1)));
        f.Unload();
    }
}

// The first and last weeks reach past the dates a box takes: their columns
// and labels name only the days it takes, reached from the day itself or
// by a step, and a click on a column without a day lists nothing.
TEST_F(AgendaTest, TheWeeksAtTheEndsNameOnlyTheDaysABoxTakes)
{
    insertar({QDate(9999, 12, 31), "09:00:00", "El último"});
    insertar({QDate(100, 1, 1), "09:00:00", "El primero"});
    const struct {
        QDate dia;
        int paso; // the step from the week beside it that comes back to it
        QStringList columnas;
        const char* mes;
        const char* anio;
        const char* actividad;
        int columnaVacia;
    } casos[] = {
        {QDate(9999, 12, 31), 1,
         {"Domingo 26", "Lunes 27", "Martes 28", "Miércoles 29", "Jueves 30", "Viernes 31", ""},
         "Diciembre", "9999", "      09:00:00 - El último", 7},
        {QDate(100, 1, 1), -1, {"", "", "", "", "", "Viernes 1", "Sábado 2"}, "Enero", "100",
         "      09:00:00 - El primero", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString());
        FrmAdmActivForm& f = grafico(SpanWeek, c.dia);
        const auto semana = [&] {
            QStringList t;
            for (int col = 1; col <= 7; ++col)
                t << f.FlxGrd0->TextMatrix(0, col);
            return t.join(QStringLiteral(" | ")) + QStringLiteral(" / ") + f.LblMes->text() + QStringLiteral(" ")
                   + f.LblAño->text();
        };
        const QString esperada = c.columnas.join(QStringLiteral(" | ")) + QStringLiteral(" / ")
                                 + QLatin1String(c.mes) + QStringLiteral(" ") + QLatin1String(c.anio);
        EXPECT_EQ(semana().toStdString(), esperada.toStdString());
        EXPECT_EQ(f.FlxGrd0->TextMatrix(37, 6).toStdString(), c.actividad);
        // Reached by a step from the week beside it, it reads the same.
        (c.paso > 0 ? f.CmdAnterior : f.CmdSiguiente)->click();
        (c.paso > 0 ? f.CmdSiguiente : f.CmdAnterior)->click();
        EXPECT_EQ(semana().toStdString(), esperada.toStdString());
        // A column without a day holds no activity to list.
        GL_Fecha = QDate();
        pulsar(f, 37, c.columnaVacia);
        EXPECT_FALSE(GL_Fecha.isValid()) << GL_Fecha.toString(Qt::ISODate).toStdString();
        EXPECT_TRUE(f.TxtActividad->isHidden() || f.TxtActividad->toPlainText().isEmpty());
        f.Unload();
    }
}

TEST_F(AgendaTest, CompressHidesTheEmptyRowsAndExpandBringsThemBack)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Uno"});
    insertar({QDate(2024, 3, 15), "17:30:00", "Dos"});
    FrmAdmActivForm& f = grafico(SpanDay, QDate(2024, 3, 15));
    EXPECT_EQ(f.CmdComprimir->toolTip(), QStringLiteral("Expandido ==> Comprimir la Grilla"));
    f.CmdComprimir->click();
    EXPECT_EQ(f.CmdComprimir->toolTip(), QStringLiteral("Comprimido ==> Expandir la Grilla"));
    int visibles = 0;
    for (int r = 1; r < f.FlxGrd0->Rows(); ++r)
        visibles += f.FlxGrd0->RowHeight(r) > 0;
    EXPECT_EQ(visibles, 2);
    EXPECT_EQ(f.FlxGrd0->RowHeight(0), 400);
    // A compressed grid stays compressed across a change of span.
    f.Cmd1Sem->click();
    EXPECT_EQ(f.FlxGrd0->RowHeight(38), 0);
    f.CmdComprimir->click();
    EXPECT_EQ(f.FlxGrd0->RowHeight(38), 250);
    EXPECT_EQ(f.FlxGrd0->RowHeight(37), 750);
}

TEST_F(AgendaTest, CtrlKMarksThePendingActivitiesDoneOneAfterAnother)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Pasada"});
    insertar({QDate(2024, 3, 15), "11:00:00", "Primera pendiente"});
    insertar({QDate(2024, 3, 15), "12:00:00", "Segunda pendiente"});
    FrmAdmActivForm& f = grafico(SpanDay, QDate(2024, 3, 15));
    EXPECT_EQ(f.TxtActiv->toPlainText(), QStringLiteral("Pasada")); // not done, so still pending
    QTest::keyClick(f.FlxGrd0, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(f.FlxGrd0, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(cuenta(QStringLiteral("WHERE ACT_NOAVISAR")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("WHERE ACT_NOAVISAR AND ACT_HORAD = #12:00:00#")), 0);
    EXPECT_EQ(f.TxtActiv->toPlainText(), QStringLiteral("Segunda pendiente"));
    EXPECT_EQ(dibujo(f, 37, 1), f.Image4->Picture().cacheKey());
}

TEST_F(AgendaTest, ACellClickListsItsSlotAndLocksTheCommandsForSeveral)
{
    insertar({QDate(2024, 3, 20), "10:05:00", "Primera"});
    insertar({QDate(2024, 3, 20), "10:14:00", "Segunda"});
    insertar({QDate(2024, 3, 21), "16:00:00", "Sola", "2-Alta", false, "555-1234"});
    FrmAdmActivForm& f = grafico(SpanWeek, QDate(2024, 3, 20));
    pulsar(f, 41, 4);
    FrmLibMsgForm& msg = FrmLibMsg();
    ASSERT_TRUE(msg.IsLoaded());
    EXPECT_EQ(msg.LK_Mensaje, QStringLiteral("» 10:05:00 - Primera\r\n» 10:14:00 - Segunda"));
    EXPECT_TRUE(msg.LK_Titulo.startsWith(QStringLiteral("Vista de Actividades del ")));
    EXPECT_EQ(filasLista(f), 2);
    EXPECT_FALSE(f.TBar->ButtonEnabled(2));
    EXPECT_FALSE(f.TBar->ButtonEnabled(5));
    EXPECT_TRUE(f.TBar->ButtonEnabled(1));

    // One activity: the commands act on it.
    pulsar(f, 65, 5);
    EXPECT_EQ(msg.LK_Mensaje, QStringLiteral("» 16:00:00 - Sola"));
    EXPECT_TRUE(f.TBar->ButtonEnabled(2));
    EXPECT_EQ(f.TxtTelefono->text(), QStringLiteral("555-1234"));

    // An empty slot shows nothing new and leaves nothing to act on.
    msg.Unload();
    pulsar(f, 10, 2);
    EXPECT_FALSE(msg.IsLoaded());
    EXPECT_EQ(filasLista(f), 0);
    EXPECT_FALSE(f.TBar->ButtonEnabled(2));

    // The same span again only shows the grid: no new query.
    f.Cmd1Sem->click();
    EXPECT_EQ(filasLista(f), 0);
    // A double click on a filled cell draws that activity's day.
    pulsar(f, 65, 5, Qt::LeftButton, true);
    EXPECT_EQ(GL_VistaPlanificador, SpanDay);
    EXPECT_EQ(f.FlxGrd0->TextMatrix(65, 1), QStringLiteral("      16:00:00 - Sola"));
    // In the day span it opens the day's list.
    pulsar(f, 65, 1, Qt::LeftButton, true);
    EXPECT_FALSE(GL_ModoGrafico);
    EXPECT_TRUE(f.DBGrid0->isVisible());
    EXPECT_TRUE(f.TBar->ButtonValue(12));
}

TEST_F(AgendaTest, ACalendarClickRemembersTheDayAndShowsItsCell)
{
    insertar({QDate(2024, 3, 20), "10:00:00", "Dentista"});
    insertar({QDate(2024, 3, 22), "18:00:00", "Cine"});
    FrmAdmActivForm& f = grafico(SpanCalendar, QDate(2024, 3, 20));
    pulsar(f, 4, 6); // Friday 22
    EXPECT_EQ(FrmLibMsg().LK_Mensaje, QStringLiteral("22\r\n18:00:00 - Cine"));
    EXPECT_EQ(f.TxtActiv->toPlainText(), QStringLiteral("Cine"));
    EXPECT_EQ(GL_Fecha, QDate(2024, 3, 22));
    EXPECT_EQ(f.Calendar1->Value(), QDate(2024, 3, 22));
    FrmLibMsg().Unload();
    pulsar(f, 4, 2); // Monday 18, nothing that day
    EXPECT_FALSE(FrmLibMsg().IsLoaded());
    EXPECT_EQ(f.TxtActiv->toPlainText(), QStringLiteral("Cine"));
    EXPECT_EQ(GL_Fecha, QDate(2024, 3, 18));
}

TEST_F(AgendaTest, ActivationReturnsToTheGridAndAListLeavesIt)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Uno"});
    // The toolbar's "Ver Grafico." with no span chosen yet draws the day.
    GL_VistaPlanificador = 0;
    FrmAdmActivForm& d = abrir();
    d.TBar->buttonWidget(13)->click();
    EXPECT_EQ(GL_VistaPlanificador, SpanDay);
    EXPECT_EQ(d.FlxGrd0->TextMatrix(37, 1), QStringLiteral("      09:00:00 - Uno"));
    FrmAdmActivForm& f = grafico(SpanWeek, QDate(2024, 3, 15));
    f.Activar();
    EXPECT_TRUE(f.FlxGrd0->isVisible());
    EXPECT_FALSE(f.DBGrid0->isVisible());
    f.VerunDia();
    EXPECT_FALSE(GL_ModoGrafico);
    f.Activar();
    EXPECT_TRUE(f.DBGrid0->isVisible());
    EXPECT_FALSE(f.FlxGrd0->isVisible());
}

// No row has given an empty planner's grid its day: each span reads the
// days around the picker's day, today, in a query the data source can read
// back, so the first activity can be added after any span button.
TEST_F(AgendaTest, OnAnEmptyPlannerEachSpanReadsTheDaysAroundToday)
{
    const struct {
        int vista;
        QDate desde, hasta;
    } casos[] = {
        {SpanDay, QDate(2024, 3, 15), QDate(2024, 3, 15)},
        {SpanWeek, QDate(2024, 3, 10), QDate(2024, 3, 16)},
        {SpanMonth, QDate(2024, 3, 1), QDate(2024, 3, 31)},
        {SpanCalendar, QDate(2024, 3, 1), QDate(2024, 3, 31)},
    };
    fakes.dialogs.answer(kNo); // the first-activity offer
    FrmAdmActivForm& f = abrir();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vista);
        // As a program that has shown no activity yet holds them.
        GL_DiaGrilla = GL_MesGrilla = GL_AnioGrilla = GL_SemanaGrilla = 0;
        boton(f, c.vista)->click();
        const QString fuente = f.DtActividad->RecordSource();
        EXPECT_TRUE(fuente.contains(FechaSQL(c.desde)) && fuente.contains(FechaSQL(c.hasta))) << fuente.toStdString();
        EXPECT_NO_THROW(f.DtActividad->Refresh()) << fuente.toStdString();
        EXPECT_EQ(filasLista(f), 0);

        const qsizetype antes = fakes.dialogs.messages().size();
        f.Agregar();
        EXPECT_EQ(fakes.dialogs.messages().size(), antes) << ultimoMensaje().toStdString();
        EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
        fakes.dialogs.answer(kNo); // the offer again, once the addition is given up
        f.CmdCancel_Click();
        EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    }
}

} // namespace
