#pragma once
// How values of each field type are stored in SQLite and read back.
#include "platform/db/connection.h"
#include "platform/db/variant.h"

struct sqlite3_stmt;

namespace db {

// The column's stored value as the field type's Variant (Null stays Null).
Variant readStored(sqlite3_stmt* s, int column, FieldType type);

// A stored value kept as the file holds it, to be decoded only when asked
// for: numbers as they are, text as UTF-8 bytes in a buffer the cell's
// owner keeps (offset and size into it).
struct StoredCell {
    int storage = 0; // SQLITE_NULL when Null, else what the field type reads
    qint64 whole = 0;
    double real = 0;
    int offset = 0;
    int bytes = 0;
};

// Takes the column as a cell for a field of this type, appending its text
// (if any) to text.
StoredCell captureStored(sqlite3_stmt* s, int column, FieldType type, QByteArray* text);

// The cell as the field type's Variant; text is the buffer its bytes are in.
Variant decodeStored(const StoredCell& cell, const char* text, FieldType type);

// A value assigned to a field, converted to the field's type. Throws
// DbError 13 when it cannot be converted, 6 when a number is out of the
// field's range. Text size is checked at Update, not here.
Variant coerceToField(const Variant& v, const ColumnInfo& column);

// Binds a value already coerced to the column's type.
void bindStored(sqlite3_stmt* s, int parameter, const Variant& v, FieldType type);

// The value a new row starts with: the column's DEFAULT when it is a plain
// literal, else Null.
Variant defaultValue(const ColumnInfo& column);

} // namespace db
