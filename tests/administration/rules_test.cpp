// Amounts read and written under both decimal notations, the settlement
// mark, and what counts as a contact identifier.
#include "administration/movement_rules.h"
#include "admin_fixture.h"
#include "shared/globales.h"

#include <gtest/gtest.h>

namespace {

struct Escrito {
    const char* tecleado;
    const char* mostrado;        // the box's text after leaving it
    std::optional<qint64> leido; // what the box then holds, in ten-thousandths
};

void comprobar(const QLocale& locale, bool coma, std::initializer_list<Escrito> casos)
{
    LocaleScope scope(locale);
    GL_ComaDecimal = coma;
    for (const Escrito& c : casos) {
        SCOPED_TRACE(c.tecleado);
        EXPECT_EQ(NormalizarImporte(QString::fromUtf8(c.tecleado)), QString::fromUtf8(c.mostrado));
        EXPECT_EQ(ImporteDeMovimiento(NormalizarImporte(QString::fromUtf8(c.tecleado))), c.leido);
    }
    GL_ComaDecimal = false;
}

// Both notations are read under either locale; the box then shows the
// amount in the locale's own notation.
TEST(MovementRules, TypedAmountsUnderADecimalCommaLocale)
{
    comprobar(comaDecimal(), true,
              {
                  {"12,5", "12,50$", 125000},
                  {"12.5", "12,50$", 125000},
                  {"0,50$", "0,50$", 5000}, // half a unit, never 0
                  {"-12,5", "-12,50$", -125000},
                  {" 7 ", "7,00$", 70000},
                  {"1234,567", "1234,57$", 12345700},
                  {"-0,50$", "-0,50$", -5000},
                  {"1.234,50", "1234,50$", 12345000},
                  {"1,234.50", "1234,50$", 12345000},
                  // A lone point before exactly three digits groups thousands,
                  // as the system writes them; the system's comma never does.
                  {"1.500", "1500,00$", 15000000},
                  {"12.500", "12500,00$", 125000000},
                  {"-1.234$", "-1234,00$", -12340000},
                  {"$ 999.999", "999999,00$", 9999990000},
                  {"1,500", "1,50$", 15000},
                  {"1,234", "1,23$", 12300},
                  // Otherwise the lone point is still the decimal mark.
                  {"1.50", "1,50$", 15000},
                  {"1.2345", "1,23$", 12300},
                  {"1234.567", "1234,57$", 12345700},
                  {"0.500", "0,50$", 5000},
                  {".500", "0,50$", 5000},
                  {"1.234.567", "1234567,00$", 12345670000},
                  {"$ 7,5", "7,50$", 75000},
                  {",5", "0,50$", 5000},
                  {"12,", "12,00$", 120000},
                  {"1,005", "1,01$", 10100}, // the box keeps cents, half a cent away from zero
                  {"-1,005", "-1,01$", -10100},
                  // Rounded once, to the cent: not to a fourth decimal first.
                  {"1,0049999", "1,00$", 10000},
                  {"1000000000000,0049999", "1000000000000,00$", 10000000000000000},
                  {"1.23.456", "1.23.456", std::nullopt}, // a group of two is no grouping
                  {"1.234.56", "1.234.56", std::nullopt},
                  {"1,234,56.7,8", "1,234,56.7,8", std::nullopt},
                  {"12 50", "12 50", std::nullopt},
                  {"$12$", "$12$", std::nullopt},
                  {",", ",", std::nullopt},
                  {"abc", "abc", std::nullopt},
                  {"", "", std::nullopt},
              });
}

TEST(MovementRules, TypedAmountsUnderADecimalPointLocale)
{
    comprobar(puntoDecimal(), false,
              {
                  {"12.5", "12.50$", 125000},
                  {"0.50", "0.50$", 5000},
                  {"-60", "-60.00$", -600000},
                  {"12.50$", "12.50$", 125000},
                  {"12,5", "12.50$", 125000},
                  {"1234,56", "1234.56$", 12345600},
                  {"1.234,56", "1234.56$", 12345600},
                  // Here the comma is the thousands separator and the point
                  // always the decimal mark.
                  {"1,500", "1500.00$", 15000000},
                  {"12,500$", "12500.00$", 125000000},
                  {"1,234", "1234.00$", 12340000},
                  {"1,005", "1005.00$", 10050000},
                  {"1.500", "1.50$", 15000},
                  {"1.234", "1.23$", 12300},
                  {"1,5", "1.50$", 15000},
                  {"1,2345", "1.23$", 12300},
                  {"1234,567", "1234.57$", 12345700},
                  {"0,500", "0.50$", 5000},
                  // The largest a movement takes, either way, and a cent more.
                  {"1000000000000", "1000000000000.00$", 10000000000000000},
                  {"-1,000,000,000,000.00", "-1000000000000.00$", -10000000000000000},
                  {"1000000000000.004", "1000000000000.00$", 10000000000000000},
                  {"1000000000000.0049999", "1000000000000.00$", 10000000000000000},
                  {"-1000000000000,0049999", "-1000000000000.00$", -10000000000000000},
                  {"1000000000000.01", "1000000000000.01", std::nullopt},
                  {"-1000000000000.005", "-1000000000000.005", std::nullopt},
                  {"922337203685477", "922337203685477", std::nullopt},
                  {"922337203685478", "922337203685478", std::nullopt}, // beyond what money holds
                  {"doce", "doce", std::nullopt},
              });
}

// Where the system groups thousands with another sign (an apostrophe, a
// space of any width) or in the Indian way, amounts are typed as it writes
// them, and with plain apostrophes and spaces too; the lone mark groups as
// "." or "," do. Elsewhere an apostrophe or a space inside a number is none.
TEST(MovementRules, TypedAmountsInEachRegionsOwnGrouping)
{
    comprobar(QLocale(QLocale::German, QLocale::Switzerland), false,
              {
                  {"1\u2019234\u2019567.89", "1234567.89$", 12345678900},
                  {"1'234'567.89", "1234567.89$", 12345678900},
                  {"-1\u2019000\u2019000\u2019000\u2019000.00", "-1000000000000.00$", -10000000000000000},
                  {"1'234", "1234.00$", 12340000},
                  {"1'234,5", "1234.50$", 12345000},
                  {"12'34", "12'34", std::nullopt},
                  {"1 234", "1 234", std::nullopt},
              });
    comprobar(QLocale(QLocale::Portuguese, QLocale::Portugal), true,
              {
                  {"1\u00a0234\u00a0567,89", "1234567,89$", 12345678900},
                  {"1 234 567,89", "1234567,89$", 12345678900},
                  {"1\u202f234,5", "1234,50$", 12345000},
                  {"- 1 234,50 $", "-1234,50$", -12345000},
                  {"12 50", "12 50", std::nullopt},
                  {"1 2345", "1 2345", std::nullopt},
                  {"1'234", "1'234", std::nullopt},
                  {"1g234", "1g234", std::nullopt},
                  {"1\ue000234", "1\ue000234", std::nullopt},
              });
    comprobar(QLocale(QLocale::French, QLocale::France), true,
              {
                  {"1\u202f000\u202f000\u202f000\u202f000,00", "1000000000000,00$", 10000000000000000},
                  {"-12\u202f345,67$", "-12345,67$", -123456700},
              });
    comprobar(QLocale(QLocale::Hindi, QLocale::India), false,
              {
                  {"12,34,56,789.25", "123456789.25$", 1234567892500},
                  {"10,00,00,00,00,000.00", "1000000000000.00$", 10000000000000000},
                  {"1,23,456", "123456.00$", 1234560000},
                  {"1,234,567.50", "1234567.50$", 12345675000},
                  {"12,345", "12345.00$", 123450000},
                  {"1,2,345", "1,2,345", std::nullopt},
                  {"12,34,5678", "12,34,5678", std::nullopt},
              });
    // The Indian groups are no grouping where the system groups in threes,
    // nor are spaces.
    comprobar(comaDecimal(), true,
              {
                  {"12.34.567,50", "12.34.567,50", std::nullopt},
                  {"1 234,50", "1 234,50", std::nullopt},
                  {"1\u2019234", "1\u2019234", std::nullopt},
              });
    // Digits of another script and the minus sign of the typesetters.
    comprobar(QLocale(QLocale::Arabic, QLocale::Egypt), false,
              {
                  {"\u0661\u066c\u0662\u0663\u0664\u066b\u0665\u0660", "1234\u066b50$", 12345000},
                  {"\u22121234.50", "-1234\u066b50$", -12345000},
              });
}

TEST(MovementRules, TheMarkFollowsTheTwoAmounts)
{
    struct Caso {
        qint64 pagado;
        const char* marca;
    };
    // Due 100: nothing, part, all, more, a negative settlement.
    for (const Caso& c : {Caso{0, "NC"}, Caso{400000, "CP"}, Caso{1000000, "CT"}, Caso{1500000, "CE"},
                          Caso{-50000, "CP"}}) {
        SCOPED_TRACE(c.pagado);
        EXPECT_EQ(MarcaMovimiento(1000000, c.pagado), QLatin1String(c.marca));
    }
    EXPECT_TRUE(MovimientoPendiente("NC"));
    EXPECT_TRUE(MovimientoPendiente("CP"));
    EXPECT_FALSE(MovimientoPendiente("CT"));
    EXPECT_FALSE(MovimientoPendiente("CE"));
    EXPECT_FALSE(MovimientoPendiente(""));
}

TEST(MovementRules, OnlyAContactIdentifierIsALink)
{
    for (const char* si : {"ID00007", "ID12345", "id00001"})
        EXPECT_TRUE(EsIdentificadorContacto(QLatin1String(si))) << si;
    for (const char* no : {"", "ACME", "ID0007", "ID000071", "IDABCDE", "EDENOR S.A.", "XD00007"})
        EXPECT_FALSE(EsIdentificadorContacto(QLatin1String(no))) << no;
}

} // namespace
