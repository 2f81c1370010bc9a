#pragma once
// Frame procedures reached by name. The module-form contract calls menu,
// toolbar and reminder procedures that live with the main window, the
// toolbars and the reminders; those register themselves here, and a call to
// a name nobody registered does nothing. This keeps the contract free of
// their headers and lets each land on its own.
//
//   registerFrameProcedure("HabilitarTBar", [](platform::Form* f) { HabilitarTBar(*f); });
//   callFrameProcedure("HabilitarTBar", &form);
//
// A registered procedure may throw (a database error, a widget error): the
// caller decides what an error means, so calls pass exceptions through.
#include "platform/db/database.h"

#include <QString>
#include <functional>

namespace platform {
class Form;
}

using FrameProcedure = std::function<void(platform::Form*)>;
// Procedures given a database handle and the database's name, as the
// day summary shown at the first activation with records is.
using FrameDbProcedure = std::function<void(db::Database&, const QString&)>;

// Registering a name again replaces its procedure; an empty function
// removes it.
void registerFrameProcedure(const QString& name, FrameProcedure procedure);
void registerFrameDbProcedure(const QString& name, FrameDbProcedure procedure);

bool hasFrameProcedure(const QString& name);

// Runs the procedure registered under name; false (and nothing done) when
// there is none.
bool callFrameProcedure(const QString& name, platform::Form* form);
bool callFrameDbProcedure(const QString& name, db::Database& base, const QString& nombre);

// Forgets every registration (tests start from none).
void clearFrameProcedures();
