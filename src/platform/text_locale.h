#pragma once
// The program speaks one language whatever the system's: the names of days
// and months, and every date written with them, come from this locale, so
// they do not turn English under a C or English session. Numbers are left
// to the system's locale (QLocale()), whose decimal separator the user
// expects in amounts.
#include <QDate>
#include <QLocale>
#include <QString>

namespace platform {

// Spanish (Spain) unless set otherwise.
QLocale textLocale();
void setTextLocale(const QLocale& locale);

// A month's short name as the program writes it: the first three letters
// of its name ("ene", "sep", "dic"), also where the locale's own
// abbreviation is longer ("sept"). Empty outside 1 to 12.
QString shortMonthName(int month);

// A date written with a QDate format ("dddd, d MMM yyyy") in textLocale();
// "MMM" gives shortMonthName.
QString formatDate(const QDate& date, const QString& format);

} // namespace platform
