#pragma once
// Procedures reached by name. The main window, its menus and the module-form
// contract call procedures that live with the toolbars, the reminders, the
// accessories, the dialler and the settings dialog; those register
// themselves here when they are linked in. A call to a name nobody
// registered does nothing and says so, so the frame runs with whichever
// parts exist and stays free of their headers.
//
//   registerFrameProcedure("VerificarAvisos", [](const QVariantList& args) { ...; return QVariant(); });
//   callFrameProcedure("VerificarAvisos", {QStringLiteral("DBTalven15"), segundos});
//
// Procedures that act on a form (menu and toolbar switches) have typed
// wrappers: the form travels as the first argument.
//
//   registerFormProcedure("HabilitarTBar", [](platform::Form* f) { HabilitarTBar(*f); });
//   callFormProcedure("HabilitarTBar", &form);
//
// Procedures that work on a database take its name as their argument and
// reach the open handle through the program-wide variables (GL_DBPrincipal).
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace platform {
class Form;
}

using FrameProcedure = std::function<QVariant(const QVariantList& args)>;
using FormProcedure = std::function<void(platform::Form* form)>;

// Registering a name again replaces its procedure; an empty function
// removes it.
void registerFrameProcedure(const QString& name, FrameProcedure procedure);
void registerFormProcedure(const QString& name, FormProcedure procedure);

bool hasFrameProcedure(const QString& name);

// Runs the procedure registered under name and returns true, with its value
// in *result when asked; false (and nothing done) when there is none. An
// error the procedure throws passes through: the caller decides what it
// means.
bool callFrameProcedure(const QString& name, const QVariantList& args = {}, QVariant* result = nullptr);
bool callFormProcedure(const QString& name, platform::Form* form);

// For callers nobody could report an error to (a timer tick, a menu
// command): an error is logged and the call still counts as run.
bool callFrameProcedureContained(const QString& name, const QVariantList& args = {},
                                 QVariant* result = nullptr);

// A form as a procedure argument, and back (null when the argument is
// missing or is no form).
QVariant formArgument(platform::Form* form);
platform::Form* formArgument(const QVariantList& args, int index);

// Forgets every registration (tests start from none).
void clearFrameProcedures();
