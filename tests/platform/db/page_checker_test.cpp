// Under the address checker every block the database layer hands out is
// the checker's own: a write just past a decrypted page, or into one after
// it was given back, stops the program with the checker's report, as it
// does for any other block. Memory the program carved itself would hide
// such a fault from `make sanitize`.
#include "platform/address_checker.h"
#include "platform/db/page_cache.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPagina = 1024; // the program's files' pages
constexpr int kExtra = 200;   // what SQLite keeps beside each page

enum class Falta { EscribirDetras, UsarLiberada };
enum class Bloque { PaginaDelCache, DelTamanoDeUnaPagina };

// Run in a child of its own, where SQLite has not started yet: only then
// does it tell its page cache's methods. A real page cache (the program's
// own, over SQLite's) is made for pages of 1 KB; then the fault is done to
// one of its pages, or to a block of a page's size from SQLite's allocator.
void faltaEn(Bloque bloque, Falta falta)
{
    ASSERT_TRUE(db::pagecache::installed());
    sqlite3_pcache_methods2 cache{};
    if (sqlite3_config(SQLITE_CONFIG_GETPCACHE2, &cache) != SQLITE_OK) {
        std::fprintf(stderr, "SQLite had started before the test\n");
        std::_Exit(0);
    }
    sqlite3_initialize();
    sqlite3_pcache* c = cache.xCreate(kPagina, kExtra, 1);
    // A cache of fewer than three pages takes each page alone from the
    // allocator, never several in one block.
    cache.xCachesize(c, 2);
    sqlite3_pcache_page* p = cache.xFetch(c, 1, 2);
    volatile char* inicio = static_cast<char*>(p->pBuf);
    volatile char* fin = static_cast<char*>(p->pExtra) + kExtra; // a page's block ends with its extra
    if (bloque == Bloque::DelTamanoDeUnaPagina) {
        const int n = int(fin - inicio);
        inicio = static_cast<char*>(sqlite3_malloc(n));
        fin = inicio + n;
    }
    if (falta == Falta::EscribirDetras) {
        fin[8] = 1;
    } else {
        if (bloque == Bloque::PaginaDelCache)
            cache.xUnpin(c, p, 1);
        else
            sqlite3_free(const_cast<char*>(inicio));
        inicio[0] = 1;
    }
    std::fprintf(stderr, "no report\n");
    std::_Exit(0);
}

TEST(PageChecker, FaultsOnPagesAreReportedByTheAddressChecker)
{
#if !TALVEN_ADDRESS_CHECKER
    GTEST_SKIP() << "only a build with the address checker (make sanitize) reports a write past a block; "
                    "the sizes pages come in are checked by PageSizes.*";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (Bloque bloque : {Bloque::PaginaDelCache, Bloque::DelTamanoDeUnaPagina}) {
        SCOPED_TRACE(bloque == Bloque::PaginaDelCache ? "a page of the page cache" : "a block of a page's size");
        EXPECT_DEATH(faltaEn(bloque, Falta::EscribirDetras), "heap-buffer-overflow");
        EXPECT_DEATH(faltaEn(bloque, Falta::UsarLiberada), "heap-use-after-free");
    }
#endif
}

} // namespace
