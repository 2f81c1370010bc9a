/*
 * Tests db::Variant's rules for converting, comparing and range-checking values. These include
 * Null versus Empty, currency held exactly as a count of ten-thousandths, numbers parsed from text
 * with either decimal mark, and range checks that throw DbError with ErrOverflow. Dates keep their
 * kind (date only, time only, or both) through ISO text, and values compare equal across numeric
 * kinds and through QVariant. Each test builds its values directly, with no database or shared
 * state, so the tests run in any order.
 */
#include "platform/db/dberror.h"
#include "platform/db/variant.h"

#include <gtest/gtest.h>

using db::Variant;

TEST(Variant, NullAndEmptyReadAsNothing)
{
    // Both the default (Empty) and Null read as empty text, zero, false and an invalid date; only
    // isNull and isEmpty tell them apart.
    for (const Variant& v : {Variant(), Variant::null()}) {
        EXPECT_EQ(v.toString(), QString());
        EXPECT_EQ(v.toDouble(), 0.0);
        EXPECT_FALSE(v.toBool());
        EXPECT_FALSE(v.toDate().isValid());
    }
    EXPECT_TRUE(Variant::null().isNull());
    EXPECT_TRUE(Variant().isEmpty());
    // Null is not an empty string, yet one Null equals another here, unlike a comparison in SQL.
    EXPECT_NE(Variant::null(), Variant(QString()));
    EXPECT_EQ(Variant::null(), Variant::null());
}

TEST(Variant, CurrencyIsExact)
{
    // 0.1 + 0.2 in floating point is not 0.3; in ten-thousandths it is.
    const qint64 sum = Variant::currencyFromDouble(0.1).toCurrency() + Variant::currencyFromDouble(0.2).toCurrency();
    EXPECT_EQ(Variant::currency(sum), Variant::currencyFromDouble(0.3));
    // Currency is scaled by 10000: 1234567890.1234 becomes 12345678901234, and "-0,5" with a comma
    // decimal mark becomes -5000.
    EXPECT_EQ(Variant(QStringLiteral("1234567890.1234")).toCurrency(), 12345678901234LL);
    EXPECT_EQ(Variant(QStringLiteral("-0,5")).toCurrency(), -5000);
    // 2.00005 lies halfway between 2.0000 and 2.0001, so it goes to the even last digit, 20000;
    // 2.00015 likewise goes to 20002, not 20001.
    EXPECT_EQ(Variant(QStringLiteral("2.00005")).toCurrency(), 20000); // half to even
    EXPECT_EQ(Variant(QStringLiteral("2.00015")).toCurrency(), 20002);
    // Shown text uses a comma decimal mark and drops trailing zeros: -12345 is -1,2345 and 1500000
    // is just 150.
    EXPECT_EQ(Variant::currency(-12345).toString(), QStringLiteral("-1,2345"));
    EXPECT_EQ(Variant::currency(1500000).toString(), QStringLiteral("150"));
}

TEST(Variant, NumbersFromText)
{
    struct Case { const char* text; double value; bool ok; };
    const Case cases[] = {
        {"12", 12, true}, {"1,5", 1.5, true}, {"1.5", 1.5, true}, {" -3 ", -3, true},
        {"", 0, false}, {"abc", 0, false}, {"1.234,5", 0, false},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_DOUBLE_EQ(Variant(c.text).toDouble(&ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    // 2.5 goes down to 2 and 3.5 up to 4: each goes to the even neighbour.
    EXPECT_EQ(Variant(2.5).toLongLong(), 2); // banker's rounding, as CLng
    EXPECT_EQ(Variant(3.5).toLongLong(), 4);
}

TEST(Variant, RangesOverflowInsteadOfWrapping)
{
    // Byte accepts 255 but not 256 or -1; Integer accepts -32768 but not -32769 or 40000; Long
    // accepts INT32_MIN but not INT32_MAX + 1.
    EXPECT_THROW(Variant::byteValue(256), db::DbError);
    EXPECT_THROW(Variant::integerValue(40000), db::DbError);
    // Beyond the exception type, the error number must be ErrOverflow.
    try {
        Variant::integerValue(-32769);
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::ErrOverflow);
    }
    EXPECT_EQ(Variant::integerValue(-32768).toInt(), -32768);
    EXPECT_EQ(Variant::byteValue(255).type(), Variant::Type::Byte);
    EXPECT_THROW(Variant::byteValue(-1), db::DbError);
    EXPECT_THROW(Variant::longValue(qint64(INT32_MAX) + 1), db::DbError);
    EXPECT_EQ(Variant::longValue(INT32_MIN).type(), Variant::Type::Long);
}

TEST(Variant, DatesKeepTheirGeneralForm)
{
    struct Case { const char* text; const char* iso; const char* shown; };
    const Case cases[] = {
        {"2004-03-15", "2004-03-15", "15/03/2004"},
        {"10:05:00", "10:05:00", "10:05:00"},
        {"2004-03-15 10:05:09", "2004-03-15 10:05:09", "15/03/2004 10:05:09"},
        {"15/03/2004", "2004-03-15", "15/03/2004"},
        {"1/2/27", "2027-02-01", "01/02/2027"}, // two-digit years 00-29 are 20xx
        {"1/2/30", "1930-02-01", "01/02/1930"},
    };
    // Each text is parsed, written as ISO text and read back. The shown form is day/month/year and
    // keeps the parsed kind, so a bare time shows no date.
    for (const Case& c : cases) {
        const Variant v(QString::fromLatin1(c.text));
        EXPECT_EQ(v.toIsoText(), QLatin1String(c.iso)) << c.text;
        EXPECT_EQ(Variant::fromIsoText(v.toIsoText()).toString(), QLatin1String(c.shown)) << c.text;
    }
    // An impossible date such as 30 February gives Null rather than a date rolled into March.
    EXPECT_TRUE(Variant::fromIsoText(QStringLiteral("2004-02-30")).isNull());
    // A QDateTime at midnight is stored as a date alone.
    EXPECT_EQ(Variant(QDateTime(QDate(2004, 3, 15), QTime(0, 0))).toIsoText(), QStringLiteral("2004-03-15"));
    EXPECT_EQ(Variant(QTime(23, 59, 59)).toIsoText(), QStringLiteral("23:59:59"));
    // Old serial dates: day zero is 30 December 1899.
    EXPECT_DOUBLE_EQ(Variant(QDate(1900, 1, 1)).toDouble(), 2.0);
    // 38061 days after day zero is 15 March 2004, and the .5 is half a day, noon.
    EXPECT_EQ(Variant(38061.5).toIsoText(), QStringLiteral("2004-03-15 12:00:00"));
}

TEST(Variant, DateAndTimeValuesFromQt)
{
    // An invalid Qt value is no value; a valid one keeps its kind and whole seconds.
    EXPECT_TRUE(Variant(QDate()).isNull());
    EXPECT_TRUE(Variant(QTime()).isNull());
    EXPECT_TRUE(Variant(QDateTime()).isNull());
    struct Case { Variant value; Variant::DateKind kind; const char* iso; };
    const Case cases[] = {
        {Variant(QDate(2004, 3, 15)), Variant::DateKind::DateOnly, "2004-03-15"},
        {Variant(QTime(10, 5, 9, 999)), Variant::DateKind::TimeOnly, "10:05:09"},
        {Variant(QDateTime(QDate(2004, 3, 15), QTime(10, 5, 9, 500))), Variant::DateKind::DateTime,
         "2004-03-15 10:05:09"},
    };
    // Milliseconds are dropped, not rounded: 10:05:09.999 stays at second 09.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.value.isDate()) << c.iso;
        EXPECT_EQ(c.value.dateKind(), c.kind) << c.iso;
        EXPECT_EQ(c.value.toIsoText(), QLatin1String(c.iso));
        EXPECT_EQ(c.value.toDateTime().time().msec(), 0) << c.iso;
    }
}

TEST(Variant, EqualityAcrossNumericTypesAndQVariant)
{
    // Numeric kinds compare by value, so currency 50000 (5.0000) equals integer 5; text compares
    // with case.
    EXPECT_EQ(Variant(5), Variant(5.0));
    EXPECT_EQ(Variant::currency(50000), Variant(5));
    EXPECT_NE(Variant(QStringLiteral("a")), Variant(QStringLiteral("A")));
    // True converts to -1, not 1.
    EXPECT_EQ(Variant(true).toLongLong(), -1);
    // Each kind survives a round trip through QVariant, and Null comes back as Null.
    for (const Variant& v : {Variant(QStringLiteral("texto")), Variant(7), Variant(true), Variant(QDate(2020, 1, 2)),
                             Variant(QTime(8, 30)), Variant(2.25)})
        EXPECT_EQ(Variant::fromQVariant(v.toQVariant()), v) << v.toString().toStdString();
    EXPECT_TRUE(Variant::fromQVariant(Variant::null().toQVariant()).isNull());
}
