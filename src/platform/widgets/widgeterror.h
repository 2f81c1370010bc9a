#pragma once
// Errors raised by widgets when code asks for something out of range, with
// the classic run-time error numbers; callers handle them like any other
// run-time error.
#include <QString>
#include <stdexcept>

namespace platform {

enum WidgetErrorNumber : int {
    ErrSubscriptOutOfRange = 381,
    ErrInvalidPropertyValue = 380,
    ErrInvalidRow = 30009,
    ErrInvalidCol = 30010,
    ErrIndexOutOfBounds = 35600,
};

class WidgetError : public std::runtime_error {
public:
    WidgetError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    int number() const { return number_; }
    QString description() const { return description_; }

private:
    int number_;
    QString description_;
};

} // namespace platform
