#pragma once
// The classic error number a platform call raises (widgets, printer,
// workbook …), or 0 when it raises none.
#include "platform/classic_error.h"

#include <functional>

inline int classicErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::ClassicError& e) {
        return e.number();
    }
    return 0;
}
