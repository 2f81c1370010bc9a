/*
 * Keeps a process-wide table from names to functions. Registering a non-empty function inserts or
 * replaces the entry, and registering an empty one removes it. A call looks the function up, runs
 * it, hands back its value, and logs any exception instead of passing it on.
 */
#include "frame/MDITalven_hooks.h"

#include <QDebug>
#include <QHash>
#include <exception>

namespace {

QHash<QString, MdiProcedure>& procedures()
{
    // A function-local static, so the table is built on first use, even when that use comes from
    // another file's static initialiser.
    static QHash<QString, MdiProcedure> table;
    return table;
}

} // namespace

void registerMdiProcedure(const QString& name, MdiProcedure procedure)
{
    if (procedure)
        procedures().insert(name, std::move(procedure));
    else
        procedures().remove(name);
}

bool hasMdiProcedure(const QString& name) { return procedures().contains(name); }

bool callMdiProcedure(const QString& name, const QVariantList& args, QVariant* result)
{
    // Copied out first: the procedure may register or remove others.
    const MdiProcedure procedure = procedures().value(name);
    if (!procedure)
        return false;
    try {
        const QVariant value = procedure(args);
        if (result)
            *result = value;
    } catch (const std::exception& e) {
        qWarning() << name << "failed:" << e.what();
    } catch (...) {
        qWarning() << name << "failed";
    }
    // This is true even after an exception, because the procedure was found and run; `*result` is
    // then left as it was.
    return true;
}
