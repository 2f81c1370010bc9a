// The memory the decrypted pages live in hands SQLite blocks that hold what
// was written into them, whatever the page size, the request, the order of
// growing and freeing, the threads asking at once, and after the region's
// room is gone. A block of a page's size that the region does not take
// comes from the usual allocator, just as whole.
#include "platform/db/page_memory.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

// What SQLite keeps beside each page (the pager's header and the codec's).
constexpr int kExtra = 200;
// The most a page cache's own header adds to a page and its extra.
constexpr int kHeader = 256;

// A block and the byte it was filled with.
struct Bloque {
    unsigned char* p = nullptr;
    int n = 0;
    unsigned char marca = 0;
};

Bloque pedir(int n, unsigned char marca)
{
    Bloque b{static_cast<unsigned char*>(sqlite3_malloc(n)), n, marca};
    if (b.p)
        std::memset(b.p, marca, size_t(n));
    return b;
}

// Whether every byte of the block still holds its mark.
bool intacto(const Bloque& b)
{
    for (int i = 0; i < b.n; ++i)
        if (b.p[i] != b.marca)
            return false;
    return true;
}

qint64 enRegion() { return db::pagememory::usage().slotBytes; }

bool regionActiva() { return db::pagememory::usage().installed; }

// The region takes the pages of caches whose page, extra and header fit
// eight to a chunk of 64 KB; larger pages stay with the usual allocator.
bool paginaDeRegion(int pagina) { return regionActiva() && pagina + kExtra + kHeader <= 64 * 1024 / 8; }

struct Pedido {
    const char* que;
    int desde; // bytes past the page and its extra
    bool esPagina;
};

// Sizes around a page's block: the page and extra alone is no page block
// (a cache always adds its header), anything up to the header's room is.
const Pedido kPedidos[] = {
    {"the page and its extra only", 0, false},
    {"one byte of header", 1, true},
    {"a cache's usual header", 48, true},
    {"the last size a header may reach", kHeader, true},
    {"one byte past it", kHeader + 1, false},
    {"odd, just under a slot step", 63, true},
    {"odd, just over a slot step", 65, true},
};

class PageMemory : public ::testing::TestWithParam<int> {};

TEST_P(PageMemory, EveryRequestAroundAPageKeepsItsBytesWhereverItComesFrom)
{
    const int pagina = GetParam();
    db::pagememory::notePageGeometry(pagina, kExtra);
    const bool region = paginaDeRegion(pagina);
    std::vector<Bloque> bloques;
    unsigned char marca = 1;
    for (const Pedido& pedido : kPedidos) {
        SCOPED_TRACE(pedido.que);
        const int n = pagina + kExtra + pedido.desde;
        // Enough blocks of the size to span several chunks.
        for (int i = 0; i < 40; ++i) {
            const qint64 antes = enRegion();
            Bloque b = pedir(n, marca++);
            ASSERT_NE(b.p, nullptr);
            EXPECT_GE(sqlite3_msize(b.p), sqlite3_uint64(n));
            // A size just outside this page's blocks may still be another
            // cache's page (the program's own files' pages are in place
            // too), so only the page blocks are sure to be the region's, and
            // a page too large for it never is.
            if (pedido.esPagina || !region)
                EXPECT_EQ(enRegion() > antes, region && pedido.esPagina) << "request of " << n << " bytes";
            bloques.push_back(b);
        }
    }
    for (const Bloque& b : bloques)
        EXPECT_TRUE(intacto(b)) << "a block of " << b.n << " bytes was written over";

    // Grown and shrunk across sizes: within its slot, to a larger page
    // block, past any page and down to a small block, its bytes follow.
    for (Bloque& b : bloques) {
        for (const int nuevo : {b.n + 8, pagina + kExtra + kHeader, 2 * pagina + 3 * kExtra, 100, b.n}) {
            auto* q = static_cast<unsigned char*>(sqlite3_realloc(b.p, nuevo));
            ASSERT_NE(q, nullptr);
            for (int i = 0; i < std::min(b.n, nuevo); ++i)
                ASSERT_EQ(q[i], b.marca) << "byte " << i << " of " << b.n << " lost growing to " << nuevo;
            std::memset(q, b.marca, size_t(nuevo));
            b.p = q;
            b.n = nuevo;
        }
    }
    for (const Bloque& b : bloques) {
        EXPECT_TRUE(intacto(b));
        sqlite3_free(b.p);
    }
}

std::string nombre(const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); }

INSTANTIATE_TEST_SUITE_P(De512A64K, PageMemory, ::testing::Values(512, 1024, 2048, 4096, 8192, 16384, 32768, 65536),
                         nombre);

// With the region's room gone, pages come from the usual allocator and
// every block, in the region or not, keeps its bytes; once they are given
// back, the region holds none and hands its memory back to the system.
TEST(PageMemoryRoom, PastTheRoomPagesComeFromTheUsualAllocatorAndTheRegionEmptiesAgain)
{
    if (!regionActiva())
        GTEST_SKIP() << "no region in this build (under the address checker every page is the checker's own block)";
    const int pagina = 4096;
    db::pagememory::notePageGeometry(pagina, kExtra);
    const int n = pagina + kExtra + 48;
    const qint64 antes = enRegion();
    std::vector<Bloque> bloques;
    int fuera = 0;
    // The region's room is a few times the page caches' budget.
    while (fuera < 200 && bloques.size() < 200000) {
        const qint64 previo = enRegion();
        Bloque b = pedir(n, static_cast<unsigned char>(bloques.size() % 251 + 1));
        ASSERT_NE(b.p, nullptr);
        if (enRegion() == previo)
            ++fuera;
        bloques.push_back(b);
    }
    ASSERT_EQ(fuera, 200) << "the region never ran out of room";
    EXPECT_GT(enRegion() - antes, 100LL * 1024 * 1024);
    for (const Bloque& b : bloques)
        ASSERT_TRUE(intacto(b));
    for (const Bloque& b : bloques)
        sqlite3_free(b.p);
    EXPECT_EQ(enRegion(), antes);
    db::pagememory::release();
    EXPECT_LT(db::pagememory::usage().residentBytes, 8LL * 1024 * 1024)
        << "the memory of the freed slots did not go back to the system";
}

// Several threads asking, growing and giving back page blocks at once: no
// block is ever handed out twice or written over by another's.
TEST(PageMemoryThreads, ThreadsAtOnceNeverShareABlock)
{
    const int pagina = 1024;
    db::pagememory::notePageGeometry(pagina, kExtra);
    constexpr int kHilos = 6;
    std::vector<int> fallas(kHilos, 0);
    std::vector<std::thread> hilos;
    for (int h = 0; h < kHilos; ++h)
        hilos.emplace_back([h, &fallas] {
            std::mt19937 azar(unsigned(h) * 7919u + 1u);
            std::vector<Bloque> mios;
            for (int i = 0; i < 20000; ++i) {
                const unsigned accion = azar() % 4;
                if (accion < 2 || mios.empty()) {
                    const int n = pagina + kExtra + 1 + int(azar() % kHeader);
                    Bloque b = pedir(n, static_cast<unsigned char>(h * 40 + i % 40 + 1));
                    if (!b.p)
                        ++fallas[size_t(h)];
                    else
                        mios.push_back(b);
                } else {
                    const size_t k = azar() % mios.size();
                    Bloque& b = mios[k];
                    if (!intacto(b))
                        ++fallas[size_t(h)];
                    if (accion == 2) {
                        sqlite3_free(b.p);
                        mios[k] = mios.back();
                        mios.pop_back();
                    } else {
                        const int nuevo = pagina + kExtra + 1 + int(azar() % (2 * kHeader));
                        auto* q = static_cast<unsigned char*>(sqlite3_realloc(b.p, nuevo));
                        if (!q) {
                            ++fallas[size_t(h)];
                            continue;
                        }
                        std::memset(q, b.marca, size_t(nuevo));
                        b.p = q;
                        b.n = nuevo;
                    }
                }
            }
            for (const Bloque& b : mios) {
                if (!intacto(b))
                    ++fallas[size_t(h)];
                sqlite3_free(b.p);
            }
        });
    for (std::thread& t : hilos)
        t.join();
    for (int h = 0; h < kHilos; ++h)
        EXPECT_EQ(fallas[size_t(h)], 0) << "thread " << h;
}

} // namespace
