#include "shared/learned_names.h"

#include "platform/db/recordset.h"
#include "shared/skip_on_error.h"

#include <QComboBox>

QString learnableName(QComboBox* list)
{
    if (!list)
        return {};
    const QString name = list->currentText().trimmed();
    if (name != list->currentText())
        list->setEditText(name);
    return name;
}

void learnName(db::Recordset& table, const QList<QPair<QString, db::Variant>>& fields)
{
    if (!table)
        return;
    try {
        table.AddNew();
        for (const auto& [field, value] : fields)
            table.Fields(field).setValue(value);
        table.Update();
    } catch (...) {
        // The refused row must not stay pending in a recordset that others
        // add to later.
        skipOnError([&] { table.CancelUpdate(); });
    }
    skipOnError([&] { table.Requery(); });
}
