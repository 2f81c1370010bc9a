#include "platform/grouped_number.h"

namespace platform {
namespace {

// Whether Qt would leave a locale's leading digit out of its groups: the
// locale groups five digits and not four.
bool groupsFromFiveDigits(const QLocale& locale)
{
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        return false;
    const QString separator = locale.groupSeparator();
    return !separator.isEmpty() && !locale.toString(1000ULL).contains(separator)
        && locale.toString(10000ULL).contains(separator);
}

QLocale withoutGroups(const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain;
}

// The digits that open an ungrouped number (after its sign, before its
// decimal point), grouped in threes from the right once there are five.
QString groupInThrees(QString text, const QLocale& locale)
{
    qsizetype start = 0;
    while (start < text.size() && !text.at(start).isDigit())
        ++start;
    qsizetype end = start;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    if (end - start < 5)
        return text;
    for (qsizetype i = end - 3; i > start; i -= 3)
        text.insert(i, locale.groupSeparator());
    return text;
}

} // namespace

QString groupedInteger(qulonglong value, const QLocale& locale)
{
    if (!groupsFromFiveDigits(locale))
        return locale.toString(value);
    return groupInThrees(withoutGroups(locale).toString(value), locale);
}

QString groupedFixed(double value, int decimals, const QLocale& locale)
{
    if (!groupsFromFiveDigits(locale))
        return locale.toString(value, 'f', decimals);
    return groupInThrees(withoutGroups(locale).toString(value, 'f', decimals), locale);
}

} // namespace platform
