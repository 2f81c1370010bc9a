#pragma once
// The single-byte code pages that rich-text files name for their \'xx
// escapes, shared by the reader and the writer.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace platform::rtf {

// The code page a font's \fcharset number stands for (0 when it names none).
int codePageForCharset(int charset);

// Decodes bytes written in a code page. Windows-1252 (the usual one) is
// built in; others go through Qt's converters, falling back to 1252.
QString decode(const QByteArray& bytes, int codePage);

// The Windows-1252 byte for a character, or -1 when it has none.
int cp1252Byte(QChar c);

} // namespace platform::rtf
