// Saving: one day, a range of days with the clash warning, the refusals,
// a change of a range's row, a copy, and Cancel.
#include "planner_fixture.h"

#include "shared/ModFuncion.h"

#include <sqlcipher/sqlite3.h>

namespace {

// Starts an addition on the day shown and fills the description and hour.
void nueva(FrmAdmActivForm& f, const QString& texto, const QString& hora)
{
    f.Agregar();
    f.CmbTipoAct->setEditText(QStringLiteral("TAREA"));
    f.TxtActiv->setPlainText(texto);
    f.CmbHora->setEditText(hora);
}

// The user picks the first day, then moves the range end.
void rango(FrmAdmActivForm& f, const QDate& desde, const QDate& hasta)
{
    // Only the first day's picker gets a Change signal, as a user's pick would give, while the end
    // is set by value; TxtCntDias then counts both ends, so 11 to 15 March gives "5 Dias".
    f.CmbFecha->setValue(desde);
    emit f.CmbFecha->Change();
    f.CmbFechaH->setValue(hasta);
}

TEST_F(PlannerTest, AOneDaySaveStoresTheEditorAndTheDerivedFields)
{
    // A stored row on the remembered day keeps the planner from making its empty-table offer, so
    // the message record starts empty.
    insertar({QDate(2024, 3, 15), "08:00:00", "Desayuno de trabajo"});
    FrmAdmActivForm& f = abrir();
    // The hour is given as typed; "930" is stored as 09:30:00, which the query below relies on.
    nueva(f, QStringLiteral("Comprar regalo para Íñigo"), QStringLiteral("930"));
    // The third priority option is what is stored as "2-Alta".
    f.Opt[2]->click();
    f.CmdOK_Click();

    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    db::Recordset rs = filas("Where [ACT_HORAD]=#09:30:00#");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(campo(rs, "ACT_FECHA"), "15/03/2024");
    EXPECT_EQ(campo(rs, "ACT_TIPOACT"), "TAREA");
    EXPECT_EQ(campo(rs, "ACT_ACTIVIDAD"), "Comprar regalo para Íñigo");
    EXPECT_EQ(campo(rs, "ACT_PRIOR"), "2-Alta");
    // The week number is activityWeek of 15 March 2024, a Friday in Sunday-based week 11.
    EXPECT_EQ(campo(rs, "ACT_SEM"), "11");
    EXPECT_EQ(campo(rs, "ACT_DIA"), "15");
    EXPECT_EQ(campo(rs, "ACT_MES"), "3");
    EXPECT_EQ(campo(rs, "ACT_AÑO"), "2024");
    EXPECT_EQ(campo(rs, "ACT_IDAPLICA"), "GENERAL");
    EXPECT_EQ(campo(rs, "ACT_FECDES"), "15/03/2024");
    EXPECT_EQ(campo(rs, "ACT_FECHAS"), "15/03/2024");
    EXPECT_EQ(campo(rs, "ACT_FECALT"), "15/03/2024");
    // A one-day addition leaves the change date and end hour null, while the range save below
    // fills both.
    EXPECT_TRUE(rs.Fields("ACT_FECMOD").isNull());
    EXPECT_TRUE(rs.Fields("ACT_HORAH").isNull());
    EXPECT_FALSE(rs.Fields("ACT_NOAVISAR").Value().toBool());

    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(filasLista(f), 2); // the remembered day again, with the new row
    EXPECT_FALSE(f.CmdOK->isEnabled());
}

TEST_F(PlannerTest, RefusalsKeepTheEditorOpenAndWriteNothing)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión"});
    FrmAdmActivForm& f = abrir();

    // A one-letter description at a free hour is refused as inconsistent, and nothing is written.
    nueva(f, QStringLiteral("x"), QStringLiteral("1100"));
    f.CmdOK_Click();
    EXPECT_EQ(ultimoMensaje(), "ATENCION: No es posible realizar esta Operacion, pues  Existen Inconsistencias de "
                               "datos para asignar esta Actividad..");
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar); // the addition is as open as before OK
    EXPECT_EQ(cuenta(), 1);

    // A start time left empty is refused the same way.
    f.TxtActiv->setPlainText(QStringLiteral("Otra reunión"));
    f.CmbHora->setEditText(QString());
    f.CmdOK_Click();
    EXPECT_TRUE(ultimoMensaje().contains("Existen Inconsistencias"));
    EXPECT_EQ(cuenta(), 1);

    // The same day and start time as a stored activity: a conflict, until
    // the hour is changed.
    f.TxtActiv->setPlainText(QStringLiteral("Otra reunión"));
    // "9" is read as 09:00:00, the start of the stored Reunión on the same day, so this is a clash
    // and not an inconsistency.
    f.CmbHora->setEditText(QStringLiteral("9"));
    f.CmdOK_Click();
    EXPECT_TRUE(ultimoMensaje().contains("Existen conflictos con otras Actividades en la asignacion"));
    EXPECT_EQ(cuenta(), 1);
    // OK stays enabled, so the user can correct the hour and try again in the same addition.
    EXPECT_TRUE(f.CmdOK->isEnabled());

    f.CmbHora->setEditText(QStringLiteral("1015"));
    f.CmdOK_Click();
    EXPECT_EQ(cuenta(), 2);
    EXPECT_EQ(cuenta("Where [ACT_HORAD]=#10:15:00#"), 1);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);

    // A start time that is no time of day is refused by the hour box
    // itself, naming what it holds.
    for (const char* hora : {"2561", "ab"}) {
        nueva(f, QStringLiteral("Otra más"), QString::fromLatin1(hora));
        f.CmdOK_Click();
        EXPECT_TRUE(ultimoMensaje().startsWith(QStringLiteral("ERROR: ") + QLatin1String(hora)
                                               + QStringLiteral(" no es una Hora valida")))
            << ultimoMensaje().toStdString();
        EXPECT_EQ(cuenta(), 2) << hora;
        // Cancel ends this addition, so the next pass's nueva starts a fresh one.
        f.CmdCancel_Click();
    }
}

TEST_F(PlannerTest, ARangeWritesOneRowPerDayAndMovesAClashToTheSecondsOfTheWarning)
{
    insertar({QDate(2024, 3, 13), "09:00:00", "Ya estaba"});
    fakes.dialogs.answer(kNo); // nothing from today on: the first-activity offer
    FrmAdmActivForm& f = abrir();
    f.Agregar();
    f.CmbTipoAct->setEditText(QStringLiteral("CURSO/EXAMEN"));
    f.TxtActiv->setPlainText(QStringLiteral("Curso de cocina"));
    f.CmbHora->setEditText(QStringLiteral("9"));
    // The link labels are set directly, as a contact's plan would fill them; every row of the
    // range copies them.
    f.LblIdCnt->setText(QStringLiteral("ID00003"));
    f.LblIDAplicaVin->setText(QStringLiteral("TRABAJO"));
    f.LblApelli->setText(QStringLiteral("Núñez"));
    rango(f, QDate(2024, 3, 11), QDate(2024, 3, 15));
    EXPECT_EQ(f.TxtCntDias->text(), "5 Dias");
    // The clock's seconds, 37, are what the clashing day's start is moved by: 13 March's row is
    // stored at 09:00:37, not 09:00:00.
    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 41, 37));
    // The count already holds the first-activity offer answered with No.
    const int antes = int(fakes.dialogs.messages().size());
    f.CmdOK_Click();

    ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
    EXPECT_EQ(fakes.dialogs.messages().last().text,
              "ATENCION: Existen Actividades para el 13/03/2024 a las 09:00:00 estaran superpuestas.");
    EXPECT_EQ(fakes.dialogs.messages().last().style, 48);

    db::Recordset rs = filas("Where [ACT_ACTIVIDAD]='Curso de cocina'");
    ASSERT_EQ(rs.RecordCount(), 5);
    QStringList horas;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        horas << campo(rs, "ACT_FECHA").left(2) + " " + campo(rs, "ACT_HORAD");
        EXPECT_EQ(campo(rs, "ACT_HORAH"), "09:00:00");
        EXPECT_EQ(campo(rs, "ACT_FECDES"), "11/03/2024");
        EXPECT_EQ(campo(rs, "ACT_FECHAS"), "15/03/2024");
        EXPECT_EQ(campo(rs, "ACT_FECALT"), "15/03/2024");
        EXPECT_EQ(campo(rs, "ACT_FECMOD"), "15/03/2024");
        EXPECT_EQ(campo(rs, "ACT_VINCULO"), "ID00003");
        EXPECT_EQ(campo(rs, "ACT_IDAPLICA"), "TRABAJO");
        EXPECT_EQ(campo(rs, "ACT_APELLI"), "Núñez");
        EXPECT_EQ(campo(rs, "ACT_TIPOACT"), "CURSO/EXAMEN");
        EXPECT_EQ(campo(rs, "ACT_PRIOR"), "0-Normal");
        EXPECT_EQ(campo(rs, "ACT_SEM"), "11");
    }
    // Only 13 March, the day of the stored 09:00 activity, is shifted; the other four days keep
    // the typed hour.
    EXPECT_EQ(horas, (QStringList{"11 09:00:00", "12 09:00:00", "13 09:00:37", "14 09:00:00", "15 09:00:00"}));
    // After a range save, the remembered day is the day after its last day: 15 March plus one.
    EXPECT_EQ(GL_Fecha, QDate(2024, 3, 16));
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

// A range is what a person plans at once: a year, Desde and Hasta both
// counted, is stored whole; one day more is refused at OK with its count
// and the limit, nothing stored and the edit open to correct it. Adding
// and copying alike.
TEST_F(PlannerTest, ARangeOfAYearIsStoredWholeAndALongerOneIsRefusedWithTheEditOpen)
{
    insertar({QDate(2024, 3, 15), "08:00:00", "Desayuno"});
    const QDate desde(2024, 3, 15), unAnio(2025, 3, 15); // 366 days, both counted
    // The range 15 March 2024 to 16 March 2025 counts 367 days with both ends, one over the 366
    // limit.
    const QString rechazo = QStringLiteral("ERROR: El rango de 367 Dias supera el maximo de 366 Dias.\r\n"
                                           "Corrija Desde o Hasta.");
    const struct {
        const char* como;
        ModoEdicion modo;
        const char* texto;
        const char* hora;
    } casos[] = {{"adding", ModoAgregar, "Guardia diaria", "07:00:00"}, {"copying", ModoCopiando, "Desayuno", "07:30:00"}};
    FrmAdmActivForm& f = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        const QString donde = QStringLiteral("Where [ACT_ACTIVIDAD]='%1' And [ACT_HORAD]=#%2#")
                                  .arg(QLatin1String(c.texto), QLatin1String(c.hora));
        if (c.modo == ModoAgregar) {
            nueva(f, QLatin1String(c.texto), QLatin1String(c.hora));
        } else {
            // After the adding case, the day also lists its new row, so the Desayuno row is sought
            // by name before Copiar copies the current row.
            f.DtActividad->Recordset().FindFirst(QStringLiteral("[ACT_ACTIVIDAD]='Desayuno'"));
            f.Copiar();
            f.CmbHora->setEditText(QLatin1String(c.hora));
        }
        // Both cases use the same range, one day too long, so the refusal text is identical for
        // adding and copying.
        rango(f, desde, unAnio.addDays(1));
        EXPECT_EQ(f.TxtCntDias->text(), "367 Dias");
        const qsizetype antes = fakes.dialogs.messages().size();
        f.CmdOK_Click();
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(ultimoMensaje().toStdString(), rechazo.toStdString());
        EXPECT_EQ(fakes.dialogs.messages().last().title, "Error de Datos..");
        EXPECT_EQ(cuenta(donde), 0);
        EXPECT_EQ(GL_ModoEdicion, c.modo) << "the edit is as open as before OK";
        EXPECT_EQ(f.CmbFechaH->date(), unAnio.addDays(1)) << "the range is left to correct";

        // Pulling Hasta back one day gives exactly the 366-day limit, which is accepted.
        f.CmbFechaH->setValue(unAnio);
        EXPECT_EQ(f.TxtCntDias->text(), "366 Dias");
        f.CmdOK_Click();
        // The accepted save adds no message: no stored activity shares its hour on any day of the
        // range.
        EXPECT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
        db::Recordset rs = filas(donde);
        ASSERT_EQ(rs.RecordCount(), 366);
        EXPECT_EQ(campo(rs, "ACT_FECHA"), "15/03/2024");
        rs.MoveLast();
        EXPECT_EQ(campo(rs, "ACT_FECHA"), "15/03/2025");
        EXPECT_EQ(campo(rs, "ACT_FECDES"), "15/03/2024");
        EXPECT_EQ(campo(rs, "ACT_FECHAS"), "15/03/2025");
        // Each row gets the week of its own day, so the last row's week is that of 15 March 2025
        // and not of the first day.
        EXPECT_EQ(campo(rs, "ACT_SEM"), QString::number(activityWeek(unAnio)));
    }
}

TEST_F(PlannerTest, ARangeReportsOnceTheDaysThatFailedForAnotherReason)
{
    // The only stored row lies outside the range, so no clash warning can add a message of its
    // own.
    insertar({QDate(2024, 3, 16), "09:00:00", "Otra"});
    // A day the file refuses whatever is written: not a clash of hours.
    sqlite3_exec(base.connection()->handle(),
                 "CREATE TRIGGER rechazo BEFORE INSERT ON DActividad WHEN NEW.ACT_FECHA = '2024-03-13' "
                 "BEGIN SELECT RAISE(ABORT, 'rechazado'); END",
                 nullptr, nullptr, nullptr);
    FrmAdmActivForm& f = abrir();
    nueva(f, QStringLiteral("Guardia"), QStringLiteral("2000"));
    rango(f, QDate(2024, 3, 12), QDate(2024, 3, 14));
    f.CmdOK_Click();

    // Of the three days, 12 and 14 March are stored, and the refused 13th is not.
    EXPECT_EQ(cuenta("Where [ACT_ACTIVIDAD]='Guardia'"), 2);
    // The failed day is reported in one message, and the days that were stored are not named in
    // it.
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages()[0].text.contains("13/03/2024"));
    EXPECT_FALSE(fakes.dialogs.messages()[0].text.contains("12/03/2024"));
}

TEST_F(PlannerTest, ARangeEndingBeforeItsStartSavesTheStartDayOnly)
{
    insertar({QDate(2024, 3, 15), "08:00:00", "Desayuno"});
    FrmAdmActivForm& f = abrir();
    nueva(f, QStringLiteral("Ir al banco"), QStringLiteral("12"));
    // An end before the start is not corrected: the count shows "0 Dias" and only the start day is
    // saved.
    rango(f, QDate(2024, 3, 20), QDate(2024, 3, 19));
    EXPECT_EQ(f.TxtCntDias->text(), "0 Dias");
    f.CmdOK_Click();
    db::Recordset rs = filas("Where [ACT_ACTIVIDAD]='Ir al banco'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(campo(rs, "ACT_FECHA"), "20/03/2024");
    EXPECT_EQ(campo(rs, "ACT_FECDES"), "20/03/2024");
    // Hasta is stored as picked, even though it lies before Desde.
    EXPECT_EQ(campo(rs, "ACT_FECHAS"), "19/03/2024");
}

TEST_F(PlannerTest, AChangedRowOfARangeIsSavedAsItsOwnDay)
{
    // Three rows share one stored range, 18 to 20 March, and an addition date of 1 March.
    for (int d = 18; d <= 20; ++d)
        insertar({QDate(2024, 3, d), "10:00:00", "Obra en casa", "0-Normal", false, QString(), QString(),
                  QDate(2024, 3, 18), QDate(2024, 3, 20), QDate(2024, 3, 1)});
    FrmAdmActivForm& f = abrir();
    f.DtActividad->Recordset().MoveFirst();
    f.DtActividad->Recordset().MoveNext(); // Tuesday's row
    ASSERT_EQ(f.CmbFecha->date(), QDate(2024, 3, 19));
    // The day count is taken from the row's stored Desde and Hasta, so Tuesday's row shows the
    // whole range of 3 days.
    EXPECT_EQ(f.TxtCntDias->text(), "3 Dias");

    f.Cambiar();
    f.TxtActiv->setPlainText(QStringLiteral("Obra en casa: pintores"));
    f.CmdOK_Click(); // with the picker never left: still a one-day save

    EXPECT_EQ(cuenta("Where [ACT_ACTIVIDAD]='Obra en casa: pintores'"), 1);
    db::Recordset martes = filas("Where [ACT_FECHA]=#3-19-2024#");
    // The changed row's range shrinks to its own day, while it keeps its original addition date
    // and no change date is written.
    EXPECT_EQ(campo(martes, "ACT_FECDES"), "19/03/2024");
    EXPECT_EQ(campo(martes, "ACT_FECHAS"), "19/03/2024");
    EXPECT_EQ(campo(martes, "ACT_FECALT"), "01/03/2024");
    EXPECT_TRUE(martes.Fields("ACT_FECMOD").isNull());
    db::Recordset otros = filas("Where [ACT_FECHAS]=#3-20-2024#");
    // The other two rows of the range still end on 20 March, untouched by the change.
    EXPECT_EQ(otros.RecordCount(), 2);
}

TEST_F(PlannerTest, ACopyOnTheSameHourIsRefusedAndOnAnotherIsNewAndNotDone)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Clase de yoga", "1-Media", true, "600111222", QString(),
              QDate(), QDate(), QDate(2024, 2, 1)});
    FrmAdmActivForm& f = abrir();
    // The copy takes today as its addition date and clears the done mark, although the source has
    // 1 February and is done.
    f.Copiar();
    EXPECT_EQ(GL_ModoEdicion, ModoCopiando);
    EXPECT_EQ(f.TxtActiv->toPlainText(), "Clase de yoga");
    EXPECT_EQ(f.TxtFecAlta->text(), "15/03/2024");
    EXPECT_FALSE(f.ChkNoAvisar->isChecked());

    // OK with the hour unchanged clashes with the source row itself at 09:00, and nothing is
    // written.
    f.CmdOK_Click();
    EXPECT_TRUE(ultimoMensaje().contains("Existen conflictos"));
    EXPECT_EQ(cuenta(), 1);

    f.CmbHora->setEditText(QStringLiteral("1800"));
    f.CmdOK_Click();
    db::Recordset copia = filas("Where [ACT_HORAD]=#18:00:00#");
    ASSERT_EQ(copia.RecordCount(), 1);
    EXPECT_EQ(campo(copia, "ACT_ACTIVIDAD"), "Clase de yoga");
    EXPECT_EQ(campo(copia, "ACT_PRIOR"), "1-Media");
    EXPECT_EQ(campo(copia, "ACT_TELEFONO"), "600111222");
    // The copy's addition date is today's, not the source's 1 February.
    EXPECT_EQ(campo(copia, "ACT_FECALT"), "15/03/2024");
    EXPECT_FALSE(copia.Fields("ACT_NOAVISAR").Value().toBool());
}

TEST_F(PlannerTest, CancelLeavesTheStoredRowAsItWasAndListsTheRememberedDay)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión"});
    insertar({QDate(2024, 3, 15), "12:00:00", "Comida"});
    FrmAdmActivForm& f = abrir();
    f.Cambiar();
    f.TxtActiv->setPlainText(QStringLiteral("Cambiado"));
    f.TxtTelefono->setText(QStringLiteral("999"));
    // Cancel discards both the description and the phone edit, and lists the remembered day again
    // with its first row shown.
    f.CmdCancel_Click();
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(cuenta("Where [ACT_ACTIVIDAD]='Cambiado'"), 0);
    EXPECT_EQ(cuenta("Where [ACT_TELEFONO]='999'"), 0);
    EXPECT_EQ(filasLista(f), 2);
    EXPECT_EQ(f.TxtActiv->toPlainText(), "Reunión");

    // A new addition that is cancelled writes nothing: the two original rows remain.
    nueva(f, QStringLiteral("Nunca guardada"), QStringLiteral("1300"));
    f.CmdCancel_Click();
    EXPECT_EQ(cuenta(), 2);
}

} // namespace
