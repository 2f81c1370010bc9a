// The web window through the fake web view: its address list, its
// commands, its offline state and its opening while already open.
#include "web_fixture.h"

#include "platform/services/messagebox.h"
#include "platform/widgets/toolbar.h"
#include "platform/widgets/webbrowser.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace {

class Navegador : public WebFixture {
protected:
    FrmSysWebForm& abrir(const QString& url)
    {
        FrmSysWebForm& w = FrmSysWeb();
        w.LK_URL = url;
        w.Show();
        // However the platform activated it, it has been activated once.
        if (cargas().isEmpty())
            w.fireActivate();
        return w;
    }
    QComboBox* direccion() { return platform::control<QComboBox>(FrmSysWeb(), "CmbURL"); }
    platform::WebBrowser* vista() { return platform::control<platform::WebBrowser>(FrmSysWeb(), "WebBrowser"); }
    platform::Toolbar* barra() { return platform::control<platform::Toolbar>(FrmSysWeb(), "TBarW"); }
};

TEST_F(Navegador, OpensOnTheFavouritesAndTheAddressItWasGiven)
{
    favorito("ejemplo.com", 1, "");
    favorito("noticias.org", 2, "");
    FrmSysWebForm& w = abrir("http://www.pedido.net");
    EXPECT_EQ(lista(direccion()), (QStringList{"ejemplo.com", "noticias.org", "http://www.pedido.net"}));
    EXPECT_EQ(direccion()->currentText(), "http://www.pedido.net");
    EXPECT_EQ(w.Caption(), "Vista Web - http://www.pedido.net");
    ASSERT_FALSE(cargas().isEmpty());
    EXPECT_EQ(cargas().last(), "load http://www.pedido.net");

    // A favourite is navigated to as stored, without http://www. in front.
    fakes.web.calls.clear();
    direccion()->setCurrentIndex(1);
    barra()->buttonWidget(8)->click();
    EXPECT_EQ(cargas(), (QStringList{"load http://noticias.org"}));
    EXPECT_EQ(w.Caption(), "Vista Web - noticias.org");

    // Enter in the address box goes too.
    fakes.web.calls.clear();
    direccion()->setEditText("otra.com.ar");
    QTest::keyClick(direccion()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(cargas(), (QStringList{"load http://otra.com.ar"}));
}

TEST_F(Navegador, WithoutFavouritesTheListHoldsTheAddressAlone)
{
    GL_Categoria = QStringLiteral("NOEXISTE");
    abrir("http://www.solo.com");
    EXPECT_EQ(lista(direccion()), QStringList{"http://www.solo.com"});
}

TEST_F(Navegador, TheToolbarDrivesTheViewAndEachPageReachedJoinsTheList)
{
    FrmSysWebForm& w = abrir("http://www.inicio.com");
    fakes.web.calls.clear();
    // Back with no earlier page: passed to the view, nothing else happens.
    for (int boton : {1, 2, 4, 5, 6})
        barra()->buttonWidget(boton)->click();
    EXPECT_EQ(fakes.web.calls, (QStringList{"back", "forward", "load about:blank", "reload", "stop"}));
    EXPECT_EQ(barra()->ButtonCaption(8), "Ir a...");
    EXPECT_EQ(barra()->ButtonCaption(10), "Salir");

    const int antes = direccion()->count();
    fakes.web.page->complete(QUrl("http://www.inicio.com/a"));
    fakes.web.page->complete(QUrl("http://www.inicio.com/a"));
    EXPECT_EQ(direccion()->count(), antes + 2);
    EXPECT_EQ(direccion()->itemText(antes + 1), "http://www.inicio.com/a");
    EXPECT_EQ(direccion()->currentText(), "http://www.inicio.com/a");
    EXPECT_EQ(w.Caption(), "Vista Web - http://www.inicio.com");
}

TEST_F(Navegador, OfflineActivationsDoNotNavigateAndGoBringsItOnline)
{
    FrmSysWebForm& w = abrir("http://www.inicio.com");
    vista()->setOffline(true);
    fakes.web.calls.clear();
    w.fireActivate();
    EXPECT_TRUE(cargas().isEmpty());
    w.IrADireccion();
    EXPECT_FALSE(vista()->Offline());
    EXPECT_EQ(cargas(), QStringList{"load http://www.inicio.com"});
    // Back online, a return to the window loads the address again.
    w.fireActivate();
    EXPECT_EQ(cargas().size(), 2);
}

TEST_F(Navegador, LeavingAsksToDisconnectAndClosesWhateverTheAnswer)
{
    int preguntas = 0;
    for (int respuesta : {platform::vbNo, platform::vbYes}) {
        FrmSysWebForm& w = abrir("http://www.inicio.com");
        QPointer<platform::WebBrowser> v = vista();
        fakes.dialogs.answer(respuesta);
        barra()->buttonWidget(10)->click();
        ASSERT_EQ(fakes.dialogs.messages().size(), ++preguntas);
        EXPECT_EQ(fakes.dialogs.messages().last().text,
                  "¿Desea desconectarse ahora? Vista Web - http://www.inicio.com?");
        EXPECT_EQ(fakes.dialogs.messages().last().title, "Desconectar");
        EXPECT_EQ(GL_Respuesta, respuesta);
        EXPECT_FALSE(w.IsLoaded());
        ASSERT_TRUE(v); // destroyed at the next turn of the loop
        EXPECT_TRUE(v->Offline());
        QTest::qWait(0);
        fakes.web.calls.clear();
    }
}

TEST_F(Navegador, ASiteOpenedWhileTheWindowIsOpenIsShownThereOnce)
{
    MostrarSitioWeb("http://www.uno.com");
    FrmSysWebForm& w = FrmSysWeb();
    ASSERT_TRUE(w.IsLoaded());
    QWidget* ventana = w.windowIfLoaded();
    vista()->setOffline(true);
    fakes.web.calls.clear();

    // Modal asked for while open: brought forward on the new site instead.
    MostrarSitioWeb("http://www.dos.com", platform::vbModal);
    EXPECT_EQ(w.windowIfLoaded(), ventana);
    EXPECT_TRUE(fakes.dialogs.modalForms().isEmpty());
    EXPECT_FALSE(vista()->Offline());
    EXPECT_EQ(direccion()->currentText(), "http://www.dos.com");
    EXPECT_EQ(w.Caption(), "Vista Web - http://www.dos.com");
    // The activation that brings it forward does not load it a second time.
    w.fireActivate();
    EXPECT_EQ(cargas(), QStringList{"load http://www.dos.com"});
    EXPECT_EQ(lista(direccion()).count("http://www.dos.com"), 1);
}

TEST_F(Navegador, WhereNoEngineRunsTheWindowSaysSoInSpanish)
{
    fakes.web.unavailable = true;
    FrmSysWebForm& w = abrir("http://www.inicio.com");
    EXPECT_FALSE(vista()->Available());
    auto* aviso = vista()->findChild<QLabel*>();
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->text(), "No es posible mostrar páginas Web en este equipo.");
    barra()->buttonWidget(1)->click(); // nothing to do, nothing fails
    EXPECT_TRUE(w.IsLoaded());
}

TEST_F(Navegador, TheWindowKeepsItsSmallestSize)
{
    FrmSysWebForm& w = abrir("http://www.inicio.com");
    w.Move(0, 600, 1500, 1500);
    EXPECT_GE(w.ScaleWidth(), 4800 - 30);
    EXPECT_GE(w.ScaleHeight(), 3600 - 30);
    // The page fills what the toolbar and the address box leave.
    const QRect pagina = vista()->geometry();
    EXPECT_EQ(pagina.bottom(), w.windowIfLoaded()->height() - 1);
    EXPECT_GT(pagina.top(), 0);
}

} // namespace
