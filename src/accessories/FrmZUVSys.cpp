/*
 * Builds a fixed, borderless child panel on a dark blue background, made of word-wrapped labels
 * and theme icons placed in twips, a read-only line edit styled as an underlined link, and an exit
 * button. The link takes no focus and is made clickable by the panel's own event filter: a
 * left-button release on it calls TxtDemo_Click. That handler starts a mail with a fixed subject
 * through EnviarCorreoDesde, passing the panel itself as host, and then reruns Form_Activate to
 * put focus back on the exit button. CmdSalir is registered as the cancel button, and clicking it
 * unloads the panel.
 */
#include "accessories/FrmZUVSys.h"

#include "accessories/ModProced_accesorios.h"
#include "frame/FrmSysLogin.h"
#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/picturebox.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using platform::tw;

namespace {

// Fills the whole panel, so every label and picture is given a transparent background to let it
// show through.
const QColor kAzul(0, 0, 96);

// Builds a Verdana label at the given twip rectangle, with white text unless a colour is passed.
// It returns the label so a caller can adjust it further, as Label7 does with centring.
QLabel* texto(QWidget* w, const char* nombre, const QString& contenido, int l, int t, int ancho, int alto,
              double puntos, bool negrita, const QColor& color = Qt::white)
{
    auto* e = new QLabel(contenido, w);
    e->setObjectName(QLatin1String(nombre));
    e->setGeometry(tw(l, t, ancho, alto));
    e->setFont(platform::classicFont(QStringLiteral("Verdana"), puntos, negrita));
    e->setWordWrap(true);
    e->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(color.name()));
    return e;
}

// The pixmap is drawn 4 units smaller than the box's converted side. A theme that lacks the icon
// yields a null icon, and its pixmap leaves the box empty.
void imagen(QWidget* w, const char* nombre, const char* icono, int l, int t, int lado)
{
    auto* p = new platform::PictureBox(w);
    p->setObjectName(QLatin1String(nombre));
    p->setGeometry(tw(l, t, lado, lado));
    p->setPicture(QIcon::fromTheme(QLatin1String(icono)).pixmap(tw(lado) - 4));
    p->setStyleSheet(QStringLiteral("background: transparent;"));
}

} // namespace

FrmZUVSysForm::FrmZUVSysForm() : Form(QStringLiteral("FrmZUVSys"))
{
    setKind(Kind::MdiChild);
    setBorder(Border::None);
    setCaption(QStringLiteral("Form1"));
    setDesignSize(10575, 6495);
}

void FrmZUVSysForm::createControls(QWidget* w)
{
    platform::fillBackground(w, kAzul);
    const QColor celeste(160, 200, 255);

    imagen(w, "Image1", "x-office-address-book", 360, 300, 960);
    texto(w, "Label1", QStringLiteral("TALVEN-H"), 1560, 300, 6000, 540, 20, true);
    texto(w, "Label2", QStringLiteral("Organizador personal y doméstico"), 1560, 840, 6000, 360, 11, false, celeste);

    texto(w, "Label3", QStringLiteral("Productos"), 360, 1620, 4800, 300, 10, true, celeste);
    texto(w, "Label4",
          QStringLiteral("TALVEN-H: contactos por categorías, planificador de actividades, aniversarios, "
                         "administración del hogar y catálogo de materiales.\n"
                         "Accesorios: recordatorios, memo, visor de imágenes, horas del mundo, "
                         "calculadora, marcado telefónico y copia de bases."),
          360, 1950, 4800, 1800, 9, false);
    imagen(w, "Image3", "office-calendar", 5520, 1620, 720);
    imagen(w, "Image4", "accessories-calculator", 6360, 1620, 720);
    imagen(w, "Image5", "image-x-generic", 7200, 1620, 720);

    texto(w, "Label5", QStringLiteral("Contacto"), 5520, 2580, 4800, 300, 10, true, celeste);
    texto(w, "Label6",
          QStringLiteral("Consultas, sugerencias y pedidos de otras ediciones por correo electrónico a ")
              + CorreoDelAutor() + QStringLiteral("."),
          5520, 2910, 4800, 900, 9, false);

    texto(w, "Label7", QStringLiteral("Gracias por usar TALVEN."), 360, 4380, 9840, 360, 11, true, celeste)
        ->setAlignment(Qt::AlignCenter);

    // Read-only, frameless and NoFocus, so it can neither be edited nor tabbed into; clicks reach
    // it only through eventFilter.
    TxtDemo = new QLineEdit(QStringLiteral("Solicitar información por e-mail"), w);
    TxtDemo->setObjectName(QStringLiteral("TxtDemo"));
    TxtDemo->setGeometry(tw(360, 5100, 4800, 360));
    TxtDemo->setReadOnly(true);
    TxtDemo->setFrame(false);
    QFont enlace = platform::classicFont(QStringLiteral("Verdana"), 10, true);
    enlace.setUnderline(true);
    TxtDemo->setFont(enlace);
    TxtDemo->setStyleSheet(QStringLiteral("QLineEdit { color: #FFFF80; background: transparent; }"));
    TxtDemo->setFocusPolicy(Qt::NoFocus);
    TxtDemo->installEventFilter(this);
    platform::setMousePointer(TxtDemo, platform::vbCustom);

    CmdSalir = new QPushButton(QStringLiteral("&Salir"), w);
    CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
    CmdSalir->setToolTip(QStringLiteral("Salir"));
    CmdSalir->setGeometry(tw(8880, 5700, 1335, 420));
    setCancelButton(CmdSalir);
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

void FrmZUVSysForm::Form_Load() { Move(500, 0); }

// The QPointer check guards the case where the button does not exist, either before createControls
// or after it is destroyed.
void FrmZUVSysForm::Form_Activate()
{
    if (CmdSalir)
        CmdSalir->setFocus();
}

void FrmZUVSysForm::TxtDemo_Click()
{
    EnviarCorreoDesde(this, QStringLiteral("Solicito Informacion sobre..."));
    Form_Activate();
}

void FrmZUVSysForm::CmdSalir_Click() { Unload(); }

// Only a left-button release on the link is consumed, with true returned so the line edit never
// sees it. Presses, other buttons and all events on other objects go on to Form::eventFilter.
bool FrmZUVSysForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtDemo && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        TxtDemo_Click();
        return true;
    }
    return Form::eventFilter(watched, event);
}
