// What the card's fields and icons do when clicked: a phone is dialled, an
// e-mail address gets a message, a web address opens in the browser
// window, the birth date opens the anniversaries, the surname and the
// first two icons start an activity plan or a movement for the contact;
// and the photo (choose, remove, view, its menu) and the notes (one text in
// two boxes, with undo).
#include "contacts/FrmAdmCnt.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/widgets/classicprops.h"
#include "platform/forms/focus.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/picturebox.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

namespace {

// Each action is handed to AccionCampo as an int and cast back there. Marcar and MarcarSinPrefijo
// run the same dialling and differ only in the last argument given to MarcarTelefono.
enum class Accion { Marcar, MarcarSinPrefijo, Correo, Web, Cumple };

// Pairs a label's object name, as findControl looks it up, with the action a left click on that
// label runs.
struct CampoActivo {
    const char* etiqueta;
    Accion accion;
};

// The labels that act when clicked.
constexpr CampoActivo kCampos[] = {
    {"Label23", Accion::Marcar},          {"Label36", Accion::Marcar},         {"Label24", Accion::Marcar},
    {"Label28", Accion::Marcar},          {"Label37", Accion::Marcar},         {"Label29", Accion::Marcar},
    {"LblExt(0)", Accion::MarcarSinPrefijo}, {"LblExt(1)", Accion::MarcarSinPrefijo},
    {"Label25", Accion::Correo},          {"Label30", Accion::Correo},         {"Label26", Accion::Web},
    {"Label31", Accion::Web},             {"Label1", Accion::Cumple},
};

// The label each action icon repeats (icons 0 and 1 start a plan or a
// movement, 12 and 13 do nothing).
constexpr const char* kEtiquetaDeIcono[] = {nullptr,   nullptr,   "Label23", "Label24", "Label25", "Label26", "Label28",
                                             "Label29", "Label30", "Label31", "Label36", "Label37", nullptr,   nullptr};

// Looked up again on each call and passed as the first argument of MarcarTelefono.
QObject* anfitrion() { return formByName(QStringLiteral("FrmSysLogin")); }

} // namespace

// ---- the clickable labels and icons -----------------------------------------------------

void FrmAdmCntForm::conectarAcciones()
{
    // A name in kCampos that matches no control is skipped. Every label found gets the form as its
    // event filter, so its clicks and hovers reach the form's own event handling.
    for (const CampoActivo& c : kCampos)
        if (QObject* etiqueta = platform::findControl(*this, QLatin1String(c.etiqueta)))
            etiqueta->installEventFilter(this);
    // These four are not in kCampos. They are handled by identity: the surname starts a plan or a
    // movement, LblIdent and ImgVerVinculos open the linked records, and ImgCnt is the photo.
    for (QWidget* w : {static_cast<QWidget*>(LblApellido), static_cast<QWidget*>(LblIdent),
                       static_cast<QWidget*>(ImgVerVinculos), static_cast<QWidget*>(ImgCnt)})
        w->installEventFilter(this);
    for (auto& icono : Image4)
        icono->installEventFilter(this);
    // Each notes box is filtered for its focus events. Its textChanged signal carries which box
    // changed, so TxtNotas_Change knows which box to copy into the other.
    for (QTextEdit* notas : {TxtNotas0.data(), TxtNotas1.data()}) {
        notas->installEventFilter(this);
        connect(notas, &QTextEdit::textChanged, this, [this, notas] { TxtNotas_Change(notas); });
    }
    connect(CmdUnDo, &QPushButton::clicked, this, [this] { CmdUnDo_Click(); });
    connect(CmdSelImg, &QPushButton::clicked, this, [this] { CmdSelImg_Click(); });
    connect(CmdElimImg, &QPushButton::clicked, this, [this] { CmdElimImg_Click(); });
}

// The click, hover and focus events of the card's active controls; true
// when the event was one of theirs and is done with.
bool FrmAdmCntForm::eventoDeAccion(QObject* watched, QEvent* event)
{
    const QEvent::Type tipo = event->type();
    auto* etiqueta = qobject_cast<QLabel*>(watched);
    // Actions run on button release, except the surname, which acts on press. A release only
    // reaches these checks when the watched object casts to a QLabel.
    if (tipo == QEvent::MouseButtonRelease && etiqueta) {
        const auto boton = static_cast<QMouseEvent*>(event)->button();
        // The label is matched by object name. Only the left button acts; other buttons fall
        // through, and the event goes on to the control.
        for (const CampoActivo& c : kCampos)
            if (watched->objectName() == QLatin1String(c.etiqueta) && boton == Qt::LeftButton) {
                AccionCampo(etiqueta, int(c.accion));
                return true;
            }
        if ((watched == LblIdent || watched == ImgVerVinculos) && boton == Qt::LeftButton) {
            LblIdent_Click();
            return true;
        }
        // The position in Image4 is the icon number Image4_Click expects, 0 to 13.
        const int icono = Image4.indexOf(qobject_cast<platform::PictureBox*>(watched));
        if (icono >= 0 && boton == Qt::LeftButton) {
            Image4_Click(icono);
            return true;
        }
        // A right click on the photo opens its menu; a left click is not consumed.
        if (watched == ImgCnt && boton == Qt::RightButton) {
            ImgCnt_MouseUp();
            return true;
        }
    } else if (tipo == QEvent::MouseButtonPress && watched == LblApellido) {
        const auto boton = static_cast<QMouseEvent*>(event)->button();
        // The surname needs at least two characters, the same rule Image4_Click applies. The left
        // button maps to icon 0 (activity plan) and the right button to icon 1 (movement).
        if (LblApellido->text().size() >= 2 && (boton == Qt::LeftButton || boton == Qt::RightButton)) {
            Image4_Click(boton == Qt::LeftButton ? 0 : 1);
            return true;
        }
    } else if (tipo == QEvent::MouseButtonDblClick && watched == ImgCnt) {
        ImgCnt_DblClick();
        return true;
    } else if (tipo == QEvent::Enter || tipo == QEvent::MouseMove) {
        // Hover updates the tooltip and pointer but is not consumed, so the control still gets the
        // event.
        MostrarAyudaAccion(qobject_cast<QWidget*>(watched));
    } else if (tipo == QEvent::FocusIn && (watched == TxtNotas0 || watched == TxtNotas1)) {
        TxtNotas_GotFocus(static_cast<QTextEdit*>(watched));
    } else if (tipo == QEvent::FocusOut && (watched == TxtNotas0 || watched == TxtNotas1)) {
        TxtNotas_LostFocus();
    }
    return false;
}

void FrmAdmCntForm::AccionCampo(QLabel* etiqueta, int accion)
{
    const QString texto = etiqueta->text();
    switch (Accion(accion)) {
    case Accion::Marcar:
    case Accion::MarcarSinPrefijo:
        // Both globals are written before the length check, so they hold this label's values even
        // when nothing is dialled. The name is built as surname, "; ", first name, for example
        // "Perez; Ana".
        GL_NumeroMarcar = texto;
        GL_NombreMarcar = LblApellido->text() + QStringLiteral("; ") + LblNombre->text();
        if (GL_NumeroMarcar.size() < 2)
            return;
        // Arguments: the host form, number, name, contact identifier, modem port, mode and prefix,
        // then true for Marcar and false for MarcarSinPrefijo (the LblExt labels).
        callFrameProcedureContained(QStringLiteral("MarcarTelefono"),
                                    {QVariant::fromValue(anfitrion()), GL_NumeroMarcar, GL_NombreMarcar,
                                     LblIdent->text(), GL_PortModem, GL_Modo, GL_Prefijo,
                                     Accion(accion) == Accion::Marcar});
        break;
    case Accion::Correo:
        // Mail is sent only while the contact's ChkMail box is ticked. For first name "Ana" the
        // subject is "Hola, Ana !!!".
        if (texto.size() < 2 || !ChkMail->isChecked())
            return;
        EnviarCorreoA(QStringLiteral("Hola, ") + TxtNombre->text() + QStringLiteral(" !!!"), texto);
        break;
    case Accion::Web: {
        if (texto.size() < 2)
            return;
        // An address that names its scheme is opened as it is.
        static const QRegularExpression conEsquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
        AbrirSitio(conEsquema.match(texto).hasMatch() ? texto : QStringLiteral("http://") + texto);
        break;
    }
    // The birth date label opens the anniversaries only when it shows at least two characters.
    case Accion::Cumple:
        if (texto.size() >= 2)
            VerAniversariosDelCumple();
        break;
    }
}

void FrmAdmCntForm::Image4_Click(int icono)
{
    // Only icons 0 to 13 exist in kEtiquetaDeIcono; any other number does nothing.
    if (icono < 0 || icono >= int(std::size(kEtiquetaDeIcono)))
        return;
    // An icon with a label repeats that label's click. For example, icon 4 maps to Label25, whose
    // kCampos entry is Correo, so it sends mail under the same checks.
    if (const char* nombre = kEtiquetaDeIcono[icono]) {
        auto* etiqueta = platform::control<QLabel>(*this, QLatin1String(nombre));
        for (const CampoActivo& c : kCampos)
            if (etiqueta && QLatin1String(c.etiqueta) == QLatin1String(nombre))
                AccionCampo(etiqueta, int(c.accion));
        return;
    }
    // Icons 12 and 13 have no label and end here, as do icons 0 and 1 while the surname is shorter
    // than two characters.
    if (icono > 1 || LblApellido->text().size() < 2)
        return;
    if (icono == 0) {
        platform::Form* planificador = formByName(QStringLiteral("FrmAdmActiv"));
        if (!planificador)
            return;
        // Closing and reopening run inside skipOnError. If CerrarParaReabrir returns false, the
        // planner is left as it is.
        skipOnError([&] {
            if (!CerrarParaReabrir(planificador))
                return;
            const QString apellido = LblApellido->text();
            const auto textoEtiqueta = [this](const char* nombre) {
                const auto* etiqueta = platform::control<QLabel>(*this, QLatin1String(nombre));
                return etiqueta ? etiqueta->text() : QString();
            };
            // Starts from the module's default request and overrides these members. The surname is
            // sent as both the activity and the surname. Label23, Label24 and Label25 give phone
            // 1, mobile and e-mail; a missing label sends an empty text.
            SolicitudModulo pedido = SolicitudPorDefecto(QStringLiteral("Planificador"), this);
            pedido.insert({{QStringLiteral("LK_Contacto"), LblIdent->text()},
                           {QStringLiteral("LK_IdAplica"), categoria()},
                           {QStringLiteral("LK_Actividad"), apellido},
                           {QStringLiteral("LK_Apellido"), apellido},
                           {QStringLiteral("LK_Telefono"), textoEtiqueta("Label23")},
                           {QStringLiteral("LK_Celular"), textoEtiqueta("Label24")},
                           {QStringLiteral("LK_eMail"), textoEtiqueta("Label25")}});
            MostrarConSolicitud(planificador, pedido, this);
        });
    } else {
        platform::Form* administracion = formByName(QStringLiteral("FrmAdmAdm"));
        if (!administracion)
            return;
        skipOnError([&] {
            if (!CerrarParaReabrir(administracion))
                return;
            // Same sequence as the planner, but for FrmAdmAdm. Here the surname goes out as
            // LK_Empresa.
            SolicitudModulo pedido = SolicitudPorDefecto(QStringLiteral("Administracion"), this);
            pedido.insert({{QStringLiteral("LK_Contacto"), LblIdent->text()},
                           {QStringLiteral("LK_IdAplica"), categoria()},
                           {QStringLiteral("LK_Empresa"), LblApellido->text()}});
            MostrarConSolicitud(administracion, pedido, this);
        });
    }
}

// The pointer and the tooltip of an active control, which say what a click
// does only while there is something to act on.
void FrmAdmCntForm::MostrarAyudaAccion(QWidget* control)
{
    if (!control)
        return;
    // Sets the tooltip and a custom pointer taken from Image1's picture. It is called only when a
    // click on the control would act.
    auto activar = [&](const QString& ayuda) {
        control->setToolTip(ayuda);
        platform::setMousePointer(control, platform::vbCustom, Image1->Picture());
    };
    const QString nombre = control->objectName();
    const int icono = Image4.indexOf(qobject_cast<platform::PictureBox*>(control));
    if (icono >= 0) {
        // The old tooltip is cleared first, so an icon with nothing to act on shows none.
        control->setToolTip(QString());
        const QString s = LblApellido->text();
        const QString e = platform::control<QLabel>(*this, QStringLiteral("Label27"))->text();
        // Twelve texts for icons 0 to 11; icons 12 and 13 get no help. %1 is the surname and %2 is
        // Label27's text, so icon 6 with "Perez" and "Acme" reads "Marca el Telefono #1 de Perez
        // en Acme".
        static const char* const ayudas[] = {
            "Generar Plan de Actividades a partir de %1", "Generar Ingresos o Egresos a partir de %1",
            "Marca el Telefono #1 de %1", "Marca el Celular de %1", "Envia correo a %1", "Ingresa al sitio de %1",
            "Marca el Telefono #1 de %1 en %2", "Marca el FAX de %2", "Envia correo a %1 a traves de %2",
            "Ingresa al sitio de %2", "Marca el Telefono #2 de %1", "Marca el Telefono #2 de %1 en %2",
        };
        if (s.size() >= 2 && icono < int(std::size(ayudas)))
            activar(QString::fromLatin1(ayudas[icono]).replace(QStringLiteral("%1"), s).replace(QStringLiteral("%2"), e));
        return;
    }
    auto* etiqueta = qobject_cast<QLabel*>(control);
    if (!etiqueta) {
        // The photo always gets the custom pointer. Its tooltip shows the image path only when a
        // path is set; otherwise the previous tooltip stays.
        if (control == ImgCnt) {
            platform::setMousePointer(control, platform::vbCustom, Image1->Picture());
            if (!TxtImgPath->text().isEmpty())
                control->setToolTip(TxtImgPath->text());
        } else if (control == ImgVerVinculos) {
            platform::setMousePointer(control, platform::vbCustom, Image1->Picture());
        }
        return;
    }
    const int largo = etiqueta->text().size();
    for (const CampoActivo& c : kCampos) {
        if (nombre != QLatin1String(c.etiqueta))
            continue;
        etiqueta->setToolTip(QString());
        switch (c.accion) {
        case Accion::Marcar:
            if (largo >= 2)
                activar(QStringLiteral("<Click> Marca el Numero."));
            break;
        case Accion::MarcarSinPrefijo:
            // Extension labels show help from one character, while AccionCampo dials only from
            // two.
            if (largo >= 1)
                activar(QStringLiteral("<Click> Marca el Numero."));
            break;
        case Accion::Correo:
            // The help follows the same rule as the click: at least two characters and ChkMail
            // ticked.
            if (largo >= 2 && ChkMail->isChecked())
                activar(nombre == QLatin1String("Label25") ? QStringLiteral("<Click> Envia Correo.")
                                                           : QStringLiteral("<Click> Envia Correo"));
            break;
        case Accion::Web:
            if (largo >= 2)
                activar(nombre == QLatin1String("Label26") ? QStringLiteral("<Click> Ingresa a la direccion Web.")
                                                           : QStringLiteral("<Click> Ingresa a la Direccion Web."));
            break;
        case Accion::Cumple:
            if (largo >= 2)
                activar(QStringLiteral("<Click> Ir a Aniversarios."));
            break;
        }
        return;
    }
    if (control == LblApellido) {
        etiqueta->setToolTip(QString());
        if (largo >= 2)
            activar(QStringLiteral("<Btn.Izq.> Generar Plan de Actividades; <Btn.Der.> Generar Ingresos o Egresos"));
    } else if (control == LblIdent) {
        // The identifier gets the custom pointer only when it has more than one character, and the
        // default pointer otherwise. Its tooltip is left untouched.
        platform::setMousePointer(control, largo > 1 ? platform::vbCustom : platform::vbDefault, Image1->Picture());
    }
}

// ---- the photo --------------------------------------------------------------------------

void FrmAdmCntForm::CmdSelImg_Click()
{
    skipOnError([&] {
        platform::Form* selector = formByName(QStringLiteral("FrmLibImgSel"));
        if (!selector)
            return;
        // The selector is unloaded first, so the members set next are read when Show loads it
        // again. It gets this form as LK_Form and the main window as LK_MDIForm.
        selector->Unload();
        FijarMiembro(selector, "LK_Form", QVariant::fromValue<QObject*>(this));
        FijarMiembro(selector, "LK_MDIForm", QVariant::fromValue<QObject*>(ventanaPrincipal()));
        selector->Show();
    });
}

// The file itself stays where it is.
void FrmAdmCntForm::CmdElimImg_Click()
{
    // Only the path box and the shown picture are cleared.
    TxtImgPath->clear();
    ImgCnt->Clear();
}

void FrmAdmCntForm::ImgCnt_DblClick()
{
    skipOnError([&] {
        // The enlarged view is given this form and the picture now on ImgCnt.
        callFrameProcedure(QStringLiteral("MostrarImagenAmpliada"),
                           {QVariant::fromValue<QObject*>(this), QVariant::fromValue(ImgCnt->Picture())});
    });
}

void FrmAdmCntForm::ImgCnt_MouseUp()
{
    // The image menu belongs to MDITalvenForm; any other main window shows nothing.
    auto* mdi = dynamic_cast<MDITalvenForm*>(ventanaPrincipal());
    if (!mdi)
        return;
    // LK_Texto takes the path even when it is too short for the menu to open.
    mdi->setLK_Texto(TxtImgPath->text());
    if (TxtImgPath->text().size() < 2)
        return;
    // The menu is shown only when the main window has an enabled MnuContexI action.
    auto* menu = qobject_cast<QAction*>(platform::findControl(*mdi, QStringLiteral("MnuContexI")));
    if (menu && menu->isEnabled())
        mdi->MostrarMenuImagenes();
}

// ---- the notes --------------------------------------------------------------------------

// While a notes box has the focus Enter starts a new line, and Eliminar
// stays off so the contact is not deleted by a key meant for the text.
void FrmAdmCntForm::TxtNotas_GotFocus(QTextEdit* notas)
{
    // The text at focus time is what CmdUnDo_Click later puts back into both boxes.
    textoDeshacer_ = notas->toPlainText();
    skipOnError([&] { platform::setEnabled(menuEdicion(8), false); });
    setDefaultButton(nullptr);
}

void FrmAdmCntForm::TxtNotas_LostFocus()
{
    setDefaultButton(CmdOK);
    // While adding or changing, item 8 stays off after the focus leaves too; it comes back only
    // when browsing.
    if (GL_ModoEdicion != ModoAgregar && GL_ModoEdicion != ModoCambiar)
        skipOnError([&] { platform::setEnabled(menuEdicion(8), true); });
}

// Both boxes always show one text.
void FrmAdmCntForm::TxtNotas_Change(QTextEdit* notas)
{
    // Copying into the other box fires that box's textChanged signal, which would call this method
    // again. The flag makes that nested call return at once.
    if (copiandoNotas_)
        return;
    // Any typed change enables undo; changes made by copying or undoing never do, because of the
    // flag.
    CmdUnDo->setEnabled(true);
    QTextEdit* otra = notas == TxtNotas0 ? TxtNotas1.data() : TxtNotas0.data();
    // The copy is skipped when the texts already match, so the other box is not reset needlessly.
    if (otra && otra->toPlainText() != notas->toPlainText()) {
        copiandoNotas_ = true;
        otra->setPlainText(notas->toPlainText());
        copiandoNotas_ = false;
    }
}

void FrmAdmCntForm::CmdUnDo_Click()
{
    // With the flag set, these two writes neither copy back nor enable undo. Both boxes return to
    // the text from the last focus.
    copiandoNotas_ = true;
    TxtNotas0->setPlainText(textoDeshacer_);
    TxtNotas1->setPlainText(textoDeshacer_);
    copiandoNotas_ = false;
    // Undo stays off until the next typed change.
    CmdUnDo->setEnabled(false);
}
