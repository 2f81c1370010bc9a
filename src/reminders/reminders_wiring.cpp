#include "reminders/reminders_wiring.h"

void registerRemindersProcedures()
{
}
