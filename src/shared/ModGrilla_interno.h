#pragma once
// Plumbing shared by the grid module's files: controls of the calling form
// by name, the record of a data control, the text of a total box.
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/widgets/flexgrid.h"

#include <QString>
#include <optional>

namespace grid_module {

inline platform::FlexGrid* gridOf(platform::Form& form, const QString& name)
{
    return platform::control<platform::FlexGrid>(form, name);
}

// The recordset of a data control reached by name; unset when the form has
// no such control. Data controls offer their recordset as an invokable
// "Recordset" method.
db::Recordset recordsetOf(platform::Form& form, const QString& dataControlName);

// Text of a text box or any control with a "text" property.
std::optional<QString> boxText(QObject* box);
void setBoxText(QObject* box, const QString& text);

} // namespace grid_module
