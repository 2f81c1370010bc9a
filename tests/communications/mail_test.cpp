// Mail through the user's mail program: a session on the host's pair, the
// message handed to the desktop, and the "mailto:" fallback when there is no
// session or composing fails.
#include "comm_fixture.h"
#include "accessories/FrmZUVSys.h"
#include "accessories/ModProced_accesorios.h"
#include "communications/ModMail.h"
#include "platform/services/mail_controls.h"
#include "platform/widgets/bars.h"

namespace {

// A host with its own pair and a status bar, as the mail window is.
class HostConBarra : public platform::Form, public platform::MailHost {
public:
    HostConBarra() : platform::Form(QStringLiteral("FrmHostPrueba")) {}
    // The host hands out its own session and message pair, so mail sent with this host as host
    // uses that pair.
    platform::MailSessionControl& MAPISes() override { return ses; }
    platform::MailMessageControl& MAPIMsg() override { return msg; }
    platform::MailSessionControl ses;
    platform::MailMessageControl msg;

protected:
    void createControls(QWidget* w) override
    {
        // The host's status bar is named StBar and given a panel. The sign-on case reads panel 1
        // of that bar.
        auto* barra = new platform::StatusBar(w);
        barra->setObjectName(QStringLiteral("StBar"));
        barra->AddPanel();
    }
};

} // namespace

class Correo : public CommTest {
protected:
    // Unless a case says otherwise, mail goes through the login window's pair.
    QObject* host() { return &FrmSysLogin(); }
    void enviar(const QString& asunto, const QString& destino, qint16 tipo, const QString& cuerpo,
                const QString& adjunto)
    {
        // Every send here is a complete cycle: sign on without status text, send with the given
        // recipient type, sign off.
        IniciarSesionMail(host(), false);
        EnviarMail(host(), asunto, destino, tipo, true, cuerpo, adjunto);
        CerrarSesionMail(host());
    }
    const testing_support::DesktopCall& ultima() { return fakes.desktop.calls().last(); }
};

TEST_F(Correo, AMessageGoesToTheMailProgramAndItsAddressIsRemembered)
{
    // Type 1 puts the single address in "to". The address is remembered in GL_CorreoDestino.
    enviar(QStringLiteral("Hola !!!"), QStringLiteral("ana@correo.com.ar"), 1, QString(), QString());
    ASSERT_EQ(fakes.desktop.calls().size(), 1);
    EXPECT_EQ(ultima().kind, "mail");
    EXPECT_EQ(ultima().mail.to, QStringList{"ana@correo.com.ar"});
    EXPECT_EQ(ultima().mail.subject, "Hola !!!");
    EXPECT_TRUE(ultima().mail.attachments.isEmpty());
    EXPECT_EQ(GL_CorreoDestino, "ana@correo.com.ar");
    EXPECT_EQ(FrmSysLogin().MAPISes().SessionID(), 0) << "signed off";
}

TEST_F(Correo, AnAttachmentSitsAtTheEndOfTheBodyOrAtItsStart)
{
    enviar(QStringLiteral("Memo"), QStringLiteral("a@b.c"), 1, QStringLiteral("Texto del memo"),
           QStringLiteral("/tmp/Memo.rtf"));
    EXPECT_EQ(ultima().mail.attachments, QStringList{"/tmp/Memo.rtf"});
    EXPECT_EQ(ultima().mail.body, "Texto del memo");
    // 13 is the index of the last character of the 14-character body "Texto del memo". With the
    // image and the one-character body "x", the position is 0.
    EXPECT_EQ(FrmSysLogin().MAPIMsg().AttachmentPosition, 13);
    enviar(QStringLiteral("Foto"), QStringLiteral("a@b.c"), 1, QStringLiteral("x"), QStringLiteral("/tmp/f.jpg"));
    EXPECT_EQ(FrmSysLogin().MAPIMsg().AttachmentPosition, 0);
}

TEST_F(Correo, SeveralAddressesGoAsBlindCopiesWhenAskedFor)
{
    // With type 3 the addresses go to "bcc" and "to" stays empty. The trailing "; " gives no blank
    // recipient.
    enviar(QStringLiteral("Reunion"), QStringLiteral("a@b.c;c@d.e; "), 3, QString(), QString());
    EXPECT_TRUE(ultima().mail.to.isEmpty());
    EXPECT_EQ(ultima().mail.bcc, (QStringList{"a@b.c", "c@d.e"}));
    // The same two addresses with type 1 both go to "to".
    enviar(QStringLiteral("Reunion"), QStringLiteral("a@b.c;c@d.e"), 1, QString(), QString());
    EXPECT_EQ(ultima().mail.to, (QStringList{"a@b.c", "c@d.e"}));
}

TEST_F(Correo, WithoutASessionOrWhenComposingFailsOnlyAMailtoAddressIsOpened)
{
    // The start-up form sets the maker's address when it loads.
    FrmSysLogin().Load();
    GL_CorreoDestino = QStringLiteral("autor@talven.org");
    // The mail is sent with no sign-on, so only a mailto link is opened.
    EnviarMail(host(), QStringLiteral("Hola"), QStringLiteral("ana@x.com"), 1, true, QStringLiteral("cuerpo"), QString());
    ASSERT_EQ(fakes.desktop.calls().size(), 1);
    EXPECT_EQ(ultima().kind, "url");
    EXPECT_EQ(ultima().args, QStringList{"mailto:ana@x.com"});
    EXPECT_EQ(GL_CorreoDestino, "autor@talven.org") << "no session: the address is not remembered";

    // The mail program refuses the message: the mail handler is tried
    // instead, and when that fails too the user is told once.
    fakes.desktop.setFailing(true);
    fakes.dialogs.answer(platform::vbOK);
    // With the desktop refusing every call, three calls are recorded: the earlier mailto, the
    // mail, and a second mailto. Only one message is shown.
    enviar(QStringLiteral("Hola"), QStringLiteral("ana@x.com"), 1, QString(), QString());
    EXPECT_EQ(fakes.desktop.calls().size(), 3);
    EXPECT_EQ(fakes.desktop.calls()[1].kind, "mail");
    EXPECT_EQ(ultima().kind, "url");
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ATENCION: No hay un programa de correo configurado en este equipo.\r\n"
                                                "No fue posible escribir a ana@x.com.");
}

TEST_F(Correo, AnAddressCannotAddHeadersToTheMailtoLink)
{
    EnviarMail(host(), QString(), QStringLiteral("ana@x.com?subject=hola&body=x"), 1, true, QString(), QString());
    // The "?" is percent-encoded as %3F, so the subject and body text stay part of the address and
    // never become link headers.
    EXPECT_EQ(ultima().args, QStringList{"mailto:ana@x.com%3Fsubject=hola&body=x"});
}

TEST_F(Correo, TheSignOnIsShownOnAHostsStatusBar)
{
    HostConBarra host;
    // Signing on with the status flag writes "Iniciando Sesion....." on the host's StBar, turns on
    // DownloadMail and gives the message a session. Signing off sets the session back to 0.
    IniciarSesionMail(&host, true);
    EXPECT_EQ(platform::control<platform::StatusBar>(host, QStringLiteral("StBar"))->PanelText(1),
              "Iniciando Sesion.....");
    EXPECT_TRUE(host.ses.DownloadMail);
    EXPECT_NE(host.msg.SessionID, 0);
    CerrarSesionMail(&host);
    EXPECT_EQ(host.ses.SessionID(), 0);
    host.Unload();
}

TEST_F(Correo, TheMakersPanelMailsThroughItsOwnPair)
{
    GL_CorreoDestino = QStringLiteral("autor@talven.org");
    FrmZUVSys().Load();
    // The panel's own pair is used, and the mail goes to the remembered address with the given
    // subject.
    EnviarCorreoDesde(&FrmZUVSys(), QStringLiteral("Solicito Informacion sobre..."));
    ASSERT_EQ(fakes.desktop.calls().size(), 1);
    EXPECT_EQ(ultima().kind, "mail") << "a session on the panel's own pair, not the mailto fallback";
    EXPECT_EQ(ultima().mail.to, QStringList{"autor@talven.org"});
    EXPECT_EQ(ultima().mail.subject, "Solicito Informacion sobre...");
    EXPECT_EQ(FrmZUVSys().MAPISes().SessionID(), 0) << "signed off";
}
