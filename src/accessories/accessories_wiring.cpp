#include "accessories/accessories_wiring.h"

#include "accessories/FrmCopiaBase.h"
#include "frame/ModForms.h"

void registerAccessoriesProcedures()
{
    registerFormFactory(QStringLiteral("FrmCopiaBase"), [] { return &FrmCopiaBase(); });
}
