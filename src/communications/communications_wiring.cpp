#include "communications/communications_wiring.h"

void registerCommunicationsProcedures()
{
}
