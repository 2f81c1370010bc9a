/*
 * Helpers for anniversary dates: ages and weeks counted from plain numbers, a 29 February mapped
 * onto common years, numbers and dates read from text boxes, ISO text for tags, and Spanish
 * display text.
 */
#include "anniversaries/anniversary_dates.h"

#include "platform/text_locale.h"

#include <QLocale>

int edadAniversario(int mes, int dia, int anio, const QDate& hoy)
{
    int edad = hoy.year() - anio;
    // Before this year's anniversary the year isn't complete: origin 29/2/2000 on 28/2/2023 gives
    // 23, then day 29 > 28 brings it to 22; on 1/3/2023 it stays 23.
    if (mes > hoy.month())
        --edad;
    else if (mes == hoy.month() && dia > hoy.day())
        --edad;
    return edad < 0 ? 0 : edad;
}

int semanaDelAnio(const QDate& fecha)
{
    const QDate primero(fecha.year(), 1, 1);
    // Qt numbers Monday 1 to Sunday 7, so Sunday becomes 0; with 1 January on a Wednesday (3), 4
    // January gives (3+3)/7+1 = 1 and Sunday 5 January gives (4+3)/7+1 = 2.
    const int domingosAntes = primero.dayOfWeek() % 7; // Sunday 0
    return (fecha.dayOfYear() - 1 + domingosAntes) / 7 + 1;
}

QDate aniversarioEnAnio(int mes, int dia, int anio)
{
    if (mes == 2 && dia == 29 && !QDate::isLeapYear(anio))
        return QDate(anio, 2, 28);
    return QDate(anio, mes, dia);
}

int numeroDeTexto(const QString& texto, bool* ok)
{
    bool leido = false;
    const int n = texto.trimmed().toInt(&leido);
    if (ok)
        *ok = leido;
    // A failed read gives 0, not whatever toInt returned.
    return leido ? n : 0;
}

QDate fechaDeNumeros(const QString& dia, const QString& mes, const QString& anio)
{
    bool okD = false, okM = false, okA = false;
    const int d = numeroDeTexto(dia, &okD);
    const int m = numeroDeTexto(mes, &okM);
    const int a = numeroDeTexto(anio, &okA);
    // Any box without a number leaves the date invalid, never a guessed one.
    if (!okD || !okM || !okA)
        return QDate();
    return QDate(a, m, d);
}

QString fechaEnTag(const QDate& fecha) { return fecha.isValid() ? fecha.toString(Qt::ISODate) : QString(); }

QDate fechaDeTag(const QString& tag) { return QDate::fromString(tag.trimmed(), Qt::ISODate); }

QString textoFechaLarga(const QDate& fecha) { return platform::formatDate(fecha, QStringLiteral("dddd, d MMM yyyy")); }

QString textoFechaCorta(const QDate& fecha)
{
    // The order of day, month and year is the system's; a month written as a
    // name is still Spanish.
    QString formato = QLocale().dateFormat(QLocale::ShortFormat);
    // A two-digit year would make a birth in 1950 read like 2050.
    if (!formato.contains(QLatin1String("yyyy")))
        formato.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return platform::formatDate(fecha, formato);
}
