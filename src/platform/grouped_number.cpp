#include "platform/grouped_number.h"

#include <limits>

namespace platform {
namespace {

// The sizes of the last two groups of a number's text, counted from the
// right: the digits between its separators.
void groupSizes(const QString& text, QChar separator, int* first, int* others)
{
    QList<int> sizes;
    int run = 0;
    for (qsizetype i = text.size() - 1; i >= 0 && sizes.size() < 2; --i) {
        if (text.at(i).isDigit()) {
            ++run;
        } else if (text.at(i) == separator) {
            sizes << run;
            run = 0;
        }
    }
    if (!sizes.isEmpty())
        *first = sizes.at(0);
    if (sizes.size() > 1)
        *others = sizes.at(1);
}

DigitGrouping measure(const QLocale& locale)
{
    DigitGrouping g;
    if (locale.numberOptions() & QLocale::OmitGroupSeparator)
        return g;
    const QString separator = locale.groupSeparator();
    if (separator.isEmpty())
        return g;
    // A long number shows the sizes of the groups nearest the decimal
    // point, which Qt writes right whatever it does with the leading one.
    const QString longNumber = locale.toString(1234567890123456ULL);
    if (!longNumber.contains(separator))
        return g;
    g.separator = separator;
    groupSizes(longNumber, separator.front(), &g.first, &g.others);
    if (g.first < 1 || g.others < 1)
        return DigitGrouping();
    // The smallest number with one digit more than the first group: grouped
    // when one leading digit is enough.
    qulonglong smallest = 1;
    for (int i = 0; i < g.first; ++i)
        smallest *= 10;
    g.leading = locale.toString(smallest).contains(separator) ? 1 : 2;
    return g;
}

} // namespace

DigitGrouping digitGrouping(const QLocale& locale)
{
    // Asked for each amount shown: measured once per locale.
    thread_local QLocale known = QLocale::c();
    thread_local DigitGrouping grouping = measure(QLocale::c());
    thread_local QLocale::NumberOptions options = QLocale::c().numberOptions();
    if (!(locale == known) || locale.numberOptions() != options) {
        known = locale;
        options = locale.numberOptions();
        grouping = measure(locale);
    }
    return grouping;
}

QString groupDigits(QString text, const QLocale& locale)
{
    const DigitGrouping g = digitGrouping(locale);
    if (g.separator.isEmpty())
        return text;
    qsizetype start = 0;
    while (start < text.size() && !text.at(start).isDigit())
        ++start;
    qsizetype end = start;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    if (end - start < g.first + g.leading)
        return text;
    qsizetype at = end - g.first;
    while (at > start) {
        text.insert(at, g.separator);
        at -= g.others;
    }
    return text;
}

QString groupedFixed(double value, int decimals, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return groupDigits(plain.toString(value, 'f', decimals), locale);
}

QString moneyText(WideMoney tenThousandths, bool grouped, const QLocale& locale)
{
    using Magnitude = unsigned __int128;
    const bool negative = tenThousandths < 0;
    const Magnitude magnitude = negative ? Magnitude(-(tenThousandths + 1)) + 1 : Magnitude(tenThousandths);
    const Magnitude cents = (magnitude + 50) / 100;
    const Magnitude whole = cents / 100;
    const int hundredths = int(cents % 100);

    // Built in one string, the digits from the right, in 64 bits while
    // they fit: a summary writes two amounts in each of a hundred thousand
    // rows.
    char16_t digits[48];
    int n = 0;
    Magnitude wide = whole;
    while (wide > Magnitude(std::numeric_limits<quint64>::max())) {
        digits[n++] = char16_t(u'0' + int(wide % 10));
        wide /= 10;
    }
    quint64 narrow = quint64(wide);
    do {
        digits[n++] = char16_t(u'0' + int(narrow % 10));
        narrow /= 10;
    } while (narrow != 0);
    const QString point = locale.decimalPoint();
    QString text;
    text.reserve(n + 8 + point.size());
    if (negative && cents != 0)
        text += QLatin1Char('-');
    while (n > 0)
        text += QChar(digits[--n]);
    if (grouped)
        text = groupDigits(text, locale);
    text += point;
    text += QChar(u'0' + char16_t(hundredths / 10));
    text += QChar(u'0' + char16_t(hundredths % 10));
    return text;
}

} // namespace platform
