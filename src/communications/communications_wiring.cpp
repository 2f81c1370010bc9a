#include "communications/communications_wiring.h"

#include "communications/FrmIconWeb.h"
#include "communications/FrmSysWeb.h"
#include "frame/ModForms.h"

void registerCommunicationsProcedures()
{
    registerFormFactory(QStringLiteral("FrmSysWeb"), [] { return &FrmSysWeb(); });
    registerFormFactory(QStringLiteral("FrmIconWeb"), [] { return &FrmIconWeb(); });
}
