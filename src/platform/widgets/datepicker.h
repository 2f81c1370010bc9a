#pragma once
// A date box that can hold "no date": with CheckBox on, an unchecked box
// beside the date means no date; without it, an empty box does. Value is a
// QVariant: a QDate, or a null QVariant for no date, so the box can later be
// bound to a field that may be Null.
//
// The date is typed (DateBox) or picked from the drop-down calendar.
// Value() and date() answer what the box shows: while the person types, the
// date typed once it is a whole date, and no date while the text is
// anything else (half typed, or no date), never the one shown before.
// The text is judged when the person leaves the box or presses Enter, and
// before a command of the window reads its boxes (giving_up.h): a text
// that is no date (31/02/2026, a missing part, a year the field cannot
// hold) is refused with a message and the focus stays in the box; nothing
// typed is ever turned into another date. Giving the edit up (the window's
// cancel button or its close box) judges nothing.
//
// The rest of the window hears of a typed date (Change, valueChanged) only
// once it is taken, as the box is judged: a date passes through other
// whole dates as it is typed (31 typed over the day of 20/03/2024 reads
// 31/03/2024 on the way to 31/02/2024), and what follows the box (a
// calendar, a range, a weekday label, the bound field) must not move to
// them, nor to a date that is then refused.
#include <QDate>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QComboBox;

namespace platform {

class DateBox;

class DatePicker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant Value READ Value WRITE setValue NOTIFY valueChanged USER true)
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QVariant Value() const;
    bool isNull() const;
    QDate date() const; // invalid when there is no date
    // A null or invalid value clears the date; from code no Change is
    // emitted, only valueChanged. What was typed and not yet taken goes.
    void setValue(const QVariant& value);

    bool CheckBox() const { return checkBoxOn_; }
    void setCheckBox(bool on);

    // A day chosen as from the drop-down calendar: the user's change.
    void pickDate(const QDate& date);
    // Takes what was typed, and tells the window when that changed the
    // value: true when it is a date, or nothing where no date is allowed;
    // false, after a message and with the focus kept in the box, when it is
    // no date (the value stays the one taken before).
    bool commitTyped();

    // The box the date is typed into (the focus proxy).
    QComboBox* editor() const;
    QCheckBox* checkWidget() const { return checkBox_; }

signals:
    void Change();     // the user changed the value
    void Click();      // the user picked from the pop-up or toggled the box
    void GotFocus();
    void LostFocus();
    void valueChanged(const QVariant& value); // every change, for binding

private:
    void entered(Qt::FocusReason reason);
    void left(Qt::FocusReason reason);
    void refuse(const QString& why);
    void showValue();
    void userChanged();

    QCheckBox* checkBox_ = nullptr;
    DateBox* edit_ = nullptr;
    bool checkBoxOn_ = false;
    bool null_ = false;
    bool fromCode_ = false;
    bool refusing_ = false;
    // The value taken last (what the window has been told), whatever the
    // person is typing over it; the date is kept while unchecked, to come
    // back.
    QDate date_;
    QVariant last_;
};

} // namespace platform
