#include "planner/activity_fields.h"

#include "platform/db/recordset.h"
#include "platform/db/variant.h"

int activityWeek(const QDate& day)
{
    const QDate first(day.year(), 1, 1);
    const int sundayOffset = first.dayOfWeek() % 7; // Sunday 0 ... Saturday 6
    return (day.dayOfYear() - 1 + sundayOffset) / 7 + 1;
}

QDate activityWeekSunday(int week, int year)
{
    const QDate first(year, 1, 1);
    return first.addDays(-(first.dayOfWeek() % 7) + 7 * qint64(week - 1));
}

void setActivityDateFields(db::Recordset& rs, const QDate& day)
{
    rs.Fields(QStringLiteral("ACT_SEM")).setValue(db::Variant::integerValue(activityWeek(day)));
    rs.Fields(QStringLiteral("ACT_DIA")).setValue(db::Variant::integerValue(day.day()));
    rs.Fields(QStringLiteral("ACT_MES")).setValue(db::Variant::integerValue(day.month()));
    rs.Fields(QStringLiteral("ACT_AÑO")).setValue(db::Variant::integerValue(day.year()));
    // They follow the day the row ends up on: the one written here, or the
    // one another window (the alarm, the planner) stored meanwhile.
    rs.WriteTogether({QStringLiteral("ACT_FECHA")},
                     {QStringLiteral("ACT_SEM"), QStringLiteral("ACT_DIA"), QStringLiteral("ACT_MES"),
                      QStringLiteral("ACT_AÑO")});
}
