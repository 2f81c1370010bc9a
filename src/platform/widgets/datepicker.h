#pragma once
// A date box that can hold "no date": with CheckBox on, an unchecked box
// beside the date means no date; without it, an empty box does. Value is a
// QVariant: a QDate, or a null QVariant for no date, so the box can later be
// bound to a field that may be Null.
#include <QDate>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QDateEdit;

namespace platform {

class DatePicker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant Value READ Value WRITE setValue NOTIFY valueChanged USER true)
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QVariant Value() const;
    bool isNull() const { return !Value().isValid(); }
    QDate date() const; // invalid when there is no date
    // A null or invalid value clears the date; from code no Change is
    // emitted, only valueChanged.
    void setValue(const QVariant& value);

    bool CheckBox() const { return checkBox_ != nullptr && checkBoxOn_; }
    void setCheckBox(bool on);

    QDateEdit* dateEdit() const { return edit_; }
    QCheckBox* checkWidget() const { return checkBox_; }

signals:
    void Change();     // the user changed the value
    void Click();      // the user picked from the pop-up or toggled the box
    void GotFocus();
    void LostFocus();
    void valueChanged(const QVariant& value); // every change, for binding

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void userChanged();
    void showNull(bool null);

    QCheckBox* checkBox_ = nullptr;
    QDateEdit* edit_ = nullptr;
    bool checkBoxOn_ = false;
    bool null_ = false;
    bool fromCode_ = false;
    QVariant last_;
};

} // namespace platform
