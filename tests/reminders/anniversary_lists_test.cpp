// The anniversary list windows: today's, one day's and the coming days'
// across a year end and over a leap day, with ages, marks and notes.
#include "lists_fixture.h"

namespace {

// An empty subclass of ListsTest whose only role is to give these cases their own suite name.
class AnniversaryLists : public ListsTest {};

TEST_F(AnniversaryLists, TodaysListLeavesOutTheUnannouncedAndShowsAgesAndPhones)
{
    // The clock reads Friday 15 March 2024, as the heading below shows. Ana's age is 2024 − 1980 =
    // 44. The false flag keeps her on today's list, and her phone fills the first of the three "-
    // " lines.
    aniversario({3, 15, 1980, QStringLiteral("Cumpleaños de Ana"), false, QStringLiteral("4555-1234")});
    // Born this year, so the age is 2024 − 2024 = 0.
    aniversario({3, 15, 2024, QStringLiteral("Nace Luis")});
    // A year after today's is still listed. Its age is the plain year difference, 2024 − 2030 =
    // −6.
    aniversario({3, 15, 2030, QStringLiteral("Futuro")});
    // Flagged true, this one is left out, so only three of the four 15 March rows reach the grid.
    aniversario({3, 15, 1990, QStringLiteral("Oculto"), true});
    // Tomorrow's date has no place on today's list.
    aniversario({3, 16, 1990, QStringLiteral("Mañana")});

    FrmVerAnivHoyForm& f = abrir(FrmVerAnivHoy());
    platform::FlexGrid& g = *f.FlxGrd0;
    // Checked within 15 units rather than exactly, against what the fixture's arribaDeHoy gives
    // for 1.
    EXPECT_NEAR(f.Top(), arribaDeHoy(1), 15);
    EXPECT_EQ(f.LblFechaHoy->text(), "Aniversarios de (HOY) viernes, 15 mar 2024");
    EXPECT_EQ(columna(g, 1), QStringList({"15/Marzo", "15/Marzo", "15/Marzo"}));
    // Each reason cell is the name with the age in brackets, followed by three "- " lines joined
    // by CR LF.
    EXPECT_EQ(columna(g, 2), QStringList({"Cumpleaños de Ana (44 años)\r\n- 4555-1234\r\n- \r\n- ",
                                          "Nace Luis (0 años)\r\n- \r\n- \r\n- ",
                                          "Futuro (-6 años)\r\n- \r\n- \r\n- "}));
    EXPECT_TRUE(same(picture(g, 1, 0), f.Image1->Picture()));
    // Row 2 is "Nace Luis". Making it current here also makes it the row the right click takes.
    g.setRow(2);
    g.setCol(1);
    EXPECT_TRUE(g.CellFontBold());
    // The right click turns the current row into a note, prefixed "( HOY )" because the list is
    // today's, and then closes the window.
    rightClick(f);
    EXPECT_EQ(notas(), QStringList({"( HOY )\r\n15/Marzo\r\nNace Luis (0 años)\r\n- \r\n- \r\n- "}));
    EXPECT_FALSE(f.IsLoaded());
}

// An e-mail wider than the reason's column (one day's list has the narrow
// one) breaks where it must, and its row grows past the design's height to
// hold every line.
TEST_F(AnniversaryLists, AnEMailWiderThanItsColumnBreaksAndItsRowHoldsIt)
{
    const QString correo = QStringLiteral("gonzalovillarreal1213@uolsinectis.com.ar");
    // The e-mail follows the phone and lands after the third "- ". For 2024, 2024 − 1930 = 94.
    aniversario({3, 15, 1930, QStringLiteral("Cumpleaños de VILLARREAL; Gonzalo"), false, QStringLiteral("011-45551234"),
                 correo});
    FrmVerAnivDiaForm& f = abrir(FrmVerAnivDia(), QDate(2024, 3, 15), 1100);
    platform::FlexGrid& g = *f.FlxGrd0;
    ASSERT_EQ(columna(g, 2).value(0),
              QStringLiteral("Cumpleaños de VILLARREAL; Gonzalo (94 años)\r\n- 011-45551234\r\n- \r\n- ") + correo);
    const QFontMetrics fm(g.font());
    // This is a precondition. If the address fit its column, the checks after it would prove
    // nothing about breaking.
    ASSERT_GT(fm.horizontalAdvance(correo), g.cellRect(1, 2).width()) << "the address fits its column here";
    EXPECT_TRUE(g.cellTextFits(1, 2)) << "the cell is " << g.cellRect(1, 2).width() << "x" << g.cellRect(1, 2).height()
                                      << " px";
    // The row must grow past 620 to hold the wrapped lines.
    EXPECT_GT(g.RowHeight(1), 620);
}

TEST_F(AnniversaryLists, OneDaysListTakesEveryYearAndTheMarkedOnes)
{
    // Marked true yet still listed, unlike on today's list. 2025 − 1816 = 209.
    aniversario({7, 9, 1816, QStringLiteral("Independencia"), true});
    aniversario({7, 9, 1990, QStringLiteral("Boda")});
    FrmVerAnivDiaForm& f = abrir(FrmVerAnivDia(), QDate(2025, 7, 9), 1100);
    platform::FlexGrid& g = *f.FlxGrd0;
    EXPECT_EQ(f.LblFechaHoy->text(), "Aniversarios del miércoles, 9 jul 2025");
    EXPECT_EQ(columna(g, 2).value(0), "Independencia (209 años)\r\n- \r\n- \r\n- ");
    // The reason column of one day's list is 3300 wide.
    EXPECT_EQ(g.ColWidth(2), 3300);
    g.setRow(1);
    // Row 1 is the first listed row, so the note carries "Independencia".
    rightClick(f); // another day than today: no "( HOY )"
    EXPECT_EQ(notas(), QStringList({"9/Julio\r\nIndependencia (209 años)\r\n- \r\n- \r\n- "}));
}

TEST_F(AnniversaryLists, TheComingDaysCrossTheYearEndWithNextYearsWeekdayAndAge)
{
    // 20 December 2024 is chosen so that the window runs past the year end.
    fakes.clock.set(QDate(2024, 12, 20), QTime(9, 0));
    GL_DsAniv = 30; // to 19 January 2025
    // Yesterday's date falls before the window and is left out.
    aniversario({12, 19, 2000, QStringLiteral("ayer")});
    aniversario({12, 20, 2000, QStringLiteral("hoy")});
    aniversario({12, 21, 2000, QStringLiteral("mañana")});
    aniversario({12, 31, 2000, QStringLiteral("fin de año")});
    aniversario({1, 6, 2000, QStringLiteral("reyes")});
    aniversario({1, 19, 2000, QStringLiteral("último")});
    // 20 January is one day past the last day of the window and is left out.
    aniversario({1, 20, 2000, QStringLiteral("fuera")});

    FrmVerAnivSigForm& f = abrir(FrmVerAnivSig());
    platform::FlexGrid& g = *f.FlxGrd0;
    // The grid fills after the form opens. The test therefore waits up to 3 s for seven rows
    // before reading anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.Rows() == 7; }, 3000));
    EXPECT_EQ(f.LblFechaHoy->text(), "Aniversarios del viernes 20 dic 2024, hasta el domingo 19 ene 2025");
    // Ordered by month and day: January first.
    EXPECT_EQ(columna(g, 1), QStringList({"lunes\r\n6/Enero", "domingo\r\n19/Enero", "( HOY )\r\n20/Diciembre",
                                          "( MAÑANA )\r\n21/Diciembre", "martes\r\n31/Diciembre"}));
    // 6 January falls in 2025, so the age is 2025 − 2000 = 25. Today's row below gives 2024 − 2000
    // = 24.
    EXPECT_EQ(columna(g, 2).value(0), "reyes (25 años)\r\n- \r\n- \r\n- ");
    EXPECT_EQ(columna(g, 2).value(2), "hoy (24 años)\r\n- \r\n- \r\n- ");
    // The row picture tells today's date (row 3) from tomorrow's (row 4) and from a later day (row
    // 1).
    EXPECT_TRUE(same(picture(g, 3, 0), f.Image1->Picture()));
    EXPECT_TRUE(same(picture(g, 4, 0), f.Image3->Picture()));
    EXPECT_TRUE(same(picture(g, 1, 0), f.Image2->Picture()));
    g.setRow(3);
    g.setCol(2);
    // Today's row is bold.
    EXPECT_TRUE(g.CellFontBold());
}

TEST_F(AnniversaryLists, TheTwentyNinthOfFebruaryIsListedInACommonYearOnTheFirstOfMarch)
{
    // 2025 is a common year and the window runs five days from 27 February, into early March.
    fakes.clock.set(QDate(2025, 2, 27), QTime(9, 0));
    GL_DsAniv = 5;
    aniversario({2, 28, 1990, QStringLiteral("Vero")});
    aniversario({2, 29, 1996, QStringLiteral("Bisiesto")});
    aniversario({3, 1, 1985, QStringLiteral("Marta")});
    FrmVerAnivSigForm& f = abrir(FrmVerAnivSig());
    platform::FlexGrid& g = *f.FlxGrd0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.Rows() == 5; }, 3000));
    // 29 February has no date in 2025. It is shown with the weekday of 1 March, a Saturday, the
    // same as the real 1 March.
    EXPECT_EQ(columna(g, 1),
              QStringList({"( MAÑANA )\r\n28/Febrero", "sábado\r\n29/Febrero", "sábado\r\n1/Marzo"}));
    // The age counts from the birth year: 2025 − 1996 = 29.
    EXPECT_EQ(columna(g, 2).value(1), "Bisiesto (29 años)\r\n- \r\n- \r\n- ");
}

TEST_F(AnniversaryLists, TheComingDaysWithNothingShowTheirBoxAndClose)
{
    // The window is two days from 15 March, the clock's date when no case sets it. 18 March lies
    // outside it.
    GL_DsAniv = 2;
    aniversario({3, 18, 1990, QStringLiteral("fuera")});
    FrmVerAnivSigForm& f = abrir(FrmVerAnivSig());
    // With no entries, the form shows its box and unloads itself, so the test waits for the
    // unload.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.IsLoaded(); }, 3000));
    // The message names the day count, here 2, with its wording exactly as checked.
    EXPECT_EQ(ultimoMensaje(), "NO hay Aniversarios previstos para los siguentes 2 dias");
    EXPECT_EQ(ultimoTitulo(), "Aniversarios Previstos");
}

} // namespace
