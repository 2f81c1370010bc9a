#pragma once
// Numbers with the system locale's group separators. Qt 6.4 groups the
// numbers of a locale that starts grouping at five digits (Spain) with the
// leading digit left out of the groups, "2000.000,00" for two million and
// "1000.000.000.000,00" for the largest amount; such locales have their
// digits grouped in threes here, as they write them. Every other locale
// groups as Qt does.
#include <QLocale>
#include <QString>

namespace platform {

// A whole number: "2.000.000" in Spain, "1234" there too, "1,234" in the
// United States.
QString groupedInteger(qulonglong value, const QLocale& locale);

// A real with a fixed number of decimals: "-1.500.000,50".
QString groupedFixed(double value, int decimals, const QLocale& locale);

} // namespace platform
