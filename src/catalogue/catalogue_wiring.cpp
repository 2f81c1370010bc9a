#include "catalogue/catalogue_wiring.h"

void registerCatalogueProcedures()
{
}
