#include "platform/widgets/monthview.h"

#include "platform/widgets/day_calendar.h"
#include "platform/widgets/typed_date.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCharFormat>
#include <algorithm>

namespace platform {

namespace {

// Two weeks either side of a month hold every day its page can show (six
// whole weeks), whatever weekday the month starts on.
constexpr int kDaysAround = 14;

QDate firstOfMonth(const QDate& d) { return QDate(d.year(), d.month(), 1); }

} // namespace

MonthView::MonthView(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    value_ = selStart_ = selEnd_ = QDate::currentDate();
    build(1);
}

void MonthView::build(int columns)
{
    for (QCalendarWidget* c : calendars_)
        delete c;
    calendars_.clear();
    for (int i = 0; i < columns; ++i) {
        QCalendarWidget* cal = newDayCalendar(this);
        cal->setFirstDayOfWeek(Qt::Sunday);
        cal->setGridVisible(false);
        layout()->addWidget(cal);
        calendars_.push_back(cal);
        if (auto* view = cal->findChild<QTableView*>())
            view->viewport()->installEventFilter(this);
        connect(cal, &QCalendarWidget::clicked, this, [this, i](const QDate& d) { userPicked(d, i); });
        connect(cal, &QCalendarWidget::selectionChanged, this, [this, cal] {
            if (dragging_ && multiSelect_) {
                const QDate d = cal->selectedDate();
                if (!anchor_.isValid())
                    anchor_ = d; // the press itself selected the anchor day
                selStart_ = std::min(anchor_, d);
                selEnd_ = std::max(anchor_, d);
                paintFormats();
            }
        });
        connect(cal, &QCalendarWidget::currentPageChanged, this, [this, i](int year, int month) {
            if (!syncing_)
                showPages(QDate(year, month, 1), i);
        });
    }
    // The new columns show the same day and range.
    const QDate start = selStart_, end = selEnd_;
    setValue(value_);
    selStart_ = start;
    selEnd_ = end;
    paintFormats();
}

void MonthView::showPages(const QDate& month, int column)
{
    if (calendars_.empty())
        return;
    const int last = MonthColumns() - 1;
    const QCalendarWidget* any = calendars_.front();
    const QDate earliest = firstOfMonth(any->minimumDate());
    const QDate latest = firstOfMonth(any->maximumDate()).addMonths(-last);
    const QDate first = std::clamp(firstOfMonth(month).addMonths(-column), earliest, latest);
    syncing_ = true;
    for (int i = 0; i <= last; ++i) {
        const QDate page = first.addMonths(i);
        QCalendarWidget* c = calendars_[size_t(i)];
        if (c->yearShown() != page.year() || c->monthShown() != page.month())
            c->setCurrentPage(page.year(), page.month());
    }
    syncing_ = false;
    paintFormats();
}

void MonthView::setMonthColumns(int columns)
{
    build(std::clamp(columns, 1, 2));
}

void MonthView::setValue(const QDate& date)
{
    if (!date.isValid())
        return;
    // The day the calendars show, which is no day they do not hold.
    value_ = selStart_ = selEnd_ = std::clamp(date, TypedDate::firstDate(), TypedDate::lastDate());
    // Selecting a day turns each calendar to its month: the pages are set
    // once, together, afterwards.
    syncing_ = true;
    for (QCalendarWidget* c : calendars_) {
        const QSignalBlocker quiet(c);
        c->setSelectedDate(value_);
    }
    syncing_ = false;
    showPages(value_, 0);
}

void MonthView::setMultiSelect(bool on)
{
    multiSelect_ = on;
    if (!on)
        selStart_ = selEnd_ = value_;
    paintFormats();
}

void MonthView::setSelRange(const QDate& a, const QDate& b)
{
    if (!a.isValid())
        return;
    setValue(a);
    if (multiSelect_ && b.isValid() && b != a) {
        selStart_ = std::min(a, b);
        selEnd_ = std::max(a, b);
        paintFormats();
    }
}

void MonthView::setDayBold(const QDate& date, bool bold)
{
    if (bold)
        bold_.insert(date);
    else
        bold_.remove(date);
    paintFormats();
}

void MonthView::clearBoldDays()
{
    bold_.clear();
    paintFormats();
}

QCalendarWidget* MonthView::calendar(int column) const
{
    return column >= 0 && column < MonthColumns() ? calendars_[column] : nullptr;
}

// Each page is painted afresh: the marks it held for the page shown before
// go, and only the days it can show now are marked.
void MonthView::paintFormats()
{
    const bool range = multiSelect_ && selStart_.isValid() && selStart_ != selEnd_;
    const QColor marked = palette().highlight().color().lighter(160);
    for (QCalendarWidget* c : calendars_) {
        c->setDateTextFormat(QDate(), QTextCharFormat()); // resets all
        const QDate month(c->yearShown(), c->monthShown(), 1);
        const QDate last = month.addMonths(1).addDays(kDaysAround);
        for (QDate d = month.addDays(-kDaysAround); d <= last; d = d.addDays(1)) {
            const bool bold = bold_.contains(d);
            const bool inRange = range && d >= selStart_ && d <= selEnd_;
            if (!bold && !inRange)
                continue;
            QTextCharFormat f;
            if (bold)
                f.setFontWeight(QFont::Bold);
            if (inRange)
                f.setBackground(marked);
            c->setDateTextFormat(d, f);
        }
    }
}

void MonthView::userPicked(const QDate& date, int column)
{
    value_ = date;
    if (multiSelect_ && anchor_.isValid()) {
        selStart_ = std::min(anchor_, date);
        selEnd_ = std::max(anchor_, date);
    } else {
        selStart_ = selEnd_ = date;
    }
    anchor_ = QDate();
    // Every column on the same day; the one clicked shows its month and
    // the others the months beside it.
    syncing_ = true;
    for (QCalendarWidget* c : calendars_) {
        const QSignalBlocker quiet(c);
        c->setSelectedDate(date);
    }
    syncing_ = false;
    showPages(date, column);
    emit DateClick(date);
    emit SelChange(selStart_, selEnd_);
}

QDate MonthView::dateOfIndex(const QCalendarWidget* cal, int row, int day) const
{
    // Rows show whole weeks: a high day number near the top belongs to the
    // month before, a low one near the bottom to the month after.
    const QDate first(cal->yearShown(), cal->monthShown(), 1);
    if (day < 1)
        return {};
    QDate month = first;
    if (row <= 2 && day > 20)
        month = first.addMonths(-1);
    else if (row >= 4 && day < 15)
        month = first.addMonths(1);
    return QDate(month.year(), month.month(), day);
}

bool MonthView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        dragging_ = true;
        anchor_ = QDate();
        break;
    case QEvent::MouseMove:
        // The calendar marks the pressed cell current but selects nothing
        // until the pointer moves or is released: take the anchor from the
        // current cell before the first move changes the selection.
        if (dragging_ && !anchor_.isValid()) {
            for (QCalendarWidget* c : calendars_) {
                auto* view = c->findChild<QTableView*>();
                if (view && view->viewport() == watched)
                    anchor_ = dateOfIndex(c, view->currentIndex().row(),
                                          view->model()->data(view->currentIndex()).toInt());
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
