#pragma once
// Our reader of rich-text (RTF) files, into a QTextDocument: paragraphs and
// their alignment, bold, italic, underline, strike-out, font names from the
// font table, sizes, colours from the colour table, line breaks and tabs,
// \'xx and \uN escapes. Pictures, objects, headers and every group the
// reader does not know are skipped.
//
// The reader never trusts the file: nesting, parameters, binary runs and
// Unicode fallbacks are all bounded, and a file that is cut short or not
// balanced is refused with a reason rather than half read.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace platform {

// True when the data looks like rich text (it starts with "{\rtf", after an
// optional UTF-8 byte-order mark and blanks).
bool looksLikeRtf(const QByteArray& data);

// Reads data into doc, replacing what doc held. On failure returns false
// with the reason in *error and leaves doc empty.
bool readRtf(const QByteArray& data, QTextDocument& doc, QString* error = nullptr);

} // namespace platform
