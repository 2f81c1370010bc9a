#pragma once
// Field types with the classic engine's type codes, and how a column's
// declared type in a database file maps onto them. The declared types are a
// fixed vocabulary, so every file tells the engine its own field types:
//   TEXT(n) ...             Text of at most n characters
//   MEMO TEXT ...           Memo (text without size)
//   DATETIME TEXT           Date, stored YYYY-MM-DD, HH:MM:SS or both
//   YESNO INTEGER ...       Boolean, true stored as -1
//   BYTE / SHORT / LONG INTEGER, COUNTER INTEGER (auto-number Long)
//   CURRENCY INTEGER        money in ten-thousandths
//   SINGLE REAL, DOUBLE REAL
#include <QString>

namespace db {

enum class FieldType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12
};

struct DeclaredType {
    FieldType type = FieldType::Memo;
    int size = 0;          // characters for Text, bytes of storage otherwise
    bool autoNumber = false;
};

// Reads a declared column type. Anything outside the vocabulary falls back
// on SQLite's own affinity rules (INT → Long, REAL/FLOA/DOUB → Double,
// otherwise Memo), so a file made by other means still opens.
DeclaredType parseDeclaredType(const QString& declared);

} // namespace db
