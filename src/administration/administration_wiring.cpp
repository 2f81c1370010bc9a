#include "administration/administration_wiring.h"

void registerAdministrationProcedures()
{
}
