#include "planner/planner_wiring.h"

void registerPlannerProcedures()
{
}
