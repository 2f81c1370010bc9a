// Databases of every page size SQLite allows work in this program, whose
// page cache and the memory its pages live in are in place: a file made
// with other settings, or an in-memory database a caller sizes, reads back
// every row it wrote.
#include "platform/db/key_derivation.h"
#include "platform/db/page_cache.h"
#include "support/db_fixture.h"

#include <QByteArray>
#include <QFile>
#include <sqlcipher/sqlite3.h>

namespace {

constexpr int kFilas = 3000;

// Each row's text tells its number, so a page corrupted anywhere shows.
const char* const kLlenar = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                            "INSERT INTO t SELECT i, printf('%0300d', i * 7919) FROM n";
const char* const kComprobar = "SELECT count(*), sum(i), sum(CAST(x AS INTEGER) = i * 7919), sum(length(x)) FROM t";

void comprobar(sqlite3* h, int pagina)
{
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, kComprobar, -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW) << sqlite3_errmsg(h);
    EXPECT_EQ(sqlite3_column_int(s, 0), kFilas) << "page size " << pagina;
    EXPECT_EQ(sqlite3_column_int64(s, 1), qint64(kFilas) * (kFilas + 1) / 2) << "page size " << pagina;
    EXPECT_EQ(sqlite3_column_int(s, 2), kFilas) << "page size " << pagina;
    EXPECT_EQ(sqlite3_column_int64(s, 3), qint64(kFilas) * 300) << "page size " << pagina;
    sqlite3_finalize(s);
}

int pageSizeOf(sqlite3* h)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "PRAGMA page_size", -1, &s, nullptr);
    const int size = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    return size;
}

class PageSizes : public DbFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        ASSERT_TRUE(db::pagecache::installed());
    }
};
using KeyedPageSizes = PageSizes;

TEST_P(PageSizes, AnInMemoryDatabaseKeepsEveryRow)
{
    const int pagina = GetParam();
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &h), SQLITE_OK);
    const QByteArray tamano = "PRAGMA page_size=" + QByteArray::number(pagina);
    ASSERT_EQ(sqlite3_exec(h, tamano.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "CREATE TABLE t (i INTEGER PRIMARY KEY, x TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(pageSizeOf(h), pagina);
    ASSERT_EQ(sqlite3_exec(h, kLlenar, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    comprobar(h, pagina);
    // A small cache makes the pages come and go while the table is read.
    ASSERT_EQ(sqlite3_exec(h, "CREATE INDEX tx ON t (x); PRAGMA cache_size=8", nullptr, nullptr, nullptr), SQLITE_OK);
    comprobar(h, pagina);
    sqlite3_close(h);
}

// A keyed file made with the cipher's pages of that size, closed, and read
// again cold: what a change of the cipher's settings would meet.
TEST_P(KeyedPageSizes, AKeyedFileOfThatPageSizeReadsBackCold)
{
    const int pagina = GetParam();
    const QByteArray ruta = QFile::encodeName(pathOf(QStringLiteral("Paginas.mdb")));
    const QByteArray clave = db::rawKeyFor(QString::fromLatin1(kPassword));
    const QByteArray tamano = "PRAGMA cipher_page_size=" + QByteArray::number(pagina);
    auto abrir = [&] {
        sqlite3* h = nullptr;
        EXPECT_EQ(sqlite3_open_v2(ruta.constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_key(h, clave.constData(), int(clave.size())), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(h, tamano.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        return h;
    };
    sqlite3* h = abrir();
    ASSERT_EQ(sqlite3_exec(h, "CREATE TABLE t (i INTEGER PRIMARY KEY, x TEXT)", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(h);
    ASSERT_EQ(sqlite3_exec(h, kLlenar, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    EXPECT_EQ(pageSizeOf(h), pagina);
    sqlite3_close(h);
    h = abrir();
    comprobar(h, pagina);
    sqlite3_close(h);
}

std::string nombre(const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); }

INSTANTIATE_TEST_SUITE_P(De512A64K, PageSizes, ::testing::Values(512, 1024, 2048, 4096, 8192, 16384, 32768, 65536),
                         nombre);
// The cipher's own bytes at the end of each page leave a page of 512 bytes
// less room than SQLite needs: its smallest page is 1024.
INSTANTIATE_TEST_SUITE_P(De1024A64K, KeyedPageSizes, ::testing::Values(1024, 2048, 4096, 8192, 16384, 32768, 65536),
                         nombre);

} // namespace
