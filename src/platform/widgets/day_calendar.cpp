/*
 * Builds the drop-down month calendar for date boxes, in the program's text locale, with no
 * week-number column, limited to the days TypedDate accepts.
 */
#include "platform/widgets/day_calendar.h"

#include "platform/text_locale.h"
#include "platform/widgets/typed_date.h"

namespace platform {

QCalendarWidget* newDayCalendar(QWidget* parent)
{
    auto* cal = new QCalendarWidget(parent);
    cal->setLocale(textLocale());
    cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    cal->setDateRange(TypedDate::firstDate(), TypedDate::lastDate());
    return cal;
}

} // namespace platform
