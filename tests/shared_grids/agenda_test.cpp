// The planner's agenda grid: day, week and month views against the quarter
// hours, the month calendar, and today's marks with a set clock.
#include "grid_forms.h"
#include "platform/widgets/colors.h"
#include "shared/ModGrilla.h"
#include "shared/globales.h"
#include "support/fake_services.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Expected cell colours, each built with platform::RGB so it compares directly with what
// CellBackColor and CellForeColor return. Uncoloured cells read as 0.
const int kGris = platform::RGB(224, 224, 224);
const int kVerde = platform::RGB(128, 255, 128);
const int kNaranja = platform::RGB(255, 224, 192);
// Background and text colour of today's title cell, and of the current quarter's hour label when
// today is on screen.
const int kHoyFondo = platform::RGB(192, 255, 255);
const int kHoyTexto = platform::RGB(0, 128, 128);
// Title backgrounds of the Saturday and Sunday columns, in the week and month views and in the
// calendar.
const int kSabado = platform::RGB(128, 128, 0);
const int kDomingo = platform::RGB(128, 64, 0);

// Each test gets a new agenda form with the globals reset, the grid pointer cached and the fake
// clock set.
class Agenda : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The GL_ globals outlive a test, so they are reset before the form loads. Otherwise a
        // view or date from an earlier test would reach this layout.
        resetGlobals();
        form = std::make_unique<AgendaTestForm>();
        form->Load();
        // The grid belongs to the form. g stays usable only until TearDown unloads it.
        g = form->grid();
        // A day far from every month shown below, unless a test sets one.
        fakes.clock.set(QDate(2030, 6, 12), QTime(10, 20));
    }
    void TearDown() override { form->Unload(); }

    // As the planner's graphic view does before each layout.
    void armar(qint16 vista, int anio, int mes, int dia)
    {
        // ArmarGrilla reads these globals, not arguments. The view code is one of 1, 7, 31 or 311.
        // GL_ColorFila is the base of the row band. The hour-rows test expects {250, 265, 260} to
        // give RGB(245, 255, 255) on row 1: each channel drops 5 and stays at most 255.
        GL_VistaPlanificador = vista;
        GL_AnioGrilla = qint16(anio);
        GL_MesGrilla = qint16(mes);
        GL_DiaGrilla = qint16(dia);
        GL_ColorFila = {250, 265, 260};
        // Tests call armar more than once. Clearing first keeps text from the previous layout out
        // of the new one.
        g->Clear();
        ArmarGrilla(*form, 0);
    }
    // CellBackColor and CellForeColor read the current cell. fondo and texto therefore move Row
    // and Col first, which leaves the grid's current cell changed.
    int fondo(int r, int c)
    {
        g->setRow(r);
        g->setCol(c);
        return g->CellBackColor();
    }
    int texto(int r, int c)
    {
        g->setRow(r);
        g->setCol(c);
        return g->CellForeColor();
    }
    // Collects the header texts of columns 1 to Cols-1. Column 0, which holds the hour or week
    // label, is skipped.
    QStringList titulos()
    {
        QStringList t;
        for (int c = 1; c < g->Cols(); ++c)
            t << g->TextMatrix(0, c);
        return t;
    }

    // Members are destroyed in reverse order, so the form goes before the fake services it may
    // still call.
    testing_support::FakeServices fakes;
    std::unique_ptr<AgendaTestForm> form;
    platform::FlexGrid* g = nullptr;
};

// One week case: the date laid out, the seven expected titles, and the values GL_CambioMes and
// GL_DiaGrilla should hold after the layout.
struct CasoSemana {
    int anio, mes, dia;
    QStringList titulos;
    bool cambioMes;
    int diaDespues;
};

TEST_F(Agenda, WeekTitlesAcrossMonthAndYearEnds)
{
    // A week that crosses a month or year end sets GL_CambioMes and leaves GL_DiaGrilla at 1. The
    // 2024 case shows Thursday 29 February because 2024 is a leap year.
    const CasoSemana casos[] = {
        {2024, 4, 28, {"Domingo 28", "Lunes 29", "Martes 30", "Miércoles 1", "Jueves 2", "Viernes 3", "Sábado 4"}, true, 1},
        {2023, 12, 31, {"Domingo 31", "Lunes 1", "Martes 2", "Miércoles 3", "Jueves 4", "Viernes 5", "Sábado 6"}, true, 1},
        {2024, 2, 25, {"Domingo 25", "Lunes 26", "Martes 27", "Miércoles 28", "Jueves 29", "Viernes 1", "Sábado 2"}, true, 1},
        {2024, 3, 10, {"Domingo 10", "Lunes 11", "Martes 12", "Miércoles 13", "Jueves 14", "Viernes 15", "Sábado 16"}, false, 10},
    };
    for (const CasoSemana& k : casos) {
        SCOPED_TRACE(QStringLiteral("%1-%2-%3").arg(k.anio).arg(k.mes).arg(k.dia).toStdString());
        // GL_CambioMes starts opposite to the expected value. That way the check below proves
        // ArmarGrilla wrote it.
        GL_CambioMes = !k.cambioMes;
        armar(7, k.anio, k.mes, k.dia);
        EXPECT_EQ(g->Cols(), 8);
        // 98 rows: the title row, 96 quarter hours from 00:00 to 23:45, and a last row with no
        // label.
        EXPECT_EQ(g->Rows(), 98);
        EXPECT_EQ(titulos(), k.titulos);
        EXPECT_EQ(GL_CambioMes, k.cambioMes);
        EXPECT_EQ(GL_DiaGrilla, k.diaDespues);
        // The week view always starts on Sunday in column 1 and ends on Saturday in column 7.
        EXPECT_EQ(fondo(0, 1), kDomingo);
        EXPECT_EQ(fondo(0, 7), kSabado);
        EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Hora"));
    }
}

TEST_F(Agenda, ShapeOfEachView)
{
    // The expected widths come from the grid's size: W-850 for the day view, W/7-150 for the week,
    // W/31-40 for the month. The calendar uses W/7-125 for width and H/6-110 for row height.
    const int W = g->Width();
    const int H = g->Height();
    struct Caso {
        qint16 vista;
        int cols, rows, ancho, alto;
    } casos[] = {
        {1, 2, 98, int(std::lround(W - 850.0)), 250},
        {7, 8, 98, int(std::lround(W / 7.0 - 150)), 250},
        {31, 32, 98, int(std::lround(W / 31.0 - 40)), 250},
        {311, 8, 7, int(std::lround(W / 7.0 - 125)), int(std::lround(H / 6.0 - 110))},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.vista);
        armar(k.vista, 2024, 3, 10);
        EXPECT_EQ(g->Cols(), k.cols);
        EXPECT_EQ(g->Rows(), k.rows);
        // Column 0 is 600 twips, or what its labels need to show whole;
        // the day columns give the difference up between them.
        EXPECT_GE(g->ColWidth(0), 600);
        for (int r = 0; r < g->Rows(); ++r)
            EXPECT_TRUE(g->cellTextFits(r, 0)) << g->TextMatrix(r, 0).toStdString();
        const int dias = k.cols - 1;
        // When column 0 grows past 600, the extra width is split over the day columns, rounded up.
        // Example: column 0 at 660 with 7 days gives (60+6)/7 = 9 twips off each day column.
        EXPECT_EQ(g->ColWidth(1), k.ancho - (g->ColWidth(0) - 600 + dias - 1) / dias);
        EXPECT_EQ(g->RowHeight(0), 400);
        // The first and last body rows are checked, so every hour or week row shares one height.
        EXPECT_EQ(g->RowHeight(1), k.alto);
        EXPECT_EQ(g->RowHeight(k.rows - 1), k.alto);
        EXPECT_TRUE(g->Visible());
    }
}

TEST_F(Agenda, HourRowsLabelsAndFixedHourColours)
{
    armar(7, 2024, 3, 10);
    // A quarter hour's row is 1 + hour*4 + minute/15. Examples: 08:00 is row 33, 15:00 is row 61,
    // 22:00 is row 89 and 23:45 is row 96.
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("00:00"));
    EXPECT_EQ(g->TextMatrix(33, 0), QStringLiteral("08:00"));
    EXPECT_EQ(g->TextMatrix(61, 0), QStringLiteral("15:00"));
    EXPECT_EQ(g->TextMatrix(89, 0), QStringLiteral("22:00"));
    EXPECT_EQ(g->TextMatrix(96, 0), QStringLiteral("23:45"));
    EXPECT_EQ(g->TextMatrix(97, 0), QString());
    EXPECT_EQ(texto(2, 0), kGris) << "00:15 is written pale";
    EXPECT_EQ(texto(4, 0), kGris) << "00:45 is written pale";
    // O'clock and half-past labels keep the default text colour (0). Only :15 and :45 are pale.
    EXPECT_EQ(texto(1, 0), 0);
    EXPECT_EQ(texto(3, 0), 0);
    // 08:00 and 22:00 are green and 15:00 is orange, in every day column.
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(fondo(33, c), kVerde);
        EXPECT_EQ(fondo(89, c), kVerde);
        EXPECT_EQ(fondo(61, c), kNaranja);
    }
    // The band of the first hour row: the planner's start moved one shade.
    EXPECT_EQ(fondo(1, 1), platform::RGB(245, 255, 255));
    EXPECT_EQ(fondo(1, 0), 0) << "the hour label column is not shaded";
}

// The current quarter is grey in every hour view, whichever days are shown;
// the fixed hours win over it.
TEST_F(Agenda, CurrentQuarterRow)
{
    // Row numbers follow 1 + hour*4 + minute/15. For 10:20 that is 1+40+1 = 42, for 23:50 it is
    // 96, for 15:44 it is 63. 08:10 falls on row 33, a fixed hour, so green shows instead of grey.
    struct Caso {
        QTime hora;
        int fila;
        int color;
    } casos[] = {{QTime(10, 20), 42, kGris}, {QTime(23, 50), 96, kGris}, {QTime(8, 10), 33, kVerde},
                 {QTime(0, 0), 1, kGris}, {QTime(15, 44), 63, kGris}};
    for (qint16 vista : {1, 7, 31}) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(QStringLiteral("view %1 at %2").arg(vista).arg(k.hora.toString()).toStdString());
            fakes.clock.set(QDate(2030, 6, 12), k.hora);
            armar(vista, 2024, 3, 10);
            EXPECT_EQ(fondo(k.fila, 1), k.color);
            // Only one quarter is marked: the row after it is not grey.
            EXPECT_NE(fondo(k.fila + 1, 1), kGris);
        }
    }
}

TEST_F(Agenda, MonthViewTitlesAndShortMonth)
{
    // February 2023 has 28 days. Columns 29 to 31 get no title but keep the row shading and the
    // fixed-hour colours.
    armar(31, 2023, 2, 1);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("1"));
    EXPECT_EQ(g->TextMatrix(0, 28), QStringLiteral("28"));
    for (int c = 29; c <= 31; ++c) {
        EXPECT_EQ(g->TextMatrix(0, c), QString());
        EXPECT_NE(fondo(5, c), 0) << "columns past the month's end are still shaded";
        EXPECT_EQ(fondo(33, c), kVerde);
    }
    // In the month view GL_Fecha ends on the month's last day. The calendar test below expects the
    // 1st instead.
    EXPECT_EQ(GL_Fecha, QDate(2023, 2, 28));
    EXPECT_EQ(fondo(0, 4), kSabado) << "4 February 2023 is a Saturday";
    EXPECT_EQ(fondo(0, 5), kDomingo);
    // 6 February, a Monday, has no title colour.
    EXPECT_EQ(fondo(0, 6), 0);

    // A 31-day month fills the last column. GL_Fecha is then 31 December.
    armar(31, 2024, 12, 1);
    EXPECT_EQ(g->TextMatrix(0, 31), QStringLiteral("31"));
    EXPECT_EQ(GL_Fecha, QDate(2024, 12, 31));
}

// One case of today's mark: the view and date laid out, the clock's date, and the column that
// should be marked.
struct CasoHoy {
    qint16 vista;
    int anio, mes, dia;
    QDate hoy;
    int colHoy; // 0: nothing marked
};

// Today is recognised by its whole date: a week or month of another year
// whose weekday and day number match today's is not marked.
TEST_F(Agenda, TodayMarks)
{
    // The week of 29 December 2024 shows 1 January 2025 in column 4. The same week with today on 1
    // May 2024 marks nothing, though both days are a Wednesday the 1st.
    const CasoHoy casos[] = {
        {1, 2024, 5, 1, QDate(2024, 5, 1), 1},
        {1, 2024, 5, 2, QDate(2024, 5, 1), 0},
        {7, 2024, 4, 28, QDate(2024, 5, 1), 4},   // the week crosses into May
        {7, 2024, 12, 29, QDate(2025, 1, 1), 4},  // and into the next year
        {7, 2024, 12, 29, QDate(2024, 5, 1), 0},  // Wednesday 1 of another month
        {7, 2024, 3, 10, QDate(2024, 3, 16), 7},
        {31, 2024, 12, 1, QDate(2024, 12, 15), 15},
        {31, 2023, 12, 1, QDate(2024, 12, 15), 0}, // same month, other year
    };
    for (const CasoHoy& k : casos) {
        SCOPED_TRACE(QStringLiteral("view %1 %2-%3-%4 today %5")
                         .arg(k.vista).arg(k.anio).arg(k.mes).arg(k.dia).arg(k.hoy.toString(Qt::ISODate))
                         .toStdString());
        fakes.clock.set(k.hoy, QTime(10, 20));
        // Starts at 0 so the last check proves ArmarGrilla sets GL_FilaGrilla to 42 (10:20's row)
        // only when today is on screen.
        GL_FilaGrilla = 0;
        armar(k.vista, k.anio, k.mes, k.dia);
        // The day columns run from 1 to Cols-1. That is 1, 7 or 31 columns depending on the view.
        const int ultima = g->Cols() - 1;
        for (int c = 1; c <= ultima; ++c) {
            const bool hoy = c == k.colHoy;
            EXPECT_EQ(fondo(0, c) == kHoyFondo, hoy) << "title " << c;
            if (hoy)
                EXPECT_EQ(texto(0, c), kHoyTexto);
            // Row 50 (12:15) is neither the current quarter nor a fixed hour. Any grey there comes
            // from today's column, which is checked only in the week and month views.
            if (k.vista != 1)
                EXPECT_EQ(fondo(50, c) == kGris, hoy) << "today's column is grey, column " << c;
        }
        // Column 0's label for the current quarter takes today's background only when today is
        // shown.
        EXPECT_EQ(fondo(42, 0) == kHoyFondo, k.colHoy > 0) << "the current quarter's label";
        EXPECT_EQ(GL_FilaGrilla, k.colHoy > 0 ? 42 : 0);
    }
}

// Fixed hours win over today's column; the current quarter wins over it too.
TEST_F(Agenda, TodaysColumnUnderTheRowColours)
{
    // 12 March 2024 is the Tuesday of the week from Sunday 10 March, so today's column is 3.
    fakes.clock.set(QDate(2024, 3, 12), QTime(10, 20));
    armar(7, 2024, 3, 10);
    EXPECT_EQ(fondo(33, 3), kVerde);
    EXPECT_EQ(fondo(61, 3), kNaranja);
    // Row 42 is the current quarter at 10:20. Row 20 is grey only because of today's column, which
    // is why Monday's cell in that row is not.
    EXPECT_EQ(fondo(42, 3), kGris);
    EXPECT_EQ(fondo(20, 3), kGris);
    EXPECT_NE(fondo(20, 2), kGris);
}

// The expected texts of calendar rows 1, 5 and 6, and the week numbers in column 0 of rows 1 to 6.
struct CasoCalendario {
    int anio, mes;
    QStringList fila1, fila5, fila6;
    QStringList semanas;
};

TEST_F(Agenda, MonthCalendar)
{
    const CasoCalendario casos[] = {
        // 31 days, the 1st a Saturday.
        {2025, 3, {"", "", "", "", "", "", "1"}, {"23", "24", "25", "26", "27", "28", "29"},
         {"30", "31", "", "", "", "", ""}, {"8", "9", "10", "11", "12", "13"}},
        // 28 days from a Sunday: rows 5 and 6 empty, without week numbers.
        {2026, 2, {"1", "2", "3", "4", "5", "6", "7"}, {"", "", "", "", "", "", ""},
         {"", "", "", "", "", "", ""}, {"5", "6", "7", "8", "", ""}},
        // The week of 1 January is week 0.
        {2025, 1, {"", "", "", "1", "2", "3", "4"}, {"26", "27", "28", "29", "30", "31", ""},
         {"", "", "", "", "", "", ""}, {"0", "1", "2", "3", "4", ""}},
        {2024, 12, {"1", "2", "3", "4", "5", "6", "7"}, {"29", "30", "31", "", "", "", ""},
         {"", "", "", "", "", "", ""}, {"48", "49", "50", "51", "52", ""}},
    };
    for (const CasoCalendario& k : casos) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(k.anio).arg(k.mes).toStdString());
        // Calendar view: a title row and six week rows, whatever the month's length.
        armar(311, k.anio, k.mes, 1);
        EXPECT_EQ(g->Rows(), 7);
        EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Sem."));
        EXPECT_EQ(titulos(), (QStringList{"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"}));
        QStringList f1, f5, f6, sem;
        for (int c = 1; c <= 7; ++c) {
            f1 << g->TextMatrix(1, c);
            f5 << g->TextMatrix(5, c);
            f6 << g->TextMatrix(6, c);
        }
        for (int r = 1; r <= 6; ++r)
            sem << g->TextMatrix(r, 0);
        EXPECT_EQ(f1, k.fila1);
        EXPECT_EQ(f5, k.fila5);
        EXPECT_EQ(f6, k.fila6);
        EXPECT_EQ(sem, k.semanas);
        // A calendar cell is grey exactly when it has no day number, both before the 1st and after
        // the month's end.
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 7; ++c)
                EXPECT_EQ(fondo(r, c) == kGris, g->TextMatrix(r, c).isEmpty()) << r << "," << c;
        // The calendar sets GL_Fecha to the month's 1st.
        EXPECT_EQ(GL_Fecha, QDate(k.anio, k.mes, 1));
        EXPECT_EQ(g->ColAlignment(1), platform::flexAlignRightTop);
        EXPECT_EQ(g->ColAlignment(0), platform::flexAlignCenterCenter);
    }
}

TEST_F(Agenda, CalendarBoldsTodayOnlyInThisMonthOfThisYear)
{
    // 14 March 2025 is a Friday. With 1 March on a Saturday in row 1, it falls in row 3, column 6.
    fakes.clock.set(QDate(2025, 3, 14), QTime(9, 0));
    // Bold is read from the current cell, so the lambda moves there first.
    auto negrita = [&](int r, int c) {
        g->setRow(r);
        g->setCol(c);
        return g->CellFontBold();
    };
    armar(311, 2025, 3, 1);
    EXPECT_EQ(g->TextMatrix(3, 6), QStringLiteral("14"));
    EXPECT_TRUE(negrita(3, 6));
    EXPECT_FALSE(negrita(3, 5));

    // The same day number a year earlier is not bold, so both year and month are compared.
    armar(311, 2024, 3, 1); // 14 March 2024 is a Thursday: row 3, column 5
    EXPECT_EQ(g->TextMatrix(3, 5), QStringLiteral("14"));
    EXPECT_FALSE(negrita(3, 5));
}

TEST_F(Agenda, DayViewTakesTheDateLabel)
{
    // The day view's single title is copied from the LblFechaHoy label as it stands.
    form->setFechaHoy(QStringLiteral("miércoles, 1 may. 2024"));
    armar(1, 2024, 5, 1);
    EXPECT_EQ(g->Cols(), 2);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("miércoles, 1 may. 2024"));
}

TEST_F(Agenda, UnknownFormShowsTheInternalErrorAndLeavesGridsAlone)
{
    // Any form name the module does not know takes the error path.
    SummaryTestForm otro(QStringLiteral("FrmOtro"));
    otro.Load();
    otro.grid()->setTextMatrix(0, 0, QStringLiteral("x"));
    GL_CambioMes = true;
    // Queues the reply the fake dialog service returns to the error box.
    fakes.dialogs.answer(1);
    ArmarGrilla(otro, 0);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, QStringLiteral("ERROR INTERNO: Sin Formulario para Procesar.."));
    EXPECT_EQ(fakes.dialogs.messages()[0].title, QStringLiteral("Error Interno"));
    // The grid keeps the 2 columns and the text it was created with. GL_CambioMes is still
    // cleared.
    EXPECT_EQ(otro.grid()->Cols(), 2);
    EXPECT_EQ(otro.grid()->TextMatrix(0, 0), QStringLiteral("x"));
    EXPECT_FALSE(GL_CambioMes);
    otro.Unload();
}

} // namespace
