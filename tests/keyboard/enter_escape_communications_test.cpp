// Enter in the communication windows' own boxes: the call log's reason is
// typed on several lines, the mail window's candidate list picks with
// Enter, and the web windows' address boxes go to the address, whatever
// button the window has made its default.
#include "keyboard_fixture.h"

#include "communications/FrmIconWeb.h"
#include "communications/FrmLLamados.h"
#include "communications/FrmSysMail.h"
#include "communications/FrmSysWeb.h"
#include "frame/ModForms.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/widgets/flexgrid.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {

// Helpers shared by the communication tests: a typed lookup of a form's named control, and a way
// to bring a form's window to the front before keys are typed into it.
class EnterEnComunicaciones : public KeyboardFixture {
protected:
    // The name is converted with QLatin1String, so control names must be plain Latin-1 text.
    template <class T>
    static T* de(platform::Form& f, const char* nombre)
    {
        return platform::control<T>(f, QLatin1String(nombre));
    }
    // Keys go to the active window, so the form is activated and the helper waits up to 2000 ms
    // for it. An ASSERT failing here ends only this helper, not the calling test.
    static void activa(platform::Form& f)
    {
        ASSERT_TRUE(f.IsLoaded()) << f.Name().toStdString();
        f.windowIfLoaded()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.windowIfLoaded(), 2000)) << f.Name().toStdString();
    }
};

// Enter inside the multi-line reason box must add a line and not save the call, while Enter in the
// one-line name box saves it.
TEST_F(EnterEnComunicaciones, CallLogReasonTakesEnterAsANewLineAndTheNameBoxSaves)
{
    abrirModulo(QStringLiteral("Contactos"));
    FrmLLamadosForm& llamados = FrmLLamados();
    llamados.Show();
    activa(llamados);
    // F2 starts a new call, which enables CmdGrabar. That enabled state is later read as "still
    // being edited".
    teclas(QStringLiteral("{F2}")); // Nuevo
    auto* motivo = de<QPlainTextEdit>(llamados, "TxtMotivo");
    enfocar(motivo);
    // The box shows "\n" between the lines, but the stored reason checked below holds "\r\n", so
    // the text is converted on the way to the table.
    teclas(QStringLiteral("Presupuesto{Return}del baño"));
    EXPECT_EQ(motivo->toPlainText(), QStringLiteral("Presupuesto\ndel baño"));
    EXPECT_TRUE(de<QWidget>(llamados, "CmdGrabar")->isEnabled()) << "still being edited";

    enfocar(de<QWidget>(llamados, "TxtNombre"));
    // {End}{Shift+Home} selects the whole text of the box, so the typed name replaces whatever was
    // there.
    teclas(QStringLiteral("{End}{Shift+Home}Ibáñez{Return}"));
    EXPECT_FALSE(de<QWidget>(llamados, "CmdGrabar")->isEnabled()) << "Enter saved the call";
    EXPECT_EQ(valorCategoria(QStringLiteral("SELECT * FROM TLLamados WHERE MRC_NOMBRE = 'Ibáñez'"),
                             QStringLiteral("MRC_MOTIVO")),
              QStringLiteral("Presupuesto\r\ndel baño"));
}

// After a send, Salir becomes the window's default button, yet Enter in the candidate grid must
// still pick a candidate rather than press Salir.
TEST_F(EnterEnComunicaciones, MailCandidateListPicksWithEnterAfterASend)
{
    platform::Form& modulo = abrirModulo(QStringLiteral("Contactos"));
    platform::callByName(&modulo, "CorreoPersonal");
    platform::Form* correo = formByName(QStringLiteral("FrmSysMail"));
    ASSERT_TRUE(correo && correo->Visible());
    activa(*correo);
    auto* candidatos = de<platform::FlexGrid>(*correo, "FlxGrd0");
    // Held in a QPointer so that if Enter closed the window and deleted the box, the check further
    // down sees null instead of touching a destroyed widget.
    QPointer<QPlainTextEdit> destinos = de<QPlainTextEdit>(*correo, "TxtDesti");
    // More than two rows are needed so that {Down} has a next candidate to move to after the first
    // pick.
    ASSERT_GT(candidatos->Rows(), 2);
    enfocar(candidatos);
    teclas(QStringLiteral("{Return}"));
    const QString uno = destinos->toPlainText();
    EXPECT_FALSE(uno.isEmpty());

    // A send makes Salir the window's default button; Enter in the list
    // still picks the next candidate and the window stays.
    static_cast<FrmSysMailForm*>(correo)->EnviarCorreo();
    // This is the precondition of the case: the send must really have made CmdSalir the default
    // button.
    ASSERT_EQ(correo->defaultButton(), de<QAbstractButton>(*correo, "CmdSalir"));
    enfocar(candidatos);
    teclas(QStringLiteral("{Down}{Return}"));
    ASSERT_TRUE(correo->IsLoaded() && destinos) << "Enter closed the mail window";
    // A second pick adds to the recipients, so the text must be longer than after the first pick.
    EXPECT_GT(destinos->toPlainText().size(), uno.size());
}

TEST_F(EnterEnComunicaciones, WebAddressBoxGoesToTheTypedAddress)
{
    abrirModulo(QStringLiteral("Contactos"));
    MostrarSitioWeb(QStringLiteral("http://www.inicio.com"));
    platform::Form* web = formByName(QStringLiteral("FrmSysWeb"));
    ASSERT_TRUE(web && web->Visible());
    activa(*web);
    enfocar(de<QComboBox>(*web, "CmbURL"));
    fakes.web.calls.clear();
    teclas(QStringLiteral("{End}{Shift+Home}otra.com.ar{Return}"));
    EXPECT_TRUE(fakes.web.calls.contains(QStringLiteral("load http://otra.com.ar")))
        << fakes.web.calls.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EnterEnComunicaciones, FavouritesAddressBoxConnectsWhateverTheDefaultButton)
{
    platform::Form& modulo = abrirModulo(QStringLiteral("Contactos"));
    platform::callByName(&modulo, "InternetPersonal");
    platform::Form* favoritos = formByName(QStringLiteral("FrmIconWeb"));
    ASSERT_TRUE(favoritos && favoritos->Visible());
    activa(*favoritos);
    enfocar(de<QComboBox>(*favoritos, "CmbFavoritos"));
    teclas(QStringLiteral("{End}{Shift+Home}tercero.com{Return}"));
    platform::Form* web = formByName(QStringLiteral("FrmSysWeb"));
    ASSERT_TRUE(web && web->IsLoaded());
    EXPECT_EQ(de<QComboBox>(*web, "CmbURL")->currentText(), QStringLiteral("http://www.tercero.com"));
}

} // namespace
