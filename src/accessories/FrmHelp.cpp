#include "accessories/FrmHelp.h"

#include "accessories/ModProced_accesorios.h"
#include "frame/FrmSysLogin.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/services/printer.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using platform::tw;

namespace {

const QString kBuscar = QStringLiteral("Buscar en Contenido....");
const QString kBuscarSiguiente = QStringLiteral("Buscar Siguiente en Contenido....");
// The bottom row, measured from the bottom of the window.
constexpr int kFila = 540;

} // namespace

FrmHelpForm::FrmHelpForm() : Form(QStringLiteral("FrmHelp"))
{
    setKind(Kind::TopLevel);
    setBorder(Border::Sizable);
    setCaption(QStringLiteral("Manual en pantalla para TALVEN-H"));
    setDesignSize(11655, 6975);
    setMinimumSizeTwips(11580, 6975);
    setKeyPreview(true);
}

void FrmHelpForm::createControls(QWidget* w)
{
    platform::fillBackground(w, QColor(0, 128, 128));

    RTFHelp = new platform::RichTextBox(w);
    RTFHelp->setObjectName(QStringLiteral("RTFHelp"));
    // The manual is read, not edited: selecting (for find and print) is all
    // the box allows.
    RTFHelp->setReadOnly(true);
    RTFHelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto boton = [&](const char* nombre, const QString& icono) {
        auto* b = new QToolButton(w);
        b->setObjectName(QLatin1String(nombre));
        b->setIcon(QIcon::fromTheme(icono));
        b->setIconSize(QSize(22, 22));
        return b;
    };
    CmdBuscarStr = boton("CmdBuscarStr", QStringLiteral("edit-find"));
    CmdFinBuscar = boton("CmdFinBuscar", QStringLiteral("process-stop"));
    CmdFinBuscar->setToolTip(QStringLiteral("Terminar la Busqueda"));

    LblConsulta = new QLabel(QStringLiteral("Consultas Adicionales (Por e-mail)"), w);
    LblConsulta->setObjectName(QStringLiteral("LblConsulta"));
    QFont enlace = LblConsulta->font();
    enlace.setUnderline(true);
    enlace.setBold(true);
    LblConsulta->setFont(enlace);
    LblConsulta->setStyleSheet(QStringLiteral("color: white;"));
    LblConsulta->installEventFilter(this);
    platform::setMousePointer(LblConsulta, platform::vbCustom);
    platform::setMousePointer(CmdBuscarStr, platform::vbCustom);

    CmdPrint = new QPushButton(QStringLiteral("&Imprimir"), w);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdPrint->setToolTip(QStringLiteral("Imprimir Manual"));
    CmdSalir = new QPushButton(QStringLiteral("&Salir"), w);
    CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
    CmdSalir->setToolTip(QStringLiteral("Salir"));
    setCancelButton(CmdSalir);

    connect(CmdBuscarStr, &QToolButton::clicked, this, [this] { CmdBuscarStr_Click(); });
    connect(CmdFinBuscar, &QToolButton::clicked, this, [this] { CmdFinBuscar_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

void FrmHelpForm::Form_Load()
{
    Move(100, 600);
    mostrarBotonBuscar(false);
    CmdFinBuscar->hide();
    GL_PosBusqueda = 1;
    // A missing or unreadable manual leaves the window empty: the rest of
    // the window still works.
    skipOnError([&] { RTFHelp->LoadFile(CarpetaPrograma() + QStringLiteral("Manual.rtf")); });
    setDefaultButton(CmdSalir);
    Form_Resize();
}

void FrmHelpForm::Form_Resize()
{
    QWidget* w = windowIfLoaded();
    if (!w || WindowState() == platform::vbMinimized)
        return;
    // The text fills the window above the bottom row; the row keeps to the
    // bottom, the two buttons to its right end.
    const int ancho = w->width();
    const int alto = w->height();
    const int fila = alto - tw(kFila);
    RTFHelp->setGeometry(0, 0, ancho, fila - tw(60));
    CmdBuscarStr->setGeometry(tw(120), fila, tw(420), tw(420));
    CmdFinBuscar->setGeometry(tw(600), fila, tw(420), tw(420));
    LblConsulta->setGeometry(tw(1200), fila, tw(4500), tw(420));
    CmdPrint->setGeometry(ancho - tw(2880), fila, tw(1275), tw(420));
    CmdSalir->setGeometry(ancho - tw(1440), fila, tw(1275), tw(420));
}

bool FrmHelpForm::buscando() const { return GL_PosBusqueda > 1 && CmdFinBuscar && !CmdFinBuscar->isHidden(); }

void FrmHelpForm::mostrarBotonBuscar(bool siguiente)
{
    CmdBuscarStr->setIcon(QIcon::fromTheme(siguiente ? QStringLiteral("go-down-search") : QStringLiteral("edit-find")));
    CmdBuscarStr->setToolTip(siguiente ? kBuscarSiguiente : kBuscar);
}

void FrmHelpForm::CmdBuscarStr_Click()
{
    bool hallado = false;
    try {
        CmdFinBuscar->show();
        hallado = BuscarSiguiente(*RTFHelp, busqueda_);
    } catch (...) {
        hallado = false;
    }
    if (!hallado) {
        TerminarBusqueda();
        return;
    }
    setDefaultButton(CmdBuscarStr);
    mostrarBotonBuscar(true);
}

void FrmHelpForm::TerminarBusqueda()
{
    GL_PosBusqueda = 1;
    mostrarBotonBuscar(false);
    if (defaultButton() == CmdBuscarStr)
        setDefaultButton(nullptr);
    CmdFinBuscar->hide();
    RTFHelp->setFocus();
}

void FrmHelpForm::CmdFinBuscar_Click() { TerminarBusqueda(); }

void FrmHelpForm::LblConsulta_Click()
{
    EnviarCorreoDesde(&FrmSysLogin(), QStringLiteral("Consulta, Informacion sobre TALVEN..."));
}

void FrmHelpForm::CmdPrint_Click()
{
    // The selection when there is one (a word just found), else the whole
    // manual; a document named as the window is, whatever the shared printer
    // printed before.
    skipOnError([&] {
        platform::printer().setDocumentName(Caption());
        RTFHelp->SelPrint(platform::printer());
    });
}

void FrmHelpForm::CmdSalir_Click() { Unload(); }

void FrmHelpForm::Form_KeyDown(int& keyCode, int shift)
{
    // Enter in the text finds, whichever button is the default one.
    if (keyCode != platform::vbKeyReturn || shift != 0 || !RTFHelp)
        return;
    // The window's own focus widget: the key may arrive while the window is
    // not the active one.
    QWidget* foco = windowIfLoaded() ? windowIfLoaded()->focusWidget() : nullptr;
    if (foco && (foco == RTFHelp || RTFHelp->isAncestorOf(foco))) {
        keyCode = 0;
        CmdBuscarStr_Click();
    }
}

bool FrmHelpForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LblConsulta && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        LblConsulta_Click();
        return true;
    }
    return Form::eventFilter(watched, event);
}
