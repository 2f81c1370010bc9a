#pragma once
// The launchers the menus and toolbars call to reach things outside the
// record modules: the file manager, the calculator, the mail program and the
// browser the configuration names, the information box, the manual and the
// memo. They keep no state; an outside program is started and left to run
// on its own, never waited for.
#include <QObject>
#include <QString>
#include <QStringList>

// The file manager on the program folder: xdg-open from the system's
// program folder, else wherever the search path finds it.
void AbrirExplorador();
// The first calculator program found, in the same two places; without one,
// the program's own calculator window when it is part of the build.
void AbrirCalculadora();
// The configured command lines (GL_PgmMail, GL_PgmINet), split into a
// program and its arguments and started without a shell.
void AbrirProgramaMail();
void AbrirNavegador();
// The information box about the program, folders and maker; returns when
// the user closes it.
void VerAcercaDe(const QString& nombre, const QString& version);
// The on-screen manual, the memo editor (each one window, brought forward
// when open).
void AbrirAyuda();
void AbrirMemo();

// One mail to GL_CorreoDestino through the mail controls of the host window:
// a session, the message shown in the mail program's compose window, the
// session closed.
void EnviarCorreoDesde(QObject* anfitrion, const QString& asunto, const QString& cuerpo = QString(),
                       const QString& adjunto = QString());

// The calculator programs looked for, in order of preference.
QStringList ProgramasCalculadora();
// Starts a command line as a shell would split it (quotes and backslashes
// group words) but with no shell in between; false when the line is empty or
// the program cannot be started.
bool IniciarLineaComando(const QString& linea);
