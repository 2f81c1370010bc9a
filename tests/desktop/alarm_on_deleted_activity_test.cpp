// The alarm of an activity that the planner deleted while the alarm was up,
// under a real X server with a window manager: a day later and "Volver"
// tell that the activity is gone, naming it as the planner's own editor
// names a record deleted under it, store nothing, and the planner's status
// bar says again what it said as the alarm came, no longer "Eliminando".
#include "desktop_fixture.h"

#include "platform/services/clock.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "platform/widgets/updown.h"
#include "frame/MDITalven.h"
#include "reminders/FrmVerActvsAhora.h"

#include <QAbstractItemView>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString kActividad = QStringLiteral("Llamar al dentista para cambiar el turno");

class AvisoDeActividadBorrada : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // Due a minute after the clock, listed by the planner as it opens.
        agregarActividad(QDate(2024, 3, 15), QTime(10, 1), kActividad, QStringLiteral("LLAMAR"));
    }

    int guardadas() const
    {
        return valoresPrincipal(QStringLiteral("SELECT * FROM DActividad WHERE ACT_ACTIVIDAD LIKE 'Llamar al dentista*'"),
                                QStringLiteral("ACT_ACTIVIDAD"))
            .size();
    }
};

} // namespace

TEST_F(AvisoDeActividadBorrada, VolverNamesTheActivityAndTheStatusBarNoLongerSaysDeleting)
{
    platform::Form& planificador = abrirModulo(QStringLiteral("Planificador"));
    auto* barra = ctl<platform::StatusBar>(planificador, QStringLiteral("StBar"));
    ASSERT_NE(barra, nullptr);

    const QString estadoAlAviso = barra->PanelText(1);
    ASSERT_FALSE(estadoAlAviso.isEmpty());
    // The alarm comes at its second, over the planner.
    fakes.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 1)));
    MDITalven().Timer1_Timer();
    FrmVerActvsAhoraForm& alarma = FrmVerActvsAhora();
    ASSERT_TRUE(esperar([&] { return alarma.IsLoaded() && alarma.windowIfLoaded()->isVisible(); }))
        << "the alarm did not come up";
    calma();

    // In the planner, the activity chosen in the list and deleted.
    auto* grilla = ctl<platform::DBGrid>(planificador, QStringLiteral("DBGrid0"));
    ASSERT_NE(grilla, nullptr);
    QAbstractItemView* lista = grilla->view();
    int fila = -1;
    for (int r = 0; r < lista->model()->rowCount() && fila < 0; ++r)
        for (int c = 0; c < lista->model()->columnCount(); ++c)
            if (lista->model()->index(r, c).data().toString() == kActividad)
                fila = r;
    ASSERT_GE(fila, 0) << "the planner does not list the activity";
    clicEn(lista->viewport()->mapToGlobal(lista->visualRect(lista->model()->index(fila, 1)).center()));
    auto* tbar = ctl<platform::Toolbar>(planificador, QStringLiteral("TBar"));
    ASSERT_EQ(tbar->ButtonToolTip(5).toStdString(), "Eliminar Actividad.");
    responder({QStringLiteral("{s}")});
    const qsizetype antes = cajas().size();
    clic(tbar->buttonWidget(5));
    ASSERT_TRUE(esperar([&] { return cajas().size() > antes && guardadas() == 0; }))
        << "the planner did not delete it: " << cajas().mid(antes).join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(cajas().at(antes).contains(QStringLiteral("<Llamar al dentista p....> del 15/03/2024; a las 10:01:00")))
        << cajas().at(antes).toStdString();
    const QString estadoAntes = barra->PanelText(1);

    // In the alarm, ▲ (a day later) and Volver: one box, naming the
    // activity; nothing stored.
    ASSERT_TRUE(alarma.IsLoaded()) << "the alarm went with the deletion";
    QToolButton* arriba = nullptr;
    for (QToolButton* b : alarma.UpDwnDs->findChildren<QToolButton*>())
        if (b->arrowType() == Qt::UpArrow)
            arriba = b;
    ASSERT_NE(arriba, nullptr);
    clic(arriba);
    ASSERT_EQ(alarma.TxtDias->text().toStdString(), "1");
    const qsizetype antesDeVolver = cajas().size();
    clic(alarma.CmdSalir);
    ASSERT_TRUE(esperar([&] { return !alarma.IsLoaded() && cajas().size() > antesDeVolver; }))
        << "Volver left the alarm open or told nothing: loaded " << alarma.IsLoaded() << "; "
        << cajas().mid(antesDeVolver).join(QLatin1Char('\n')).toStdString();
    calma();
    const QStringList dichas = cajas().mid(antesDeVolver);
    ASSERT_EQ(dichas.size(), 1) << dichas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dichas[0].toStdString(),
              "ERROR: El registro de <Llamar al dentista p....> del 15/03/2024; a las 10:01:00 ya no existe en la "
              "Base: \nfue eliminado desde otra ventana. | Error al Modificar la Base....");
    EXPECT_EQ(guardadas(), 0) << "the deleted activity was stored anew";

    // The planner is in front again, its status bar no longer deleting.
    EXPECT_TRUE(esperar([&] { return esLaActiva(planificador); })) << "the planner is not the active window";
    EXPECT_EQ(barra->PanelText(1).toStdString(), estadoAlAviso.toStdString())
        << "after the deletion it said '" << estadoAntes.toStdString() << "'";
}

