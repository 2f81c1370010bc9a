#include "contacts/contacts_wiring.h"

void registerContactsProcedures()
{
}
