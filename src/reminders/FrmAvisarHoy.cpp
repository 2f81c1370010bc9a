/*
 * Implements the quick reminder form. On load it opens the database, the shared DActividad query
 * and a hidden data control on DActividad. On each activation it resets the note to its "HACER
 * HOY: " prefix, shows today's date and puts the current time in the hour box, selected. "Activar"
 * normalises and checks the hour, then grabar adds a row through the data control, moving the
 * seconds on a duplicate key. Esc or losing the activation unloads without storing, and the unload
 * releases the data control, the query and the database in that order.
 */
#include "reminders/FrmAvisarHoy.h"

#include "frame/module_form.h"
#include "planner/activity_fields.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "reminders/reminder_controls.h"
#include "shared/hour_box.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/dialog_buttons.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

using platform::tw;

namespace {

// The least width and height in twips the form may be resized to; both go to keepLeastSize.
constexpr int kAnchoMinimo = 3000;
constexpr int kAltoMinimo = 1000;
const QString kInicioMensaje = QStringLiteral("HACER HOY: ");
constexpr int kCritico = 0 + 16; // OK button, critical icon

// Puts a value into the named field of the recordset's current row, which here is always the row
// AddNew began.
void escribir(db::Recordset& rs, const char* nombre, const db::Variant& valor)
{
    rs.Fields(QString::fromUtf8(nombre)).setValue(valor);
}

} // namespace

// Key preview lets Form_KeyDown see Esc before the focused control does.
FrmAvisarHoyForm::FrmAvisarHoyForm() : Form(QStringLiteral("FrmAvisarHoy"))
{
    setKind(Kind::ToolWindow);
    setBorder(Border::Sizable);
    setDesignSize(4680, 2220);
    setCaption(QStringLiteral("Avisos de Actividades para hoy"));
    setKeyPreview(true);
}

void FrmAvisarHoyForm::createControls(QWidget* w)
{
    platform::fillBackground(w, Qt::white);
    LblFechaHoy = createControlAt<QLabel>(w, "LblFechaHoy", 0, 40, 4695, 240);
    LblFechaHoy->setAlignment(Qt::AlignCenter);
    QFont subrayada = classicFace("Verdana", 9.75);
    subrayada.setUnderline(true);
    LblFechaHoy->setFont(subrayada);
    setControlColours(LblFechaHoy, QColor(0, 128, 0));
    LblFechaHoy->setToolTip(QStringLiteral("<Click> Ver Resumen del dia seleccionado"));

    Label1 = createControlAt<QLabel>(w, "Label1", 1200, 405, 495, 255);
    Label1->setText(QStringLiteral("Hora"));
    Label1->setFont(classicFace("MS Sans Serif", 8.25));
    setControlColours(Label1, QColor(0, 0, 128));

    CmbHora = createControlAt<QComboBox>(w, "CmbHora", 1680, 360, 1680, 315);
    CmbHora->setEditable(true);
    CmbHora->setInsertPolicy(QComboBox::NoInsert);
    CmbHora->setFont(classicFace("Verdana", 8.25));
    CmbHora->setToolTip(QStringLiteral("Ingrese la hora sin necesidad de separadores. ej: 1430"));
    // Lists the 96 quarter hours of a day: quarter 37 gives hour 37/4 = 9 and minute 37%4*15 = 15,
    // shown as "09:15".
    for (int cuarto = 0; cuarto < 96; ++cuarto)
        CmbHora->addItem(QStringLiteral("%1:%2")
                             .arg(cuarto / 4, 2, 10, QLatin1Char('0'))
                             .arg(cuarto % 4 * 15, 2, 10, QLatin1Char('0')));

    TxtMensaje = createControlAt<QPlainTextEdit>(w, "TxtMensaje", 0, 720, 4695, 1035);
    TxtMensaje->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the note instead of typing a tab into it.
    TxtMensaje->setTabChangesFocus(true);
    TxtMensaje->setToolTip(QStringLiteral("<Dbl.Click> Cierra el Detalle"));

    CmdSalir = graphicButton(w, QStringLiteral("CmdSalir"), QStringLiteral("&Activar"), QStringLiteral("appointment-new"));
    CmdSalir->setGeometry(tw(3120, 1800, 1455, 375));
    CmdSalir->setToolTip(QStringLiteral("Confirmar Aviso"));
    // Enter reaches "Activar" as the form's default button, not as a button that took the focus.
    CmdSalir->setAutoDefault(false);
    setDefaultButton(CmdSalir);

    // Only a new row goes through it: no arrows to move about the table.
    DtActividad = createControlAt<platform::DataControl>(w, "DtActividad", 120, 1800, 1260, 345);
    DtActividad->hide();

    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    // The box follows the shared hour rules, and on losing the focus its text is normalised.
    followHourBoxRules(CmbHora, [this] { CmbHora_LostFocus(); });
    // The cursor goes to the end, so typing follows the "HACER HOY: " prefix instead of replacing
    // it.
    platform::onGotFocus(TxtMensaje, [this] { TxtMensaje->moveCursor(QTextCursor::End); });
}

// The size remembered here is the base from which Form_Resize measures how far to move and stretch
// the controls.
void FrmAvisarHoyForm::recordarTamano()
{
    m_anchoPrevio = Width();
    m_altoPrevio = Height();
}

void FrmAvisarHoyForm::Form_Load()
{
    recordarTamano();
    // Centres the form on the main window: a main window at left 1000 and width 12000 puts this
    // 4680-wide form at 1000 + (12000 - 4680) / 2 = 4660.
    if (platform::Form* mdi = VentanaPrincipal(); mdi && mdi->IsLoaded())
        skipOnError([&] { Move(mdi->Left() + (mdi->Width() - Width()) / 2, mdi->Top() + (mdi->Height() - Height()) / 2); });
    // Each block runs under skipOnError, so a failure opening the database does not keep the data
    // control from being set up.
    skipOnError([&] {
        AbrirBase(LK_DB, LK_DataBase);
        AbrirConsulta(LK_DB, GL_RsDActividad, QStringLiteral("DActividad"));
    });
    skipOnError([&] {
        DtActividad->setDatabaseName(GL_RutaBase);
        DtActividad->setPassword(PasswordBases());
        DtActividad->setRecordSource(QStringLiteral("Select * From DActividad Order by ACT_FECHA,ACT_HORAD"));
        DtActividad->Refresh();
    });
}

void FrmAvisarHoyForm::Form_Activate()
{
    // Each activation starts the note from the prefix on a green-tinted background.
    TxtMensaje->setPlainText(kInicioMensaje);
    QPalette p = TxtMensaje->palette();
    p.setColor(QPalette::Base, QColor(216, 235, 222));
    TxtMensaje->setPalette(p);
    recordarTamano();
    LblFechaHoy->setText(FormatearFechaLarga(platform::today()));
    // The current time of day is the hour offered; selecting it makes the hour typed replace it.
    CmbHora->setEditText(FormatearHoraHMS(platform::timeOfDay().toString(QStringLiteral("HH:mm:ss"))));
    CmbHora->setFocus();
    SeleccionarTexto(CmbHora); // the hour typed replaces the one shown
}

void FrmAvisarHoyForm::CmbHora_LostFocus()
{
    // An error from normalizeTypedTime is skipped, leaving the text as it was typed.
    skipOnError([&] { CmbHora->setEditText(normalizeTypedTime(CmbHora->currentText())); });
}

// ---- "Activar" ----------------------------------------------------------

void FrmAvisarHoyForm::CmdSalir_Click()
{
    // Normalises first, so the check, the Tag and the stored row all see the text the box shows.
    CmbHora_LostFocus();
    const QString texto = CmbHora->currentText();
    const QTime hora = typedTime(texto);
    if (!hora.isValid()) {
        // Stored without a start time the reminder would never sound.
        platform::MsgBox(QStringLiteral("ERROR: ") + texto + QStringLiteral(" no es una Hora valida.\r\n")
                             + QStringLiteral("Ingrese la hora sin necesidad de separadores. ej: 1430"),
                         kCritico, QStringLiteral("Error de Datos.."));
        // After the error, the focus goes back to the hour so it can be typed again.
        skipOnError([&] { CmbHora->setFocus(); });
        return;
    }
    // The Tag keeps the accepted text: grabar builds other seconds from its first six characters
    // and names the reminder by its first five.
    platform::setTag(CmbHora, texto);
    if (grabar(hora))
        Unload();
    else
        skipOnError([&] { CmbHora->setFocus(); });
}

// Stores the reminder at hora, or when another activity of today starts at
// that second, at another second of the same minute: first the second on
// the clock, then the ones after it. False, with the reason shown, when
// the row could not be stored.
bool FrmAvisarHoyForm::grabar(const QTime& hora)
{
    // Adds the new row, with every field set before the first Update.
    db::Recordset& rs = DtActividad->Recordset();
    const QDate hoy = platform::today();
    const QString guardada = platform::Tag(CmbHora);
    try {
        rs.AddNew();
        escribir(rs, "ACT_FECHA", db::Variant(hoy));
        escribir(rs, "ACT_HORAD", db::Variant(hora));
        escribir(rs, "ACT_TIPOACT", db::Variant(QStringLiteral("HACER HOY")));
        escribir(rs, "ACT_ACTIVIDAD", db::Variant(platform::MultiLineText(TxtMensaje) + QStringLiteral("\r\n")));
        escribir(rs, "ACT_PRIOR", db::Variant(QStringLiteral("1-Media")));
        escribir(rs, "ACT_IDAPLICA", LK_IdAplica.isEmpty() ? db::Variant::null() : db::Variant(LK_IdAplica));
        setActivityDateFields(rs, hoy);
        for (const char* nombre : {"ACT_FECDES", "ACT_FECHAS", "ACT_FECALT", "ACT_FECMOD"})
            escribir(rs, nombre, db::Variant(hoy));
        // The seconds tried after a duplicate start from the clock's second: with "14:30:00" and
        // the clock at second 55, the first retry stores "14:30:55", the sixth "14:31:00"… no,
        // "14:30:00" again, since (55 + 5) % 60 = 0.
        const int desde = platform::timeOfDay().second();
        for (int intento = 0;; ++intento) {
            try {
                rs.Update();
                return true;
            } catch (const db::DbError& e) {
                // At most 61 updates: the hour itself, then the 60 seconds of its minute; a 61st
                // failure, or any error other than a duplicate key, goes to the handlers below.
                if (e.number() != db::ErrDuplicateKey || intento >= 60)
                    throw;
            }
            const QString otra = guardada.left(6) + QStringLiteral("%1").arg((desde + intento) % 60, 2, 10, QLatin1Char('0'));
            // The box shows each second tried, so it ends showing the hour actually stored.
            CmbHora->setEditText(otra);
            escribir(rs, "ACT_HORAD", db::Variant(typedTime(otra)));
        }
    } catch (const db::DbError& e) {
        // Cancelling discards the unfinished row, so the recordset does not stay in add mode; an
        // error while cancelling is skipped.
        skipOnError([&] { rs.CancelUpdate(); });
        MostrarErrorBase(qint16(e.number()), QStringLiteral("El Aviso de hoy a las ") + guardada.left(5));
    } catch (const std::exception&) {
        skipOnError([&] { rs.CancelUpdate(); });
        // An error that is not a database error is shown with number 0.
        MostrarErrorBase(0, QStringLiteral("el Aviso de hoy a las ") + guardada.left(5));
    }
    return false;
}

// ---- leaving ------------------------------------------------------------

void FrmAvisarHoyForm::Form_Deactivate() { Unload(); }

void FrmAvisarHoyForm::Form_KeyDown(int& keyCode, int shift)
{
    Q_UNUSED(shift);
    // Esc leaves it, as clicking elsewhere does: nothing stored.
    if (keyCode == platform::vbKeyEscape) {
        // Zeroing the key code keeps Esc from going on to the control with the focus.
        keyCode = 0;
        Unload();
    }
}

void FrmAvisarHoyForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // The data control is closed first, then the shared query is released, then the database.
    CerrarBaseControl(DtActividad.data());
    LiberarConsulta(GL_RsDActividad);
    // Only this window's hold is let go: an opener's handle stays the
    // opener's.
    CerrarBase(LK_DB);
}

void FrmAvisarHoyForm::Form_Resize()
{
    // When keepLeastSize returns false, nothing moves and the remembered size stays as it was.
    if (!keepLeastSize(*this, kAnchoMinimo, kAltoMinimo, m_anchoPrevio, m_ajustando))
        return;
    // The change in twips since the last layout: widened by 600, the date label and note grow by
    // 600, Label1 and the hour box shift by 300, and the button moves 600 to the right.
    const int dW = Width() - m_anchoPrevio;
    const int dH = Height() - m_altoPrevio;
    skipOnError([&] { LblFechaHoy->resize(LblFechaHoy->width() + tw(dW), LblFechaHoy->height()); });
    for (QWidget* c : {static_cast<QWidget*>(Label1.data()), static_cast<QWidget*>(CmbHora.data())})
        skipOnError([&] { c->move(c->x() + tw(dW / 2), c->y()); });
    skipOnError([&] { TxtMensaje->resize(TxtMensaje->width() + tw(dW), TxtMensaje->height() + tw(dH)); });
    skipOnError([&] { CmdSalir->move(CmdSalir->x() + tw(dW), CmdSalir->y() + tw(dH)); });
    // The new size becomes the base for the next resize.
    recordarTamano();
}
