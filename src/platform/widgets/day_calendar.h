#pragma once
// A month calendar in Spanish that holds the days a date box takes, from
// 01/01/0100 to 31/12/9999: its year box goes no further, and the days it
// shows outside them cannot be picked. Every calendar of the program is one.
#include <QCalendarWidget>

namespace platform {

QCalendarWidget* newDayCalendar(QWidget* parent);

} // namespace platform
