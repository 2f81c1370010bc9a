#pragma once
// Selecting the whole text of a box as it takes the focus, so that typing
// replaces it. A click that gives a box the focus goes on to place the
// cursor where it landed, which would undo a selection made as the focus
// arrived: until the button that gave the focus is released, the selection
// is made again at its release, unless the click dragged over a part of the
// text, which the user then meant. A second click places the cursor.
class QWidget;

namespace platform {

// Line edits, the edit field of editable combo boxes and multi-line boxes.
void selectWholeText(QWidget* box);

// The same once the event under way has been handled (a form's got-focus
// handler may still put a text in), or sooner, as soon as a key or a press
// of the mouse reaches the box: what is typed next always replaces the
// whole text, however soon it comes.
void selectWholeTextSoon(QWidget* box);

// Follows how the focus arrives, so that a selection knows when a click is
// still under way; installed once for the application.
void watchFocusClicks();

} // namespace platform
