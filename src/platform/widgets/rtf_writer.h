#pragma once
// Our writer of rich-text (RTF) files from a QTextDocument: one paragraph
// per block with its alignment, and per run of text its font, size, bold,
// italic, underline, strike-out and colour. Letters outside ASCII are
// written as \'xx (Windows-1252) where they fit and as \uN otherwise, so
// both old and new readers show them.
#include <QByteArray>

class QTextDocument;

namespace platform {

QByteArray writeRtf(const QTextDocument& doc);

} // namespace platform
