/*
 * Registers the reminders module with the frame by name: the main window's tick check, the opening
 * summary, six yes/no tests for activities, anniversaries and due dates, and a form factory for
 * each reminder window. Each procedure gets its arguments as a QVariantList and reads them by
 * position with QList::value. A missing argument therefore arrives as a default QVariant rather
 * than failing. Each factory returns the address of the form its accessor function returns.
 */
#include "reminders/reminders_wiring.h"

#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "reminders/FrmAvisarHoy.h"
#include "reminders/FrmVerActvs.h"
#include "reminders/FrmVerActvsAhora.h"
#include "reminders/FrmVerActvsGri.h"
#include "reminders/FrmVerAnivGri.h"
#include "reminders/FrmVerVtosGri.h"
#include "reminders/FrmVerAniv.h"
#include "reminders/FrmVerVtos.h"
#include "reminders/ModPrc.h"
#include "shared/globales.h"

#include <QDateTime>

void registerRemindersProcedures()
{
    // The main window's tick: the database's name and the seconds since the
    // previous tick (QDateTime each, oldest first).
    registerFrameProcedure(QStringLiteral("VerificarAvisos"), [](const QVariantList& args) {
        // A missing first argument gives an empty name, since QList::value returns a default
        // QVariant out of range.
        const QString nombre = args.value(0).toString();
        QList<QDateTime> segundos;
        // Each entry of the second argument becomes one QDateTime, in the order the frame sent
        // them.
        for (const QVariant& s : args.value(1).toList())
            segundos << s.toDateTime();
        VerificarAvisos(nombre, segundos);
        // The tick hands nothing back to the frame, only an empty QVariant.
        return QVariant();
    });
    // Every module form's AvisosHoy opens the quick reminder by name.
    registerFormFactory(QStringLiteral("FrmAvisarHoy"), [] { return &FrmAvisarHoy(); });
    registerFormFactory(QStringLiteral("FrmVerActvsAhora"), [] { return &FrmVerActvsAhora(); });

    // Each module form's first activation with records: the database's name.
    registerFrameProcedure(QStringLiteral("MostrarResumenInicial"), [](const QVariantList& args) {
        MostrarResumenInicial(args.value(0).toString());
        return QVariant();
    });
    // Today's tests take the database's name; a date's tests the name and
    // the date (QDate).
    using PruebaHoy = bool (*)(const QString&);
    // Name and test pairs, so the three tests share one registration loop.
    const std::pair<const char*, PruebaHoy> hoy[] = {{"HayActividadesHoy", &HayActividadesHoy},
                                                     {"HayAniversariosHoy", &HayAniversariosHoy},
                                                     {"HayVencimientosHoy", &HayVencimientosHoy}};
    // Each lambda captures only its function pointer and wraps the boolean result in a QVariant
    // for the frame.
    for (const auto& [nombre, prueba] : hoy)
        registerFrameProcedure(QLatin1String(nombre), [prueba](const QVariantList& args) {
            return QVariant(prueba(args.value(0).toString()));
        });
    using PruebaDia = bool (*)(const QString&, const QDate&);
    // A missing or non-date second argument reaches the test as an invalid QDate.
    const std::pair<const char*, PruebaDia> dia[] = {{"HayActividadesDia", &HayActividadesDia},
                                                     {"HayAniversariosDia", &HayAniversariosDia},
                                                     {"HayVencimientosDia", &HayVencimientosDia}};
    for (const auto& [nombre, prueba] : dia)
        registerFrameProcedure(QLatin1String(nombre), [prueba](const QVariantList& args) {
            return QVariant(prueba(args.value(0).toString(), args.value(1).toDate()));
        });

    // Today's, the coming days' and one day's list for each of the three families, each reached by
    // its class name.
    registerFormFactory(QStringLiteral("FrmVerActvsHoy"), [] { return &FrmVerActvsHoy(); });
    registerFormFactory(QStringLiteral("FrmVerActvsSig"), [] { return &FrmVerActvsSig(); });
    registerFormFactory(QStringLiteral("FrmVerActvsDia"), [] { return &FrmVerActvsDia(); });
    registerFormFactory(QStringLiteral("FrmVerAnivHoy"), [] { return &FrmVerAnivHoy(); });
    registerFormFactory(QStringLiteral("FrmVerAnivSig"), [] { return &FrmVerAnivSig(); });
    registerFormFactory(QStringLiteral("FrmVerAnivDia"), [] { return &FrmVerAnivDia(); });
    registerFormFactory(QStringLiteral("FrmVerVtosHoy"), [] { return &FrmVerVtosHoy(); });
    registerFormFactory(QStringLiteral("FrmVerVtosSig"), [] { return &FrmVerVtosSig(); });
    registerFormFactory(QStringLiteral("FrmVerVtosDia"), [] { return &FrmVerVtosDia(); });

    // The three six-pane grid windows.
    registerFormFactory(QStringLiteral("FrmVerActvsGri"), [] { return &FrmVerActvsGri(); });
    registerFormFactory(QStringLiteral("FrmVerAnivGri"), [] { return &FrmVerAnivGri(); });
    registerFormFactory(QStringLiteral("FrmVerVtosGri"), [] { return &FrmVerVtosGri(); });
}
