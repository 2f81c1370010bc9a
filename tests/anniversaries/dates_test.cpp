// Ages, weeks of the year and this year's day of an anniversary.
#include "anniversaries/anniversary_dates.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct CasoEdad {
    QDate origen;
    QDate hoy;
    int edad;
};

class Edad : public ::testing::TestWithParam<CasoEdad> {};

TEST_P(Edad, GrowsOnTheAnniversaryItself)
{
    const CasoEdad& c = GetParam();
    EXPECT_EQ(edadAniversario(c.origen.month(), c.origen.day(), c.origen.year(), c.hoy), c.edad)
        << c.origen.toString(Qt::ISODate).toStdString() << " on " << c.hoy.toString(Qt::ISODate).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Edad,
    ::testing::Values(
        // the day before, the day itself, the day after
        CasoEdad{QDate(1990, 5, 10), QDate(2024, 5, 9), 33}, CasoEdad{QDate(1990, 5, 10), QDate(2024, 5, 10), 34},
        CasoEdad{QDate(1990, 5, 10), QDate(2024, 5, 11), 34},
        // a birthday in a later month, and one already past this year
        CasoEdad{QDate(1990, 12, 1), QDate(2024, 5, 10), 33}, CasoEdad{QDate(1990, 1, 31), QDate(2024, 5, 10), 34},
        // an origin not reached yet counts nothing
        CasoEdad{QDate(2030, 1, 1), QDate(2024, 5, 10), 0}, CasoEdad{QDate(2024, 12, 31), QDate(2024, 5, 10), 0},
        // 29 February: in a common year the year completes on 1 March
        CasoEdad{QDate(1996, 2, 29), QDate(2023, 2, 28), 26}, CasoEdad{QDate(1996, 2, 29), QDate(2023, 3, 1), 27},
        CasoEdad{QDate(1996, 2, 29), QDate(2024, 2, 28), 27}, CasoEdad{QDate(1996, 2, 29), QDate(2024, 2, 29), 28}),
    [](const ::testing::TestParamInfo<CasoEdad>& info) {
        return (info.param.origen.toString("yyyyMMdd") + "_el_" + info.param.hoy.toString("yyyyMMdd")).toStdString();
    });

TEST(Semana, WeeksBeginOnSundayAndTheFirstHoldsFirstJanuary)
{
    // 2022 begins on a Saturday: its first Sunday opens week 2.
    EXPECT_EQ(semanaDelAnio(QDate(2022, 1, 1)), 1);
    EXPECT_EQ(semanaDelAnio(QDate(2022, 1, 2)), 2);
    // 2023 begins on a Sunday: the whole first week is week 1.
    EXPECT_EQ(semanaDelAnio(QDate(2023, 1, 1)), 1);
    EXPECT_EQ(semanaDelAnio(QDate(2023, 1, 7)), 1);
    EXPECT_EQ(semanaDelAnio(QDate(2023, 1, 8)), 2);
    EXPECT_EQ(semanaDelAnio(QDate(2023, 12, 31)), 53);
}

TEST(AniversarioEnAnio, TwentyNinthOfFebruaryFallsOnTheTwentyEighthInCommonYears)
{
    EXPECT_EQ(aniversarioEnAnio(2, 29, 2023), QDate(2023, 2, 28));
    EXPECT_EQ(aniversarioEnAnio(2, 29, 2024), QDate(2024, 2, 29));
    EXPECT_EQ(aniversarioEnAnio(2, 3, 2024), QDate(2024, 2, 3));
    EXPECT_FALSE(aniversarioEnAnio(13, 1, 2024).isValid());
}

TEST(Fechas, BoxesAndTagsNeverGoThroughTheLocaleText)
{
    EXPECT_EQ(fechaDeNumeros("29", "2", "1996"), QDate(1996, 2, 29));
    EXPECT_FALSE(fechaDeNumeros("", "2", "1996").isValid());
    EXPECT_FALSE(fechaDeNumeros("30", "2", "1996").isValid());
    EXPECT_EQ(fechaEnTag(QDate(1950, 2, 3)), "1950-02-03");
    EXPECT_EQ(fechaDeTag("1950-02-03"), QDate(1950, 2, 3));
    EXPECT_FALSE(fechaDeTag("03/02/1950").isValid());
    // A short date keeps its four-digit year: 1950 is not 2050.
    EXPECT_EQ(textoFechaCorta(QDate(1950, 2, 3)), "3/2/1950");
    EXPECT_EQ(textoFechaLarga(QDate(1990, 5, 10)), "jueves, 10 may 1990");
}

// Day and month names are Spanish under any session language; the short
// date keeps the session's order of day, month and year.
TEST(Fechas, NamesAreSpanishWhateverTheSystemLanguage)
{
    const QLocale antes;
    struct Caso {
        QLocale sistema;
        const char* corta;
    };
    for (const Caso& c : {Caso{QLocale::c(), "3 feb 1950"}, Caso{QLocale(QLocale::English, QLocale::UnitedStates), "2/3/1950"}}) {
        QLocale::setDefault(c.sistema);
        EXPECT_EQ(textoFechaLarga(QDate(2026, 12, 12)), "sábado, 12 dic 2026") << c.sistema.name().toStdString();
        EXPECT_EQ(textoFechaCorta(QDate(1950, 2, 3)), QString::fromUtf8(c.corta)) << c.sistema.name().toStdString();
    }
    QLocale::setDefault(antes);
}

} // namespace
