#include "platform/widgets/date_box.h"

#include "platform/forms/focus.h"

#include "platform/services/clock.h"
#include "platform/widgets/day_calendar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>

namespace platform {

DateBox::DateBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Every character reaches the text through the keys handled here.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->setDragEnabled(false);
    lineEdit()->setAcceptDrops(false);
    lineEdit()->installEventFilter(this);

    calendar_ = newDayCalendar(this);
    calendar_->setWindowFlags(Qt::Popup);
    calendar_->hide();
    auto chosen = [this](QDate d) {
        hidePopup();
        emit picked(d);
    };
    connect(calendar_, &QCalendarWidget::clicked, this, chosen);
    connect(calendar_, &QCalendarWidget::activated, this, chosen);
    render();
}

void DateBox::showDate(const QDate& date)
{
    typed_.load(date);
    edited_ = false;
    render();
}

void DateBox::selectWhole()
{
    typed_.selectAll();
    render();
}

void DateBox::render()
{
    QLineEdit* edit = lineEdit();
    const QString text = typed_.text();
    if (edit->text() != text)
        edit->setText(text);
    // A line edit paints its selection even without the focus: a box the
    // user is not in shows no selection, or every date of a form would
    // look selected.
    if (typed_.selectionLength() > 0 && hasFocus())
        edit->setSelection(typed_.selectionStart(), typed_.selectionLength());
    else
        edit->setCursorPosition(typed_.cursor());
}

void DateBox::afterEdit()
{
    edited_ = true;
    render();
    emit typedChanged();
}

// ---- keys ------------------------------------------------------------------

bool DateBox::event(QEvent* e)
{
    // Tab leaves the box from any part, as it leaves every other box (the
    // next box, not the year, gets what is typed next); leaving asks the
    // owner first. Right and Left move between the parts.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        if (tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && leaveCheck_ && !leaveCheck_())
            return true;
    }
    return QComboBox::event(e);
}

void DateBox::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Confirms what was typed; the window's default button still gets it.
        if (leaveCheck_)
            leaveCheck_();
        e->ignore();
        return;
    case Qt::Key_Escape:
        e->ignore();
        return;
    case Qt::Key_F4:
        if (mods == Qt::NoModifier) {
            showPopup();
            return;
        }
        break;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (mods == Qt::AltModifier && e->key() == Qt::Key_Down) {
            showPopup();
            return;
        }
        if (mods == Qt::NoModifier) {
            if (typed_.step(e->key() == Qt::Key_Up ? 1 : -1))
                afterEdit();
            return;
        }
        break;
    default:
        break;
    }
    if (editKey(e))
        return;
    // Shortcuts and keys of no use to a date go on to the window.
    e->ignore();
}

bool DateBox::editKey(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    if (e->matches(QKeySequence::Paste)) {
        paste(QApplication::clipboard()->text());
        return true;
    }
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut)) {
        QApplication::clipboard()->setText(lineEdit()->selectedText().isEmpty() ? typed_.text()
                                                                                : lineEdit()->selectedText());
        if (e->matches(QKeySequence::Cut)) {
            typed_.deleteKey();
            afterEdit();
        }
        return true;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectWhole();
        return true;
    }
    if (mods != Qt::NoModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_Left:
        typed_.previous();
        render();
        return true;
    case Qt::Key_Right:
        typed_.next();
        render();
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Shift+Home or Shift+End selects the whole text, to type over it.
        if (shift)
            typed_.selectAll();
        else
            typed_.selectPart(e->key() == Qt::Key_Home ? TypedDate::Day : TypedDate::Year);
        render();
        return true;
    case Qt::Key_Backspace:
        typed_.backspace();
        afterEdit();
        return true;
    case Qt::Key_Delete:
        typed_.deleteKey();
        afterEdit();
        return true;
    default:
        break;
    }
    const QString text = e->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    bool used = false;
    for (QChar c : text)
        used = typed_.type(c) || used;
    if (used)
        afterEdit();
    return true; // a letter typed into a date is dropped, not passed on
}

// A pasted date replaces the whole text, as if it had been typed.
void DateBox::paste(const QString& text)
{
    typed_.selectAll();
    for (QChar c : text.trimmed())
        typed_.type(c);
    afterEdit();
}

// ---- focus and mouse ------------------------------------------------------

void DateBox::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    // Entering the box selects all of it; a click that enters it does too,
    // rather than placing the caret inside a part. Coming back with its
    // window leaves the selection as it was.
    const bool entering = focusEntersBox(this, e);
    if (entering) {
        clickGaveFocus_ = e->reason() == Qt::MouseFocusReason;
        typed_.selectAll();
    }
    render();
    if (entering)
        emit focusEntered(e->reason());
}

void DateBox::focusOutEvent(QFocusEvent* e)
{
    focusEntersBox(this, e);
    QComboBox::focusOutEvent(e);
    render();
    emit focusLeft(e->reason());
}

void DateBox::wheelEvent(QWheelEvent* e) { e->ignore(); }

bool DateBox::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != lineEdit() || e->type() != QEvent::MouseButtonRelease)
        return QComboBox::eventFilter(watched, e);
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::MiddleButton)
        return true; // no text pasted past the rules of the parts
    if (m->button() != Qt::LeftButton)
        return false;
    // A click in a box that already had the focus selects the part
    // clicked; a drag over more than one part selects them all.
    QLineEdit* edit = lineEdit();
    if (clickGaveFocus_) {
        typed_.selectAll();
    } else if (edit->hasSelectedText()) {
        const int from = edit->selectionStart();
        const int last = from + int(edit->selectedText().size()) - 1;
        if (typed_.partAt(from) == typed_.partAt(last))
            typed_.selectPart(typed_.partAt(from));
        else
            typed_.selectAll();
    } else {
        typed_.selectPart(typed_.partAt(edit->cursorPositionAt(m->position().toPoint())));
    }
    clickGaveFocus_ = false;
    render();
    return false;
}

// ---- the calendar ----------------------------------------------------------

void DateBox::showPopup()
{
    clickGaveFocus_ = false;
    const QDate shown = typed_.state() == TypedDate::State::Valid ? typed_.date() : today();
    calendar_->setSelectedDate(shown);
    calendar_->adjustSize();
    const QSize size = calendar_->sizeHint();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        if (at.y() + size.height() > room.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - size.width())));
    }
    calendar_->move(at);
    calendar_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DateBox::hidePopup() { calendar_->hide(); }

} // namespace platform
