// What a report grid's cell text becomes in a workbook: only a text that
// is, whole, an amount or a short date the grids write is a number or a
// date; anything around it (a line break, a blank) keeps it a text, and an
// amount a spreadsheet cannot hold to the cent stays its text.
#include "output/celda_grilla.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(CeldaGrilla, OnlyAWholeAmountOrDateBecomesANumberOrADate)
{
    struct Caso {
        const char* texto;
        QVariant valor; // invalid: the text itself
    };
    const Caso casos[] = {
        {"1234,50$", 1234.5},
        {"-0.75$", -0.75},
        {"100000000000000,00$", 100000000000000.0},
        {"0,000$", {}},
        {"25/03/2004", QDate(2004, 3, 25)},
        {"01/02/20", QDate(2020, 2, 1)},
        // A line break or a blank before or after: the person's text.
        {"01/02/2020\n", {}},
        {"\n01/02/2020", {}},
        {"01/02/2020 ", {}},
        {"7,00$\n", {}},
        {"7,00$\n\n", {}},
        {" 7,00$", {}},
        {"7,00$ ", {}},
        {"7,00\n$", {}},
        // Past what a spreadsheet keeps: 16 or more significant digits.
        {"-1000000000000003,43$", {}},
        {"1234567890123,456$", {}},
        {"999999999999999,99$", {}},
        {"0,01$", 0.01},
        // Totals past the largest amount whose digits a sheet keeps: a round
        // one is the number it reads, however many zeros it has.
        {"100000000000000000,00$", 1e17},
        {"-180000000000000000.00$", -1.8e17},
        {"922337203685477000000,00$", 922337203685477e6},
        {"1000000000000000000000000000000,00$", 1e30},
        {"100000000000000000,01$", {}},
        {"184467440737095516,16$", {}},
        {"00000000000000000012,50$", 12.5},
    };
    for (const Caso& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        const QVariant escrito = ValorCeldaGrilla(texto);
        if (!c.valor.isValid()) {
            EXPECT_EQ(escrito.typeId(), QMetaType::QString) << c.texto;
            EXPECT_EQ(escrito.toString(), texto) << c.texto;
        } else {
            EXPECT_EQ(escrito, c.valor) << c.texto;
        }
    }
    EXPECT_FALSE(ValorCeldaGrilla(QString()).isValid());
}

TEST(CeldaGrilla, AnAmountFitsASheetUpToFifteenSignificantDigits)
{
    EXPECT_TRUE(ImporteCabeEnHoja(QStringLiteral("999999999999999")));
    EXPECT_TRUE(ImporteCabeEnHoja(QStringLiteral("-9999999999999.99")));
    EXPECT_TRUE(ImporteCabeEnHoja(QStringLiteral("1000000000000000.00"))) << "16 digits, of which 15 carry nothing";
    EXPECT_TRUE(ImporteCabeEnHoja(QStringLiteral("0.0000123456789012345"))) << "leading zeros carry nothing";
    EXPECT_FALSE(ImporteCabeEnHoja(QStringLiteral("1000000000000003.43")));
    EXPECT_FALSE(ImporteCabeEnHoja(QStringLiteral("-1234567890123456")));
    EXPECT_FALSE(ImporteCabeEnHoja(QStringLiteral("0.1234567890123456")));
}
