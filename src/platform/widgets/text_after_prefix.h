#pragma once
// A multi-line box the program writes a beginning into (a type and its
// colon, before the person's own words) takes what is typed after that
// text once the person reaches it with Tab or Shift+Tab. Writing a text
// leaves the cursor at its start, and a box reached by keys keeps its
// cursor where it was: typing would land before the prefix. A click still
// puts the cursor where it lands, and a box that gets the focus back with
// its window keeps its cursor where the person left it.
class QPlainTextEdit;

namespace platform {

void typeAfterTextOnTab(QPlainTextEdit* box);

} // namespace platform
