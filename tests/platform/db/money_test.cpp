// Money is stored as whole ten-thousandths, so every number a query pairs
// with a money field has to be read in money units, not stored units.
#include "platform/db/dberror.h"
#include "platform/db/dialect.h"
#include "platform/db/recordset.h"
#include "support/db_fixture.h"

#include <limits>
#include <ostream>
#include <sqlcipher/sqlite3.h>

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using db::Database;
using db::DbError;
using db::FieldType;
using db::Recordset;
using db::Variant;

namespace {

const char* const kBillsSchema = R"(
CREATE TABLE Bills (
  B_ID COUNTER INTEGER NOT NULL UNIQUE,
  B_NAME TEXT(10) COLLATE NOCASE_ES NOT NULL,
  B_AMOUNT CURRENCY INTEGER,
  B_QTY LONG INTEGER
);
INSERT INTO Bills VALUES (1, 'rent', 1000000, 100);
INSERT INTO Bills VALUES (2, 'gas', 125000, 2);
INSERT INTO Bills VALUES (3, 'water', 123450, 12);
INSERT INTO Bills VALUES (4, 'refund', -30000, 1);
INSERT INTO Bills VALUES (5, 'tip', 1, 0);
INSERT INTO Bills VALUES (6, 'none', NULL, 1);
)";

// Walks from the first row to Eof and collects each B_NAME. An empty recordset returns an empty
// list without calling MoveFirst, so cases that expect no rows compare against an empty list.
QStringList names(Recordset rs)
{
    QStringList out;
    if (rs.RecordCount() == 0)
        return out;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        out << rs.Fields(QStringLiteral("B_NAME")).Value().toString();
    return out;
}

// Every row FindFirst/FindNext reach, in the recordset's order.
QStringList found(Recordset rs, const QString& criteria)
{
    QStringList out;
    // The loop ends when NoMatch is set, so a criteria that matches nothing gives an empty list.
    // The same criteria is passed to both FindFirst and FindNext.
    for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria))
        out << rs.Fields(QStringLiteral("B_NAME")).Value().toString();
    return out;
}

} // namespace

// Each test gets B.mdb freshly made with the six Bills rows and opened into d, so every case
// starts from the same amounts.
class MoneyTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        makeDatabase(QStringLiteral("B.mdb"), QString::fromLatin1(kBillsSchema));
        d = openDatabase(QStringLiteral("B.mdb"));
        ASSERT_TRUE(d);
    }
    // Looks up one row by name and returns its B_AMOUNT. If the name does not match exactly one
    // row, the failure is recorded and a null Variant is returned, so no field is read from an
    // empty recordset. The name goes between single quotes as given.
    Variant amountOf(const QString& name)
    {
        Recordset rs = d.openRecordset(QStringLiteral("Select * From Bills Where B_NAME = '%1'").arg(name));
        EXPECT_EQ(rs.RecordCount(), 1) << name.toStdString();
        return rs.RecordCount() ? rs.Fields(QStringLiteral("B_AMOUNT")).Value() : Variant::null();
    }
    Database d;
};

// Each condition is checked twice: as a record source's WHERE and as a
// FindFirst/FindNext criteria over the whole table.
TEST_F(MoneyTest, ConditionsReadNumbersAsMoney)
{
    // Each literal is read in money units. For example, in "B_AMOUNT < 12.4" the 12.4 is 124000
    // stored units, so water (123450), refund (-30000) and tip (1) pass and gas (125000) does not.
    // In "B_AMOUNT > B_QTY", gas 12.5 > 2, water 12.345 > 12 and tip 0.0001 > 0 pass, while rent
    // (100 = 100) does not. The NULL row "none" matches only IS NULL and Nz.
    const struct {
        const char* criteria;
        QStringList expected;
    } cases[] = {
        {"B_AMOUNT = 12.5", {"gas"}},
        {"[B_AMOUNT]=12.345", {"water"}},
        {"12.5 = B_AMOUNT", {"gas"}},
        {"B_AMOUNT = 100", {"rent"}},
        {"B_AMOUNT = -3", {"refund"}},
        {"B_AMOUNT = .0001", {"tip"}},
        {"B_AMOUNT <> 100", {"gas", "water", "refund", "tip"}},
        {"B_AMOUNT < 12.4", {"water", "refund", "tip"}},
        {"B_AMOUNT >= 12", {"rent", "gas", "water"}},
        {"B_AMOUNT > 0", {"rent", "gas", "water", "tip"}},
        {"B_AMOUNT BETWEEN 12.345 AND 12.5", {"gas", "water"}},
        {"B_AMOUNT NOT BETWEEN 0 AND 50", {"rent", "refund"}},
        {"B_AMOUNT IN (100, 12.5, -3)", {"rent", "gas", "refund"}},
        {"B_AMOUNT NOT IN (100, 12.5)", {"water", "refund", "tip"}},
        {"B_AMOUNT = 12.5 OR B_NAME = 'tip'", {"gas", "tip"}},
        {"Not B_AMOUNT > 12", {"refund", "tip"}},
        // Arithmetic keeps the scale: factors stay plain, terms are money.
        {"B_AMOUNT * 2 > 100", {"rent"}},
        {"2 * B_AMOUNT = 25", {"gas"}},
        {"B_AMOUNT + 0.5 = 13", {"gas"}},
        {"B_AMOUNT - 1 = -4", {"refund"}},
        {"B_AMOUNT / 2 = 50", {"rent"}},
        {"-B_AMOUNT = 3", {"refund"}},
        {"100 / B_AMOUNT = 8", {"gas"}},
        {"B_AMOUNT / B_AMOUNT = 1", {"rent", "gas", "water", "refund", "tip"}},
        // Another numeric field meets money in money units.
        {"B_AMOUNT = B_QTY", {"rent"}},
        {"B_AMOUNT > B_QTY", {"gas", "water", "tip"}},
        {"B_QTY * 10000 = 1000000", {"rent"}},
        {"Nz(B_AMOUNT, 0) = 0", {"none"}},
        {"IIf(B_AMOUNT > 50, B_AMOUNT, 0) = 100", {"rent"}},
        {"B_AMOUNT = (SELECT Max(B_AMOUNT) FROM Bills)", {"rent"}},
        {"B_AMOUNT IS NULL", {"none"}},
    };
    // Opened once and reused for every FindFirst pass. The Order by B_ID keeps its row order the
    // same as the WHERE query's, so both lists can be compared with one expected list.
    Recordset all = d.openRecordset(QStringLiteral("Select * From Bills Order by B_ID"));
    for (const auto& c : cases) {
        const QString criteria = QString::fromLatin1(c.criteria);
        SCOPED_TRACE(c.criteria);
        EXPECT_EQ(names(d.openRecordset(QStringLiteral("Select * From Bills Where %1 Order by B_ID").arg(criteria))),
                  c.expected);
        EXPECT_EQ(found(all, criteria), c.expected);
    }
}

// Money fields are still recognised when written as Table.field, through an alias, or from inside
// a correlated subquery.
TEST_F(MoneyTest, QualifiedAndAliasedFieldsAreRecognised)
{
    EXPECT_EQ(names(d.openRecordset(QStringLiteral("Select * From Bills Where Bills.B_AMOUNT = 12.5"))),
              QStringList{"gas"});
    EXPECT_EQ(names(d.openRecordset(QStringLiteral("Select b.B_NAME From Bills AS b Where b.B_AMOUNT >= 100"))),
              QStringList{"rent"});
    // A correlated subquery reaches the outer table's fields.
    EXPECT_EQ(names(d.openRecordset(QStringLiteral(
                  "Select * From Bills AS o Where 1 = (Select Count(*) From Bills Where B_ID = o.B_ID And o.B_AMOUNT = 12.345)"))),
              QStringList{"water"});
}

// Where keeping the scale would mean guessing, the query is refused rather
// than answered wrongly.
TEST_F(MoneyTest, ExpressionsThatWouldSeeStoredUnitsAreRefused)
{
    // Each of these would need the stored units to be seen. For example, Len(B_AMOUNT) = 3 holds
    // for rent only if it is read as 100; stored, it has seven digits.
    for (const char* criteria : {"B_AMOUNT Mod 2 = 0", "B_AMOUNT \\ 2 = 50", "B_AMOUNT & '' = '100'",
                                 "Len(B_AMOUNT) = 3", "B_AMOUNT Like '1*'", "Val(B_AMOUNT) = 100"}) {
        SCOPED_TRACE(criteria);
        EXPECT_EQ(errorOf([&] { d.openRecordset(QStringLiteral("Select * From Bills Where ") + QLatin1String(criteria)); }),
                  db::ErrBadExpression);
        // The same refusal is checked for a FindFirst criteria on a recordset opened by table
        // name, as well as when a query is opened.
        Recordset rs = d.openRecordset(QStringLiteral("Bills"));
        EXPECT_EQ(errorOf([&] { rs.FindFirst(QLatin1String(criteria)); }), db::ErrBadExpression);
    }
    // The same operators on other fields still work.
    EXPECT_EQ(names(d.openRecordset(QStringLiteral("Select * From Bills Where B_QTY Mod 2 = 0 And Len(B_NAME) = 3"))),
              (QStringList{"gas", "tip"}));
}

// Worked cases: 12.34565 is 123456.5 units and rounds half to even to 123456, while 12.34575 is
// 123457.5 and goes to 123458. Refund -3 + 1.25 is -17500 units. Rent 100 / 3 becomes 333333.
// BETWEEN 12 AND 13 touches both gas and water, so two rows are affected.
TEST_F(MoneyTest, ActionQueriesStoreMoneyUnits)
{
    const struct {
        const char* sql;
        int affected;
        const char* row;
        // -1 marks a case whose amount is expected to read back as Null, not as a number of units.
        qint64 units; // what B_AMOUNT reads back as, in ten-thousandths
    } cases[] = {
        {"INSERT INTO Bills (B_ID, B_NAME, B_AMOUNT) VALUES (10, 'new', 100)", 1, "new", 1000000},
        {"INSERT INTO Bills (B_NAME, B_AMOUNT, B_ID) VALUES ('neg', -0.5, 10)", 1, "neg", -5000},
        {"INSERT INTO Bills VALUES (10, 'all', 12.34565, 7)", 1, "all", 123456},
        {"INSERT INTO Bills VALUES (10, 'up', 12.34575, 7)", 1, "up", 123458},
        {"INSERT INTO Bills (B_ID, B_NAME, B_AMOUNT) SELECT 10, 'copy', 7.5 FROM Bills WHERE B_NAME = 'gas'", 1,
         "copy", 75000},
        {"INSERT INTO Bills (B_ID, B_NAME, B_AMOUNT) SELECT 10, 'dup', B_AMOUNT FROM Bills WHERE B_AMOUNT = 12.5", 1,
         "dup", 125000},
        {"UPDATE Bills SET B_AMOUNT = 100 WHERE B_NAME = 'gas'", 1, "gas", 1000000},
        {"UPDATE Bills SET B_AMOUNT = B_AMOUNT * 2 WHERE B_AMOUNT = 12.5", 1, "gas", 250000},
        {"UPDATE Bills SET B_AMOUNT = B_AMOUNT + 1.25 WHERE B_AMOUNT < 0", 1, "refund", -17500},
        {"UPDATE Bills SET B_AMOUNT = B_QTY WHERE B_NAME = 'water'", 1, "water", 120000},
        {"UPDATE Bills SET B_AMOUNT = B_AMOUNT / 3 WHERE B_NAME = 'rent'", 1, "rent", 333333},
        {"UPDATE Bills SET B_AMOUNT = 1 WHERE B_AMOUNT BETWEEN 12 AND 13", 2, "water", 10000},
        {"UPDATE Bills SET B_AMOUNT = Null WHERE B_AMOUNT IN (12.5)", 1, "gas", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        // Clearing d and running SetUp again gives each statement the six original rows, so an
        // earlier UPDATE cannot change a later case's result.
        d = Database(); // a fresh file for each statement
        SetUp();
        EXPECT_EQ(d.execute(QString::fromUtf8(c.sql)), c.affected);
        const Variant v = amountOf(QString::fromLatin1(c.row));
        if (c.units == -1) {
            EXPECT_TRUE(v.isNull());
            continue;
        }
        EXPECT_EQ(v.type(), Variant::Type::Currency);
        EXPECT_EQ(v.toCurrency(), c.units);
    }

    // A money value written into a plain number field arrives as money units.
    d.execute(QStringLiteral("UPDATE Bills SET B_QTY = B_AMOUNT WHERE B_NAME = 'rent'"));
    Recordset rs = d.openRecordset(QStringLiteral("Select * From Bills Where B_QTY = 100 Order by B_ID"));
    EXPECT_EQ(names(rs), QStringList{"rent"});
    EXPECT_EQ(d.execute(QStringLiteral("DELETE FROM Bills WHERE B_AMOUNT <= -3")), 1);
}

// Worked totals: the sum is 1000000 + 125000 + 123450 - 30000 + 1 = 1218451 units. Avg divides by
// the five non-null amounts: 243690.2, which becomes 243690. Count skips the NULL and gives 5.
// Sum(B_QTY) is 116. Money divided by money is a plain Double.
TEST_F(MoneyTest, TotalsInSnapshotsAreMoney)
{
    const struct {
        const char* source;
        FieldType type;
        qint64 value; // ten-thousandths for Currency, else the plain number
    } cases[] = {
        {"SELECT Sum(B_AMOUNT) AS Total FROM Bills", FieldType::Currency, 1218451},
        {"SELECT Max(B_AMOUNT) FROM Bills", FieldType::Currency, 1000000},
        {"SELECT Min(B_AMOUNT) FROM Bills WHERE B_AMOUNT > 0", FieldType::Currency, 1},
        {"SELECT Avg(B_AMOUNT) FROM Bills", FieldType::Currency, 243690},
        {"SELECT B_AMOUNT * 2 AS Twice FROM Bills WHERE B_NAME = 'gas'", FieldType::Currency, 250000},
        {"SELECT Sum(B_AMOUNT) / Sum(B_AMOUNT) FROM Bills", FieldType::Double, 1},
        {"SELECT Count(B_AMOUNT) FROM Bills", FieldType::Long, 5},
        {"SELECT Sum(B_QTY) FROM Bills", FieldType::Long, 116},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Recordset rs = d.openRecordset(QString::fromLatin1(c.source));
        ASSERT_EQ(rs.RecordCount(), 1);
        db::Field& f = rs.Fields(0);
        EXPECT_EQ(f.Type(), c.type);
        if (c.type == FieldType::Currency)
            EXPECT_EQ(f.Value().toCurrency(), c.value);
        else
            EXPECT_EQ(f.Value().toDouble(), double(c.value));
    }

    // A snapshot's criteria name its own money columns.
    Recordset groups = d.openRecordset(
        QStringLiteral("SELECT B_NAME, Sum(B_AMOUNT) AS Total FROM Bills GROUP BY B_NAME ORDER BY B_NAME"));
    EXPECT_EQ(found(groups, QStringLiteral("Total = 12.5")), QStringList{"gas"});
    // Grouped by name, refund's total is -3 and tip's is 0.0001, both below 0.001. The Null total
    // of "none" matches nothing.
    EXPECT_EQ(found(groups, QStringLiteral("Total < 0.001")), (QStringList{"refund", "tip"}));
}

// Literals scale exactly, with no binary rounding in between: 2.675 gives exactly 26750. Halves go
// to the even unit: 0.00005 is 0.5 units and gives 0, 0.00015 gives 2, and 0.00025 gives 2.
// 0.000251 is 2.51 units and gives 3.
TEST(MoneyUnits, LiteralsScaleExactlyAndRoundHalfToEven)
{
    const struct {
        const char* literal;
        qint64 units;
    } cases[] = {
        {"12.345", 123450},  {"12.5", 125000},    {".5", 5000},       {"0", 0},
        {"007", 70000},      {"0.00005", 0},      {"0.00015", 2},     {"0.00025", 2},
        {"0.000251", 3},     {"0.00004999", 0},   {"1e3", 10000000},  {"1.5E-3", 15},
        {"2.675", 26750},    {"0.1", 1000},       {"922337203685477.5807", std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::dialect::moneyUnits(QLatin1String(c.literal)), c.units) << c.literal;
    // One unit past the largest qint64 is refused with ErrOverflow rather than wrapping around.
    for (const char* tooBig : {"922337203685477.5808", "1e20", "99999999999999999999"})
        EXPECT_EQ(errorOf([&] { db::dialect::moneyUnits(QLatin1String(tooBig)); }), db::ErrOverflow) << tooBig;
}

// What another program may write into a money field that money cannot
// hold: a real far beyond its range, a text. Read back, it is the number or
// the text the file holds, which no reading as money takes; never another
// amount (1e20 read as money used to come back as -922337203685477,5808).
// In range, a real of ten-thousandths is still money.
TEST_F(MoneyTest, WhatMoneyCannotHoldIsReadAsWhatTheFileHoldsAndNeverAsMoney)
{
    // Written straight through sqlite3_exec, so these values reach the file without the layer's
    // money conversion.
    ASSERT_EQ(sqlite3_exec(d.connection()->handle(),
                           "INSERT INTO Bills VALUES (7, 'huge', 1e20, 1);"
                           "INSERT INTO Bills VALUES (8, 'sunk', -1e30, 1);"
                           "INSERT INTO Bills VALUES (9, 'words', 'doce pesos', 1);"
                           "INSERT INTO Bills VALUES (10, 'mean', 12.6, 1);"
                           "INSERT INTO Bills VALUES (11, 'top', 9223372036854775807, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The variant's own number is the stored value taken as ten-thousandths: 1e20 reads as 1e16
    // and -1e30 as -1e26. In range, the real 12.6 becomes 13 units (0.0013), and the integer
    // 9223372036854775807 becomes the largest amount.
    const struct {
        const char* name;
        Variant::Type type;
        double number; // as the variant's own number
        bool money;
        qint64 tenThousandths;
    } cases[] = {
        {"huge", Variant::Type::Double, 1e16, false, 0},
        {"sunk", Variant::Type::Double, -1e26, false, 0},
        {"words", Variant::Type::String, 0, false, 0},
        {"mean", Variant::Type::Currency, 0.0013, true, 13},
        {"top", Variant::Type::Currency, 922337203685477.5807, true, std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Variant v = amountOf(QLatin1String(c.name));
        EXPECT_EQ(v.type(), c.type);
        if (c.type != Variant::Type::String)
            EXPECT_EQ(v.toDouble(), c.number);
        // Starting ok at true shows that toCurrency itself clears it for values that are not
        // money.
        bool ok = true;
        EXPECT_EQ(v.toCurrency(&ok), c.tenThousandths);
        EXPECT_EQ(ok, c.money);
    }
    EXPECT_EQ(amountOf(QStringLiteral("words")).toString(), "doce pesos");

    // Neither is taken back into the field as money.
    Recordset rs = d.openRecordset(QStringLiteral("Bills"));
    // A new row is started only so that setValue can be tried on it. CancelUpdate drops the row,
    // so nothing is written.
    rs.AddNew();
    EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("B_AMOUNT")).setValue(Variant(1e16)); }), db::ErrOverflow);
    EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("B_AMOUNT")).setValue(Variant("doce pesos")); }),
              db::ErrTypeMismatch);
    rs.CancelUpdate();
}

// Texts and numbers read as money up to the ends of its range, and none past
// them: never another amount.
TEST(MoneyReading, TextsAndNumbersPastTheRangeAreNoMoney)
{
    // Texts use a comma as the decimal separator. ",58075" is ...5807.5 units and rounds to the
    // even ...5808, past the maximum, so it is no money. "-...,58085" rounds to the even ...5808,
    // which is exactly the minimum. -1e15 would be -1e19 units, below the qint64 minimum.
    const struct {
        Variant value;
        bool money;
        qint64 tenThousandths;
    } cases[] = {
        {Variant("922337203685477,5807"), true, std::numeric_limits<qint64>::max()},
        {Variant("-922337203685477,5808"), true, std::numeric_limits<qint64>::min()},
        {Variant("922337203685477,5808"), false, 0},
        {Variant("922337203685477,58075"), false, 0},
        {Variant("-922337203685477,58085"), true, std::numeric_limits<qint64>::min()}, // half to even
        {Variant("-922337203685477,58087"), false, 0},
        {Variant("99999999999999999999"), false, 0},
        {Variant("12,34565"), true, 123456},
        {Variant(12.5), true, 125000},
        {Variant(1e20), false, 0},
        {Variant(-1e15), false, 0},
        {Variant(std::numeric_limits<double>::infinity()), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        // ok starts as the opposite of the expected answer, so the check proves that toCurrency
        // writes it in both directions.
        bool ok = !c.money;
        EXPECT_EQ(c.value.toCurrency(&ok), c.tenThousandths);
        EXPECT_EQ(ok, c.money);
    }
}
