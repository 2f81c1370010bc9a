#pragma once
// Text semantics shared by every connection: one collation for =, <,
// ORDER BY and unique indexes (case-insensitive, Spanish order, Unicode
// aware) and the old Like operator.
#include <QStringView>

struct sqlite3;

namespace db {

// Orders two texts as the NOCASE_ES collation does: <0, 0 or >0.
int compareText(QStringView a, QStringView b);

// A number that orders texts as compareText does as far as their first
// three base letters decide: where the keys of a and b differ, the smaller
// key's text is the smaller. Equal keys decide nothing. For sorting many
// texts, where most comparisons are settled by their first letters.
quint64 textOrderKey(QStringView text);

// The old Like: * any run, ? one character, # one digit, [abc], [a-z],
// [!abc]; case-insensitive. (Null never matches: callers pass no Null.)
bool likeMatch(QStringView value, QStringView pattern);

// Registers on a connection the NOCASE_ES collation, the like() override
// and the helper functions that translated statements call (among them the
// dialect's Trim, LTrim and RTrim, which take off what QString::trimmed
// takes off at that end).
void registerSqlFunctions(sqlite3* connection);

} // namespace db
