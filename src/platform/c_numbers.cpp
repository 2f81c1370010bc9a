#include "platform/c_numbers.h"

#include <clocale>

namespace platform {

void useCNumbersInFiles() { std::setlocale(LC_NUMERIC, "C"); }

CNumbersScope::CNumbersScope()
{
    // A copy of the process's locale with its numbers as "C" has them; when
    // even that cannot be made, the plain "C" locale serves.
    locale_t base = duplocale(LC_GLOBAL_LOCALE);
    if (base)
        c_ = newlocale(LC_NUMERIC_MASK, "C", base);
    if (!c_) {
        if (base)
            freelocale(base);
        c_ = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    }
    if (c_)
        previous_ = uselocale(c_);
}

CNumbersScope::~CNumbersScope()
{
    if (!c_)
        return;
    uselocale(previous_);
    freelocale(c_);
}

} // namespace platform
