// The per-second check as the main window's tick runs it: which seconds
// announce which activity, with the fake clock moved second by second.
#include "reminders/ModPrc.h"
#include "reminders_fixture.h"
#include "shared/ModOpen.h"

#include <QFile>
#include <QTest>

namespace {

class Alarm : public RemindersTest {
protected:
    QDateTime en(const QDate& d, int h, int m, int s = 0) const { return QDateTime(d, QTime(h, m, s)); }
};

TEST_F(Alarm, AnActivityIsAnnouncedAtItsTwoWarningsAndItsStartAndAtNoOtherSecond)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    tickCadaSegundo(en(hoy, 9, 49, 0), en(hoy, 10, 1, 0));
    ASSERT_EQ(anuncios.size(), 3);
    const struct {
        QTime reloj;
        int codigo;
    } esperados[] = {{{9, 50}, AvisoPrimero}, {{9, 55}, AvisoSegundo}, {{10, 0}, AvisoAhora}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(anuncios[i].reloj, en(hoy, esperados[i].reloj.hour(), esperados[i].reloj.minute()));
        EXPECT_EQ(anuncios[i].codigo, esperados[i].codigo);
        EXPECT_EQ(anuncios[i].actividad, en(hoy, 10, 0));
    }
}

TEST_F(Alarm, AStartWithSecondsIsAnnouncedAtThatSecond)
{
    insertar({hoy, QStringLiteral("10:00:37")});
    tickCadaSegundo(en(hoy, 10, 0, 30), en(hoy, 10, 0, 45));
    ASSERT_EQ(anuncios.size(), 1);
    EXPECT_EQ(anuncios[0].reloj, en(hoy, 10, 0, 37));
}

TEST_F(Alarm, ASecondALateTickSkippedIsAnnouncedOnceWithThatSecond)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    tick(en(hoy, 9, 59, 58));
    tick(en(hoy, 10, 0, 1)); // three seconds late: 59, 00 and 01 are checked now
    ASSERT_EQ(anuncios.size(), 1);
    EXPECT_EQ(anuncios[0].codigo, AvisoAhora);
    EXPECT_EQ(FrmVerActvsAhora().LblHora->text(), "10:00:00");
    FrmVerActvsAhora().Unload();
    tick(en(hoy, 10, 0, 1)); // the same second again
    tick(en(hoy, 10, 0, 2));
    EXPECT_EQ(anuncios.size(), 1);
}

TEST_F(Alarm, WarningsBeforeMidnightFindTomorrowsActivityAndNeverTodaysPastOne)
{
    const QDate manana = hoy.addDays(1);
    insertar({hoy, QStringLiteral("00:05:00"), QStringLiteral("pasada")});
    insertar({manana, QStringLiteral("00:05:00"), QStringLiteral("de mañana")});
    insertar({manana, QStringLiteral("00:30:00"), QStringLiteral("de mañana tarde")});
    // At 00:20 today nothing of tomorrow is warned a day early.
    tickCadaSegundo(en(hoy, 0, 19, 58), en(hoy, 0, 20, 2));
    EXPECT_TRUE(anuncios.isEmpty());
    tickCadaSegundo(en(hoy, 23, 54, 58), en(hoy, 23, 55, 2));
    ASSERT_EQ(anuncios.size(), 1);
    EXPECT_EQ(anuncios[0].codigo, AvisoPrimero);
    EXPECT_EQ(anuncios[0].actividad, en(manana, 0, 5));
    // Across midnight the clock's date moves on with it.
    tickCadaSegundo(en(hoy, 23, 59, 58), en(manana, 0, 0, 2));
    tickCadaSegundo(en(manana, 0, 4, 58), en(manana, 0, 5, 2));
    tickCadaSegundo(en(manana, 0, 19, 58), en(manana, 0, 20, 2));
    ASSERT_EQ(anuncios.size(), 4);
    EXPECT_EQ(anuncios[1].reloj, en(manana, 0, 0)); // 5 minutes before 00:05
    EXPECT_EQ(anuncios[1].codigo, AvisoSegundo);
    EXPECT_EQ(anuncios[2].reloj, en(manana, 0, 5)); // starts now
    EXPECT_EQ(anuncios[2].codigo, AvisoAhora);
    EXPECT_EQ(anuncios[3].reloj, en(manana, 0, 20)); // 10 minutes before 00:30
    EXPECT_EQ(anuncios[3].actividad, en(manana, 0, 30));
}

TEST_F(Alarm, DoneActivitiesAndWarningsOfAnInvalidSettingStaySilent)
{
    insertar({hoy, QStringLiteral("10:00:00"), QStringLiteral("hecha"), true});
    insertar({hoy, QStringLiteral("10:30:00")});
    GL_Aviso1 = QStringLiteral("abc"); // the 10:20 warning is off; the 10:25 one stays
    tickCadaSegundo(en(hoy, 9, 49, 59), en(hoy, 10, 0, 1));
    tickCadaSegundo(en(hoy, 10, 19, 59), en(hoy, 10, 20, 1));
    EXPECT_TRUE(anuncios.isEmpty());
    tickCadaSegundo(en(hoy, 10, 24, 59), en(hoy, 10, 25, 1));
    ASSERT_EQ(anuncios.size(), 1);
    EXPECT_EQ(anuncios[0].codigo, AvisoSegundo);
}

TEST_F(Alarm, WhatFallsDueWhileTheWindowIsOpenIsAnnouncedOnceItClosesOnce)
{
    insertar({hoy, QStringLiteral("10:00:00"), QStringLiteral("ahora")});
    insertar({hoy, QStringLiteral("10:10:00"), QStringLiteral("primer aviso a la vez")});
    insertar({hoy, QStringLiteral("10:00:05"), QStringLiteral("cinco segundos despues")});
    insertar({hoy, QStringLiteral("10:00:07"), QStringLiteral("hecha mientras tanto")});
    tick(en(hoy, 10, 0, 0));
    ASSERT_EQ(anuncios.size(), 1);
    EXPECT_EQ(anuncios[0].actividad, en(hoy, 10, 0)); // the start wins over the warning of the same second
    tick(en(hoy, 10, 0, 5));
    tick(en(hoy, 10, 0, 7));
    // The window keeps the activity it opened with; the others wait.
    EXPECT_EQ(anuncios.size(), 1);
    EXPECT_EQ(FrmVerActvsAhora().actividadMostrada(), en(hoy, 10, 0));
    EXPECT_EQ(FrmVerActvsAhora().FlxGrd0->TextMatrix(1, 3), "ahora");
    EXPECT_EQ(FrmVerActvsAhora().avisosEnEspera(), 3);
    base.execute(QStringLiteral("UPDATE DActividad SET ACT_NOAVISAR = -1 WHERE ACT_ACTIVIDAD = 'hecha mientras tanto'"));

    // Each comes up as the one before closes, in the order found; the one
    // marked done meanwhile does not.
    const QDateTime esperadas[] = {en(hoy, 10, 10), en(hoy, 10, 0, 5)};
    for (const QDateTime& siguiente : esperadas) {
        QTest::mouseClick(FrmVerActvsAhora().CmdSalir, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FrmVerActvsAhora().IsLoaded(); }, 2000));
        EXPECT_EQ(FrmVerActvsAhora().actividadMostrada(), siguiente);
    }
    ASSERT_EQ(anuncios.size(), 3);
    EXPECT_EQ(anuncios[1].codigo, AvisoPrimero);
    EXPECT_EQ(anuncios[2].codigo, AvisoAhora);
    QTest::mouseClick(FrmVerActvsAhora().CmdSalir, Qt::LeftButton);
    QTest::qWait(50);
    tick(en(hoy, 10, 0, 8));
    EXPECT_FALSE(FrmVerActvsAhora().IsLoaded()) << "each is announced once";
    EXPECT_EQ(anuncios.size(), 3);
}

// A waiting announcement is dropped only when the database says the
// activity is done or moved; one that cannot be read at that moment (the
// file away for a copy, say) is still announced.
TEST_F(Alarm, AWaitingAnnouncementIsKeptWhenTheDatabaseCannotBeRead)
{
    insertar({hoy, QStringLiteral("10:00:00"), QStringLiteral("ahora")});
    insertar({hoy, QStringLiteral("10:00:05"), QStringLiteral("en espera")});
    insertar({hoy, QStringLiteral("10:00:07"), QStringLiteral("hecha mientras tanto"), true});
    const QString nombre = QStringLiteral("DBTalven15");
    EXPECT_TRUE(AvisoPendiente(nombre, en(hoy, 10, 0, 5)));
    EXPECT_FALSE(AvisoPendiente(nombre, en(hoy, 10, 0, 7)));
    EXPECT_FALSE(AvisoPendiente(nombre, en(hoy, 10, 0, 9))) << "nothing starts then";

    tick(en(hoy, 10, 0, 0));
    tick(en(hoy, 10, 0, 5));
    ASSERT_EQ(FrmVerActvsAhora().avisosEnEspera(), 1);
    base.close();
    base = db::Database();
    const QString archivo = carpeta() + QStringLiteral("Dbase/DBTalven15.mdb");
    ASSERT_TRUE(QFile::rename(archivo, archivo + QStringLiteral(".fuera")));
    EXPECT_TRUE(AvisoPendiente(nombre, en(hoy, 10, 0, 7))) << "unreadable: announce";

    // The window comes up for it, showing what it can read then.
    QTest::mouseClick(FrmVerActvsAhora().CmdSalir, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FrmVerActvsAhora().IsLoaded(); }, 2000));
    ASSERT_EQ(anuncios.size(), 2);
    EXPECT_EQ(anuncios[1].codigo, AvisoAhora);
    ASSERT_TRUE(QFile::rename(archivo + QStringLiteral(".fuera"), archivo));
}

TEST_F(Alarm, TheCheckLeavesEveryWindowsHandleAndRecordsetAsTheyWereWhateverHappens)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    // A window reading the main file across the tick: its handle, the
    // scratch recordset it holds and a table it opened stay set and open.
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    const db::Database antes = GL_DBPrincipal;
    AbrirConsulta(GL_DBPrincipal, GL_RsConsulta, QStringLiteral("Select * From DActividad"));
    AbrirConsulta(GL_DBPrincipal, GL_RsDAdmin, QStringLiteral("DAdmin"));
    const db::Recordset consulta = GL_RsConsulta;
    tick(en(hoy, 10, 0, 0));
    EXPECT_EQ(anuncios.size(), 1);
    EXPECT_TRUE(GL_DBPrincipal == antes);
    EXPECT_TRUE(GL_DBPrincipal.isOpen());
    EXPECT_TRUE(GL_RsConsulta == consulta);
    EXPECT_EQ(GL_RsConsulta.RecordCount(), 1);
    EXPECT_NO_THROW(GL_RsDAdmin.RecordCount());
    EXPECT_TRUE(GL_RsDAdmin.database().isOpen());
    // Unset before the tick, unset after it.
    LiberarConsulta(GL_RsConsulta);
    CerrarBase(GL_DBPrincipal);
    tick(en(hoy, 10, 0, 1));
    EXPECT_FALSE(GL_DBPrincipal.isSet());
    EXPECT_FALSE(GL_RsConsulta.isSet());

    // A main database that cannot be opened finds nothing and says nothing.
    FrmVerActvsAhora().Unload();
    base.close();
    QFile::rename(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), carpeta() + QStringLiteral("Dbase/otra.mdb"));
    tick(en(hoy, 10, 0, 0).addDays(1));
    VerificarAvisos(QStringLiteral("DBTalven15"), {en(hoy, 10, 0)});
    EXPECT_FALSE(GL_DBPrincipal.isSet());
    EXPECT_FALSE(GL_RsConsulta.isSet());
    EXPECT_EQ(anuncios.size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

} // namespace
