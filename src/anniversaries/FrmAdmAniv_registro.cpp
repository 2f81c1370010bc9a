// The record on screen: what each move of the data source shows (origin
// date and weekday, age, link), the editor's boxes, undo, dialling and mail
// from the boxes, and the OK and Cancel buttons that end an edit.
#include "anniversaries/FrmAdmAniv.h"

#include "anniversaries/anniversary_dates.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/db/dberror.h"
#include "platform/forms/control_keys.h"
#include "platform/forms/focus.h"
#include "platform/forms/forms_collection.h"
#include "platform/forms/keys.h"
#include "platform/services/clock.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/giving_up.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Edicion items the record display switches.
constexpr int kItemEliminar = 8;
// Index 12 is the link item whose caption mostrarVinculo switches between linking and relinking;
// 13 and 14 are enabled only while the row names a contact.
constexpr int kItemVincular = 12;
constexpr int kItemDesvincular = 13;
constexpr int kItemIrContacto = 14;
// The drop-down button of the consultations bar.
constexpr int kBotonVinculo = 6;

// The hidden start-up form hosts the modem and the mail session.
QObject* formularioInicio()
{
    // A FrmSysLogin already in the forms collection is used as it is; only when none is found
    // there is formByName asked for it.
    if (platform::Form* f = platform::Forms.byName(QStringLiteral("FrmSysLogin")))
        return f;
    return formByName(QStringLiteral("FrmSysLogin"));
}

// Only the add and change modes count as editing; any other mode reads as browsing, and the focus
// handlers then give Delete back.
bool editando() { return GL_ModoEdicion == ModoAgregar || GL_ModoEdicion == ModoCambiar; }

} // namespace

// Every record box shows and writes its field of the current row.
void FrmAdmAnivForm::enlazarCampos()
{
    // Each box is tied to its column by name, so showing a new field means adding one pair here.
    const struct {
        QWidget* control;
        const char* campo;
    } enlaces[] = {
        {TxtDia, "ANI_DIA"},           {TxtMes, "ANI_MES"},           {TxtAño, "ANI_AÑO"},
        {TxtNomMes, "ANI_NOMMES"},     {TxtAniv, "ANI_MOTIVO"},       {TxtTelefono, "ANI_TELEFONO"},
        {TxtCelular, "ANI_CELULAR"},   {TxteMail, "ANI_EMAIL"},       {LblIdCnt, "ANI_VINCULO"},
        {LblIDAplicaVin, "ANI_IDAPLICA"}, {LblApelli, "ANI_APELLI"}, {ChkNoAvisar, "ANI_NOAVISAR"},
    };
    for (const auto& e : enlaces)
        DtAniversario->bind(e.control, QString::fromUtf8(e.campo));
}

void FrmAdmAnivForm::conectarRegistro()
{
    // Binding comes first because the Reposition handler reads day, month and year back from the
    // bound boxes rather than from the recordset.
    enlazarCampos();
    connect(DtAniversario, &platform::DataControl::Reposition, this, [this] { DtAniversario_Reposition(); });
    // The driver's message text is dropped; only its number reaches MostrarErrorBase, with the
    // form's own wording.
    connect(DtAniversario, &platform::DataControl::Error, this,
            [this](int numero, const QString&) { MostrarErrorBase(qint16(numero), QStringLiteral("este Aniversario ")); });
    connect(CmbFecha, &platform::DatePicker::Change, this, [this] { CmbFecha_Change(); });
    // Change and Click run the same handler, so picking the date already shown still rewrites the
    // three date boxes.
    connect(CmbFecha, &platform::DatePicker::Click, this, [this] { CmbFecha_Change(); });
    connect(Calendar1, &platform::MonthView::DateClick, this, [this](const QDate& d) { Calendar1_DateClick(d); });

    platform::onGotFocus(TxtAniv, [this] { TxtAniv_GotFocus(); });
    platform::onLostFocus(TxtAniv, [this] { TxtAniv_LostFocus(); });
    // Every change, typed or set by code, turns undo on; this is why Reposition and CmdUnDo_Click
    // switch it off only after they have filled the boxes.
    connect(TxtAniv, &QPlainTextEdit::textChanged, this, [this] { CmdUnDo->setEnabled(true); });
    const QList<QPair<QLineEdit*, QString*>> cajas = {
        {TxtTelefono, &m_copiaTelefono}, {TxtCelular, &m_copiaCelular}, {TxteMail, &m_copiaEmail}};
    for (const auto& [caja, copia] : cajas) {
        // The structured bindings are copied into plain locals because a lambda cannot capture
        // them before C++20.
        QLineEdit* c = caja;
        QString* k = copia;
        // On focus each box saves its text into its own copy, so undo returns it to what it held
        // when entered, not when the row was loaded.
        platform::onGotFocus(c, [this, c, k] { Caja_GotFocus(c, k); });
        platform::onLostFocus(c, [this] { Caja_LostFocus(); });
        connect(c, &QLineEdit::textChanged, this, [this] { CmdUnDo->setEnabled(true); });
    }
    conectarBotones();
}

void FrmAdmAnivForm::conectarBotones()
{
    connect(CmdUnDo, &QPushButton::clicked, this, [this] { CmdUnDo_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    connect(CmdMesAnt, &QPushButton::clicked, this, [this] { VerunMesAnt(); });
    connect(CmdMesSig, &QPushButton::clicked, this, [this] { VerunMesSig(); });
    connect(CmdPri, &QPushButton::clicked, this, [this] { IrPrimero(*this, DtAniversario->Recordset()); });
    connect(CmdAnt, &QPushButton::clicked, this, [this] { IrAnterior(*this, DtAniversario->Recordset()); });
    connect(CmdSig, &QPushButton::clicked, this, [this] { IrSiguiente(*this, DtAniversario->Recordset()); });
    connect(CmdUlti, &QPushButton::clicked, this, [this] { IrUltimo(*this, DtAniversario->Recordset()); });

    connect(DBGrid0, &platform::DBGrid::AfterColUpdate, this, [this](int c) { DBGrid0_AfterColUpdate(c); });
    connect(DBGrid0, &platform::DBGrid::DblClick, this, [this] { VerDesdeunMes(); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int k, int s) { DBGrid0_KeyDown(k, s); });
    // Only button code 2 opens the context menu; other buttons do nothing here.
    connect(DBGrid0, &platform::DBGrid::MouseUp, this, [this](int boton, int, int, int) {
        if (boton == 2)
            menuContextual();
    });
    // Enter, Esc and Ctrl+R are the search box's own: the form's OK and
    // Cancel never see them there.
    platform::onKeyDown(CmbBusca, [this](int& tecla, int shift) {
        // Ctrl+R arrives as 'R' with the Ctrl bit in shift and is handled; a plain R, or any other
        // key, goes on to the combo box untouched.
        const bool propia = tecla == platform::vbKeyReturn || tecla == platform::vbKeyEscape
            || (tecla == 'R' && (shift & platform::vbCtrlMask));
        if (!propia)
            return;
        CmbBusca_KeyDown(tecla, shift);
        // The handler still sees the real key; zeroing it afterwards is what keeps the key from
        // the form.
        tecla = 0;
    });
    platform::onGotFocus(CmbBusca, [this] {
        habilitarEdicion(kItemEliminar, false);
        SeleccionarTexto(CmbBusca);
    });
    Frame1->installEventFilter(this);
    windowIfLoaded()->installEventFilter(this);
    // Esc triggers Cancel and Enter triggers OK, unless a focus handler has taken the default
    // button away for the time being.
    setCancelButton(CmdCancel);
    setDefaultButton(CmdOK);
}

// ---- showing the current record ---------------------------------------------------

void FrmAdmAnivForm::DtAniversario_Reposition()
{
    // Each step has its own skipOnError so a missing menu or toolbar stops only that step and the
    // rest of the record still shows.
    skipOnError([&] {
        habilitarEdicion(kItemVincular, true);
        TBarCons->setButtonMenuEnabled(kBotonVinculo, 1, true);
    });
    skipOnError([&] { mostrarVinculo(); });
    skipOnError([&] { CmdUnDo->setEnabled(false); });
    // The origin is rebuilt from the bound boxes; when it is invalid the picker keeps its previous
    // date, and the label and calendar below follow that date.
    const QDate origen = fechaDeNumeros(TxtDia->text(), TxtMes->text(), TxtAño->text());
    skipOnError([&] {
        if (origen.isValid())
            CmbFecha->setValue(origen);
    });
    skipOnError([&] {
        m_edad = edadAniversario(numeroDeTexto(TxtMes->text()), numeroDeTexto(TxtDia->text()),
                                 numeroDeTexto(TxtAño->text()), platform::today());
        // A row without a date (a new one, an empty view) has no age to show.
        LblAños->setText(origen.isValid() ? QString::number(m_edad) + QStringLiteral(" Años") : QString());
    });
    skipOnError([&] {
        // These copies are what undo restores until a box's focus handler replaces one.
        m_copiaMotivo = TxtAniv->toPlainText();
        m_copiaTelefono = TxtTelefono->text();
        m_copiaCelular = TxtCelular->text();
        m_copiaEmail = TxteMail->text();
    });
    skipOnError([&] { LblFechaHoy->setText(textoFechaLarga(fechaPicker())); });
    skipOnError([&] { mostrarFechaCalendario(fechaPicker()); });
    skipOnError([&] { MostrarPosicion(*this, DtAniversario->Recordset()); });
}

void FrmAdmAnivForm::mostrarVinculo()
{
    // The label is white when the row names a contact and grey otherwise; the unlink and go-to
    // items and toolbar entries 2 and 3 follow the same flag.
    const bool vinculado = NombraContacto(LblIdCnt->text());
    LblIdCnt->setStyleSheet(vinculado ? QStringLiteral("background: rgb(255, 255, 255)")
                                      : QStringLiteral("background: rgb(224, 224, 224)"));
    const QString texto = vinculado ? QStringLiteral("ReVincular con un Contacto") : QStringLiteral("Vincular con un Contacto");
    if (QAction* item = itemEdicion(kItemVincular))
        item->setText(texto);
    TBarCons->setButtonMenuText(kBotonVinculo, 1, texto);
    habilitarEdicion(kItemDesvincular, vinculado);
    habilitarEdicion(kItemIrContacto, vinculado);
    TBarCons->setButtonMenuEnabled(kBotonVinculo, 2, vinculado);
    TBarCons->setButtonMenuEnabled(kBotonVinculo, 3, vinculado);
}

// The calendar shows this year's day of the anniversary.
void FrmAdmAnivForm::mostrarFechaCalendario(const QDate& fecha)
{
    if (!fecha.isValid())
        return;
    // The origin date is set first so the calendar still has a valid day when this year's date
    // cannot be built.
    Calendar1->setValue(fecha);
    // For example, with an origin of 2000-02-29 and a current year of 2023, QDate(2023, 2, 29) is
    // invalid, so the calendar stays on 2000-02-29.
    const QDate esteAnio(platform::today().year(), fecha.month(), fecha.day());
    if (esteAnio.isValid())
        Calendar1->setValue(esteAnio);
}

// With no picker the date is invalid, and callers treat that as no date at all.
QDate FrmAdmAnivForm::fechaPicker() const { return CmbFecha ? CmbFecha->date() : QDate(); }

QAction* FrmAdmAnivForm::itemEdicion(int indice)
{
    auto* mdi = qobject_cast<MDITalvenForm*>(VentanaPrincipal());
    // When the main window is not the loaded MDI form with menus, there is no item, and
    // habilitarEdicion quietly does nothing.
    if (!mdi || !mdi->IsLoaded() || !mdi->Menus())
        return nullptr;
    return mdi->Menus()->item(QStringLiteral("MnuEdicion"), indice);
}

void FrmAdmAnivForm::habilitarEdicion(int item, bool on)
{
    if (QAction* a = itemEdicion(item))
        a->setEnabled(on);
}

// ---- picking the origin date ---------------------------------------------------------

void FrmAdmAnivForm::CmbFecha_Change()
{
    const QDate fecha = fechaPicker();
    skipOnError([&] {
        // Writing the picker's date into the bound boxes is what changes the row's day, month and
        // year fields.
        TxtMes->setText(QString::number(fecha.month()));
        TxtDia->setText(QString::number(fecha.day()));
        TxtAño->setText(QString::number(fecha.year()));
    });
    // The tag keeps the chosen date so CmdOK_Click can put the picker back on it after the
    // refresh.
    skipOnError([&] { platform::setTag(CmbFecha, fechaEnTag(fecha)); });
    skipOnError([&] { LblFechaHoy->setText(textoFechaLarga(fecha)); });
    skipOnError([&] {
        if (fecha.isValid())
            Calendar1->setValue(fecha);
    });
    // While adding or changing, the preview grid shows the rows of the newly chosen month.
    if (editando())
        VerunMesX();
}

// ---- the boxes ------------------------------------------------------------------------

void FrmAdmAnivForm::TxtAniv_GotFocus()
{
    // Delete is switched off while a box is being typed in, so the menu cannot delete the row
    // under it.
    habilitarEdicion(kItemEliminar, false);
    // Enter makes a new line in the reason.
    setDefaultButton(nullptr);
}

void FrmAdmAnivForm::TxtAniv_LostFocus()
{
    if (!editando())
        habilitarEdicion(kItemEliminar, true);
    // Leaving the reason box gives Enter back to OK.
    setDefaultButton(CmdOK);
}

void FrmAdmAnivForm::Caja_GotFocus(QLineEdit* caja, QString* copia)
{
    habilitarEdicion(kItemEliminar, false);
    *copia = caja->text();
}

void FrmAdmAnivForm::Caja_LostFocus()
{
    if (!editando())
        habilitarEdicion(kItemEliminar, true);
}

void FrmAdmAnivForm::CmdUnDo_Click()
{
    skipOnError([&] {
        // A reason typed into the list's cell is in the edit buffer.
        db::Recordset& rs = DtAniversario->Recordset();
        // In browse mode the field is left alone and only the boxes are reset.
        if (rs.EditMode() != db::Recordset::EditNone)
            rs.Fields(QStringLiteral("ANI_MOTIVO")).setValue(m_copiaMotivo);
    });
    skipOnError([&] { TxtAniv->setPlainText(m_copiaMotivo); });
    skipOnError([&] { TxtTelefono->setText(m_copiaTelefono); });
    skipOnError([&] { TxtCelular->setText(m_copiaCelular); });
    skipOnError([&] { TxteMail->setText(m_copiaEmail); });
    // This comes last because restoring the texts above has just switched undo back on.
    skipOnError([&] { CmdUnDo->setEnabled(false); });
    skipOnError([&] {
        // Focus goes back to the list only when it can take it.
        if (DBGrid0->isEnabled() && DBGrid0->isVisible())
            DBGrid0->setFocus();
    });
}

void FrmAdmAnivForm::punteroSobre(QWidget* control)
{
    if (control == TxtTelefono || control == TxtCelular || control == TxteMail) {
        auto* caja = static_cast<QLineEdit*>(control);
        // A one-character text such as "5" gets neither the hand pointer nor the tip, which
        // matches the two-character minimum for dialling and mail.
        if (caja->text().size() > 1) {
            platform::setMousePointer(caja, platform::vbCustom);
            caja->setToolTip(caja == TxteMail ? QStringLiteral("<DblClick> Envia Correo.")
                                              : QStringLiteral("<DblClick> Marca el Numero."));
        }
    } else if (control == LblIdCnt) {
        // The tip is cleared first so an unlinked row does not keep the tip left by a linked one.
        LblIdCnt->setToolTip(QString());
        if (NombraContacto(LblIdCnt->text())) {
            platform::setMousePointer(LblIdCnt, platform::vbCustom);
            LblIdCnt->setToolTip(QStringLiteral("<Click> Ir al Contacto Vinculado."));
        }
    } else if (control == LblAplica || control == ImgLogo || control == Calendar1 || qobject_cast<QPushButton*>(control)) {
        platform::setMousePointer(control, platform::vbCustom);
    }
}

// ---- dialling and mail ----------------------------------------------------------------

void FrmAdmAnivForm::Telefono_DblClick(QLineEdit* caja)
{
    // The globals are set before the length check, so even a number too short to dial replaces the
    // one kept last.
    GL_NumeroMarcar = caja->text();
    GL_NombreMarcar = LblApelli->text();
    if (GL_NumeroMarcar.size() < 2)
        return;
    callFrameProcedureContained(QStringLiteral("MarcarTelefono"),
                                {QVariant::fromValue(formularioInicio()), GL_NumeroMarcar, GL_NombreMarcar, QString(),
                                 GL_PortModem, GL_Modo, GL_Prefijo, true});
}

void FrmAdmAnivForm::TxteMail_DblClick()
{
    const QString direccion = TxteMail->text();
    if (direccion.size() < 2)
        return;
    const QVariant anfitrion = QVariant::fromValue(formularioInicio());
    // The session is opened, the mail sent and the session closed in that order, all on the
    // start-up form.
    callFrameProcedureContained(QStringLiteral("IniciarSesionMail"), {anfitrion, false});
    callFrameProcedureContained(QStringLiteral("EnviarMail"), {anfitrion, QStringLiteral("Hola !!!"), direccion, 1,
                                                                  true, QString(), QString()});
    callFrameProcedureContained(QStringLiteral("CerrarSesionMail"), {anfitrion});
    // Back from the mail as from any other window: an anniversary being
    // typed stays open.
    Form_Activate();
}

// ---- the list -------------------------------------------------------------------------

void FrmAdmAnivForm::DBGrid0_AfterColUpdate(int columna)
{
    CmdUnDo->setEnabled(true);
    // Enter goes on making lines while the reason's cell is edited.
    if (columna != 2)
        setDefaultButton(CmdOK);
}

void FrmAdmAnivForm::DBGrid0_KeyDown(int keyCode, int shift)
{
    // Shift is ignored, so Ctrl+End behaves like End.
    Q_UNUSED(shift);
    switch (keyCode) {
    case platform::vbKeyEnd: IrUltimo(*this, DtAniversario->Recordset()); break;
    case platform::vbKeyHome: IrPrimero(*this, DtAniversario->Recordset()); break;
    case platform::vbKeyLeft:
        // Left and Right step through months only while the month buttons are on, which the views
        // turn on just for month views.
        if (CmdMesAnt->isEnabled() || CmdMesSig->isEnabled())
            VerunMesAnt();
        break;
    case platform::vbKeyRight:
        if (CmdMesAnt->isEnabled() || CmdMesSig->isEnabled())
            VerunMesSig();
        break;
    default: break;
    }
}

// ---- OK and Cancel ------------------------------------------------------------------

void FrmAdmAnivForm::CmdOK_Click()
{
    // If a box fails its check, nothing is written and the edit stays open.
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    // Saving while it runs; a save that fails, in whatever way, leaves the
    // edit open in its own mode again.
    EditMode::Step grabando(editMode(), ModoInactivo);
    try {
        const QDate hoy = platform::today();
        // Every save stamps the modification date with today.
        TxtFecMod->setText(db::Variant(hoy).toString());
        TxtNomMes->setText(ObtenerNombreMes(qint16(numeroDeTexto(TxtMes->text()))));
        db::Recordset& rs = DtAniversario->Recordset();
        // Priority is reset to normal on every save.
        rs.Fields(QStringLiteral("ANI_PRIOR")).setValue(QStringLiteral("0-Normal"));
        const QDate origen = fechaPicker();
        // Without a valid origin the week field keeps the value it had.
        if (origen.isValid())
            rs.Fields(QStringLiteral("ANI_SEMANA")).setValue(semanaDelAnio(origen));
        // The origin date is one value however many fields hold it: a date
        // changed here goes whole, and one the contacts' birthday stored
        // meanwhile stays whole.
        rs.WriteTogether({QStringLiteral("ANI_DIA"), QStringLiteral("ANI_MES"), QStringLiteral("ANI_AÑO")},
                         {QStringLiteral("ANI_NOMMES"), QStringLiteral("ANI_SEMANA")});
        // A row without a link carries the category it was last saved in.
        if (LblIdCnt->text().isEmpty())
            LblIDAplicaVin->setText(categoria());
        // Both tags are set before Update; VerunMes2 reads the month tag and the picker is
        // restored from the date tag once the refresh has moved the row.
        platform::setTag(CmbFecha, fechaEnTag(origen));
        platform::setTag(TxtMes, TxtMes->text());
        // Update comes last, after every field and box holds its final value.
        rs.Update();
    } catch (const platform::ClassicError& e) {
        MostrarErrorBase(qint16(e.number()), QStringLiteral(" El ") + textoFechaCorta(fechaPicker()));
        return;
    } catch (...) {
        // Errors that are not classic ones are reported with number -1.
        MostrarErrorBase(-1, QStringLiteral(" El ") + textoFechaCorta(fechaPicker()));
        return;
    }
    // The row is stored: what follows only brings the views up to date.
    skipOnError([&] {
        // The program-wide recordset may sit on a connection another form
        // has since closed; it is opened again then.
        try {
            GL_RsDAniversario.Requery();
        } catch (const db::DbError&) {
            // The query is released and the base opened again instead of failing the save, which
            // has already been stored.
            LiberarConsulta(GL_RsDAniversario);
            abrirBase();
        }
    });
    skipOnError([&] { DtAniversario->Refresh(); });
    // A row has just been stored, so the table is no longer empty.
    GL_TablaVacia = 0;
    // The view shows the saved month from its tag, because after the refresh the boxes show the
    // first row of the view.
    skipOnError([&] { VerunMes2(); });
    skipOnError([&] { CmbFecha->setValue(fechaDeTag(platform::Tag(CmbFecha))); });
    // ActivarModulo runs outside skipOnError, so a failure in it is not swallowed here.
    ActivarModulo();
    skipOnError([&] {
        // Month stepping is turned on because the view after saving is a one-month view.
        CmdMesAnt->setEnabled(true);
        CmdMesSig->setEnabled(true);
    });
}

void FrmAdmAnivForm::CmdCancel_Click()
{
    // If discarding the buffer fails, ActivarModulo still runs and the edit still ends.
    skipOnError([&] { DtAniversario->Recordset().CancelUpdate(); });
    skipOnError([&] { ActivarModulo(); });
}
