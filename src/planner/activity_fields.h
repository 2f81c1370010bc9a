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

// ACT_SEM, ACT_DIA, ACT_MES and ACT_AÑO of the row being added or edited,
// written together with ACT_FECHA.
void setActivityDateFields(db::Recordset& rs, const QDate& day);
