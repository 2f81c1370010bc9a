#include "output/celda_grilla.h"

#include <QDate>
#include <QRegularExpression>
#include <optional>

namespace {

// The money text of the grids, whole: a sign, the digits, one decimal mark,
// exactly two decimals and the "$". "1.234,56$" (a thousands mark), "12,5$"
// or "$ 7" are no amount a grid writes, and stay as they were typed.
std::optional<double> importe(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral(R"(^-?[0-9]+[.,][0-9]{2}\$$)"));
    if (!forma.match(texto).hasMatch())
        return std::nullopt;
    QString numero = texto.chopped(1);
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = numero.toDouble(&ok); // the C locale's reading: a dot
    return ok ? std::optional<double>(valor) : std::nullopt;
}

// A day of the grids' short date, day first with two digits; a two-digit
// year falls in 1930..2029. A day that does not exist, or one before 1900
// (which no spreadsheet date reaches), is no date.
std::optional<QDate> fecha(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral(R"(^([0-9]{2})/([0-9]{1,2})/([0-9]{4}|[0-9]{2})$)"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    int anio = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        anio += anio < 30 ? 2000 : 1900;
    const QDate d(anio, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid() || d.year() < 1900)
        return std::nullopt;
    return d;
}

} // namespace

QVariant ValorCeldaGrilla(const QString& texto)
{
    if (texto.isEmpty())
        return QVariant();
    if (const auto numero = importe(texto))
        return *numero;
    if (const auto dia = fecha(texto))
        return *dia;
    return texto;
}
