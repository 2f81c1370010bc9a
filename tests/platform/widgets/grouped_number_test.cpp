// Numbers grouped as each locale writes them, Spain's leading digit in its
// group too.
#include "platform/grouped_number.h"

#include <gtest/gtest.h>

using platform::groupedFixed;
using platform::groupedInteger;

TEST(GroupedNumber, EachLocaleGroupsAsItWrites)
{
    const QLocale espana(QLocale::Spanish, QLocale::Spain), argentina(QLocale::Spanish, QLocale::Argentina),
        eeuu(QLocale::English, QLocale::UnitedStates), india(QLocale::Hindi, QLocale::India);
    QLocale sinGrupos = espana;
    sinGrupos.setNumberOptions(QLocale::OmitGroupSeparator);
    const struct {
        const char* cual;
        QLocale locale;
        qulonglong entero;
        const char* agrupado;
    } enteros[] = {
        {"España, cuatro cifras", espana, 1234, "1234"},
        {"España, cinco", espana, 12345, "12.345"},
        {"España, siete", espana, 2000000, "2.000.000"},
        {"España, el mayor importe", espana, 1000000000000ULL, "1.000.000.000.000"},
        {"España, el mayor entero", espana, 18446744073709551615ULL, "18.446.744.073.709.551.615"},
        {"España sin separador", sinGrupos, 2000000, "2000000"},
        {"Argentina, cuatro cifras", argentina, 1234, "1.234"},
        {"Argentina, siete", argentina, 2000000, "2.000.000"},
        {"Estados Unidos", eeuu, 2000000, "2,000,000"},
        {"India, de a dos", india, 12345678, "1,23,45,678"},
    };
    for (const auto& c : enteros)
        EXPECT_EQ(groupedInteger(c.entero, c.locale).toStdString(), c.agrupado) << c.cual;

    const struct {
        double real;
        QLocale locale;
        const char* agrupado;
    } reales[] = {
        {-1500000.5, espana, "-1.500.000,50"},
        {1000.25, espana, "1000,25"},
        {-12345.0, espana, "-12.345,00"},
        {0.5, espana, "0,50"},
        {3000000.0, eeuu, "3,000,000.00"},
    };
    for (const auto& c : reales)
        EXPECT_EQ(groupedFixed(c.real, 2, c.locale).toStdString(), c.agrupado) << c.real;
}
