#pragma once
// Numbers with the system locale's group separators, and money as text.
//
// Each locale groups as it writes: Spain from five digits ("1234",
// "12.345"), Switzerland with an apostrophe, Portugal and France with a
// space, India in twos after the first three ("12,34,567"). Qt 6.4 leaves
// the leading digit of a locale that groups from five digits out of its
// groups ("1000.000.000.000"); the digits here are grouped as the locale
// writes them.
#include <QLocale>
#include <QString>

namespace platform {

// How a locale groups the digits of a whole number: its separator (empty
// when it writes none), the size of the group next to the decimal point
// and of the groups before it, and the digits the leading group needs
// before the locale groups at all (two in Spain).
struct DigitGrouping {
    QString separator;
    int first = 3;
    int others = 3;
    int leading = 1;
};
DigitGrouping digitGrouping(const QLocale& locale);

// The first run of digits of a number's text (after its sign, before its
// decimal separator), grouped as the locale groups them: "-1234567,5"
// becomes "-1.234.567,5" in Spain.
QString groupDigits(QString text, const QLocale& locale);

// A real with a fixed number of decimals, grouped: "-1.500.000,50".
QString groupedFixed(double value, int decimals, const QLocale& locale);

// Money, in ten-thousandths (as wide as a sum of many amounts needs), as
// text to the cent, halves away from zero: a "-" for a negative amount,
// the whole digits (grouped as the locale groups them when asked), the
// locale's decimal separator and two decimals. "1234,50", "1.234,50".
// Every amount the program shows is written by this one function.
__extension__ typedef __int128 WideMoney;
QString moneyText(WideMoney tenThousandths, bool grouped, const QLocale& locale);

} // namespace platform
