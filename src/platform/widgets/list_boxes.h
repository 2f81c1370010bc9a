#pragma once
// Editable lists (combo boxes the user may type into) hold one whole value:
// one picked from the list, one typed, or one the program proposes.
//
// - The whole text is selected when the list takes the focus, by the
//   keyboard, by code or by a click (a click that drags selects what it
//   drags), so that typing replaces a proposed value instead of running on
//   after it. A second click places the cursor.
// - A list adds nothing to itself and completes nothing by itself: only the
//   program fills it, and what the box holds is only what the user typed or
//   picked.
class QComboBox;

namespace platform {

// One list, at once.
void makeWholeValueList(QComboBox* list);
// Every list of the application, from its first showing; once is enough.
void makeAllListsWholeValue();

} // namespace platform
