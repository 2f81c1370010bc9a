#pragma once
// The web window: pages shown inside the program, with an address box whose
// list starts with the category's favourite sites, and a toolbar for back,
// forward, home, reload, stop, go and exit. Its opener sets LK_URL and shows
// it; the window reads LK_URL when it loads. Leaving it (or answering yes to
// the disconnect question) puts the browser offline, and an activation
// loads the address in the box again only while online.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/toolbar.h"
#include "platform/widgets/webbrowser.h"

#include <QPointer>
#include <QString>

class QComboBox;
class QFrame;

class FrmSysWebForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QString LK_URL MEMBER LK_URL)

public:
    FrmSysWebForm();

    QString LK_URL;

    Q_INVOKABLE void IrADireccion();
    Q_INVOKABLE void SalirWeb();
    Q_INVOKABLE void LimpiarDirecciones();
    void TBarW_ButtonClick(int boton);
    void WebBrowser_NavigateComplete2(const QString& url);

    // An open window asked to show another site: the address goes into the
    // box, the browser goes online and loads it, and the window comes
    // forward. Its activation then does not load the same page twice.
    void IrASitio(const QString& url);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

private:
    void crearBarra(QWidget* w);
    void navegarYTitular();

    bool m_recienNavegado = false;

    QPointer<QFrame> CoolBar1;
    QPointer<platform::ImageList> ImgListW;
    QPointer<platform::Toolbar> TBarW;
    QPointer<QComboBox> CmbURL;
    QPointer<platform::WebBrowser> WebBrowser;
};

TALVEN_DEFAULT_FORM(FrmSysWeb, FrmSysWebForm)

// Opens a site in the web window: shown with LK_URL (modal when asked) when
// it is closed; when it is open, brought forward on that site instead (an
// open window cannot also be shown modally).
void MostrarSitioWeb(const QString& url, int modo = platform::vbModeless);
