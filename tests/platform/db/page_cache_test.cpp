// The decrypted pages of every connection share one budget: connections
// that each read more than the budget together never hold more than it, and
// the one at work keeps what it reads while idle ones give way. The pages
// of the program's files live in SQLite's page buffer, where they are kept
// past a rest and a close; pages in the heap are cut back at a rest.
#include "platform/db/connection_pool.h"
#include "platform/db/page_cache.h"
#include "support/db_fixture.h"
#include "support/heap_use.h"

#include <QFile>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// Headers and pinned pages a cache may hold past its share.
constexpr qint64 kHolgura = kMiB;

sqlite3* handleOf(const db::Database& d) { return d.connection()->handle(); }

// Reads every row, so that every page of the table passes through the cache.
void leerTodo(const db::Database& d)
{
    ASSERT_EQ(sqlite3_exec(handleOf(d), "SELECT sum(length(TEXTO)) FROM Notas", nullptr, nullptr, nullptr), SQLITE_OK);
}

qint64 cacheOf(const db::Database& d)
{
    int actual = 0, mayor = 0;
    sqlite3_db_status(handleOf(d), SQLITE_DBSTATUS_CACHE_USED, &actual, &mayor, 0);
    return actual;
}

class PageCacheTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        ASSERT_TRUE(db::pagecache::installed());
        makeDatabase(QStringLiteral("Notas.mdb"), QStringLiteral("CREATE TABLE Notas (ID LONG INTEGER, TEXTO MEMO TEXT);"));
        // About 14 MiB of text: more than half the budget, so two
        // connections that read it all cannot both keep it.
        db::Database d = openDatabase(QStringLiteral("Notas.mdb"));
        ASSERT_EQ(sqlite3_exec(handleOf(d),
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 14000) "
                               "INSERT INTO Notas SELECT i, hex(randomblob(512)) FROM n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        d.close();
    }
};

TEST_F(PageCacheTest, ConnectionsTogetherStayWithinOneBudgetAndTheBusyOneKeepsItsPages)
{
    std::vector<db::Database> conexiones;
    for (int i = 0; i < 4; ++i) {
        conexiones.push_back(openDatabase(QStringLiteral("Notas.mdb")));
        leerTodo(conexiones.back());
        qint64 juntas = 0;
        for (const db::Database& c : conexiones)
            juntas += cacheOf(c);
        EXPECT_LE(juntas, db::pagecache::kBudgetBytes + kHolgura) << "after " << i + 1 << " connections";
        EXPECT_LE(db::pagecache::usage().bytes, db::pagecache::kBudgetBytes + kHolgura);
        // The one that just read keeps the table; the first ones gave way.
        EXPECT_GE(cacheOf(conexiones.back()), 12 * kMiB);
    }
    EXPECT_LT(cacheOf(conexiones.front()), 2 * kMiB);
}

// A rest cuts back the caches whose pages live in the heap, so that their
// memory can go back; those in the page buffer keep their pages, which cost
// nothing more there, unless the buffer is off (under the address checker).
// What was cut is read again from the file, whole.
TEST_F(PageCacheTest, ARestCutsTheCachesInTheHeapAndKeepsThoseInThePageBuffer)
{
    db::Database a = openDatabase(QStringLiteral("Notas.mdb"));
    leerTodo(a);
    // A plain file of 4 KB pages, larger than the buffer's slots.
    sqlite3* grande = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(pathOf(QStringLiteral("Grande.db"))).constData(), &grande), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(grande,
                           "PRAGMA page_size=4096; PRAGMA cache_size=-32768; CREATE TABLE Notas (ID INTEGER, TEXTO TEXT);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 14000) "
                           "INSERT INTO Notas SELECT i, hex(randomblob(512)) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(grande, "SELECT sum(length(TEXTO)) FROM Notas", nullptr, nullptr, nullptr), SQLITE_OK);
    auto cacheDeGrande = [&] {
        int actual = 0, mayor = 0;
        sqlite3_db_status(grande, SQLITE_DBSTATUS_CACHE_USED, &actual, &mayor, 0);
        return qint64(actual);
    };
    ASSERT_GE(cacheDeGrande(), 12 * kMiB);

    db::pagecache::rest();
    EXPECT_LE(cacheDeGrande(), db::pagecache::kRestingBytes + kHolgura);
    if (db::pagecache::buffered())
        EXPECT_GE(cacheOf(a), 12 * kMiB);
    else
        EXPECT_LE(cacheOf(a), db::pagecache::kRestingBytes + kHolgura);

    for (sqlite3* h : {handleOf(a), grande}) {
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT count(*), sum(length(TEXTO)) FROM Notas", -1, &s, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(s, 0), 14000);
        EXPECT_EQ(sqlite3_column_int64(s, 1), 14000LL * 1024);
        sqlite3_finalize(s);
    }
    sqlite3_close(grande);
}

// A connection closed is kept for the next open of its file with its
// decrypted pages, where they live in the page buffer: the next window on
// the file reads them without decrypting them again. Without the buffer
// the memory of the pages goes back.
TEST_F(PageCacheTest, AConnectionKeptForReuseKeepsItsPagesInThePageBuffer)
{
    sqlite3* primera = nullptr;
    {
        db::Database d = openDatabase(QStringLiteral("Notas.mdb"));
        leerTodo(d);
        primera = handleOf(d);
        d.close();
    }
    db::Database otra = openDatabase(QStringLiteral("Notas.mdb"));
    ASSERT_EQ(handleOf(otra), primera) << "the connection kept is the one taken again";
    int faltas = 0, mayor = 0;
    sqlite3_db_status(handleOf(otra), SQLITE_DBSTATUS_CACHE_MISS, &faltas, &mayor, 1);
    leerTodo(otra);
    sqlite3_db_status(handleOf(otra), SQLITE_DBSTATUS_CACHE_MISS, &faltas, &mayor, 0);
    if (db::pagecache::buffered())
        EXPECT_LT(faltas, 100) << "pages decrypted again";
    else
        EXPECT_GT(faltas, 10000) << "pages kept past the close, in the heap";
}

// Slots of SQLite's page buffer in use, and bytes of pages it had to make
// in the heap instead.
qint64 slotsInUse()
{
    int actual = 0, mayor = 0;
    sqlite3_status(SQLITE_STATUS_PAGECACHE_USED, &actual, &mayor, 0);
    return actual;
}

qint64 pagesInTheHeap()
{
    int actual = 0, mayor = 0;
    sqlite3_status(SQLITE_STATUS_PAGECACHE_OVERFLOW, &actual, &mayor, 0);
    return actual;
}

// The pages a scan brings in take slots of SQLite's page buffer, not the
// heap; a connection that closes for good frees its slots.
TEST_F(PageCacheTest, PagesLiveInTheirOwnBufferAndAConnectionClosedFreesItsSlots)
{
    if (const std::string por = testing_support::whyHeapUnmeasurable(); !por.empty())
        GTEST_SKIP() << por << "; there the pages are the checker's own blocks, in the heap";
    ASSERT_TRUE(db::pagecache::buffered());
    db::pool::closeAll(); // the fixture's own connection, kept with the table read
    const qint64 slotsAntes = slotsInUse();
    {
        db::Database d = openDatabase(QStringLiteral("Notas.mdb"));
        const qint64 montonAntes = testing_support::heapInUse();
        const qint64 fueraAntes = pagesInTheHeap();
        leerTodo(d);
        const qint64 slot = db::pagecache::kFilePageBytes + 256;
        EXPECT_GE(slotsInUse() - slotsAntes, 12 * kMiB / slot);
        EXPECT_LT(pagesInTheHeap() - fueraAntes, kMiB);
        EXPECT_LT(testing_support::heapInUse() - montonAntes, 2 * kMiB);
        d.close();
    }
    db::pool::closeAll();
    EXPECT_LE(slotsInUse(), slotsAntes);
}

// A read that passes over a table once leaves the connection's cache as
// large as it was, also when it is given up midway (its reader throws).
// Where pages are made in the heap it keeps few of them, and reading the
// table afterwards fills the cache as before; in the page buffer it keeps
// them, and the next read decrypts nothing again.
TEST_F(PageCacheTest, AOnePassReadKeepsItsPagesOnlyInThePageBufferAndGivesTheCacheItsSizeBack)
{
    db::pool::closeAll(); // the fixture's own connection, kept with the table read
    db::Database d = openDatabase(QStringLiteral("Notas.mdb"));
    auto cacheSize = [&] {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(handleOf(d), "PRAGMA cache_size", -1, &s, nullptr);
        const int size = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
        sqlite3_finalize(s);
        return size;
    };
    const int before = cacheSize();
    qint64 filas = 0, suma = 0, letras = 0;
    d.forEachRow(QStringLiteral("Select [ID], [TEXTO] From Notas"), [&](const std::vector<db::Variant>& v) {
        ++filas;
        suma += v[0].toLongLong();
        letras += v[1].toString().size();
    });
    EXPECT_EQ(filas, 14000);
    EXPECT_EQ(suma, 14000LL * 14001 / 2);
    EXPECT_EQ(letras, 14000LL * 1024);
    EXPECT_EQ(cacheSize(), before);
    if (db::pagecache::buffered()) {
        EXPECT_GE(cacheOf(d), 12 * kMiB);
        int faltas = 0, mayor = 0;
        sqlite3_db_status(handleOf(d), SQLITE_DBSTATUS_CACHE_MISS, &faltas, &mayor, 1);
        leerTodo(d);
        sqlite3_db_status(handleOf(d), SQLITE_DBSTATUS_CACHE_MISS, &faltas, &mayor, 0);
        EXPECT_LT(faltas, 100);
    } else {
        EXPECT_LT(cacheOf(d), 2 * kMiB);
        leerTodo(d);
        EXPECT_GE(cacheOf(d), 12 * kMiB);
    }

    struct Basta {};
    EXPECT_THROW(d.forEachRow(QStringLiteral("Notas"), [](const std::vector<db::Variant>&) { throw Basta{}; }), Basta);
    EXPECT_EQ(cacheSize(), before);
}

} // namespace
