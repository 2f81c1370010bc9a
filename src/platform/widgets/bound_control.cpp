#include "platform/widgets/bound_control.h"

#include "platform/widgets/classicprops.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/one_line_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace platform {

namespace {

// The edit field of a one-line box, or null for any other control.
QLineEdit* oneLineField(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->isEditable() ? c->lineEdit() : nullptr;
    return nullptr;
}

} // namespace

BoundControl::BoundControl(QWidget* control, const QString& field)
    : control_(control), field_(field), watcher_(std::make_unique<QObject>())
{
    // A bound box may show a row before its window is first shown.
    keepOnOneLine(oneLineField(control));
    loaded_ = state();
    watchUser();
}

BoundControl::~BoundControl() = default;

// The signals Qt sends only for the user's own edits: typing and pasting in
// a box (a multi-line box records them as undo steps, which setting its text
// from code never does), a pick in a list, a click on a check box, a change
// in a date picker's box or pop-up.
void BoundControl::watchUser()
{
    QWidget* w = control_.data();
    QObject* context = watcher_.get();
    const auto mark = [this] { userChanged_ = true; };
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QObject::connect(e, &QLineEdit::textEdited, context, mark);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QObject::connect(c, &QComboBox::activated, context, mark);
        if (QLineEdit* editor = c->lineEdit())
            QObject::connect(editor, &QLineEdit::textEdited, context, mark);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        QObject::connect(t->document(), &QTextDocument::undoCommandAdded, context, mark);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        QObject::connect(p->document(), &QTextDocument::undoCommandAdded, context, mark);
    } else if (auto* d = qobject_cast<DatePicker*>(w)) {
        QObject::connect(d, &DatePicker::Change, context, mark);
        QObject::connect(d, &DatePicker::Click, context, mark);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QObject::connect(b, &QAbstractButton::clicked, context, mark);
    }
}

bool BoundControl::isDatePicker() const
{
    return qobject_cast<DatePicker*>(control_.data()) != nullptr;
}

QVariant BoundControl::state() const
{
    QWidget* w = control_.data();
    if (!w)
        return {};
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* b = qobject_cast<QCheckBox*>(w))
        return int(b->checkState());
    if (auto* d = qobject_cast<DatePicker*>(w))
        return d->Value();
    return {};
}

void BoundControl::setText(const QString& text)
{
    QWidget* w = control_.data();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        e->setCursorPosition(0);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) {
            c->setEditText(text);
        } else {
            c->setCurrentIndex(c->findText(text, Qt::MatchFixedString));
        }
    }
}

void BoundControl::show(const db::Variant& value)
{
    QWidget* w = control_.data();
    if (!w)
        return;
    if (auto* b = qobject_cast<QCheckBox*>(w)) {
        b->setCheckState(!value.isNull() && !value.isEmpty() && value.toBool() ? Qt::Checked : Qt::Unchecked);
        markClean();
    } else if (auto* d = qobject_cast<DatePicker*>(w)) {
        bool ok = false;
        const QDate date = value.isNull() || value.isEmpty() ? QDate() : value.toDate(&ok);
        d->setValue(ok && date.isValid() ? QVariant(date) : QVariant());
        markClean();
    } else {
        setText(value.isNull() || value.isEmpty() ? QString() : value.toString());
        markClean();
    }
}

bool BoundControl::isOneLineBox() const { return keptOnOneLine(oneLineField(control_.data())); }

void BoundControl::showBlank()
{
    QWidget* w = control_.data();
    if (!w)
        return;
    if (auto* b = qobject_cast<QCheckBox*>(w))
        b->setCheckState(Qt::Unchecked);
    else if (!qobject_cast<DatePicker*>(w))
        setText(QString());
    markClean();
}

bool BoundControl::changed(bool editing) const
{
    return alive() && (editing || userChanged_) && state() != loaded_;
}

void BoundControl::markClean()
{
    loaded_ = state();
    userChanged_ = false;
}

db::Variant BoundControl::value() const
{
    QWidget* w = control_.data();
    if (auto* b = qobject_cast<QCheckBox*>(w))
        return db::Variant(b->checkState() == Qt::Checked);
    if (auto* d = qobject_cast<DatePicker*>(w))
        return d->isNull() ? db::Variant::null() : db::Variant(d->date());
    QString text = state().toString();
    if (text.isEmpty())
        return db::Variant::null();
    // A multi-line box separates its lines with CR LF, as the classic
    // multi-line text box held them; the box itself keeps bare line feeds.
    if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        text = crlfLines(text);
    return db::Variant(text);
}

} // namespace platform
