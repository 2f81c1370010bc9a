/*
 * Builds the module launcher window and holds the shared way a module form is opened by its
 * launcher index. moduleToOpen turns an index into a form name, caption and request, and
 * openModuleForm looks the form up by name, shows the main window first and then the module,
 * reducing every outcome to one of three results. The launcher's buttons show a description panel
 * on hover or focus and hide it when focus leaves. A click stores the category in GL_Categoria,
 * has the start-up dialog judge it for the contacts, then unloads the launcher or goes back to the
 * category choice. Unloading the launcher also unloads the start-up dialog and ends the program
 * once no form is left.
 */
#include "frame/FrmSysInicio.h"

#include "frame/FrmSysLogin.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/forms_collection.h"
#include "platform/twips.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/fonts.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/dialog_buttons.h"
#include "shared/globales.h"

#include <QDebug>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <exception>

namespace {

// The order here is the index used everywhere: button i, its icon kIconosModulos[i], its
// description and moduleToOpen(i) all rely on it. The list is built once, on first call.
const QStringList& nombresModulos()
{
    static const QStringList names = {
        QStringLiteral("Contactos"),      QStringLiteral("Planificador"), QStringLiteral("Aniversarios"),
        QStringLiteral("Administracion"), QStringLiteral("Catalogador"),
    };
    return names;
}

// Pictures from the desktop's icon theme, one per module.
const char* const kIconosModulos[] = {
    "x-office-address-book", "x-office-calendar", "emblem-favorite", "accessories-calculator", "x-office-document",
};

} // namespace

// ------------------------------------------------------ opening a module form

ModuleToOpen moduleToOpen(int index, platform::Form* opener)
{
    ModuleToOpen m;
    // An index outside 0..4 returns a default-constructed ModuleToOpen, with an empty caption and
    // form name.
    if (index < 0 || index > 4)
        return m;
    m.caption = nombresModulos().at(index);
    m.formName = FormularioDeModulo(m.caption);
    m.solicitud = SolicitudPorDefecto(m.caption, opener);
    // Only the contacts (index 0) get LK_CategoriaEscrita set to true.
    if (index == 0)
        m.solicitud.insert(QStringLiteral("LK_CategoriaEscrita"), true);
    return m;
}

ModuleOpenResult openModuleForm(const ModuleToOpen& module)
{
    platform::Form* form = nullptr;
    // A lookup that throws is treated like a name with no form, so both end in the Unavailable
    // notice rather than Failed.
    try {
        form = formByName(module.formName);
    } catch (...) {
        form = nullptr;
    }
    if (!form) {
        AvisarModuloNoDisponible(module.caption);
        return ModuleOpenResult::Unavailable;
    }
    try {
        // Module forms are children of the main window, which opens first.
        if (platform::Form* principal = mainWindowForm(); principal && principal != form)
            principal->Show();
        MostrarConSolicitud(form, module.solicitud, nullptr);
    } catch (const std::exception& e) {
        qWarning() << module.formName << "could not be opened:" << e.what();
        return ModuleOpenResult::Failed;
    } catch (...) {
        return ModuleOpenResult::Failed;
    }
    // A form that cannot start (its category database missing, say) has
    // told the user and unloaded itself.
    return form->IsLoaded() ? ModuleOpenResult::Opened : ModuleOpenResult::Failed;
}

// ------------------------------------------------------------ the launcher

FrmSysInicioForm::FrmSysInicioForm()
    : Form(QStringLiteral("FrmSysInicio"))
{
    setKind(Kind::ToolWindow);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Iniciar TALVEN / V.1.5"));
    setDesignSize(7950, 4890);
    setStartCentered(true);
}

QString FrmSysInicioForm::descripcionModulo(int index)
{
    static const QStringList textos = {
        QStringLiteral("Ingrese aqui para ") + QStringLiteral("registrar sus Contactos,  Buscar direcciones, ")
            + QStringLiteral("buscar teléfonos y marcarlos directamente, ")
            + QStringLiteral("enviar correo, acceder a sitios Web y más...."),
        QStringLiteral("Ingrese aqui para ")
            + QStringLiteral("registrar y planificar sus Actividades, Tareas, Reuniones, ")
            + QStringLiteral("Entrevistas. Programas de TV, Eventos, y más....."),
        QStringLiteral("Ingrese aqui para ") + QStringLiteral("registrar sus Aniversarios, Cumpleaños, ver edades, ")
            + QStringLiteral("Llamar al teléfono, enviar correo y más...."),
        QStringLiteral("Ingrese aqui para ")
            + QStringLiteral("registrar y preveer sus Ingresos y Egresos, Impuestos, Servicios, ")
            + QStringLiteral("controlar vencimientos, calcular totales, y más....."),
        QStringLiteral("Ingrese aqui para ")
            + QStringLiteral("registrar sus materiales de estudio o esparcimiento como libros, ")
            + QStringLiteral("Videos, CD's, DVD's, guarde sus contenidos, busque por Autor, titulo, ")
            + QStringLiteral("Intérprete, o por su contenido, y más....."),
    };
    // Any index outside the list, such as -1 or 5, gives an empty text, so the panel shows blank
    // rather than failing.
    return index >= 0 && index < textos.size() ? textos.at(index) : QString();
}

void FrmSysInicioForm::createControls(QWidget* w)
{
    using platform::tw;
    platform::fillBackground(w, Qt::white);
    const QString verdeAzulado = QStringLiteral("color: rgb(0, 128, 128)");

    // Long names end in "…" rather than being cut off at both ends.
    m_lblUsuario = new platform::ElidedLabel(QStringLiteral("USUARIO"), w);
    m_lblUsuario->setObjectName(QStringLiteral("lblCompanyProduct"));
    m_lblUsuario->setGeometry(tw(240, 120, 3735, 480));
    m_lblUsuario->setFont(platform::classicFont(QStringLiteral("Tahoma"), 15.75, true));
    m_lblUsuario->setAlignment(Qt::AlignCenter);
    m_lblUsuario->setStyleSheet(verdeAzulado);

    m_lblIdIni = new platform::ElidedLabel(w);
    m_lblIdIni->setObjectName(QStringLiteral("LblIdIni"));
    m_lblIdIni->setGeometry(tw(4200, 120, 3495, 480));
    m_lblIdIni->setFont(platform::classicFont(QStringLiteral("MS Sans Serif"), 15, true));
    m_lblIdIni->setAlignment(Qt::AlignCenter);
    m_lblIdIni->setStyleSheet(verdeAzulado);

    auto* invitacion = new QLabel(QStringLiteral("Seleccione un Modulo para iniciar"), w);
    invitacion->setObjectName(QStringLiteral("Label4"));
    invitacion->setGeometry(tw(840, 540, 3360, 255));

    // Decoration: the program's name and edition.
    auto* logo = new QLabel(QStringLiteral("TALVEN"), w);
    logo->setObjectName(QStringLiteral("LblLogo"));
    logo->setGeometry(tw(4560, 840, 3375, 660));
    logo->setFont(platform::classicFont(QStringLiteral("Arial"), 24, true));
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
    auto* version = new QLabel(QStringLiteral("1.5"), w);
    version->setObjectName(QStringLiteral("Label2"));
    version->setGeometry(tw(4560, 1440, 3375, 300));
    version->setAlignment(Qt::AlignCenter);
    version->setStyleSheet(verdeAzulado + QStringLiteral("; font-weight: bold"));

    const QFont botones = buttonFont();
    m_modulos.clear();
    // Buttons are stacked 360 design units apart from 840, so button 2 sits at 840 + 720 = 1560
    // and its icon 60 lower, at 1620.
    for (int i = 0; i < 5; ++i) {
        auto* boton = new QPushButton(nombresModulos().at(i), w);
        boton->setObjectName(platform::elementName(QStringLiteral("CmdModulo"), i));
        boton->setGeometry(tw(840, 840 + 360 * i, 2775, 375));
        boton->setFont(botones);
        boton->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid rgb(160, 160, 160); }"
                                            "QPushButton:focus { border: 2px solid rgb(0, 128, 128); }"));
        boton->setMouseTracking(true);
        // The filter drives the description panel on hover (see eventFilter).
        boton->installEventFilter(this);
        m_modulos << boton;
        // i is captured by value, so each button's handlers keep their own index.
        connect(boton, &QPushButton::clicked, this, [this, i] { CmdModulo_Click(i); });
        platform::onGotFocus(boton, [this, i] { CmdModulo_GotFocus(i); });
        platform::onLostFocus(boton, [this, i] { CmdModulo_LostFocus(i); });

        auto* imagen = new QLabel(w);
        imagen->setObjectName(platform::elementName(QStringLiteral("ImgModulo"), i));
        imagen->setGeometry(tw(960, 840 + 360 * i + 60, 375, 255));
        imagen->setAlignment(Qt::AlignCenter);
        // The picture sits on top of its button; letting mouse events through means a click or
        // hover on it still reaches the button.
        imagen->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QIcon icono = QIcon::fromTheme(QLatin1String(kIconosModulos[i]));
        // A theme without the icon gives a null icon, and the picture label stays empty.
        if (!icono.isNull())
            imagen->setPixmap(icono.pixmap(imagen->height(), imagen->height()));
    }

    m_picDescripcion = new QWidget(w);
    m_picDescripcion->setObjectName(QStringLiteral("PicDescripcion"));
    m_picDescripcion->setGeometry(tw(4560, 1800, 3375, 1575));
    platform::fillBackground(m_picDescripcion, QColor(0, 0, 128));
    m_txtDescripcion = new QTextEdit(m_picDescripcion);
    m_txtDescripcion->setObjectName(QStringLiteral("TxtDescripcion"));
    m_txtDescripcion->setGeometry(tw(90, 90, 3195, 1395));
    m_txtDescripcion->setReadOnly(true);
    m_txtDescripcion->setFocusPolicy(Qt::NoFocus);
    m_txtDescripcion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtDescripcion->setFont(platform::classicFont(QStringLiteral("Arial"), 9, true));
    m_txtDescripcion->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: rgb(0, 128, 128); }"));

    auto* salir = new QPushButton(QStringLiteral("&Salir"), w);
    salir->setObjectName(QStringLiteral("CmdSalir"));
    salir->setGeometry(tw(6480, 3720, 1215, 420));
    salir->setFont(botones);
    connect(salir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

void FrmSysInicioForm::Form_Load()
{
    // Escape presses Salir.
    setCancelButton(qobject_cast<QPushButton*>(findControl(QStringLiteral("CmdSalir"))));
    // The panel stays hidden until a module button is hovered or focused.
    m_picDescripcion->hide();
    for (int i = 0; i < 5; ++i)
        if (auto* imagen = platform::control<QWidget>(*this, QStringLiteral("ImgModulo"), i))
            imagen->raise();
    // A person who keeps a record open rather than give it up keeps the
    // windows as they are: the launcher does not open.
    if (!DescargarOtrosForms(this))
        Unload();
}

void FrmSysInicioForm::Form_Activate()
{
    // Refreshed at every activation because the opener sets LK_IdInicio before showing the
    // launcher.
    m_lblIdIni->setText(LK_IdInicio);
    m_lblUsuario->setText(GL_Usuario);
}

bool FrmSysInicioForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter always counts; a MouseMove counts only while the cursor is inside the button, since a
    // button that holds the mouse after a press keeps receiving moves after the cursor leaves it.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        auto* boton = qobject_cast<QPushButton*>(watched);
        // A watched object that is not a module button yields -1 and is passed on untouched.
        const int index = m_modulos.indexOf(boton);
        if (index >= 0) {
            const QPoint punto = boton->mapFromGlobal(QCursor::pos());
            const bool dentro = event->type() == QEvent::Enter || boton->rect().contains(punto);
            if (dentro) {
                // The text comes with the panel: moving the focus does not
                // fire GotFocus while the window is inactive, or when the
                // button already had it.
                mostrarDescripcion(index);
                platform::setMousePointer(boton, platform::vbCustom);
                boton->setFocus(Qt::MouseFocusReason);
            }
        }
    }
    // The event is never consumed here, so the buttons still get their normal hover and press
    // handling.
    return Form::eventFilter(watched, event);
}

void FrmSysInicioForm::CmdModulo_GotFocus(int index) { mostrarDescripcion(index); }

void FrmSysInicioForm::mostrarDescripcion(int index)
{
    m_txtDescripcion->setPlainText(descripcionModulo(index));
    m_picDescripcion->show();
}

void FrmSysInicioForm::CmdModulo_LostFocus(int index)
{
    Q_UNUSED(index);
    // Any loss of focus hides the panel; moving to another module button shows it again through
    // that button's GotFocus.
    m_picDescripcion->hide();
}

void FrmSysInicioForm::CmdModulo_Click(int index)
{
    // The label's text is used when the label still exists, so a GENERAL set below carries over to
    // later clicks; otherwise the category handed in by the opener.
    GL_Categoria = m_lblIdIni ? m_lblIdIni->text() : LK_IdInicio;
    // The contacts need the category's file: the start-up dialog judges it
    // here as it does for a contacts start, before anything opens. The
    // contacts' own refusal would only say "not found" and send the person
    // back to a dialog that proposes the same category again.
    if (index == 0) {
        using Juicio = FrmSysLoginForm::CategoriaContactos;
        const Juicio juicio = FrmSysLogin().JuzgarCategoriaContactos(GL_Categoria);
        // NoEncontrada goes back with an error notice; Elegir means the person declined GENERAL,
        // so it goes back without a second message.
        if (juicio == Juicio::NoEncontrada || juicio == Juicio::Elegir) {
            // Back to the category choice, as when the start module fails.
            Unload();
            FrmSysLogin().VolverAElegir(juicio == Juicio::NoEncontrada);
            return;
        }
        // The label is updated as well, because every later click takes its category from the
        // label.
        if (juicio == Juicio::General) {
            GL_Categoria = QStringLiteral("GENERAL");
            if (m_lblIdIni)
                m_lblIdIni->setText(GL_Categoria);
        }
    }
    // The index is passed as it is; moduleToOpen checks its range.
    switch (openModuleForm(moduleToOpen(index, this))) {
    case ModuleOpenResult::Opened:
        // The opened module form keeps the program running once the launcher and the start-up
        // dialog are gone.
        Unload();
        break;
    case ModuleOpenResult::Unavailable:
        break; // the user picks another module
    case ModuleOpenResult::Failed:
        // Back to the category choice, as when the start module fails.
        Unload();
        // true makes VolverAElegir report the category as not openable or not found.
        FrmSysLogin().VolverAElegir(true);
        break;
    }
}

void FrmSysInicioForm::CmdSalir_Click() { Unload(); }

void FrmSysInicioForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // Checked first so that a start-up dialog that is not loaded is not loaded only to be
    // unloaded.
    if (FrmSysLogin().IsLoaded())
        FrmSysLogin().Unload();
    // The check is deferred, so a form shown in the same step (a module, or the start-up dialog
    // again) still counts and the program does not end.
    endProgramIfNoFormsLeft();
}
