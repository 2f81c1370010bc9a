/*
 * Makes a plain-text box put its cursor after its text when focus arrives by Tab or Shift+Tab, so
 * typing continues the text. typeAfterTextOnTab installs a filter whose parent is the box, so the
 * filter is deleted with the box.
 */
#include "platform/widgets/text_after_prefix.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace platform {

namespace {

class CursorAtEndOnTab : public QObject {
public:
    explicit CursorAtEndOnTab(QPlainTextEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus from the mouse or other causes leaves the cursor where it was placed.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                box_->moveCursor(QTextCursor::End);
        }
        // The event is never consumed, so the box still handles its own focus-in.
        return false;
    }

private:
    QPlainTextEdit* box_;
};

} // namespace

void typeAfterTextOnTab(QPlainTextEdit* box)
{
    // A null box is ignored.
    if (box)
        box->installEventFilter(new CursorAtEndOnTab(box));
}

} // namespace platform
