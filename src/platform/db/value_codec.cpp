/*
 * Moves values between Variant and SQLite storage according to the field type. On the read side,
 * captureStored holds a column as a StoredCell (numbers kept, text appended to a buffer the caller
 * owns), decodeStored later turns that cell into a Variant, and readStored does both at once. On
 * the write side, coerceToField converts an assigned value to the field's type and throws DbError
 * on mismatch or overflow, and bindStored then binds the coerced value. Money is stored as whole
 * ten-thousandths and a true Boolean as -1. defaultValue turns a column's DEFAULT text into a new
 * row's starting value.
 */
#include "platform/db/value_codec.h"

#include "platform/db/dberror.h"

#include <sqlcipher/sqlite3.h>
#include <cmath>

namespace db {

namespace {

[[noreturn]] void mismatch(const ColumnInfo& c, const Variant& v)
{
    throw DbError(ErrTypeMismatch,
                  QStringLiteral("No coinciden los tipos: '%1' no es válido para el campo %2")
                      .arg(v.toString(), c.name));
}

// Rounds through toLongLong, halves to even. Dates are refused even though they have a serial
// number, and so are text that reads as no number, NaN and infinities.
qint64 wholeNumber(const ColumnInfo& c, const Variant& v)
{
    if (v.type() == Variant::Type::Date)
        mismatch(c, v);
    bool ok = true;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        mismatch(c, v);
    // Magnitudes past 9e15 are reported as overflow before toLongLong converts the double. Every
    // caller here then checks a far narrower range.
    if (std::fabs(d) > 9.0e15)
        throw DbError(ErrOverflow, QStringLiteral("Desbordamiento en el campo %1").arg(c.name));
    return v.toLongLong();
}

} // namespace

namespace {

bool isNumber(int storage) { return storage == SQLITE_INTEGER || storage == SQLITE_FLOAT; }

bool readsText(FieldType type)
{
    return type == FieldType::Date || type == FieldType::Text || type == FieldType::Memo;
}

} // namespace

StoredCell captureStored(sqlite3_stmt* s, int column, FieldType type, QByteArray* text)
{
    StoredCell c;
    // The type SQLite holds for this value, which may differ from the field's type.
    c.storage = sqlite3_column_type(s, column);
    if (c.storage == SQLITE_NULL)
        return c;
    if (readsText(type) || (type == FieldType::Currency && !isNumber(c.storage))) {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        c.bytes = sqlite3_column_bytes(s, column);
        // Only an offset is kept, because appending may move the buffer's bytes.
        c.offset = int(text->size());
        text->append(p, c.bytes);
    } else if (c.storage == SQLITE_INTEGER) {
        c.whole = sqlite3_column_int64(s, column);
    } else {
        // A number kept as a real, or a text in a numeric column: read both
        // ways, as SQLite converts them.
        c.whole = sqlite3_column_int64(s, column);
        c.real = sqlite3_column_double(s, column);
    }
    return c;
}

Variant decodeStored(const StoredCell& c, const char* text, FieldType type)
{
    if (c.storage == SQLITE_NULL)
        return Variant::null();
    switch (type) {
    case FieldType::Boolean:
        return Variant(c.whole != 0);
    case FieldType::Byte:
        // A stored value outside the field's range, written by another program, comes back as a
        // plain qint64 instead of letting byteValue throw; the same holds for Integer below.
        return (c.whole >= 0 && c.whole <= 255) ? Variant::byteValue(int(c.whole)) : Variant(c.whole);
    case FieldType::Integer:
        return (c.whole >= -32768 && c.whole <= 32767) ? Variant::integerValue(int(c.whole)) : Variant(c.whole);
    case FieldType::Long:
        return Variant(c.whole);
    case FieldType::Currency: {
        if (c.storage == SQLITE_INTEGER)
            return Variant::currency(c.whole);
        // A text another program wrote into the money field: as it is, so
        // that nobody takes it for an amount.
        if (!isNumber(c.storage))
            return Variant(QString::fromUtf8(text + c.offset, c.bytes));
        // Still ten-thousandths, only not whole ones: a mean, or an action
        // query that divided a money field.
        const double tenThousandths = std::nearbyint(c.real);
        constexpr double kPastMoney = 9223372036854775808.0; // 2^63
        // Converts only within [-2^63, 2^63), where the qint64 conversion is defined.
        if (std::isfinite(tenThousandths) && tenThousandths >= -kPastMoney && tenThousandths < kPastMoney)
            return Variant::currency(qint64(tenThousandths));
        // A real beyond what money holds, written by another program: the
        // number the file holds, as a double, which no reading as money
        // takes (toCurrency fails) and nothing turns into another amount.
        return Variant(c.real / 10000.0);
    }
    case FieldType::Single:
        return Variant::single(float(c.storage == SQLITE_INTEGER ? double(c.whole) : c.real));
    case FieldType::Double:
        return Variant(c.storage == SQLITE_INTEGER ? double(c.whole) : c.real);
    case FieldType::Date: {
        const QString t = QString::fromUtf8(text + c.offset, c.bytes);
        const Variant v = Variant::fromIsoText(t);
        // Text that reads as no date is kept as text; empty text gives Null, because fromIsoText
        // finds nothing in it.
        return v.isNull() && !t.isEmpty() ? Variant(t) : v;
    }
    case FieldType::Text:
    case FieldType::Memo:
        return Variant(QString::fromUtf8(text + c.offset, c.bytes));
    }
    return Variant::null();
}

Variant readStored(sqlite3_stmt* s, int column, FieldType type)
{
    // Text types decode from SQLite's pointer directly; decodeStored copies the bytes into a
    // QString before the statement moves on.
    if (readsText(type) && sqlite3_column_type(s, column) != SQLITE_NULL) {
        // Decoded straight from the statement's own bytes, without a copy.
        StoredCell c;
        c.storage = SQLITE_TEXT;
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        c.bytes = sqlite3_column_bytes(s, column);
        return decodeStored(c, p, type);
    }
    // Other types go through a local buffer, which the Currency-as-text case needs.
    QByteArray held;
    const StoredCell c = captureStored(s, column, type, &held);
    return decodeStored(c, held.constData(), type);
}

Variant coerceToField(const Variant& v, const ColumnInfo& c)
{
    if (v.isNull() || v.isEmpty())
        return Variant::null();
    switch (c.type) {
    case FieldType::Boolean:
        // Text becomes a Boolean only when it reads as a number or is one of the four words.
        // "falso" gives false, because toBool finds no true word and the text counts as zero.
        if (v.type() == Variant::Type::String) {
            bool ok = true;
            const QString t = v.toString().trimmed();
            const bool word = t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
                || t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0
                || t.compare(QLatin1String("falso"), Qt::CaseInsensitive) == 0;
            v.toDouble(&ok);
            if (!ok && !word)
                mismatch(c, v);
        }
        return Variant(v.toBool());
    case FieldType::Byte: {
        // 255.5 rounds to 256 and so overflows; 254.5 rounds to 254.
        const qint64 x = wholeNumber(c, v);
        if (x < 0 || x > 255)
            throw DbError(ErrOverflow, QStringLiteral("Desbordamiento en el campo %1").arg(c.name));
        return Variant::byteValue(int(x));
    }
    case FieldType::Integer: {
        const qint64 x = wholeNumber(c, v);
        if (x < -32768 || x > 32767)
            throw DbError(ErrOverflow, QStringLiteral("Desbordamiento en el campo %1").arg(c.name));
        return Variant::integerValue(int(x));
    }
    case FieldType::Long: {
        const qint64 x = wholeNumber(c, v);
        if (x < INT32_MIN || x > INT32_MAX)
            throw DbError(ErrOverflow, QStringLiteral("Desbordamiento en el campo %1").arg(c.name));
        return Variant::longValue(x);
    }
    case FieldType::Currency: {
        if (v.type() == Variant::Type::Date)
            mismatch(c, v);
        bool ok = true;
        const qint64 x = v.toCurrency(&ok);
        // toCurrency fails both for non-numbers and for numbers too large. Reading as a double
        // tells them apart: "1e30" is an overflow, "abc" a mismatch.
        if (!ok) {
            bool number = false;
            v.toDouble(&number);
            if (number)
                throw DbError(ErrOverflow, QStringLiteral("Desbordamiento en el campo %1").arg(c.name));
            mismatch(c, v);
        }
        return Variant::currency(x);
    }
    case FieldType::Single:
    case FieldType::Double: {
        if (v.type() == Variant::Type::Date)
            mismatch(c, v);
        bool ok = true;
        const double d = v.toDouble(&ok);
        if (!ok)
            mismatch(c, v);
        return c.type == FieldType::Single ? Variant::single(float(d)) : Variant(d);
    }
    case FieldType::Date: {
        // Blank text clears a date to Null instead of raising a mismatch.
        if (v.type() == Variant::Type::String && v.toString().trimmed().isEmpty())
            return Variant::null();
        // Going through ISO text and back normalises the kind: a midnight date-time is kept as a
        // date alone.
        const QString iso = v.toIsoText();
        if (iso.isEmpty())
            mismatch(c, v);
        return Variant::fromIsoText(iso);
    }
    case FieldType::Text:
    case FieldType::Memo:
        if (v.type() == Variant::Type::Date)
            return Variant(v.toString());
        return Variant(v.toString());
    }
    return v;
}

void bindStored(sqlite3_stmt* s, int p, const Variant& v, FieldType type)
{
    if (v.isNull() || v.isEmpty()) {
        sqlite3_bind_null(s, p);
        return;
    }
    switch (type) {
    case FieldType::Boolean:
        // True is stored as -1, false as 0.
        sqlite3_bind_int(s, p, v.toBool() ? -1 : 0);
        return;
    case FieldType::Byte: case FieldType::Integer: case FieldType::Long:
        sqlite3_bind_int64(s, p, v.toLongLong());
        return;
    case FieldType::Currency:
        // Bound as integer ten-thousandths, which decodeStored reads back through its
        // SQLITE_INTEGER case.
        sqlite3_bind_int64(s, p, v.toCurrency());
        return;
    case FieldType::Single: case FieldType::Double:
        sqlite3_bind_double(s, p, v.toDouble());
        return;
    case FieldType::Date: {
        // Dates are stored as ISO text, the form parseStoredForm reads back.
        const QString t = v.toIsoText();
        // SQLITE_TRANSIENT makes SQLite copy the text, since t is gone on return; the length is in
        // bytes, two per UTF-16 unit.
        sqlite3_bind_text16(s, p, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_TRANSIENT);
        return;
    }
    case FieldType::Text: case FieldType::Memo: {
        const QString t = v.toString();
        sqlite3_bind_text16(s, p, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_TRANSIENT);
        return;
    }
    }
}

Variant defaultValue(const ColumnInfo& c)
{
    QString d = c.defaultSql.trimmed();
    if (d.isEmpty() || d.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return Variant::null();
    // Strips any number of enclosing parentheses: "((0))" becomes "0".
    while (d.startsWith(QLatin1Char('(')) && d.endsWith(QLatin1Char(')')))
        d = d.mid(1, d.size() - 2).trimmed();
    Variant literal;
    if (d.size() >= 2 && d.startsWith(QLatin1Char('\'')) && d.endsWith(QLatin1Char('\''))) {
        // Doubled quotes are undone: 'it''s' gives it's.
        literal = Variant(d.mid(1, d.size() - 2).replace(QLatin1String("''"), QLatin1String("'")));
    } else {
        bool ok = false;
        // Anything neither quoted nor numeric, such as a function call, starts the row as Null.
        const double x = d.toDouble(&ok);
        if (!ok)
            return Variant::null();
        // Whole numbers below 2e9 in magnitude are kept as integers, all others as doubles.
        literal = (x == std::floor(x) && std::fabs(x) < 2e9) ? Variant(qint64(x)) : Variant(x);
    }
    // Stored integers of money are ten-thousandths already.
    if (c.type == FieldType::Currency && literal.isNumeric())
        return Variant::currency(literal.toLongLong());
    // A literal the field cannot take, such as DEFAULT 300 on a Byte field or 'x' on a Long field,
    // starts the row as Null instead of throwing.
    try {
        return coerceToField(literal, c);
    } catch (const DbError&) {
        return Variant::null();
    }
}

} // namespace db
