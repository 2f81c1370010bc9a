// The decrypted pages of every connection share one budget: connections
// that each read more than the budget together never hold more than it, the
// one at work keeps what it reads while idle ones give way, and a rest cuts
// every cache back.
#include "platform/db/connection_pool.h"
#include "platform/db/page_cache.h"
#include "platform/db/page_memory.h"
#include "support/heap_use.h"
#include "support/db_fixture.h"

#include <malloc.h>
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
        // A kept connection would hand its pages to the next opening: each
        // test starts with the file read cold.
        db::pool::closeAll();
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

// A connection kept for the next opening of its file keeps the pages it
// read (the same window opened again reads its index and rows without
// decrypting them anew), within the one budget; a rest cuts them as any.
TEST_F(PageCacheTest, AConnectionKeptForReuseKeepsItsPagesUntilARest)
{
    {
        db::Database d = openDatabase(QStringLiteral("Notas.mdb"));
        leerTodo(d);
    }
    ASSERT_EQ(db::pool::keptCount(), 1);
    EXPECT_GE(db::pagecache::usage().bytes, 12 * kMiB);
    db::Database d = openDatabase(QStringLiteral("Notas.mdb"));
    EXPECT_EQ(db::pool::keptCount(), 0) << "the kept connection was not handed out again";
    EXPECT_GE(cacheOf(d), 12 * kMiB) << "the kept connection came back without its pages";
    d.close();
    db::pagecache::rest();
    EXPECT_LE(db::pagecache::usage().bytes, db::pagecache::kRestingBytes + kHolgura);
}

TEST_F(PageCacheTest, ARestCutsEveryCacheBackAndReadingStillWorks)
{
    db::Database a = openDatabase(QStringLiteral("Notas.mdb"));
    db::Database b = openDatabase(QStringLiteral("Notas.mdb"));
    leerTodo(a);
    leerTodo(b);
    db::pagecache::rest();
    for (const db::Database* c : {&a, &b})
        EXPECT_LE(cacheOf(*c), db::pagecache::kRestingBytes + kHolgura);
    // What was cut is read again from the file, whole.
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(handleOf(a), "SELECT count(*), sum(length(TEXTO)) FROM Notas", -1, &s, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 14000);
    EXPECT_EQ(sqlite3_column_int64(s, 1), 14000LL * 1024);
    sqlite3_finalize(s);
}

// The pages a scan brings in are made apart from the heap, and what a rest
// cuts goes back to the system at once, while the pages kept are read
// again intact.
TEST_F(PageCacheTest, PagesLiveApartFromTheHeapAndWhatARestCutsGoesBack)
{
    if (const std::string por = testing_support::whyHeapUnmeasurable(); !por.empty())
        GTEST_SKIP() << por << "; there the pages are the checker's own blocks, in the heap";
    ASSERT_TRUE(db::pagememory::usage().installed);
    auto enUso = [] { return qint64(mallinfo2().uordblks); };
    db::Database d = openDatabase(QStringLiteral("Notas.mdb"));
    const qint64 montonAntes = enUso();
    const qint64 paginasAntes = db::pagememory::usage().slotBytes;
    leerTodo(d);
    EXPECT_GE(db::pagememory::usage().slotBytes - paginasAntes, 12 * kMiB);
    EXPECT_LT(enUso() - montonAntes, 2 * kMiB);

    db::pagecache::rest();
    const db::pagememory::Usage enReposo = db::pagememory::usage();
    EXPECT_LE(enReposo.slotBytes, db::pagecache::kRestingBytes + kHolgura);
    // The kept pages' own system pages, and their neighbours', stay.
    EXPECT_LE(enReposo.residentBytes, 3 * db::pagecache::kRestingBytes + kHolgura);

    // The pages kept, read from the cache, and the rest from the file.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(handleOf(d), "SELECT count(*), sum(length(TEXTO)), sum(ID) FROM Notas", -1, &s,
                                     nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(s, 0), 14000);
        EXPECT_EQ(sqlite3_column_int64(s, 1), 14000LL * 1024);
        EXPECT_EQ(sqlite3_column_int64(s, 2), 14000LL * 14001 / 2);
        sqlite3_finalize(s);
        db::pagecache::rest();
    }
}

// A read that passes over a table once keeps few of its pages and leaves
// the connection's cache as large as it was: reading the table afterwards
// fills it as before. A pass given up midway (its reader throws) gives the
// size back too.
TEST_F(PageCacheTest, AOnePassReadKeepsFewPagesAndGivesTheCacheItsSizeBack)
{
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
    EXPECT_LT(cacheOf(d), 2 * kMiB);
    EXPECT_EQ(cacheSize(), before);
    leerTodo(d);
    EXPECT_GE(cacheOf(d), 12 * kMiB);

    struct Basta {};
    EXPECT_THROW(d.forEachRow(QStringLiteral("Notas"), [](const std::vector<db::Variant>&) { throw Basta{}; }), Basta);
    EXPECT_EQ(cacheSize(), before);
}

} // namespace
