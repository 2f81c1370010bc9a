#include "administration/administration_wiring.h"

#include "administration/FrmAdmAdm.h"
#include "frame/ModForms.h"

void registerAdministrationProcedures()
{
    registerFormFactory(QStringLiteral("FrmAdmAdm"), [] { return &FrmAdmAdm(); });
}
