#pragma once
// Text semantics shared by every connection: one collation for =, <,
// ORDER BY and unique indexes (case-insensitive, Spanish order, Unicode
// aware) and the old Like operator.
#include <QStringView>

struct sqlite3;

namespace db {

// Orders two texts as the NOCASE_ES collation does: <0, 0 or >0.
int compareText(QStringView a, QStringView b);

// The old Like: * any run, ? one character, # one digit, [abc], [a-z],
// [!abc]; case-insensitive. (Null never matches: callers pass no Null.)
bool likeMatch(QStringView value, QStringView pattern);

// Registers on a connection the NOCASE_ES collation, the like() override
// and the helper functions that translated statements call.
void registerSqlFunctions(sqlite3* connection);

} // namespace db
