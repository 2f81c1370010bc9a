/*
 * Checks the shared helper functions by giving them fixed inputs and comparing the exact strings
 * or numbers they return. The areas covered are Spanish day and month names, long dates, days per
 * month, hour text formatting and hour arithmetic, money and decimal text, column width clamping,
 * path splitting and SQL literals. Two tests change the default QLocale: they save it first and
 * restore it at the end, because the money test asserts that the locale uses a decimal comma.
 * EXPECT_EQ does not abort a test, so the restore still runs when an expectation fails.
 */
#include "shared/ModFuncion.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include <limits>

namespace {

// Pairs an input text with the exact output expected; both hour-formatting tests use it.
struct TextCase {
    QString input;
    QString expected;
};

TEST(Funciones, WeekdayAndMonthNames)
{
    // Index 0 is Sunday, so day number 1 must give Domingo and 7 must give Sábado; the loop passes
    // i + 1.
    const QStringList days = {"Domingo", "Lunes", "Martes", QStringLiteral("Miércoles"), "Jueves", "Viernes",
                              QStringLiteral("Sábado")};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ObtenerNombreDia(qint16(i + 1)), days[i]);
    const QStringList months = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ObtenerNombreMes(qint16(i + 1)), months[i]);
    // Values out of range on both sides (zero, one past the end, negative) must give the literal
    // "ERROR", not an empty string; the streamed n names the failing value.
    for (qint16 n : {0, 8, -1})
        EXPECT_EQ(ObtenerNombreDia(n), "ERROR") << n;
    for (qint16 n : {0, 13, -1})
        EXPECT_EQ(ObtenerNombreMes(n), "ERROR") << n;
}

TEST(Funciones, LongDatesAreSpanishWhateverTheDesktopLanguage)
{
    // A default-constructed QLocale holds the current default so it can be put back at the end.
    const QLocale antes;
    // Under US English the long date must still be Spanish: 15 March 2024 gives "viernes, 15 mar
    // 2024", so the formatter does not follow the default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatearFechaLarga(QDate(2024, 3, 15)), QStringLiteral("viernes, 15 mar 2024"));
    EXPECT_EQ(FormatearFechaLarga(QDate(2026, 12, 12)), QStringLiteral("sábado, 12 dic 2026"));
    // An invalid QDate gives an empty string, not a formatted placeholder.
    EXPECT_EQ(FormatearFechaLarga(QDate()), QString());
    QLocale::setDefault(antes);
}

TEST(Funciones, DaysInMonthFollowTheGregorianCalendar)
{
    struct Case { qint16 mes, anio, dias; };
    // Each row is month, year and expected days. 1900 and 2100 are divisible by 4 and by 100 but
    // not by 400, so their February has 28 days. Months 0 and 13 expect 1.
    const Case cases[] = {
        {1, 2023, 31}, {3, 2023, 31}, {4, 2023, 30}, {6, 2023, 30}, {7, 2023, 31}, {8, 2023, 31},
        {9, 2023, 30}, {11, 2023, 30}, {12, 2023, 31},
        {2, 2024, 29}, {2, 2001, 28}, {2, 2000, 29},
        // Century years are leap years only when divisible by 400, so every
        // day counted here is a real date.
        {2, 1900, 28}, {2, 2100, 28},
        {13, 2024, 1}, {0, 2024, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcularDiasMes(c.mes, c.anio), c.dias) << c.mes << "/" << c.anio;
        // The cross-check against QDate runs only for real months, because QDate(2024, 13, 1) is
        // invalid and cannot confirm the 1 returned for months 0 and 13.
        if (c.mes >= 1 && c.mes <= 12)
            EXPECT_EQ(QDate(c.anio, c.mes, 1).daysInMonth(), c.dias);
    }
}

TEST(Funciones, HourTextsToHoursAndMinutes)
{
    // One or two digits are whole hours. Three or four digits split into the leading hour and the
    // last two digits as minutes: "830" gives 8 and 30, so "08:30". Empty input gives five spaces,
    // the width of HH:MM. Six digits come back unchanged.
    const TextCase cases[] = {
        {"9", "09:00"}, {"7", "07:00"}, {"12", "12:00"}, {"830", "08:30"}, {"930", "09:30"}, {"1245", "12:45"},
        {"0830", "08:30"}, {"", "     "}, {"08:30", "08:30"}, {"123456", "123456"},
        {"8:30", "08:30"}, // typed with a colon: its digits are read
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatearHoraHM(c.input), c.expected) << c.input.toStdString();
}

TEST(Funciones, HourTextsToHoursMinutesAndSeconds)
{
    // The same rules are carried to seconds: "09:30" gains ":00", "083000" splits into three
    // pairs, empty gives eight spaces, and nine digits come back unchanged.
    const TextCase cases[] = {
        {"9", "09:00:00"},  {"12", "12:00:00"},    {"830", "08:30:00"},    {"1245", "12:45:00"},
        {"09:30", "09:30:00"}, {"083000", "08:30:00"}, {"235959", "23:59:59"}, {"", "        "},
        {"08:30:00", "08:30:00"}, {"123456789", "123456789"}, {"8:30:00", "08:30:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatearHoraHMS(c.input), c.expected) << c.input.toStdString();
}

TEST(Funciones, HourArithmeticWrapsRoundMidnight)
{
    struct Case { QString h1, h2, op, expected; };
    // Results wrap round 24 hours: 23:30 + 01:00 = 24:30, which gives 00:30, and 00:15 − 00:30 =
    // −15 minutes, which gives 23:45. An operator other than + or −, or unreadable hours, gives
    // "00:00".
    const Case cases[] = {
        {"08:30", "01:15", "+", "09:45"},
        {"23:30", "01:00", "+", "00:30"},
        {"22:00", "03:00", "+", "01:00"},
        {"12:00", "12:00", "+", "00:00"}, // exactly 24 hours
        {"05:00", "02:00", "-", "03:00"},
        {"00:15", "00:30", "-", "23:45"},
        {"02:00", "05:00", "-", "21:00"},
        {"08:30", "01:00", "*", "00:00"},
        {"08:30", "01:00", "", "00:00"},
        {"xx", "yy", "+", "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OperarHoras(c.h1, c.h2, c.op), c.expected)
            << c.h1.toStdString() << c.op.toStdString() << c.h2.toStdString();
}

TEST(Funciones, HoursAsNumberToText)
{
    // The whole part is hours and the fraction times 60 is minutes: 8.5 gives 08:30 and 23.75
    // gives 23:45. Totals above 24 are not wrapped, so 123.25 gives "123:15".
    EXPECT_EQ(ConvertirHorasTexto(8.5), "08:30");
    EXPECT_EQ(ConvertirHorasTexto(0), "00:00");
    EXPECT_EQ(ConvertirHorasTexto(23.75), "23:45");
    EXPECT_EQ(ConvertirHorasTexto(123.25), "123:15");
    // A fraction that rounds to a whole hour carries into the hour.
    EXPECT_EQ(ConvertirHorasTexto(8.9999), "09:00");
    // A value as large as 40000 gives an empty string instead of a time.
    EXPECT_EQ(ConvertirHorasTexto(40000), "");
}

TEST(Funciones, MoneyAndDecimalTextsUseTheLocaleSeparator)
{
    // The tests run under the Spanish locale: a decimal comma.
    ASSERT_EQ(QLocale().decimalPoint(), ",");
    // −0.001 rounds to zero cents and loses its sign. 2.345 and −2.345 round away from zero.
    // 99999999.999 carries all the way to 100000000,00.
    const struct { double valor; QString importe; } cases[] = {
        {-12, "-12,00$"},
        {0, "0,00$"},
        {1234.5, "1234,50$"},
        {1234567.891, "1234567,89$"}, // no thousands separators
        {0.5, "0,50$"},
        {-0.001, "0,00$"},
        {1.005, "1,01$"},  // held to four decimals first, so no binary 1.00499...
        {2.345, "2,35$"},  // halfway goes away from zero
        {-2.345, "-2,35$"},
        {99999999.999, "100000000,00$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatearImporte(c.valor, "$"), c.importe) << c.valor;
    EXPECT_EQ(FormatearDecimal(12.5), "12,50");
    EXPECT_EQ(FormatearDecimal(100.0 / 3), "33,33");
    // An amount as large as 1e16 gives an empty string.
    EXPECT_EQ(FormatearImporte(1e16, "$"), "");

    // Exact amounts, in ten-thousandths, as the summaries write them.
    const struct { qint64 diezmilesimos; QString importe; } exactos[] = {
        {0, "0,00$"},
        {-49, "0,00$"},  // rounds to no cents: no sign
        {-50, "-0,01$"}, // halfway goes away from zero
        {10000, "1,00$"},
        {12345678, "1234,57$"},
        {-9051234, "-905,12$"},
        {std::numeric_limits<qint64>::max(), "922337203685477,58$"},
        {std::numeric_limits<qint64>::min(), "-922337203685477,58$"},
    };
    // The value is in ten-thousandths, rounded to cents with halves going away from zero. 12345678
    // is 1234.5678, giving 1234,57. −9051234 is −905.1234, giving −905,12. The qint64 limits must
    // not overflow: 9223372036854775807 is …477.5807, giving ,58.
    for (const auto& c : exactos)
        EXPECT_EQ(FormatearImporteExacto(c.diezmilesimos, "$"), c.importe) << c.diezmilesimos;
    // An empty suffix leaves only the number: 10500 is 1.05.
    EXPECT_EQ(FormatearImporteExacto(10500, QString()), "1,05");
}

TEST(Funciones, MoneyTextUnderADecimalPoint)
{
    const QLocale saved;
    // Under US English both money functions switch to a point, so the separator comes from the
    // default locale: −12345000 ten-thousandths gives "-1234.50$".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatearImporte(1234.5, "$"), "1234.50$");
    EXPECT_EQ(FormatearImporteExacto(-12345000, "$"), "-1234.50$");
    QLocale::setDefault(saved);
}

TEST(Funciones, ColumnWidthIsClamped)
{
    // Widths are held between 900 and 2500. A float already inside that range, such as 1500.5, is
    // returned unchanged.
    EXPECT_EQ(LimitarAnchoColumna(100), 900);
    EXPECT_EQ(LimitarAnchoColumna(900), 900);
    EXPECT_EQ(LimitarAnchoColumna(1500.5f), 1500.5f);
    EXPECT_EQ(LimitarAnchoColumna(2500), 2500);
    EXPECT_EQ(LimitarAnchoColumna(9000), 2500);
}

TEST(Funciones, PathParts)
{
    // Both backslash and slash count as separators. The folder keeps its trailing separator and
    // the file name is what follows it, so a path ending in a separator has an empty name.
    const struct { QString ruta, carpeta, archivo; } cases[] = {
        {"C:\\WINDOWS\\SYSTEM", "C:\\WINDOWS\\", "SYSTEM"},
        {"/home/ana/Talven/Memos/Memo.rtf", "/home/ana/Talven/Memos/", "Memo.rtf"},
        {"/home/ana/", "/home/ana/", ""},
        {"Memo.rtf", "M", ""},
        {"", "", ""},
        {"/", "/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ObtenerCarpeta(c.ruta), c.carpeta) << c.ruta.toStdString();
        EXPECT_EQ(ObtenerNombreArchivo(c.ruta), c.archivo) << c.ruta.toStdString();
    }
}

TEST(Funciones, QueryLiterals)
{
    // The text is wrapped in single quotes and each inner quote is doubled, so text full of quotes
    // stays a single literal.
    EXPECT_EQ(TextoSQL("O'BRIEN"), "'O''BRIEN'");
    EXPECT_EQ(TextoSQL(""), "''");
    EXPECT_EQ(TextoSQL("a' OR '1'='1"), "'a'' OR ''1''=''1'");
    // Dates are written as #month-day-year#, with month and day unpadded and the year padded to
    // four digits (205 gives 0205). Times are padded to #HH:MM:SS#.
    EXPECT_EQ(FechaSQL(QDate(2024, 3, 5)), "#3-5-2024#");
    EXPECT_EQ(FechaSQL(QDate(1929, 12, 31)), "#12-31-1929#");
    EXPECT_EQ(FechaSQL(QDate(205, 1, 9)), "#1-9-0205#");
    EXPECT_EQ(HoraSQL(QTime(8, 5, 0)), "#08:05:00#");
}

} // namespace
