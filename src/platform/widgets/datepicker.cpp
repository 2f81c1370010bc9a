#include "platform/widgets/datepicker.h"

#include "platform/text_locale.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLocale>

namespace platform {

namespace {
// The earliest date stands for "no date" when there is no check box; the
// box then shows blank (its special value text).
const QDate kNullSentinel(1753, 1, 1);
} // namespace

DatePicker::DatePicker(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    checkBox_ = new QCheckBox(this);
    checkBox_->setVisible(false);
    edit_ = new QDateEdit(this);
    edit_->setCalendarPopup(true);
    edit_->setLocale(textLocale());
    edit_->calendarWidget()->setLocale(textLocale());
    edit_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit_->setMinimumDate(kNullSentinel);
    edit_->setSpecialValueText(QStringLiteral(" "));
    edit_->setDate(QDate::currentDate());
    layout->addWidget(checkBox_);
    layout->addWidget(edit_, 1);
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    last_ = Value();

    connect(edit_, &QDateEdit::dateChanged, this, [this] {
        if (fromCode_)
            return;
        if (null_ && edit_->date() != kNullSentinel)
            null_ = false; // typing a date into a blank box fills it
        userChanged();
    });
    connect(edit_->calendarWidget(), &QCalendarWidget::clicked, this, [this] {
        if (null_) {
            null_ = false;
            showNull(false);
        }
        emit Click();
    });
    connect(checkBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (fromCode_)
            return;
        null_ = !on;
        showNull(null_);
        userChanged();
        emit Click();
    });
}

QVariant DatePicker::Value() const
{
    if (null_)
        return QVariant();
    const QDate d = edit_->date();
    return d == kNullSentinel ? QVariant() : QVariant(d);
}

QDate DatePicker::date() const
{
    const QVariant v = Value();
    return v.isValid() ? v.toDate() : QDate();
}

void DatePicker::setValue(const QVariant& value)
{
    QDate d;
    if (value.isValid() && !value.isNull())
        d = value.toDate();
    fromCode_ = true;
    null_ = !d.isValid();
    if (d.isValid())
        edit_->setDate(d);
    showNull(null_);
    fromCode_ = false;
    if (Value() != last_) {
        last_ = Value();
        emit valueChanged(last_);
    }
}

void DatePicker::setCheckBox(bool on)
{
    checkBoxOn_ = on;
    checkBox_->setVisible(on);
    fromCode_ = true;
    showNull(null_);
    fromCode_ = false;
}

void DatePicker::showNull(bool null)
{
    const bool wasCode = fromCode_;
    fromCode_ = true;
    if (checkBoxOn_) {
        checkBox_->setChecked(!null);
        edit_->setEnabled(!null);
        if (!null && edit_->date() == kNullSentinel)
            edit_->setDate(QDate::currentDate());
    } else if (null) {
        edit_->setDate(kNullSentinel);
    } else if (edit_->date() == kNullSentinel) {
        edit_->setDate(QDate::currentDate());
    }
    fromCode_ = wasCode;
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

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_) {
        if (event->type() == QEvent::FocusIn) {
            const auto r = static_cast<QFocusEvent*>(event)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                emit GotFocus();
        } else if (event->type() == QEvent::FocusOut) {
            // Losing activation or opening the calendar pop-up is not
            // leaving the box.
            const auto r = static_cast<QFocusEvent*>(event)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                emit LostFocus();
        } else if (event->type() == QEvent::KeyPress && !checkBoxOn_) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Delete || k->key() == Qt::Key_Backspace) {
                // Deleting in a box without a check box empties it.
                null_ = true;
                showNull(true);
                userChanged();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
