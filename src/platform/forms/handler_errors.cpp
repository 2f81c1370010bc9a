/*
 * Turns an exception thrown by a control's handler into a number and a description and hands them
 * to the one installed reporter. When none is installed, or when the reporter throws too, log
 * warnings are written instead. runHandler wraps a call so nothing it throws leaves it.
 */
#include "platform/forms/handler_errors.h"

#include "platform/classic_error.h"

#include <QDebug>

namespace platform {
namespace {

HandlerErrorReporter& installedReporter()
{
    static HandlerErrorReporter r;
    return r;
}

struct Described {
    int number = 0;
    QString description;
};

// Rethrowing is the only way to inspect what an exception_ptr holds. A ClassicError keeps its
// number, another std::exception gets 0 and its what() text, and anything else gets 0 with an
// empty description.
Described describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ClassicError& e) {
        return {e.number(), e.description()};
    } catch (const std::exception& e) {
        return {0, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {};
    }
}

void warn(const QWidget* control, const Described& d, const char* why)
{
    qWarning().noquote() << "error in a handler of" << (control ? control->objectName() : QStringLiteral("?")) << why
                         << "- number" << d.number << ":" << d.description;
}

} // namespace

HandlerErrorReporter setHandlerErrorReporter(HandlerErrorReporter reporter)
{
    // The swap puts the new reporter in place and leaves the old one in the argument, which is
    // then returned.
    std::swap(reporter, installedReporter());
    return reporter;
}

void reportHandlerError(QWidget* control, const std::exception_ptr& error)
{
    if (!error)
        return;
    const Described d = describe(error);
    // A copy: the reporter may install another one while it runs.
    const HandlerErrorReporter reporter = installedReporter();
    if (!reporter) {
        warn(control, d, "(no reporter installed)");
        return;
    }
    try {
        reporter(control, d.number, d.description);
    } catch (...) {
        warn(control, d, "(its reporter failed too)");
        warn(control, describe(std::current_exception()), "(the reporter's own error)");
    }
}

bool runHandler(QWidget* control, const std::function<void()>& handler)
{
    try {
        if (handler)
            handler();
        return true;
    } catch (...) {
        reportHandlerError(control, std::current_exception());
        return false;
    }
}

} // namespace platform
