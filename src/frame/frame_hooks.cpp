#include "frame/frame_hooks.h"

#include <QHash>

namespace {

struct Registry {
    QHash<QString, FrameProcedure> forms;
    QHash<QString, FrameDbProcedure> databases;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

void registerFrameProcedure(const QString& name, FrameProcedure procedure)
{
    if (procedure)
        registry().forms.insert(name, std::move(procedure));
    else
        registry().forms.remove(name);
}

void registerFrameDbProcedure(const QString& name, FrameDbProcedure procedure)
{
    if (procedure)
        registry().databases.insert(name, std::move(procedure));
    else
        registry().databases.remove(name);
}

bool hasFrameProcedure(const QString& name)
{
    return registry().forms.contains(name) || registry().databases.contains(name);
}

bool callFrameProcedure(const QString& name, platform::Form* form)
{
    // A copy, so a procedure that re-registers itself does not pull the
    // function out from under its own call.
    const FrameProcedure procedure = registry().forms.value(name);
    if (!procedure)
        return false;
    procedure(form);
    return true;
}

bool callFrameDbProcedure(const QString& name, db::Database& base, const QString& nombre)
{
    const FrameDbProcedure procedure = registry().databases.value(name);
    if (!procedure)
        return false;
    procedure(base, nombre);
    return true;
}

void clearFrameProcedures()
{
    registry().forms.clear();
    registry().databases.clear();
}
