#include "db_test_schema.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/key_derivation.h"
#include "support/db_fixture.h"

#include <sqlcipher/sqlite3.h>
#include <ctime>
#include <functional>

using db::Database;
using db::DbError;
using db::Recordset;
using db::Variant;

namespace {

QString name(Recordset& rs)
{
    return rs.Fields(QStringLiteral("P_NAME")).Value().toString();
}

// Every name of the recordset in its order, walking with MoveNext.
QStringList walk(Recordset& rs)
{
    QStringList out;
    if (rs.RecordCount() == 0)
        return out;
    rs.MoveFirst();
    while (!rs.Eof()) {
        out << name(rs);
        rs.MoveNext();
    }
    return out;
}

} // namespace

class RecordsetTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        makeDatabase(QStringLiteral("P.mdb"), QString::fromLatin1(kPeopleSchema));
        d = openDatabase(QStringLiteral("P.mdb"));
        ASSERT_TRUE(d);
    }
    // What the file holds, read past the engine.
    QString stored(const char* sql)
    {
        sqlite3* h = nullptr;
        sqlite3_open_v2(pathOf(QStringLiteral("P.mdb")).toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        const QByteArray key = db::rawKeyFor(QString::fromLatin1(kPassword));
        sqlite3_key(h, key.constData(), int(key.size()));
        sqlite3_stmt* s = nullptr;
        QString out;
        if (sqlite3_prepare_v2(h, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        sqlite3_close(h);
        return out;
    }
    Database d;
};

TEST_F(RecordsetTest, WalksAcrossBofAndEof)
{
    Recordset empty = d.openRecordset(QStringLiteral("SELECT * FROM People WHERE P_ID > 100"));
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.Eof());
    EXPECT_EQ(empty.RecordCount(), 0);
    EXPECT_EQ(empty.AbsolutePosition(), -1);
    for (auto move : {&Recordset::MoveFirst, &Recordset::MoveLast, &Recordset::MoveNext, &Recordset::MovePrevious})
        EXPECT_EQ(errorOf([&] { (empty.*move)(); }), db::ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { empty.Fields(0).Value(); }), db::ErrNoCurrentRecord);

    Recordset one = d.openRecordset(QStringLiteral("SELECT * FROM People WHERE P_ID = 2"));
    EXPECT_FALSE(one.Bof() || one.Eof());
    one.MoveNext();
    EXPECT_TRUE(one.Eof());
    EXPECT_FALSE(one.Bof());
    EXPECT_EQ(errorOf([&] { name(one); }), db::ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { one.MoveNext(); }), db::ErrNoCurrentRecord);
    one.MovePrevious();
    EXPECT_EQ(name(one), QStringLiteral("ana"));
    one.MovePrevious();
    EXPECT_TRUE(one.Bof());
    EXPECT_EQ(errorOf([&] { one.MovePrevious(); }), db::ErrNoCurrentRecord);
    one.MoveNext(); // from before the first back onto it
    EXPECT_EQ(name(one), QStringLiteral("ana"));

    // Ordered with the text collation: case does not count.
    Recordset many = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_NAME"));
    EXPECT_EQ(walk(many), (QStringList{QStringLiteral("ana"), QStringLiteral("Bruno"), QStringLiteral("Carla")}));
    many.MoveLast();
    many.Move(-2);
    EXPECT_EQ(name(many), QStringLiteral("ana"));
    many.Move(5);
    EXPECT_TRUE(many.Eof());
    EXPECT_EQ(errorOf([&] { many.Move(1); }), db::ErrNoCurrentRecord);
    many.MoveFirst();
    many.Move(-1);
    EXPECT_TRUE(many.Bof());
}

TEST_F(RecordsetTest, PositionsAndBookmarks)
{
    Recordset rs = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_DATE, P_TIME"));
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    rs.setAbsolutePosition(2);
    EXPECT_EQ(name(rs), QStringLiteral("ana"));
    const QByteArray mark = rs.Bookmark();
    rs.MoveFirst();
    EXPECT_EQ(name(rs), QStringLiteral("Bruno"));
    rs.setBookmark(mark);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    EXPECT_EQ(name(rs), QStringLiteral("ana"));
    EXPECT_EQ(errorOf([&] { rs.setAbsolutePosition(3); }), db::ErrInvalidArgument);
    EXPECT_EQ(errorOf([&] { rs.setBookmark(QByteArray("junk")); }), db::ErrInvalidBookmark);
    rs.MoveNext();
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    EXPECT_EQ(errorOf([&] { rs.Bookmark(); }), db::ErrNoCurrentRecord);
    // Bookmarks survive a Requery when the row is still there.
    rs.Requery();
    rs.setBookmark(mark);
    EXPECT_EQ(name(rs), QStringLiteral("ana"));
}

TEST_F(RecordsetTest, AddedRowsShowAtTheEndUntilRequery)
{
    Recordset rs = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_NAME"));
    rs.MoveFirst();
    rs.AddNew();
    EXPECT_EQ(rs.EditMode(), Recordset::EditAdd);
    EXPECT_EQ(rs.Fields(QStringLiteral("P_ACTIVE")).Value(), Variant(false)); // the column default
    EXPECT_TRUE(rs.Fields(QStringLiteral("P_ID")).isNull());
    rs.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Aarón"));
    rs.Update();
    EXPECT_EQ(rs.EditMode(), Recordset::EditNone);
    EXPECT_EQ(name(rs), QStringLiteral("ana")); // the current record stays
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(walk(rs).last(), QStringLiteral("Aarón"));
    rs.setBookmark(rs.LastModified());
    EXPECT_EQ(rs.Fields(QStringLiteral("P_ID")).Value().toInt(), 4); // auto-number: highest + 1
    rs.Requery();
    EXPECT_EQ(walk(rs).first(), QStringLiteral("Aarón"));
}

TEST_F(RecordsetTest, DeletedRowLeavesAHoleUntilTheNextMove)
{
    Recordset rs = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_NAME"));
    rs.MoveNext(); // Bruno
    rs.Delete();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.Eof() || rs.Bof());
    EXPECT_EQ(errorOf([&] { name(rs); }), db::ErrRecordDeleted);
    EXPECT_EQ(errorOf([&] { rs.Edit(); }), db::ErrRecordDeleted);
    EXPECT_EQ(errorOf([&] { rs.Delete(); }), db::ErrRecordDeleted);
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    rs.MoveNext();
    EXPECT_EQ(name(rs), QStringLiteral("Carla"));
    rs.Delete();
    rs.MovePrevious();
    EXPECT_EQ(name(rs), QStringLiteral("ana"));
    rs.Delete();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof() && rs.Bof());
    EXPECT_EQ(d.openRecordset(QStringLiteral("People")).RecordCount(), 0);
}

TEST_F(RecordsetTest, FailedUpdateKeepsTheBufferForARetry)
{
    Recordset rs = d.openRecordset(QStringLiteral("People"));
    rs.AddNew();
    rs.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("BRUNO"));
    EXPECT_EQ(errorOf([&] { rs.Update(); }), db::ErrDuplicateKey);
    EXPECT_EQ(rs.EditMode(), Recordset::EditAdd);
    rs.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Bruno Segundo"));
    EXPECT_EQ(errorOf([&] { rs.Update(); }), db::ErrValueTooLong);
    EXPECT_EQ(rs.Fields(QStringLiteral("P_NAME")).Value().toString(), QStringLiteral("Bruno Segundo"));
    rs.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Bruno II"));
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 4);

    // The same for an edit of an existing row.
    rs.MoveFirst();
    rs.Edit();
    EXPECT_EQ(rs.EditMode(), Recordset::EditInProgress);
    rs.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("ANA"));
    EXPECT_EQ(errorOf([&] { rs.Update(); }), db::ErrDuplicateKey);
    EXPECT_EQ(rs.EditMode(), Recordset::EditInProgress);
    rs.CancelUpdate();
    EXPECT_EQ(name(rs), QStringLiteral("Carla"));
    EXPECT_EQ(errorOf([&] { rs.Update(); }), db::ErrUpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("x")); }), db::ErrUpdateWithoutEdit);
}

TEST_F(RecordsetTest, ValuesAreConvertedAndCheckedOnAssignment)
{
    Recordset rs = d.openRecordset(QStringLiteral("People"));
    rs.Edit();
    struct Case { const char* field; Variant value; int number; };
    const Case cases[] = {
        {"P_AGE", Variant(256), db::ErrOverflow},
        {"P_AGE", Variant(-1), db::ErrOverflow},
        {"P_COUNT", Variant(32768), db::ErrOverflow},
        {"P_BIG", Variant(3e9), db::ErrOverflow},
        {"P_COUNT", Variant("doce"), db::ErrTypeMismatch},
        {"P_DATE", Variant("no es fecha"), db::ErrTypeMismatch},
        {"P_BALANCE", Variant(QDate(2020, 1, 1)), db::ErrTypeMismatch},
        {"P_COUNT", Variant("12"), 0},
        {"P_AGE", Variant(255), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { rs.Fields(QString::fromLatin1(c.field)).setValue(c.value); }), c.number) << c.field;
    EXPECT_EQ(errorOf([&] { rs.Fields(QStringLiteral("NOPE")); }), db::ErrItemNotFound);
    EXPECT_EQ(errorOf([&] { rs.Fields(99); }), db::ErrItemNotFound);
}

TEST_F(RecordsetTest, StorageFormsOfYesNoMoneyAndDates)
{
    Recordset rs = d.openRecordset(QStringLiteral("SELECT * FROM People WHERE P_ID = 2"));
    rs.Edit();
    rs.Fields(QStringLiteral("P_ACTIVE")).setValue(true);
    rs.Fields(QStringLiteral("P_BALANCE")).setValue(QStringLiteral("1234567,8912"));
    rs.Fields(QStringLiteral("P_DATE")).setValue(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    rs.Fields(QStringLiteral("P_TIME")).setValue(QTime(0, 59, 30));
    rs.Fields(QStringLiteral("P_NOTES")).setValue(QDateTime(QDate(2027, 1, 1), QTime(7, 5)));
    rs.Fields(QStringLiteral("P_WEIGHT")).setValue(QStringLiteral("70,25"));
    rs.Update();
    EXPECT_EQ(stored("SELECT P_ACTIVE FROM People WHERE P_ID = 2"), QStringLiteral("-1"));
    EXPECT_EQ(stored("SELECT P_BALANCE FROM People WHERE P_ID = 2"), QStringLiteral("12345678912"));
    EXPECT_EQ(stored("SELECT typeof(P_BALANCE) FROM People WHERE P_ID = 2"), QStringLiteral("integer"));
    EXPECT_EQ(stored("SELECT P_DATE || '|' || P_TIME FROM People WHERE P_ID = 2"), QStringLiteral("2027-01-01|00:59:30"));
    EXPECT_EQ(stored("SELECT P_NOTES FROM People WHERE P_ID = 2"), QStringLiteral("01/01/2027 07:05:00"));
    EXPECT_EQ(rs.Fields(QStringLiteral("P_BALANCE")).Value(), Variant::currency(12345678912));
    EXPECT_EQ(rs.Fields(QStringLiteral("P_BALANCE")).Value().toString(), QStringLiteral("1234567,8912"));
    EXPECT_EQ(rs.Fields(QStringLiteral("P_ACTIVE")).Value().toLongLong(), -1);
    EXPECT_EQ(rs.Fields(QStringLiteral("P_DATE")).Value().toDate(), QDate(2027, 1, 1));
    EXPECT_EQ(rs.Fields(QStringLiteral("P_TIME")).Value().dateKind(), Variant::DateKind::TimeOnly);
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("P_WEIGHT")).Value().toDouble(), 70.25);
    // Equality with a date literal works on the stored form.
    rs.FindFirst(QStringLiteral("P_DATE = #1-1-27# AND P_TIME < #01:00:00#"));
    EXPECT_FALSE(rs.NoMatch());

    // Field types and sizes come from the file itself.
    struct Case { const char* field; db::FieldType type; int size; };
    const Case cases[] = {
        {"P_ID", db::FieldType::Long, 4}, {"P_NAME", db::FieldType::Text, 10}, {"P_NOTES", db::FieldType::Memo, 0},
        {"P_DATE", db::FieldType::Date, 8}, {"P_ACTIVE", db::FieldType::Boolean, 1}, {"P_AGE", db::FieldType::Byte, 1},
        {"P_COUNT", db::FieldType::Integer, 2}, {"P_BIG", db::FieldType::Long, 4}, {"P_BALANCE", db::FieldType::Currency, 8},
        {"P_RATIO", db::FieldType::Single, 4}, {"P_WEIGHT", db::FieldType::Double, 8},
    };
    for (const Case& c : cases) {
        const db::Field& f = rs.Fields(QString::fromLatin1(c.field));
        EXPECT_EQ(f.Type(), c.type) << c.field;
        EXPECT_EQ(f.Size(), c.size) << c.field;
    }
    EXPECT_EQ(int(db::FieldType::Text), 10);
    EXPECT_EQ(rs.FieldCount(), 12);
    EXPECT_EQ(rs.Fields(1).Name(), QStringLiteral("P_NAME"));
}

// Sets TZ for one test and puts it back afterwards.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneScope()
    {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray old_;
};

TEST_F(RecordsetTest, DatesOnTheDaysTheClocksChangeAreKeptAsWritten)
{
    // Stored dates are calendar dates and clock times with no zone: a time
    // the local clock skips or repeats stays what was written.
    struct Case { const char* zone; const char* date; const char* time; };
    const Case cases[] = {
        {"Europe/Madrid", "2024-03-31", "02:30:00"},     // skipped hour
        {"Europe/Madrid", "2024-10-27", "02:30:00"},     // repeated hour
        {"America/Santiago", "2023-09-03", "00:00:00"},  // midnight skipped
        {"America/Santiago", "2023-09-03", "00:30:00"},
    };
    for (const Case& c : cases) {
        const TimeZoneScope zone(c.zone);
        const QString date = QString::fromLatin1(c.date), time = QString::fromLatin1(c.time);
        const QString both = time == QLatin1String("00:00:00") ? date : date + QLatin1Char(' ') + time;
        EXPECT_EQ(Variant::fromIsoText(both).toIsoText(), both) << c.zone;
        EXPECT_EQ(Variant::fromIsoText(both).toTime(), QTime::fromString(time, Qt::ISODate)) << c.zone;

        Recordset rs = d.openRecordset(QStringLiteral("SELECT * FROM People WHERE P_ID = 2"));
        rs.Edit();
        rs.Fields(QStringLiteral("P_DATE")).setValue(QDate::fromString(date, Qt::ISODate));
        rs.Fields(QStringLiteral("P_TIME")).setValue(time);
        rs.Fields(QStringLiteral("P_NOTES")).setValue(Variant::fromIsoText(both).toString());
        rs.Update();
        EXPECT_EQ(stored("SELECT P_DATE || '|' || P_TIME FROM People WHERE P_ID = 2"), date + QLatin1Char('|') + time)
            << c.zone;
        EXPECT_EQ(rs.Fields(QStringLiteral("P_DATE")).Value().toDate(), QDate::fromString(date, Qt::ISODate));
        EXPECT_EQ(rs.Fields(QStringLiteral("P_TIME")).Value().toIsoText(), time);
        EXPECT_EQ(Variant(rs.Fields(QStringLiteral("P_NOTES")).Value()).toIsoText(), both) << c.zone;
        EXPECT_EQ(Variant(QDate::fromString(date, Qt::ISODate)).toDouble(),
                  Variant::fromIsoText(date).toDouble());
    }
}

TEST_F(RecordsetTest, FindsInTheRecordsetsOwnOrder)
{
    Recordset rs = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_NAME DESC"));
    // Carla, Bruno, ana
    rs.FindFirst(QStringLiteral("P_NAME >= 'B'"));
    EXPECT_EQ(name(rs), QStringLiteral("Carla"));
    rs.FindNext(QStringLiteral("P_NAME >= 'B'"));
    EXPECT_EQ(name(rs), QStringLiteral("Bruno"));
    rs.FindNext(QStringLiteral("P_NAME >= 'B'"));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(name(rs), QStringLiteral("Bruno")); // unchanged on no match
    rs.FindLast(QStringLiteral("P_ACTIVE = False"));
    EXPECT_EQ(name(rs), QStringLiteral("ana"));
    EXPECT_FALSE(rs.NoMatch());
    rs.FindPrevious(QStringLiteral("[P_ACTIVE] = False"));
    EXPECT_EQ(name(rs), QStringLiteral("Bruno"));
    rs.FindFirst(QStringLiteral("P_NAME = 'ANA'"));
    EXPECT_EQ(name(rs), QStringLiteral("ana"));
    rs.FindFirst(QStringLiteral("P_NAME = 'Nadie'"));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(name(rs), QStringLiteral("ana"));
    EXPECT_EQ(errorOf([&] { rs.FindFirst(QStringLiteral("P_NOPE = 1")); }), db::ErrBadExpression);

    // Rows added since opening are found too, at their place at the end.
    rs.AddNew();
    rs.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Zoe"));
    rs.Update();
    rs.FindLast(QStringLiteral("P_NAME >= 'B'"));
    EXPECT_EQ(name(rs), QStringLiteral("Zoe"));
    EXPECT_EQ(rs.AbsolutePosition(), 3);
}

// A set filtered by Like is sorted apart from the indexes; its order must
// still be the column's own: Spanish, without regard to case, ñ after n.
TEST_F(RecordsetTest, ASetFilteredByLikeKeepsTheOrderOfItsColumn)
{
    int id = 10;
    for (const char* n : {"Ñandú", "nadia", "Álvaro", "OSCAR", "zoe", "árbol", "Nube"})
        d.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (%1, '%2')").arg(++id).arg(QString::fromUtf8(n)));
    for (const char* order : {"ASC", "DESC"}) {
        const QString by = QStringLiteral(" ORDER BY P_NAME %1, P_ID").arg(QLatin1String(order));
        Recordset all = d.openRecordset(QStringLiteral("SELECT * FROM People") + by);
        Recordset every = d.openRecordset(QStringLiteral("SELECT * FROM People WHERE P_NAME Like '*'") + by);
        EXPECT_EQ(walk(every), walk(all)) << order;
        QStringList withA;
        for (const QString& n : walk(all))
            if (n.contains(QLatin1Char('a'), Qt::CaseInsensitive))
                withA << n;
        Recordset some = d.openRecordset(QStringLiteral("SELECT * FROM People WHERE P_NAME Like '*a*'") + by);
        EXPECT_EQ(walk(some), withA) << order;
    }
}

// The searches stop at the first match in the set's order; they must find
// what a walk checking each row finds, in every direction, in orders with
// ties and descending keys, and after a write has changed the table.
TEST_F(RecordsetTest, FindsStopAtTheMatchAWalkWouldFind)
{
    d.BeginTrans();
    for (int i = 10; i < 70; ++i)
        d.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME, P_COUNT, P_BIG) VALUES (%1, 'N%1', %2, %3)")
                      .arg(i).arg(i % 7).arg((i * 37) % 50));
    d.CommitTrans();
    struct Case { const char* criteria; std::function<bool(const Variant&, const Variant&)> holds; };
    const Case cases[] = {
        {"P_BIG >= 40", [](const Variant&, const Variant& big) { return !big.isNull() && big.toInt() >= 40; }},
        {"P_COUNT = 3 AND P_BIG < 25", [](const Variant& c, const Variant& big) { return c.toInt() == 3 && !big.isNull() && big.toInt() < 25; }},
        {"P_BIG = 1000", [](const Variant&, const Variant&) { return false; }},
    };
    for (const char* order : {"", " ORDER BY P_COUNT DESC, P_BIG", " ORDER BY P_COUNT"}) {
        for (bool afterAWrite : {false, true}) {
            Recordset rs = d.openRecordset(QStringLiteral("SELECT * FROM People WHERE P_ID <> 12") + QLatin1String(order));
            if (afterAWrite)
                d.execute(QStringLiteral("UPDATE People SET P_COUNT = 0, P_BIG = 45 WHERE P_ID = 13"));
            for (const Case& c : cases) {
                SCOPED_TRACE(QStringLiteral("%1 / %2 / %3").arg(QLatin1String(order), QLatin1String(c.criteria)).arg(afterAWrite).toStdString());
                QList<int> expected;
                for (int i = 0; i < rs.RecordCount(); ++i) {
                    const std::vector<Variant> row = rs.RowAt(i);
                    if (c.holds(row[7], row[8]))
                        expected << i;
                }
                QList<int> forward, backward;
                const QString criteria = QString::fromLatin1(c.criteria);
                for (rs.FindFirst(criteria); !rs.NoMatch(); rs.FindNext(criteria))
                    forward << rs.AbsolutePosition();
                for (rs.FindLast(criteria); !rs.NoMatch(); rs.FindPrevious(criteria))
                    backward.prepend(rs.AbsolutePosition());
                EXPECT_EQ(forward, expected);
                EXPECT_EQ(backward, expected);
            }
            d.execute(QStringLiteral("UPDATE People SET P_COUNT = 6, P_BIG = 31 WHERE P_ID = 13"));
        }
    }
}

TEST_F(RecordsetTest, ConnectionsSeeEachOthersCommittedWrites)
{
    Database other = openDatabase(QStringLiteral("P.mdb"));
    Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
    Recordset theirs = other.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
    theirs.Edit();
    theirs.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Carlota"));
    theirs.Update();
    EXPECT_EQ(name(mine), QStringLiteral("Carlota")); // the next read sees it
    other.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (10, 'Diego')"));
    EXPECT_EQ(mine.RecordCount(), 3);
    mine.Requery();
    EXPECT_EQ(mine.RecordCount(), 4);
    theirs.MoveLast();
    EXPECT_EQ(name(theirs), QStringLiteral("Bruno")); // their own keys until Requery
    mine.MoveLast();
    mine.Delete();
    theirs.Requery();
    EXPECT_EQ(theirs.RecordCount(), 3);
    // A row another connection deleted reads as deleted.
    mine.MoveFirst();
    other.execute(QStringLiteral("DELETE FROM People WHERE P_ID = 1"));
    EXPECT_EQ(errorOf([&] { name(mine); }), db::ErrRecordDeleted);
    EXPECT_EQ(errorOf([&] { mine.Edit(); }), db::ErrRecordDeleted);
    // A row deleted there while being changed or deleted here: the write finds
    // nothing to touch, and says so instead of passing for done.
    mine.Requery();
    mine.MoveFirst();
    mine.Edit();
    mine.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Eva"));
    other.execute(QStringLiteral("DELETE FROM People WHERE P_ID = %1").arg(mine.Fields(QStringLiteral("P_ID")).Value().toInt()));
    EXPECT_EQ(errorOf([&] { mine.Update(); }), db::ErrRecordDeleted);
    mine.CancelUpdate();
    mine.MoveNext();
    other.execute(QStringLiteral("DELETE FROM People WHERE P_ID = %1").arg(mine.Fields(QStringLiteral("P_ID")).Value().toInt()));
    EXPECT_EQ(errorOf([&] { mine.Delete(); }), db::ErrRecordDeleted);
}

TEST_F(RecordsetTest, AWholeTableReadsItsKeysAtItsFirstUse)
{
    Database other = openDatabase(QStringLiteral("P.mdb"));
    Recordset walked = d.openRecordset(QStringLiteral("People"));
    Recordset requeried = d.openRecordset(QStringLiteral("SELECT * FROM People"));
    other.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (10, 'Diego')"));
    // Written after the open but before any use: counted, in stored order.
    EXPECT_EQ(walk(walked), (QStringList{QStringLiteral("Carla"), QStringLiteral("ana"), QStringLiteral("Bruno"),
                                         QStringLiteral("Diego")}));
    requeried.Requery();
    EXPECT_EQ(requeried.RecordCount(), 4);
    // From the first use on, the keys stay as read until Requery.
    other.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (11, 'Elena')"));
    EXPECT_EQ(walked.RecordCount(), 4);
    EXPECT_EQ(requeried.RecordCount(), 4);
    walked.Requery();
    EXPECT_EQ(walked.RecordCount(), 5);
    // Unused and closed, or over a closed connection: the usual errors.
    Recordset closedUnused = d.openRecordset(QStringLiteral("People"));
    closedUnused.Close();
    EXPECT_EQ(errorOf([&] { closedUnused.RecordCount(); }), db::ErrObjectClosed);
    Recordset orphan = other.openRecordset(QStringLiteral("People"));
    other.close();
    EXPECT_EQ(errorOf([&] { orphan.MoveFirst(); }), db::ErrObjectClosed);
}

TEST_F(RecordsetTest, AMoveReadsTheRowOnceAndServesEveryFieldFromIt)
{
    Database other = openDatabase(QStringLiteral("P.mdb"));
    Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
    quint64 before = db::rowReadStatements();
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < mine.FieldCount(); ++i)
            mine.Fields(i).Value();
    EXPECT_EQ(db::rowReadStatements() - before, 1u);

    // Until the next move the row is the one read; the move shows the change.
    other.execute(QStringLiteral("UPDATE People SET P_NAME = 'Carlota' WHERE P_ID = 1"));
    EXPECT_EQ(name(mine), QStringLiteral("Carla"));
    mine.MoveNext();
    mine.MovePrevious();
    EXPECT_EQ(name(mine), QStringLiteral("Carlota"));
    // CancelUpdate and Requery read the stored row again too.
    other.execute(QStringLiteral("UPDATE People SET P_NAME = 'Carla' WHERE P_ID = 1"));
    mine.Edit();
    mine.CancelUpdate();
    EXPECT_EQ(name(mine), QStringLiteral("Carla"));

    // A walk reads its rows in batches; a write made meanwhile in this
    // process still shows on the rows ahead.
    d.BeginTrans();
    for (int i = 10; i < 210; ++i)
        d.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (%1, 'P%1')").arg(i));
    d.CommitTrans();
    mine.Requery();
    before = db::rowReadStatements();
    QStringList names = walk(mine);
    EXPECT_EQ(names.size(), 203);
    EXPECT_LE(db::rowReadStatements() - before, 5u);
    mine.MoveFirst();
    name(mine);
    mine.MoveNext();
    name(mine); // the rows ahead are read now
    other.execute(QStringLiteral("UPDATE People SET P_NAME = 'Beatriz' WHERE P_ID = 10"));
    mine.MoveNext();
    mine.MoveNext();
    EXPECT_EQ(name(mine), QStringLiteral("Beatriz"));
    // A grid's rows by position, in batches as well.
    before = db::rowReadStatements();
    for (int i = 0; i < mine.RecordCount(); ++i)
        EXPECT_EQ(mine.RowAt(i)[1].toString(), names[i] == QStringLiteral("P10") ? QStringLiteral("Beatriz") : names[i]);
    EXPECT_LE(db::rowReadStatements() - before, 5u);
}

// One row written from two windows: what each changed is kept, and where
// both changed one field the edit saved last wins. "As read" is what the
// recordset had read (what its window shows), whether the other write came
// before the Edit (the window showed an older row) or during it.
TEST_F(RecordsetTest, AnEditMergesWithWhatAnotherConnectionStoredSinceTheRowWasRead)
{
    Database other = openDatabase(QStringLiteral("P.mdb"));
    struct Case {
        const char* what;
        bool theirsBeforeEdit;
        const char* theirs;  // their UPDATE's SET
        int mineAge;         // -1: this edit leaves P_AGE alone
        const char* mineName; // nullptr: this edit leaves P_NAME alone
        const char* stored;  // P_NAME/P_AGE/P_ACTIVE afterwards
    } cases[] = {
        {"other fields, before the edit", true, "P_NAME = 'Carlota', P_ACTIVE = 0", 40, nullptr, "Carlota/40/0"},
        {"other fields, during the edit", false, "P_NAME = 'Carola'", 40, nullptr, "Carola/40/-1"},
        {"the same field: this edit wins", false, "P_AGE = 7", 40, nullptr, "Carla/40/-1"},
        {"set here to what it showed: theirs stays", false, "P_NAME = 'Carmen'", 40, "Carla", "Carmen/40/-1"},
        {"both change the name: this edit wins", true, "P_NAME = 'Clara'", -1, "Celia", "Celia//-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.execute(QStringLiteral("UPDATE People SET P_NAME = 'Carla', P_AGE = NULL, P_ACTIVE = -1 WHERE P_ID = 1"));
        Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
        EXPECT_EQ(name(mine), QStringLiteral("Carla")); // read, as a window shows it
        const QString theirs = QStringLiteral("UPDATE People SET %1 WHERE P_ID = 1").arg(QLatin1String(c.theirs));
        if (c.theirsBeforeEdit)
            other.execute(theirs);
        mine.Edit();
        if (c.mineAge >= 0)
            mine.Fields(QStringLiteral("P_AGE")).setValue(c.mineAge);
        if (c.mineName)
            mine.Fields(QStringLiteral("P_NAME")).setValue(QString::fromLatin1(c.mineName));
        if (!c.theirsBeforeEdit)
            other.execute(theirs);
        mine.Update(); // once, never refused
        EXPECT_EQ(mine.EditMode(), Recordset::EditNone);
        EXPECT_EQ(stored("SELECT P_NAME || '/' || IFNULL(P_AGE, '') || '/' || P_ACTIVE FROM People WHERE P_ID = 1"),
                  QString::fromLatin1(c.stored));
        EXPECT_EQ(stored("SELECT COUNT(*) FROM People"), QStringLiteral("3"));
        // The recordset shows the row as it is now stored.
        const QString nowName = stored("SELECT P_NAME FROM People WHERE P_ID = 1");
        EXPECT_EQ(name(mine), nowName);
    }

    // An edit begins from the stored row: fields written there before the
    // Edit read as stored during it.
    d.execute(QStringLiteral("UPDATE People SET P_NAME = 'Carla', P_AGE = NULL WHERE P_ID = 1"));
    Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
    name(mine);
    other.execute(QStringLiteral("UPDATE People SET P_AGE = 33 WHERE P_ID = 1"));
    mine.Edit();
    EXPECT_EQ(mine.Fields(QStringLiteral("P_AGE")).Value().toInt(), 33);
    // What is stored now, written there while the edit is open, is there
    // to be asked for; the buffer keeps what the edit began from.
    other.execute(QStringLiteral("UPDATE People SET P_AGE = 34 WHERE P_ID = 1"));
    EXPECT_EQ(mine.Fields(QStringLiteral("P_AGE")).StoredValue().toInt(), 34);
    EXPECT_EQ(mine.Fields(QStringLiteral("P_AGE")).Value().toInt(), 33);
    mine.CancelUpdate();
    other.execute(QStringLiteral("UPDATE People SET P_AGE = 33 WHERE P_ID = 1"));

    // Inside a transaction of the caller's the merged write is the caller's.
    d.BeginTrans();
    mine.Edit();
    mine.Fields(QStringLiteral("P_BIG")).setValue(41);
    mine.Update();
    d.CommitTrans();
    EXPECT_EQ(stored("SELECT P_AGE || '/' || P_BIG FROM People WHERE P_ID = 1"), QStringLiteral("33/41"));
}

// A row deleted elsewhere is told (3167) at Edit, or at Update with the
// edit kept for the caller, and never stored anew.
TEST_F(RecordsetTest, ARowDeletedElsewhereIsToldAndNeverStoredAnew)
{
    Database other = openDatabase(QStringLiteral("P.mdb"));
    for (bool duringEdit : {false, true}) {
        SCOPED_TRACE(duringEdit);
        d.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (9, 'Dora')"));
        Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People WHERE P_ID = 9"));
        EXPECT_EQ(name(mine), QStringLiteral("Dora"));
        if (!duringEdit) {
            other.execute(QStringLiteral("DELETE FROM People WHERE P_ID = 9"));
            EXPECT_EQ(errorOf([&] { mine.Edit(); }), db::ErrRecordDeleted);
            EXPECT_EQ(mine.EditMode(), Recordset::EditNone);
        } else {
            mine.Edit();
            mine.Fields(QStringLiteral("P_AGE")).setValue(50);
            other.execute(QStringLiteral("DELETE FROM People WHERE P_ID = 9"));
            EXPECT_EQ(errorOf([&] { mine.Update(); }), db::ErrRecordDeleted);
            EXPECT_EQ(mine.EditMode(), Recordset::EditInProgress);
            EXPECT_EQ(mine.Fields(QStringLiteral("P_AGE")).Value().toInt(), 50);
            EXPECT_EQ(errorOf([&] { mine.Update(); }), db::ErrRecordDeleted);
            mine.CancelUpdate();
        }
        EXPECT_EQ(stored("SELECT COUNT(*) FROM People WHERE P_ID = 9"), QStringLiteral("0"));
    }
}

// A row deleted since a recordset read it stays deleted for it even when
// a row added afterwards would have taken its place in the file (SQLite
// gives a new row the place after the highest one): nothing is read from,
// written to or removed from the newcomer through the old row's place,
// whichever connection of the program deleted the old row and added the new
// one, and however it did so.
TEST_F(RecordsetTest, ARowAddedAfterADeletedOneIsNeverTakenForIt)
{
    Database other = openDatabase(QStringLiteral("P.mdb"));
    enum class When { BeforeEdit, DuringEdit, BeforeDelete, BeforeRead };
    struct Case {
        const char* what;
        When when;
        std::function<void()> replace; // deletes Bruno (the last row) and adds Nora
    };
    const auto addNora = [](Database& on) {
        Recordset rs = on.openRecordset(QStringLiteral("People"));
        rs.AddNew();
        rs.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Nora"));
        rs.Fields(QStringLiteral("P_AGE")).setValue(20);
        rs.Update();
    };
    const auto removeBruno = [](Database& on) {
        Recordset rs = on.openRecordset(QStringLiteral("SELECT * FROM People WHERE P_NAME = 'Bruno'"));
        rs.Delete();
    };
    const std::function<void()> byRecordsets = [&] { removeBruno(other); addNora(other); };
    const std::function<void()> byQueries = [&] {
        other.execute(QStringLiteral("DELETE FROM People WHERE P_NAME = 'Bruno'"));
        other.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME, P_AGE) VALUES (4, 'Nora', 20)"));
    };
    const std::function<void()> onTheSameConnection = [&] { removeBruno(d); addNora(d); };
    const Case cases[] = {
        {"before Edit, by recordsets", When::BeforeEdit, byRecordsets},
        {"before Edit, by action queries", When::BeforeEdit, byQueries},
        {"before Edit, on this recordset's own connection", When::BeforeEdit, onTheSameConnection},
        {"between Edit and Update, by recordsets", When::DuringEdit, byRecordsets},
        {"between Edit and Update, by action queries", When::DuringEdit, byQueries},
        {"before Delete, by recordsets", When::BeforeDelete, byRecordsets},
        {"before Delete, by action queries", When::BeforeDelete, byQueries},
        {"before the row is read", When::BeforeRead, byRecordsets},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.execute(QStringLiteral("DELETE FROM People WHERE P_ID >= 3"));
        d.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (3, 'Bruno')"));
        Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
        mine.MoveLast();
        if (c.when != When::BeforeRead)
            EXPECT_EQ(name(mine), QStringLiteral("Bruno"));
        switch (c.when) {
        case When::BeforeEdit:
            c.replace();
            EXPECT_EQ(errorOf([&] { mine.Edit(); }), db::ErrRecordDeleted);
            EXPECT_EQ(mine.EditMode(), Recordset::EditNone);
            break;
        case When::DuringEdit:
            mine.Edit();
            mine.Fields(QStringLiteral("P_AGE")).setValue(77);
            c.replace();
            EXPECT_EQ(errorOf([&] { mine.Update(); }), db::ErrRecordDeleted);
            EXPECT_EQ(mine.EditMode(), Recordset::EditInProgress); // the buffer is kept
            EXPECT_EQ(mine.Fields(QStringLiteral("P_AGE")).Value().toInt(), 77);
            mine.CancelUpdate();
            break;
        case When::BeforeDelete:
            c.replace();
            EXPECT_EQ(errorOf([&] { mine.Delete(); }), db::ErrRecordDeleted);
            break;
        case When::BeforeRead:
            c.replace();
            EXPECT_EQ(errorOf([&] { name(mine); }), db::ErrRecordDeleted);
            EXPECT_EQ(errorOf([&] { mine.Edit(); }), db::ErrRecordDeleted);
            break;
        }
        EXPECT_EQ(stored("SELECT group_concat(P_NAME || '/' || IFNULL(P_AGE, ''), ',') FROM People"),
                  QStringLiteral("Carla/,ana/,Nora/20"));
        // The new row is there for a recordset that reads it.
        mine.Requery();
        mine.MoveLast();
        EXPECT_EQ(name(mine), QStringLiteral("Nora"));
    }
    // A table emptied whole by an action query leaves no place either.
    Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
    mine.MoveLast();
    EXPECT_EQ(name(mine), QStringLiteral("Nora"));
    other.execute(QStringLiteral("DELETE FROM People"));
    addNora(other);
    EXPECT_EQ(errorOf([&] { mine.Edit(); }), db::ErrRecordDeleted);
    EXPECT_EQ(errorOf([&] { mine.Delete(); }), db::ErrRecordDeleted);
    EXPECT_EQ(stored("SELECT group_concat(P_NAME || '/' || IFNULL(P_AGE, ''), ',') FROM People"),
              QStringLiteral("Nora/20"));
}

// What the person leaves as nothing is no change: a box written back
// empty over a field that held no value keeps what another window stored
// there meanwhile; one emptied over a text empties it.
TEST_F(RecordsetTest, AnEmptyTextOverANullIsNoChange)
{
    Database other = openDatabase(QStringLiteral("P.mdb"));
    struct Case {
        const char* what;
        const char* read;   // P_NOTES as this recordset reads it (nullptr: Null)
        const char* theirs; // P_NOTES another connection stores during the edit
        const char* stored; // afterwards
    } cases[] = {
        {"empty over a Null: theirs stays", nullptr, "de ellos", "de ellos"},
        {"empty over an empty text: theirs stays", "", "de ellos", "de ellos"},
        {"emptied over a text: emptied", "nota", "nota", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.execute(c.read ? QStringLiteral("UPDATE People SET P_NOTES = '%1' WHERE P_ID = 1").arg(QLatin1String(c.read))
                         : QStringLiteral("UPDATE People SET P_NOTES = NULL WHERE P_ID = 1"));
        Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
        EXPECT_EQ(name(mine), QStringLiteral("Carla"));
        mine.Edit();
        other.execute(QStringLiteral("UPDATE People SET P_NOTES = '%1' WHERE P_ID = 1").arg(QLatin1String(c.theirs)));
        mine.Fields(QStringLiteral("P_NOTES")).setValue(QString());
        mine.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Carla"));
        mine.Update();
        EXPECT_EQ(stored("SELECT IFNULL(P_NOTES, '') FROM People WHERE P_ID = 1"), QString::fromLatin1(c.stored));
    }
}

// An Update that changed nothing writes nothing: it does not wait for, nor
// fail on, another connection's write in progress. One that changed
// something does wait, and is told the lock when it lasts.
TEST_F(RecordsetTest, AnUpdateThatChangesNothingTakesNoWriteLock)
{
    Database other = openDatabase(QStringLiteral("P.mdb"));
    Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
    EXPECT_EQ(name(mine), QStringLiteral("Carla"));
    other.BeginTrans();
    other.execute(QStringLiteral("UPDATE People SET P_AGE = 5 WHERE P_ID = 2"));
    mine.Edit();
    mine.Update(); // nothing set
    EXPECT_EQ(mine.EditMode(), Recordset::EditNone);
    mine.Edit();
    mine.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Carla")); // set to what it showed
    mine.Fields(QStringLiteral("P_NOTES")).setValue(QString());              // nothing over nothing
    mine.Update();
    EXPECT_EQ(mine.EditMode(), Recordset::EditNone);
    mine.Edit();
    mine.Fields(QStringLiteral("P_AGE")).setValue(30);
    EXPECT_EQ(errorOf([&] { mine.Update(); }), db::ErrLocked);
    EXPECT_EQ(mine.EditMode(), Recordset::EditInProgress);
    other.CommitTrans();
    mine.Update();
    EXPECT_EQ(stored("SELECT P_AGE FROM People WHERE P_ID = 1"), QStringLiteral("30"));
    // Nothing to write on a row deleted meanwhile is still told.
    mine.Edit();
    other.execute(QStringLiteral("DELETE FROM People WHERE P_ID = 1"));
    EXPECT_EQ(errorOf([&] { mine.Update(); }), db::ErrRecordDeleted);
}

// The watcher of a recordset learns which fields Edit found stored
// otherwise than they were read, so the controls showing them follow.
TEST_F(RecordsetTest, EditTellsItsWatcherWhichFieldsWereStoredMeanwhile)
{
    struct Watcher : db::RecordsetObserver {
        std::vector<QString> names;
        std::vector<int> storedRowChanged(Recordset& rs, const std::vector<int>& fields) override
        {
            for (int i : fields)
                names.push_back(rs.Fields(i).Name() + QLatin1Char('=') + rs.Fields(i).Value().toString());
            return {};
        }
    } watcher;
    Database other = openDatabase(QStringLiteral("P.mdb"));
    Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
    mine.setObserver(&watcher);
    name(mine);
    mine.Edit(); // nothing written meanwhile: nothing told
    mine.CancelUpdate();
    EXPECT_TRUE(watcher.names.empty());
    name(mine);
    other.execute(QStringLiteral("UPDATE People SET P_AGE = 12, P_NAME = 'Carina' WHERE P_ID = 1"));
    mine.Edit();
    EXPECT_EQ(watcher.names, (std::vector<QString>{QStringLiteral("P_NAME=Carina"), QStringLiteral("P_AGE=12")}));
    mine.CancelUpdate();
    mine.setObserver(nullptr);
}

// A field the watcher shows as stored once Edit found it so is judged from
// the stored value: set back to what was read, it is the person's change
// and is written. A field it does not show goes by what was read.
TEST_F(RecordsetTest, AFieldShownAsStoredIsJudgedFromTheStoredValue)
{
    struct Watcher : db::RecordsetObserver {
        std::vector<int> storedRowChanged(Recordset& rs, const std::vector<int>& fields) override
        {
            std::vector<int> shown;
            for (int i : fields)
                if (rs.Fields(i).Name() == QLatin1String("P_ACTIVE"))
                    shown.push_back(i);
            return shown;
        }
    } watcher;
    Database other = openDatabase(QStringLiteral("P.mdb"));
    Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
    mine.setObserver(&watcher);
    EXPECT_EQ(name(mine), QStringLiteral("Carla")); // read active, as a window shows it
    other.execute(QStringLiteral("UPDATE People SET P_ACTIVE = 0, P_NAME = 'Carina' WHERE P_ID = 1"));
    mine.Edit();
    mine.Fields(QStringLiteral("P_ACTIVE")).setValue(true);
    mine.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Carla"));
    mine.Update();
    EXPECT_EQ(stored("SELECT P_NAME || '/' || P_ACTIVE FROM People WHERE P_ID = 1"), QStringLiteral("Carina/-1"));
    mine.setObserver(nullptr);
}

// A date and the day worked out from it are written together: never one
// connection's date with the other's day.
TEST_F(RecordsetTest, FieldsWrittenTogetherKeepOneValueBetweenThem)
{
    Database other = openDatabase(QStringLiteral("P.mdb"));
    struct Case {
        const char* what;
        const char* read;   // P_DATE/P_COUNT when this recordset reads the row
        const char* theirs; // their UPDATE's SET, during the edit (nullptr: none)
        const char* date;   // the date this edit writes (nullptr: left alone)
        int day;            // the day this edit works out
        const char* stored; // P_DATE/P_COUNT afterwards
    } cases[] = {
        {"both move it: this edit's date goes whole", "2004-03-15/15", "P_DATE = '2004-03-16', P_COUNT = 16",
         "2004-04-15", 15, "2004-04-15/15"},
        {"moved there only: theirs stays whole", "2004-03-15/", "P_DATE = '2004-03-16', P_COUNT = 16", nullptr, 15,
         "2004-03-16/16"},
        {"moved nowhere: the day is filled in", "2004-03-15/", nullptr, nullptr, 15, "2004-03-15/15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList read = QString::fromLatin1(c.read).split(QLatin1Char('/'));
        d.execute(QStringLiteral("UPDATE People SET P_DATE = '%1', P_COUNT = %2 WHERE P_ID = 1")
                      .arg(read[0], read[1].isEmpty() ? QStringLiteral("NULL") : read[1]));
        Recordset mine = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
        EXPECT_EQ(name(mine), QStringLiteral("Carla"));
        mine.Edit();
        if (c.theirs)
            other.execute(QStringLiteral("UPDATE People SET %1 WHERE P_ID = 1").arg(QLatin1String(c.theirs)));
        if (c.date)
            mine.Fields(QStringLiteral("P_DATE")).setValue(QDate::fromString(QLatin1String(c.date), Qt::ISODate));
        mine.Fields(QStringLiteral("P_COUNT")).setValue(c.day);
        mine.WriteTogether({QStringLiteral("P_DATE")}, {QStringLiteral("P_COUNT")});
        mine.Update();
        EXPECT_EQ(stored("SELECT P_DATE || '/' || IFNULL(P_COUNT, '') FROM People WHERE P_ID = 1"),
                  QString::fromLatin1(c.stored));
    }
    // Named again (a save tried a second time), a group is still one.
    Recordset again = d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY P_ID"));
    again.Edit();
    other.execute(QStringLiteral("UPDATE People SET P_DATE = '2004-05-01', P_COUNT = 1 WHERE P_ID = 1"));
    again.Fields(QStringLiteral("P_COUNT")).setValue(9);
    for (int i = 0; i < 2; ++i)
        again.WriteTogether({QStringLiteral("P_DATE"), QStringLiteral("P_DATE")}, {QStringLiteral("P_COUNT")});
    again.Update();
    EXPECT_EQ(stored("SELECT P_DATE || '/' || P_COUNT FROM People WHERE P_ID = 1"), QStringLiteral("2004-05-01/1"));
    // An addition writes its whole row as one: a group asks nothing more.
    Recordset adding = d.openRecordset(QStringLiteral("People"));
    adding.AddNew();
    adding.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Nina"));
    adding.Fields(QStringLiteral("P_DATE")).setValue(QDate(2005, 6, 7));
    adding.Fields(QStringLiteral("P_COUNT")).setValue(7);
    adding.WriteTogether({QStringLiteral("P_DATE")}, {QStringLiteral("P_COUNT")});
    adding.Update();
    EXPECT_EQ(stored("SELECT P_DATE || '/' || P_COUNT FROM People WHERE P_ID = (SELECT MAX(P_ID) FROM People)"), QStringLiteral("2005-06-07/7"));
    Recordset browsing = d.openRecordset(QStringLiteral("People"));
    EXPECT_EQ(errorOf([&] { browsing.WriteTogether({QStringLiteral("P_DATE")}); }), db::ErrUpdateWithoutEdit);
}

TEST_F(RecordsetTest, FieldListsAndSnapshots)
{
    Recordset few = d.openRecordset(QStringLiteral("SELECT P_NAME, [P_DATE] FROM People WHERE P_ID <> 2 ORDER BY P_NAME"));
    EXPECT_TRUE(few.Updatable());
    EXPECT_EQ(few.FieldCount(), 2);
    EXPECT_EQ(walk(few), (QStringList{QStringLiteral("Bruno"), QStringLiteral("Carla")}));
    few.AddNew(); // unlisted fields take their defaults; the counter its number
    few.Fields(0).setValue(QStringLiteral("Eva"));
    few.Update();
    EXPECT_EQ(stored("SELECT P_NAME || P_ACTIVE FROM People WHERE P_ID = 4"), QStringLiteral("Eva0"));

    Recordset distinct = d.openRecordset(QStringLiteral("SELECT DISTINCT P_DATE FROM People ORDER BY P_DATE"));
    EXPECT_FALSE(distinct.Updatable());
    EXPECT_EQ(distinct.RecordCount(), 3); // 15th, 16th and Eva's Null
    distinct.FindFirst(QStringLiteral("P_DATE = #3-16-04#"));
    EXPECT_EQ(distinct.AbsolutePosition(), 2);
    EXPECT_EQ(distinct.Fields(0).Value().toDate(), QDate(2004, 3, 16));
    EXPECT_EQ(errorOf([&] { distinct.Edit(); }), db::ErrReadOnly);
    EXPECT_EQ(errorOf([&] { distinct.AddNew(); }), db::ErrReadOnly);

    Recordset count = d.openRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM People WHERE P_ACTIVE = True"));
    EXPECT_EQ(count.Fields(QStringLiteral("N")).Value().toInt(), 1);
    d.execute(QStringLiteral("UPDATE People SET P_ACTIVE = True"));
    count.Requery();
    EXPECT_EQ(count.Fields(0).Value().toInt(), 4);
}

TEST_F(RecordsetTest, OpeningErrorsAndClose)
{
    EXPECT_EQ(errorOf([&] { d.openRecordset(QStringLiteral("Nowhere")); }), db::ErrTableNotFound);
    EXPECT_EQ(errorOf([&] { d.openRecordset(QStringLiteral("SELECT * FROM People WHERE P_NOPE = 1")); }), db::ErrBadExpression);
    // A misspelt field stays an error in every spelling, never a text literal.
    EXPECT_EQ(errorOf([&] { d.openRecordset(QStringLiteral("SELECT * FROM People WHERE [P_NOPE] = 'Ana'")); }),
              db::ErrBadExpression);
    EXPECT_EQ(errorOf([&] { d.openRecordset(QStringLiteral("SELECT * FROM People ORDER BY [P_NOPE]")); }),
              db::ErrBadExpression);
    EXPECT_EQ(errorOf([&] { d.openRecordset(QStringLiteral("DELETE FROM People")); }), db::ErrNotRowSource);
    Recordset rs = d.openRecordset(QStringLiteral("People"));
    EXPECT_EQ(rs.Source(), QStringLiteral("People"));
    EXPECT_EQ(rs.database(), d);
    rs.Close();
    EXPECT_EQ(errorOf([&] { rs.MoveFirst(); }), db::ErrObjectClosed);
    EXPECT_EQ(errorOf([&] { rs.RecordCount(); }), db::ErrObjectClosed);
    // Moving cancels an edit in progress, as the old engine did.
    Recordset other = d.openRecordset(QStringLiteral("People"));
    other.Edit();
    other.Fields(QStringLiteral("P_NAME")).setValue(QStringLiteral("Nadie"));
    other.MoveNext();
    EXPECT_EQ(other.EditMode(), Recordset::EditNone);
    other.MovePrevious();
    EXPECT_EQ(name(other), QStringLiteral("Carla"));
}

// A one-pass read hands over the rows a snapshot of the same query holds,
// in its order and with the same values and types; it refuses what opening
// a recordset refuses.
TEST_F(RecordsetTest, AOnePassReadGivesTheRowsOfTheSameQuery)
{
    const QString source = QStringLiteral("SELECT P_ID, P_NAME, [P_DATE], [P_BALANCE], Count(*) AS N FROM People "
                                          "GROUP BY P_ID, P_NAME, P_DATE, P_BALANCE ORDER BY P_NAME");
    Recordset snapshot = d.openRecordset(source);
    std::vector<std::vector<Variant>> esperadas;
    for (; !snapshot.Eof(); snapshot.MoveNext()) {
        std::vector<Variant> fila;
        for (int i = 0; i < snapshot.FieldCount(); ++i)
            fila.push_back(snapshot.Fields(i).Value());
        esperadas.push_back(fila);
    }
    std::vector<std::vector<Variant>> leidas;
    d.forEachRow(source, [&](const std::vector<Variant>& fila) { leidas.push_back(fila); });
    ASSERT_EQ(leidas.size(), 3u);
    EXPECT_EQ(leidas[0][1].toString(), QStringLiteral("ana"));
    for (size_t r = 0; r < leidas.size(); ++r)
        for (size_t c = 0; c < leidas[r].size(); ++c) {
            EXPECT_EQ(leidas[r][c], esperadas[r][c]) << "row " << r << " field " << c;
            EXPECT_EQ(leidas[r][c].type(), esperadas[r][c].type()) << "row " << r << " field " << c;
        }

    auto nada = [](const std::vector<Variant>&) {};
    EXPECT_EQ(errorOf([&] { d.forEachRow(QStringLiteral("Nowhere"), nada); }), db::ErrTableNotFound);
    EXPECT_EQ(errorOf([&] { d.forEachRow(QStringLiteral("SELECT * FROM People WHERE [P_NOPE] = 1"), nada); }),
              db::ErrBadExpression);
    EXPECT_EQ(errorOf([&] { d.forEachRow(QStringLiteral("DELETE FROM People"), nada); }), db::ErrNotRowSource);
    EXPECT_EQ(stored("SELECT count(*) FROM People"), QStringLiteral("3"));
    d.close();
    EXPECT_EQ(errorOf([&] { d.forEachRow(QStringLiteral("People"), nada); }), db::ErrObjectClosed);
}
