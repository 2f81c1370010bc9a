// Which activities the list holds (from a day on, one day, the day being
// edited, the previous and next day, a day clicked in the calendar), the
// record display that follows every change of the current activity, and
// the list's keys.
#include "planner/FrmAdmActiv.h"

#include "frame/ModBarras.h"
#include "frame/ModForms.h"
#include "frame/ModMenus.h"
#include "planner/activity_fields.h"
#include "planner/activity_types.h"
#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/forms/keys.h"
#include "platform/services/clock.h"
#include "platform/twips.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/classickeys.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"
#include "platform/widgets/typed_date.h"
#include "shared/ModFuncion.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/hour_box.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

// How the four list views differ.
struct FrmAdmActivForm::VistaLista {
    bool desde;         // from the day on, else the one day
    bool recordada;     // the remembered day, else the picker's
    bool salirGrafico;  // leaves the agenda grid's mode
    bool habilitar;     // toolbars and the Edicion title enabled first
    bool buscaInhibida; // the search box disabled
};


namespace {

QString consultaDia(const QDate& dia, bool desde)
{
    return QStringLiteral("Select * From DActividad WHERE [ACT_FECHA]") + (desde ? QStringLiteral(">=") : QStringLiteral("="))
           + FechaSQL(dia) + QStringLiteral(" Order by ACT_FECHA, ACT_HORAD");
}

using Vista = FrmAdmActivForm::VistaLista;
const Vista kDesdeunDia{true, false, true, true, true};
const Vista kDesdeunDia2{true, true, false, true, true};
const Vista kunDia{false, false, true, true, false};
const Vista kunDia2{false, true, false, false, false};

} // namespace

QDate FrmAdmActivForm::fechaRecordada() const
{
    const QDate d = QDate::fromString(platform::tag(CmbFecha), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : platform::today();
}

void FrmAdmActivForm::mostrarFechaHoy(const QDate& fecha)
{
    if (fecha.isValid())
        LblFechaHoy->setText(TextoFechaLarga(fecha));
}

// An empty list has no row to name its day: the day picker (where a new
// activity starts), the calendar and the label show the day the list is
// of.
void FrmAdmActivForm::mostrarDiaSinActividades(const QDate& fecha)
{
    if (!fecha.isValid())
        return;
    CmbFecha->setValue(fecha);
    Calendar1->setValue(fecha);
    mostrarFechaHoy(fecha);
}

void FrmAdmActivForm::pulsarVista(int boton)
{
    if (TBar && boton <= TBar->ButtonCount())
        TBar->setButtonValue(boton, true);
}

void FrmAdmActivForm::habilitarBarrasRegistro()
{
    skipOnError([&] { HabilitarTBar(*this); });
    skipOnError([&] { HabilitarTBarCons(*this); });
    skipOnError([] { MostrarMnuEdicion(); });
    skipOnError([&] { habilitarItemEdicion(10, false); });
}

void FrmAdmActivForm::mostrarLista()
{
    FlxGrd0->hide();
    DBGrid1->hide();
    DBGrid0->show();
    if (DBGrid0->isEnabled() && DBGrid0->isVisible())
        DBGrid0->view()->setFocus();
}

// One of the four list views; every step is skipped when it fails.
void FrmAdmActivForm::listarDia(const QDate& fecha, bool desde)
{
    DtActividad->setRecordSource(consultaDia(fecha, desde));
    DtActividad->Refresh();
}

namespace {
template <class F>
void paso(F&& f)
{
    skipOnError(std::forward<F>(f));
}
} // namespace

void FrmAdmActivForm::VerDesdeunDia() { listar(kDesdeunDia); }
void FrmAdmActivForm::VerDesdeunDia2() { listar(kDesdeunDia2); }
void FrmAdmActivForm::VerunDia() { listar(kunDia); }
void FrmAdmActivForm::VerunDia2() { listar(kunDia2); }

void FrmAdmActivForm::listar(const VistaLista& v)
{
    if (v.salirGrafico) {
        GL_ModoGrafico = false;
        PeriodoConsultado = 0;
    }
    if (v.habilitar)
        habilitarBarrasRegistro();
    paso([&] { pulsarVista(v.desde ? 11 : 12); });
    for (QPushButton* b : {CmdAnterior.data(), CmdSiguiente.data(), CmdComprimir.data()})
        paso([&] { b->setEnabled(false); });
    const QDate dia = v.recordada ? fechaRecordada() : CmbFecha->date();
    paso([&] { listarDia(dia.isValid() ? dia : platform::today(), v.desde); });
    paso([&] {
        if (!hayRegistros())
            InhibirSinActividades();
    });
    paso([&] {
        CmdDiaAnt->setEnabled(!v.desde);
        CmdDiaSig->setEnabled(!v.desde);
    });
    paso([&] { mostrarFechaHoy(v.recordada ? fechaRecordada() : CmbFecha->date()); });
    paso([&] { TxtActividad->hide(); });
    if (v.buscaInhibida)
        paso([&] { CmbBusca->setEnabled(false); });
    paso([&] { mostrarLista(); });
}

void FrmAdmActivForm::VerunDiaX()
{
    paso([&] { pulsarVista(12); });
    paso([&] { CmdComprimir->setEnabled(false); });
    paso([&] {
        DtActividadX->setRecordSource(consultaDia(CmbFecha->date(), false));
        DtActividadX->Refresh();
    });
    paso([&] { mostrarFechaHoy(CmbFecha->date()); });
    paso([&] { platform::setTag(CmbFecha, TextoFecha(CmbFecha->date())); });
    paso([&] {
        FlxGrd0->hide();
        DBGrid0->hide();
        DBGrid1->show();
    });
}

void FrmAdmActivForm::VerunDiaAnt() { pasarDia(-1); }
void FrmAdmActivForm::VerunDiaSig() { pasarDia(1); }

void FrmAdmActivForm::pasarDia(int d)
{
    // Through days without activities the step goes on from the last day
    // stepped to; with rows, from the day shown. No step leaves the dates a
    // box takes: at either end the list stays as it is.
    QDate destino = GL_Fecha;
    skipOnError([&] {
        destino = hayRegistros() && CmbFecha->date().isValid() ? CmbFecha->date().addDays(d) : GL_Fecha.addDays(d);
    });
    if (!platform::TypedDate::holds(destino))
        return;
    paso([&] { pulsarVista(12); });
    paso([&] { CmdComprimir->setEnabled(false); });
    paso([&] { GL_Fecha = destino; });
    paso([&] { listarDia(GL_Fecha, false); });
    paso([&] { mostrarFechaHoy(GL_Fecha); });
    paso([&] { Calendar1->setValue(GL_Fecha); });
    habilitarBarrasRegistro();
    paso([&] {
        if (!hayRegistros())
            InhibirSinActividades();
    });
    paso([&] {
        FlxGrd0->hide();
        DBGrid1->hide();
        DBGrid0->show();
        if (DBGrid0->isEnabled())
            DBGrid0->view()->setFocus();
    });
}

// ---- what another window stored ---------------------------------------------

void FrmAdmActivForm::ReleerActividades()
{
    if (!IsLoaded())
        return;
    m_releer = true;
    // Behind another module the list is read again when the planner is
    // activated: its record display would set the menus of the form in
    // front.
    if (FormularioRegistrado() == this)
        releerSiHaceFalta(true);
}

void FrmAdmActivForm::releerSiHaceFalta(bool dibujar)
{
    // An edit open here ends by reading the list again.
    if (!m_releer || EdicionAbierta())
        return;
    // A box or dialog open may be one of this form's own, asked in the
    // middle of a command on the current activity (the delete question):
    // the list is read again once it has closed and the command is over.
    if (auto* caja = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        if (!m_releerTrasCaja) {
            m_releerTrasCaja = true;
            connect(caja, &QDialog::finished, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    m_releerTrasCaja = false;
                    if (FormularioRegistrado() == this)
                        releerSiHaceFalta(true);
                });
            }, Qt::SingleShotConnection);
        }
        return;
    }
    m_releer = false;
    // A change typed into the list is the person's: it is stored over
    // what the other window stored when the list leaves its row.
    bool tocada = false;
    skipOnError([&] {
        tocada = DtActividad->DataChanged() || DtActividad->rowDirty()
                 || DtActividad->Recordset().EditMode() != db::Recordset::EditNone;
    });
    if (tocada)
        return;
    if (GL_ModoGrafico) {
        PeriodoConsultado = 0;
        if (dibujar)
            VerGrafico();
        return;
    }
    // The same activity stays current while the list still holds it.
    QByteArray marca;
    int fila = -1;
    skipOnError([&] {
        if (!hayRegistros())
            return;
        fila = DtActividad->Recordset().AbsolutePosition();
        marca = DtActividad->Recordset().Bookmark();
    });
    paso([&] { DtActividad->Refresh(); });
    paso([&] {
        db::Recordset& rs = DtActividad->Recordset();
        if (marca.isEmpty() || rs.RecordCount() == 0)
            return;
        try {
            rs.setBookmark(marca);
        } catch (const db::DbError&) {
            rs.setAbsolutePosition(std::min(fila, rs.RecordCount() - 1));
        }
    });
    paso([&] {
        if (!hayRegistros())
            InhibirSinActividades();
    });
}

// ---- the list an edit began on ----------------------------------------------

void FrmAdmActivForm::recordarLista()
{
    ListaPrevia l;
    l.diaRecordado = platform::tag(CmbFecha);
    paso([&] {
        if (hayRegistros())
            l.fila = DtActividad->Recordset().AbsolutePosition();
    });
    l.diaAnt = CmdDiaAnt->isEnabled();
    l.diaSig = CmdDiaSig->isEnabled();
    for (int b = 10; b <= 13; ++b)
        paso([&] {
            if (TBar->ButtonValue(b))
                l.vista = b;
        });
    l.fechaHoy = LblFechaHoy->text();
    l.dia = CmbFecha->date();
    l.calendario = Calendar1->Value();
    m_listaPrevia = l;
}

// Giving an edit up shows what was shown before it: the same rows (the
// list's query is the one it began on), on the row that was current, and
// the day remembered then, not a day the edit chose and gave up.
void FrmAdmActivForm::volverALista()
{
    const ListaPrevia l = m_listaPrevia;
    platform::setTag(CmbFecha, l.diaRecordado);
    paso([&] {
        if (l.fila >= 0 && l.fila < DtActividad->Recordset().RecordCount())
            DtActividad->Recordset().setAbsolutePosition(l.fila);
    });
    Activar();
    // The activation may have gone on to the agenda grid or to another
    // edit (an empty planner's offer taken): then that is what shows.
    if (GL_ModoGrafico || EdicionAbierta())
        return;
    paso([&] {
        if (l.vista)
            pulsarVista(l.vista);
        CmdDiaAnt->setEnabled(l.diaAnt);
        CmdDiaSig->setEnabled(l.diaSig);
    });
    paso([&] {
        if (hayRegistros())
            return;
        // The activation put an empty list on today: it comes back on the
        // day it showed, in the picker, the calendar and the label.
        InhibirSinActividades();
        // No row is shown to take undo copies of: what the given-up edit
        // typed has nothing to go back to.
        CmdUnDo->setEnabled(false);
        if (l.dia.isValid())
            CmbFecha->setValue(l.dia);
        if (l.calendario.isValid())
            Calendar1->setValue(l.calendario);
        LblFechaHoy->setText(l.fechaHoy);
    });
}

// An empty list leaves nothing to change, copy, delete or link.
void FrmAdmActivForm::InhibirSinActividades()
{
    for (int b : {2, 5, 6, 8})
        paso([&] { TBar->setButtonEnabled(b, false); });
    paso([&] { TBarCons->setButtonEnabled(6, false); });
    for (int item : {2, 3, 8, 12, 13, 14})
        habilitarItemEdicion(item, false);
}

// ---- record display -------------------------------------------------------

void FrmAdmActivForm::DtActividad_Reposition()
{
    if (GL_ModoEdicion == ModoAgregar || GL_ModoEdicion == ModoCopiando)
        return;
    paso([&] { CmbFechaD_Change(); });
    paso([&] { habilitarItemEdicion(12, true); });
    paso([&] { TBarCons->setButtonMenuEnabled(6, 1, true); });
    paso([&] {
        const bool vinculado = NombraContacto(LblIdCnt->text());
        LblIdCnt->setStyleSheet(vinculado ? QStringLiteral("background: #FFFFFF") : QStringLiteral("background: #E0E0E0"));
        const QString vincular = vinculado ? QStringLiteral("ReVincular con un Contacto")
                                           : QStringLiteral("Vincular con un Contacto");
        if (platform::Form* mdi = VentanaPrincipal())
            if (QObject* item = platform::findControl(*mdi, QStringLiteral("MnuEdicion"), 12))
                item->setProperty("text", vincular);
        habilitarItemEdicion(13, vinculado);
        habilitarItemEdicion(14, vinculado);
        if (TBarCons && TBarCons->ButtonCount() >= 6 && TBarCons->ButtonMenuCount(6) >= 3) {
            TBarCons->buttonMenu(6)->actions().value(0)->setText(vincular);
            TBarCons->setButtonMenuEnabled(6, 2, vinculado);
            TBarCons->setButtonMenuEnabled(6, 3, vinculado);
        }
    });
    paso([&] { ImgTAct->setPicture(ImgListTablas->picture(activityTypePicture(LblTipoActiv->text()))); });
    paso([&] { MostrarEstadoActividad(); });
    paso([&] {
        CmdUnDo->setEnabled(false);
        tomarCopiasDeshacer();
    });
    paso([&] {
        // An empty view leaves the grid's span where it was, so stepping
        // through spans without activities goes on from the last one asked.
        const QDate dia = CmbFecha->date();
        if (!dia.isValid() || !hayRegistros())
            return;
        GL_SemanaGrilla = qint16(activityWeek(dia));
        GL_DiaGrilla = qint16(dia.day());
        GL_MesGrilla = qint16(dia.month());
        GL_AnioGrilla = qint16(dia.year());
        if (!GL_ModoGrafico) {
            LblSem->setText(QStringLiteral("(%1)").arg(std::max(1, GL_SemanaGrilla - 1)));
            LblMes->setText(ObtenerNombreMes(qint16(dia.month())));
            LblAño->setText(QString::number(dia.year()));
        }
        mostrarFechaHoy(dia);
    });
    paso([&] { MostrarPosicion(*this, DtActividad->Recordset()); });
}

// Read from the controls that show the row, so a done mark or an hour
// just changed on screen counts before the row is written.
void FrmAdmActivForm::MostrarEstadoActividad()
{
    const bool hecho = ChkNoAvisar->isChecked();
    const QDate dia = CmbFecha->date();
    const QString hora = normalizeTypedTime(CmbHora->currentText());
    const QDateTime ahora = platform::now();
    const bool pasada = dia.isValid()
                        && (dia < ahora.date()
                            || (dia == ahora.date() && hora < ahora.time().toString(QStringLiteral("HH:mm:ss"))));
    QString estado = pasada ? QStringLiteral("pasada") : QStringLiteral("proxima");
    ImgEstado->setPicture(pasada ? Image3b->Picture() : Image2b->Picture());
    if (hecho) {
        ImgEstado->setPicture(Image4b->Picture());
        estado = QStringLiteral("cumplida");
    }
    ImgEstado->setProperty("estado", estado);
}

// ---- the calendar's day click and the list's keys -------------------------

void FrmAdmActivForm::Calendar1_DateClick(const QDate& fecha)
{
    // While an activity is edited (a save refused too) the calendar
    // chooses its days; listing another day would write or drop the row
    // being edited.
    if (EdicionAbierta())
        return;
    // The commands follow the new list: back for its activities (an empty
    // list before locked them), locked again below when it has none.
    habilitarBarrasRegistro();
    paso([&] {
        GL_Fecha = fecha;
        PeriodoConsultado = 0;
        pulsarVista(12);
    });
    paso([&] {
        listarDia(fecha, false);
        CmdDiaAnt->setEnabled(true);
        CmdDiaSig->setEnabled(true);
    });
    paso([&] {
        if (hayRegistros())
            return;
        pulsarVista(11);
        listarDia(fecha, true);
        CmdDiaAnt->setEnabled(false);
        CmdDiaSig->setEnabled(false);
    });
    paso([&] {
        if (!hayRegistros())
            InhibirSinActividades();
    });
    paso([&] {
        if (!hayRegistros()) {
            // Nothing on the day or after it: no activity became current,
            // so the list stays on the day clicked, never on the day of a
            // row it no longer shows.
            mostrarDiaSinActividades(fecha);
            return;
        }
        CmbFechaD_Change();
        mostrarFechaHoy(CmbFecha->date());
    });
    if (GL_ModoGrafico) {
        GL_VistaPlanificador = 1;
        VerGrafico();
        return;
    }
    paso([&] { mostrarLista(); });
}

void FrmAdmActivForm::DBGrid0_KeyDown(int tecla, int shift)
{
    switch (tecla) {
    case platform::vbKeyEnd: CmdUlti->click(); break;
    case platform::vbKeyHome: CmdPri->click(); break;
    case platform::vbKeyLeft:
        if (CmdDiaAnt->isEnabled())
            VerunDiaAnt();
        break;
    case platform::vbKeyRight:
        if (CmdDiaSig->isEnabled())
            VerunDiaSig();
        break;
    case platform::vbKeyA + ('K' - 'A'):
        if (shift == platform::vbCtrlMask && !EdicionAbierta()) {
            ChkNoAvisar->setChecked(true);
            DtActividad->setDataChanged(ChkNoAvisar);
            DtActividad_Reposition();
        }
        break;
    default: break;
    }
}

void FrmAdmActivForm::conectarListas()
{
    connect(DtActividad, &platform::DataControl::Reposition, this, [this] { DtActividad_Reposition(); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int k, int s) { DBGrid0_KeyDown(k, s); });
    connect(DBGrid0, &platform::DBGrid::DblClick, this, [this] { VerDesdeunDia(); });
    connect(DBGrid0, &platform::DBGrid::MouseUp, this, [this](int boton, int, int, int) {
        if (boton == platform::MouseRight)
            menuContextual();
    });
    // Enter in an edited cell is the OK button's, except in the description,
    // where it stays with the cell.
    connect(DBGrid0, &platform::DBGrid::AfterColUpdate, this, [this](int col) {
        CmdUnDo->setEnabled(true);
        fijarBotonDefecto(col != 2);
    });
    connect(DBGrid0, &platform::DBGrid::LostFocus, this, [this] { fijarBotonDefecto(true); });
}

// ---- day summaries --------------------------------------------------------

// The one-day windows of the day chosen in the picker, over the grids;
// also while an activity is edited, for the day being edited.
void FrmAdmActivForm::LblFechaHoy_Click()
{
    QDate dia;
    int arriba = 0;
    paso([&] {
        dia = CmbFecha->date();
        arriba = platform::pixelsToTwips(FlxGrd0->y(), FlxGrd0);
    });
    if (dia.isValid())
        MostrarVentanasDia(dia, VentanaPrincipal(), arriba);
}

void FrmAdmActivForm::VerResumenDia() { MostrarVentanasDia(platform::today(), VentanaPrincipal(), 800); }
