/*
 * Registers, under each form's class name, a factory for the administration form and its three
 * summaries; each factory returns the address of the object that form's function hands back.
 */
#include "administration/administration_wiring.h"

#include "administration/FrmAdmAdm.h"
#include "administration/FrmAdmCIG.h"
#include "administration/FrmAdmXEmp.h"
#include "administration/FrmAdmXMes.h"
#include "frame/ModForms.h"

void registerAdministrationProcedures()
{
    registerFormFactory(QStringLiteral("FrmAdmAdm"), [] { return &FrmAdmAdm(); });
    // The summaries; the due-date views open the movement selection by name.
    registerFormFactory(QStringLiteral("FrmAdmXEmp"), [] { return &FrmAdmXEmp(); });
    registerFormFactory(QStringLiteral("FrmAdmCIG"), [] { return &FrmAdmCIG(); });
    registerFormFactory(QStringLiteral("FrmAdmXMes"), [] { return &FrmAdmXMes(); });
}
