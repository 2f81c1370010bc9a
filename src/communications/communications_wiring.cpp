/*
 * Makes the communications windows and functions reachable by name. It registers each form under
 * its class name and wraps the dialler and mail functions as frame procedures. Each procedure
 * receives positional arguments in a QVariantList. A missing position reads as a default QVariant,
 * so it becomes 0, an empty string, false or a null object. Every procedure returns a QVariant.
 * Only the dialler and the port search return a value (the port, as an int); the others return an
 * empty one.
 */
#include "communications/communications_wiring.h"

#include "communications/FrmIconWeb.h"
#include "communications/FrmLLamados.h"
#include "communications/FrmNrosUtiles.h"
#include "communications/FrmSysWeb.h"
#include "communications/FrmSysMail.h"
#include "communications/ModMail.h"
#include "communications/ModMarcar.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "shared/globales.h"

namespace {

// A missing argument, or one not holding a QObject*, gives nullptr. The mail functions treat that
// as a host with no session.
QObject* objeto(const QVariantList& args, int i) { return args.value(i).value<QObject*>(); }

} // namespace

void registerCommunicationsProcedures()
{
    // Each form name maps to a lambda that returns the address of the form from its accessor.
    registerFormFactory(QStringLiteral("FrmLLamados"), [] { return &FrmLLamados(); });
    registerFormFactory(QStringLiteral("FrmNrosUtiles"), [] { return &FrmNrosUtiles(); });
    registerFormFactory(QStringLiteral("FrmSysWeb"), [] { return &FrmSysWeb(); });
    registerFormFactory(QStringLiteral("FrmIconWeb"), [] { return &FrmIconWeb(); });
    registerFormFactory(QStringLiteral("FrmSysMail"), [] { return &FrmSysMail(); });

    // (host, number, name, contact, port, mode, prefix, use prefix) -> the
    // port dialled. Every caller passes GL_PortModem as the port: a port
    // found by a search stays there for the rest of the run.
    registerFrameProcedure(QStringLiteral("MarcarTelefono"), [](const QVariantList& args) {
        qint16 puerto = qint16(args.value(4).toInt());
        // The comparison is made before the call, because MarcarTelefono may overwrite puerto.
        const bool esElConfigurado = puerto == GL_PortModem;
        MarcarTelefono(objeto(args, 0), args.value(1).toString(), args.value(2).toString(), args.value(3).toString(),
                       puerto, args.value(5).toString(), args.value(6).toString(), args.value(7).toBool());
        // Only a port that came from the global is written back. For example, GL_PortModem 0 with
        // a search that finds 3 stores 3 and returns 3. A caller passing 2 while GL_PortModem is 0
        // leaves the global alone.
        if (esElConfigurado)
            GL_PortModem = puerto;
        return QVariant(int(puerto));
    });
    registerFrameProcedure(QStringLiteral("MarcarDirecto"), [](const QVariantList&) {
        MarcarDirecto();
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("BuscarPuertoModem"), [](const QVariantList& args) {
        // Arguments are the start port and the window that shows the search. The result is 0 when
        // no port answered.
        return QVariant(int(BuscarPuertoModem(qint16(args.value(0).toInt()), formArgument(args, 1))));
    });
    // The consultations toolbar's "Cuaderno de LLamados".
    registerFrameProcedure(QStringLiteral("VerLlamados"), [](const QVariantList&) {
        FrmLLamados().Show();
        return QVariant();
    });
    // Arguments in order: number, name, reason, contact id. A database error from the write
    // propagates to the caller.
    registerFrameProcedure(QStringLiteral("RegistrarLlamada"), [](const QVariantList& args) {
        RegistrarLlamada(args.value(0).toString(), args.value(1).toString(), args.value(2).toString(),
                         args.value(3).toString());
        return QVariant();
    });

    registerFrameProcedure(QStringLiteral("IniciarSesionMail"), [](const QVariantList& args) {
        IniciarSesionMail(objeto(args, 0), args.value(1).toBool());
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("EnviarMail"), [](const QVariantList& args) {
        // Arguments in order: host, subject, recipients, recipient type, show dialog, body,
        // attachment path.
        EnviarMail(objeto(args, 0), args.value(1).toString(), args.value(2).toString(), qint16(args.value(3).toInt()),
                   args.value(4).toBool(), args.value(5).toString(), args.value(6).toString());
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("CerrarSesionMail"), [](const QVariantList& args) {
        CerrarSesionMail(objeto(args, 0));
        return QVariant();
    });
}
