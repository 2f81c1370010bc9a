#pragma once
// Errors raised by widgets when code asks for something out of range, with
// the classic run-time error numbers; callers handle them like any other
// run-time error.
#include "platform/classic_error.h"

namespace platform {

enum WidgetErrorNumber : int {
    ErrFileNotFound = 53,
    ErrPathFileAccess = 75,
    ErrInvalidFileFormat = 321,
    ErrSubscriptOutOfRange = 381,
    ErrInvalidPropertyValue = 380,
    ErrInvalidRow = 30009,
    ErrInvalidCol = 30010,
    ErrIndexOutOfBounds = 35600,
};

class WidgetError : public ClassicError {
public:
    using ClassicError::ClassicError;
};

} // namespace platform
