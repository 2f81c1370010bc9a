// Keys typed while a long export writes its rows. The export lets the
// windows repaint and the clock tick, so an alarm can come up before the
// workbook is done; the person's input waits for the export. An Esc typed
// at the selection before the alarm was there must not close the alarm
// once the export ends (the activity would never be announced), and a key
// typed after the export is delivered as ever.
#include "movement_selection.h"

#include "reminders/FrmVerActvsAhora.h"
#include "shared/globales.h"
#include "support/x_input.h"

namespace {

// Enough rows for the writing to last over several of the export's pauses,
// the alarm coming up at one of them, even in the normal build.
constexpr int kMovimientos = 15000;

using TeclasEnExportacion = SeleccionDeMovimientos;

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
            // The main window's tick, from inside the export's pause:
            // nothing here runs the event loop, which would hand on the
            // keys the export holds.
            venceUnaActividad();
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
    EXPECT_EQ(aviso.actividadMostrada().time().toString(QStringLiteral("HH:mm:ss")), horaDeLaAlarma());
    EXPECT_EQ(cajasCon(QStringLiteral("Error")), 0) << cajas().join(QLatin1Char('\n')).toStdString();

    // Esc typed now, at the alarm, is the alarm's, and the activity keeps
    // its hour.
    teclas(QStringLiteral("{Escape}"));
    EXPECT_TRUE(esperar([&] { return !aviso.IsLoaded(); })) << "Esc no longer closes the alarm";
    EXPECT_EQ(horaGuardada(), horaDeLaAlarma());
}
