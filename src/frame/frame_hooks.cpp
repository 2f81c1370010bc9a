/*
 * Keeps one program-wide table from names to procedures. Registering inserts a procedure, or
 * removes it when the function is empty, and each call runs a copy of the stored function. Form
 * procedures are wrapped as frame procedures that take the form from the first argument.
 */
#include "frame/frame_hooks.h"

#include "platform/forms/form.h"

#include <QDebug>
#include <QHash>
#include <exception>

namespace {

QHash<QString, FrameProcedure>& procedures()
{
    // The function-local static is built on first use, so any registration finds the table ready.
    static QHash<QString, FrameProcedure> table;
    return table;
}

} // namespace

void registerFrameProcedure(const QString& name, FrameProcedure procedure)
{
    if (procedure)
        procedures().insert(name, std::move(procedure));
    else
        procedures().remove(name);
}

void registerFormProcedure(const QString& name, FormProcedure procedure)
{
    if (!procedure) {
        registerFrameProcedure(name, {});
        return;
    }
    registerFrameProcedure(name, [procedure = std::move(procedure)](const QVariantList& args) {
        // The form is null when the first argument is missing or is not a form, and the wrapper
        // passes that null on.
        procedure(formArgument(args, 0));
        return QVariant();
    });
}

bool hasFrameProcedure(const QString& name) { return procedures().contains(name); }

bool callFrameProcedure(const QString& name, const QVariantList& args, QVariant* result)
{
    // A copy, so a procedure that registers or removes procedures (itself
    // included) does not pull the function out from under its own call.
    const FrameProcedure procedure = procedures().value(name);
    if (!procedure)
        return false;
    // An exception from the procedure passes through here.
    QVariant value = procedure(args);
    if (result)
        *result = std::move(value);
    return true;
}

bool callFormProcedure(const QString& name, platform::Form* form)
{
    return callFrameProcedure(name, {formArgument(form)});
}

bool callFrameProcedureContained(const QString& name, const QVariantList& args, QVariant* result)
{
    try {
        return callFrameProcedure(name, args, result);
    } catch (const std::exception& e) {
        qWarning() << name << "failed:" << e.what();
    } catch (...) {
        qWarning() << name << "failed";
    }
    // The procedure ran even though it threw, so the result is still true; false comes only for an
    // unregistered name.
    return true;
}

QVariant formArgument(platform::Form* form) { return QVariant::fromValue<QObject*>(form); }

platform::Form* formArgument(const QVariantList& args, int index)
{
    // An index past the end gives null, and qobject_cast gives null for an object that is not a
    // Form.
    return args.size() > index ? qobject_cast<platform::Form*>(args.at(index).value<QObject*>()) : nullptr;
}

void clearFrameProcedures() { procedures().clear(); }
