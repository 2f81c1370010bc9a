#pragma once
// The lines a text takes in a width: broken between words, and inside a
// word only where the word alone is wider than the width (an e-mail or a
// web address in a narrow column), so that no line is wider than the width
// unless one letter is. "\n" ends a line.
#include <QStringList>

class QFont;

namespace platform {

QStringList wrappedLines(const QString& text, const QFont& font, qreal width);

} // namespace platform
