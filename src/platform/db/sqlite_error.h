#pragma once
// Maps SQLite failures onto the classic engine numbers the program's
// messages are chosen by.
#include <QString>

struct sqlite3;

namespace db {

// What the failing statement was doing; decides between the two
// related-record numbers.
enum class WriteKind { Read, Insert, Update, Delete };

// Text that the engine's own guard triggers raise, read back by the mapping.
inline constexpr const char* kTooLongTag = "talven:value-too-long";
inline constexpr const char* kOverflowTag = "talven:overflow";

int classicErrorNumber(int extendedCode, const QString& message, WriteKind kind = WriteKind::Read);

// Throws DbError for the connection's last failure (code rc).
[[noreturn]] void throwSqliteError(sqlite3* connection, int rc, WriteKind kind = WriteKind::Read);

} // namespace db
