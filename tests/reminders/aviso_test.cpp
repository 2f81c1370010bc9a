// The alarm window as the user meets it: what it shows, moving the
// activity by days and hour, the done mark, and what it hands to the
// dialler, the mail session and the sticky notes.
#include "platform/widgets/picturebox.h"
#include "platform/widgets/updown.h"
#include "reminders_fixture.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWindow>
#include <functional>

namespace {

// The alarm form is opened by abrirAviso at a chosen moment of today, and the rows are read back
// through filas.
class Aviso : public RemindersTest {
protected:
    // Builds a moment of today, the fixture's date.
    QDateTime a(int h, int m, int s = 0) const { return QDateTime(hoy, QTime(h, m, s)); }

    // The single row of that day and hour, as a recordset positioned on it.
    db::Recordset fila(const QDate& dia, const QString& hora)
    {
        // ACT_HORAD is compared as a #-delimited literal, so hora must be written HH:mm:ss.
        return filas(QStringLiteral("WHERE ACT_FECHA=") + fechaSQL(dia) + QStringLiteral(" AND ACT_HORAD=#") + hora
                     + QStringLiteral("#"));
    }
    // An hour typed over the one the box shows, as a user types it.
    static void teclearHora(FrmVerActvsAhoraForm& f, const QString& hora)
    {
        // Selecting all first makes the typed keys replace the shown hour instead of adding to it.
        f.CmbHora->lineEdit()->selectAll();
        QTest::keyClicks(f.CmbHora->lineEdit(), hora);
    }
};

TEST_F(Aviso, ItShowsTheActivityThatStartsNowInARedRowWithItsPhonesAndMail)
{
    insertar({.fecha = hoy, .hora = QStringLiteral("10:00:00"), .texto = QStringLiteral("REUNION: presupuesto"),
              .tipo = QStringLiteral("REUNION"), .prioridad = QStringLiteral("2-Alta"),
              .telefono = QStringLiteral("4555-1234"), .email = QStringLiteral("ana@example.com"),
              .vinculo = QStringLiteral("ID00007")});
    // The alarm opens exactly at the row's start.
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    EXPECT_EQ(f.Caption(), "Avisos de Actividades.");
    // The fake desktop records three beeps.
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("beep")), 3);
    EXPECT_EQ(f.LblAplica->text(), "GENERAL");
    EXPECT_EQ(f.LblHora->text(), "10:00:00");
    EXPECT_EQ(f.LblFechaHoy->text(), "Aviso de Actividades del dia " + FormatearFechaLarga(hoy));
    EXPECT_EQ(f.LblDia->text(), "HOY");
    EXPECT_EQ(f.TxtDias->text(), "0");

    platform::FlexGrid& g = *f.FlxGrd0;
    // A header plus the single activity.
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(0, 2), "Hora");
    EXPECT_EQ(g.TextMatrix(0, 3), "Actividad");
    EXPECT_EQ(g.TextMatrix(1, 2), "10:00:00");
    EXPECT_EQ(g.TextMatrix(1, 3), "REUNION: presupuesto");
    EXPECT_EQ(g.RowHeight(1), 650);
    g.setRow(1);
    g.setCol(0);
    EXPECT_EQ(g.CellPicture().toImage(), f.Image0[2]->Picture().toImage());
    g.setCol(1);
    EXPECT_EQ(g.CellPicture().toImage(), f.Image3->Picture().toImage());
    // 255 here, while a warning row has 0.
    EXPECT_EQ(g.CellForeColor(), 255);
    g.setCol(3);
    EXPECT_TRUE(g.CellFontBold());
    // The activity cell is bold on a background of RGB(235, 250, 250).
    EXPECT_EQ(g.CellBackColor(), platform::RGB(235, 250, 250));

    EXPECT_EQ(f.TxtTelefono->text(), "4555-1234");
    EXPECT_EQ(f.TxteMail->text(), "ana@example.com");
    EXPECT_EQ(f.LblTipoActiv->text(), "REUNION");
    // The type picture comes from Image9: index 4 for REUNION, and 6 and 7 for PASEO and LLAMAR in
    // the next test.
    EXPECT_EQ(f.ImgTAct->Picture().toImage(), f.Image9[4]->Picture().toImage());
    // The contact mark shows because the row has a vinculo. The next test's rows have none and
    // hide it.
    EXPECT_FALSE(f.ImgVinCnt->isHidden());
    EXPECT_EQ(f.LblIdCnt->text(), "ID00007");
    EXPECT_EQ(f.CmbHora->currentText(), "10:00:00");
    ASSERT_TRUE(esperarActiva(f));
    EXPECT_TRUE(f.isAlwaysOnTop());
}

TEST_F(Aviso, AWarningRowIsBlackWithThePictureOfItsWarning)
{
    insertar({.fecha = hoy, .hora = QStringLiteral("10:12:00"), .tipo = QStringLiteral("PASEO")});
    // At 10:07 the 10:12 row is 5 minutes ahead, and at 10:10 the 10:20 row is 10 minutes ahead.
    // Each case expects its own picture.
    insertar({.fecha = hoy, .hora = QStringLiteral("10:20:00"), .tipo = QStringLiteral("LLAMAR")});
    const struct {
        QDateTime cuando;
        // A pointer to member chooses which picture box a case compares with.
        QPointer<platform::PictureBox> FrmVerActvsAhoraForm::*imagen;
        int tipo;
    } casos[] = {{a(10, 7), &FrmVerActvsAhoraForm::Image2, 6}, {a(10, 10), &FrmVerActvsAhoraForm::Image1, 7}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuando.toString().toStdString());
        FrmVerActvsAhoraForm& f = abrirAviso(c.cuando);
        platform::FlexGrid& g = *f.FlxGrd0;
        g.setRow(1);
        g.setCol(1);
        EXPECT_EQ(g.CellPicture().toImage(), (f.*c.imagen)->Picture().toImage());
        EXPECT_EQ(g.CellForeColor(), 0);
        EXPECT_EQ(f.ImgTAct->Picture().toImage(), f.Image9[c.tipo]->Picture().toImage());
        EXPECT_TRUE(f.ImgVinCnt->isHidden());
        // Unloaded, so the next case opens a new window.
        f.Unload();
    }
}

TEST_F(Aviso, TheDaysBoxNamesTodayAndTomorrowAndShowsTheDayReached)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    const struct {
        const char* texto;
        const char* dia;
        int dias;
    } casos[] = {{"1", "MAÑANA", 1}, {"2", "", 2}, {"0", "HOY", 0}, {"x", "", 0}, {"-1", "", -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        f.TxtDias->setText(QString::fromLatin1(c.texto));
        EXPECT_EQ(f.LblDia->text(), QString::fromUtf8(c.dia));
        EXPECT_EQ(GL_Fecha, hoy.addDays(c.dias));
        EXPECT_EQ(f.LblFechaHoy->text(), "Aviso de Actividades del dia " + FormatearFechaLarga(hoy.addDays(c.dias)));
    }
    f.TxtDias->setText(QStringLiteral("29"));
    f.UpDwnDs->stepUp();
    f.UpDwnDs->stepUp();
    // 29 stepped up twice stops at 30, the box's upper bound.
    EXPECT_EQ(f.TxtDias->text(), "30");
}

TEST_F(Aviso, VolverMovesTheActivityByTheDaysWithEveryDateFieldAndItsNewHour)
{
    const QDate manana = hoy.addDays(1);
    insertar({hoy, QStringLiteral("10:00:00"), QStringLiteral("de hoy")});
    // Tomorrow's 00:05 row is the one the alarm at 23:55 warns of.
    insertar({manana, QStringLiteral("00:05:00"), QStringLiteral("de mañana")});
    const struct {
        QDateTime cuando;
        QString dias, hora;
        QDate nueva;
        QString horaNueva;
    } casos[] = {
        {a(10, 0), QStringLiteral("2"), QStringLiteral("930"), hoy.addDays(2), QStringLiteral("09:30:00")},
        // Warned before midnight: the days count from the activity's own day.
        {a(23, 55), QStringLiteral("2.5"), QStringLiteral("00:05:00"), manana.addDays(2), QStringLiteral("00:05:00")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dias.toStdString());
        FrmVerActvsAhoraForm& f = abrirAviso(c.cuando);
        // In the second case "2.5" counts as 2 days, from tomorrow, so the new date is tomorrow +
        // 2.
        f.TxtDias->setText(c.dias);
        teclearHora(f, c.hora);
        // Volver writes the new day and hour onto the row.
        QTest::mouseClick(f.CmdSalir, Qt::LeftButton);
        EXPECT_FALSE(f.IsLoaded());
        db::Recordset rs = fila(c.nueva, c.horaNueva);
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(valor(rs, "ACT_DIA").toInt(), c.nueva.day());
        EXPECT_EQ(valor(rs, "ACT_MES").toInt(), c.nueva.month());
        EXPECT_EQ(valor(rs, "ACT_AÑO").toInt(), c.nueva.year());
        EXPECT_EQ(valor(rs, "ACT_SEM").toInt(), 12); // 17 and 18 March 2024
        EXPECT_EQ(valor(rs, "ACT_FECDES").toDate(), c.nueva);
        EXPECT_EQ(valor(rs, "ACT_FECHAS").toDate(), c.nueva);
    }
    // Still two rows: moving updates the row and never adds one.
    EXPECT_EQ(filas().RecordCount(), 2);
}

TEST_F(Aviso, VolverWithNoDaysKeepsTheDayAndStoresTheHourAndTheDoneMark)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    teclearHora(f, QStringLiteral("1045"));
    salir(f.CmbHora);
    // The box shows "1045" as 10:45:00 once it is left.
    EXPECT_EQ(f.CmbHora->currentText(), "10:45:00");
    f.ChkAvisar->click();
    // Return on the window acts as Volver.
    QTest::keyClick(f.windowIfLoaded(), Qt::Key_Return);
    EXPECT_FALSE(f.IsLoaded());
    db::Recordset rs = filas();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(valor(rs, "ACT_FECHA").toDate(), hoy);
    EXPECT_EQ(valor(rs, "ACT_HORAD").toTime(), QTime(10, 45));
    EXPECT_TRUE(valor(rs, "ACT_NOAVISAR").toBool());
    // ACT_FECDES stays on today, since no days were given.
    EXPECT_TRUE(valor(rs, "ACT_FECDES").toDate() == hoy);
    // Done: the new hour is not announced.
    tick(a(10, 45));
    // Still one announcement: the done mark keeps 10:45 from adding another.
    EXPECT_EQ(anuncios.size(), 1);
}

TEST_F(Aviso, AMoveOntoATakenDayAndHourIsRefusedAndTheWindowStaysOpen)
{
    insertar({hoy, QStringLiteral("10:00:00"), QStringLiteral("la avisada")});
    // Tomorrow at 10:00 is taken, so a one-day move with the hour unchanged collides.
    insertar({hoy.addDays(1), QStringLiteral("10:00:00"), QStringLiteral("la de mañana")});
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    f.TxtDias->setText(QStringLiteral("1"));
    f.CmdSalir_Click();
    EXPECT_TRUE(f.IsLoaded());
    // The expected text has two spaces after "ERROR:" and gives the date as dd/MM/yyyy.
    EXPECT_EQ(ultimoMensaje(), "ERROR:  El " + hoy.addDays(1).toString("dd/MM/yyyy")
                                   + " a las 10:00:00 ingresado ya existe en la Base.\r\nVerifique los Datos Ingresados.");
    EXPECT_EQ(ultimoTitulo(), "Error al Modificar la Base....");
    // Today's row has not moved.
    EXPECT_EQ(filas("WHERE ACT_FECHA=" + fechaSQL(hoy)).RecordCount(), 1);
    // Another hour on that day goes through, together with the move.
    teclearHora(f, QStringLiteral("1100"));
    f.CmdSalir_Click();
    EXPECT_FALSE(f.IsLoaded());
    db::Recordset rs = fila(hoy.addDays(1), QStringLiteral("11:00:00"));
    ASSERT_EQ(rs.RecordCount(), 1);
    // The moved row is the warned one, carrying the day and the new hour together.
    EXPECT_EQ(valor(rs, "ACT_ACTIVIDAD").toString(), "la avisada");
}

TEST_F(Aviso, AnHourThatIsNoTimeIsRefusedAndTheRowKeepsItsHour)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    // Letters stay as typed rather than read as midnight.
    const struct {
        const char* tecleada;
        const char* mostrada;
    } casos[] = {{"abc", "abc"}, {"2561", "25:61:00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleada);
        teclearHora(f, QString::fromLatin1(c.tecleada));
        salir(f.CmbHora);
        f.CmdSalir_Click();
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_EQ(ultimoTitulo(), "Error de Datos..");
        EXPECT_EQ(ultimoMensaje(), QStringLiteral("ERROR: ") + c.mostrada + " no es una Hora valida.\r\n"
                                       + "Ingrese la hora sin necesidad de separadores. ej: 1430");
    }
    db::Recordset antes = filas();
    // After both refusals the row still holds 10:00.
    EXPECT_EQ(valor(antes, "ACT_HORAD").toTime(), QTime(10, 0));
    // Mended, it goes through.
    teclearHora(f, QStringLiteral("1015"));
    f.CmdSalir_Click();
    EXPECT_FALSE(f.IsLoaded());
    db::Recordset despues = filas();
    EXPECT_EQ(valor(despues, "ACT_HORAD").toTime(), QTime(10, 15));
}

TEST_F(Aviso, TheWindowKeepsItsActivityWhileAMailIsWrittenAndTheClockMovesOn)
{
    insertar({hoy, QStringLiteral("08:00:00"), QStringLiteral("la primera del dia")});
    insertar({.fecha = hoy, .hora = QStringLiteral("10:00:00"), .texto = QStringLiteral("la avisada"),
              .email = QStringLiteral("ana@example.com")});
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    ASSERT_TRUE(esperarActiva(f));
    registerFrameProcedure(QStringLiteral("EnviarMail"), [&](const QVariantList& args) {
        llamadas.push_back({QStringLiteral("EnviarMail"), args});
        // The mail program is on screen for a while: the clock and the
        // ticks go on.
        EXPECT_FALSE(f.Visible());
        tick(a(10, 0, 30));
        MDITalven().SetFocus();
        QCoreApplication::processEvents();
        return QVariant();
    });
    // Clicking the mail field starts the session, the send and the close.
    QTest::mouseClick(f.TxteMail, Qt::LeftButton);
    // The window is back on screen afterwards, not closed by the focus change.
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.Visible());
    QStringList orden;
    for (const Llamada& l : llamadas)
        orden << l.nombre;
    EXPECT_EQ(orden, QStringList({"IniciarSesionMail", "EnviarMail", "CerrarSesionMail"}));
    const QVariantList mail = llamadasA("EnviarMail").value(0).args;
    // Seven arguments are passed. The greeting is at index 1, the address at 2, then 1 and true.
    ASSERT_EQ(mail.size(), 7);
    EXPECT_EQ(mail[1].toString(), "Hola !!!");
    EXPECT_EQ(mail[2].toString(), "ana@example.com");
    EXPECT_EQ(mail[3].toInt(), 1);
    EXPECT_TRUE(mail[4].toBool());
    EXPECT_EQ(llamadasA("IniciarSesionMail").value(0).args.value(1).toBool(), false);

    // Volver after the mail still moves the warned 10:00 row, not the day's first row at 08:00.
    f.TxtDias->setText(QStringLiteral("3"));
    f.CmdSalir_Click();
    EXPECT_EQ(fila(hoy.addDays(3), QStringLiteral("10:00:00")).RecordCount(), 1);
    db::Recordset primera = filas();
    EXPECT_EQ(valor(primera, "ACT_ACTIVIDAD").toString(), "la primera del dia");
    EXPECT_EQ(valor(primera, "ACT_FECHA").toDate(), hoy);
}

TEST_F(Aviso, WithoutItsRowTheWindowWritesNothing)
{
    insertar({hoy, QStringLiteral("08:00:00"), QStringLiteral("la primera del dia")});
    FrmVerActvsAhoraForm& f = FrmVerActvsAhora();
    // Set by hand, because Anunciar is called directly here instead of through abrirAviso.
    f.LK_Avisar = AvisoAhora;
    f.Anunciar(a(10, 0), a(10, 0)); // the row went between the find and the opening
    ASSERT_TRUE(f.IsLoaded());
    // Only the header: no row exists at 10:00.
    EXPECT_EQ(f.FlxGrd0->Rows(), 1);
    f.TxtDias->setText(QStringLiteral("2"));
    f.ChkAvisar->click();
    // Days and mark are set, yet leaving writes nothing and shows nothing.
    f.CmdSalir_Click();
    EXPECT_FALSE(f.IsLoaded());
    db::Recordset rs = filas();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(valor(rs, "ACT_FECHA").toDate(), hoy);
    EXPECT_FALSE(valor(rs, "ACT_NOAVISAR").toBool());
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(Aviso, APhoneIsDialledOnClickOnlyWithTwoCharactersOrMore)
{
    // A single-character phone.
    insertar({.fecha = hoy, .hora = QStringLiteral("10:00:00"), .telefono = QStringLiteral("4")});
    GL_PortModem = 3;
    GL_Modo = QStringLiteral("T");
    // These globals reach the dialler as arguments 4 to 6.
    GL_Prefijo = QStringLiteral("0,");
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    QTest::mouseClick(f.TxtTelefono, Qt::LeftButton);
    EXPECT_TRUE(llamadasA("MarcarTelefono").isEmpty());
    // Nothing is dialled, but the number is still copied to GL_NumeroMarcar.
    EXPECT_EQ(GL_NumeroMarcar, "4");
    f.TxtCelular->setText(QStringLiteral("15-4444-5555"));
    QTest::mouseClick(f.TxtCelular, Qt::LeftButton);
    // The mobile has two or more characters and is dialled once, with eight arguments.
    ASSERT_EQ(llamadasA("MarcarTelefono").size(), 1);
    const QVariantList args = llamadasA("MarcarTelefono")[0].args;
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args[1].toString(), "15-4444-5555");
    EXPECT_EQ(args[2].toString(), "");
    EXPECT_EQ(args[3].toString(), "");
    EXPECT_EQ(args[4].toInt(), 3);
    EXPECT_EQ(args[5].toString(), "T");
    EXPECT_EQ(args[6].toString(), "0,");
    EXPECT_TRUE(args[7].toBool());
    // Dialling leaves the window open.
    EXPECT_TRUE(f.IsLoaded());
}

TEST_F(Aviso, ARightClickOnTheGridPastesTheActivityAsANoteAndCloses)
{
    insertar({hoy, QStringLiteral("10:00:00"), QStringLiteral("TAREA: pagar la luz")});
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    const QRect celda = f.FlxGrd0->cellRect(1, 3);
    // The click goes to the grid's viewport, at the centre of the activity cell of row 1.
    QTest::mouseClick(f.FlxGrd0->viewport(), Qt::RightButton, {}, celda.center());
    ASSERT_EQ(llamadasA("CrearRecordatorio").size(), 1);
    // The note is "( HOY )", the hour and the activity, joined by CR LF.
    EXPECT_EQ(llamadasA("CrearRecordatorio")[0].args.value(0).toString(),
              "( HOY )\r\n10:00:00\r\nTAREA: pagar la luz");
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(Aviso, AnotherWindowOfTheProgramClosesItAndTheDoneMarkIsKept)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    ASSERT_TRUE(esperarActiva(f));
    // Not before the person has worked in it.
    MDITalven().SetFocus();
    // After 20 ms with focus elsewhere the window is still loaded. Losing focus alone does not
    // close it yet.
    QTest::qWait(20);
    ASSERT_TRUE(f.IsLoaded());
    f.SetFocus();
    ASSERT_TRUE(esperarActiva(f));
    // Clicking the done mark counts as working in the window.
    QTest::mouseClick(f.ChkAvisar, Qt::LeftButton);
    MDITalven().SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.IsLoaded(); }, 3000));
    // Closed and no longer kept on top.
    EXPECT_FALSE(f.isAlwaysOnTop());
    db::Recordset rs = filas();
    // The mark was stored on the way out.
    EXPECT_TRUE(valor(rs, "ACT_NOAVISAR").toBool());
}

TEST_F(Aviso, EscapeIsVolverToo)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    f.TxtDias->setText(QStringLiteral("1"));
    QTest::keyClick(f.windowIfLoaded(), Qt::Key_Escape);
    EXPECT_FALSE(f.IsLoaded());
    // Escape moved the row one day, as Volver does.
    EXPECT_EQ(fila(hoy.addDays(1), QStringLiteral("10:00:00")).RecordCount(), 1);
}

// Another window deletes the activity while its alarm is open: whichever
// way the alarm is left, it closes, stores nothing (never the row anew),
// says so at most once, naming the activity as found, and the next alarm
// still comes.
TEST_F(Aviso, AnActivityDeletedElsewhereClosesItsAlarmStoringNothing)
{
    const auto ausente = [&](const QString& hora) {
        // The expected message names the activity as it was found, with its date and hour.
        return QStringLiteral("ERROR: El registro de <la que se va....> del ") + hoy.toString(QStringLiteral("dd/MM/yyyy"))
            + QStringLiteral("; a las ") + hora + QStringLiteral(" ya no existe en la Base: \r\nfue eliminado desde otra ventana.");
    };
    const struct {
        const char* nombre;
        const char* otraVentana; // what the other window does to the row
        std::function<void(FrmVerActvsAhoraForm&)> cerrar;
    } casos[] = {
        {"deleted, Volver", "DELETE FROM DActividad WHERE ACT_HORAD=#%1#",
         [](FrmVerActvsAhoraForm& f) { f.CmdSalir_Click(); }},
        {"deleted, Esc", "DELETE FROM DActividad WHERE ACT_HORAD=#%1#",
         [](FrmVerActvsAhoraForm& f) { QTest::keyClick(f.windowIfLoaded(), Qt::Key_Escape); }},
        {"deleted, close box", "DELETE FROM DActividad WHERE ACT_HORAD=#%1#",
         [](FrmVerActvsAhoraForm& f) { f.windowIfLoaded()->close(); }},
    };
    // Each case gets its own minute (10:01, 10:02, 10:03) and opens its alarm at that minute.
    int minuto = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString hora = QStringLiteral("10:%1:00").arg(++minuto, 2, 10, QLatin1Char('0'));
        insertar({hoy, hora, QStringLiteral("la que se va")});
        FrmVerActvsAhoraForm& f = abrirAviso(a(10, minuto));
        f.ChkAvisar->click();
        f.TxtDias->setText(QStringLiteral("2"));
        // The row is deleted after the mark and days are set, so the change has nowhere to go.
        base.execute(QString::fromLatin1(c.otraVentana).arg(hora));
        // The box count is taken before closing, so only boxes shown by closing are counted.
        const qsizetype antes = fakes.dialogs.messages().size();
        c.cerrar(f);
        EXPECT_FALSE(f.IsLoaded());
        const QList<testing_support::ShownBox> vistas = fakes.dialogs.messages().mid(antes);
        ASSERT_EQ(vistas.size(), 1);
        EXPECT_EQ(vistas[0].text, ausente(hora));
        EXPECT_EQ(vistas[0].title, QStringLiteral("Error al Modificar la Base...."));
        // Nothing at today + 2, no marked row, and the deleted row is not written back.
        EXPECT_EQ(filas("WHERE ACT_FECHA=" + fechaSQL(hoy.addDays(2))).RecordCount(), 0) << "nothing was stored";
        EXPECT_EQ(filas("WHERE ACT_NOAVISAR").RecordCount(), 0);
        EXPECT_EQ(filas("WHERE ACT_ACTIVIDAD='la que se va'").RecordCount(), 0) << "stored anew";
    }
    // Moved to another hour meanwhile: what the person changed here (the
    // day, the mark) goes over the row where it now is; the hour stays.
    insertar({hoy, QStringLiteral("10:20:00"), QStringLiteral("la que se mueve")});
    {
        FrmVerActvsAhoraForm& f = abrirAviso(a(10, 20));
        f.ChkAvisar->click();
        f.TxtDias->setText(QStringLiteral("2"));
        // The row is moved to 18:00 behind the open alarm.
        base.execute(QStringLiteral("UPDATE DActividad SET ACT_HORAD=#18:00:00# WHERE ACT_HORAD=#10:20:00#"));
        const qsizetype antes = fakes.dialogs.messages().size();
        f.CmdSalir_Click();
        EXPECT_FALSE(f.IsLoaded());
        // No box this time: the row still exists.
        EXPECT_EQ(fakes.dialogs.messages().size(), antes);
        db::Recordset rs = filas("WHERE ACT_ACTIVIDAD='la que se mueve'");
        ASSERT_EQ(rs.RecordCount(), 1);
        // The day moved two and the mark applied, while the hour stays 18:00.
        EXPECT_EQ(valor(rs, "ACT_FECHA").toDate(), hoy.addDays(2));
        EXPECT_EQ(valor(rs, "ACT_HORAD").toTime(), QTime(18, 0));
        EXPECT_TRUE(valor(rs, "ACT_NOAVISAR").toBool());
    }
    // The next activity falls due and is announced as ever.
    insertar({hoy, QStringLiteral("10:30:00"), QStringLiteral("la siguiente")});
    // The alarm for the next activity opens and lists it.
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 30));
    EXPECT_EQ(f.FlxGrd0->TextMatrix(1, 3), "la siguiente");
}

// A save that fails is told once; leaving again, by any way, does not try
// the same write again: the window closes and the row is as it was.
TEST_F(Aviso, AFailedSaveIsToldOnceAndTheWindowThenClosesWithoutIt)
{
    // Each close path is tried after a failed save.
    const std::function<void(FrmVerActvsAhoraForm&)> cierres[] = {
        [](FrmVerActvsAhoraForm& f) { f.CmdSalir_Click(); },
        [](FrmVerActvsAhoraForm& f) { QTest::keyClick(f.windowIfLoaded(), Qt::Key_Escape); },
        [](FrmVerActvsAhoraForm& f) { f.windowIfLoaded()->close(); },
    };
    insertar({hoy.addDays(1), QStringLiteral("10:00:00"), QStringLiteral("la de mañana")});
    int n = 0;
    for (const auto& cerrar : cierres) {
        SCOPED_TRACE(n);
        // Each pass has its own hour: 11:01, 11:02, 11:03.
        const QTime hora(11, ++n);
        insertar({hoy, hora.toString("HH:mm:ss"), QStringLiteral("la avisada")});
        // The same hour tomorrow is taken, so moving the row by one day fails.
        insertar({hoy.addDays(1), hora.toString("HH:mm:ss"), QStringLiteral("ocupa mañana")});
        FrmVerActvsAhoraForm& f = abrirAviso(a(11, n));
        f.ChkAvisar->click();
        f.TxtDias->setText(QStringLiteral("1"));
        const qsizetype antes = fakes.dialogs.messages().size();
        f.CmdSalir_Click();
        // The first Volver fails, shows one box and keeps the window.
        ASSERT_TRUE(f.IsLoaded());
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(ultimoTitulo(), "Error al Modificar la Base....");
        cerrar(f);
        EXPECT_FALSE(f.IsLoaded());
        // The second leave adds no box; it does not try the write again.
        EXPECT_EQ(fakes.dialogs.messages().size(), antes + 1) << ultimoMensaje().toStdString();
        db::Recordset rs = fila(hoy, hora.toString("HH:mm:ss"));
        ASSERT_EQ(rs.RecordCount(), 1);
        // The mark was never stored.
        EXPECT_FALSE(valor(rs, "ACT_NOAVISAR").toBool());
    }
}

// The program ends though its alarm could not store what it holds.
TEST_F(Aviso, ClosingTheMainWindowEndsTheProgramWhateverTheAlarmHolds)
{
    insertar({hoy, QStringLiteral("10:00:00")});
    FrmVerActvsAhoraForm& f = abrirAviso(a(10, 0));
    f.ChkAvisar->click();
    // All rows are deleted, so the pending days and mark cannot be stored.
    base.execute(QStringLiteral("DELETE FROM DActividad"));
    f.TxtDias->setText(QStringLiteral("1"));
    MDITalven().windowIfLoaded()->close();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_FALSE(MDITalven().IsLoaded());
    // No forms are left.
    EXPECT_EQ(platform::Forms.Count(), 0);
    // And no box is shown on the way out.
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty()) << ultimoMensaje().toStdString();
}

// Over an application-modal dialog the alarm still takes clicks, and Esc
// pressed in the dialog closes the alarm and leaves the dialog as it was.
TEST_F(Aviso, OverAModalDialogItsButtonsWorkAndEscClosesItAlone)
{
    QDialog dialogo;
    // The dialog is application-modal, and its box holds half-typed text.
    dialogo.setWindowModality(Qt::ApplicationModal);
    auto* caja = new QLineEdit(&dialogo);
    dialogo.show();
    caja->setFocus();
    QTest::keyClicks(caja, QStringLiteral("a medias"));
    // The test waits until Qt reports a modal window.
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::modalWindow() != nullptr; }, 2000));
    for (const bool porEsc : {false, true}) {
        SCOPED_TRACE(porEsc ? "Esc" : "Volver");
        // Each pass uses its own hour, 10:00 or 10:01, so the two rows differ.
        const QTime hora(10, porEsc ? 1 : 0);
        insertar({hoy, hora.toString("HH:mm:ss")});
        FrmVerActvsAhoraForm& f = abrirAviso(a(10, porEsc ? 1 : 0));
        // The test waits until the alarm reports that it lies over this dialog.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.sobreDialogo() == dialogo.windowHandle(); }, 2000));
        if (porEsc) {
            // Escape goes to the dialog's box, not to the alarm.
            QTest::keyClick(caja, Qt::Key_Escape);
        } else {
            // Through the window system, as a real click is checked for
            // modal blocking.
            QWindow* ventana = f.windowIfLoaded()->windowHandle();
            // QTest::mouseClick on a QWindow takes window coordinates, so the button's centre is
            // mapped to the top-level widget.
            const QPoint centro = f.CmdSalir->mapTo(f.windowIfLoaded(), f.CmdSalir->rect().center());
            QTest::mouseClick(ventana, Qt::LeftButton, {}, centro);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.IsLoaded(); }, 2000));
        // The dialog stays up with its text intact.
        EXPECT_TRUE(dialogo.isVisible()) << "the dialog is as it was";
        EXPECT_EQ(caja->text(), "a medias");
    }
    // With no alarm shown, Esc is the dialog's again.
    QTest::keyClick(caja, Qt::Key_Escape);
    // With no alarm shown, Escape closes the dialog.
    EXPECT_FALSE(dialogo.isVisible());
}

} // namespace
