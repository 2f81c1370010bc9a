/*
 * Every setter goes through shift, which reads the control's stored twips rectangle, adds the
 * deltas, and hands the result to apply, which stores it and sets the widget's rounded pixel
 * geometry.
 */
#include "platform/forms/twips_layout.h"

#include "platform/twips.h"

#include <QWidget>

namespace platform {

void TwipsLayout::apply(QWidget* control, const QRect& twips)
{
    // The exact twips are kept, so the next shift adds to them and not to the rounded pixels.
    places_.insert(control, twips);
    control->setGeometry(tw(twips.x(), twips.y(), twips.width(), twips.height()));
}

QRect TwipsLayout::rect(QWidget* control) const
{
    if (!control)
        return {};
    const auto it = places_.constFind(control);
    if (it != places_.constEnd())
        return *it;
    const QRect g = control->geometry();
    // A control never placed starts from its pixels converted back: at 15 twips per pixel, an x of
    // 7 pixels becomes 105 twips.
    return QRect(toTwips(g.x()), toTwips(g.y()), toTwips(g.width()), toTwips(g.height()));
}

void TwipsLayout::place(QWidget* control, int left, int top, int width, int height)
{
    if (control)
        apply(control, QRect(left, top, width, height));
}

void TwipsLayout::shift(QWidget* control, int dLeft, int dTop, int dWidth, int dHeight)
{
    if (!control)
        return;
    const QRect r = rect(control);
    apply(control, QRect(r.x() + dLeft, r.y() + dTop, r.width() + dWidth, r.height() + dHeight));
}

void TwipsLayout::setLeft(QWidget* control, int left)
{
    if (control)
        shift(control, left - rect(control).x(), 0);
}

void TwipsLayout::setTop(QWidget* control, int top)
{
    if (control)
        shift(control, 0, top - rect(control).y());
}

void TwipsLayout::setWidth(QWidget* control, int width)
{
    if (control)
        shift(control, 0, 0, width - rect(control).width());
}

void TwipsLayout::setHeight(QWidget* control, int height)
{
    if (control)
        shift(control, 0, 0, 0, height - rect(control).height());
}

} // namespace platform
