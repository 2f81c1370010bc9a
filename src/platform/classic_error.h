#pragma once
// A run-time error with a classic error number. The program chooses its
// messages by number, so every error raised by the platform layer (database
// engine, widgets) derives from this one class: a handler that only needs the
// number and text catches ClassicError.
#include <QString>
#include <stdexcept>

namespace platform {

class ClassicError : public std::runtime_error {
public:
    ClassicError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}
    int number() const { return number_; }
    QString description() const { return description_; }

private:
    int number_;
    QString description_;
};

} // namespace platform
