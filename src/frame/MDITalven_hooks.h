#pragma once
// Procedures of other parts of the program that the main window and its
// menus reach by name: the alarm check, the accessories, the dialler, the
// settings dialog. A part registers its procedures when it is linked in;
// until then a call finds nothing and the caller goes on as if the command
// had done nothing, so the frame runs with whichever parts exist.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

using MdiProcedure = std::function<QVariant(const QVariantList& args)>;

// Registers (or replaces) a procedure; an empty function removes it.
void registerMdiProcedure(const QString& name, MdiProcedure procedure);
bool hasMdiProcedure(const QString& name);
// Runs the procedure when it is registered and returns true; false when it
// is missing. A procedure that throws is contained and counts as run.
bool callMdiProcedure(const QString& name, const QVariantList& args = {}, QVariant* result = nullptr);
