#include "shared/ModFuncion.h"

#include "platform/grouped_number.h"
#include "platform/text_locale.h"
#include "shared/globales.h"
#include "shared/number_text.h"

#include <QRegularExpression>

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The digits of an hour typed as a number (830, 1245, 83000). A text with
// other characters keeps its digits only, so "8:30" still reads as 830.
qint64 hourNumber(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits.left(9).toLongLong();
}

QString twoDigits(qint64 n)
{
    // Cents and minutes, written for every amount of a summary: set by hand.
    if (n >= 0 && n <= 99) {
        const QChar d[2] = {QChar(u'0' + char16_t(n / 10)), QChar(u'0' + char16_t(n % 10))};
        return QString(d, 2);
    }
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// HMM or HHMM as "0#:##".
QString hoursMinutes(qint64 n) { return twoDigits(n / 100) + QLatin1Char(':') + twoDigits(n % 100); }

// Largest amount that the stored money type holds, in ten-thousandths.
constexpr double kMoneyLimit = 922337203685477.5807;

} // namespace

QString ObtenerNombreDia(qint16 n)
{
    static const char* const names[] = {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"};
    if (n < 1 || n > 7)
        return QStringLiteral("ERROR");
    return QString::fromUtf8(names[n - 1]);
}

QString ObtenerNombreMes(qint16 n)
{
    static const char* const names[] = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    if (n < 1 || n > 12)
        return QStringLiteral("ERROR");
    return QString::fromUtf8(names[n - 1]);
}

qint16 CalcularDiasMes(qint16 mes, qint16 anio)
{
    switch (mes) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2: {
        const bool leap = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
        return leap ? 29 : 28;
    }
    default:
        return 1;
    }
}

QString FormatearHoraHM(const QString& texto)
{
    switch (texto.size()) {
    case 1:
        return QLatin1Char('0') + texto + QStringLiteral(":00");
    case 2:
        return texto + QStringLiteral(":00");
    case 3:
    case 4:
        return hoursMinutes(hourNumber(texto));
    default:
        return QStringLiteral("%1").arg(texto, 5);
    }
}

QString FormatearFechaLarga(const QDate& fecha)
{
    return fecha.isValid() ? platform::formatDate(fecha, QStringLiteral("dddd, d MMM yyyy")) : QString();
}

QString FormatearHoraHMS(const QString& texto)
{
    switch (texto.size()) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        // No more than hours and minutes typed: that time, with no seconds.
        return FormatearHoraHM(texto) + QStringLiteral(":00");
    case 6:
    case 7: {
        const qint64 n = hourNumber(texto);
        return twoDigits(n / 10000) + QLatin1Char(':') + twoDigits((n / 100) % 100) + QLatin1Char(':')
               + twoDigits(n % 100);
    }
    default:
        return QStringLiteral("%1").arg(texto, 8);
    }
}

namespace {

// Value of an "HH:MM" text in hours: the number before the first ":" (0
// without one) plus the number in the last two characters over 60.
double hourValue(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const double hours = colon < 0 ? 0.0 : number_text::leadingNumber(QStringView(text).left(colon));
    const double minutes = number_text::leadingNumber(QStringView(text).right(2));
    return hours + minutes / 60.0;
}

} // namespace

QString OperarHoras(const QString& hora1, const QString& hora2, const QString& operador)
{
    const double t1 = hourValue(hora1);
    double t2 = hourValue(hora2);
    double r = 0.0;
    if (operador == QLatin1String("-")) {
        if (t2 > t1)
            t2 -= 24.0;
        r = std::fabs(t1 - t2);
    } else if (operador == QLatin1String("+")) {
        r = std::fabs(t1 + t2);
        if (r > 23.9999)
            r = std::fabs(24.0 - r);
    }
    const QString text = ConvertirHorasTexto(r);
    return text.isEmpty() ? QStringLiteral("00:00") : text;
}

QString ConvertirHorasTexto(double horas)
{
    if (!std::isfinite(horas))
        return QString();
    double whole = std::trunc(horas);
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return QString();
    qint64 minutes = std::llround(std::fabs(horas - whole) * 60.0);
    // A fraction that rounds up to a whole hour carries, so no "08:60".
    if (minutes == 60) {
        minutes = 0;
        whole += horas < 0 ? -1.0 : 1.0;
    }
    const qint64 h = static_cast<qint64>(whole);
    QString hourText = twoDigits(std::llabs(h));
    if (h < 0)
        hourText.prepend(QLatin1Char('-'));
    return hourText + QLatin1Char(':') + twoDigits(minutes);
}

QString FormatearDecimal(double valor)
{
    if (!std::isfinite(valor) || std::fabs(valor) > kMoneyLimit)
        return QString();
    // Held as money first (ten-thousandths, halves to even as money values
    // are converted), then shown to the hundredth as every amount is.
    const auto tenThousandths = number_text::roundHalfEven(valor * 10000.0, std::numeric_limits<qint64>::min(),
                                                           std::numeric_limits<qint64>::max());
    if (!tenThousandths)
        return QString();
    return platform::moneyText(*tenThousandths, false, QLocale());
}

QString FormatearImporte(double valor, const QString& signo)
{
    const QString number = FormatearDecimal(valor);
    return number.isEmpty() ? number : number + signo;
}

namespace {

// An amount's text as the number readers take it: without the "$" after it
// nor the spaces around, and with the person's decimal sign as a point.
QString textoDeImporte(const QString& texto, bool recortarTrasSigno)
{
    QString t = texto.trimmed();
    if (t.endsWith(QLatin1Char('$')))
        t.chop(1);
    if (recortarTrasSigno)
        t = t.trimmed();
    const QString point = QLocale().decimalPoint();
    if (point != QStringLiteral("."))
        t.replace(point, QStringLiteral("."));
    return t;
}

// An amount's text taken apart: its sign, its whole digits without leading
// zeros (at most 30) and its decimals. nullopt for a text that is no plain
// decimal number.
struct PartesImporte {
    bool negativo = false;
    QString entero;
    QString decimales;
};

std::optional<PartesImporte> partesImporte(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^([-+]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = forma.match(textoDeImporte(texto, true));
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    QString entero = m.captured(2);
    while (entero.size() > 1 && entero.front() == QLatin1Char('0'))
        entero.remove(0, 1);
    if (entero.size() > 30)
        return std::nullopt;
    return PartesImporte{m.captured(1) == QLatin1String("-"), entero, m.captured(3)};
}

// Digits grouped by thousands: groups of exactly `otros` digits between a
// first group of one to `otros` digits and a last one of `ultimo` (three
// and three as most write them, three and two in India). The digits
// without the marks, or "" when the grouping is not one.
QString sinMiles(const QString& entero, QChar marca, int ultimo = 3, int otros = 3)
{
    const QStringList grupos = entero.split(marca);
    const qsizetype cuantos = grupos.size();
    for (qsizetype i = 0; i < cuantos; ++i) {
        const qsizetype n = grupos[i].size();
        const bool bien = i == cuantos - 1 && cuantos > 1 ? n == ultimo : i == 0 ? n >= 1 && n <= otros : n == otros;
        if (!bien)
            return QString();
    }
    return grupos.join(QString());
}

// The grouping in threes, or the system's own where it groups otherwise.
QString sinMilesDelSistema(const QString& entero, QChar marca)
{
    const QString enTres = sinMiles(entero, marca);
    if (!enTres.isEmpty())
        return enTres;
    const platform::DigitGrouping g = platform::digitGrouping(QLocale());
    if (g.first == 3 && g.others == 3)
        return QString();
    return sinMiles(entero, marca, g.first, g.others);
}

// A lone mark that is the system's thousands separator, with a whole first
// group before it and exactly three digits after it, groups thousands: under
// a decimal comma "1.500" is fifteen hundred, as the user writes it. Any
// other lone mark is the decimal mark; so is a zero before it ("0.500" is
// half), which no grouped number starts with.
bool agrupaMilesDelSistema(const QString& antes, QChar marca, const QString& despues)
{
    const QLocale sistema;
    if (sistema.groupSeparator() != QString(marca) || sistema.decimalPoint() == QString(marca))
        return false;
    return despues.size() == 3 && !antes.isEmpty() && antes.size() <= 3 && antes.front() != QLatin1Char('0');
}

// Stands for the thousands marks that are never a decimal mark: a character
// of private use, which no keyboard types.
constexpr char16_t kMarcaMiles = u'\uE000';

// Whether c is the system's thousands separator where that is neither "."
// nor ",": the Swiss apostrophe (or the one on the keyboard), the space of
// Portugal or France in any of its widths, another script's own sign.
bool separaMilesDelSistema(QChar c)
{
    static const QString apostrofos = QStringLiteral("'\u2019");
    static const QString espacios = QStringLiteral(" \u00a0\u202f\u2009");
    const QString separador = QLocale().groupSeparator();
    if (separador.size() != 1 || separador == QLatin1String(".") || separador == QLatin1String(","))
        return false;
    const QChar s = separador.front();
    if (apostrofos.contains(s))
        return apostrofos.contains(c);
    if (espacios.contains(s))
        return espacios.contains(c);
    return c == s;
}

// A typed amount as the readers below take it: digits of any script as the
// plain ones, the typesetters' minus as "-", no marks of writing direction,
// the system's decimal separator as "." when it is neither "." nor ",", and
// the system's other thousands separators as kMarcaMiles (a space only
// between two digits), any other space as a plain one.
QString textoComun(const QString& texto)
{
    const QString decimal = QLocale().decimalPoint();
    const bool decimalPropio = decimal.size() == 1 && decimal != QLatin1String(".") && decimal != QLatin1String(",");
    QString t;
    t.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.category() == QChar::Other_Format)
            continue;
        if (c == QChar(kMarcaMiles))
            return QString(); // no amount holds it
        if (c.isDigit() && c.digitValue() >= 0)
            t += QChar(u'0' + char16_t(c.digitValue()));
        else if (c == QChar(0x2212))
            t += QLatin1Char('-');
        else if (decimalPropio && c == decimal.front())
            t += QLatin1Char('.');
        else if (separaMilesDelSistema(c)) {
            const bool entreCifras = !t.isEmpty() && t.back().isDigit() && i + 1 < texto.size() && texto.at(i + 1).isDigit();
            t += c.isSpace() && !entreCifras ? QChar(u' ') : QChar(kMarcaMiles);
        } else if (c.isSpace())
            t += QLatin1Char(' ');
        else
            t += c;
    }
    return t;
}

// A typed amount in the readers' own form: its sign, its digits without
// thousands marks, and the locale's decimal mark before its decimals.
// nullopt for a text that is no amount.
std::optional<QString> importeTecleado(const QString& tecleado)
{
    static const QRegularExpression forma(
        QStringLiteral(R"(^\s*([+-]?)\s*(\$?)\s*([0-9.,\x{e000}]+)\s*(\$?)\s*$)"));
    const QString texto = textoComun(tecleado);
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch() || (!m.captured(2).isEmpty() && !m.captured(4).isEmpty()))
        return std::nullopt;
    const QString cuerpo = m.captured(3);
    const qsizetype comas = cuerpo.count(QLatin1Char(','));
    const qsizetype puntos = cuerpo.count(QLatin1Char('.'));
    QString entero = cuerpo;
    QString decimales;
    if (cuerpo.contains(QChar(kMarcaMiles))) {
        // Thousands parted by a sign that is never a decimal mark: a single
        // "." or "," after them is the decimal mark.
        if (comas + puntos > 1)
            return std::nullopt;
        const qsizetype punto = comas > 0 ? cuerpo.indexOf(QLatin1Char(',')) : cuerpo.indexOf(QLatin1Char('.'));
        if (punto >= 0) {
            entero = cuerpo.left(punto);
            decimales = cuerpo.mid(punto + 1);
        }
        entero = sinMilesDelSistema(entero, QChar(kMarcaMiles));
        if (entero.isEmpty() || decimales.contains(QChar(kMarcaMiles)))
            return std::nullopt;
    } else if (comas > 0 && puntos > 0) {
        // Both marks: the last one is the decimal mark and stands once.
        const QChar decimal = cuerpo.lastIndexOf(QLatin1Char(',')) > cuerpo.lastIndexOf(QLatin1Char('.'))
            ? QLatin1Char(',')
            : QLatin1Char('.');
        const QChar miles = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        if (cuerpo.count(decimal) != 1)
            return std::nullopt;
        const qsizetype punto = cuerpo.indexOf(decimal);
        entero = sinMilesDelSistema(cuerpo.left(punto), miles);
        decimales = cuerpo.mid(punto + 1);
        if (entero.isEmpty())
            return std::nullopt;
    } else if (comas + puntos == 1) {
        const QChar marca = comas > 0 ? QLatin1Char(',') : QLatin1Char('.');
        const qsizetype punto = cuerpo.indexOf(marca);
        entero = cuerpo.left(punto);
        decimales = cuerpo.mid(punto + 1);
        if (agrupaMilesDelSistema(entero, marca, decimales)) {
            entero += decimales;
            decimales.clear();
        }
    } else if (comas + puntos > 1) {
        entero = sinMilesDelSistema(cuerpo, comas > 0 ? QLatin1Char(',') : QLatin1Char('.'));
        if (entero.isEmpty())
            return std::nullopt;
    }
    if (entero.isEmpty() && decimales.isEmpty())
        return std::nullopt;
    QString canonico = m.captured(1) + (entero.isEmpty() ? QStringLiteral("0") : entero);
    if (!decimales.isEmpty())
        canonico += QLocale().decimalPoint() + decimales;
    return canonico;
}

} // namespace

std::optional<TotalExacto> LeerTotalTecleado(const QString& texto)
{
    const std::optional<QString> canonico = importeTecleado(texto);
    if (!canonico)
        return std::nullopt;
    const std::optional<PartesImporte> partes = partesImporte(*canonico);
    if (!partes)
        return std::nullopt;
    // Rounded once, straight to the cent, from every decimal typed: a
    // rounding to the fourth decimal first would carry 0,0049999 up to a cent.
    const QString& decimales = partes->decimales;
    TotalExacto centavos = 0;
    for (QChar c : partes->entero + decimales.left(2).leftJustified(2, QLatin1Char('0')))
        centavos = centavos * 10 + (c.unicode() - u'0');
    if (decimales.size() > 2 && decimales.at(2) >= QLatin1Char('5'))
        ++centavos;
    const TotalExacto valor = centavos * 100;
    return partes->negativo ? -valor : valor;
}

qint64 RedondearCentavos(qint64 diezmilesimos)
{
    const bool negativo = diezmilesimos < 0;
    const quint64 magnitud = negativo ? quint64(-(diezmilesimos + 1)) + 1 : quint64(diezmilesimos);
    quint64 centavos = (magnitud + 50) / 100;
    // The last cent of the range cannot round up.
    if (centavos > quint64(std::numeric_limits<qint64>::max()) / 100)
        --centavos;
    const qint64 redondeado = qint64(centavos * 100);
    return negativo ? -redondeado : redondeado;
}

QString FormatearImporteExacto(qint64 diezmilesimos, const QString& signo)
{
    return platform::moneyText(diezmilesimos, false, QLocale()) + signo;
}

namespace {

using TotalSinSigno = unsigned __int128;

TotalSinSigno magnitudTotal(TotalExacto valor)
{
    return valor < 0 ? TotalSinSigno(-(valor + 1)) + 1 : TotalSinSigno(valor);
}

QString digitosTotal(TotalSinSigno n)
{
    QString digitos;
    do {
        digitos.prepend(QChar(u'0' + char16_t(n % 10)));
        n /= 10;
    } while (n != 0);
    return digitos;
}

} // namespace

std::optional<TotalExacto> LeerTotalExacto(const QString& texto)
{
    const std::optional<PartesImporte> partes = partesImporte(texto);
    if (!partes)
        return std::nullopt;
    const QString& decimales = partes->decimales;
    TotalSinSigno valor = 0;
    for (QChar c : partes->entero)
        valor = valor * 10 + TotalSinSigno(c.unicode() - u'0');
    for (int i = 0; i < 4; ++i)
        valor = valor * 10 + (i < decimales.size() ? TotalSinSigno(decimales[i].unicode() - u'0') : 0);
    // A fifth decimal and on rounds half to even, as the money type does.
    if (decimales.size() > 4) {
        const QChar primero = decimales[4];
        bool subir = primero > QLatin1Char('5');
        if (primero == QLatin1Char('5')) {
            bool resto = false;
            for (qsizetype i = 5; i < decimales.size() && !resto; ++i)
                resto = decimales[i] != QLatin1Char('0');
            subir = resto || valor % 2 == 1;
        }
        if (subir)
            ++valor;
    }
    const TotalExacto con = TotalExacto(valor);
    return partes->negativo ? -con : con;
}

TotalExacto RedondearTotalCentavos(TotalExacto diezmilesimos)
{
    const TotalExacto redondeado = TotalExacto((magnitudTotal(diezmilesimos) + 50) / 100 * 100);
    return diezmilesimos < 0 ? -redondeado : redondeado;
}

QString FormatearTotalExacto(TotalExacto diezmilesimos, const QString& signo)
{
    return platform::moneyText(diezmilesimos, false, QLocale()) + signo;
}

QString ImportePlano(TotalExacto diezmilesimos)
{
    const TotalSinSigno magnitud = magnitudTotal(diezmilesimos);
    QString texto = digitosTotal(magnitud / 10000);
    QString decimales = QStringLiteral("%1").arg(qint64(magnitud % 10000), 4, 10, QLatin1Char('0'));
    while (decimales.endsWith(QLatin1Char('0')))
        decimales.chop(1);
    if (!decimales.isEmpty())
        texto += QLocale().decimalPoint() + decimales;
    return diezmilesimos < 0 ? QLatin1Char('-') + texto : texto;
}

float LimitarAnchoColumna(float ancho)
{
    if (ancho < 900.0f)
        return 900.0f;
    if (ancho > 2500.0f)
        return 2500.0f;
    return ancho;
}

namespace {

qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

} // namespace

QString ObtenerNombreArchivo(const QString& ruta)
{
    const qsizetype sep = lastSeparator(ruta);
    if (sep < 0)
        return QString();
    return ruta.mid(sep + 1);
}

QString ObtenerCarpeta(const QString& ruta)
{
    if (ruta.isEmpty())
        return QString();
    const qsizetype sep = lastSeparator(ruta);
    if (sep < 0)
        return ruta.left(1);
    return ruta.left(sep + 1);
}

QString TextoSQL(const QString& texto)
{
    QString quoted = texto;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString PatronLiteral(const QString& texto)
{
    QString literal;
    literal.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('['))
            literal += QLatin1Char('[') + c + QLatin1Char(']');
        else
            literal += c;
    }
    return literal;
}

QString FechaSQL(const QDate& fecha)
{
    return QStringLiteral("#%1-%2-%3#").arg(fecha.month()).arg(fecha.day()).arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

QString HoraSQL(const QTime& hora)
{
    return QLatin1Char('#') + hora.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('#');
}

namespace {

bool isNumericField(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Byte:
    case db::FieldType::Integer:
    case db::FieldType::Long:
    case db::FieldType::Currency:
    case db::FieldType::Single:
    case db::FieldType::Double:
        return true;
    default:
        return false;
    }
}

// A date as the user or a grid gives it (M-D-YY, M/D/YYYY, with or without
// a time): digits and separators only, so it can never close the literal.
bool looksLikeDate(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*[0-9]{1,4}([-/][0-9]{1,4}){2}( [0-9:]+)?\\s*$"));
    return pattern.match(text).hasMatch();
}

} // namespace

QString BuscarValor(const QString& texto, db::Recordset& rs, qint16 campoClave, qint16 campoResultado)
{
    QString resultado = QStringLiteral(" ");
    try {
        db::Field& clave = rs.Fields(campoClave);
        const QString nombre = QLatin1Char('[') + clave.Name() + QLatin1Char(']');
        QString criterio;
        if (isNumericField(clave.Type())) {
            // A number goes in bare, so anything else would become part of
            // the expression: such a key matches nothing.
            if (!number_text::wholeNumber(texto))
                return resultado;
            criterio = nombre + QLatin1Char('=') + texto.trimmed();
        } else if (clave.Type() == db::FieldType::Date) {
            if (!looksLikeDate(texto))
                return resultado;
            criterio = nombre + QStringLiteral("=#") + texto.trimmed() + QLatin1Char('#');
        } else {
            criterio = nombre + QLatin1Char('=') + TextoSQL(texto);
        }
        rs.FindFirst(criterio);
        if (rs.NoMatch())
            return resultado;
        const db::Variant valor = rs.Fields(campoResultado).Value();
        if (!valor.isNull())
            resultado = valor.toString();
    } catch (...) {
    }
    return resultado;
}

QString BuscarValorMarcado(const QString& texto, db::Recordset& rs, qint16 campoClave, qint16 campoResultado,
                           qint16 campoMarca)
{
    try {
        rs.FindFirst(QLatin1Char('[') + rs.Fields(campoClave).Name() + QStringLiteral("]=") + TextoSQL(texto));
        if (rs.NoMatch())
            return QString();
        const db::Variant marca = rs.Fields(campoMarca).Value();
        if (marca.isNull() || !marca.toBool())
            return QString();
        const db::Variant valor = rs.Fields(campoResultado).Value();
        return valor.isNull() ? QString() : valor.toString();
    } catch (...) {
        return QString();
    }
}

namespace {

// The latest date of a date column as the engine finds it in one query.
// Dates are stored as ISO texts, whose order is the order of the dates; a
// time alone (HH:MM:SS) would sort above them, so an answer that is no
// date from 1950 on is left to the walk of every row.
std::optional<QDate> fechaMaximaDirecta(db::Database& db, const QString& tabla, qint16 indiceCampo)
{
    GL_RsConsulta = db.openRecordset(QStringLiteral("Select * From ") + tabla + QStringLiteral(" Where False"));
    const db::Field& campo = GL_RsConsulta.Fields(indiceCampo);
    if (campo.Type() != db::FieldType::Date)
        return std::nullopt;
    const QString nombre = campo.Name();
    GL_RsConsulta = db.openRecordset(QStringLiteral("Select Max([") + nombre + QStringLiteral("]) From ") + tabla);
    const db::Variant valor = GL_RsConsulta.Fields(0).Value();
    if (valor.isNull())
        return QDate(1950, 1, 1);
    bool ok = false;
    const QDate fecha = valor.toDate(&ok);
    if (ok && fecha >= QDate(1950, 1, 1))
        return fecha;
    return std::nullopt;
}

} // namespace

QDate ObtenerFechaMaxima(db::Database db, const QString& tabla, qint16 indiceCampo)
{
    QDate resultado(1950, 1, 1);
    try {
        if (const auto directa = fechaMaximaDirecta(db, tabla, indiceCampo)) {
            GL_RsConsulta = db::Recordset();
            return *directa;
        }
        GL_RsConsulta = db.openRecordset(QStringLiteral("Select * From ") + tabla);
        if (GL_RsConsulta.RecordCount() > 0) {
            GL_RsConsulta.MoveFirst();
            while (!GL_RsConsulta.Eof()) {
                try {
                    const db::Variant valor = GL_RsConsulta.Fields(indiceCampo).Value();
                    bool ok = false;
                    const QDate fecha = valor.isNull() ? QDate() : valor.toDate(&ok);
                    if (ok && fecha.isValid() && fecha > resultado)
                        resultado = fecha;
                } catch (...) {
                    // a value that is no date is passed over
                }
                GL_RsConsulta.MoveNext();
            }
        }
    } catch (...) {
    }
    GL_RsConsulta = db::Recordset();
    return resultado;
}
