#pragma once
// A date box that can hold "no date": with CheckBox on, an unchecked box
// beside the date means no date; without it, an empty box does. Value is a
// QVariant: a QDate, or a null QVariant for no date, so the box can later be
// bound to a field that may be Null.
//
// The date is typed (DateBox) or picked from the drop-down calendar. The
// value is what the box shows: what is typed becomes the value as soon as
// it is a whole date, and while the text is anything else (half typed, or
// no date) Value() and date() answer no date, never the one shown before.
// The text is judged when the person leaves the box or presses Enter, and
// before a command of the window reads its boxes (giving_up.h): a text
// that is no date (31/02/2026, a missing part, a year the field cannot
// hold) is refused with a message and the focus stays in the box; nothing
// typed is ever turned into another date. Giving the edit up (the window's
// cancel button or its close box) judges nothing.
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
    bool isNull() const { return null_; }
    QDate date() const; // invalid when there is no date
    // A null or invalid value clears the date; from code no Change is
    // emitted, only valueChanged. What was typed and not yet taken goes.
    void setValue(const QVariant& value);

    bool CheckBox() const { return checkBoxOn_; }
    void setCheckBox(bool on);

    // A day chosen as from the drop-down calendar: the user's change.
    void pickDate(const QDate& date);
    // Takes what was typed: true when it is a date, or nothing where no
    // date is allowed; false, after a message and with the focus kept in
    // the box, when it is no date.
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
    void typed();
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
    QDate date_; // the date shown; kept while unchecked, to come back
    QVariant last_;
};

} // namespace platform
