#include "anniversaries/anniversaries_wiring.h"

#include "anniversaries/FrmAdmAniv.h"
#include "frame/ModForms.h"

void registerAnniversariesProcedures()
{
    // The launcher, the menus, the module switch, the start-up form and the
    // contacts form open the anniversaries by form name.
    registerFormFactory(QStringLiteral("FrmAdmAniv"), [] { return &FrmAdmAniv(); });
}
