#pragma once
// Giving memory back once a window has gone. A window that showed a large
// result (a summary over every movement, a grid of a year) leaves freed
// blocks that the C library keeps for later and pages the database caches
// keep decrypted; a program that stays open all day must not carry them
// from one window to the next.
namespace platform {

// Bounds the caches Qt keeps for the whole run to what they buy: the
// pixmap cache is turned off, as its index never forgets a name (see
// memory_release.cpp). Called once, as the program starts.
void boundProcessCaches();

// Releases once control is back in the event loop; many calls before then
// make one release.
void releaseMemorySoon();

// Every page cache cut to its resting size and the heap's free pages
// handed back to the system, now.
void releaseMemoryNow();

} // namespace platform
