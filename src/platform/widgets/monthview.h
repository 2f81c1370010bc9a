#pragma once
// A month calendar of one or two months side by side, in Spanish, with
// bold days and, when MultiSelect is on, a range of days chosen by dragging.
// The columns always show a month and the ones after it. Only the days the
// pages show carry a mark, painted again as a page turns: a range costs what
// the calendars show, never what it spans.
#include <QDate>
#include <QSet>
#include <QWidget>
#include <vector>

class QCalendarWidget;

namespace platform {

class MonthView : public QWidget {
    Q_OBJECT
public:
    explicit MonthView(QWidget* parent = nullptr);

    QDate Value() const { return value_; }
    // Setting the value from code selects that single day and emits nothing.
    void setValue(const QDate& date);

    int MonthColumns() const { return static_cast<int>(calendars_.size()); }
    void setMonthColumns(int columns); // 1 or 2

    bool MultiSelect() const { return multiSelect_; }
    void setMultiSelect(bool on);
    QDate SelStart() const { return selStart_; }
    QDate SelEnd() const { return selEnd_; }
    // Selects a range (in either order); without MultiSelect only the start
    // day is taken.
    void setSelRange(const QDate& a, const QDate& b);

    bool DayBold(const QDate& date) const { return bold_.contains(date); }
    void setDayBold(const QDate& date, bool bold);
    void clearBoldDays();

    QCalendarWidget* calendar(int column = 0) const;

signals:
    void DateClick(const QDate& date);
    void SelChange(const QDate& start, const QDate& end);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(int columns);
    void paintFormats();
    void userPicked(const QDate& date, int column);
    // Shows the month of `month` in `column` and the months around it in
    // the other columns, within the months the calendars hold.
    void showPages(const QDate& month, int column);
    QDate dateOfIndex(const QCalendarWidget* cal, int row, int day) const;

    std::vector<QCalendarWidget*> calendars_;
    QDate value_, selStart_, selEnd_, anchor_;
    QSet<QDate> bold_;
    bool multiSelect_ = false;
    bool dragging_ = false;
    bool syncing_ = false;
};

} // namespace platform
