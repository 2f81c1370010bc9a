#pragma once
// The fields of an activity row that are worked out from its day rather
// than typed: the agenda grid's day, week, month and year queries read them,
// so every writer of DActividad fills them the same way.
#include <QDate>

namespace db {
class Recordset;
}

// Week of the year with weeks beginning on Sunday, the week holding
// 1 January being week 1: 1 + the Sundays after 1 January up to and
// including the day. Runs from 1 to 54.
int activityWeek(const QDate& day);

// The Sunday that begins week `week` of `year`, counted as activityWeek
// counts: week 1 begins on the Sunday on or before 1 January, so the last
// week of a year and the first of the next may be the same seven days.
QDate activityWeekSunday(int week, int year);

// ACT_SEM, ACT_DIA, ACT_MES and ACT_AÑO of the row being added or edited,
// written together with ACT_FECHA.
void setActivityDateFields(db::Recordset& rs, const QDate& day);
