// The clock moved under the alarm: set back by hand, the hour that repeats
// when daylight saving ends, moved forward, across midnight. No second is
// checked twice, and the seconds no tick has seen yet are checked as the
// clock reaches them.
#include "reminders_fixture.h"

namespace {

class RelojMovido : public RemindersTest {
protected:
    QDateTime en(int h, int m, int s = 0, int dias = 0) const { return QDateTime(hoy.addDays(dias), QTime(h, m, s)); }
    // The clock at each announcement.
    QList<QDateTime> relojes() const
    {
        QList<QDateTime> r;
        for (const Anuncio& a : anuncios)
            r << a.reloj;
        return r;
    }
    void ticks(std::initializer_list<QDateTime> momentos)
    {
        for (const QDateTime& t : momentos) {
            tick(t);
            if (FrmVerActvsAhora().IsLoaded())
                FrmVerActvsAhora().Unload();
        }
    }
};

TEST_F(RelojMovido, AClockSetBackAfterAnAnnouncementDoesNotAnnounceItAgain)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    insertar({hoy, QStringLiteral("10:00:14"), QStringLiteral("TAREA: después")});
    tickCadaSegundo(en(9, 59, 58), en(10, 0, 10));
    ASSERT_EQ(relojes(), QList<QDateTime>{en(10, 0, 0)});
    // Ten seconds back: the start comes round again and stays silent; the
    // seconds after the last one checked are checked as ever.
    tickCadaSegundo(en(10, 0, 0), en(10, 0, 15));
    EXPECT_EQ(relojes(), (QList<QDateTime>{en(10, 0, 0), en(10, 0, 14)}));
    EXPECT_EQ(anuncios.last().actividad, en(10, 0, 14));
    // Set back to seconds no tick had seen: they are checked.
    insertar({hoy, QStringLiteral("09:30:00"), QStringLiteral("TAREA: antes")});
    tickCadaSegundo(en(9, 29, 58), en(9, 30, 1));
    EXPECT_EQ(relojes().last(), en(9, 30, 0));
    EXPECT_EQ(anuncios.size(), 3);
}

TEST_F(RelojMovido, TheHourRepeatedWhenDaylightSavingEndsAnnouncesNothingAgain)
{
    insertar({hoy, QStringLiteral("02:30:00")});
    insertar({hoy, QStringLiteral("03:00:00"), QStringLiteral("TAREA: después del cambio")});
    const auto unaHora = [&] {
        ticks({en(2, 0, 0), en(2, 19, 59), en(2, 20, 0), en(2, 24, 59), en(2, 25, 0), en(2, 29, 59), en(2, 30, 0),
               en(2, 30, 1), en(2, 59, 59)});
    };
    unaHora();
    ASSERT_EQ(anuncios.size(), 3); // 10 and 5 minutes before, and the start
    // At 03:00 the wall clock shows 02:00 again and runs through that hour.
    unaHora();
    EXPECT_EQ(anuncios.size(), 3);
    // Past the repeated hour the clock is checked as ever.
    ticks({en(3, 0, 0)});
    ASSERT_EQ(anuncios.size(), 4);
    EXPECT_EQ(anuncios.last().actividad, en(3, 0, 0));
    EXPECT_EQ(anuncios.last().reloj, en(3, 0, 0));
}

TEST_F(RelojMovido, AClockMovedForwardChecksWhatTheLateTickRuleSays)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    insertar({hoy, QStringLiteral("11:00:02")});
    insertar({hoy, QStringLiteral("11:30:00")});
    // A jump of an hour checks only the second it lands on.
    ticks({en(9, 59, 59), en(11, 0, 0)});
    EXPECT_TRUE(anuncios.isEmpty());
    // A tick a few seconds late checks every second it missed.
    ticks({en(11, 0, 4)});
    EXPECT_EQ(relojes(), QList<QDateTime>{en(11, 0, 4)});
    EXPECT_EQ(anuncios.last().actividad, en(11, 0, 2));
    // Forward to a start, then back a minute: announced once.
    ticks({en(11, 30, 0), en(11, 29, 0), en(11, 29, 59), en(11, 30, 0), en(11, 30, 1)});
    EXPECT_EQ(anuncios.size(), 2);
}

TEST_F(RelojMovido, AcrossMidnightEachDaysSecondsAreCheckedOnce)
{
    insertar({hoy, QStringLiteral("23:59:59")});
    insertar({hoy.addDays(1), QStringLiteral("00:00:00"), QStringLiteral("TAREA: de mañana")});
    insertar({hoy.addDays(1), QStringLiteral("00:00:08"), QStringLiteral("TAREA: algo más tarde")});
    // A tick late across midnight checks both days' seconds once.
    ticks({en(23, 59, 57), en(0, 0, 1, 1)});
    ASSERT_EQ(anuncios.size(), 1); // one window: the first found
    EXPECT_EQ(anuncios[0].actividad, en(23, 59, 59));
    ticks({en(0, 0, 2, 1)});
    // Set back within the new day: its seconds checked stay silent, the
    // later ones are announced.
    tickCadaSegundo(en(0, 0, 0, 1), en(0, 0, 9, 1));
    EXPECT_EQ(anuncios.size(), 2);
    EXPECT_EQ(anuncios.last().actividad, en(0, 0, 8, 1));
    // Back across midnight, to a second checked the day before.
    ticks({en(23, 59, 59), en(0, 0, 9, 1)});
    EXPECT_EQ(anuncios.size(), 2);
}

} // namespace
