#include "reminders/reminders_wiring.h"

#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "reminders/FrmAvisarHoy.h"
#include "reminders/FrmVerActvsAhora.h"
#include "reminders/ModPrc.h"
#include "shared/globales.h"

#include <QDateTime>

void registerRemindersProcedures()
{
    // The main window's tick: the database's name and the seconds since the
    // previous tick (QDateTime each, oldest first).
    registerFrameProcedure(QStringLiteral("VerificarAvisos"), [](const QVariantList& args) {
        const QString nombre = args.value(0).toString();
        QList<QDateTime> segundos;
        for (const QVariant& s : args.value(1).toList())
            segundos << s.toDateTime();
        VerificarAvisos(GL_DBPrincipal, nombre, segundos);
        return QVariant();
    });
    // Every module form's AvisosHoy opens the quick reminder by name.
    registerFormFactory(QStringLiteral("FrmAvisarHoy"), [] { return &FrmAvisarHoy(); });
    registerFormFactory(QStringLiteral("FrmVerActvsAhora"), [] { return &FrmVerActvsAhora(); });
}
