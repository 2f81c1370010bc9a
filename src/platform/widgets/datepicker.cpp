#include "platform/widgets/datepicker.h"

#include "platform/forms/control_keys.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/text_locale.h"
#include "platform/widgets/date_box.h"
#include "platform/widgets/giving_up.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QStringList>

namespace platform {

namespace {

constexpr int kKeyReturn = 13;
constexpr int kCritical = 16;

// What the person is typing, while the box has not taken it yet.
enum class Typing { None, Date, NoDate, Unfinished };

Typing typing(const DateBox* edit, bool checkBoxOn)
{
    if (!edit->edited())
        return Typing::None;
    const TypedDate& t = edit->typed();
    if (t.complete())
        return Typing::Date;
    // An emptied box is no date where no date is allowed; anything else is
    // a text that is not yet a whole date.
    return t.state() == TypedDate::State::Empty && !checkBoxOn ? Typing::NoDate : Typing::Unfinished;
}

// Each thing that keeps the text from being a date, a line each.
QString whatIsWrong(const TypedDate::Faults& f)
{
    QStringList lines;
    if (f.shape)
        lines << QStringLiteral("Ingrese la fecha como dia/mes/año. ej: 14/12/1990");
    if (f.day)
        lines << QStringLiteral("El dia debe estar entre 1 y 31.");
    if (f.month)
        lines << QStringLiteral("El mes debe estar entre 1 y 12.");
    if (f.year)
        lines << QStringLiteral("El año debe estar entre %1 y %2.").arg(TypedDate::kFirstYear).arg(TypedDate::kLastYear);
    if (f.shortMonth.isValid())
        lines << QStringLiteral("El dia debe estar entre 1 y %1 en %2.")
                     .arg(f.shortMonth.daysInMonth())
                     .arg(formatDate(f.shortMonth, QStringLiteral("MMMM 'de' yyyy")));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

DatePicker::DatePicker(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    checkBox_ = new QCheckBox(this);
    checkBox_->setVisible(false);
    edit_ = new DateBox(this);
    layout->addWidget(checkBox_);
    layout->addWidget(edit_, 1);
    setFocusProxy(edit_);
    date_ = today();
    showValue();
    last_ = Value();

    edit_->setLeaveCheck([this] { return commitTyped(); });
    judgeBeforeCommands(edit_, [this] { return commitTyped(); });
    // Enter reaches the window's default button before the box sees it:
    // what was typed is judged first, and a refused text keeps the key.
    onKeyDown(edit_, [this](int& keyCode, int) {
        if (keyCode == kKeyReturn && !commitTyped())
            keyCode = 0;
    });
    connect(edit_, &DateBox::picked, this, [this](QDate d) { pickDate(d); });
    connect(edit_, &DateBox::focusEntered, this, [this](Qt::FocusReason r) { entered(r); });
    connect(edit_, &DateBox::focusLeft, this, [this](Qt::FocusReason r) { left(r); });
    connect(checkBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (fromCode_)
            return;
        null_ = !on;
        showValue();
        userChanged();
        emit Click();
    });
}

QVariant DatePicker::Value() const
{
    const QDate d = date();
    return d.isValid() ? QVariant(d) : QVariant();
}

QDate DatePicker::date() const
{
    switch (typing(edit_, checkBoxOn_)) {
    case Typing::Date: return edit_->typed().date();
    case Typing::NoDate:
    case Typing::Unfinished: return {};
    case Typing::None: break;
    }
    return null_ ? QDate() : date_;
}

bool DatePicker::isNull() const
{
    switch (typing(edit_, checkBoxOn_)) {
    case Typing::Date: return false;
    case Typing::NoDate: return true;
    case Typing::Unfinished:
    case Typing::None: break;
    }
    return null_;
}

QComboBox* DatePicker::editor() const { return edit_; }

void DatePicker::setValue(const QVariant& value)
{
    QDate d;
    if (value.isValid() && !value.isNull())
        d = value.toDate();
    null_ = !d.isValid();
    if (d.isValid())
        date_ = d;
    showValue();
    if (Value() != last_) {
        last_ = Value();
        emit valueChanged(last_);
    }
}

void DatePicker::setCheckBox(bool on)
{
    checkBoxOn_ = on;
    checkBox_->setVisible(on);
    showValue();
}

void DatePicker::pickDate(const QDate& date)
{
    if (!date.isValid())
        return;
    null_ = false;
    date_ = date;
    showValue();
    userChanged();
    emit Click();
}

// Shows the value: the date, or for no date an empty box (without a check
// box) or the last date greyed out behind an unchecked box.
void DatePicker::showValue()
{
    const bool wasCode = fromCode_;
    fromCode_ = true;
    if (!date_.isValid())
        date_ = today();
    if (checkBoxOn_) {
        checkBox_->setChecked(!null_);
        edit_->setEnabled(!null_);
        edit_->showDate(date_);
    } else {
        edit_->setEnabled(true);
        edit_->showDate(null_ ? QDate() : date_);
    }
    fromCode_ = wasCode;
}

bool DatePicker::commitTyped()
{
    if (!edit_->edited())
        return true;
    const TypedDate& t = edit_->typed();
    switch (t.state()) {
    case TypedDate::State::Valid:
        null_ = false;
        date_ = t.date();
        break;
    case TypedDate::State::Empty:
        null_ = true;
        break;
    case TypedDate::State::Invalid:
    case TypedDate::State::OutOfRange:
        refuse(whatIsWrong(t.faults()));
        return false;
    }
    showValue();
    userChanged();
    return true;
}

void DatePicker::refuse(const QString& why)
{
    refusing_ = true;
    MsgBox(QStringLiteral("ERROR: ") + edit_->typed().text() + QStringLiteral(" no es una Fecha valida.\r\n") + why,
           kCritical, QStringLiteral("Error de Datos.."));
    if (edit_->isEnabled() && edit_->isVisible())
        edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectWhole();
    refusing_ = false;
}

void DatePicker::entered(Qt::FocusReason reason)
{
    if (!refusing_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        emit GotFocus();
}

// Losing activation or opening the calendar is not leaving the box. A box
// switched off or hidden under the focus (an edit cancelled, its window
// closing) drops what was typed and keeps the value taken before; giving
// the edit up judges nothing.
void DatePicker::left(Qt::FocusReason reason)
{
    if (refusing_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    const QPointer<DatePicker> self(this);
    judgeLeaving(
        edit_, reason,
        [self] {
            DatePicker* p = self.data();
            if (!p)
                return true;
            if (p->edit_->isEnabled() && p->edit_->isVisible() && p->window()->isVisible())
                return p->commitTyped();
            if (p->edit_->edited())
                p->showValue();
            return true;
        },
        [self] {
            if (self)
                emit self->LostFocus();
        });
}

void DatePicker::userChanged()
{
    const QVariant v = Value();
    if (v == last_)
        return;
    last_ = v;
    emit valueChanged(v);
    emit Change();
}

} // namespace platform
