#include "dialect_fixture.h"
#include "platform/db/text_like.h"

#include <algorithm>

using db::compareText;
using db::likeMatch;

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

} // namespace

TEST(TextCollation, OrdersSpanishWithoutRegardToCase)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"garcia", "GARCIA", 0},
        {"ñandú", "ÑANDÚ", 0},
        {"", "", 0},
        {"n", "ñ", -1},
        {"ñ", "o", -1},
        {"nz", "ña", -1},       // ñ is a letter of its own, after every n
        {"núñez", "nuñez", 1},  // accents weigh last: equal letters, then ú after u
        {"núñez", "nuño", -1},  // ...but never before a letter difference
        {"José", "JOSE", 1},    // an accent keeps texts apart
        {"a", "á", -1},
        {"á", "b", -1},
        {"Zapata", "ábaco", 1},
        {"abc", "ab", 1},
        {"AB", "abc", -1},
        {"10", "9", -1},
        {"O'BRIEN", "OBRIEN", -1},
        {"Ärger", "ärger", 0},
        {"Ωμέγα", "ΩΜΈΓΑ", 0},  // other scripts fold case too
        {"żółw", "ŻÓŁW", 0},
        {"яблоко", "Ягода", -1},
        {"😀a", "😀A", 0},       // characters beyond 16 bits
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(sign(compareText(a, b)), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(compareText(b, a)), -c.expected) << c.b << " vs " << c.a;
    }
}

// Where two texts' order keys differ, they order the texts as the full
// comparison does; texts that agree in their first three letters (case and
// accents aside) have equal keys, and so do texts whose letters weigh too
// much for a key.
TEST(TextCollation, OrderKeysAgreeWithTheComparison)
{
    const char* const textos[] = {"", "a", "A", "á", "ab", "abc", "abd", "ABD", "ab c", "b", "n", "nz", "ñ", "ña",
                                  "Ñandú", "o", "10", "9", " a", "Zapata", "ábaco", "Ωμέγα", "яблоко", "😀a", "😀b",
                                  "a😀", "a\x01", "\x01", "z", "\U00100000", "\U00100000a", "\U00100000b",
                                  "\U000FFFFF", "\U000FFFFFb", "a\U00100000"};
    for (const char* x : textos)
        for (const char* y : textos) {
            const QString a = QString::fromUtf8(x);
            const QString b = QString::fromUtf8(y);
            const quint64 ka = db::textOrderKey(a);
            const quint64 kb = db::textOrderKey(b);
            if (ka != kb)
                EXPECT_EQ(ka < kb ? -1 : 1, sign(compareText(a, b))) << x << " vs " << y;
        }
    EXPECT_EQ(db::textOrderKey(QStringLiteral("GARCÍA")), db::textOrderKey(QStringLiteral("garcia")));
    EXPECT_EQ(db::textOrderKey(QStringLiteral("abcX")), db::textOrderKey(QStringLiteral("ÁBCy")));
    EXPECT_LT(db::textOrderKey(QStringLiteral("ab")), db::textOrderKey(QStringLiteral("abc")));
}

namespace {

struct LikeCase {
    const char* value;
    const char* pattern;
    bool expected;
};

const LikeCase kLikeCases[] = {
    {"GARCIA", "*garcia*", true},
    {"Martín García", "*GARCÍA", true},
    {"Martín Garcia", "*GARCÍA", false}, // í is not i
    {"Ñandú", "ñ*", true},
    {"nandu", "ñ*", false},
    {"", "*", true},
    {"", "", true},
    {"a", "", false},
    {"abc", "a?c", true},
    {"ac", "a?c", false},
    {"añc", "a?c", true},
    {"😀x", "?x", true},
    {"ID00012", "ID###12", true},
    {"IDA0012", "ID###12", false},
    {"b", "[abc]", true},
    {"B", "[abc]", true},
    {"d", "[abc]", false},
    {"m", "[a-z]", true},
    {"ñ", "[a-z]", true},
    {"é", "[a-f]", true},
    {"5", "[a-z]", false},
    {"d", "[!abc]", true},
    {"a", "[!abc]", false},
    {"a*b", "a[*]b", true},
    {"axb", "a[*]b", false},
    {"a?b#", "a[?]b[#]", true},
    {"x-y", "x[-]y", true},
    {"aXbXc", "*x*x*", true},
    {"abcabd", "*abd", true},
    {"mississippi", "*sip*", true},
    {"mississippi", "m*iss*ppi", true},
    {"mississippi", "m*iss*ppx", false},
    {"a[b", "a[b", true}, // an unclosed bracket stands for itself
};

} // namespace

TEST(TextLike, WildcardsAndCase)
{
    for (const LikeCase& c : kLikeCases)
        EXPECT_EQ(likeMatch(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern)), c.expected)
            << c.value << " like " << c.pattern;
}

// A search's "*text*" over stored UTF-8 takes a shorter way for ASCII
// values; its answers must be the general matcher's (the UTF-16 one) for
// every value: case, accents, ñ, characters that fold into ASCII (the
// Kelvin sign is k), the pattern's own characters in the value, bytes that
// are not UTF-8, and patterns that are not one run.
TEST(TextLike, TheSearchRunAnswersAsTheGeneralMatcher)
{
    const char* const valores[] = {"EDENOR", "Edenor S.A.", "edenor", "EDENO", "XEDENORX", "Edénor", "ÉDENOR",
                                   "", "e", "ñandú", "NANDU", "Ñandu", "kilo", "\xE2\x84\xAA" "ilo", "a*b", "a?b",
                                   "a[b]c", "50#", "x y", "ab\x01" "cd", "caf\xC3\xA9 ", "\xFF" "edenor"};
    const char* const patrones[] = {"*edenor*", "*EDENOR*", "*eDeNoR*", "*edé*", "*ÉD*", "*ñ*", "*n*", "*N*",
                                    "*k*", "*\xE2\x84\xAA*", "*a*b*", "**", "*", "*[a]*", "*?*", "*#*", "* *",
                                    "*\x01*", "*é *", "*e", "e*", "*de*no*", "*A[*]B*"};
    for (const char* p : patrones) {
        const db::LikePattern patron(QString::fromUtf8(p));
        for (const char* v : valores) {
            const QByteArray bytes(v);
            EXPECT_EQ(patron.matchesUtf8(bytes.constData(), bytes.size()), patron.matches(QString::fromUtf8(bytes)))
                << v << " like " << p;
        }
    }
    struct {
        const char* valor;
        const char* patron;
        bool coincide;
    } const casos[] = {
        {"Compra EDENOR marzo", "*edenor*", true}, {"Edénor", "*edenor*", false},
        {"\xE2\x84\xAA" "ilo", "*K*", true},       {"kilo", "*\xE2\x84\xAA*", true},
        {"NANDU", "*ñ*", false},                   {"a*b", "*A*B*", true},
    };
    for (const auto& c : casos) {
        const QByteArray bytes(c.valor);
        EXPECT_EQ(db::LikePattern(QString::fromUtf8(c.patron)).matchesUtf8(bytes.constData(), bytes.size()), c.coincide)
            << c.valor << " like " << c.patron;
    }
}

// In SQL the values reach Like as the UTF-8 the file stores.
TEST_F(DialectDb, SqlLikeMatchesStoredTextAsTheMatcherDoes)
{
    for (const LikeCase& c : kLikeCases) {
        exec(QStringLiteral("CREATE TABLE L (V TEXT, P TEXT); INSERT INTO L VALUES ('%1', '%2');")
                 .arg(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern))
                 .toUtf8()
                 .constData());
        EXPECT_EQ(firstColumn(QStringLiteral("SELECT V LIKE P FROM L")),
                  QStringList{c.expected ? QStringLiteral("1") : QStringLiteral("0")})
            << c.value << " like " << c.pattern;
        exec("DROP TABLE L;");
    }
    // Bytes that are not UTF-8 count one character each and do not stop the
    // match: a stray byte, a cut sequence, a sequence with a bad follower.
    EXPECT_EQ(firstColumn(QStringLiteral("SELECT (CAST(X'41FF42' AS TEXT) LIKE 'a?b') || ','"
                                         " || (CAST(X'41E282' AS TEXT) LIKE 'a?" "?') || ','"
                                         " || (CAST(X'C341' AS TEXT) LIKE '?a') || ','"
                                         " || (CAST(X'61C3B1' AS TEXT) LIKE 'AÑ')")),
              QStringList{QStringLiteral("1,1,1,1")});
}

TEST_F(DialectDb, SqlLikeAndCollationFollowTheSameRules)
{
    // Null on either side is Null: neither Like nor Not Like selects it.
    EXPECT_EQ(firstColumn(QStringLiteral("SELECT NULL LIKE '*', 'a' LIKE NULL, 'Ñu' LIKE 'ñ?', 5 LIKE '#'")),
              QStringList{QStringLiteral("<null>")});
    EXPECT_EQ(firstColumn(QStringLiteral("SELECT ('Ñu' LIKE 'ñ?') || ',' || (5 LIKE '#') || ',' || "
                                         "ifnull('a' LIKE NULL, 'n')")),
              QStringList{QStringLiteral("1,1,n")});

    // A unique index treats case variants as one value but accented ones as two.
    exec("CREATE TABLE T (N TEXT COLLATE NOCASE_ES); CREATE UNIQUE INDEX TN ON T (N);"
         "INSERT INTO T VALUES ('Peña'), ('Pena'), ('Penz'), ('Pená'), ('Pefa'), ('Pepa'), ('PEÑAS');");
    char* error = nullptr;
    EXPECT_NE(sqlite3_exec(db_, "INSERT INTO T VALUES ('PEÑA')", nullptr, nullptr, &error), SQLITE_OK);
    sqlite3_free(error);
    EXPECT_EQ(firstColumn(QStringLiteral("SELECT N FROM T ORDER BY N")).join(u' '),
              QStringLiteral("Pefa Pena Pená Penz Peña PEÑAS Pepa"));
    EXPECT_EQ(firstColumn(QStringLiteral("SELECT N FROM T WHERE N = 'peña'")), QStringList{QStringLiteral("Peña")});
}
