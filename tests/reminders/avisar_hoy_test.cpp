// The quick reminder for today: what "Activar" stores, the retry on a
// start time already taken, the refusals, and what leaving it releases.
#include "platform/db/connection_pool.h"
#include "reminders_fixture.h"

namespace {

// The fixture opens the quick reminder form the same way each time and reads back the rows of the
// clock's date.
class AvisarHoy : public RemindersTest {
protected:
    // Opened as a module form's AvisosHoy opens it.
    FrmAvisarHoyForm& abrir(const db::Database& handle = db::Database())
    {
        // Every member is set before Show. LK_DB gets the caller's handle, and an empty Database
        // means none was given.
        platform::Form* f = formByName(QStringLiteral("FrmAvisarHoy"));
        FijarMiembro(f, "LK_DB", QVariant::fromValue(handle));
        FijarMiembro(f, "LK_DataBase", QStringLiteral("DBTalven15"));
        // FAMILIA comes back in the stored row as ACT_IDAPLICA.
        FijarMiembro(f, "LK_IdAplica", QStringLiteral("FAMILIA"));
        f->Show();
        FrmAvisarHoyForm& a = FrmAvisarHoy();
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(esperarActiva(a));
        return a;
    }

    void escribirHora(FrmAvisarHoyForm& f, const QString& hora)
    {
        f.CmbHora->setEditText(hora);
        // Leaving the box runs its exit handling, which turns a typed "1430" into "14:30:00".
        salir(f.CmbHora);
    }

    QStringList horasDeHoy()
    {
        QStringList out;
        // Hours are formatted HH:mm:ss so they compare as strings with the expected list, which
        // each case sorts.
        for (db::Recordset rs = filas("WHERE ACT_FECHA=" + fechaSQL(fakes.clock.now().date())); !rs.Eof(); rs.MoveNext())
            out << valor(rs, "ACT_HORAD").toTime().toString("HH:mm:ss");
        return out;
    }
};

TEST_F(AvisarHoy, ActivarStoresAnActivityOfTodayThatTheAlarmAnnounces)
{
    // The first Sunday after a Saturday 1 January is in week 2.
    const QDate domingo(2022, 1, 2);
    fakes.clock.set(domingo, QTime(11, 22, 33));
    FrmAvisarHoyForm& f = abrir();
    EXPECT_EQ(f.Caption(), "Avisos de Actividades para hoy");
    EXPECT_EQ(f.LblFechaHoy->text(), FormatearFechaLarga(domingo));
    // The hour box starts at the clock's time, seconds included.
    EXPECT_EQ(f.CmbHora->currentText(), "11:22:33");
    EXPECT_EQ(f.TxtMensaje->toPlainText(), "HACER HOY: ");
    EXPECT_TRUE(f.CmbHora->hasFocus());

    escribirHora(f, QStringLiteral("1430"));
    EXPECT_EQ(f.CmbHora->currentText(), "14:30:00");
    f.TxtMensaje->setPlainText(f.TxtMensaje->toPlainText() + QStringLiteral("comprar pan y leña"));
    // Return in the hour box stores the reminder and closes the window.
    QTest::keyClick(f.CmbHora, Qt::Key_Return);
    EXPECT_FALSE(f.IsLoaded());

    db::Recordset rs = filas();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(valor(rs, "ACT_FECHA").toDate(), domingo);
    EXPECT_EQ(valor(rs, "ACT_HORAD").toTime(), QTime(14, 30));
    EXPECT_EQ(valor(rs, "ACT_TIPOACT").toString(), "HACER HOY");
    // The stored text gains a trailing CR LF.
    EXPECT_EQ(valor(rs, "ACT_ACTIVIDAD").toString(), "HACER HOY: comprar pan y leña\r\n");
    EXPECT_EQ(valor(rs, "ACT_PRIOR").toString(), "1-Media");
    EXPECT_EQ(valor(rs, "ACT_IDAPLICA").toString(), "FAMILIA");
    EXPECT_EQ(valor(rs, "ACT_DIA").toInt(), 2);
    EXPECT_EQ(valor(rs, "ACT_MES").toInt(), 1);
    EXPECT_EQ(valor(rs, "ACT_AÑO").toInt(), 2022);
    EXPECT_EQ(valor(rs, "ACT_SEM").toInt(), 2);
    // All four date fields take the clock's date.
    for (const char* c : {"ACT_FECDES", "ACT_FECHAS", "ACT_FECALT", "ACT_FECMOD"})
        EXPECT_EQ(valor(rs, c).toDate(), domingo) << c;
    EXPECT_FALSE(valor(rs, "ACT_NOAVISAR").toBool());
    EXPECT_TRUE(valor(rs, "ACT_HORAH").isNull());

    // The alarm at 14:30 announces exactly one activity, the one just stored.
    tick(QDateTime(domingo, QTime(14, 30)));
    ASSERT_EQ(anuncios.size(), 1);
    EXPECT_EQ(anuncios[0].actividad, QDateTime(domingo, QTime(14, 30)));
}

TEST_F(AvisarHoy, ATakenStartTimeTakesTheSecondsOnTheClockOrTheNextFreeOnes)
{
    // Each case lists the hours already taken, the clock's seconds and the hour expected to be
    // stored. For example, with 14:30:00 taken and the clock at :27, the reminder gets 14:30:27;
    // if :27 is taken too, it gets :28. If :59 is taken it wraps past :00, which is also taken, to
    // :01.
    const struct {
        const char* caso;
        QStringList tomadas;
        int segundoReloj;
        QString guardada;
    } casos[] = {
        {"free", {}, 27, QStringLiteral("14:30:00")},
        {"taken", {QStringLiteral("14:30:00")}, 27, QStringLiteral("14:30:27")},
        {"clock second taken too", {QStringLiteral("14:30:00"), QStringLiteral("14:30:27")}, 27,
         QStringLiteral("14:30:28")},
        {"wraps round the minute", {QStringLiteral("14:30:00"), QStringLiteral("14:30:59")}, 59,
         QStringLiteral("14:30:01")},
        {"a typed time off the list", {}, 0, QStringLiteral("14:37:00")},
    };
    int dia = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case uses its own day (today + 1, + 2 and so on), so rows from earlier cases never
        // collide.
        const QDate fecha = hoy.addDays(++dia);
        for (const QString& h : c.tomadas)
            insertar({fecha, h});
        // Only the seconds matter here; a retry takes its second from the clock.
        fakes.clock.set(fecha, QTime(9, 0, c.segundoReloj));
        FrmAvisarHoyForm& f = abrir();
        // Only the "off the list" case types "14:37". It is kept as typed, with seconds set to 00.
        escribirHora(f, c.guardada == "14:37:00" ? QStringLiteral("14:37") : QStringLiteral("1430"));
        f.CmdSalir_Click();
        EXPECT_FALSE(f.IsLoaded());
        QStringList esperadas = c.tomadas;
        esperadas << c.guardada;
        esperadas.sort();
        EXPECT_EQ(horasDeHoy(), esperadas);
    }
    // None of the cases shows a message.
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(AvisarHoy, AFullMinuteIsRefusedWithAMessageAndTheWindowStaysOpen)
{
    // All 60 seconds of 14:30 are taken today, so no retry second is left.
    for (int s = 0; s < 60; ++s)
        insertar({hoy, QStringLiteral("14:30:%1").arg(s, 2, 10, QLatin1Char('0'))});
    FrmAvisarHoyForm& f = abrir();
    escribirHora(f, QStringLiteral("1430"));
    f.CmdSalir_Click();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(ultimoMensaje(), "ERROR: El Aviso de hoy a las 14:30 ingresado ya existe en la Base.\r\n"
                               "Verifique los Datos Ingresados.");
    // Still 60 rows: the refusal stored nothing.
    EXPECT_EQ(filas().RecordCount(), 60);
    // Another minute is free.
    escribirHora(f, QStringLiteral("1431"));
    f.CmdSalir_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(filas().RecordCount(), 61);
}

TEST_F(AvisarHoy, AnHourThatIsNoTimeIsRefusedAndNothingIsStored)
{
    FrmAvisarHoyForm& f = abrir();
    // The three inputs are an hour and minute out of range, letters, and nothing at all. Each
    // message quotes the box's text as it stands after leaving.
    for (const char* hora : {"2561", "abc", ""}) {
        SCOPED_TRACE(hora);
        escribirHora(f, QString::fromLatin1(hora));
        f.CmdSalir_Click();
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_EQ(ultimoTitulo(), "Error de Datos..");
        EXPECT_TRUE(ultimoMensaje().startsWith("ERROR: " + f.CmbHora->currentText() + " no es una Hora valida."));
    }
    EXPECT_EQ(filas().RecordCount(), 0);
}

TEST_F(AvisarHoy, LeavingStoresNothingAndLetsGoOfItsOwnHoldOnly)
{
    // The opener's open handle: still the opener's afterwards.
    db::Database delOpener = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
    FrmAvisarHoyForm& f = abrir(delOpener);
    f.TxtMensaje->setPlainText(QStringLiteral("HACER HOY: algo"));
    // Focus moving to the main window makes the reminder leave without storing.
    MDITalven().SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.IsLoaded(); }, 3000));
    // The opener's handle is still open and still usable afterwards.
    EXPECT_TRUE(delOpener.isOpen());
    EXPECT_NO_THROW(delOpener.openRecordset(QStringLiteral("DActividad")));
    // The form drops its own hold and the global recordset.
    EXPECT_FALSE(f.LK_DB.isSet());
    EXPECT_FALSE(GL_RsDActividad.isSet());

    // No handle given: the one it opened goes with it.
    const int abiertas = db::pool::openCount();
    FrmAvisarHoyForm& g = abrir();
    ASSERT_TRUE(g.LK_DB.isOpen());
    // Escape leaves just as a change of focus does.
    QTest::keyClick(g.CmbHora, Qt::Key_Escape);
    EXPECT_FALSE(g.IsLoaded());
    EXPECT_FALSE(g.LK_DB.isSet());
    // Back to the earlier count: the connection the form opened went with it.
    EXPECT_EQ(db::pool::openCount(), abiertas);
    EXPECT_EQ(filas().RecordCount(), 0);
    // The handle the test opened is closed by the test.
    delOpener.close();
}

} // namespace
