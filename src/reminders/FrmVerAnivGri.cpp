/*
 * Fills six panes with the anniversaries of six consecutive months, read from DAniversario by
 * ANI_MES, with December followed by January. The hidden TxtMes holds the first month: fijarInicio
 * takes it from LK_Mes, alFallarCarga from today's month, and the previous and next steps move it
 * by one month and refill. The shared GL_Mes carries the month being worked on. LlenarGrillas
 * walks it through the six months, and alActivar and devolver set it before they repoint the
 * opener's DtAniversario list. After devolver points the opener at a pane's month, an empty result
 * also copies that month into the opener's controls.
 */
#include "reminders/FrmVerAnivGri.h"

#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "reminders/FrmVerAniv.h"
#include "reminders/reminder_controls.h"
#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QLineEdit>

namespace {

DisenoGrilla disenoGrilla()
{
    DisenoGrilla d;
    d.caption = QStringLiteral("Aniversarios");
    d.ancho = 11775;
    d.alto = 7335;
    d.modulo = QStringLiteral("ANIVERSARIOS");
    d.lugarModulo = {0, 30, 2895, 300};
    d.aplica = {3000, 30, 7575, 300};
    d.salir = {10560, 6870, 1095, 375};
    d.logo = {120, 6885, 1365, 375};
    // Per-pane widths of the day and motive columns, by pane index; the six entries are not all
    // equal.
    const int dia[6] = {720, 720, 735, 750, 750, 795};
    const int motivo[6] = {4605, 4635, 4590, 4620, 4575, 4560};
    for (int k = 0; k < 6; ++k) {
        // Even panes go on the left and odd panes on the right, and k / 2 picks the row: pane 3
        // gets its header at (5880, 2520) and its grid just below it at top 2880.
        const int izq = k % 2 ? 5880 : 0;
        const int arriba = 360 + (k / 2) * 2160;
        d.paneles[k] = {{izq, arriba, 5895, 360}, {izq, arriba + 360, k % 2 ? 5895 : 5880, 1680}, {dia[k], motivo[k]}};
    }
    d.columnas = {{QStringLiteral("Hora"), QStringLiteral("ANI_DIA"), 720},
                  {QStringLiteral("Actividad"), QStringLiteral("ANI_MOTIVO"), 4605}};
    d.columnaAncha = 1;
    d.nombreAnt = "CmdMesAnt";
    d.nombreSig = "CmdMesSig";
    d.tipAnt = QStringLiteral("Mes Anterior");
    d.tipSig = QStringLiteral("Mes Siguiente");
    return d;
}

// December is followed by January, and January follows December.
int mesValido(int mes) { return mes < 1 ? 12 : mes > 12 ? 1 : mes; }

} // namespace

FrmVerAnivGriForm::FrmVerAnivGriForm() : SixPaneGridForm(QStringLiteral("FrmVerAnivGri"), disenoGrilla()) {}

void FrmVerAnivGriForm::crearPropios(QWidget* w)
{
    TxtMes = createControlAt<QLineEdit>(w, "TxtMes", 9960, 6960, 375, 285);
    TxtMes->hide();
}

QString FrmVerAnivGriForm::nombreDatos(int k) const
{
    // Pane 0 is "DtAniversario" and pane k is "DtAniversario" followed by k, so pane 2 is
    // "DtAniversario2".
    return QStringLiteral("DtAniversario") + (k ? QString::number(k) : QString());
}

QString FrmVerAnivGriForm::tabla() const { return QStringLiteral("DAniversario"); }

db::Recordset& FrmVerAnivGriForm::compartida() { return GL_RsDAniversario; }

// Gives 0 before TxtMes exists, and also when its text is not a number.
int FrmVerAnivGriForm::primerMes() const { return TxtMes ? TxtMes->text().toInt() : 0; }

void FrmVerAnivGriForm::fijarInicio() { TxtMes->setText(QString::number(LK_Mes)); }

void FrmVerAnivGriForm::alFallarCarga() { TxtMes->setText(QString::number(platform::today().month())); }

QString FrmVerAnivGriForm::tipVer() const
{
    return QStringLiteral("Ver Aniversarios (Proximos") + QString::number(GL_DsAniv) + QStringLiteral(" dias)");
}

void FrmVerAnivGriForm::VerunMesHoy()
{
    // Copies the first month into GL_Mes before the refill, because LlenarGrillas starts from
    // GL_Mes.
    skipOnError([&] { GL_Mes = primerMes(); });
    LlenarGrillas();
}

void FrmVerAnivGriForm::VerunMesAnt()
{
    // From January this gives 0, and mesValido turns it into 12; VerunMesHoy then reads the new
    // TxtMes back into GL_Mes.
    skipOnError([&] { TxtMes->setText(QString::number(mesValido(primerMes() - 1))); });
    VerunMesHoy();
}

void FrmVerAnivGriForm::VerunMesSig()
{
    skipOnError([&] { TxtMes->setText(QString::number(mesValido(primerMes() + 1))); });
    VerunMesHoy();
}

void FrmVerAnivGriForm::LlenarGrillas()
{
    const int actual = platform::today().month();
    int mes = GL_Mes;
    for (int k = 0; k < 6; ++k) {
        // Each pane's query and each title run in their own skipOnError, so a failing pane does
        // not stop the others.
        skipOnError([&] {
            Datos[k]->setRecordSource(QStringLiteral("Select * From DAniversario WHERE [ANI_MES]=")
                                      + QString::number(mes) + QStringLiteral(" Order by ANI_MES, ANI_DIA"));
            Datos[k]->Refresh();
        });
        skipOnError([&] {
            titular(k, ObtenerNombreMes(qint16(mes)) + (mes == actual ? QStringLiteral(" ( Mes Actual )") : QString()),
                    mes == actual);
        });
        // GL_Mes is advanced only between panes, so after the loop it holds the sixth month: with
        // a first month of 11 the panes show 11, 12, 1, 2, 3, 4 and GL_Mes ends at 4.
        if (k < 5) {
            mes = mesValido(mes + 1);
            GL_Mes = mes;
        }
    }
}

void FrmVerAnivGriForm::alActivar()
{
    // Resets GL_Mes, which the last fill left at the sixth month.
    skipOnError([&] { GL_Mes = primerMes(); });
    skipOnError([&] { presionarBoton(11); });
    // The opener's list does not wrap: from October on it shows October to
    // December.
    skipOnError([&] {
        if (platform::DataControl* dt = datosLlamador("DtAniversario")) {
            dt->setRecordSource(QStringLiteral("Select * From DAniversario WHERE [ANI_MES]>=") + QString::number(GL_Mes)
                                + QStringLiteral(" Order by ANI_MES, ANI_DIA"));
            dt->Refresh();
        }
    });
}

void FrmVerAnivGriForm::devolver(int k)
{
    // Pane k's month wraps by hand: a first month of 11 and k = 3 give 14, and subtracting 12
    // gives 2, February.
    int mes = primerMes() + k;
    if (mes > 12)
        mes -= 12;
    // Pane 0 is already the first month, so TxtMes keeps its text.
    if (k > 0)
        TxtMes->setText(QString::number(mes));
    GL_Mes = mes;
    platform::DataControl* dt = datosLlamador("DtAniversario");
    skipOnError([&] {
        dt->setRecordSource(QStringLiteral("Select * From DAniversario WHERE [ANI_MES]=") + QString::number(mes)
                            + QStringLiteral(" Order by ANI_MES, ANI_DIA"));
        dt->Refresh();
    });
    // The opener's month controls follow the chosen month only when its list comes back empty. Its
    // date picker is set to the first of that month in the current year.
    skipOnError([&] {
        if (dt->Recordset().RecordCount() != 0)
            return;
        if (QObject* txt = miembro("TxtMes"))
            txt->setProperty("text", QString::number(mes));
        if (auto* fecha = qobject_cast<platform::DatePicker*>(miembro("CmbFecha")))
            fecha->setValue(QDate(platform::today().year(), mes, 1));
        copiarTitulo("LblFechaHoy", k);
    });
    habilitarLlamador("CmdMesAnt");
    habilitarLlamador("CmdMesSig");
    skipOnError([&] { presionarBoton(12); });
}

// Shows the coming days' anniversary list.
void FrmVerAnivGriForm::abrirLista() { mostrarLista(FrmVerAnivSig()); }
