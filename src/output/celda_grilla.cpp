#include "output/celda_grilla.h"

#include <QDate>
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

bool cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The money text of the grids, the whole text: a sign, the digits, one
// decimal mark, exactly two decimals and the "$". "1.234,56$" (a thousands
// mark), "12,5$", "$ 7" or "7,00$\n" are no amount a grid writes, and stay
// as they were typed. An amount a spreadsheet cannot hold to the cent
// stays as its text too, rather than come back another amount. Read by
// hand: a pattern matched at each of a hundred thousand rows' cells cost a
// good part of an export.
std::optional<double> importe(const QString& texto)
{
    const qsizetype n = texto.size();
    if (n < 5 || texto.back() != QLatin1Char('$'))
        return std::nullopt;
    qsizetype i = texto.front() == QLatin1Char('-') ? 1 : 0;
    const qsizetype enteros = i;
    while (i < n && cifra(texto.at(i)))
        ++i;
    if (i == enteros || i + 4 != n || (texto.at(i) != QLatin1Char('.') && texto.at(i) != QLatin1Char(','))
        || !cifra(texto.at(i + 1)) || !cifra(texto.at(i + 2)))
        return std::nullopt;
    // The significant digits, at most 15, are a whole number a double holds
    // exactly; the amount is that number times a power of ten. Within 10^22
    // either way the power is exact too, and one multiplication or division
    // gives the nearest double, as reading the decimal text does; a round
    // total of more digits is read as text.
    qint64 cifras = 0;
    int significativas = 0, ceros = 0, escala = 0;
    for (qsizetype k = enteros; k < n - 1; ++k) {
        if (k == i)
            continue;
        const int d = texto.at(k).unicode() - u'0';
        if (k > i)
            --escala;
        if (d == 0) {
            if (significativas > 0)
                ++ceros;
            continue;
        }
        if (significativas + ceros + 1 > kDigitosHoja)
            return std::nullopt;
        for (; ceros > 0; --ceros, ++significativas)
            cifras *= 10;
        cifras = cifras * 10 + d;
        ++significativas;
    }
    // The zeros after the last significant digit scale the amount up.
    escala += ceros;
    static constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double valor;
    if (escala >= 0 && escala <= 22)
        valor = double(cifras) * kPotencias[escala];
    else if (escala < 0 && escala >= -22)
        valor = double(cifras) / kPotencias[-escala];
    else
        valor = QStringView(texto)
                    .sliced(enteros, n - 1 - enteros)
                    .toString()
                    .replace(QLatin1Char(','), QLatin1Char('.'))
                    .toDouble();
    return enteros ? -valor : valor;
}

// A day of the grids' short date, day first with two digits, the whole
// text: dd/m/yy, dd/mm/yy, dd/m/yyyy or dd/mm/yyyy; a two-digit year falls
// in 1930..2029. A day that does not exist, or one before 1900 (which no
// spreadsheet date reaches), is no date.
std::optional<QDate> fecha(const QString& texto)
{
    const qsizetype n = texto.size();
    if (n < 7 || n > 10 || texto.at(2) != QLatin1Char('/') || !cifra(texto.at(0)) || !cifra(texto.at(1)))
        return std::nullopt;
    const qsizetype barra = texto.indexOf(QLatin1Char('/'), 3);
    const qsizetype digitosMes = barra - 3;
    const qsizetype digitosAnio = n - barra - 1;
    if (barra < 0 || digitosMes < 1 || digitosMes > 2 || (digitosAnio != 2 && digitosAnio != 4))
        return std::nullopt;
    const auto numero = [&](qsizetype desde, qsizetype cuantos) {
        int valor = 0;
        for (qsizetype k = desde; k < desde + cuantos; ++k) {
            if (!cifra(texto.at(k)))
                return -1;
            valor = valor * 10 + (texto.at(k).unicode() - u'0');
        }
        return valor;
    };
    const int dia = numero(0, 2);
    const int mes = numero(3, digitosMes);
    int anio = numero(barra + 1, digitosAnio);
    if (mes < 0 || anio < 0)
        return std::nullopt;
    if (digitosAnio == 2)
        anio += anio < 30 ? 2000 : 1900;
    const QDate d(anio, mes, dia);
    if (!d.isValid() || d.year() < 1900)
        return std::nullopt;
    return d;
}

// A whole number of a few digits, with its sign: "0", "-12".
std::optional<double> entero(const QString& texto)
{
    const qsizetype desde = texto.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (texto.size() == desde || texto.size() - desde > kDigitosHoja)
        return std::nullopt;
    double valor = 0;
    for (qsizetype k = desde; k < texto.size(); ++k) {
        if (!cifra(texto.at(k)))
            return std::nullopt;
        valor = valor * 10 + (texto.at(k).unicode() - u'0');
    }
    return desde ? -valor : valor;
}

} // namespace

QVariant ValorCeldaGrilla(const QString& texto, bool numero)
{
    if (texto.isEmpty())
        return QVariant();
    if (const auto monto = importe(texto))
        return *monto;
    if (numero)
        if (const auto n = entero(texto))
            return *n;
    if (const auto dia = fecha(texto))
        return *dia;
    return texto;
}

bool ImporteCabeEnHoja(const QString& numero) { return digitosSignificativos(numero) <= kDigitosHoja; }
