#pragma once
// Registers this subsystem's forms (registerFormFactory) and the procedures
// other parts of the program reach by name (registerFrameProcedure,
// registerFormProcedure). Called once at start by registerSubsystems().
void registerContactsProcedures();
