#pragma once
// The C library's locale of a Spanish desktop (es_ES.UTF-8), set for the
// whole process as Qt sets the environment's at start. Debian machines
// without it installed get it compiled from the `locales` package's sources
// with localedef into a folder of their own, once per process, so
// the tests run with the real locale everywhere rather than being skipped.
#include <QByteArray>
#include <QString>

namespace testing_support {

class SpanishCLocale {
public:
    // Sets es_ES.UTF-8 for every category; active() says whether it took.
    SpanishCLocale();
    // Puts back the locale the process had.
    ~SpanishCLocale();
    SpanishCLocale(const SpanishCLocale&) = delete;
    SpanishCLocale& operator=(const SpanishCLocale&) = delete;

    bool active() const { return active_; }
    // Why the locale could not be set, when it could not.
    QString why() const { return why_; }

private:
    QByteArray previous_;
    bool active_ = false;
    QString why_;
};

} // namespace testing_support
