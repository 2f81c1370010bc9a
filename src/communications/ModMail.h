#pragma once
// Mail through the user's mail program. A sender runs IniciarSesionMail,
// EnviarMail and CerrarSesionMail in this order on one host window, a window
// that carries a mail session and message pair (platform::MailHost): the
// start-up form for every record-level caller, the mail window for its own
// mail. Without a session, or when composing fails, the user's mail handler
// is opened on a "mailto:" address instead (subject, body and attachment do
// not travel that way). None of them shows a message of its own.
#include <QString>
#include <QtGlobal>

class QObject;

// Signs on; descargar asks the mail system to fetch new mail. Writes
// "Iniciando Sesion....." into the host's status bar when it has one.
void IniciarSesionMail(QObject* anfitrion, bool descargar);

// Composes one message to destinatarios (several separated by ";") as
// tipoDestinatario (1 to, 3 blind copy) and hands it to the mail program,
// whose compose window shows it when mostrarDialogo. adjunto: the path of one
// file to attach, or empty.
void EnviarMail(QObject* anfitrion, const QString& asunto, const QString& destinatarios, qint16 tipoDestinatario,
                bool mostrarDialogo, const QString& cuerpo, const QString& adjunto);

// Signs off when a session is open.
void CerrarSesionMail(QObject* anfitrion);
