#pragma once
// Reading numbers out of texts the way the program always has, and the
// rounding it applies when a number becomes a whole number.
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace number_text {

// The number a text begins with: leading blanks skipped, an optional sign,
// digits with an optional "." and fraction, an optional exponent; whatever
// follows is ignored. A text that begins with no number gives 0.
double leadingNumber(QStringView text);

// The whole text as a number, blanks around it allowed; nullopt when it is
// empty or holds anything else.
std::optional<double> wholeNumber(QStringView text);

// Nearest whole number, a value exactly halfway going to the even neighbour
// (2.5 -> 2, 3.5 -> 4). nullopt when the value is not finite or does not fit
// in the range [minimum, maximum].
std::optional<qint64> roundHalfEven(double value, qint64 minimum, qint64 maximum);

} // namespace number_text
