/*
 * Runs the in-program web window: a frame holding a toolbar and an editable address box, above a
 * browser that fills the rest. Form_Load fills the box with the favourites from the category base
 * and then adds LK_URL. Navigation starts from an activation, Enter in the box, the toolbar, or
 * IrASitio through MostrarSitioWeb. m_recienNavegado is set after IrASitio so the activation that
 * follows does not load the page again, and any activation or deactivation clears it. Form_Resize
 * places the toolbar and address box on one row or two, depending on the width.
 */
#include "communications/FrmSysWeb.h"

#include "platform/forms/control_keys.h"
#include "platform/forms/keys.h"
#include "platform/twips.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QFrame>

using platform::tw;

namespace {

const QString kTitulo = QStringLiteral("Vista Web - ");
// Below this width the address box goes under the toolbar instead of
// beside it, as a cool bar wraps its bands.
constexpr int kAnchoMinimoDireccion = 3000;
// These are minimum heights passed through tw; the layout takes the larger of each one and its
// control's size hint.
constexpr int kAltoBarra = 540;
constexpr int kAltoDireccion = 330;

} // namespace

FrmSysWebForm::FrmSysWebForm() : Form(QStringLiteral("FrmSysWeb"))
{
    setKind(Kind::TopLevel);
    setBorder(Border::Sizable);
    setCaption(kTitulo);
    setDesignSize(12000, 8400);
    setMinimumSizeTwips(4800, 3600);
}

void FrmSysWebForm::createControls(QWidget* w)
{
    // The frame is made before crearBarra because the toolbar and address box are its children.
    CoolBar1 = new QFrame(w);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    CoolBar1->setFrameShape(QFrame::StyledPanel);
    crearBarra(w);

    WebBrowser = new platform::WebBrowser(w);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setUnavailableText(QStringLiteral("No es posible mostrar páginas Web en este equipo."));
    connect(WebBrowser, &platform::WebBrowser::NavigateComplete2, this,
            [this](const QString& url) { WebBrowser_NavigateComplete2(url); });
}

void FrmSysWebForm::crearBarra(QWidget* w)
{
    ImgListW = new platform::ImageList(w, 16);
    ImgListW->setObjectName(QStringLiteral("ImgListW"));
    // The icon order matches the button numbers given below, 1 to 7.
    for (const char* icono : {"go-previous", "go-next", "go-home", "view-refresh", "process-stop", "go-jump",
                              "application-exit"})
        ImgListW->Add(QLatin1String(icono));

    TBarW = new platform::Toolbar(CoolBar1);
    TBarW->setObjectName(QStringLiteral("TBarW"));
    TBarW->setImageList(ImgListW);
    TBarW->setTextAlignment(platform::tbrTextAlignRight);
    TBarW->AddButton(platform::tbrDefault, 1, QStringLiteral("Atras"));
    TBarW->AddButton(platform::tbrDefault, 2, QStringLiteral("Adelante"));
    TBarW->AddButton(platform::tbrSeparator);
    TBarW->AddButton(platform::tbrDefault, 3, QStringLiteral("Inicio"));
    TBarW->AddButton(platform::tbrDefault, 4, QStringLiteral("Rehacer"));
    TBarW->AddButton(platform::tbrDefault, 5, QStringLiteral("Cancelar"));
    TBarW->AddButton(platform::tbrSeparator);
    TBarW->AddButton(platform::tbrDefault, 6, QStringLiteral("Ir a..."));
    TBarW->AddButton(platform::tbrSeparator);
    TBarW->AddButton(platform::tbrDefault, 7, QStringLiteral("Salir"));
    connect(TBarW, &platform::Toolbar::ButtonClick, this, [this](int boton) { TBarW_ButtonClick(boton); });

    CmbURL = new QComboBox(CoolBar1);
    CmbURL->setObjectName(QStringLiteral("CmbURL"));
    CmbURL->setEditable(true);
    // The list grows only with what the window adds: the favourites, the
    // first address and each page reached.
    CmbURL->setInsertPolicy(QComboBox::NoInsert);
    CmbURL->setMaxVisibleItems(20);
    // Enter in the address goes there; the window's own buttons never see it.
    platform::onKeyDown(CmbURL, [this](int& tecla, int) {
        if (tecla != platform::vbKeyReturn)
            return;
        tecla = 0;
        IrADireccion();
    });
}

void FrmSysWebForm::Form_Load()
{
    skipOnError([&] { Move(0, 600); });
    skipOnError([] {
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        AbrirConsulta(GL_DBCategoria, GL_RsTFavoritos, QStringLiteral("TFavoritos"));
    });
    skipOnError([&] { LlenarLista(CmbURL, GL_RsTFavoritos, 0, true); });
    // LK_URL is added after the favourites and becomes the text of the box; the flag is cleared so
    // the first activation loads it.
    CmbURL->addItem(LK_URL);
    CmbURL->setEditText(LK_URL);
    m_recienNavegado = false;
    Form_Resize();
}

void FrmSysWebForm::Form_Activate()
{
    if (!IsLoaded())
        return;
    // A return to the window loads the address in the box again, unless
    // the window was just brought forward on a page it has loaded.
    if (m_recienNavegado)
        m_recienNavegado = false;
    else if (!WebBrowser->Offline())
        skipOnError([&] { WebBrowser->Navigate(CmbURL->currentText()); });
    // The caption shows the box's address even when the browser is offline and nothing was loaded.
    setCaption(kTitulo + CmbURL->currentText());
}

// Leaving the window drops the flag, so a later return reloads the address.
void FrmSysWebForm::Form_Deactivate() { m_recienNavegado = false; }

void FrmSysWebForm::navegarYTitular()
{
    if (!WebBrowser->Offline())
        skipOnError([&] { WebBrowser->Navigate(CmbURL->currentText()); });
    setCaption(kTitulo + CmbURL->currentText());
}

void FrmSysWebForm::IrADireccion()
{
    if (!IsLoaded())
        return;
    // Going to an address always brings the browser back online first.
    WebBrowser->setOffline(false);
    navegarYTitular();
}

void FrmSysWebForm::IrASitio(const QString& url)
{
    // LK_URL is stored before the check, so a window not yet loaded picks it up in Form_Load.
    LK_URL = url;
    if (!IsLoaded())
        return;
    CmbURL->addItem(url);
    CmbURL->setEditText(url);
    IrADireccion();
    // Set after the load, so the activation from Show in MostrarSitioWeb skips a second load.
    m_recienNavegado = true;
}

void FrmSysWebForm::SalirWeb()
{
    // The answer stays in GL_Respuesta. An answer of 6 puts the browser offline, and the window
    // unloads whatever the answer.
    GL_Respuesta = ConfirmarDesconexion(Caption());
    if (GL_Respuesta == 6)
        WebBrowser->setOffline(true);
    Unload();
}

void FrmSysWebForm::LimpiarDirecciones()
{
    if (IsLoaded())
        CmbURL->clear();
}

void FrmSysWebForm::TBarW_ButtonClick(int boton)
{
    // A command the page cannot follow (no page to go back to) does nothing.
    skipOnError([&] {
        // The cases count the toolbar's entries by position, separators included: "Ir a..." is the
        // eighth entry and "Salir" the tenth, while 3, 7 and 9 are separators.
        switch (boton) {
        case 1: WebBrowser->GoBack(); break;
        case 2: WebBrowser->GoForward(); break;
        case 4: WebBrowser->GoHome(); break;
        case 5: WebBrowser->Refresh(); break;
        case 6: WebBrowser->Stop(); break;
        case 8: IrADireccion(); break;
        case 10: SalirWeb(); break;
        default: break;
        }
    });
}

void FrmSysWebForm::WebBrowser_NavigateComplete2(const QString& url)
{
    if (!IsLoaded())
        return;
    // Each completed address is appended and shown, so the list grows with every page reached.
    CmbURL->addItem(url);
    CmbURL->setEditText(url);
}

void FrmSysWebForm::Form_Resize()
{
    QWidget* w = windowIfLoaded();
    if (!w || WindowState() == platform::vbMinimized)
        return;
    skipOnError([&] {
        const int ancho = w->width();
        // Worked case: with barra 36 and direccion 22, and too little room beside the toolbar, the
        // bar is 36 + 22 + 4 = 62 high. The address box then sits at y 38 across the width, and
        // the browser starts at 62.
        const int barra = qMax(tw(kAltoBarra), TBarW->sizeHint().height());
        const int anchoBarra = qMin(TBarW->sizeHint().width(), ancho);
        const int direccion = qMax(tw(kAltoDireccion), CmbURL->sizeHint().height());
        // Both bands on one row while the address box keeps a usable width.
        const bool unaFila = ancho - anchoBarra >= tw(kAnchoMinimoDireccion);
        const int alto = unaFila ? barra : barra + direccion + 4;
        CoolBar1->setGeometry(0, 0, ancho, alto);
        TBarW->setGeometry(2, 0, anchoBarra, barra);
        if (unaFila)
            CmbURL->setGeometry(anchoBarra + 6, (barra - direccion) / 2, ancho - anchoBarra - 10, direccion);
        else
            CmbURL->setGeometry(2, barra + 2, ancho - 6, direccion);
        // The browser height never goes below 0 on a window shorter than the bar.
        WebBrowser->setGeometry(0, alto, ancho, qMax(0, w->height() - alto));
    });
}

void FrmSysWebForm::Form_Unload(int& cancel)
{
    // The unload is never cancelled; it only puts an online browser offline.
    Q_UNUSED(cancel);
    if (!WebBrowser->Offline())
        WebBrowser->setOffline(true);
}

void MostrarSitioWeb(const QString& url, int modo)
{
    FrmSysWebForm& web = FrmSysWeb();
    if (web.IsLoaded()) {
        web.IrASitio(url);
        web.Show();
        return;
    }
    web.LK_URL = url;
    web.Show(modo);
}
