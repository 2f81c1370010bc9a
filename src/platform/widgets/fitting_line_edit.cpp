#include "platform/widgets/fitting_line_edit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

namespace {

// Room the text has inside the box: what the style leaves inside the frame,
// less the margins the box keeps on each side of its text.
int roomFor(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect inside = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    // QLineEdit keeps two pixels of its own on each side of the text.
    return inside.width() - margins.left() - margins.right() - 4;
}

} // namespace

FittingLineEdit::FittingLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    asked_ = font().pointSizeF();
    connect(this, &QLineEdit::textChanged, this, [this] { fit(); });
}

void FittingLineEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // A style sheet set again hands the box the font it already shows,
    // which is not a new size asked for.
    if (event->type() == QEvent::FontChange && !fitting_ && !(fitted_ && font() == *fitted_)) {
        asked_ = font().pointSizeF();
        fit();
    }
}

void FittingLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fit();
}

void FittingLineEdit::fit()
{
    if (fitting_ || asked_ <= 0)
        return;
    fitting_ = true;
    QFont f = font();
    f.setPointSizeF(asked_);
    const int room = roomFor(*this);
    // Down by quarter points; a box too small for any size keeps the
    // smallest, which still shows more of the text than the size asked for.
    while (f.pointSizeF() > 1.0 && QFontMetrics(f).horizontalAdvance(text()) > room)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    if (f != font())
        setFont(f);
    fitted_ = f;
    // Scrolled to its start, so nothing is hidden at the left.
    setCursorPosition(0);
    fitting_ = false;
}

} // namespace platform
