#include "accessories/accessories_wiring.h"

void registerAccessoriesProcedures()
{
}
