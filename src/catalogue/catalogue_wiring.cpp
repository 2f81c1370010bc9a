/*
 * Registers the catalogue's two forms by name, each factory returning the address of that form's
 * default instance.
 */
#include "catalogue/catalogue_wiring.h"

#include "catalogue/FrmAdmMat.h"
#include "catalogue/FrmMatXMat.h"
#include "frame/ModForms.h"

void registerCatalogueProcedures()
{
    registerFormFactory(QStringLiteral("FrmAdmMat"), [] { return &FrmAdmMat(); });
    registerFormFactory(QStringLiteral("FrmMatXMat"), [] { return &FrmMatXMat(); });
}
