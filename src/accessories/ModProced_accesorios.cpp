/*
 * Launches the accessories: external desktop programs, the program's own forms looked up by name,
 * an information box and a mail sent through the main frame. External programs start either from
 * candidate lists tried by iniciarEnSistema or from a configured command line split by
 * IniciarLineaComando. When nothing starts, avisarNoEncontrado shows an error box under
 * kTituloError. Forms are shown only when formByName finds them, with no message otherwise. Mail
 * calls three frame procedures by name, in the fixed order of opening the session, sending and
 * closing.
 */
#include "accessories/ModProced_accesorios.h"

#include "frame/FrmSysLogin.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/form.h"
#include "platform/services/desktop.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "shared/ModAPI.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QProcess>

namespace {

const QString kTituloError = QStringLiteral("Error al Acceder a una Aplicacion....");

void avisarNoEncontrado(const QString& texto)
{
    platform::MsgBox(texto, 16, kTituloError);
}

// The system's program folder first, as a program of the desktop normally
// lives there; then the bare name, which the search path resolves.
bool iniciarEnSistema(const QStringList& programas, const QStringList& argumentos)
{
    // Every candidate is tried in the system folder before any bare name, and the first start that
    // succeeds ends the search. The eight calculators, for example, allow up to sixteen attempts.
    platform::Desktop& escritorio = platform::desktop();
    const QString carpeta = ObtenerDirSistema();
    for (const QString& p : programas)
        if (escritorio.startProgram(carpeta + QLatin1Char('/') + p, argumentos))
            return true;
    for (const QString& p : programas)
        if (escritorio.startProgram(p, argumentos))
            return true;
    return false;
}

void mostrarFormulario(const QString& nombre)
{
    if (platform::Form* f = formByName(nombre))
        f->Show();
}

} // namespace

// The order of the list is the order of preference in which they are tried.
QStringList ProgramasCalculadora()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("mate-calc"),
            QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"), QStringLiteral("qalculate-qt"),
            QStringLiteral("speedcrunch"),      QStringLiteral("xcalc")};
}

bool IniciarLineaComando(const QString& linea)
{
    // splitCommand honours quotes, so "\"/opt/my mail/mail\" -x" gives the program "/opt/my
    // mail/mail" and the single argument "-x". A blank line yields an empty list, and a quoted
    // empty name yields an empty first part; both return false without starting anything.
    QStringList partes = QProcess::splitCommand(linea);
    if (partes.isEmpty() || partes.constFirst().isEmpty())
        return false;
    const QString programa = partes.takeFirst();
    return platform::desktop().startProgram(programa, partes);
}

void AbrirExplorador()
{
    if (!iniciarEnSistema({QStringLiteral("xdg-open")}, {CarpetaPrograma()}))
        avisarNoEncontrado(QStringLiteral("ERROR: No se encontro el Explorador de Windows en su sistema."));
}

void AbrirCalculadora()
{
    if (iniciarEnSistema(ProgramasCalculadora(), {}))
        return;
    // The built-in calculator form is the fallback only when a factory for it is registered;
    // otherwise the error box is shown.
    if (hasFormFactory(QStringLiteral("FrmCalc1"))) {
        mostrarFormulario(QStringLiteral("FrmCalc1"));
        return;
    }
    avisarNoEncontrado(QStringLiteral("ERROR: No se encontro la calculadora en su sistema."));
}

// The message names the program the settings name, so the user knows what
// to install or which setting to change.
void AbrirProgramaMail()
{
    if (IniciarLineaComando(GL_PgmMail))
        return;
    // IniciarLineaComando also fails on an empty setting, so the trimmed check tells an unset
    // program apart from one that could not be started.
    if (GL_PgmMail.trimmed().isEmpty())
        avisarNoEncontrado(QStringLiteral("ERROR: No hay un programa de correo configurado.\r\n"
                                          "Indíquelo en la Configuracion del sistema."));
    else
        avisarNoEncontrado(QStringLiteral("ERROR: No se encontro el programa de correo ") + GL_PgmMail
                           + QStringLiteral("."));
}

void AbrirNavegador()
{
    if (IniciarLineaComando(GL_PgmINet))
        return;
    if (GL_PgmINet.trimmed().isEmpty())
        avisarNoEncontrado(QStringLiteral("ERROR: No hay un navegador de Internet configurado.\r\n"
                                          "Indíquelo en la Configuracion del sistema."));
    else
        avisarNoEncontrado(QStringLiteral("ERROR: No se encontro el navegador de Internet ") + GL_PgmINet
                           + QStringLiteral("."));
}

void VerAcercaDe(const QString& nombre, const QString& version)
{
    // Lines are joined with CR LF, and the single-space lines serve as blank separators between
    // the paths, the name and version, and the notes.
    const QString salto = QStringLiteral("\r\n");
    const QString carpeta = CarpetaPrograma();
    const QString texto = QStringLiteral("Ruta del Sistema ........: ") + ObtenerDirSistema() + salto
        + QStringLiteral(" ") + salto
        + nombre + QStringLiteral(" - ") + version + salto
        + QStringLiteral("Ruta de la Aplicacion  : ") + carpeta + salto
        + QStringLiteral("Ruta de las Categorias: ") + carpeta + QStringLiteral("Ids") + salto
        + QStringLiteral(" ") + salto
        + QStringLiteral("TALVEN es un organizador personal y doméstico: contactos, planificador, "
                         "aniversarios, administración del hogar y catálogo de materiales.") + salto
        + QStringLiteral("Este programa se entrega tal como está, sin garantías de ninguna clase.") + salto
        + QStringLiteral("Consultas y sugerencias: ") + CorreoDelAutor();
    platform::MsgBox(texto, 48, QStringLiteral("Informacion sobre ") + nombre);
}

void EnviarCorreoDesde(QObject* anfitrion, const QString& asunto, const QString& cuerpo, const QString& adjunto)
{
    // The host goes to every procedure wrapped in a QVariant. The recipient is always
    // GL_CorreoDestino, and none of the three calls' results is checked, so the close call runs
    // after the send whatever the send returned.
    const QVariant host = QVariant::fromValue(anfitrion);
    callFrameProcedureContained(QStringLiteral("IniciarSesionMail"), {host, false});
    callFrameProcedureContained(QStringLiteral("EnviarMail"), {host, asunto, GL_CorreoDestino, 1, true, cuerpo, adjunto});
    callFrameProcedureContained(QStringLiteral("CerrarSesionMail"), {host});
}

void AbrirAyuda()
{
    // Unlike AbrirMemo, the help form is shown inside skipOnError. If no form answers to either
    // name, nothing appears and no message is given.
    skipOnError([] { mostrarFormulario(QStringLiteral("FrmHelp")); });
}

void AbrirMemo()
{
    mostrarFormulario(QStringLiteral("FrmLibMemo"));
}
