#include "output/celda_grilla.h"

#include <QDate>
#include <QRegularExpression>
#include <optional>

namespace {

// What a spreadsheet keeps of a number: a double's 15 significant digits.
// An amount with more comes back changed from the sheet.
constexpr int kDigitosHoja = 15;

// Significant digits of an amount's digits (a sign, the whole part, a
// decimal mark and the decimals): those from the first to the last that is
// not zero.
int digitosSignificativos(QStringView numero)
{
    qsizetype primero = -1, ultimo = -1, cuenta = 0, hastaUltimo = 0;
    for (qsizetype i = 0; i < numero.size(); ++i) {
        const QChar c = numero.at(i);
        if (!c.isDigit())
            continue;
        if (c != QLatin1Char('0')) {
            if (primero < 0)
                primero = i;
            ultimo = i;
        }
        if (primero >= 0) {
            ++cuenta;
            if (ultimo == i)
                hastaUltimo = cuenta;
        }
    }
    return int(hastaUltimo);
}

// The money text of the grids, the whole text: a sign, the digits, one
// decimal mark, exactly two decimals and the "$". "1.234,56$" (a thousands
// mark), "12,5$", "$ 7" or "7,00$\n" are no amount a grid writes, and stay
// as they were typed. An amount a spreadsheet cannot hold to the cent
// stays as its text too, rather than come back another amount.
std::optional<double> importe(const QString& texto)
{
    if (texto.size() < 5 || texto.back() != QLatin1Char('$'))
        return std::nullopt;
    static const QRegularExpression forma(QRegularExpression::anchoredPattern(QStringLiteral(R"(-?[0-9]+[.,][0-9]{2}\$)")));
    if (!forma.match(texto).hasMatch())
        return std::nullopt;
    QString numero = texto.chopped(1);
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    if (digitosSignificativos(numero) > kDigitosHoja)
        return std::nullopt;
    bool ok = false;
    const double valor = numero.toDouble(&ok); // the C locale's reading: a dot
    return ok ? std::optional<double>(valor) : std::nullopt;
}

// A day of the grids' short date, day first with two digits, the whole
// text; a two-digit year falls in 1930..2029. A day that does not exist, or
// one before 1900 (which no spreadsheet date reaches), is no date.
std::optional<QDate> fecha(const QString& texto)
{
    if (texto.size() < 7 || texto.size() > 10 || texto.at(2) != QLatin1Char('/'))
        return std::nullopt;
    static const QRegularExpression forma(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(([0-9]{2})/([0-9]{1,2})/([0-9]{4}|[0-9]{2}))")));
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

bool ImporteCabeEnHoja(const QString& numero) { return digitosSignificativos(numero) <= kDigitosHoja; }
