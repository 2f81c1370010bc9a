// The alarm of the very activity being changed in the planner moves it to
// another day while the change is open: the change can still be saved,
// with what the person typed and with the day the alarm moved it to.
#include "desktop_fixture.h"

#include "frame/MDITalven.h"
#include "platform/db/database.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "reminders/FrmVerActvsAhora.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class AlarmaEnUnCambio : public DesktopFixture {};

} // namespace

TEST_F(AlarmaEnUnCambio, TheChangeIsSavedWithTheTypingAndTheAlarmsNewDay)
{
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    const QString descripcion = QStringLiteral("Cambio con alarma");
    // An activity falls due a minute from now.
    const QDateTime cuando = platform::now().addSecs(60);
    {
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        base.execute(QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, "
                                    "ACT_PRIOR, ACT_NOAVISAR, ACT_IDAPLICA, ACT_FECDES, ACT_FECHAS) VALUES (#%1#, #%2#, "
                                    "'TAREA', '%3', '0-Normal', False, 'GENERAL', #%1#, #%1#)")
                         .arg(cuando.date().toString(QStringLiteral("M-d-yyyy")),
                              cuando.time().toString(QStringLiteral("HH:mm:ss")), descripcion));
    }
    const QString consulta = QStringLiteral("SELECT * FROM DActividad WHERE ACT_ACTIVIDAD LIKE 'Cambio con alarma*'");
    const QString diaAntes = valorPrincipal(consulta, QStringLiteral("ACT_FECHA"));
    // The planner shows it, and the person begins to change it.
    auto* datos = ctl<platform::DataControl>(f, QStringLiteral("DtActividad"));
    datos->Refresh();
    datos->Recordset().FindFirst(QStringLiteral("[ACT_ACTIVIDAD] = '") + descripcion + QStringLiteral("'"));
    ASSERT_FALSE(datos->Recordset().NoMatch());
    calma();
    teclas(QStringLiteral("{F4}"));
    ASSERT_TRUE(esperar([&] { return ctl<QPushButton>(f, QStringLiteral("CmdOK"))->isEnabled(); }))
        << "F4 began no change";
    auto* texto = ctl<QPlainTextEdit>(f, QStringLiteral("TxtActiv"));
    clic(texto);
    teclas(QStringLiteral("{End} y nota"));
    ASSERT_EQ(texto->toPlainText().toStdString(), "Cambio con alarma y nota");
    // Its alarm comes while the change is open.
    fakes.clock.set(cuando);
    MDITalven().Timer1_Timer();
    FrmVerActvsAhoraForm& aviso = FrmVerActvsAhora();
    ASSERT_TRUE(esperar([&] { return aviso.IsLoaded(); })) << "the alarm came up";
    // The alarm moves it to the next day.
    clic(aviso.TxtDias);
    teclas(QStringLiteral("{End}{Shift+Home}1"));
    clic(aviso.CmdSalir);
    ASSERT_TRUE(esperar([&] { return !aviso.IsLoaded(); }));
    const QString diaMovido = valorPrincipal(consulta, QStringLiteral("ACT_FECHA"));
    const QString hora = valorPrincipal(consulta, QStringLiteral("ACT_HORAD"));
    ASSERT_NE(diaMovido, diaAntes);
    // The change is saved.
    clic(ctl(f, QStringLiteral("CmdOK")));
    calma();
    EXPECT_EQ(cajasCon(QStringLiteral("Inconsistencias")), 0) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(esperar([&] { return !ctl<QPushButton>(f, QStringLiteral("CmdOK"))->isEnabled(); }))
        << "the change stayed open";
    EXPECT_EQ(valorPrincipal(consulta, QStringLiteral("ACT_ACTIVIDAD")).toStdString(), "Cambio con alarma y nota");
    EXPECT_EQ(valorPrincipal(consulta, QStringLiteral("ACT_FECHA")), diaMovido);
    EXPECT_EQ(valorPrincipal(consulta, QStringLiteral("ACT_HORAD")), hora);
}
