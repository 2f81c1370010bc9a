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

#include <QFile>

namespace testing_support {

// The process's resident memory (VmRSS), in megabytes; -1 when unreadable.
inline double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linea : status.readAll().split('\n'))
        if (linea.startsWith("VmRSS:"))
            return linea.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

} // namespace testing_support
