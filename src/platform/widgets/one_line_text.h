#pragma once
// One-line text boxes hold one line. Whatever puts text into a line edit
// (typing, a paste by keys, context menu or middle button, a drop, or code
// such as a lookup or a record being shown), each run of line breaks and
// tabs in it becomes one space, before any handler of the box sees the
// text. A line edit of a combo box is a one-line box too.
//
// Once keepAllBoxesOnOneLine has run, every line edit of the program is
// kept so from its first showing; keepOnOneLine does it at once for a box
// that may get text before it is shown. A line edit that has a validator of
// its own (spin boxes, date boxes) is left to that validator.
#include <QString>

class QLineEdit;

namespace platform {

// The text with each run of carriage returns, line feeds, tabs and other
// line or paragraph separators replaced by one space.
QString oneLineText(const QString& text);
bool holdsLineBreaks(const QString& text);

void keepOnOneLine(QLineEdit* box);
// For a box that edits a multi-line value in place (a grid cell over a
// memo field): it keeps the value's line breaks.
void allowLineBreaks(QLineEdit* box);
// Whether the box is kept on one line.
bool keptOnOneLine(const QLineEdit* box);

// Installs the rule for every line edit of the application; once is enough.
void keepAllBoxesOnOneLine();

} // namespace platform
