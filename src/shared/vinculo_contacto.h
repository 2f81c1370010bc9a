#pragma once
// Which records are linked to one contact. A link is a category and an
// identifier, and each category numbers its contacts from ID00001: only
// the two together name a person.
#include <QString>

// The condition of the records linked to one contact: the link's category
// and identifier each equal to the one given, as a whole, letter case and
// blanks at either end aside. `prefijo` is the table's field prefix ("ACT"
// gives [ACT_IDAPLICA] and [ACT_VINCULO]). So GEN's ID00004 never lists
// GENERAL's ID00004, nor the other way round, and a record without a link
// names nobody.
QString CondicionVinculo(const QString& prefijo, const QString& categoria, const QString& identificador);
