/*
 * Makes the contacts windows reachable by name and lets label printing ask about postal addresses.
 * registerContactsProcedures binds each form name to a factory that returns the address of the
 * form object its accessor returns by reference. It also binds the name FaltaDireccion to a lambda
 * that unwraps the identifier and wraps the answer.
 */
#include "contacts/contacts_wiring.h"

#include "contacts/FrmAdmCnt.h"
#include "contacts/FrmCntId.h"
#include "contacts/FrmLocalidades.h"
#include "contacts/FrmVincular.h"
#include "contacts/FrmSecuen.h"
#include "contacts/ModPrc.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"

void registerContactsProcedures()
{
    registerFormFactory(QStringLiteral("FrmAdmCnt"), [] { return &FrmAdmCnt(); });
    registerFormFactory(QStringLiteral("FrmSecuen"), [] { return &FrmSecuen(); });
    registerFormFactory(QStringLiteral("FrmCntId"), [] { return &FrmCntId(); });
    registerFormFactory(QStringLiteral("FrmVincular"), [] { return &FrmVincular(); });
    registerFormFactory(QStringLiteral("FrmLocalidades"), [] { return &FrmLocalidades(); });
    registerFormFactory(QStringLiteral("FrmPaises"), [] { return &FrmPaises(); });
    // The printing of address labels asks whether a contact can be reached
    // by post.
    registerFrameProcedure(QStringLiteral("FaltaDireccion"), [](const QVariantList& args) {
        // With no first argument, args.value(0) gives an invalid QVariant, so the identifier
        // passed on is an empty string.
        return QVariant(FaltaDireccion(args.value(0).toString()));
    });
}
