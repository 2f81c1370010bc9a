#include "platform/text_locale.h"

namespace platform {
namespace {

QLocale& current()
{
    static QLocale locale(QLocale::Spanish, QLocale::Spain);
    return locale;
}

// The format with each "MMM" (exactly three M) replaced by the quoted short
// name of the date's month; quoted text is copied as it stands.
QString withShortMonths(const QDate& date, const QString& format)
{
    QString out;
    out.reserve(format.size() + 8);
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            // A quoted piece, where '' stands for one quote.
            qsizetype j = i + 1;
            while (j < format.size()) {
                if (format.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < format.size() && format.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += format.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('M') && run == 3)
            out += QLatin1Char('\'') + shortMonthName(date.month()) + QLatin1Char('\'');
        else
            out += format.mid(i, run);
        i += run;
    }
    return out;
}

} // namespace

QLocale textLocale() { return current(); }

void setTextLocale(const QLocale& locale) { current() = locale; }

QString shortMonthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return current().standaloneMonthName(month, QLocale::LongFormat).left(3);
}

QString formatDate(const QDate& date, const QString& format)
{
    if (!date.isValid())
        return current().toString(date, format);
    return current().toString(date, withShortMonths(date, format));
}

} // namespace platform
