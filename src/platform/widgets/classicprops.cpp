/*
 * Gives Qt widgets the classic control properties: Tag and Locked held as dynamic properties,
 * maximum length, text selection, list items and their data, check value, stacking order and
 * background. Each function chooses its behaviour by qobject_cast on the widget's kind and does
 * nothing, or returns 0 or empty, for kinds it does not handle. List functions that take an index
 * throw WidgetError for an index outside the list. Locking combos and buttons relies on an event
 * filter that rereads the Locked property on every event, so a later setLocked only has to flip
 * the property.
 */
#include "platform/widgets/classicprops.h"

#include "platform/widgets/widgeterror.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

namespace {

// The names of dynamic properties stored on the widget itself, so the values need no side table
// and go away with the widget.
const char* const kTag = "Tag";
const char* const kLocked = "Locked";

// Swallows the user's attempts to change a locked combo or check box while
// letting focus and tooltips through.
class LockFilter : public QObject {
public:
    using QObject::QObject;
    // Reads the Locked property of the object being filtered, not of the widget that owns the
    // filter, so an editable combo's text part needs its own copy of the property; because it
    // checks on each event, unlocking leaves the filter installed and just lets events through.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->property(kLocked).toBool())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        // Key presses are swallowed whole, so keys cannot change a locked combo's pick or press a
        // locked button.
        case QEvent::KeyPress:
            return true;
        default:
            return false;
        }
    }
};

void checkIndex(int index, int count)
{
    // Valid indexes run from 0 to count - 1; a widget that holds no list has a count of 0, so
    // every index fails for it.
    if (index < 0 || index >= count)
        throw WidgetError(ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

} // namespace

// A null widget reads as an empty tag and is ignored when set.
QString Tag(const QWidget* w) { return w ? w->property(kTag).toString() : QString(); }
void setTag(QWidget* w, const QString& tag) { if (w) w->setProperty(kTag, tag); }

bool Locked(const QWidget* w) { return w && w->property(kLocked).toBool(); }

void setLocked(QWidget* w, bool locked)
{
    if (!w)
        return;
    w->setProperty(kLocked, locked);
    // Text and spin boxes have a read-only mode that still lets the user select and copy, so
    // Locked maps straight onto it.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(locked);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setReadOnly(locked);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setReadOnly(locked);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->setReadOnly(locked);
    else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) {
        // Combos and buttons have no read-only mode, so their input is filtered instead; an
        // editable combo's text part is also made read-only.
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            c->lineEdit()->setReadOnly(locked);
        // The marker property keeps repeated setLocked calls from stacking filters; the filter is
        // a child of the widget and is deleted with it.
        if (!w->property("LockFilterInstalled").toBool()) {
            w->setProperty("LockFilterInstalled", true);
            auto* f = new LockFilter(w);
            w->installEventFilter(f);
            // The combo's text part receives its own mouse and key events, so the same filter is
            // installed on it too.
            if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) {
                c->lineEdit()->setProperty(kLocked, locked);
                c->lineEdit()->installEventFilter(f);
            }
        }
        // Kept in step on every call, since the filter on the text part reads the text part's own
        // property.
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            c->lineEdit()->setProperty(kLocked, locked);
    }
}

int MaxLength(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->maxLength() >= 32767 ? 0 : e->maxLength();
    return 0;
}

void setMaxLength(QWidget* w, int length)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setMaxLength(length > 0 ? length : 32767);
}

namespace {

// The selection of an editable combo box is that of its text part, as in
// the classic combo boxes; the combo itself has the focus and no selection.
template <class W>
W* textPart(W* w)
{
    if (auto* c = qobject_cast<const QComboBox*>(w); c && c->lineEdit())
        return c->lineEdit();
    return w;
}

} // namespace

int SelStart(const QWidget* w)
{
    w = textPart(w);
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->textCursor().selectionStart();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->textCursor().selectionStart();
    return 0;
}

void setSelStart(QWidget* w, int start)
{
    w = textPart(w);
    // As in the classic boxes, moving the start drops the selection.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->deselect();
        e->setCursorPosition(std::clamp(start, 0, int(e->text().size())));
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        QTextCursor c = t->textCursor();
        // A document's character count includes its closing paragraph separator, so the last valid
        // position is count - 1, and an empty box clamps every start to 0.
        c.setPosition(std::clamp(start, 0, t->document()->characterCount() - 1));
        t->setTextCursor(c);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor c = p->textCursor();
        c.setPosition(std::clamp(start, 0, p->document()->characterCount() - 1));
        p->setTextCursor(c);
    }
}

int SelLength(const QWidget* w)
{
    w = textPart(w);
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->selectedText().size();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->textCursor().selectionEnd() - t->textCursor().selectionStart();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->textCursor().selectionEnd() - p->textCursor().selectionStart();
    return 0;
}

void setSelLength(QWidget* w, int length)
{
    w = textPart(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const int start = SelStart(w);
        // The length is cut to what lies after the start: in "abcdef" with the caret at 4, a
        // length of 10 selects "ef".
        e->setSelection(start, std::clamp(length, 0, int(e->text().size()) - start));
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        QTextCursor c = t->textCursor();
        const int start = c.selectionStart();
        // The anchor goes back to the selection start before extending, so an earlier selection is
        // replaced, not grown; a negative length leaves an empty selection at the start.
        c.setPosition(start);
        c.setPosition(std::clamp(start + length, start, t->document()->characterCount() - 1), QTextCursor::KeepAnchor);
        t->setTextCursor(c);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor c = p->textCursor();
        const int start = c.selectionStart();
        c.setPosition(start);
        c.setPosition(std::clamp(start + length, start, p->document()->characterCount() - 1), QTextCursor::KeepAnchor);
        p->setTextCursor(c);
    }
}

QString SelText(const QWidget* w)
{
    w = textPart(w);
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->selectedText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->textCursor().selectedText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->textCursor().selectedText();
    return {};
}

QString crlfLines(const QString& text)
{
    QString out;
    // Reserves an extra sixteenth of the length for line breaks that grow to two characters.
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A lone CR, a lone LF and a CR LF pair each become one CR LF; the pair is consumed in one
        // step so it is not doubled. Example: "a\rb\nc\r\nd" gives "a\r\nb\r\nc\r\nd".
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString MultiLineText(const QWidget* w)
{
    // Only the multi-line boxes have their breaks converted; line edits and labels give their text
    // as it stands.
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return crlfLines(t->toPlainText());
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return crlfLines(p->toPlainText());
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return {};
}

int ListCount(const QWidget* w)
{
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->count();
    if (auto* l = qobject_cast<const QListWidget*>(w))
        return l->count();
    return 0;
}

QString List(const QWidget* w, int index)
{
    // For a widget that is neither a combo nor a list widget the count is 0, so checkIndex throws
    // before the list-widget cast below is reached; the same holds in setList, ItemData,
    // setItemData and RemoveItem.
    checkIndex(index, ListCount(w));
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->itemText(index);
    return qobject_cast<const QListWidget*>(w)->item(index)->text();
}

void setList(QWidget* w, int index, const QString& text)
{
    checkIndex(index, ListCount(w));
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setItemText(index, text);
    else
        qobject_cast<QListWidget*>(w)->item(index)->setText(text);
}

int ListIndex(const QWidget* w)
{
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentIndex();
    if (auto* l = qobject_cast<const QListWidget*>(w))
        return l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : -1;
    return -1;
}

void setListIndex(QWidget* w, int index)
{
    // -1 is always accepted and clears the pick; any other index must exist.
    if (index != -1)
        checkIndex(index, ListCount(w));
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(index);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->setCurrentRow(index);
        // Clearing the selection as well makes ListIndex read -1, since it counts only a selected
        // current item.
        if (index == -1)
            l->clearSelection();
    }
}

void AddItem(QWidget* w, const QString& text, int index)
{
    // -1 appends; 0 up to the count inserts, the count itself meaning after the last item.
    if (index != -1 && (index < 0 || index > ListCount(w)))
        throw WidgetError(ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Adding must not change what an editable combo shows.
        const QString shown = c->currentText();
        const int cur = c->currentIndex();
        // Signals stay blocked while the list changes, so adding items emits no index or text
        // change from the box.
        c->blockSignals(true);
        if (index == -1)
            c->addItem(text);
        else
            c->insertItem(index, text);
        // When nothing was picked, the pick is put back to none and an editable box gets its shown
        // text back, since inserting into a box can make an item current.
        if (cur == -1) {
            c->setCurrentIndex(-1);
            if (c->isEditable())
                c->setEditText(shown);
        }
        c->blockSignals(false);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (index == -1)
            l->addItem(text);
        else
            l->insertItem(index, text);
    }
}

void AddItems(QWidget* w, const QStringList& texts)
{
    if (texts.isEmpty())
        return;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QString shown = c->currentText();
        const int cur = c->currentIndex();
        c->blockSignals(true);
        // An empty box takes the texts as its whole model: one list, where
        // the box's own model would make an item object of each text.
        // Filled again (after Clear), that list is replaced whole.
        auto* lista = qobject_cast<QStringListModel*>(c->model());
        // Only a model owned by this box is refilled or replaced; a model set on it from elsewhere
        // keeps its items and has the texts appended.
        if (c->count() == 0 && lista && lista->parent() == c)
            lista->setStringList(texts);
        else if (c->count() == 0 && qobject_cast<QStandardItemModel*>(c->model()) && c->model()->parent() == c)
            c->setModel(new QStringListModel(texts, c));
        else
            c->addItems(texts);
        if (cur == -1) {
            c->setCurrentIndex(-1);
            if (c->isEditable())
                c->setEditText(shown);
        }
        c->blockSignals(false);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->addItems(texts);
    }
}

void RemoveItem(QWidget* w, int index)
{
    checkIndex(index, ListCount(w));
    // A list widget's takeItem gives up the item without freeing it, so it is deleted here.
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->removeItem(index);
    else if (auto* l = qobject_cast<QListWidget*>(w))
        delete l->takeItem(index);
}

void Clear(QWidget* w)
{
    // Empties a list's items or a line edit's text; any other widget is left unchanged.
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->clear();
    else if (auto* l = qobject_cast<QListWidget*>(w))
        l->clear();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->clear();
}

QVariant ItemData(const QWidget* w, int index)
{
    checkIndex(index, ListCount(w));
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->itemData(index);
    // Item data is kept under Qt::UserRole in both kinds, the role QComboBox::itemData reads by
    // default, so both kinds store it the same way.
    return qobject_cast<const QListWidget*>(w)->item(index)->data(Qt::UserRole);
}

void setItemData(QWidget* w, int index, const QVariant& data)
{
    checkIndex(index, ListCount(w));
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setItemData(index, data);
    else
        qobject_cast<QListWidget*>(w)->item(index)->setData(Qt::UserRole, data);
}

int CheckValue(const QWidget* w)
{
    auto* c = qobject_cast<const QCheckBox*>(w);
    if (!c)
        return 0;
    // Unchecked, checked and partially checked read as 0, 1 and 2.
    switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void setCheckValue(QWidget* w, int value)
{
    auto* c = qobject_cast<QCheckBox*>(w);
    if (!c)
        return;
    // Only 0, 1 and 2 are accepted for a check box; anything else throws WidgetError.
    if (value < 0 || value > 2)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    // The box is made tristate before the partial state is set so it can show it; setting 0 or 1
    // later leaves tristate on.
    if (value == 2)
        c->setTristate(true);
    c->setCheckState(value == 1 ? Qt::Checked : (value == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
}

void ZOrder(QWidget* w, int position)
{
    if (!w)
        return;
    // 1 sends the widget behind its siblings; 0 or any other value brings it to the front.
    if (position == 1)
        w->lower();
    else
        w->raise();
}

void fillBackground(QWidget* w, const QColor& color)
{
    // The widget must not be null. The Window role holds the background colour, and auto-fill
    // makes the widget paint it instead of letting its parent show through.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace platform
