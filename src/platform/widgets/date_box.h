#pragma once
// The box a date is typed into, with its drop-down calendar. The text
// follows TypedDate key by key: the box never rewrites a part by itself,
// moves on by itself or clamps what was typed. Right goes to the next
// part and Left to the previous one; Tab and Shift+Tab leave the box from
// any part, as they leave every other box. Whether what was typed is
// a date is for the owner to judge (DatePicker), through the leave check.
#include "platform/widgets/typed_date.h"

#include <QComboBox>
#include <functional>

class QCalendarWidget;

namespace platform {

class DateBox : public QComboBox {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // Shows a date (an invalid one: an empty box), dropping what was typed.
    void showDate(const QDate& date);
    const TypedDate& typed() const { return typed_; }
    // The person has typed since the box last showed a date.
    bool edited() const { return edited_; }
    // Everything selected, as on entering the box: typing starts afresh.
    void selectWhole();

    // Asked before the person leaves the box by Tab or confirms it with
    // Enter: false keeps the focus in the box (the check has said why).
    void setLeaveCheck(std::function<bool()> check) { leaveCheck_ = std::move(check); }

    QCalendarWidget* calendar() const { return calendar_; }
    void showPopup() override;
    void hidePopup() override;

signals:
    void typedChanged();            // the person changed the text
    void picked(const QDate& date); // a day chosen in the calendar
    void focusEntered(Qt::FocusReason reason);
    void focusLeft(Qt::FocusReason reason);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool editKey(QKeyEvent* e); // true when the key was one for the text
    void paste(const QString& text);
    void render();
    void afterEdit();

    TypedDate typed_;
    bool edited_ = false;
    bool clickGaveFocus_ = false;
    std::function<bool()> leaveCheck_;
    QCalendarWidget* calendar_ = nullptr;
};

} // namespace platform
