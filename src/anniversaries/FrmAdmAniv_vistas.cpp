// The views of the list: all rows, from a month on, one month (stepped back
// and forward), one day, a text search, the rows linked to one contact, the
// month preview while editing, and today's day windows. Each view is a
// query put into the data source's record source and refreshed; the refresh
// shows its first row. Every step goes on past its own failure.
#include "anniversaries/FrmAdmAniv.h"

#include "anniversaries/anniversary_dates.h"
#include "frame/ModBarras.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/forms/keys.h"
#include "platform/services/clock.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/quick_search.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace {

// The view buttons of TBar, one pressed at a time.
constexpr int kBotonTodos = 10;
constexpr int kBotonDesdeMes = 11;
constexpr int kBotonMes = 12;
constexpr int kBotonDia = 13;

const QString kSelect = QStringLiteral("Select * From DAniversario ");

QString textoTodos() { return kSelect + QStringLiteral("Order by ANI_MES,ANI_DIA"); }

QString textoDesdeMes(int mes)
{
    return kSelect + QStringLiteral("WHERE [ANI_MES]>=") + QString::number(mes)
        + QStringLiteral(" Order by ANI_MES, ANI_DIA, ANI_AÑO");
}

QString textoMes(int mes)
{
    return kSelect + QStringLiteral("WHERE [ANI_MES]=") + QString::number(mes) + QStringLiteral(" Order by ANI_MES, ANI_DIA");
}

QString textoDia(int mes, int dia)
{
    return kSelect + QStringLiteral("WHERE [ANI_MES]=") + QString::number(mes) + QStringLiteral("AND [ANI_DIA]= ")
        + QString::number(dia) + QStringLiteral(" Order by ANI_MES, ANI_DIA");
}

// The searched text matches itself only: wildcards the user types are
// taken literally, and the quoting helper keeps an apostrophe inside.
QString contiene(const QString& campo, const QString& texto)
{
    return QLatin1Char('[') + campo + QStringLiteral("] Like ")
        + TextoSQL(QLatin1Char('*') + PatronLiteral(texto) + QLatin1Char('*'));
}

// A month or day box that holds no number gives no view.
int numeroDeCaja(const QLineEdit* caja)
{
    bool ok = false;
    const int n = numeroDeTexto(caja ? caja->text() : QString(), &ok);
    if (!ok)
        throw std::runtime_error("no number");
    return n;
}

int mesEnRango(int mes)
{
    if (mes < 1)
        return 12;
    if (mes > 12)
        return 1;
    return mes;
}

} // namespace

// ---- the pieces every view uses ----------------------------------------------------

void FrmAdmAnivForm::presionarVista(int boton)
{
    skipOnError([&] { TBar->setButtonValue(boton, true); });
}

void FrmAdmAnivForm::fijarFuente(const QString& fuente) { DtAniversario->setRecordSource(fuente); }

void FrmAdmAnivForm::refrescar()
{
    skipOnError([&] { DtAniversario->Refresh(); });
}

int FrmAdmAnivForm::filasVista()
{
    int filas = 0;
    skipOnError([&] { filas = DtAniversario->Recordset().RecordCount(); });
    return filas;
}

void FrmAdmAnivForm::mostrarPosicionVista()
{
    skipOnError([&] { MostrarPosicion(*this, DtAniversario->Recordset()); });
}

// The date label and the calendar follow the first row of the new view.
void FrmAdmAnivForm::seguirVista()
{
    skipOnError([&] { LblFechaHoy->setText(textoFechaLarga(fechaPicker())); });
    skipOnError([&] { mostrarFechaCalendario(fechaPicker()); });
}

void FrmAdmAnivForm::vistaSimple(int boton, bool meses, const QString& fuente)
{
    presionarVista(boton);
    skipOnError([&] {
        CmdMesAnt->setEnabled(meses);
        CmdMesSig->setEnabled(meses);
    });
    if (!fuente.isEmpty())
        skipOnError([&] { fijarFuente(fuente); });
    refrescar();
}

// ---- the plain views ------------------------------------------------------------------

void FrmAdmAnivForm::Restaurar()
{
    presionarVista(kBotonTodos);
    skipOnError([&] { fijarFuente(textoTodos()); });
    refrescar();
    skipOnError([&] { DtAniversario->Recordset().MoveFirst(); });
    refrescar();
    ActivarModulo();
}

void FrmAdmAnivForm::VerDesdeunMes()
{
    // Without a current row there is no month to start from: every row.
    bool ok = false;
    const int mes = numeroDeTexto(TxtMes ? TxtMes->text() : QString(), &ok);
    vistaSimple(kBotonDesdeMes, false, textoDesdeMes(ok ? mes : 1));
    if (filasVista() == 0) {
        skipOnError([&] { fijarFuente(textoDesdeMes(1)); });
        refrescar();
    }
    seguirVista();
    skipOnError([&] { CmbBusca->setEnabled(false); });
}

void FrmAdmAnivForm::VerDesdeunMes2()
{
    QString fuente;
    skipOnError([&] { fuente = textoDesdeMes(numeroDeTexto(platform::Tag(TxtMes))); });
    vistaSimple(kBotonDesdeMes, false, fuente);
    seguirVista();
}

void FrmAdmAnivForm::VerunMes()
{
    QString fuente;
    skipOnError([&] { fuente = textoMes(numeroDeCaja(TxtMes)); });
    vistaSimple(kBotonMes, true, fuente);
    seguirVista();
}

void FrmAdmAnivForm::VerunMes2()
{
    QString fuente;
    skipOnError([&] { fuente = textoMes(numeroDeTexto(platform::Tag(TxtMes))); });
    vistaSimple(kBotonMes, true, fuente);
    seguirVista();
}

void FrmAdmAnivForm::VerunDia()
{
    QString fuente;
    skipOnError([&] { fuente = textoDia(numeroDeCaja(TxtMes), numeroDeCaja(TxtDia)); });
    vistaSimple(kBotonDia, false, fuente);
    seguirVista();
}

// ---- month by month ----------------------------------------------------------------------

void FrmAdmAnivForm::VerunMesAnt() { pasarMes(-1); }

void FrmAdmAnivForm::VerunMesSig() { pasarMes(+1); }

void FrmAdmAnivForm::pasarMes(int paso)
{
    // From a view with rows the step starts at the current row's month;
    // from an empty one it goes on from the month reached last.
    skipOnError([&] {
        bool ok = false;
        const int mes = numeroDeTexto(TxtMes->text(), &ok);
        GL_Mes = mesEnRango((filasVista() > 0 && ok ? mes : GL_Mes) + paso);
    });
    skipOnError([&] { fijarFuente(textoMes(GL_Mes)); });
    refrescar();
    seguirVista();
    mostrarMesVacio(filasVista() == 0, ObtenerNombreMes(qint16(GL_Mes)));
}

// A month without rows leaves nothing to change, view or delete; adding,
// copying and the one-month and one-day views stay.
void FrmAdmAnivForm::mostrarMesVacio(bool vacio, const QString& nombreMes)
{
    if (vacio) {
        for (int boton : {2, 3, 4, 5, 6, 10, 11})
            skipOnError([&] { TBar->setButtonEnabled(boton, false); });
        skipOnError([&] { LblFechaHoy->setText(nombreMes); });
    } else {
        skipOnError([&] { HabilitarTBar(*this); });
        skipOnError([&] { HabilitarTBarCons(*this); });
    }
    for (int item : {2, 3, 5, 6, 8, 10})
        skipOnError([&] { habilitarEdicion(item, !vacio); });
}

void FrmAdmAnivForm::Calendar1_DateClick(const QDate& fecha)
{
    skipOnError([&] {
        CmdMesAnt->setEnabled(true);
        CmdMesSig->setEnabled(true);
    });
    presionarVista(kBotonMes);
    const QString nombreMes = ObtenerNombreMes(qint16(fecha.month()));
    // In the table's stored order: this view has no sort.
    skipOnError([&] { fijarFuente(kSelect + QStringLiteral("WHERE [ANI_MES]=") + QString::number(fecha.month())); });
    refrescar();
    const bool vacio = filasVista() == 0;
    if (!vacio)
        skipOnError([&] { LblFechaHoy->setText(textoFechaLarga(fechaPicker())); });
    mostrarMesVacio(vacio, nombreMes);
    skipOnError([&] { DBGrid0->setFocus(); });
}

// ---- search ------------------------------------------------------------------------------

void FrmAdmAnivForm::Buscar()
{
    mostrarEstado(QStringLiteral("Buscando Aniversarios desde ") + categoria());
    CmbBusca->setEnabled(true);
    CmbBusca->setFocus();
}

void FrmAdmAnivForm::CmbBusca_KeyDown(int keyCode, int shift)
{
    if (!CmbBusca->isEnabled())
        return;
    if (keyCode == 'R' && (shift & platform::vbCtrlMask)) {
        Restaurar();
    } else if (keyCode == platform::vbKeyEscape) {
        VerDesdeunMes();
    } else if (keyCode == platform::vbKeyReturn) {
        // Every text searched is kept in the list, repeats included.
        const QString texto = CmbBusca->currentText();
        skipOnError([&] { CmbBusca->addItem(texto); });
        skipOnError([&] { CmbBusca->setEditText(texto); });
        if (!FiltrarPorTexto())
            return;
        skipOnError([&] { DBGrid0->setFocus(); });
        mostrarPosicionVista();
    }
}

bool FrmAdmAnivForm::FiltrarPorTexto()
{
    const QString t = CmbBusca->currentText();
    return runQuickSearch(*DtAniversario,
                          kSelect + QStringLiteral("Where ") + contiene(QStringLiteral("ANI_MOTIVO"), t)
                              + QStringLiteral(" OR ") + contiene(QStringLiteral("ANI_IDAPLICA"), t) + QStringLiteral(" OR ")
                              + contiene(QStringLiteral("ANI_VINCULO"), t) + QStringLiteral(" ORDER BY ANI_MES, ANI_DIA"),
                          QStringLiteral("DAniversario"), Caption());
}

void FrmAdmAnivForm::irAlDiaPedido()
{
    if (!LK_Fecha.isValid())
        return;
    const QString dia = QStringLiteral("[ANI_MES] = %1 And [ANI_DIA] = %2 And [ANI_AÑO] = %3")
                            .arg(LK_Fecha.month())
                            .arg(LK_Fecha.day())
                            .arg(LK_Fecha.year());
    // Asked from a contact's birth date, the row of her birthday: the one
    // her save keeps (its reason text), else one linked to her (kept under
    // a name she had before); others may share the date.
    QStringList buscadas;
    if (!LK_CumpleMotivo.isEmpty())
        buscadas << dia + QStringLiteral(" And [ANI_MOTIVO] = ") + TextoSQL(LK_CumpleMotivo);
    if (NombraContacto(LK_CumpleVinculo))
        buscadas << dia + QStringLiteral(" And ")
                        + CondicionVinculo(QStringLiteral("ANI"), LK_CumpleIdAplica, LK_CumpleVinculo);
    buscadas << dia;
    // A view without that row stays on its first one.
    skipOnError([&] {
        db::Recordset& rs = DtAniversario->Recordset();
        for (const QString& condicion : std::as_const(buscadas)) {
            rs.FindFirst(condicion);
            if (!rs.NoMatch())
                return;
        }
    });
}

void FrmAdmAnivForm::FiltrarVinculados()
{
    skipOnError([&] { habilitarEdicion(8, true); });
    skipOnError([&] {
        CmbBusca->setEnabled(true);
        CmbBusca->setEditText(LK_Vinculo);
    });
    skipOnError([&] {
        fijarFuente(kSelect + QStringLiteral("Where ") + CondicionVinculo(QStringLiteral("ANI"), LK_IdAplica, LK_Vinculo)
                    + QStringLiteral(" ORDER BY ANI_MES, ANI_DIA"));
    });
    refrescar();
    // Shown once: the next activation keeps this view without filtering again.
    LK_Vinculo.clear();
    skipOnError([&] {
        if (DBGrid0->isEnabled() && DBGrid0->isVisible())
            DBGrid0->setFocus();
    });
    mostrarPosicionVista();
}

// ---- the month preview while editing -----------------------------------------------------

void FrmAdmAnivForm::VerunMesX()
{
    presionarVista(kBotonMes);
    skipOnError([&] {
        DtAniversarioX->setRecordSource(textoMes(numeroDeCaja(TxtMes)));
        DtAniversarioX->Refresh();
    });
    skipOnError([&] { LblFechaHoy->setText(textoFechaLarga(fechaPicker())); });
    skipOnError([&] {
        DBGrid0->hide();
        DBGrid1->show();
    });
}

// ---- today's day windows -----------------------------------------------------------------

void FrmAdmAnivForm::VerResumenDia()
{
    MostrarVentanasDia(platform::today(), VentanaPrincipal());
}
