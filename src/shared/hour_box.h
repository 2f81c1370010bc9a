#pragma once
// The hour boxes of the planner, the quick reminder and the alarm pop-up:
// what the user types ("1430", "9", "14:37", "9.30", "14:5") made into the
// stored form of a time of day, and a text that is no time refused when
// the box is left, rather than changed into another hour.
#include <QString>
#include <QTime>
#include <functional>

class QComboBox;

// "HH:MM:SS" for a text of digits (FormatearHoraHMS: 1430 -> 14:30:00, 9 ->
// 09:00:00), or of one to three numbers of one or two digits separated by
// ":", "." or "h" (9:5 -> 09:05:00, 14.30 -> 14:30:00). Any other text is
// left as typed, so that it is refused as no time rather than read as
// another one.
QString normalizeTypedTime(const QString& text);

// The time of day a normalised text holds; invalid when it holds none
// ("25:61:00", letters, nothing).
QTime typedTime(const QString& text);

// The hour box's refusal: the message naming what the box holds, and the
// focus back in the box with its text selected.
void showBadHourMessage(QComboBox* box);

// What every hour box does: its whole text is selected as it takes the
// focus, so that the hour typed replaces the one shown. On leaving, the
// form's own handler runs (it normalises the text); then a text that is no
// time of day is shown in the box as typed, refused with a message, and
// the focus goes back to the box with the text selected. An empty box is
// left to the save to judge. A box switched off or hidden under the focus
// (an edit cancelled, its window closing) is left alone, and so is one
// left for the window's cancel button with the mouse (giving_up.h).
// `tellRefusal`, when given, is handed the showing of the refusal, for a
// window that must know a box of its own is running (it runs the function
// it is given).
void followHourBoxRules(QComboBox* box, std::function<void()> lostFocus,
                        std::function<void(const std::function<void()>&)> tellRefusal = {});
