/*
 * Maps a column's declared type text to a FieldType, a size and an auto-number flag. Matching is
 * case-insensitive on the trimmed text: TEXT(n) is tried first, then keyword prefixes, then
 * SQLite-style substring fallbacks.
 */
#include "platform/db/field_type.h"

#include <QRegularExpression>

namespace db {

namespace {
// Storage bytes per type; Text and Memo get 0 here, and Text's size comes from its declared length
// instead.
int storageSize(FieldType t)
{
    switch (t) {
    case FieldType::Boolean: return 1;
    case FieldType::Byte: return 1;
    case FieldType::Integer: return 2;
    case FieldType::Long: return 4;
    case FieldType::Single: return 4;
    case FieldType::Currency: case FieldType::Double: case FieldType::Date: return 8;
    default: return 0;
    }
}
} // namespace

DeclaredType parseDeclaredType(const QString& declared)
{
    const QString d = declared.trimmed().toUpper();
    DeclaredType r;
    static const QRegularExpression text(R"(^TEXT\s*\(\s*(\d+)\s*\))");
    const auto m = text.match(d);
    // The keyword must end at the end of the text or at a non-alphanumeric character, so "LONG
    // INTEGER" counts as LONG but "LONGTEXT" does not, and "LONGTEXT" ends up as Memo.
    auto starts = [&](const char* word) {
        const QLatin1String w(word);
        return d.startsWith(w) && (d.size() == w.size() || !d.at(w.size()).isLetterOrNumber());
    };
    // "text( 50 )" gives Text of size 50; a plain "TEXT" with no length falls through to Memo.
    if (m.hasMatch()) {
        r.type = FieldType::Text;
        r.size = m.captured(1).toInt();
        return r;
    }
    if (starts("MEMO")) r.type = FieldType::Memo;
    else if (starts("DATETIME")) r.type = FieldType::Date;
    else if (starts("YESNO")) r.type = FieldType::Boolean;
    else if (starts("BYTE")) r.type = FieldType::Byte;
    else if (starts("SHORT")) r.type = FieldType::Integer;
    else if (starts("LONG")) r.type = FieldType::Long;
    else if (starts("COUNTER")) { r.type = FieldType::Long; r.autoNumber = true; }
    else if (starts("CURRENCY")) r.type = FieldType::Currency;
    else if (starts("SINGLE")) r.type = FieldType::Single;
    else if (starts("DOUBLE")) r.type = FieldType::Double;
    else if (d.contains(QLatin1String("INT"))) r.type = FieldType::Long;
    else if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) || d.contains(QLatin1String("DOUB")))
        r.type = FieldType::Double;
    else r.type = FieldType::Memo;
    r.size = storageSize(r.type);
    return r;
}

} // namespace db
