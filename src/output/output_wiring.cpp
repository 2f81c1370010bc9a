#include "output/output_wiring.h"

void registerOutputProcedures()
{
}
