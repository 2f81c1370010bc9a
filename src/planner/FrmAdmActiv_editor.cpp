// How the editor's fields react: the day, the range and the calendar with
// its day count, the hour, priorities and done mark, undo, dialling and
// mailing from the boxes, and the link label.
#include "planner/FrmAdmActiv.h"

#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/hour_box.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableView>

namespace {

// editando tests a numeric range, so any mode whose value lies from ModoAgregar to ModoCopiando
// counts as editing. agregandoOCopiando is the narrower test for rows being added or copied.
bool editando() { return GL_ModoEdicion >= ModoAgregar && GL_ModoEdicion <= ModoCopiando; }
bool agregandoOCopiando() { return GL_ModoEdicion == ModoAgregar || GL_ModoEdicion == ModoCopiando; }

// The leading digit of each text is what TxtPrior_Change reads back, which keeps the text and the
// buttons consistent. For example, "2-Alta" gives '2', which checks Opt[2].
const char* const kPrioridades[] = {"0-Normal", "1-Media", "2-Alta"};

} // namespace

// Connects the editor's controls. CmbFecha's Change and Click both run CmbFecha_Change, and both
// range pickers run the same range handler.
void FrmAdmActivForm::conectarEditor()
{
    connect(CmbFecha, &platform::DatePicker::GotFocus, this, [this] { CmbFecha_GotFocus(); });
    connect(CmbFecha, &platform::DatePicker::Change, this, [this] { CmbFecha_Change(); });
    connect(CmbFecha, &platform::DatePicker::Click, this, [this] { CmbFecha_Change(); });
    connect(CmbFecha, &platform::DatePicker::LostFocus, this, [this] { CmbFecha_LostFocus(); });
    // The range follows every change of its two pickers, the row's own
    // values included, so the calendar and the count always show it.
    connect(CmbFechaD, &platform::DatePicker::valueChanged, this, [this] { CmbFechaD_Change(); });
    connect(CmbFechaH, &platform::DatePicker::valueChanged, this, [this] { CmbFechaD_Change(); });
    followHourBoxRules(CmbHora, [this] { CmbHora_LostFocus(); });

    // Order inside the slot: Opt_Click writes TxtPrior first, whose textChanged re-checks the same
    // button. Then the field is marked changed and the view refreshed.
    for (int i = 0; i < 3; ++i)
        connect(Opt[i], &QRadioButton::clicked, this, [this, i] {
            Opt_Click(i);
            // The priority the user picked is the shown activity's, also
            // while browsing.
            DtActividad->setDataChanged(TxtPrior);
            refrescarVistaTrasMarca();
        });
    connect(TxtPrior, &QLineEdit::textChanged, this, [this] { TxtPrior_Change(); });
    connect(ChkNoAvisar, &QCheckBox::clicked, this, [this] { refrescarVistaTrasMarca(); });

    platform::onGotFocus(TxtActiv, [this] { TxtActiv_GotFocus(); });
    platform::onLostFocus(TxtActiv, [this] { TxtActiv_LostFocus(); });
    // Undo is enabled only by changes made while TxtActiv holds focus. Text set by code while
    // another control is focused leaves the button as it is.
    connect(TxtActiv, &QPlainTextEdit::textChanged, this, [this] {
        if (TxtActiv->hasFocus())
            CmdUnDo->setEnabled(true);
    });
    // For each contact box, gaining focus stores its undo copy, and textEdited (user edits only)
    // enables undo. The event filter handles double clicks and hover.
    for (QLineEdit* caja : {TxtTelefono.data(), TxtCelular.data(), TxteMail.data()}) {
        platform::onGotFocus(caja, [this, caja] { Telefono_GotFocus(caja); });
        platform::onLostFocus(caja, [this] { Telefono_LostFocus(); });
        connect(caja, &QLineEdit::textEdited, this, [this] { CmdUnDo->setEnabled(true); });
        caja->installEventFilter(this);
    }
    LblIdCnt->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(LblFechaHoy.data()), static_cast<QWidget*>(ImgVerDia.data()),
                       static_cast<QWidget*>(ImgLogo.data())}) {
        w->installEventFilter(this);
        platform::setMousePointer(w, platform::vbCustom, Image1->Picture());
    }
    connect(CmdUnDo, &QPushButton::clicked, this, [this] { CmdUnDo_Click(); });
}

// Dispatches on event type first, then on the object. Every branch falls through to the base
// class's eventFilter and returns its result, so this code consumes no event itself.
bool FrmAdmActivForm::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::MouseButtonDblClick) {
        if (objeto == TxtTelefono || objeto == TxtCelular)
            Telefono_DblClick(static_cast<QLineEdit*>(objeto));
        else if (objeto == TxteMail)
            TxteMail_DblClick();
    } else if (tipo == QEvent::Enter) {
        // Boxes that act on a double click say so while they hold a value.
        if (objeto == TxtTelefono || objeto == TxtCelular || objeto == TxteMail) {
            auto* caja = static_cast<QLineEdit*>(objeto);
            // Hover hints appear only when a box has more than one character, matching the
            // double-click handlers, which do nothing below two characters.
            if (caja->text().size() > 1) {
                caja->setToolTip(objeto == TxteMail ? QStringLiteral("<DblClick> Envia Correo.")
                                                    : QStringLiteral("<DblClick> Marca el Numero."));
                platform::setMousePointer(caja, platform::vbCustom, Image1->Picture());
            } else {
                platform::setMousePointer(caja, platform::vbDefault);
            }
        } else if (objeto == ImgTAct) {
            ImgTAct->setToolTip(QStringLiteral("<Click> para filtrar por este tipo de Actividad"));
        } else if (objeto == LblIdCnt) {
            // NombraContacto decides whether the label names a link. The tooltip and pointer are
            // set from that result on each hover.
            const bool vinculado = NombraContacto(LblIdCnt->text());
            LblIdCnt->setToolTip(vinculado ? QStringLiteral("<Click> Ir al Contacto Vinculado (") + LblApelli->text()
                                                 + QStringLiteral(")")
                                           : QString());
            platform::setMousePointer(LblIdCnt, vinculado ? platform::vbCustom : platform::vbDefault,
                                      Image1->Picture());
        }
    } else if (tipo == QEvent::MouseButtonRelease) {
        auto* raton = static_cast<QMouseEvent*>(evento);
        // Only left-button releases act, except a right release on the form's own surface or on
        // Frame1, which opens the menu. ImgVerDia and ImgTAct react only while enabled.
        if (objeto == LblIdCnt && raton->button() == Qt::LeftButton)
            LblIdCnt_Click();
        else if ((objeto == LblFechaHoy || (objeto == ImgVerDia && ImgVerDia->isEnabled()))
                 && raton->button() == Qt::LeftButton)
            LblFechaHoy_Click();
        else if (objeto == ImgLogo && raton->button() == Qt::LeftButton)
            ImgLogo_Click();
        else if (objeto == LblAplica && raton->button() == Qt::LeftButton)
            LblAplica_Click();
        else if (objeto == ImgTAct && ImgTAct->isEnabled() && raton->button() == Qt::LeftButton)
            ImgTAct_Click();
        else if ((objeto == windowIfLoaded() || objeto == Frame1) && raton->button() == Qt::RightButton)
            menuContextual();
        else if (objeto->property("calendarioPlanificador").toBool() && raton->button() == Qt::LeftButton)
            QMetaObject::invokeMethod(this, [this] { Calendar1_MouseUp(); }, Qt::QueuedConnection);
    }
    return ModuleForm::eventFilter(objeto, evento);
}

// ---- day, range and calendar ---------------------------------------------

void FrmAdmActivForm::CmbFecha_GotFocus()
{
    // On entering the date picker, the day is shown through VerunDiaX, but only in an editing
    // mode.
    if (editando())
        VerunDiaX();
}

// An invalid date is ignored. A valid one moves the calendar and sets the range to that single
// day, so the count reads "1 Dia". In editing modes it then shows the day.
void FrmAdmActivForm::CmbFecha_Change()
{
    const QDate dia = CmbFecha->date();
    if (!dia.isValid())
        return;
    Calendar1->setValue(dia);
    fijarRango(dia, dia);
    if (editando())
        VerunDiaX();
}

// In add or copy mode, the date's text is stored in the picker's tag before the usual change
// handling runs.
void FrmAdmActivForm::CmbFecha_LostFocus()
{
    if (agregandoOCopiando())
        platform::setTag(CmbFecha, TextoFecha(CmbFecha->date()));
    CmbFecha_Change();
}

// Sets both ends while m_fijandoRango is raised, so the two valueChanged signals return early
// instead of working from a half-set range (new start, old end). The rollback lowers the flag at
// the block's end, and one recount then runs with both ends in place.
void FrmAdmActivForm::fijarRango(const QDate& desde, const QDate& hasta)
{
    {
        const QScopedValueRollback<bool> juntos(m_fijandoRango, true);
        CmbFechaD->setValue(desde);
        CmbFechaH->setValue(hasta);
    }
    CmbFechaD_Change();
}

// The calendar's selection is set with its signals blocked, so SelChange does not fire back into
// Calendar1_SelChange. The count is inclusive: the 1st to the 3rd gives daysTo 2 + 1 = 3, "3
// Dias", and the same day gives "1 Dia".
void FrmAdmActivForm::CmbFechaD_Change()
{
    if (m_fijandoRango)
        return;
    skipOnError([&] {
        const QDate desde = CmbFechaD->date();
        const QDate hasta = CmbFechaH->date();
        if (!desde.isValid() || !hasta.isValid())
            return;
        {
            const QSignalBlocker bloqueo(Calendar1);
            Calendar1->setSelRange(desde, hasta);
        }
        const qint64 dias = desde.daysTo(hasta) + 1;
        TxtCntDias->setText(QString::number(dias) + (dias == 1 ? QStringLiteral(" Dia") : QStringLiteral(" Dias")));
    });
}

// Only in add or copy mode does the selection write back to the pickers and CmbFecha; a missing
// end counts as the start. CmbFecha_Change sets the range to one day, so it is called only for a
// one-day selection. The count is updated in every mode.
void FrmAdmActivForm::Calendar1_SelChange()
{
    const QDate desde = Calendar1->SelStart();
    const QDate hasta = Calendar1->SelEnd();
    if (agregandoOCopiando() && desde.isValid()) {
        CmbFechaD->setValue(desde);
        CmbFechaH->setValue(hasta.isValid() ? hasta : desde);
        CmbFecha->setValue(desde);
        if (!hasta.isValid() || desde == hasta)
            CmbFecha_Change();
    }
    skipOnError([&] {
        if (!desde.isValid())
            return;
        const qint64 dias = desde.daysTo(hasta.isValid() ? hasta : desde) + 1;
        TxtCntDias->setText(QString::number(dias) + (dias == 1 ? QStringLiteral(" Dia") : QStringLiteral(" Dias")));
    });
}

// Hands focus to CmdOK after a day is clicked, when the button exists and is enabled.
void FrmAdmActivForm::Calendar1_MouseUp()
{
    if (CmdOK && CmdOK->isEnabled())
        CmdOK->setFocus();
}

// ---- hour and state picture ----------------------------------------------

void FrmAdmActivForm::CmbHora_LostFocus()
{
    // The past test compares hours as text. This orders like the clock while both sides are
    // zero-padded in the same layout: today at 14:00:00, "09:30:00" is lower, so it is past and
    // gets Image3b. Any earlier date is past whatever the hour, and an invalid date never is.
    const QString hora = normalizeTypedTime(CmbHora->currentText());
    CmbHora->setEditText(hora);
    const QDateTime ahora = platform::now();
    const QDate dia = CmbFecha->date();
    const bool pasada = dia.isValid()
                        && (dia < ahora.date()
                            || (dia == ahora.date() && hora < ahora.time().toString(QStringLiteral("HH:mm:ss"))));
    ImgEstado->setPicture(pasada ? Image3b->Picture() : Image2b->Picture());
    // The "estado" property records which picture was chosen, as text, alongside the picture
    // itself.
    ImgEstado->setProperty("estado", pasada ? QStringLiteral("pasada") : QStringLiteral("proxima"));
}

// ---- priority and done ---------------------------------------------------

void FrmAdmActivForm::Opt_Click(int indice)
{
    // An index outside 0 to 2 falls back to Normal, so kPrioridades and Opt are never read out of
    // range.
    if (indice < 0 || indice > 2)
        indice = 0;
    TxtPrior->setText(QString::fromLatin1(kPrioridades[indice]));
    Opt[indice]->setChecked(true);
}

// Empty text leaves the buttons as they are. Otherwise the first character picks the button.
void FrmAdmActivForm::TxtPrior_Change()
{
    const QString texto = TxtPrior->text();
    if (texto.isEmpty())
        return;
    const QChar nivel = texto.at(0);
    // Only three levels exist: any other start selects Normal.
    const int indice = nivel >= u'0' && nivel <= u'2' ? nivel.digitValue() : 0;
    Opt[indice]->setChecked(true);
}

// While a row is being edited nothing is refreshed. Otherwise the graphic view is redrawn or the
// list repositioned, depending on GL_ModoGrafico.
void FrmAdmActivForm::refrescarVistaTrasMarca()
{
    if (editando())
        return;
    if (GL_ModoGrafico)
        RefrescarGrafico();
    else
        DtActividad_Reposition();
}

// ---- description and the three boxes -------------------------------------

void FrmAdmActivForm::TxtActiv_GotFocus()
{
    // Edicion item 8 is disabled while a description or contact box has focus. The undo copy is
    // taken on entry, so CmdUnDo brings back what the box held when it was focused.
    habilitarItemEdicion(8, false);
    skipOnError([&] { enfocarMarcoTipo(); });
    m_deshacerActiv = TxtActiv->toPlainText();
    fijarBotonDefecto(false);
}

// A new activity's description ends with a line break, so that its details
// start a line of their own; one break, however often the box is left.
void FrmAdmActivForm::TxtActiv_LostFocus()
{
    const QString texto = TxtActiv->toPlainText();
    // Example: "Llamar" becomes "Llamar\r\n". Leaving again finds a text ending in '\n' and adds
    // nothing. This happens only when adding a row, not when copying.
    if (GL_ModoEdicion == ModoAgregar && !texto.endsWith(QLatin1Char('\n')) && !texto.endsWith(QLatin1Char('\r')))
        TxtActiv->setPlainText(texto + QStringLiteral("\r\n"));
    fijarBotonDefecto(true);
}

void FrmAdmActivForm::Telefono_GotFocus(QLineEdit* caja)
{
    // Only the copy for the focused box is refreshed. The other two keep their earlier values.
    habilitarItemEdicion(8, false);
    if (caja == TxtTelefono)
        m_deshacerTelefono = caja->text();
    else if (caja == TxtCelular)
        m_deshacerCelular = caja->text();
    else
        m_deshacerEmail = caja->text();
}

void FrmAdmActivForm::Telefono_LostFocus()
{
    // Item 8 comes back on leaving only outside add and change modes; in those two modes it stays
    // disabled.
    if (GL_ModoEdicion != ModoAgregar && GL_ModoEdicion != ModoCambiar)
        habilitarItemEdicion(8, true);
}

void FrmAdmActivForm::Telefono_DblClick(QLineEdit* caja)
{
    // With no surname on the row, the user is asked for one. An empty answer becomes "Marcado
    // Directo", and the label is marked changed so the name is saved with the activity.
    if (LblApelli->text().isEmpty()) {
        LblApelli->setText(platform::InputBox(QStringLiteral("Ingrese el nombre de la persona a la que llama..."),
                                              QStringLiteral("Ingresar Nombre")));
        if (LblApelli->text().isEmpty())
            LblApelli->setText(QStringLiteral("Marcado Directo"));
        // The name given for the call becomes the activity's surname.
        DtActividad->setDataChanged(LblApelli);
    }
    GL_NumeroMarcar = caja->text();
    GL_NombreMarcar = LblApelli->text();
    // The globals are set even when the number has fewer than two characters; only the call is
    // skipped then.
    if (GL_NumeroMarcar.size() < 2)
        return;
    QObject* anfitrion = formByName(QStringLiteral("FrmSysLogin"));
    callFrameProcedureContained(QStringLiteral("MarcarTelefono"),
                                {QVariant::fromValue(anfitrion), GL_NumeroMarcar, GL_NombreMarcar, LblIdCnt->text(),
                                 GL_PortModem, GL_Modo, GL_Prefijo, true});
}

void FrmAdmActivForm::TxteMail_DblClick()
{
    // The three mail procedures run in order: open a session, send, close. Each gets the
    // FrmSysLogin form as its first argument.
    const QString direccion = TxteMail->text();
    if (direccion.size() < 2)
        return;
    const QVariant anfitrion = QVariant::fromValue<QObject*>(formByName(QStringLiteral("FrmSysLogin")));
    callFrameProcedureContained(QStringLiteral("IniciarSesionMail"), {anfitrion, false});
    callFrameProcedureContained(QStringLiteral("EnviarMail"),
                                {anfitrion, QStringLiteral("Hola !!!"), direccion, 1, true, QString(), QString()});
    callFrameProcedureContained(QStringLiteral("CerrarSesionMail"), {anfitrion});
    // Back from the mail as from any other window: an activity being typed
    // stays open.
    Form_Activate();
}

// All four copies are restored at once, whichever box was edited. Focus goes to whichever grid is
// enabled and visible; if both are, DBGrid0 is set last and ends up with it.
void FrmAdmActivForm::CmdUnDo_Click()
{
    TxtActiv->setPlainText(m_deshacerActiv);
    TxtTelefono->setText(m_deshacerTelefono);
    TxtCelular->setText(m_deshacerCelular);
    TxteMail->setText(m_deshacerEmail);
    CmdUnDo->setEnabled(false);
    if (FlxGrd0->isEnabled() && FlxGrd0->isVisible())
        FlxGrd0->setFocus();
    if (DBGrid0->isEnabled() && DBGrid0->isVisible())
        DBGrid0->view()->setFocus();
}

// What the row showed when it was displayed, or what a new row started
// with: undo never brings back a text kept for another row.
void FrmAdmActivForm::tomarCopiasDeshacer()
{
    // Called with the row's values on screen, this sets all four undo copies from what the boxes
    // show.
    m_deshacerActiv = TxtActiv->toPlainText();
    m_deshacerTelefono = TxtTelefono->text();
    m_deshacerCelular = TxtCelular->text();
    m_deshacerEmail = TxteMail->text();
}

// ---- link label -----------------------------------------------------------

void FrmAdmActivForm::LblIdCnt_Click()
{
    // A linked activity's category becomes current as the contacts open on
    // its contact, never before; an unlinked one only offers its own.
    skipOnError([&] {
        // The category is taken only when the label names no link and records exist. IrAContactos
        // runs in both cases.
        if (!NombraContacto(LblIdCnt->text()) && hayRegistros())
            TomarCategoriaDelRegistro(CategoriaDelVinculo(
                DtActividad->Recordset().Fields(QStringLiteral("ACT_IDAPLICA")).Value().toString()));
    });
    IrAContactos();
}

void FrmAdmActivForm::conectarDia()
{
    connect(Calendar1, &platform::MonthView::SelChange, this, [this] { Calendar1_SelChange(); });
    connect(Calendar1, &platform::MonthView::DateClick, this, [this](const QDate& d) { Calendar1_DateClick(d); });
    // vigilarCalendario marks and filters the day tables that exist now.
    vigilarCalendario();
    connect(CmdDiaAnt, &QPushButton::clicked, this, [this] { VerunDiaAnt(); });
    connect(CmdDiaSig, &QPushButton::clicked, this, [this] { VerunDiaSig(); });
}

// The calendar's day tables report a released button to the form (the
// calendar rebuilds them when its month columns change, so this runs again
// then).
void FrmAdmActivForm::vigilarCalendario()
{
    // The property marks viewports that already have the filter, so a repeated call skips them and
    // never installs it twice. Tables rebuilt for new month columns lack the mark and get picked
    // up. eventFilter recognises them by the same property.
    for (int c = 0; c < Calendar1->MonthColumns(); ++c)
        if (QCalendarWidget* cal = Calendar1->calendar(c)) {
            // One letter a weekday, as the narrow month needs.
            cal->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
            if (auto* tabla = cal->findChild<QTableView*>()) {
                QWidget* vista = tabla->viewport();
                if (vista->property("calendarioPlanificador").toBool())
                    continue;
                vista->setProperty("calendarioPlanificador", true);
                vista->installEventFilter(this);
            }
        }
}
