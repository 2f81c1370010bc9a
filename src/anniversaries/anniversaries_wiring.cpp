#include "anniversaries/anniversaries_wiring.h"

void registerAnniversariesProcedures()
{
}
