#pragma once
// Puts the real frame procedures behind the names the module-form contract
// and the main window's menus call them by, and registers the forms the
// frame opens by name. Called once at start; tests register their own.
void registerFrameProcedures();
