#pragma once
// Registers, once at start, the forms and the procedures reached by name of
// every subsystem beyond the frame: each subsystem offers one function in
// its own folder (contacts_wiring.h, planner_wiring.h, ...), and this is the
// one place that knows them all.
void registerSubsystems();
