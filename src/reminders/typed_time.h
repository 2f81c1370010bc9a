#pragma once
// The hour boxes of the reminder windows: what the user types ("1430",
// "9", "14:37") made into the stored form of a time of day.
#include <QString>
#include <QTime>

// "HH:MM:SS" for a text of digits and colons (1430 -> 14:30:00, 9 ->
// 09:00:00). Any other text is left as typed, so that it is refused as no
// time rather than read as midnight.
QString normalizeTypedTime(const QString& text);

// The time of day a normalised text holds; invalid when it holds none
// ("25:61:00", letters, nothing).
QTime typedTime(const QString& text);
