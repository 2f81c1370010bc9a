#include "platform/db/text_functions.h"

#include "platform/db/text_weights.h"
#include "platform/db/text_like.h"
#include "platform/db/text_sources.h"

#include <QString>
#ifdef TALVEN_SQLITE_EXTENSION
// Built into the loadable extension too: there every SQLite call goes
// through the table of routines the loading program hands over.
#include <sqlcipher/sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlcipher/sqlite3.h>
#endif

#include <algorithm>
#include <memory>

namespace db {

namespace {

// One pass: the first difference of base letters decides; when the base
// letters agree all along, the shorter text comes first; when they agree
// and the lengths too, the first accent difference decides (a before á).
// Case never decides, so texts that differ only in case are equal.
template <class Source>
int compareSources(Source a, Source b)
{
    int accentOrder = 0;
    for (;;) {
        char32_t ca, cb;
        const bool hasA = a.next(ca);
        const bool hasB = b.next(cb);
        if (!hasA || !hasB) {
            if (hasA)
                return 1;
            if (hasB)
                return -1;
            return accentOrder;
        }
        if (ca == cb)
            continue;
        const TextWeight wa = textWeight(ca);
        const TextWeight wb = textWeight(cb);
        if (wa.primary != wb.primary)
            return wa.primary < wb.primary ? -1 : 1;
        if (accentOrder == 0 && wa.secondary != wb.secondary)
            accentOrder = wa.secondary < wb.secondary ? -1 : 1;
    }
}

int collateUtf8(void*, int lenA, const void* a, int lenB, const void* b)
{
    auto pa = static_cast<const unsigned char*>(a);
    auto pb = static_cast<const unsigned char*>(b);
    return compareSources(Utf8Source{pa, pa + lenA}, Utf8Source{pb, pb + lenB});
}

QStringView textArg(sqlite3_value* v)
{
    auto p = static_cast<const char16_t*>(sqlite3_value_text16(v));
    const int bytes = sqlite3_value_bytes16(v);
    return QStringView(p, bytes / 2);
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    sqlite3_result_text16(ctx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

QString utf8Arg(sqlite3_value* v)
{
    auto p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

bool likeUtf8(const LikePattern& pattern, sqlite3_value* value)
{
    auto p = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return pattern.matchesUtf8(p, sqlite3_value_bytes(value));
}

// X Like P. The compiled pattern is kept with the statement, so a query
// over many rows compiles its pattern once; each value is read as the UTF-8
// the file stores, since converting every value of a search over a large
// table cost more than the matching itself.
void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // SQLite calls like(pattern, value) for "value LIKE pattern".
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto* compiled = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!compiled) {
        auto fresh = std::make_unique<LikePattern>(utf8Arg(argv[0]));
        compiled = fresh.get();
        sqlite3_set_auxdata(ctx, 0, fresh.release(), [](void* p) { delete static_cast<LikePattern*>(p); });
        // set_auxdata may have destroyed it at once when it cannot keep it.
        compiled = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!compiled) {
            const LikePattern once(utf8Arg(argv[0]));
            sqlite3_result_int(ctx, likeUtf8(once, argv[1]) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(ctx, likeUtf8(*compiled, argv[1]) ? 1 : 0);
}

// a & b: Null counts as empty text, but two Nulls give Null.
void concatFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const bool nullA = sqlite3_value_type(argv[0]) == SQLITE_NULL;
    const bool nullB = sqlite3_value_type(argv[1]) == SQLITE_NULL;
    if (nullA && nullB) {
        sqlite3_result_null(ctx);
        return;
    }
    QString s;
    if (!nullA)
        s += textArg(argv[0]);
    if (!nullB)
        s += textArg(argv[1]);
    resultText(ctx, s);
}

// Upper and lower case for every script; SQLite's own only know ASCII.
void upperFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, textArg(argv[0]).toString().toUpper());
}

void lowerFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, textArg(argv[0]).toString().toLower());
}

// Right(text, n): the last n characters.
void rightFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QStringView s = textArg(argv[0]);
    const qsizetype n = qBound<qsizetype>(0, sqlite3_value_int64(argv[1]), s.size());
    resultText(ctx, s.right(n).toString());
}

// Trim, LTrim and RTrim take off the blanks the program's own trimming
// (QString::trimmed) takes off: spaces, but also tabs, line ends, no-break
// spaces and the other Unicode spaces. SQLite's own take off spaces only,
// and a text the program reads trimmed must compare in a query as the
// program sees it.
template <bool Left, bool Right>
void trimFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QStringView s = textArg(argv[0]);
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (Left && begin < end && s[begin].isSpace())
        ++begin;
    while (Right && end > begin && s[end - 1].isSpace())
        --end;
    resultText(ctx, s.mid(begin, end - begin).toString());
}

} // namespace

int compareText(QStringView a, QStringView b)
{
    auto pa = reinterpret_cast<const char16_t*>(a.utf16());
    auto pb = reinterpret_cast<const char16_t*>(b.utf16());
    return compareSources(Utf16Source{pa, pa + a.size()}, Utf16Source{pb, pb + b.size()});
}

quint64 textOrderKey(QStringView text)
{
    // Three base-letter weights of 21 bits each, one more than the weight
    // so that a text that ends early has 0 there and comes first. A weight
    // too large for its place puts the top value there and ends the key,
    // so that such texts tie and are left to the full comparison.
    constexpr quint64 kTop = (quint64(1) << 21) - 1;
    auto p = reinterpret_cast<const char16_t*>(text.utf16());
    Utf16Source source{p, p + text.size()};
    quint64 key = 0;
    int place = 0;
    for (; place < 3; ++place) {
        char32_t c;
        if (!source.next(c))
            break;
        const quint64 weight = quint64(textWeight(c).primary) + 1;
        key = (key << 21) | std::min(weight, kTop);
        if (weight >= kTop) {
            ++place;
            break;
        }
    }
    return key << (21 * (3 - place));
}

bool likeMatch(QStringView value, QStringView pattern)
{
    return LikePattern(pattern).matches(value);
}

void registerSqlFunctions(sqlite3* connection)
{
    sqlite3_create_collation_v2(connection, "NOCASE_ES", SQLITE_UTF8, nullptr, collateUtf8, nullptr);
    const int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(connection, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(connection, "jet_concat", 2, flags, nullptr, concatFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(connection, "jet_ucase", 1, flags, nullptr, upperFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(connection, "jet_lcase", 1, flags, nullptr, lowerFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(connection, "jet_right", 2, flags, nullptr, rightFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(connection, "jet_trim", 1, flags, nullptr, trimFunction<true, true>, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(connection, "jet_ltrim", 1, flags, nullptr, trimFunction<true, false>, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(connection, "jet_rtrim", 1, flags, nullptr, trimFunction<false, true>, nullptr, nullptr,
                               nullptr);
}

} // namespace db
