/*
 * Calls each subsystem's registration function once, in a fixed sequence from contacts to
 * accessories, keeping no state of its own; main calls it right after registerFrameProcedures and
 * before the first form is shown.
 */
#include "frame/subsystems.h"

#include "accessories/accessories_wiring.h"
#include "administration/administration_wiring.h"
#include "anniversaries/anniversaries_wiring.h"
#include "catalogue/catalogue_wiring.h"
#include "communications/communications_wiring.h"
#include "contacts/contacts_wiring.h"
#include "output/output_wiring.h"
#include "planner/planner_wiring.h"
#include "reminders/reminders_wiring.h"

void registerSubsystems()
{
    registerContactsProcedures();
    registerPlannerProcedures();
    registerAnniversariesProcedures();
    registerAdministrationProcedures();
    registerCatalogueProcedures();
    registerRemindersProcedures();
    registerCommunicationsProcedures();
    registerOutputProcedures();
    registerAccessoriesProcedures();
}
