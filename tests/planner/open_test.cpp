// Opening the planner: the remembered day, the empty table's offer, the
// call log's request, the menus, the derived week and the layout rule.
#include "planner_fixture.h"

#include "frame/ModForms.h"
#include "frame/ModMenus.h"
#include "planner/activity_fields.h"
#include "platform/twips.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/toolbar.h"

namespace {

TEST(ActivityWeek, CountsSundayWeeksFromTheWeekOfTheFirstOfJanuary)
{
    const struct {
        QDate dia;
        int semana;
    } casos[] = {
        {QDate(2000, 1, 1), 1},   // a Saturday: week 1 however short
        {QDate(2000, 1, 2), 2},   // the first Sunday starts week 2
        {QDate(2000, 12, 30), 53},
        {QDate(2000, 12, 31), 54}, // a leap year ending on a Sunday
        {QDate(2012, 1, 1), 1},   // the year begins on a Sunday
        {QDate(2012, 1, 7), 1},
        {QDate(2012, 1, 8), 2},
        {QDate(2012, 12, 31), 53},
        {QDate(2024, 3, 15), 11},
    };
    for (const auto& c : casos)
        EXPECT_EQ(activityWeek(c.dia), c.semana) << c.dia.toString(Qt::ISODate).toStdString();
}

// The Sunday a day's stored week and year name is the Sunday on or before
// the day, also for the days of a week that runs into another year.
TEST(ActivityWeek, TheSundayOfADaysWeekBeginsTheSevenDaysThatHoldIt)
{
    for (QDate dia(1999, 12, 1); dia <= QDate(2029, 1, 31); dia = dia.addDays(1)) {
        const QDate domingo = activityWeekSunday(activityWeek(dia), dia.year());
        ASSERT_EQ(domingo.dayOfWeek(), 7) << dia.toString(Qt::ISODate).toStdString();
        ASSERT_TRUE(domingo <= dia && dia < domingo.addDays(7)) << dia.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(activityWeekSunday(53, 2026), QDate(2026, 12, 27));
    EXPECT_EQ(activityWeekSunday(1, 2027), QDate(2026, 12, 27));
    EXPECT_EQ(activityWeekSunday(2, 2027), QDate(2027, 1, 3));
}

TEST_F(PlannerTest, TheArchivoMenuOpensThePlannerOnTodaysActivities)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión de vecinos"});
    insertar({QDate(2024, 3, 15), "17:30:00", "Llamar al fontanero"});
    insertar({QDate(2024, 3, 18), "11:00:00", "Dentista"});

    MDITalvenForm& mdi = MDITalven();
    mdi.Show();
    EjecutarMenuMDI(QStringLiteral("MnuArchivo"), 2);
    FrmAdmActivForm& f = FrmAdmActiv();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FormularioRegistrado() == &f; }, 3000));

    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "Planificador");
    EXPECT_EQ(f.LblModulo->text(), "PLANIFICADOR");
    EXPECT_EQ(f.LblAplica->text(), "GENERAL");
    EXPECT_EQ(f.LK_DataBase, "DBTalven15");
    EXPECT_EQ(filasLista(f), 2);
    EXPECT_EQ(f.LblFechaHoy->text(), "viernes, 15 mar 2024");
    EXPECT_TRUE(f.TBar->ButtonValue(12));
    EXPECT_TRUE(f.CmdDiaAnt->isEnabled());
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(f.StBar->PanelText(1), "Navegando en el Planificador");
    EXPECT_FALSE(f.CmdOK->isEnabled());
    EXPECT_FALSE(f.Frame1->isEnabled());
    EXPECT_EQ(f.TxtActiv->toPlainText(), "Reunión de vecinos");
}

TEST_F(PlannerTest, WithoutActivitiesOnTheRememberedDayItListsFromThatDayOn)
{
    insertar({QDate(2024, 3, 10), "09:00:00", "Pasada"});
    insertar({QDate(2024, 3, 18), "11:00:00", "Dentista"});
    insertar({QDate(2024, 3, 20), "12:00:00", "Banco"});
    FrmAdmActivForm& f = abrir();
    EXPECT_EQ(filasLista(f), 2);
    EXPECT_TRUE(f.TBar->ButtonValue(11));
    EXPECT_FALSE(f.CmdDiaAnt->isEnabled());
    // The label follows the picker, which shows the first row listed.
    EXPECT_EQ(f.LblFechaHoy->text(), "lunes, 18 mar 2024");
}

TEST_F(PlannerTest, AnEmptyTableOffersTheFirstActivityAndYesStartsAdding)
{
    fakes.dialogs.answer(kSi);
    FrmAdmActivForm& f = abrir();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages()[0].text.contains("PLANIFICADOR"));
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_TRUE(f.CmbTipoAct->isVisible());
    EXPECT_EQ(f.TxtPrior->text(), "0-Normal");
    EXPECT_EQ(f.TxtFecAlta->text(), "15/03/2024");
}

TEST_F(PlannerTest, TheCallLogsRequestGoesStraightToAddingACall)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión"});
    MDITalven().Show();
    // As the call log opens it: its request handed over, then the form shown.
    FrmAdmActivForm& f = abrirCon({{"LK_Origen", "LLAMAR"},
                                   {"LK_Actividad", "Pedro Gómez: presupuesto de la obra"},
                                   {"LK_Telefono", "91 555 1234"},
                                   {"LK_Contacto", "ID00007"},
                                   {"LK_IdAplica", "GENERAL"}});

    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(f.CmbTipoAct->currentText(), "LLAMAR");
    EXPECT_EQ(f.TxtActiv->toPlainText(), "LLAMAR:  Pedro Gómez: presupuesto de la obra");
    EXPECT_EQ(f.TxtTelefono->text(), "91 555 1234");
    EXPECT_EQ(f.LblIdCnt->text(), "ID00007");
    EXPECT_EQ(f.LblIDAplicaVin->text(), "GENERAL");
    // The request is used once.
    EXPECT_EQ(f.LK_Origen, "");
    EXPECT_EQ(f.LK_Actividad, "");

    f.CmbHora->setEditText(QStringLiteral("1200"));
    f.CmdOK_Click();
    db::Recordset rs = filas("Where [ACT_TIPOACT]='LLAMAR'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(campo(rs, "ACT_VINCULO"), "ID00007");
    EXPECT_EQ(campo(rs, "ACT_TELEFONO"), "91 555 1234");
    EXPECT_EQ(f.LK_Contacto, "");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

// A contact's plan links every new activity of that opening to the
// contact; the next opening, from the Archivo menu on the open planner or
// after it closed, asks for no contact and gets none.
TEST_F(PlannerTest, AnOpeningCarriesNothingOfAnEarlierOne)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión"});
    FrmAdmActivForm& f = abrirCon({{"LK_Contacto", "ID00007"},
                                   {"LK_IdAplica", "GENERAL"},
                                   {"LK_Actividad", "PÉREZ"},
                                   {"LK_Apellido", "PÉREZ"},
                                   {"LK_Telefono", "91 555 1234"}});
    for (const char* hora : {"1200", "1300"}) {
        f.Agregar();
        EXPECT_EQ(f.LblIdCnt->text(), "ID00007");
        EXPECT_EQ(f.LblApelli->text(), "PÉREZ");
        EXPECT_EQ(f.TxtTelefono->text(), "91 555 1234");
        f.CmbHora->setEditText(QLatin1String(hora));
        f.CmdOK_Click();
        ASSERT_EQ(GL_ModoEdicion, ModoNavegar);
    }
    EXPECT_EQ(filas("Where [ACT_VINCULO]='ID00007' AND [ACT_TELEFONO]='91 555 1234'").RecordCount(), 2);

    for (const bool cerrado : {false, true}) {
        SCOPED_TRACE(cerrado ? "after it closed" : "while it is open");
        if (cerrado)
            f.Unload();
        MostrarModulo(QStringLiteral("Planificador"), &MDITalven());
        esperarActivacion();
        f.Agregar();
        ASSERT_EQ(GL_ModoEdicion, ModoAgregar);
        EXPECT_EQ(f.LblIdCnt->text(), "");
        EXPECT_EQ(f.LblApelli->text(), "");
        EXPECT_EQ(f.TxtTelefono->text(), "");
        f.CmdCancel_Click();
    }
}

TEST_F(PlannerTest, TheLayoutKeepsTheMinimumSizeAndNudgesTheCalendarOnAHeightChange)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión"});
    FrmAdmActivForm& f = abrir();
    f.setWidth(9000);
    f.setHeight(5000);
    f.TamañoForm();
    EXPECT_EQ(f.Width(), 11700);
    EXPECT_EQ(f.Height(), 7395);

    const int calendario = f.Calendar1->x();
    const int grilla = f.DBGrid0->height();
    f.setHeight(f.Height() + 1500);
    f.TamañoForm();
    EXPECT_EQ(f.Calendar1->x(), calendario + platform::tw(40));
    EXPECT_EQ(f.DBGrid0->height(), grilla + platform::tw(1500));

    const int ok = f.CmdOK->x();
    const int texto = f.TxtActiv->width();
    f.setWidth(f.Width() + 2400);
    f.TamañoForm();
    EXPECT_EQ(f.CmdOK->x(), ok + platform::tw(2400));
    EXPECT_EQ(f.TxtActiv->width(), texto + platform::tw(600));
    // Wider than 14000 twips, a second month shows where it has room before
    // the buttons beside the calendar, and never runs under them.
    EXPECT_LE(f.Calendar1->x() + f.Calendar1->width(), f.CmdOK->x());
    f.setWidth(f.Width() + 4500);
    f.TamañoForm();
    EXPECT_EQ(f.Calendar1->MonthColumns(), 2);
    EXPECT_LE(f.Calendar1->x() + f.Calendar1->width(), f.CmdOK->x());
}

} // namespace
