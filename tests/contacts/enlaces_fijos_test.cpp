// What the contacts form offers whatever the contact: the street map and
// the news site in the program's web window, a mail to the maker, the
// maker's panel behind the logo, the pointer over its clickable controls,
// and the decorative pictures behind everything else.
#include "contacts_fixture.h"

#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/widgets/picturebox.h"
#include "shared/globales.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

namespace {

// A window of another subsystem standing in under its real name.
class Suplente : public platform::Form {
public:
    explicit Suplente(const QString& nombre) : Form(nombre) {}
    int mostrada = 0;

protected:
    void Form_Load() override { ++mostrada; }
    void Form_Activate() override { ++activada; }

public:
    int activada = 0;
};

class EnlacesFijos : public ContactsTest {
protected:
    void SetUp() override
    {
        ContactsTest::SetUp();
        guardar({{"ID00001", "GARCIA", "Ana", {{"AGE_EMAIL_PART", "ana@example.org"}, {"AGE_CHKMAIL", true}}}});
    }
    void TearDown() override
    {
        for (auto& [nombre, f] : suplentes) {
            f->Unload();
            registerFormFactory(nombre, {});
        }
        ContactsTest::TearDown();
    }
    Suplente& suplente(const QString& nombre)
    {
        auto& f = suplentes[nombre];
        f = std::make_unique<Suplente>(nombre);
        platform::Form* p = f.get();
        registerFormFactory(nombre, [p] { return p; });
        return *f;
    }
    QWidget* control(const char* nombre) { return platform::control<QWidget>(*form, QString::fromLatin1(nombre)); }
    void clic(const char* nombre)
    {
        QWidget* w = control(nombre);
        ASSERT_NE(w, nullptr) << nombre;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
        QCoreApplication::processEvents();
    }
    std::map<QString, std::unique_ptr<Suplente>> suplentes;
};

TEST_F(EnlacesFijos, TheMapAndTheNewsOpenInTheWebWindowWithTheirAddressesAsTooltips)
{
    Suplente& web = suplente("FrmSysWeb");
    abrir();
    const struct {
        const char* control;
        const char* url;
    } sitios[] = {
        {"ImgCmpMap", "https://www.openstreetmap.org"},
        {"ImgDiario", "https://es.wikinews.org"},
    };
    for (const auto& s : sitios) {
        SCOPED_TRACE(s.control);
        EXPECT_EQ(control(s.control)->toolTip(), s.url);
        const int antes = web.mostrada;
        clic(s.control);
        EXPECT_EQ(web.property("LK_URL").toString(), s.url);
        EXPECT_TRUE(web.IsLoaded());
        web.Unload();
        EXPECT_EQ(web.mostrada, antes + 1);
    }
    // The map stands on the card, the news on the form itself.
    EXPECT_EQ(control("ImgCmpMap")->parentWidget(), control("PicDatos"));
    EXPECT_EQ(control("ImgDiario")->parentWidget(), form->windowIfLoaded());
}

TEST_F(EnlacesFijos, TheMakersAddressWritesToWhomeverTheLastMailWentTo)
{
    QList<QVariantList> llamadas;
    for (const char* nombre : {"IniciarSesionMail", "EnviarMail", "CerrarSesionMail"})
        registerFrameProcedure(nombre, [&llamadas, nombre](const QVariantList& args) {
            llamadas << (QVariantList{QString::fromLatin1(nombre)} + args);
            return QVariant();
        });
    abrir();
    auto* etiqueta = platform::control<QLabel>(*form, QStringLiteral("LblZUVSys"));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), CorreoDelAutor());
    EXPECT_EQ(etiqueta->toolTip(), "<Click> para enviar correo a ZUVSys");

    GL_CorreoDestino = CorreoDelAutor();
    clic("LblZUVSys");
    // A session, the message shown in the mail program, the session closed.
    ASSERT_EQ(llamadas.size(), 3);
    EXPECT_EQ(llamadas[0][0], "IniciarSesionMail");
    EXPECT_EQ(llamadas[0][2], false);
    EXPECT_EQ(llamadas[1].mid(2), (QVariantList{"Sugerencia, Informacion sobre TALVEN...", CorreoDelAutor(), 1, true,
                                                QString(), QString()}));
    EXPECT_EQ(llamadas[2][0], "CerrarSesionMail");
    // The form is back to browsing on its contact.
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(actual(), "GARCIA");

    // A mail to a contact through the session leaves that contact's address.
    llamadas.clear();
    GL_CorreoDestino = QStringLiteral("ana@example.org");
    clic("LblZUVSys");
    ASSERT_EQ(llamadas.size(), 3);
    EXPECT_EQ(llamadas[1][3].toString(), "ana@example.org");
}

TEST_F(EnlacesFijos, TheLogoShowsTheMakersPanelOnceWhateverTheClicks)
{
    Suplente& panel = suplente("FrmZUVSys");
    MDITalven().Show();
    abrir();
    EXPECT_EQ(control("ImgLogo")->parentWidget(), control("FrameBase"));
    clic("ImgLogo");
    EXPECT_TRUE(panel.IsLoaded());
    EXPECT_EQ(panel.property("LK_MDIForm").value<QObject*>(), &MDITalven());
    clic("ImgLogo");
    EXPECT_EQ(panel.mostrada, 1);
}

TEST_F(EnlacesFijos, ClickableControlsShowTheCustomPointerAndTheDecorationsLieBehind)
{
    abrir();
    for (const char* nombre : {"ImgCmpMap", "ImgDiario", "ImgLogo", "LblZUVSys", "CmdSwap", "CmdEditLoc(0)",
                               "CmdEditLoc(1)", "CmdEditPais(0)", "CmdEditPais(1)"}) {
        QWidget* w = control(nombre);
        ASSERT_NE(w, nullptr) << nombre;
        EXPECT_TRUE(w->testAttribute(Qt::WA_SetCursor)) << nombre;
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << nombre;
    }
    for (const char* nombre : {"Image5", "Image6", "Image7"}) {
        auto* adorno = platform::control<platform::PictureBox>(*form, QString::fromLatin1(nombre));
        ASSERT_NE(adorno, nullptr) << nombre;
        EXPECT_FALSE(adorno->Picture().isNull()) << nombre;
        EXPECT_TRUE(adorno->isVisibleTo(form->windowIfLoaded())) << nombre;
        // The first of its parent's widgets is the one under all the others.
        QWidget* primero = nullptr;
        for (QObject* hijo : adorno->parentWidget()->children())
            if ((primero = qobject_cast<QWidget*>(hijo)))
                break;
        EXPECT_EQ(primero, adorno) << nombre;
        EXPECT_TRUE(adorno->testAttribute(Qt::WA_TransparentForMouseEvents)) << nombre;
    }
}

} // namespace
