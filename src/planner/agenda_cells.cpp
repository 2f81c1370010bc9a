/*
 * Places an activity in the agenda grid and styles its cell, each function working from the start
 * time, the day and the span alone. The row and column functions give where the cell goes, and the
 * colour, state and line functions give what it shows.
 */
#include "planner/agenda_cells.h"

#include "platform/widgets/colors.h"

int agendaRow(const QTime& start)
{
    const int m = start.minute();
    // Minutes 0 to 14 give offset 1, and each of 15, 30 and 45 passed adds one: 10:30 gives 40 + 1
    // + 1 + 1 + 0 = row 43.
    return 4 * start.hour() + 1 + (m > 14) + (m > 29) + (m > 44);
}

// Qt numbers Monday 1 to Sunday 7; the modulo turns Sunday into 0 before the shift.
int weekdayFromSunday(const QDate& day) { return day.dayOfWeek() % 7 + 1; }

int agendaColumn(int span, const QDate& day)
{
    switch (span) {
    case SpanDay: return 1;
    case SpanMonth: return day.day();
    default: return weekdayFromSunday(day);
    }
}

int calendarRow(const QDate& day)
{
    const int firstWeekday = weekdayFromSunday(QDate(day.year(), day.month(), 1));
    // If the 1st is a Wednesday (4), day 1 gives (1 + 4 - 2) / 7 + 1 = 1 and Sunday the 5th gives
    // 7 / 7 + 1 = 2.
    return (day.day() + firstWeekday - 2) / 7 + 1;
}

int cellDayNumber(const QString& cellText)
{
    int n = 0;
    // At most two leading digits are read, and a non-digit stops the count, so "7 text" gives 7
    // and a cell starting with a blank gives 0.
    for (const QChar c : cellText.left(2)) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

int priorityColor(const QString& priority)
{
    // An empty priority gives a null character, which matches no level and so returns -1.
    const QChar level = priority.isEmpty() ? QChar() : priority.at(0);
    if (level == u'0')
        return platform::RGB(192, 255, 192);
    if (level == u'1')
        return platform::RGB(255, 255, 192);
    if (level == u'2')
        return platform::RGB(255, 192, 128);
    return -1;
}

ActivityState activityState(const QDate& day, const QTime& start, bool done, const QDateTime& now)
{
    if (done)
        return ActivityState::Done;
    const bool past = day < now.date() || (day == now.date() && start < now.time());
    return past ? ActivityState::Past : ActivityState::Coming;
}

QString agendaLine(const QTime& start, const QString& text, bool first)
{
    const QString line = start.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" - ") + text;
    // Later lines start with CRLF so that they can be appended to the cell's text.
    return first ? QStringLiteral("      ") + line : QStringLiteral("\r\n") + line;
}
