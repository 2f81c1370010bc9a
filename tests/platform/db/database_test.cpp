/*
 * Tests the database layer end to end: opening and refusing files, matching file names whatever
 * their case, creating files, keying them, and closing, executing, locking, copying and reopening.
 * Each test builds its files in the fixture's folder with makeDatabase and the shared schema and
 * password, then reaches them through Database, Recordset and Field or through a raw SQLite
 * connection. Errors are checked with errorOf, which gives the number a call raised, matched
 * against the db error constants. Copies of a Database share one connection, so closing any copy
 * reaches every holder, including recordsets and fields taken from it.
 */
#include "db_test_schema.h"
#include "platform/db/dberror.h"
#include "platform/db/key_derivation.h"
#include "platform/db/path_resolver.h"
#include "support/db_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

using db::Database;
using db::DbError;

// Adds nothing to DbFixture; it only gives these tests their own fixture name.
class DatabaseTest : public DbFixture {};

TEST_F(DatabaseTest, OpenFailuresLeaveTheHandleUnset)
{
    makeDatabase(QStringLiteral("Good.mdb"), QString::fromLatin1(kPeopleSchema));
    // 4096 bytes of one repeated character: a file with content that is not a database under any
    // key.
    QFile junk(pathOf(QStringLiteral("Junk.mdb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    QFile empty(pathOf(QStringLiteral("Empty.mdb")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    EXPECT_FALSE(Database::open(pathOf(QStringLiteral("Missing.mdb")), QString::fromLatin1(kPassword)));
    EXPECT_FALSE(Database::open(pathOf(QStringLiteral("Good.mdb")), QStringLiteral("wrong")));
    EXPECT_FALSE(Database::open(pathOf(QStringLiteral("Junk.mdb")), QString::fromLatin1(kPassword)));
    // The folder itself is a directory, not a file, so it must fail too.
    EXPECT_FALSE(Database::open(folder(), QString::fromLatin1(kPassword)));
    // An empty file (a copy that failed) is no database, whatever the key,
    // and is left as it was.
    EXPECT_FALSE(Database::open(pathOf(QStringLiteral("Empty.mdb")), QString::fromLatin1(kPassword)));
    EXPECT_FALSE(Database::open(pathOf(QStringLiteral("Empty.mdb")), QStringLiteral("any")));
    // The size stays 0 and no journal appears, so the failed opens wrote nothing to the file.
    EXPECT_EQ(QFileInfo(pathOf(QStringLiteral("Empty.mdb"))).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Empty.mdb-journal"))));
    // The same good file with the right key opens, so the failures above come from their inputs
    // and not from the fixture.
    EXPECT_TRUE(Database::open(pathOf(QStringLiteral("Good.mdb")), QString::fromLatin1(kPassword)));
    // Opening never creates anything.
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Missing.mdb"))));
}

TEST_F(DatabaseTest, FileNamesMatchWithoutRegardToCase)
{
    QDir(folder()).mkdir(QStringLiteral("Ids"));
    makeDatabase(QStringLiteral("Ids/General.mdb"), QString::fromLatin1(kPeopleSchema));
    // The path is spelled in upper case, but the handle reports the name as it is stored on disk.
    const Database d = Database::open(pathOf(QStringLiteral("IDS/GENERAL.mdb")), QString::fromLatin1(kPassword));
    ASSERT_TRUE(d);
    EXPECT_EQ(d.path(), pathOf(QStringLiteral("Ids/General.mdb")));
    // Only the existing folder part is corrected ("ids" becomes "Ids"); the missing file keeps the
    // name it was given.
    EXPECT_EQ(db::resolveCaseInsensitive(pathOf(QStringLiteral("ids/NUEVA.mdb"))), pathOf(QStringLiteral("Ids/NUEVA.mdb")));
}

TEST_F(DatabaseTest, CreateNeverOverwritesAndLeavesNoTemporaryFiles)
{
    const QString path = makeDatabase(QStringLiteral("One.mdb"), QString::fromLatin1(kPeopleSchema));
    QString error;
    // The file already exists, so creation fails and fills the error text.
    EXPECT_FALSE(db::createDatabase(path, QString::fromLatin1(kPassword), QStringLiteral("CREATE TABLE X (A LONG INTEGER);"), &error));
    // A name that differs only in case counts as the same file; no error pointer is passed here.
    EXPECT_FALSE(db::createDatabase(pathOf(QStringLiteral("ONE.MDB")), QString::fromLatin1(kPassword), QStringLiteral("CREATE TABLE X (A LONG INTEGER);")));
    EXPECT_FALSE(error.isEmpty());
    // The existing file still holds its three rows, so the failed creations did not touch it.
    EXPECT_EQ(openDatabase(QStringLiteral("One.mdb")).openRecordset(QStringLiteral("People")).RecordCount(), 3);
    // A broken schema makes no file at all.
    EXPECT_FALSE(db::createDatabase(pathOf(QStringLiteral("Bad.mdb")), QString::fromLatin1(kPassword), QStringLiteral("CREATE TABLE ("), &error));
    // Only One.mdb is left: the broken schema made no Bad.mdb and no temporary file remains.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("One.mdb")});
}

TEST_F(DatabaseTest, FilesAreKeyedWithTheDerivedRawKey)
{
    const QString path = makeDatabase(QStringLiteral("Raw.mdb"), QString::fromLatin1(kPeopleSchema));
    // A plain reader without the key sees no database.
    sqlite3* h = nullptr;
    // Opening without a key succeeds because SQLite opens lazily; the first read below is where
    // the encryption shows.
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_NE(sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
    // The documented raw key opens it with any SQLCipher reader.
    const QByteArray key = db::rawKeyFor(QString::fromLatin1(kPassword));
    // The raw key literal is x' plus 64 hex digits plus a closing quote: 2 + 64 + 1 = 67
    // characters.
    EXPECT_TRUE(key.startsWith("x'") && key.size() == 67);
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const QByteArray pragma = "PRAGMA key = \"" + key + "\"; SELECT count(*) FROM People;";
    EXPECT_EQ(sqlite3_exec(h, pragma.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
}

TEST_F(DatabaseTest, CloseMakesEveryHolderFailWith3420)
{
    makeDatabase(QStringLiteral("C.mdb"), QString::fromLatin1(kPeopleSchema));
    Database d = openDatabase(QStringLiteral("C.mdb"));
    // The copy shares d's connection, so d.close() below reaches it, rs and name as well.
    Database copy = d;
    db::Recordset rs = d.openRecordset(QStringLiteral("People"));
    db::Field& name = rs.Fields(QStringLiteral("P_NAME"));
    d.close();
    // The copy is still set but no longer open; every later use raises ErrObjectClosed.
    EXPECT_TRUE(copy.isSet());
    EXPECT_FALSE(copy.isOpen());
    EXPECT_EQ(errorOf([&] { copy.openRecordset(QStringLiteral("People")); }), db::ErrObjectClosed);
    EXPECT_EQ(errorOf([&] { copy.execute(QStringLiteral("DELETE FROM People")); }), db::ErrObjectClosed);
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), db::ErrObjectClosed);
    EXPECT_EQ(errorOf([&] { name.Value(); }), db::ErrObjectClosed);
    // Closing an already closed connection through the recordset raises nothing (errorOf gives 0).
    EXPECT_EQ(errorOf([&] { rs.database().close(); }), 0) ;
    EXPECT_NO_THROW(d.close());
    // Unset handles fail the same way.
    EXPECT_EQ(errorOf([] { Database().openRecordset(QStringLiteral("People")); }), db::ErrObjectClosed);
    EXPECT_EQ(errorOf([] { db::Recordset().MoveFirst(); }), db::ErrObjectClosed);
}

TEST_F(DatabaseTest, RecordsetKeepsItsConnectionAliveAfterTheHandleGoes)
{
    makeDatabase(QStringLiteral("K.mdb"), QString::fromLatin1(kPeopleSchema));
    db::Recordset rs;
    {
        Database d = openDatabase(QStringLiteral("K.mdb"));
        // rs is the only holder left once d goes out of scope at the end of the block.
        rs = d.openRecordset(QStringLiteral("People"));
    }
    // The recordset can still read its first row because it keeps the connection open itself.
    EXPECT_EQ(rs.Fields(QStringLiteral("P_NAME")).Value().toString(), QStringLiteral("Carla"));
    EXPECT_TRUE(rs.database().isOpen());
}

TEST_F(DatabaseTest, ExecuteReturnsRowsAffectedAndMapsErrors)
{
    makeDatabase(QStringLiteral("E.mdb"), QString::fromLatin1(kPeopleSchema));
    Database d = openDatabase(QStringLiteral("E.mdb"));
    // The date literal in # signs is accepted, and the call returns the number of rows it changed,
    // 2 here.
    EXPECT_EQ(d.execute(QStringLiteral("UPDATE People SET P_ACTIVE = True WHERE [P_DATE] = #3-15-04#")), 2);
    // "DELETE * FROM" is accepted, and a statement that matches no row returns 0.
    EXPECT_EQ(d.execute(QStringLiteral("DELETE * FROM People WHERE P_NAME = 'nobody';")), 0);

    struct Case { const char* sql; int number; };
    const Case cases[] = {
        {"INSERT INTO People (P_ID, P_NAME) VALUES (9, 'CARLA')", db::ErrDuplicateKey}, // the collation ignores case
        {"INSERT INTO People (P_ID, P_NAME) VALUES (9, 'Maximiliano Z')", db::ErrValueTooLong},
        {"UPDATE People SET P_COUNT = 40000", db::ErrOverflow},
        {"UPDATE People SET P_AGE = -1", db::ErrOverflow},
        {"INSERT INTO People (P_ID) VALUES (9)", db::ErrNullNotAllowed},
        {"DELETE FROM Nowhere", db::ErrTableNotFound},
        {"UPDATE People SET P_NOPE = 1", db::ErrBadExpression},
        {"UPDATE People SET P_NAME = ", db::ErrBadExpression},
        {"SELECT * FROM People", db::ErrCannotExecuteSelect},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { d.execute(QString::fromUtf8(c.sql)); }), c.number) << c.sql;
    // Still three rows, so none of the failing INSERTs added a row.
    EXPECT_EQ(d.openRecordset(QStringLiteral("People")).RecordCount(), 3);
}

TEST_F(DatabaseTest, BusyFileRaises3260)
{
    makeDatabase(QStringLiteral("B.mdb"), QString::fromLatin1(kPeopleSchema));
    // Another process holding the write lock, seen through a raw connection.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(pathOf(QStringLiteral("B.mdb")).toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const QByteArray key = db::rawKeyFor(QString::fromLatin1(kPassword));
    // The raw connection needs the same derived key to read or write the encrypted file.
    sqlite3_key(h, key.constData(), int(key.size()));
    // An exclusive transaction with a write holds the lock that stops any other reader.
    ASSERT_EQ(sqlite3_exec(h, "BEGIN EXCLUSIVE; UPDATE People SET P_BIG = 1;", nullptr, nullptr, nullptr), SQLITE_OK);
    Database d = openDatabase(QStringLiteral("B.mdb"));
    // Opening reads the file, which the exclusive lock forbids: no handle.
    EXPECT_FALSE(d);
    // An immediate transaction lets others read but not write, so opening now works and the write
    // below fails.
    sqlite3_exec(h, "COMMIT; BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    d = openDatabase(QStringLiteral("B.mdb"));
    ASSERT_TRUE(d);
    EXPECT_EQ(errorOf([&] { d.execute(QStringLiteral("UPDATE People SET P_BIG = 2")); }), db::ErrLocked);
    sqlite3_exec(h, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(h);
    // Once the lock is released the same update goes through and changes all three rows.
    EXPECT_EQ(d.execute(QStringLiteral("UPDATE People SET P_BIG = 2")), 3);
}

TEST_F(DatabaseTest, CopyMakesAnOpenableConsistentFile)
{
    makeDatabase(QStringLiteral("Src.mdb"), QString::fromLatin1(kPeopleSchema));
    Database d = openDatabase(QStringLiteral("Src.mdb"));
    d.execute(QStringLiteral("DELETE FROM People WHERE P_ID = 3"));
    QString error;
    // The source is named in upper case; the copy holds the state after the delete, 2 rows.
    ASSERT_TRUE(db::copyDatabaseFile(pathOf(QStringLiteral("SRC.MDB")), pathOf(QStringLiteral("Copy.mdb")), &error))
        << error.toStdString();
    EXPECT_EQ(openDatabase(QStringLiteral("Copy.mdb")).openRecordset(QStringLiteral("People")).RecordCount(), 2);
    // A missing source fails and leaves no destination file behind.
    EXPECT_FALSE(db::copyDatabaseFile(pathOf(QStringLiteral("None.mdb")), pathOf(QStringLiteral("X.mdb")), &error));
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("X.mdb"))));

    // A writer midway (hot journal left behind) is refused, not copied.
    QFile journal(pathOf(QStringLiteral("Src.mdb-journal")));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(QByteArray(512, '\1'));
    journal.close();
    // d is closed first, so only the journal file stands in the way of the next copy.
    d.close();
    EXPECT_FALSE(db::copyDatabaseFile(pathOf(QStringLiteral("Src.mdb")), pathOf(QStringLiteral("Copy2.mdb")), &error));
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("Copy2.mdb"))));
}

// A connection closed is kept for the next opening of the same file; what
// the next opening sees must still be the file as it is now, whoever
// replaced or rewrote it meanwhile, and nothing left uncommitted.
TEST_F(DatabaseTest, AReopenedFileShowsWhatItHoldsNow)
{
    const QString live = makeDatabase(QStringLiteral("Live.mdb"), QString::fromLatin1(kPeopleSchema));
    const QString other = makeDatabase(QStringLiteral("Other.mdb"), QString::fromLatin1(kPeopleSchema));
    const QString third = makeDatabase(QStringLiteral("Third.mdb"), QString::fromLatin1(kPeopleSchema));
    openDatabase(QStringLiteral("Other.mdb")).execute(QStringLiteral("DELETE FROM People WHERE P_ID = 1"));
    openDatabase(QStringLiteral("Third.mdb")).execute(QStringLiteral("DELETE FROM People"));
    // Each count opens, reads and closes again, so every call goes through a reopening of the same
    // file.
    auto count = [&] {
        Database d = Database::open(live, QString::fromLatin1(kPassword));
        const int n = d.openRecordset(QStringLiteral("People")).RecordCount();
        d.close();
        return n;
    };
    EXPECT_EQ(count(), 3);

    // Replaced by another file under its name, as a restore does.
    ASSERT_TRUE(QFile::remove(live));
    ASSERT_TRUE(QFile::copy(other, live));
    // Other.mdb had one row deleted, so the replaced file shows 2.
    EXPECT_EQ(count(), 2);

    // Written over in place.
    QFile from(third);
    ASSERT_TRUE(from.open(QIODevice::ReadOnly));
    QFile to(live);
    ASSERT_TRUE(to.open(QIODevice::WriteOnly | QIODevice::Truncate));
    to.write(from.readAll());
    to.close();
    // Third.mdb is empty, so a file rewritten in place must show 0 rows.
    EXPECT_EQ(count(), 0);

    // Closed in the middle of a transaction: the work is undone and the
    // file is free for the next writer at once.
    {
        Database d = Database::open(live, QString::fromLatin1(kPassword));
        d.BeginTrans();
        d.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (9, 'Nadie')"));
        // Closed with the transaction still open, so the insert is undone.
        d.close();
    }
    EXPECT_EQ(count(), 0);
    Database writer = Database::open(live, QString::fromLatin1(kPassword));
    // The new writer inserts at once, so the closed connection no longer holds a lock on the file.
    EXPECT_EQ(writer.execute(QStringLiteral("INSERT INTO People (P_ID, P_NAME) VALUES (9, 'Alguien')")), 1);
    writer.close();
    EXPECT_EQ(count(), 1);

    // Another key never gets the kept connection.
    EXPECT_FALSE(Database::open(live, QStringLiteral("wrong")));
}
