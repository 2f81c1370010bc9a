#include "platform/db/value_codec.h"

#include "platform/db/dberror.h"

#include <sqlcipher/sqlite3.h>
#include <cmath>

namespace db {

namespace {

QString columnText(sqlite3_stmt* s, int column)
{
    const void* p = sqlite3_column_text16(s, column);
    const int bytes = sqlite3_column_bytes16(s, column);
    return QString(reinterpret_cast<const QChar*>(p), bytes / int(sizeof(QChar)));
}

[[noreturn]] void mismatch(const ColumnInfo& c, const Variant& v)
{
    throw DbError(ErrTypeMismatch,
                  QStringLiteral("No coinciden los tipos: '%1' no es válido para el campo %2")
                      .arg(v.toString(), c.name));
}

qint64 wholeNumber(const ColumnInfo& c, const Variant& v)
{
    if (v.type() == Variant::Type::Date)
        mismatch(c, v);
    bool ok = true;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        mismatch(c, v);
    if (std::fabs(d) > 9.0e15)
        throw DbError(ErrOverflow, QStringLiteral("Desbordamiento en el campo %1").arg(c.name));
    return v.toLongLong();
}

} // namespace

Variant readStored(sqlite3_stmt* s, int column, FieldType type)
{
    const int st = sqlite3_column_type(s, column);
    if (st == SQLITE_NULL)
        return Variant::null();
    switch (type) {
    case FieldType::Boolean:
        return Variant(sqlite3_column_int64(s, column) != 0);
    case FieldType::Byte: {
        Variant v = Variant::byteValue(0);
        const qint64 x = sqlite3_column_int64(s, column);
        return (x >= 0 && x <= 255) ? Variant::byteValue(int(x)) : Variant(x);
    }
    case FieldType::Integer: {
        const qint64 x = sqlite3_column_int64(s, column);
        return (x >= -32768 && x <= 32767) ? Variant::integerValue(int(x)) : Variant(x);
    }
    case FieldType::Long:
        return Variant(qint64(sqlite3_column_int64(s, column)));
    case FieldType::Currency:
        if (st == SQLITE_INTEGER)
            return Variant::currency(sqlite3_column_int64(s, column));
        // Still ten-thousandths, only not whole ones: a mean, or an action
        // query that divided a money field.
        return Variant::currency(qint64(std::nearbyint(sqlite3_column_double(s, column))));
    case FieldType::Single:
        return Variant::single(float(sqlite3_column_double(s, column)));
    case FieldType::Double:
        return Variant(sqlite3_column_double(s, column));
    case FieldType::Date: {
        const QString t = columnText(s, column);
        const Variant v = Variant::fromIsoText(t);
        return v.isNull() && !t.isEmpty() ? Variant(t) : v;
    }
    case FieldType::Text:
    case FieldType::Memo:
        return Variant(columnText(s, column));
    }
    return Variant::null();
}

Variant coerceToField(const Variant& v, const ColumnInfo& c)
{
    if (v.isNull() || v.isEmpty())
        return Variant::null();
    switch (c.type) {
    case FieldType::Boolean:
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
        if (!ok)
            mismatch(c, v);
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
        if (v.type() == Variant::Type::String && v.toString().trimmed().isEmpty())
            return Variant::null();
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
        sqlite3_bind_int(s, p, v.toBool() ? -1 : 0);
        return;
    case FieldType::Byte: case FieldType::Integer: case FieldType::Long:
        sqlite3_bind_int64(s, p, v.toLongLong());
        return;
    case FieldType::Currency:
        sqlite3_bind_int64(s, p, v.toCurrency());
        return;
    case FieldType::Single: case FieldType::Double:
        sqlite3_bind_double(s, p, v.toDouble());
        return;
    case FieldType::Date: {
        const QString t = v.toIsoText();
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
    while (d.startsWith(QLatin1Char('(')) && d.endsWith(QLatin1Char(')')))
        d = d.mid(1, d.size() - 2).trimmed();
    Variant literal;
    if (d.size() >= 2 && d.startsWith(QLatin1Char('\'')) && d.endsWith(QLatin1Char('\''))) {
        literal = Variant(d.mid(1, d.size() - 2).replace(QLatin1String("''"), QLatin1String("'")));
    } else {
        bool ok = false;
        const double x = d.toDouble(&ok);
        if (!ok)
            return Variant::null();
        literal = (x == std::floor(x) && std::fabs(x) < 2e9) ? Variant(qint64(x)) : Variant(x);
    }
    // Stored integers of money are ten-thousandths already.
    if (c.type == FieldType::Currency && literal.isNumeric())
        return Variant::currency(literal.toLongLong());
    try {
        return coerceToField(literal, c);
    } catch (const DbError&) {
        return Variant::null();
    }
}

} // namespace db
