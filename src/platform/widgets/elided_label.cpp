/*
 * Paints a plain-text label cut short at its end when it is too wide. shownText measures the room
 * inside the margins and indent, and paintEvent hands painting back to QLabel whenever nothing was
 * cut.
 */
#include "platform/widgets/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace platform {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    // It shows data (a user's name), never markup.
    setTextFormat(Qt::PlainText);
    setText(text);
}

QString ElidedLabel::shownText() const
{
    // The indent counts once, and a negative indent adds nothing. Room below zero is treated as
    // zero.
    const int room = contentsRect().width() - 2 * margin() - (indent() > 0 ? indent() : 0);
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(room, 0));
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

} // namespace platform
