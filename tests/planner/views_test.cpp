// The activity lists (from a day on, one day, day steps), the day windows
// of the chosen day and of today, and what the planner closes when it
// leaves.
#include "planner_fixture.h"

#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/forms/menubar.h"
#include "platform/twips.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/monthview.h"
#include "shared/FrmLibMsg.h"

#include <QMenu>
#include <QTableView>

namespace {

class VistasTest : public PlannerTest {
protected:
    void TearDown() override
    {
        for (const char* p : {"HayActividadesDia", "HayAniversariosDia", "HayVencimientosDia"})
            registerFrameProcedure(QString::fromLatin1(p), {});
        PlannerTest::TearDown();
    }
};

TEST_F(VistasTest, EmptyListsLockTheRecordCommandsAndOnlyOneDayListsStep)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Hoy"});
    FrmAdmActivForm& f = abrir();
    EXPECT_TRUE(f.TBar->ButtonEnabled(2));

    // The remembered day (as a calendar cell leaves it) has nothing on it
    // or after it.
    platform::setTag(f.CmbFecha, FrmAdmActivForm::TextoFecha(QDate(2024, 4, 1)));
    f.VerDesdeunDia2();
    EXPECT_EQ(filasLista(f), 0);
    EXPECT_TRUE(f.TBar->ButtonValue(11));
    for (int b : {2, 5, 6, 8})
        EXPECT_FALSE(f.TBar->ButtonEnabled(b)) << b;
    EXPECT_TRUE(f.TBar->ButtonEnabled(1));
    EXPECT_FALSE(f.TBarCons->ButtonEnabled(6));
    EXPECT_FALSE(f.CmdDiaAnt->isEnabled());
    EXPECT_FALSE(f.CmdDiaSig->isEnabled());
    EXPECT_FALSE(f.CmbBusca->isEnabled());

    // One-day lists keep the day buttons through days without activities,
    // and the steps go on from the last day stepped to.
    emit f.Calendar1->DateClick(QDate(2024, 3, 15));
    EXPECT_EQ(filasLista(f), 1);
    EXPECT_TRUE(f.TBar->ButtonValue(12));
    f.CmdDiaSig->click();
    EXPECT_EQ(GL_Fecha, QDate(2024, 3, 16));
    EXPECT_EQ(filasLista(f), 0);
    EXPECT_FALSE(f.TBar->ButtonEnabled(2));
    EXPECT_TRUE(f.CmdDiaSig->isEnabled());
    f.CmdDiaSig->click();
    EXPECT_EQ(GL_Fecha, QDate(2024, 3, 17));
    QTest::keyClick(f.DBGrid0->view(), Qt::Key_Left);
    QTest::keyClick(f.DBGrid0->view(), Qt::Key_Left);
    EXPECT_EQ(GL_Fecha, QDate(2024, 3, 15));
    EXPECT_EQ(filasLista(f), 1);
    EXPECT_TRUE(f.TBar->ButtonEnabled(2));
    EXPECT_EQ(f.Calendar1->Value(), QDate(2024, 3, 15));
    EXPECT_TRUE(f.TBar->ButtonValue(12));
}

// A day clicked in the calendar with nothing on it or after it leaves the
// list empty; an addition begun there and given up brings back that list
// as it was shown: the calendar on the clicked day and the label naming
// it, whichever row the list showed before the click.
TEST_F(VistasTest, GivingUpAnAdditionOnAnEmptyDayBringsBackThatDay)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Hoy"});
    insertar({QDate(2024, 3, 20), "09:00:00", "Dentista"});
    FrmAdmActivForm& f = abrir();
    const QDate vacio(2024, 4, 1);
    const auto mostrado = [&] {
        return QStringLiteral("%1 rows | calendar %2 | %3 | %4 | button %5 | change %6")
            .arg(filasLista(f))
            .arg(f.Calendar1->Value().toString(Qt::ISODate), f.Calendar1->SelStart().toString(Qt::ISODate),
                 f.LblFechaHoy->text())
            .arg(f.TBar->ButtonValue(11) ? 11 : f.TBar->ButtonValue(12) ? 12 : 0)
            .arg(f.TBar->ButtonEnabled(2) ? "on" : "off")
            .toStdString();
    };
    // Shown before: the dentist's day, so that the label has a row's day to
    // keep.
    emit f.Calendar1->DateClick(QDate(2024, 3, 20));
    ASSERT_EQ(f.TxtActiv->toPlainText(), "Dentista");
    emit f.Calendar1->DateClick(vacio);
    ASSERT_EQ(filasLista(f), 0);
    EXPECT_EQ(mostrado(), "0 rows | calendar 2024-04-01 | 2024-04-01 | lunes, 1 abr 2024 | button 11 | change off");
    const std::string antes = mostrado();

    f.Agregar();
    ASSERT_EQ(GL_ModoEdicion, ModoAgregar);
    f.CmdCancel->click();
    ASSERT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(mostrado(), antes);
}

TEST_F(VistasTest, DayStepsCountFromTheShownRowAcrossTheYearEnd)
{
    insertar({QDate(2024, 12, 31), "09:00:00", "Nochevieja"});
    insertar({QDate(2025, 1, 1), "12:00:00", "Año nuevo"});
    FrmAdmActivForm& f = abrir();
    emit f.Calendar1->DateClick(QDate(2024, 12, 31));
    ASSERT_EQ(filasLista(f), 1);
    f.VerunDiaSig();
    EXPECT_EQ(GL_Fecha, QDate(2025, 1, 1));
    EXPECT_EQ(f.TxtActiv->toPlainText(), QStringLiteral("Año nuevo"));
    EXPECT_EQ(f.LblFechaHoy->text(), QStringLiteral("miércoles, 1 ene 2025"));
    f.VerunDiaAnt();
    EXPECT_EQ(GL_Fecha, QDate(2024, 12, 31));
    EXPECT_EQ(f.TxtActiv->toPlainText(), QStringLiteral("Nochevieja"));
    // The from-a-day list starts on the first day with activities.
    emit f.Calendar1->DateClick(QDate(2024, 12, 20));
    EXPECT_EQ(filasLista(f), 2);
    EXPECT_TRUE(f.TBar->ButtonValue(11));
    EXPECT_EQ(f.LblFechaHoy->text(), QStringLiteral("martes, 31 dic 2024"));
}

// A day step past the last or first day a date box takes leaves the list
// on the day it shows.
TEST_F(VistasTest, DayStepsStopAtTheEndsOfTheDatesABoxTakes)
{
    insertar({QDate(9999, 12, 31), "09:00:00", "El último"});
    insertar({QDate(100, 1, 1), "09:00:00", "El primero"});
    FrmAdmActivForm& f = abrir();
    for (const auto& [dia, boton, texto] : {std::tuple{QDate(9999, 12, 31), f.CmdDiaSig.data(), "El último"},
                                            std::tuple{QDate(100, 1, 1), f.CmdDiaAnt.data(), "El primero"}}) {
        SCOPED_TRACE(texto);
        emit f.Calendar1->DateClick(dia);
        ASSERT_EQ(filasLista(f), 1);
        boton->click();
        EXPECT_EQ(GL_Fecha, dia);
        EXPECT_EQ(filasLista(f), 1);
        EXPECT_EQ(f.TxtActiv->toPlainText(), QString::fromUtf8(texto));
        EXPECT_EQ(f.Calendar1->Value(), dia);
        EXPECT_TRUE(boton->isEnabled());
    }
}

TEST_F(VistasTest, TheDayWindowsOpenForTheChosenDayAndForToday)
{
    insertar({QDate(2024, 3, 20), "09:00:00", "Dentista"});
    QStringList preguntas;
    for (const char* p : {"HayActividadesDia", "HayAniversariosDia", "HayVencimientosDia"}) {
        const QString nombre = QString::fromLatin1(p);
        registerFrameProcedure(nombre, [&, nombre](const QVariantList& a) {
            preguntas << nombre + " " + a.value(1).toDate().toString(Qt::ISODate);
            return QVariant(nombre != QLatin1String("HayAniversariosDia"));
        });
    }
    FormSuplente& actividades = suplente(QStringLiteral("FrmVerActvsDia"));
    FormSuplente& aniversarios = suplente(QStringLiteral("FrmVerAnivDia"));
    FormSuplente& vencimientos = suplente(QStringLiteral("FrmVerVtosDia"));
    FrmAdmActivForm& f = abrir();
    f.CmbFecha->setValue(QDate(2024, 3, 20));
    QTest::mouseClick(f.LblFechaHoy, Qt::LeftButton);
    EXPECT_EQ(preguntas, QStringList({"HayActividadesDia 2024-03-20", "HayAniversariosDia 2024-03-20",
                                      "HayVencimientosDia 2024-03-20"}));
    EXPECT_EQ(actividades.mostrada, 1);
    EXPECT_EQ(aniversarios.mostrada, 0);
    EXPECT_EQ(vencimientos.mostrada, 1);
    const int arriba = platform::pixelsToTwips(f.FlxGrd0->y(), f.FlxGrd0);
    EXPECT_EQ(actividades.property("LK_Top").toInt(), arriba);
    EXPECT_EQ(vencimientos.property("LK_Top").toInt(), arriba + 600);
    EXPECT_EQ(actividades.property("LK_Fecha").toDate(), QDate(2024, 3, 20));

    preguntas.clear();
    f.VerResumenDia();
    EXPECT_EQ(preguntas.first(), QStringLiteral("HayActividadesDia 2024-03-15"));
    EXPECT_EQ(actividades.mostrada, 2); // shown afresh for the new day
    EXPECT_EQ(actividades.property("LK_Top").toInt(), 800);
    EXPECT_EQ(vencimientos.property("LK_Top").toInt(), 1400);
    EXPECT_EQ(actividades.property("LK_Fecha").toDate(), QDate(2024, 3, 15));
}

TEST_F(VistasTest, ARightClickOnTheFormPopsTheEdicionMenuAndTheLogoOpensTheMakersPanel)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Hoy"});
    FormSuplente& panel = suplente(QStringLiteral("FrmZUVSys"));
    FrmAdmActivForm& f = abrir();
    QMenu* edicion = MDITalven().Menus()->menu(2);
    ASSERT_NE(edicion, nullptr);
    QTest::mouseRelease(f.window(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return edicion->isVisible(); }, 2000));
    edicion->hide();
    // While an activity is edited the titles are off and nothing pops up.
    f.Agregar();
    QTest::mouseRelease(f.window(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::qWait(50);
    EXPECT_FALSE(edicion->isVisible());
    f.CmdCancel->click();

    QTest::mouseClick(f.ImgLogo, Qt::LeftButton);
    EXPECT_EQ(panel.mostrada, 1);
    EXPECT_EQ(panel.property("LK_MDIForm").value<QObject*>(), &MDITalven());
}

TEST_F(VistasTest, LeavingClosesTheWindowsItOpenedAndReleasesTheDatabases)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Hoy"});
    FormSuplente& actividades = suplente(QStringLiteral("FrmVerActvsDia"));
    FrmAdmActivForm& f = abrir();
    actividades.Show();
    FrmLibMsg().LK_Mensaje = QStringLiteral("x");
    FrmLibMsg().Show();
    ASSERT_TRUE(f.LK_DB.isSet());
    f.CmdSalir->click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_FALSE(FrmLibMsg().IsLoaded());
    EXPECT_FALSE(actividades.IsLoaded());
    EXPECT_FALSE(f.LK_DB.isSet());
    EXPECT_FALSE(GL_DBPrincipal.isSet());
    EXPECT_FALSE(GL_RsDActividad.isSet());
    EXPECT_FALSE(GL_RsTTipoAct.isSet());
}

} // namespace
