#pragma once
// Lookup tables that learn the names typed into the lists of a form: the
// types, authors and editors of the catalogue, the companies, payment forms
// and banks of the administration, the planner's types and places, the
// localities and countries of the contacts.
//
// A table learns exactly the name that the list holds when it is left, the
// same name that the record then stores: never a blank, never the spaces
// typed or pasted around a name (they would make a second entry that looks
// like the first). Repeats are refused by each table's unique name column.
#include "platform/db/variant.h"

#include <QList>
#include <QPair>
#include <QString>

class QComboBox;

namespace db {
class Recordset;
}

// The list's text without the spaces around it, put back into the list;
// empty when the list holds nothing worth learning.
QString learnableName(QComboBox* list);

// Adds one row with these fields to the table behind a list and asks the
// table again. A refused row (a name already there, one too long for its
// column, a table that is not open) adds nothing and is no error.
void learnName(db::Recordset& table, const QList<QPair<QString, db::Variant>>& fields);
