#include "platform/widgets/monthview.h"

#include "platform/text_locale.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QTableView>
#include <QTextCharFormat>
#include <algorithm>

namespace platform {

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
        auto* cal = new QCalendarWidget(this);
        cal->setLocale(textLocale());
        cal->setFirstDayOfWeek(Qt::Sunday);
        cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        cal->setGridVisible(false);
        layout()->addWidget(cal);
        calendars_.push_back(cal);
        if (auto* view = cal->findChild<QTableView*>())
            view->viewport()->installEventFilter(this);
        connect(cal, &QCalendarWidget::clicked, this, [this](const QDate& d) { userPicked(d); });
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
        connect(cal, &QCalendarWidget::currentPageChanged, this, [this, i](int, int) { syncPages(i); });
    }
    setValue(value_);
    paintFormats();
}

void MonthView::syncPages(int from)
{
    if (syncing_ || calendars_.size() < 2)
        return;
    syncing_ = true;
    const QCalendarWidget* src = calendars_[from];
    const QDate first(src->yearShown(), src->monthShown(), 1);
    for (size_t i = 0; i < calendars_.size(); ++i) {
        const QDate d = first.addMonths(static_cast<int>(i) - from);
        calendars_[i]->setCurrentPage(d.year(), d.month());
    }
    syncing_ = false;
}

void MonthView::setMonthColumns(int columns)
{
    build(std::clamp(columns, 1, 2));
}

void MonthView::setValue(const QDate& date)
{
    if (!date.isValid())
        return;
    value_ = selStart_ = selEnd_ = date;
    syncing_ = true;
    for (size_t i = 0; i < calendars_.size(); ++i) {
        QCalendarWidget* c = calendars_[i];
        const bool b = c->blockSignals(true);
        c->setSelectedDate(date);
        const QDate page = date.addMonths(static_cast<int>(i));
        c->setCurrentPage(page.year(), page.month());
        c->blockSignals(b);
    }
    syncing_ = false;
    paintFormats();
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
    if (multiSelect_ && b.isValid()) {
        selStart_ = std::min(a, b);
        selEnd_ = std::max(a, b);
    }
    paintFormats();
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

void MonthView::paintFormats()
{
    for (QCalendarWidget* c : calendars_) {
        c->setDateTextFormat(QDate(), QTextCharFormat()); // resets all
        for (const QDate& d : bold_) {
            QTextCharFormat f;
            f.setFontWeight(QFont::Bold);
            c->setDateTextFormat(d, f);
        }
        if (multiSelect_ && selStart_.isValid() && selStart_ != selEnd_) {
            for (QDate d = selStart_; d <= selEnd_; d = d.addDays(1)) {
                QTextCharFormat f = c->dateTextFormat(d);
                f.setBackground(palette().highlight().color().lighter(160));
                c->setDateTextFormat(d, f);
            }
        }
    }
}

void MonthView::userPicked(const QDate& date)
{
    value_ = date;
    if (multiSelect_ && anchor_.isValid()) {
        selStart_ = std::min(anchor_, date);
        selEnd_ = std::max(anchor_, date);
    } else {
        selStart_ = selEnd_ = date;
    }
    anchor_ = QDate();
    // Keep every column on the same day.
    for (QCalendarWidget* c : calendars_) {
        const bool b = c->blockSignals(true);
        c->setSelectedDate(date);
        c->blockSignals(b);
    }
    paintFormats();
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
