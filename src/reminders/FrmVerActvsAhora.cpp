#include "reminders/FrmVerActvsAhora.h"

#include "frame/ModForms.h"
#include "frame/module_form.h"
#include "planner/activity_fields.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/forms_collection.h"
#include "platform/forms/keys.h"
#include "platform/services/clock.h"
#include "platform/services/desktop.h"
#include "platform/services/services.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/picturebox.h"
#include "reminders/ModPrc.h"
#include "reminders/activity_pictures.h"
#include "reminders/alarm_watch.h"
#include "shared/hour_box.h"
#include "shared/ModAPI.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModProced_grilla.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/number_text.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kAltoFila = 650; // twips
// Beyond a century either way a number of days is no date anyone means.
constexpr qint64 kMaxDias = 36500;

QString textoAviso(const QDate& fecha)
{
    return QStringLiteral("Aviso de Actividades del dia ") + FormatearFechaLarga(fecha);
}

// The number the days box holds, as a fraction; a text that is no number
// counts 0.
double valorDias(const QString& texto)
{
    const double v = number_text::leadingNumber(texto);
    return std::isfinite(v) && std::fabs(v) <= kMaxDias ? v : 0;
}

QString campo(db::Recordset& rs, const char* nombre)
{
    return rs.Fields(QString::fromUtf8(nombre)).Value().toString();
}

} // namespace

FrmVerActvsAhoraForm::FrmVerActvsAhoraForm() : Form(QStringLiteral("FrmVerActvsAhora"))
{
    setKind(Kind::ToolWindow);
    setBorder(Border::Sizable);
    // Taller than its design (3360): the lower panel and its day label
    // show whole below the row of boxes.
    setDesignSize(8640, 3540);
    setCaption(QStringLiteral("Avisos de Actividades."));
    // Seen at once, wherever the person works, but the keys stay where
    // the person was typing.
    setShowWithoutActivating(true);
    setKeyPreview(true);
    // Its buttons work over any other window's box or dialog, so it may
    // close while one is open: none is ever opened over it.
    setWorksOverBoxes(true);
}

void FrmVerActvsAhoraForm::Anunciar(const QDateTime& segundo, const QDateTime& inicio)
{
    if (IsLoaded()) {
        // Open already: it keeps the activity it opened with; another one
        // waits for it to close, the more urgent find of it replacing an
        // earlier one. While a mail is being written it stays out of the way.
        if (inicio != m_inicio) {
            auto igual = [&](const Espera& e) { return e.inicio == inicio; };
            if (auto it = std::find_if(m_espera.begin(), m_espera.end(), igual); it != m_espera.end())
                *it = Espera{segundo, inicio, LK_Avisar};
            else
                m_espera.append(Espera{segundo, inicio, LK_Avisar});
        }
        if (!m_enCorreo)
            Show();
        return;
    }
    m_segundo = segundo;
    m_inicio = inicio;
    m_codigo = LK_Avisar;
    Show();
}

// The next activity that fell due while the window was open, once it has
// closed; one marked done or moved meanwhile is not announced.
void FrmVerActvsAhoraForm::anunciarEnEspera()
{
    while (!m_espera.isEmpty() && !IsLoaded() && GL_AppActiva) {
        const Espera e = m_espera.takeFirst();
        if (!AvisoPendiente(QStringLiteral("DBTalven15"), e.inicio))
            continue;
        LK_Avisar = e.codigo;
        skipOnError([&] { Anunciar(e.segundo, e.inicio); });
    }
}

// ---- opening ------------------------------------------------------------

void FrmVerActvsAhoraForm::Form_Load()
{
    m_anchoPrevio = Width();
    m_altoPrevio = Height();
    m_enCorreo = false;
    m_tocada = false;
    m_enMensaje = 0;
    m_trasMensaje = false;
    m_cerrando = false;
    m_ausenteDicha = false;
    m_fallido.reset();
    skipOnError([&] { recordarEstadoModulo(); });
    m_vigia = new AlarmWatch(
        windowIfLoaded(), [this] { cerrarConSuHora(false); }, [this] { return m_enMensaje > 0 || m_enCorreo; });
    m_vigia->onPersonActs([this] {
        if (m_enMensaje == 0)
            m_trasMensaje = false;
    });
    // In front of every window from the start: it may come while a dialog
    // or a menu holds the activation, and is never activated then.
    skipOnError([&] { FijarSiempreVisible(*this, 1); });
    skipOnError([&] {
        setLeft((platform::Screen.Width() - Width()) / 2 - 100);
        setTop(1500);
    });
    for (int i = 0; i < 3; ++i)
        platform::desktop().beep();
    abrirFila();
    skipOnError([&] { LblAplica->setText(GL_Categoria); });
    skipOnError([&] { LblHora->setText(m_segundo.time().toString(QStringLiteral("HH:mm:ss"))); });
    skipOnError([&] { ArmarGrillaAviso(); });
    m_filas = 0;
    if (m_hayFila)
        skipOnError([&] { AgregarFilaAviso(); });
    // The row's day is known now, so the days box shows it at once.
    TxtDias->setText(QStringLiteral("0"));
    TxtDias_Change();
    skipOnError([&] {
        FlxGrd0->setRow(1);
        FlxGrd0->setCol(2);
    });
    // Shown over a dialog that is open already.
    QTimer::singleShot(0, m_vigia, [v = QPointer<AlarmWatch>(m_vigia)] {
        if (v)
            v->followModal();
    });
}

QWindow* FrmVerActvsAhoraForm::sobreDialogo() const { return m_vigia ? m_vigia->heldOver() : nullptr; }

// The announced row is found once, by its day and start time, and the data
// source holds that row alone: whatever happens later (a mail that hides
// the window, the clock moving on), the window edits that row and no other.
void FrmVerActvsAhoraForm::abrirFila()
{
    m_hayFila = false;
    m_fechaActividad = QDate();
    if (!m_inicio.isValid())
        return;
    try {
        DtActividad->setDatabaseName(GL_RutaBase);
        DtActividad->setPassword(PasswordBases());
        DtActividad->setRecordSource(QStringLiteral("Select * From DActividad WHERE ") + CriterioAviso(m_inicio)
                                     + QStringLiteral(" Order by ACT_FECHA,ACT_HORAD"));
        DtActividad->Refresh();
        db::Recordset& rs = DtActividad->Recordset();
        m_hayFila = rs.RecordCount() > 0 && !rs.Eof();
        if (m_hayFila)
            m_fechaActividad = rs.Fields(QStringLiteral("ACT_FECHA")).Value().toDate();
    } catch (...) {
        m_hayFila = false;
    }
}

void FrmVerActvsAhoraForm::Form_Activate()
{
    skipOnError([&] { FijarSiempreVisible(*this, 1); });
    skipOnError([] { platform::setScreenMousePointer(platform::vbDefault); });
    // The keys go to a box once the person clicks or tabs into it: a click
    // into one puts the focus there after this, and typing that reaches
    // the window by other ways does not become an hour or a number of days.
    skipOnError([&] {
        if (!CmbHora->hasFocus() && !TxtDias->hasFocus())
            FlxGrd0->setFocus();
    });
}

void FrmVerActvsAhoraForm::Form_Deactivate()
{
    // The person worked in it and went on to another window of the
    // program: the alarm has been seen. A window system that made it active
    // as it came up, and a dialog taking the activation back, close nothing.
    if (!m_enCorreo && m_tocada && m_enMensaje == 0 && !m_trasMensaje)
        cerrarConSuHora(true);
}

void FrmVerActvsAhoraForm::Form_KeyDown(int& keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode != platform::vbKeyEscape)
        return;
    keyCode = 0;
    cerrarConSuHora(false);
}

void FrmVerActvsAhoraForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (!m_cerrando) {
        if (unloadMode == platform::vbFormControlMenu) {
            // The close box leaves it as Esc does.
            if (!guardarAvisoConSuHora()) {
                cancel = 1;
                return;
            }
        } else {
            // The program is ending: the window stores what it can and
            // goes, whatever that gives.
            guardarAvisoConSuHora();
        }
    }
    olvidarCambios();
}

void FrmVerActvsAhoraForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // Its Esc may be what is closing the window: it goes once that is over.
    if (m_vigia)
        m_vigia->deleteLater();
    m_vigia = nullptr;
    skipOnError([&] { FijarSiempreVisible(*this, 0); });
    // Once the window is gone, what fell due meanwhile comes up.
    if (!m_espera.isEmpty())
        QTimer::singleShot(0, this, [this] { anunciarEnEspera(); });
}

// ---- the grid -----------------------------------------------------------

void FrmVerActvsAhoraForm::ArmarGrillaAviso()
{
    GL_ColorFila = ColorRGB{240, 255, 255};
    FlxGrd0->setRows(1);
    FlxGrd0->setCols(4);
    const int anchos[] = {200, 500, 1200, 6400};
    const char* const titulos[] = {"", "", "Hora", "Actividad"};
    for (int c = 0; c < 4; ++c) {
        FlxGrd0->setColWidth(c, anchos[c]);
        FlxGrd0->setTextMatrix(0, c, QString::fromLatin1(titulos[c]));
    }
    FlxGrd0->setColAlignment(1, platform::flexAlignCenterCenter);
    FlxGrd0->setColAlignment(2, platform::flexAlignCenterCenter);
}

void FrmVerActvsAhoraForm::AgregarFilaAviso()
{
    db::Recordset& rs = DtActividad->Recordset();
    const int r = ++m_filas;
    const bool vinculado = NombraContacto(LblIdCnt->text());
    ImgVinCnt->setVisible(vinculado);
    LblIdCnt->setVisible(vinculado);

    FlxGrd0->setRows(r + 1);
    FlxGrd0->setRowHeight(r, kAltoFila);
    FlxGrd0->setRow(r);
    const int nivel = priorityLevel(campo(rs, "ACT_PRIOR"));
    if (nivel >= 0) {
        FlxGrd0->setCol(0);
        FlxGrd0->setCellPicture(Image0[nivel]->Picture());
        FlxGrd0->setCellPictureAlignment(platform::flexAlignCenterCenter);
    }
    const bool ahora = m_codigo == AvisoAhora;
    platform::PictureBox* tipo = ahora ? Image3 : m_codigo == AvisoSegundo ? Image2 : Image1;
    FlxGrd0->setCol(1);
    FlxGrd0->setCellPicture(tipo->Picture());
    FlxGrd0->setCellPictureAlignment(platform::flexAlignCenterCenter);
    const QTime hora = rs.Fields(QStringLiteral("ACT_HORAD")).Value().toTime();
    FlxGrd0->setTextMatrix(r, 2, hora.isValid() ? hora.toString(QStringLiteral("HH:mm:ss")) : QString());
    FlxGrd0->setTextMatrix(r, 3, campo(rs, "ACT_ACTIVIDAD"));
    ImgTAct->setPicture(Image9[typePictureIndex(campo(rs, "ACT_TIPOACT"))]->Picture());

    ColorearFila(this, *FlxGrd0, r, 0, ahora ? 255 : 0);
    ResaltarCelda(*FlxGrd0, 2, r);
    ResaltarCelda(*FlxGrd0, 3, r);
    SombrearFila(this, *FlxGrd0, r, 3, true);
}

// ---- the boxes ----------------------------------------------------------

QDate FrmVerActvsAhoraForm::fechaDestino(int dias) const
{
    return m_fechaActividad.isValid() ? m_fechaActividad.addDays(dias) : QDate();
}

void FrmVerActvsAhoraForm::TxtDias_Change()
{
    const QString texto = TxtDias->text();
    LblDia->setText(texto == QLatin1String("0")   ? QStringLiteral("HOY")
                    : texto == QLatin1String("1") ? QStringLiteral("MAÑANA")
                                                  : QString());
    // Part of a day moves nothing: the date shown is the whole day reached.
    GL_Fecha = fechaDestino(int(std::floor(valorDias(texto))));
    LblFechaHoy->setText(textoAviso(GL_Fecha));
}

void FrmVerActvsAhoraForm::CmbHora_LostFocus()
{
    skipOnError([&] { CmbHora->setEditText(normalizeTypedTime(CmbHora->currentText())); });
}

// ---- "Volver" -----------------------------------------------------------

bool FrmVerActvsAhoraForm::hayRegistro()
{
    if (!m_hayFila)
        return false;
    db::Recordset& rs = DtActividad->Recordset();
    return rs.isSet() && !rs.Eof() && !rs.Bof();
}

void FrmVerActvsAhoraForm::CmdSalir_Click()
{
    if (guardarAviso())
        cerrar();
}

void FrmVerActvsAhoraForm::cerrar()
{
    m_cerrando = true;
    const bool cerrada = Unload();
    if (!cerrada)
        m_cerrando = false;
}

void FrmVerActvsAhoraForm::olvidarCambios()
{
    skipOnError([&] {
        DtActividad->setDataChanged(CmbHora, false);
        DtActividad->setDataChanged(ChkAvisar, false);
    });
}

void FrmVerActvsAhoraForm::mensajePropio(const std::function<void()>& mostrar, bool sigueAbierta)
{
    ++m_enMensaje;
    m_trasMensaje = true;
    // Its own box sits on it: the window waits for the box as any window
    // does, and cannot close under it.
    setWorksOverBoxes(false);
    skipOnError([&] { mostrar(); });
    setWorksOverBoxes(m_enMensaje <= 1);
    --m_enMensaje;
    if (!IsLoaded() || !sigueAbierta)
        return;
    // Back to the window and its hour, whichever window the box handed
    // the activation to as it went.
    skipOnError([&] {
        SetFocus();
        CmbHora->setFocus(Qt::OtherFocusReason);
    });
    if (m_vigia)
        m_vigia->followModal();
}

FrmVerActvsAhoraForm::Intento FrmVerActvsAhoraForm::intentoActual() const
{
    return Intento{TxtDias->text(), CmbHora->currentText(), ChkAvisar->isChecked()};
}

void FrmVerActvsAhoraForm::volverASuHora()
{
    skipOnError([&] {
        QString hora;
        if (hayRegistro()) {
            const QTime t = DtActividad->Recordset().Fields(QStringLiteral("ACT_HORAD")).Value().toTime();
            hora = t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
        }
        CmbHora->setEditText(hora);
        DtActividad->setDataChanged(CmbHora, false);
    });
}

bool FrmVerActvsAhoraForm::guardarAvisoConSuHora()
{
    volverASuHora();
    return guardarAviso();
}

bool FrmVerActvsAhoraForm::cerrarConSuHora(bool conservarHoraValida)
{
    const bool horaValida = typedTime(normalizeTypedTime(CmbHora->currentText())).isValid();
    // After a failed save, leaving by any way but "Volver" gives the
    // changes up: the person has been told, and the same write would fail
    // again.
    if (m_fallido) {
        cerrar();
        return true;
    }
    const bool guardado = conservarHoraValida && horaValida ? guardarAviso() : guardarAvisoConSuHora();
    if (guardado)
        cerrar();
    return guardado;
}

bool FrmVerActvsAhoraForm::guardarAviso()
{
    const qint64 dias = number_text::roundHalfEven(valorDias(TxtDias->text()), -kMaxDias, kMaxDias).value_or(0);
    TxtDias->setText(QString::number(dias));
    CmbHora_LostFocus();
    // An hour the person emptied, or text that is no hour, is never stored.
    if (!hayRegistro())
        return true;
    if (!typedTime(CmbHora->currentText()).isValid()) {
        mensajePropio([&] { showBadHourMessage(CmbHora); });
        return false;
    }
    // The very changes that failed: the window closes without them.
    if (m_fallido && *m_fallido == intentoActual())
        return true;
    const Intento intento = intentoActual();
    const QDate nueva = fechaDestino(int(dias));
    // Whether the person changed the hour and the mark here: only those are
    // theirs, now and in a mended try.
    const bool horaPropia = DtActividad->DataChanged(CmbHora);
    const bool marcaPropia = DtActividad->DataChanged(ChkAvisar);
    try {
        // Stored over what another window (the planner) stored meanwhile:
        // only what the person changed here is written.
        const bool escrita = guardarFila(nueva);
        m_fallido.reset();
        if (escrita)
            mostrarEnPlanificador();
        return true;
    } catch (const db::DbError& e) {
        // Giving up the write shows the stored row again; the hour and
        // mark the person set here stay on screen, and are still theirs
        // for a mended try.
        skipOnError([&] {
            if (DtActividad->Recordset().EditMode() != db::Recordset::EditNone)
                DtActividad->Recordset().CancelUpdate();
        });
        if (horaPropia) {
            CmbHora->setEditText(intento.hora);
            DtActividad->setDataChanged(CmbHora);
        }
        if (marcaPropia) {
            ChkAvisar->setChecked(intento.hecha);
            DtActividad->setDataChanged(ChkAvisar);
        }
        if (e.number() == db::ErrRecordDeleted) {
            // Deleted by another window: nothing of it is left here to
            // store, and it is never stored anew.
            olvidarCambios();
            if (!m_ausenteDicha && GL_AppActiva) {
                m_ausenteDicha = true;
                mensajePropio([this] { MostrarErrorBase(qint16(db::ErrRecordDeleted), nombreDeActividad()); }, false);
                skipOnError([&] { restaurarEstadoModulo(); });
            }
            return true;
        }
        m_fallido = intento;
        avisarFallo(e, nueva);
        return false;
    }
}

QString FrmVerActvsAhoraForm::nombreDeActividad() const
{
    const QString descripcion = m_filas > 0 ? FlxGrd0->TextMatrix(1, 3) : QString();
    return QStringLiteral("<") + descripcion.left(20) + QStringLiteral("....> del ")
        + m_fechaActividad.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("; a las ")
        + m_inicio.time().toString(QStringLiteral("HH:mm:ss"));
}

namespace {

platform::StatusBar* barraDeEstado(platform::Form* modulo)
{
    if (!modulo || !modulo->IsLoaded())
        return nullptr;
    return platform::control<platform::StatusBar>(*modulo, QStringLiteral("StBar"));
}

} // namespace

void FrmVerActvsAhoraForm::recordarEstadoModulo()
{
    m_modulo = qobject_cast<platform::Form*>(FormularioRegistrado());
    m_estadoModulo.clear();
    if (platform::StatusBar* barra = barraDeEstado(m_modulo))
        m_estadoModulo = barra->PanelText(1);
}

void FrmVerActvsAhoraForm::restaurarEstadoModulo()
{
    platform::Form* modulo = m_modulo.data();
    if (!modulo || FormularioRegistrado() != modulo || EdicionAbiertaEn(modulo))
        return;
    if (platform::StatusBar* barra = barraDeEstado(modulo))
        barra->setPanelText(1, m_estadoModulo);
}

void FrmVerActvsAhoraForm::avisarFallo(const db::DbError& error, const QDate& nueva)
{
    const QString texto = QStringLiteral(" El ") + nueva.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a las ")
        + CmbHora->currentText();
    // The program ending says nothing: the window goes all the same.
    if (GL_AppActiva)
        mensajePropio([&] { MostrarErrorBase(qint16(error.number()), texto); });
}

// The move to another day, the hour and the done mark go in one write, so
// the hour that goes with the new day is the one checked against the
// activities already there.
bool FrmVerActvsAhoraForm::guardarFila(const QDate& nueva)
{
    db::Recordset& rs = DtActividad->Recordset();
    const bool mover = nueva.isValid() && m_fechaActividad != nueva;
    if (!mover && !DtActividad->DataChanged())
        return false;
    rs.Edit();
    if (mover) {
        rs.Fields(QStringLiteral("ACT_FECHA")).setValue(db::Variant(nueva));
        setActivityDateFields(rs, nueva);
        rs.Fields(QStringLiteral("ACT_FECDES")).setValue(db::Variant(nueva));
        rs.Fields(QStringLiteral("ACT_FECHAS")).setValue(db::Variant(nueva));
    }
    rs.Update();
    return true;
}

// The planner, when it is open, lists the activity as it is now stored; it
// decides for itself when (never over an edit of its own).
void FrmVerActvsAhoraForm::mostrarEnPlanificador()
{
    if (!GL_AppActiva)
        return;
    if (platform::Form* plan = platform::Forms.byName(QStringLiteral("FrmAdmActiv")); plan && plan->IsLoaded())
        platform::callByName(plan, "ReleerActividades");
}
