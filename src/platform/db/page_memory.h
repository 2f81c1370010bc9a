#pragma once
// Where the decrypted pages live: a region of the address space of their
// own, apart from the program's heap.
//
// A scan of the movements fills the page caches with tens of thousands of
// pages of a kilobyte and a bit, one allocation each, and gives most of them
// up when the window that asked closes. Made in the heap, they were mixed
// with the small objects of the windows made meanwhile, and those kept the
// heap's pages from going back to the system when the cache let go: over a
// day of summaries the program held more and more memory that was neither
// in use nor free to return. Here the pages come in slots of one size per
// page geometry, in chunks of their own, and the memory of slots no page
// uses is handed back whole.
//
// Installed with the page cache, before SQLite starts; allocations of other
// sizes, pages of more than 4 KB and pages past the region's room go to
// SQLite's usual allocator. SQLite's own page buffer (SQLITE_CONFIG_PAGECACHE)
// would keep the pages apart too, but SQLite writes the whole buffer as it
// starts, so it stays resident all day, in use or not. Under the address
// checker there is no region: every page is a block the checker watches.
#include <QtGlobal>

namespace db::pagememory {

struct Usage {
    qint64 slotBytes = 0;     // bytes of the slots pages hold now
    qint64 residentBytes = 0; // bytes of the region not handed back since it was last written
    bool installed = false;
};

Usage usage();

// Called once, before SQLite starts, by the page cache's installation.
bool install();

// A page cache of pages of szPage bytes with szExtra bytes beside each was
// made: allocations of that size (with the cache's own header) are pages.
void notePageGeometry(int szPage, int szExtra);

// Hands back to the system the memory of every slot no page uses, in whole
// pages of the system.
void release();

} // namespace db::pagememory
