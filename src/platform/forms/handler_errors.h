#pragma once
// Errors raised by the program's event handlers: a key, a lost focus, a menu
// item. Handlers are program code run from the event loop, so their errors
// never unwind into it, and never pass unseen either: each goes to the one
// reporter the program installs at start, which tells the user.
//
// With no reporter installed (tests, or before start-up), and when the
// reporter itself fails, the error is written as a warning on the log, so
// it still leaves a trace.
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>

namespace platform {

// The control whose handler failed, the error's classic number (0 for an
// error without one) and its description. The setter returns the reporter
// it replaces, so a test can put it back.
using HandlerErrorReporter = std::function<void(QWidget* control, int number, const QString& description)>;
HandlerErrorReporter setHandlerErrorReporter(HandlerErrorReporter reporter);

// Tells of an error a handler of control raised.
void reportHandlerError(QWidget* control, const std::exception_ptr& error);

// Runs a handler of control; an error it raises is reported. Returns false
// when the handler failed.
bool runHandler(QWidget* control, const std::function<void()>& handler);

} // namespace platform
