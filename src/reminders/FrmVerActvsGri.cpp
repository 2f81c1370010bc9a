/*
 * Defines the "Actividades" window as a SixDayGridForm, supplying its layout, the names of its
 * per-pane data controls, the DActividad table, the shared recordset and the one-day query. On
 * activation it points the calling form's DtActividad at every activity from the first shown day
 * on. devolver(k) narrows that control to pane k's single day. If that day is empty, it also sets
 * the caller's date and caption and then re-enables the caller's day buttons.
 */
#include "reminders/FrmVerActvsGri.h"

#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "reminders/FrmVerActvs.h"
#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

namespace {

DisenoGrilla disenoGrilla()
{
    DisenoGrilla d;
    d.caption = QStringLiteral("Actividades");
    d.ancho = 11760;
    d.alto = 7350;
    d.margenAncho = 190;
    d.modulo = QStringLiteral("PLANIFICADOR");
    d.lugarModulo = {0, 0, 2895, 300};
    d.aplica = {3000, 30, 7575, 300};
    d.salir = {10560, 6840, 1095, 375};
    d.logo = {120, 6840, 1365, 375};
    // The priority column is wider than its design (735) for "0-Normal" to
    // show whole; the activity column gives up the difference. The right
    // panes end at the window's edge rather than a little past it.
    const int actividad[6] = {3555, 3555, 3555, 3555, 3525, 3540};
    for (int k = 0; k < 6; ++k) {
        // The panes form three rows of two. For example, k = 3 gives left 5880 and top 360 +
        // 1*2160 = 2520, so its list starts 360 lower at 2880. Only the left-hand headers are 5895
        // wide.
        const int izq = k % 2 ? 5880 : 0;
        const int arriba = 360 + (k / 2) * 2160;
        d.paneles[k] = {{izq, arriba, k % 2 ? 5880 : 5895, 360}, {izq, arriba + 360, 5880, 1680},
                        {870, 915, actividad[k]}};
    }
    d.columnas = {{QStringLiteral("Prior"), QStringLiteral("ACT_PRIOR"), 870},
                  {QStringLiteral("Hora"), QStringLiteral("ACT_HORAD"), 915},
                  {QStringLiteral("Actividad"), QStringLiteral("ACT_ACTIVIDAD"), 3555}};
    d.columnaAncha = 2;
    d.tipAnt = QStringLiteral("Dia Anterior");
    d.tipSig = QStringLiteral("Dia Siguiente");
    return d;
}

} // namespace

FrmVerActvsGriForm::FrmVerActvsGriForm()
    : SixDayGridForm(QStringLiteral("FrmVerActvsGri"), disenoGrilla(), {8880, 6885, 1575, 315})
{
}

QString FrmVerActvsGriForm::nombreDatos(int k) const
{
    // Pane 0 keeps the bare name "DtActividad", and pane 3 becomes "DtActividad3".
    return QStringLiteral("DtActividad") + (k ? QString::number(k) : QString());
}

QString FrmVerActvsGriForm::tabla() const { return QStringLiteral("DActividad"); }

db::Recordset& FrmVerActvsGriForm::compartida() { return GL_RsDActividad; }

QString FrmVerActvsGriForm::tipVer() const
{
    return QStringLiteral("Ver Actividades (Proximos") + QString::number(GL_DsActv) + QStringLiteral(" dias)");
}

QString FrmVerActvsGriForm::consultaDia(const QDate& dia) const
{
    // One day's rows, ordered by date and start hour.
    return QStringLiteral("Select * From DActividad WHERE [ACT_FECHA]=") + FechaSQL(dia)
        + QStringLiteral(" Order by ACT_FECHA, ACT_HORAD");
}

void FrmVerActvsGriForm::alActivar()
{
    // GL_Fecha is set first because the query below is built from it.
    skipOnError([&] { GL_Fecha = primerDia(); });
    // Button 11 is pressed only outside graphic mode. devolver presses button 12 under the same
    // condition.
    if (!GL_ModoGrafico)
        skipOnError([&] { presionarBoton(11); });
    skipOnError([&] {
        if (platform::DataControl* dt = datosLlamador("DtActividad")) {
            dt->setRecordSource(QStringLiteral("Select  * From DActividad Where [ACT_FECHA] >= ") + FechaSQL(GL_Fecha)
                                + QStringLiteral(" Order by [ACT_FECHA], [ACT_HORAD]"));
            dt->Refresh();
        }
    });
}

void FrmVerActvsGriForm::devolver(int k)
{
    skipOnError([&] { GL_Fecha = primerDia().addDays(k); });
    platform::DataControl* dt = datosLlamador("DtActividad");
    skipOnError([&] {
        dt->setRecordSource(QStringLiteral("Select  * From DActividad Where [ACT_FECHA] = ") + FechaSQL(GL_Fecha)
                            + QStringLiteral(" Order by [ACT_FECHA], [ACT_HORAD]"));
        dt->Refresh();
    });
    // A day without activities leaves the opener's list empty: its date and
    // caption say which day it is.
    skipOnError([&] {
        // Only an empty day needs these: with rows present the caller already shows them.
        if (dt->Recordset().RecordCount() != 0)
            return;
        if (auto* fecha = qobject_cast<platform::DatePicker*>(miembro("CmbFecha")))
            fecha->setValue(GL_Fecha);
        copiarTitulo("LblFechaHoy", k);
    });
    // These run outside the skipOnError blocks above, after the caller's data has been switched.
    habilitarLlamador("CmdDiaAnt");
    habilitarLlamador("CmdDiaSig");
    if (!GL_ModoGrafico)
        skipOnError([&] { presionarBoton(12); });
}

void FrmVerActvsGriForm::abrirLista() { mostrarLista(FrmVerActvsSig()); }
