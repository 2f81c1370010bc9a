#pragma once
// Where an activity goes in the planner's agenda grid and what its cell
// says: the quarter-hour row of its start, the column of its day in each
// span, the week row of a day in a month calendar, and the cell's colour
// and state. Kept apart from the form so the placement rules can be read
// (and checked) on their own.
#include <QDate>
#include <QString>
#include <QTime>

// The agenda's spans, as GL_VistaPlanificador holds them.
enum AgendaSpan : int { SpanDay = 1, SpanWeek = 7, SpanMonth = 31, SpanCalendar = 311 };

// Row of the quarter hour that holds a start time: 1 for 00:00 to 00:14,
// 96 for 23:45 to 23:59.
int agendaRow(const QTime& start);
// Weekday with Sunday 1 and Saturday 7.
int weekdayFromSunday(const QDate& day);
// Column of a day: 1 in the day span, the weekday in the week span and in
// the calendar, the day of the month in the month span.
int agendaColumn(int span, const QDate& day);
// Week row (1 to 6) of a day in the calendar of its month, whose first row
// holds the 1st under its weekday.
int calendarRow(const QDate& day);
// The number a calendar cell starts with (its day), 0 for a blank cell.
int cellDayNumber(const QString& cellText);

// Background of an activity's cell by the first character of its priority
// ("0", "1", "2"); -1 leaves the layout's colour.
int priorityColor(const QString& priority);

enum class ActivityState { Coming, Past, Done };
// Done overrides the date; an activity is past when its day is before
// today, or is today and starts before now.
ActivityState activityState(const QDate& day, const QTime& start, bool done, const QDateTime& now);

// One line of an hour cell: "HH:MM:SS - text", the first line of the cell
// led by six blanks that leave room for the state picture.
QString agendaLine(const QTime& start, const QString& text, bool first);
