#include "platform/text_locale.h"

namespace platform {
namespace {

QLocale& current()
{
    static QLocale locale(QLocale::Spanish, QLocale::Spain);
    return locale;
}

} // namespace

QLocale textLocale() { return current(); }

void setTextLocale(const QLocale& locale) { current() = locale; }

QString formatDate(const QDate& date, const QString& format) { return current().toString(date, format); }

} // namespace platform
