// Every date the program writes with an abbreviated month uses three
// letters, September included ("sep", where the Spanish locale of this Qt
// says "sept"); full month names stay whole.
#include "platform/text_locale.h"
#include "shared/ModFuncion.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

TEST(MesesAbreviados, EveryMonthIsWrittenWithThreeLetters)
{
    const char* const cortos[] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(platform::shortMonthName(m), QLatin1String(cortos[m - 1]));
        const QDate d(2024, m, 3);
        EXPECT_TRUE(FormatearFechaLarga(d).endsWith(QStringLiteral(" 3 ") + QLatin1String(cortos[m - 1]) + " 2024"))
            << FormatearFechaLarga(d).toStdString();
    }
    EXPECT_EQ(FormatearFechaLarga(QDate(2024, 9, 3)), QStringLiteral("martes, 3 sep 2024"));
    EXPECT_EQ(platform::shortMonthName(0), QString());
    EXPECT_EQ(platform::shortMonthName(13), QString());
}

TEST(MesesAbreviados, OnlyThreeLetterMonthsChangeAndQuotedTextStaysAsWritten)
{
    const QDate d(2024, 9, 30);
    const struct {
        const char* formato;
        const char* texto;
    } casos[] = {
        {"dddd d MMM yyyy", "lunes 30 sep 2024"},
        {"d 'de' MMMM", "30 de septiembre"},
        {"dd/MM/yyyy", "30/09/2024"},
        {"MMM-MMM", "sep-sep"},
        {"'MMM' MMM", "MMM sep"},
        {"'l''MMM' MMM", "l'MMM sep"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(platform::formatDate(d, QLatin1String(c.formato)), QString::fromUtf8(c.texto)) << c.formato;
}

} // namespace
