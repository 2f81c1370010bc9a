#pragma once
// The C library's heap as a test measures it: what its allocator has handed
// out, in blocks of the heap and in mappings of their own. A test that
// measures it must say so when it cannot, rather than pass on zeros.
#include "platform/address_checker.h"

#include <malloc.h>
#include <string>

namespace testing_support {

inline long long heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
}

// Why the heap cannot be measured in this build, or "" when it can.
inline std::string whyHeapUnmeasurable()
{
#if TALVEN_ADDRESS_CHECKER
    return "the address checker's allocator answers mallinfo2() with zeros, so there is no heap to measure in "
           "this build";
#else
    return heapInUse() > 0 ? std::string() : "mallinfo2() reports no heap in use: this allocator does not tell it";
#endif
}

} // namespace testing_support
