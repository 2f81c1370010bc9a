// Numbers grouped as each locale writes them (Spain's leading digit in its
// group too), and money written to the cent, grouped or not.
#include "platform/grouped_number.h"

#include <gtest/gtest.h>

using platform::groupDigits;
using platform::groupedFixed;
using platform::moneyText;

namespace {

// The two locales most cases use. Spain leaves a four-digit number ungrouped and groups from five
// digits on. The United States groups from four, as moneyText's "1,234.50" below shows.
const QLocale kEspana(QLocale::Spanish, QLocale::Spain);
const QLocale kEeuu(QLocale::English, QLocale::UnitedStates);

TEST(GroupedNumber, EachLocaleGroupsAsItWrites)
{
    // A copy of the Spanish locale with OmitGroupSeparator set; groupDigits must honour that
    // option and hand back "2000000" as it came.
    QLocale sinGrupos = kEspana;
    sinGrupos.setNumberOptions(QLocale::OmitGroupSeparator);
    const struct {
        const char* cual;
        QLocale locale;
        const char* digitos;
        const char* agrupado;
    } casos[] = {
        {"España, cuatro cifras", kEspana, "1234", "1234"},
        {"España, cinco", kEspana, "12345", "12.345"},
        {"España, con signo y decimales", kEspana, "-2000000,5", "-2.000.000,5"},
        {"España, el mayor importe", kEspana, "1000000000000", "1.000.000.000.000"},
        {"España, treinta cifras", kEspana, "100000000000000000000000000000", "100.000.000.000.000.000.000.000.000.000"},
        {"España sin separador", sinGrupos, "2000000", "2000000"},
        {"Argentina, cuatro cifras", QLocale(QLocale::Spanish, QLocale::Argentina), "1234", "1.234"},
        {"Estados Unidos", kEeuu, "2000000", "2,000,000"},
        {"Suiza", QLocale(QLocale::German, QLocale::Switzerland), "1234567", "1\u2019234\u2019567"},
        {"Portugal, cuatro cifras", QLocale(QLocale::Portuguese, QLocale::Portugal), "1234", "1234"},
        {"Portugal, siete", QLocale(QLocale::Portuguese, QLocale::Portugal), "1234567", "1\u00a0234\u00a0567"},
        {"Francia", QLocale(QLocale::French, QLocale::France), "1234", "1\u202f234"},
        {"India, de a dos", QLocale(QLocale::Hindi, QLocale::India), "12345678", "1,23,45,678"},
        {"India, tres cifras", QLocale(QLocale::Hindi, QLocale::India), "999", "999"},
    };
    // Each case passes a digit string, with any sign and decimal comma already in it, and expects
    // the locale's own separator and grouping back. India is the odd one: three digits, then
    // groups of two, so "12345678" becomes "1,23,45,678".
    for (const auto& c : casos)
        EXPECT_EQ(groupDigits(QString::fromUtf8(c.digitos), c.locale), QString::fromUtf8(c.agrupado)) << c.cual;

    // groupedFixed writes the double to the given decimals before grouping. So -1500000.5 with 2
    // decimals becomes "-1.500.000,50", while 1000.25 stays "1000,25" in Spain because its whole
    // part has only four digits.
    EXPECT_EQ(groupedFixed(-1500000.5, 2, kEspana), "-1.500.000,50");
    EXPECT_EQ(groupedFixed(1000.25, 2, kEspana), "1000,25");
    EXPECT_EQ(groupedFixed(3000000.0, 2, kEeuu), "3,000,000.00");
}

// Money to the cent, halves of a cent away from zero, never a "-" before
// nothing; as wide as a total of many amounts.
TEST(GroupedNumber, MoneyIsWrittenToTheCent)
{
    // Amounts are counted in ten-thousandths, so 10^16 of them is 10^12 units, the
    // "1.000.000.000.000,00" case. billon * billon, 10^32 ten-thousandths, must print as 10^28
    // units, so WideMoney must hold more than qint64 for that case to pass.
    const platform::WideMoney billon = 10'000'000'000'000'000LL;
    const struct {
        platform::WideMoney diezmilesimos;
        bool agrupado;
        QLocale locale;
        const char* texto;
    } casos[] = {
        {-15'000'005'000LL, true, kEspana, "-1.500.000,50"},
        {-15'000'005'000LL, false, kEspana, "-1500000,50"},
        {12'345'000, true, kEspana, "1234,50"},
        {12'345'000, true, kEeuu, "1,234.50"},
        {50, false, kEspana, "0,01"},
        {-50, false, kEspana, "-0,01"},
        {49, false, kEeuu, "0.00"},
        {-49, false, kEeuu, "0.00"},
        {billon, true, kEspana, "1.000.000.000.000,00"},
        {std::numeric_limits<qint64>::min(), false, kEeuu, "-922337203685477.58"},
        {billon * billon, false, kEeuu, "10000000000000000000000000000.00"},
    };
    // Traced: 12'345'000 is 1234.5, written "1234,50". 50 is half a cent and rounds away from zero
    // to "0,01" and "-0,01". 49 rounds to "0.00", and so does -49, with no minus sign. qint64's
    // minimum, -922337203685477.5808, keeps ".58" because .0008 is under half a cent.
    for (const auto& c : casos)
        EXPECT_EQ(moneyText(c.diezmilesimos, c.agrupado, c.locale), QString::fromUtf8(c.texto)) << c.texto;
}

} // namespace
