/*
 * Two stacked arrow buttons that step a number, kept in value_ and clamped between Min and Max in
 * whichever order they are set. A buddy line edit shows the value, and its text is read back by
 * Value, so typed numbers are where the next step starts. A click steps and then emits UpClick or
 * DownClick; setValue emits Change only when the stored value changes.
 */
#include "platform/widgets/updown.h"

#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    // With auto-repeat, holding an arrow sends repeated clicks, so each one steps.
    up_->setAutoRepeat(true);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setAutoRepeat(true);
    // The usual pair: two narrow arrows stacked, as tall together as the box
    // they step, not two full-size buttons.
    for (QToolButton* arrow : {up_, down_}) {
        // Ignored lets the layout squeeze the arrows into the widget's own fixed size.
        arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // Clicking an arrow leaves the keyboard focus in the buddy.
        arrow->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(arrow);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The step comes before the signal, so handlers already see the new value.
    connect(up_, &QToolButton::clicked, this, [this] { stepUp(); emit UpClick(); });
    connect(down_, &QToolButton::clicked, this, [this] { stepDown(); emit DownClick(); });
}

void UpDown::setBuddy(QLineEdit* buddy)
{
    buddy_ = buddy;
    // The buddy's text is overwritten with the current value when it is attached.
    if (buddy_)
        buddy_->setText(QString::number(value_));
    // The height follows the new buddy.
    updateGeometry();
}

QSize UpDown::sizeHint() const
{
    const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Without a buddy, the arrows are twice as tall as they are wide.
    const int height = buddy_ ? buddy_->sizeHint().height() : 2 * width;
    return {width, height};
}

QSize UpDown::minimumSizeHint() const { return sizeHint(); }

void UpDown::setMin(int v)
{
    min_ = v;
    // Min may be above Max; setValue clamps again and rewrites the buddy.
    if (value_ < std::min(min_, max_) || value_ > std::max(min_, max_))
        setValue(value_);
}

void UpDown::setMax(int v)
{
    max_ = v;
    if (value_ < std::min(min_, max_) || value_ > std::max(min_, max_))
        setValue(value_);
}

int UpDown::Value() const
{
    if (buddy_) {
        bool ok = false;
        // For a range of 0 to 10, a buddy showing "25" reads as 10; text that is not a number
        // falls back to value_.
        const int v = buddy_->text().trimmed().toInt(&ok);
        if (ok)
            return std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    }
    return value_;
}

void UpDown::setValue(int v)
{
    const int clamped = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    const bool changed = clamped != value_;
    value_ = clamped;
    if (buddy_)
        buddy_->setText(QString::number(value_));
    if (changed)
        emit Change();
}

void UpDown::step(int delta)
{
    // Min may exceed Max: the arrows then count the other way.
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // With Min 10 and Max 0, value 5 and an increment of 1, the up arrow gives 4.
    int v = Value() + (min_ <= max_ ? delta : -delta);
    // Wrapping jumps to the other end without carrying the remainder: 0 to 10 at 10, plus 3, gives
    // 0.
    if (v > hi)
        v = wrap_ ? lo : hi;
    else if (v < lo)
        v = wrap_ ? hi : lo;
    setValue(v);
}

void UpDown::stepUp() { step(increment_); }
void UpDown::stepDown() { step(-increment_); }

} // namespace platform
