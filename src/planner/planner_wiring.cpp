#include "planner/planner_wiring.h"

#include "frame/ModForms.h"
#include "planner/FrmAdmActiv.h"
#include "planner/FrmTipoAct.h"

void registerPlannerProcedures()
{
    // The launcher, the menus, the module switch, the contacts form and the
    // call log all open the planner by its form name.
    registerFormFactory(QStringLiteral("FrmAdmActiv"), [] { return &FrmAdmActiv(); });
    // The planner's tables bar opens the types editor by name.
    registerFormFactory(QStringLiteral("FrmTipoAct"), [] { return &FrmTipoAct(); });
}
