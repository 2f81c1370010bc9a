#pragma once
// Controls placed in twips and moved by twips, as the classic resize code
// of a form does (Width = Width + dX). Each control's place is kept in
// twips, so many small moves never drift by the rounding of twips to
// pixels; the widget always shows the rounded place.
#include <QHash>
#include <QPointer>
#include <QRect>

class QWidget;

namespace platform {

class TwipsLayout {
public:
    // Puts the control at left, top with that size (all twips).
    void place(QWidget* control, int left, int top, int width, int height);
    // Adds the deltas to the control's place; a control never placed here
    // starts from its current geometry.
    void shift(QWidget* control, int dLeft, int dTop, int dWidth = 0, int dHeight = 0);
    // The control's place in twips (its geometry when never placed here).
    QRect rect(QWidget* control) const;
    void setLeft(QWidget* control, int left);
    void setTop(QWidget* control, int top);
    void setWidth(QWidget* control, int width);
    void setHeight(QWidget* control, int height);
    // Forgets every control (their window was rebuilt).
    void clear() { places_.clear(); }

private:
    void apply(QWidget* control, const QRect& twips);
    QHash<QWidget*, QRect> places_;
};

} // namespace platform
