// The activity list windows: today's pending ones, one day's, the coming
// days' across a year end, their pictures, growth and sticky notes.
#include "lists_fixture.h"

namespace {

class ActivityLists : public ListsTest {};

TEST_F(ActivityLists, TodaysListLeavesOutDoneOnesAndMarksWhatIsStillAhead)
{
    // Only the first three rows are today's pending ones: the done 11:00 row and tomorrow's 08:00
    // row must be left out, which the row count of 5 checks.
    insertar({hoy, QStringLiteral("09:00:00"), QStringLiteral("pasada"), false, QStringLiteral("LLAMAR"),
              QStringLiteral("2-Alta"), QStringLiteral("4555-1234"), QStringLiteral("ana@correo.es")});
    // An explicit empty sixth field; this row is then expected to show no picture in column 0.
    insertar({hoy, QStringLiteral("10:00:00"), QStringLiteral("justo ahora"), false, QStringLiteral("HACER HOY"),
              QString()});
    insertar({hoy, QStringLiteral("10:00:01"), QStringLiteral("en un segundo")});
    insertar({hoy, QStringLiteral("11:00:00"), QStringLiteral("ya hecha"), true});
    insertar({hoy.addDays(1), QStringLiteral("08:00:00"), QStringLiteral("mañana")});

    FrmVerActvsHoyForm& f = abrir(FrmVerActvsHoy(), hoy);
    platform::FlexGrid& g = *f.FlxGrd0;
    // The caption keeps its trailing space, and the comparison is exact.
    EXPECT_EQ(f.Caption(), "Actividades del dia ");
    EXPECT_EQ(f.LblFechaHoy->text(), "Actividades Programadas para (HOY) viernes, 15 mar 2024");
    EXPECT_EQ(f.LblAplica->text(), "GENERAL");
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("beep")), 1);
    ASSERT_EQ(g.Rows(), 5); // header, three activities, one empty row
    EXPECT_EQ(columna(g, 2), QStringList({"09:00:00", "10:00:00", "10:00:01"}));
    // The activity cell joins the description and three more lines with CRLF, each prefixed "- ";
    // a field with no text still leaves its "- " line.
    EXPECT_EQ(g.TextMatrix(1, 3), "pasada\r\n- 4555-1234\r\n- \r\n- ana@correo.es");
    EXPECT_EQ(g.TextMatrix(4, 2), "");
    EXPECT_EQ(g.Row(), 3); // the last row filled stays current

    // Row 1 was inserted with priority 2-Alta and expects Image0[2] in column 0.
    EXPECT_TRUE(same(picture(g, 1, 0), f.Image0[2]->Picture()));
    EXPECT_TRUE(picture(g, 2, 0).isNull()); // no priority
    EXPECT_TRUE(same(picture(g, 1, 1), f.Image9[7]->Picture())); // LLAMAR
    EXPECT_TRUE(same(picture(g, 2, 1), f.Image9[6]->Picture())); // any other type
    EXPECT_TRUE(same(picture(g, 3, 1), f.Image9[5]->Picture())); // TAREA
    // Starting exactly now is not ahead any more; a second later is.
    EXPECT_TRUE(same(picture(g, 2, 4), f.Image3->Picture()));
    // Row 3 at 10:00:01 gets Image4, while row 2, starting at exactly 10:00:00, got Image3.
    EXPECT_TRUE(same(picture(g, 3, 4), f.Image4->Picture()));
    // CellFontBold reads the current cell, so row and column are set first.
    g.setRow(2);
    g.setCol(2);
    EXPECT_TRUE(g.CellFontBold());
    // The band starts one step into its shading.
    g.setRow(1);
    g.setCol(3);
    EXPECT_EQ(g.CellBackColor(), platform::RGB(235, 250, 250));

    // A right click pastes the current row and closes the window.
    g.setRow(3);
    rightClick(f);
    // This list's note starts with a "( HOY )" line before the time; the one-day list's note
    // starts at the time.
    EXPECT_EQ(notas(), QStringList({"( HOY )\r\n10:00:01\r\nen un segundo\r\n- \r\n- \r\n- "}));
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(ActivityLists, OneDaysListShowsDoneOnesStaysOpenUnderANoteAndSitsAtTheRightEdge)
{
    // Five days after the fake today, so nothing in it counts as ahead and no beep is expected.
    const QDate otro(2024, 3, 20);
    // Marked done yet still listed here, with Image5 in column 4.
    insertar({otro, QStringLiteral("08:30:00"), QStringLiteral("revisión"), true});
    insertar({otro, QStringLiteral("23:00:00"), QStringLiteral("tarde")});

    // The third argument is the top the window must land on, within 15 units.
    FrmVerActvsDiaForm& f = abrir(FrmVerActvsDia(), otro, 2400);
    platform::FlexGrid& g = *f.FlxGrd0;
    EXPECT_EQ(f.LblFechaHoy->text(), "Actividades  del miércoles, 20 mar 2024");
    EXPECT_NEAR(f.Top(), 2400, 15);
    // Left is expected at the main window's width minus this form's width minus 200, with 30 units
    // of slack.
    EXPECT_NEAR(f.Left(), MDITalven().Width() - f.Width() - 200, 30);
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("beep")), 0);
    ASSERT_EQ(columna(g, 2), QStringList({"08:30:00", "23:00:00"}));
    EXPECT_TRUE(same(picture(g, 1, 4), f.Image5->Picture()));
    // Another day has nothing still ahead.
    EXPECT_TRUE(same(picture(g, 2, 4), f.Image3->Picture()));
    g.setRow(1);
    g.setCol(2);
    f.FlxGrd0_MouseUp(platform::MouseLeft);
    rightClick(f);
    EXPECT_EQ(notas(), QStringList({"08:30:00\r\nrevisión\r\n- \r\n- \r\n- "}));
    // Unlike the today list, the window stays loaded after pasting; CmdSalir closes it.
    EXPECT_TRUE(f.IsLoaded());
    f.CmdSalir->click();
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(ActivityLists, TheComingDaysCrossTheYearEndWithTodayAndTomorrowNamed)
{
    // With a span of 3 days from 30 Dec, the list runs to 2 Jan, so the 29 Dec and 3 Jan rows fall
    // outside.
    fakes.clock.set(QDate(2024, 12, 30), QTime(9, 0));
    GL_DsActv = 3;
    insertar({QDate(2024, 12, 29), QStringLiteral("10:00:00"), QStringLiteral("ayer")});
    insertar({QDate(2024, 12, 30), QStringLiteral("10:00:00"), QStringLiteral("hoy")});
    // Done, but still listed on the MAÑANA row, with Image5 in column 5 as in the one-day list.
    insertar({QDate(2024, 12, 31), QStringLiteral("10:00:00"), QStringLiteral("nochevieja"), true});
    insertar({QDate(2025, 1, 1), QStringLiteral("12:00:00"), QStringLiteral("año nuevo")});
    insertar({QDate(2025, 1, 2), QStringLiteral("07:00:00"), QStringLiteral("vuelta")});
    insertar({QDate(2025, 1, 3), QStringLiteral("07:00:00"), QStringLiteral("fuera")});

    FrmVerActvsSigForm& f = abrir(FrmVerActvsSig());
    platform::FlexGrid& g = *f.FlxGrd0;
    // The fill is awaited rather than assumed: 6 rows are the header, four days and the empty row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.Rows() == 6; }, 3000));
    EXPECT_EQ(g.Row(), 1); // the first row is current after the fill
    EXPECT_EQ(f.LblFechaHoy->text(), "Actividades del lunes 30 dic 2024, hasta el jueves 2 ene 2025");
    // Only the first two days are named HOY and MAÑANA; later days show their weekday.
    EXPECT_EQ(columna(g, 2), QStringList({"( HOY ) \r\n30/12/2024", "( MAÑANA ) \r\n31/12/2024",
                                          "miércoles\r\n01/01/2025", "jueves\r\n02/01/2025"}));
    EXPECT_TRUE(same(picture(g, 1, 5), f.Image4->Picture()));
    EXPECT_TRUE(same(picture(g, 2, 5), f.Image5->Picture()));
    g.setRow(1);
    g.setCol(4);
    EXPECT_TRUE(g.CellFontBold());
    g.setRow(3);
    EXPECT_FALSE(g.CellFontBold());
    g.setRow(1);
    rightClick(f);
    // The note puts the day label and date above the time and activity.
    EXPECT_EQ(notas().value(0), "( HOY ) \r\n30/12/2024\r\n10:00:00\r\nhoy\r\n- \r\n- \r\n- ");
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(ActivityLists, TheComingDaysWithNothingSayHowManyDaysAndClose)
{
    // A zero-day span lists nothing, even with an activity tomorrow, and the window unloads by
    // itself.
    GL_DsActv = 0;
    insertar({hoy.addDays(1), QStringLiteral("10:00:00")});
    FrmVerActvsSigForm& f = abrir(FrmVerActvsSig());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.IsLoaded(); }, 3000));
    // The day count in the message echoes GL_DsActv.
    EXPECT_EQ(ultimoMensaje(), "NO hay Actividades previstas para los siguentes 0 dias");
    EXPECT_EQ(ultimoTitulo(), "Actividades");
}

TEST_F(ActivityLists, TheGridGrowsWithItsFirstRowsOnlyAndKeepsAnEmptyRowBelow)
{
    // Nine rows today, at 12:00 through 20:00.
    for (int i = 0; i < 9; ++i)
        insertar({hoy, QStringLiteral("%1:00:00").arg(12 + i), QStringLiteral("fila %1").arg(i)});
    GL_DsActv = 1;
    const struct {
        ReminderListForm* ventana;
        int alto;
    } casos[] = {{&FrmVerActvsHoy(), 4605}, {&FrmVerActvsDia(), 4605}, {&FrmVerActvsSig(), 5845}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana->Name().toStdString());
        ReminderListForm& f = abrir(*c.ventana, hoy);
        // Eleven rows: header, nine activities and the empty row kept below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.FlxGrd0->Rows() == 11; }, 3000));
        EXPECT_EQ(f.altoGrilla(), c.alto);
        EXPECT_EQ(f.FlxGrd0->TextMatrix(10, 3), "");
        // Each window is unloaded before the next case opens its own.
        f.Unload();
    }
}

} // namespace
