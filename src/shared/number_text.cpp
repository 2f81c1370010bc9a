/*
 * Reads numbers from text with one shared pattern and rounds doubles to whole numbers.
 * leadingNumber and wholeNumber accept the same syntax and differ only in whether text may follow
 * the number.
 */
#include "shared/number_text.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>

namespace number_text {
namespace {

const QRegularExpression& numberPattern()
{
    // The pattern is anchored only at the start, so it accepts "5.", ".5" and "1e3". Whether the
    // whole text was a number is judged by the match's length.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)"));
    return pattern;
}

} // namespace

double leadingNumber(QStringView text)
{
    qsizetype start = 0;
    // Only spaces and tabs are skipped here, while wholeNumber trims every blank.
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    const auto match = numberPattern().match(text.mid(start));
    if (!match.hasMatch())
        return 0.0;
    bool ok = false;
    const double value = match.captured(0).toDouble(&ok);
    return ok ? value : 0.0;
}

std::optional<double> wholeNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto match = numberPattern().match(trimmed);
    // "12abc" matches "12" but fails here, because the match is shorter than the trimmed text.
    if (!match.hasMatch() || match.capturedLength(0) != trimmed.size())
        return std::nullopt;
    bool ok = false;
    const double value = match.captured(0).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<qint64> roundHalfEven(double value, qint64 minimum, qint64 maximum)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Round half to even without depending on the floating-point mode.
    double whole = std::floor(value);
    const double fraction = value - whole;
    // Ties go to the even neighbour: 2.5 has floor 2 and fmod 0, so it stays 2; 3.5 goes to 4;
    // -2.5 has floor -3 and fmod -1, so it goes to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole < static_cast<double>(minimum) || whole > static_cast<double>(maximum))
        return std::nullopt;
    return static_cast<qint64>(whole);
}

} // namespace number_text
