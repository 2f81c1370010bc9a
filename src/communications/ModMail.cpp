/*
 * Mail goes through the host window's session and message controls. IniciarSesionMail signs on
 * without the logon dialog and copies the session id into the message control. EnviarMail composes
 * and sends on that message, and CerrarSesionMail signs off. A session id of 0 is the common "no
 * session" signal, and a host that is not a platform::MailHost counts as having none. Sending with
 * no session, or when composing throws or Send returns false, opens a mailto address on the host
 * form's window instead.
 */
#include "communications/ModMail.h"

#include "platform/forms/controls.h"
#include "platform/services/mail_controls.h"
#include "platform/widgets/bars.h"
#include "shared/ModAPI.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QWidget>

namespace {

// dynamic_cast gives null for a null host or any object that is not a MailHost.
platform::MailHost* anfitrionDeCorreo(QObject* anfitrion) { return dynamic_cast<platform::MailHost*>(anfitrion); }

int sesionDe(QObject* anfitrion)
{
    platform::MailHost* host = anfitrionDeCorreo(anfitrion);
    // 0 means both "no mail host" and "not signed on", so callers need only this one test.
    return host ? host->MAPISes().SessionID() : 0;
}

void abrirMailto(QObject* anfitrion, const QString& destinatarios)
{
    auto* form = qobject_cast<platform::Form*>(anfitrion);
    // A host that is not a Form, or whose window is not loaded, passes a null window.
    AbrirMailto(form ? form->windowIfLoaded() : nullptr, destinatarios);
}

} // namespace

void IniciarSesionMail(QObject* anfitrion, bool descargar)
{
    // The status text is best-effort: a missing bar or a failing call is skipped so that the
    // sign-on still runs.
    if (auto* form = qobject_cast<platform::Form*>(anfitrion))
        skipOnError([&] {
            if (auto* barra = platform::control<platform::StatusBar>(*form, QStringLiteral("StBar")))
                barra->setPanelText(1, QStringLiteral("Iniciando Sesion....."));
        });
    platform::MailHost* host = anfitrionDeCorreo(anfitrion);
    if (!host)
        return;
    skipOnError([&] {
        platform::MailSessionControl& sesion = host->MAPISes();
        sesion.LogonUI = false;
        sesion.DownloadMail = descargar;
        sesion.SignOn();
    });
    // A sign-on that failed inside skipOnError leaves the id at 0 and the message control
    // untouched, so later sends take the mailto path.
    if (host->MAPISes().SessionID() == 0)
        return;
    host->MAPIMsg().SessionID = host->MAPISes().SessionID();
}

void EnviarMail(QObject* anfitrion, const QString& asunto, const QString& destinatarios, qint16 tipoDestinatario,
                bool mostrarDialogo, const QString& cuerpo, const QString& adjunto)
{
    // The check goes through sesionDe first, so the unchecked host dereference in the try block
    // below only runs for a real MailHost.
    if (sesionDe(anfitrion) == 0) {
        abrirMailto(anfitrion, destinatarios);
        return;
    }
    // The recipients are recorded even when the send then falls back to mailto.
    GL_CorreoDestino = destinatarios;
    bool enviado = false;
    try {
        platform::MailMessageControl& mensaje = anfitrionDeCorreo(anfitrion)->MAPIMsg();
        mensaje.Compose();
        mensaje.RecipType = tipoDestinatario;
        mensaje.MsgSubject = asunto;
        mensaje.RecipAddress = destinatarios;
        mensaje.MsgNoteText = cuerpo;
        if (!adjunto.isEmpty()) {
            // The attachment goes at the body's last character. A 10-character body gives 9, and
            // an empty body gives 0 rather than -1.
            mensaje.AttachmentPosition = qMax(0, int(cuerpo.size()) - 1);
            mensaje.AttachmentPathName = adjunto;
        }
        enviado = mensaje.Send(mostrarDialogo);
    } catch (...) {
        // Any exception is treated like Send returning false and falls back the same way.
        enviado = false;
    }
    if (!enviado)
        abrirMailto(anfitrion, destinatarios);
}

void CerrarSesionMail(QObject* anfitrion)
{
    platform::MailHost* host = anfitrionDeCorreo(anfitrion);
    if (!host || host->MAPISes().SessionID() == 0)
        return;
    skipOnError([&] {
        // Signs off only when the session's current action is a sign-on.
        if (host->MAPISes().ActionValue() == platform::MailSessionControl::SignOnAction)
            host->MAPISes().SignOff();
    });
}
