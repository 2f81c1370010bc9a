// Keys typed while a long export writes its rows. The export lets the
// windows repaint and the clock tick, so an alarm can come up before the
// workbook is done; the person's input waits for the export. An Esc typed
// at the selection before the alarm was there must not close the alarm
// once the export ends (the activity would never be announced), and a key
// typed after the export is delivered as ever.
#include "movement_selection.h"

#include "frame/MDITalven.h"
#include "platform/db/database.h"
#include "platform/services/clock.h"
#include "reminders/FrmVerActvsAhora.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/x_input.h"

namespace {

// Enough rows for the writing to last over several of the export's pauses,
// the alarm coming up at one of them, even in the normal build.
constexpr int kMovimientos = 15000;

class TeclasEnExportacion : public SeleccionDeMovimientos {
protected:
    // An activity falls due now and the main window's tick brings up the
    // alarm, from inside the export's pause: nothing here runs the event
    // loop, which would hand on the keys the export holds.
    void llegaLaAlarmaSinEsperar(const QString& descripcion)
    {
        const QDateTime cuando = platform::now().addSecs(60);
        m_hora = cuando.time().toString(QStringLiteral("HH:mm:ss"));
        {
            db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
            base.execute(QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, "
                                        "ACT_PRIOR, ACT_NOAVISAR, ACT_IDAPLICA, ACT_FECDES, ACT_FECHAS) VALUES (#%1#, "
                                        "#%2#, 'TAREA', '%3', '0-Normal', False, 'GENERAL', #%1#, #%1#)")
                             .arg(cuando.date().toString(QStringLiteral("M-d-yyyy")), m_hora, descripcion));
        }
        fakes.clock.set(cuando);
        MDITalven().Timer1_Timer();
    }

    QString m_hora;
};

} // namespace

TEST_F(TeclasEnExportacion, AnEscTypedAtTheExportNeverClosesTheAlarmThatCameUpMeanwhile)
{
    llenarMovimientos(kMovimientos);
    platform::Form* seleccion = seleccionCalculada(kMovimientos);
    ASSERT_NE(seleccion, nullptr);
    FrmVerActvsAhoraForm& aviso = FrmVerActvsAhora();

    // In the writing: Esc at the selection, which has the keyboard; then
    // the alarm falls due and comes up, while the rows are still written.
    enum { Esc, Alarma, Hecho } paso = Esc;
    bool escribiendoAlLlegar = false;
    const bool mostrado = exportar(*seleccion, [&] {
        switch (paso) {
        case Esc:
            if (!tieneElTeclado(seleccion->windowIfLoaded()))
                return;
            x_input::key("Escape");
            x_input::activeWindow(); // a round trip: the server has the key before the alarm is asked for
            paso = Alarma;
            break;
        case Alarma:
            llegaLaAlarmaSinEsperar(QStringLiteral("Llega la alarma"));
            escribiendoAlLlegar = GL_PlanillaGrilla.Hoja != nullptr;
            paso = Hecho;
            break;
        default:
            break;
        }
    });
    EXPECT_TRUE(mostrado) << "no workbook was shown: " << cajas().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(paso, Hecho) << "the export ended before the alarm came up";
    EXPECT_TRUE(escribiendoAlLlegar) << "the alarm did not come up while the rows were written";
    calma();

    // The alarm is still up, announcing the activity that fell due.
    ASSERT_TRUE(aviso.IsLoaded()) << "the Esc typed at the export closed the alarm";
    EXPECT_EQ(aviso.actividadMostrada().time().toString(QStringLiteral("HH:mm:ss")), m_hora);
    EXPECT_EQ(cajasCon(QStringLiteral("Error")), 0) << cajas().join(QLatin1Char('\n')).toStdString();

    // Esc typed now, at the alarm, is the alarm's, and the activity keeps
    // its hour.
    teclas(QStringLiteral("{Escape}"));
    EXPECT_TRUE(esperar([&] { return !aviso.IsLoaded(); })) << "Esc no longer closes the alarm";
    EXPECT_EQ(horaGuardada(), m_hora);
}
