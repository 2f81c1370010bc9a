#pragma once
// Boxes that judge what was typed as the focus leaves them (a date that
// does not exist, an hour past midnight) refuse a bad text and keep the
// focus. A person who gives the edit up is not leaving for another box,
// and nothing is judged then: Esc presses the cancel button without moving
// the focus, and a closing window hides the box, so neither reaches the
// judging; a press of the mouse on the cancel button or on the window's
// own frame (its title bar and close box) does take the focus, and is
// told apart here.
#include <QWidget>
#include <functional>

namespace platform {

// Judges what `box` holds as the focus leaves it, for the reason its focus
// event gives. `judge` judges now: false after refusing the text (with a
// message, the focus back in the box), true when it takes it. `left` is
// what the box does once it is left for good (its LostFocus).
//
// Focus taken by a press of the mouse is judged as the press lands, by
// where it lands:
// - on the form's cancel button: the edit is given up and nothing is
//   judged; a press that ends without a click (released off the button)
//   gives nothing up, and the text is judged as the mouse is released,
//   before anything else can take it;
// - on the frame of the box's workspace window (its title bar, its close
//   box): nothing is judged while the window closes; if it stays open, the
//   text is judged as the mouse is released, unless the window asked a
//   question meanwhile (whether to close): the text then waits for the
//   box's next leave;
// - anywhere else: judged before the press acts, and a refused text keeps
//   the press and its release from acting (a click on Aceptar saves
//   nothing the box just refused).
// Any other leave (Tab, Enter, code) is judged at once.
void judgeLeaving(QWidget* box, Qt::FocusReason reason, std::function<bool()> judge, std::function<void()> left);

// A command that reads a form's boxes (a save, a total) must not read a
// text the box would refuse on leaving, however the command was pressed
// (an access key, a menu item or a toolbar button leave no box). A box
// judged on leaving also says here how it is judged: `judge` as above,
// false after its own refusal (message, focus back in the box).
void judgeBeforeCommands(QWidget* box, std::function<bool()> judge);

// Judges every shown, enabled box of `within` that judgeBeforeCommands
// knows, the one with the focus first, the others in the order they were
// made; the first refusal ends it and false is returned: the command then
// stores and computes nothing. A box whose refusal is still being shown
// counts as refused.
bool judgeBoxesOf(QWidget* within);

} // namespace platform
