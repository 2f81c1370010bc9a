// An added row never takes the place (rowid) of a row deleted while the
// program runs, so a window still holding the deleted row finds it gone.
// What keeps those places unused must leave everything else as SQLite does
// it: schema changes, keys given explicitly, tables without rowids, and a
// table whose rows already reach the largest rowid.
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "support/db_fixture.h"

#include <sqlcipher/sqlite3.h>
#include <functional>
#include <string>

using db::Database;
using db::Recordset;

namespace {

const char* const kSchema = R"(
CREATE TABLE Keyed (K_ID INTEGER PRIMARY KEY, K_NAME TEXT(10));
CREATE TABLE Plain (P_NAME TEXT(10), P_AGE BYTE INTEGER);
CREATE INDEX Plain_Name ON Plain (P_NAME);
CREATE TABLE Pairs (W_KEY TEXT(10) NOT NULL PRIMARY KEY, W_VALUE LONG INTEGER) WITHOUT ROWID;
CREATE TABLE Spare (S_NAME TEXT(10));
)";

constexpr qint64 kLargestRowid = 9223372036854775807LL;

} // namespace

class RowPlacesTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        makeDatabase(QStringLiteral("R.mdb"), QString::fromLatin1(kSchema));
        d = openDatabase(QStringLiteral("R.mdb"));
        ASSERT_TRUE(d);
    }
    sqlite3* handle() { return d.connection()->handle(); }
    // One value read through the engine's own connection, past the dialect.
    std::string read(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(handle(), sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return out;
    }
    int exec(const char* sql) { return sqlite3_exec(handle(), sql, nullptr, nullptr, nullptr); }
    void addPlain(const QString& name)
    {
        Recordset rs = d.openRecordset(QStringLiteral("Plain"));
        rs.AddNew();
        rs.Fields(QStringLiteral("P_NAME")).setValue(name);
        rs.Update();
    }
    Database d;
};

// A DROP on a connection of the program drops what it names, as on any
// other connection: the engine's watch over deletions is for rows only.
TEST_F(RowPlacesTest, DropsDropWhatTheyName)
{
    struct Case {
        const char* what;
        const char* drop;
        const char* gone; // counts what the drop should have removed
    } cases[] = {
        {"an index", "DROP INDEX Plain_Name", "SELECT count(*) FROM sqlite_master WHERE name = 'Plain_Name'"},
        {"one of the engine's guard triggers", "DROP TRIGGER guard_Plain_size_insert",
         "SELECT count(*) FROM sqlite_master WHERE name = 'guard_Plain_size_insert'"},
        {"a table", "DROP TABLE Spare", "SELECT count(*) FROM sqlite_master WHERE name = 'Spare'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.gone), "1");
        EXPECT_EQ(exec(c.drop), SQLITE_OK);
        EXPECT_EQ(read(c.gone), "0");
    }
    // The dropped trigger no longer refuses a too-long name.
    EXPECT_EQ(exec("INSERT INTO Plain (P_NAME) VALUES ('demasiado largo')"), SQLITE_OK);
}

// A key given explicitly is stored as given, also on a place a deleted row
// had; only a row whose place SQLite chooses is kept off used places.
TEST_F(RowPlacesTest, KeysGivenExplicitlyAreKeptAsGiven)
{
    for (int i = 1; i <= 4; ++i)
        d.execute(QStringLiteral("INSERT INTO Keyed (K_ID, K_NAME) VALUES (%1, 'k%1')").arg(i));
    d.execute(QStringLiteral("DELETE FROM Keyed WHERE K_ID >= 3"));
    struct Case {
        const char* what;
        std::function<void()> add;
        const char* stored; // the table afterwards
    };
    const Case cases[] = {
        {"an action query naming the key",
         [&] { d.execute(QStringLiteral("INSERT INTO Keyed (K_ID, K_NAME) VALUES (3, 'tres')")); }, "1=k1,2=k2,3=tres"},
        {"an action query without a field list",
         [&] { d.execute(QStringLiteral("INSERT INTO Keyed VALUES (4, 'cuatro')")); }, "1=k1,2=k2,3=tres,4=cuatro"},
        {"a recordset's AddNew with the key set",
         [&] {
             d.execute(QStringLiteral("DELETE FROM Keyed WHERE K_ID = 4"));
             Recordset rs = d.openRecordset(QStringLiteral("Keyed"));
             rs.AddNew();
             rs.Fields(QStringLiteral("K_ID")).setValue(4);
             rs.Fields(QStringLiteral("K_NAME")).setValue(QStringLiteral("otro"));
             rs.Update();
         },
         "1=k1,2=k2,3=tres,4=otro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.add();
        EXPECT_EQ(read("SELECT group_concat(K_ID || '=' || K_NAME, ',') FROM (SELECT * FROM Keyed ORDER BY K_ID)"),
                  c.stored);
    }
    // A row whose key is left to SQLite takes no used place.
    d.execute(QStringLiteral("DELETE FROM Keyed WHERE K_ID >= 3"));
    d.execute(QStringLiteral("INSERT INTO Keyed (K_NAME) VALUES ('nuevo')"));
    EXPECT_EQ(read("SELECT K_ID > 4 FROM Keyed WHERE K_NAME = 'nuevo'"), "1");
}

// A table without rowids is written by action queries as before.
TEST_F(RowPlacesTest, ATableWithoutRowidsIsWrittenAsBefore)
{
    EXPECT_EQ(d.execute(QStringLiteral("INSERT INTO Pairs (W_KEY, W_VALUE) VALUES ('a', 1)")), 1);
    EXPECT_EQ(d.execute(QStringLiteral("INSERT INTO Pairs (W_KEY, W_VALUE) VALUES ('b', 2)")), 1);
    EXPECT_EQ(d.execute(QStringLiteral("DELETE FROM Pairs WHERE W_KEY = 'b'")), 1);
    EXPECT_EQ(d.execute(QStringLiteral("INSERT INTO Pairs (W_KEY, W_VALUE) VALUES ('c', 3)")), 1);
    EXPECT_EQ(d.execute(QStringLiteral("UPDATE Pairs SET W_VALUE = 10 WHERE W_KEY = 'a'")), 1);
    EXPECT_EQ(d.execute(QStringLiteral("DELETE FROM Pairs")), 2);
    EXPECT_EQ(d.execute(QStringLiteral("INSERT INTO Pairs (W_KEY, W_VALUE) VALUES ('d', 4)")), 1);
    EXPECT_EQ(read("SELECT group_concat(W_KEY || W_VALUE) FROM Pairs"), "d4");
}

// A row at the largest rowid leaves SQLite to find free places itself;
// additions go on working, the next ones too.
TEST_F(RowPlacesTest, AdditionsGoOnAfterARowAtTheLargestRowid)
{
    ASSERT_EQ(exec("INSERT INTO Plain (rowid, P_NAME) VALUES (9223372036854775807, 'tope')"), SQLITE_OK);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(errorOf([&] { addPlain(QStringLiteral("r%1").arg(i)); }), 0);
        EXPECT_EQ(errorOf([&] { d.execute(QStringLiteral("INSERT INTO Plain (P_NAME) VALUES ('q%1')").arg(i)); }), 0);
    }
    EXPECT_EQ(read("SELECT count(*) FROM Plain"), "7");
    EXPECT_EQ(read("SELECT max(rowid) FROM Plain"), std::to_string(kLargestRowid));
}

// The places of deleted rows stay unused, however the rows were deleted
// and however the next ones are added.
TEST_F(RowPlacesTest, ADeletedPlaceIsNeverTakenAgain)
{
    struct Case {
        const char* what;
        const char* remove;
        bool byRecordset; // the next row added by AddNew, else by an action query
    } cases[] = {
        {"last rows deleted, added by AddNew", "DELETE FROM Plain WHERE P_NAME >= 'b'", true},
        {"last rows deleted, added by a query", "DELETE FROM Plain WHERE P_NAME >= 'b'", false},
        {"table emptied, added by AddNew", "DELETE FROM Plain", true},
        {"table emptied, added by a query", "DELETE FROM Plain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* n : {"a", "b", "c"})
            d.execute(QStringLiteral("INSERT INTO Plain (P_NAME) VALUES ('%1')").arg(QLatin1String(n)));
        const qint64 highest = std::stoll(read("SELECT max(rowid) FROM Plain"));
        d.execute(QString::fromLatin1(c.remove));
        if (c.byRecordset)
            addPlain(QStringLiteral("nuevo"));
        else
            d.execute(QStringLiteral("INSERT INTO Plain (P_NAME) VALUES ('nuevo')"));
        EXPECT_GT(std::stoll(read("SELECT rowid FROM Plain WHERE P_NAME = 'nuevo'")), highest);
        d.execute(QStringLiteral("DELETE FROM Plain"));
    }
}
