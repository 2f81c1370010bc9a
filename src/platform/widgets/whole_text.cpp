#include "platform/widgets/whole_text.h"

#include "platform/widgets/classicprops.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <functional>

namespace platform {

namespace {

const char* const kWaiting = "SelectingOnRelease";

QLineEdit* fieldOf(QWidget* box)
{
    if (auto* e = qobject_cast<QLineEdit*>(box))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->lineEdit();
    return nullptr;
}

// Whether an event brings the person's next key or press to the box: a
// selection owed to the box must be made before it.
bool comesBeforeTheSelection(QEvent::Type type)
{
    switch (type) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// A selection the box is owed once the event under way has been handled.
// It is made then, or at once when a key or a press of the mouse reaches
// the box first: keys typed in the same breath as the click or the Tab
// that gave the focus (a person typing ahead of a busy program) go over
// the selection, and are never undone by it.
class OwedSelection : public QObject {
public:
    OwedSelection(QWidget* box, std::function<void()> select) : QObject(box), box_(box), select_(std::move(select))
    {
        // Keys go to the widget with the focus: the box, or the list whose
        // edit field it is. Watched one by one: a filter installed on the
        // whole application while it hands on an event would see that
        // event again.
        watched_ << box;
        if (QLineEdit* field = fieldOf(box); field && field != box)
            watched_ << field;
        if (auto* list = qobject_cast<QComboBox*>(box->parentWidget()); list && list->lineEdit() == box)
            watched_ << list;
        for (QWidget* w : std::as_const(watched_))
            w->installEventFilter(this);
        QMetaObject::invokeMethod(this, [this] { settle(); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (comesBeforeTheSelection(event->type()))
            settle();
        return false;
    }

private:
    void settle()
    {
        if (settled_)
            return;
        settled_ = true;
        for (QWidget* w : std::as_const(watched_))
            if (w)
                w->removeEventFilter(this);
        deleteLater();
        if (box_ && box_->hasFocus())
            select_();
    }

    QPointer<QWidget> box_;
    QList<QPointer<QWidget>> watched_;
    std::function<void()> select_;
    bool settled_ = false;
};

// Waits for the release of the button that gave the field the focus, once;
// the selection it then owes is made as OwedSelection makes it (this one
// already watches the field, and a filter installed on the field while it
// hands on the release would see the release again).
class SelectOnRelease : public QObject {
public:
    explicit SelectOnRelease(QLineEdit* field) : QObject(field), field_(field)
    {
        field->setProperty(kWaiting, true);
        field->installEventFilter(this);
    }
    ~SelectOnRelease() override
    {
        // Through the parent as a plain object: this may go while the field
        // itself is being destroyed, when it is no line edit any more.
        if (QObject* field = parent())
            field->setProperty(kWaiting, false);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (owed_)
                break;
            // After the field has handled the release itself, or before a
            // key that comes first.
            if (field_->hasSelectedText()) {
                done();
                break;
            }
            owed_ = true;
            if (auto* list = qobject_cast<QComboBox*>(field_->parentWidget()); list && list->lineEdit() == field_) {
                list_ = list;
                list->installEventFilter(this);
            }
            QMetaObject::invokeMethod(this, [this] { settle(); }, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            done();
            break;
        default:
            if (owed_ && comesBeforeTheSelection(event->type()))
                settle();
            break;
        }
        return false;
    }

private:
    void settle()
    {
        if (!owed_)
            return;
        done();
        if (field_ && field_->hasFocus())
            field_->selectAll();
    }
    void done()
    {
        owed_ = false;
        if (field_)
            field_->removeEventFilter(this);
        if (list_)
            list_->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QLineEdit> field_;
    QPointer<QComboBox> list_;
    bool owed_ = false;
};

// Follows whether the focus last arrived by a press of the mouse that has
// not been released yet.
class FocusClickWatcher : public QObject {
public:
    using QObject::QObject;
    bool clickUnderWay() const { return underWay_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            underWay_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        else if (event->type() == QEvent::MouseButtonRelease)
            underWay_ = false;
        return false;
    }

private:
    bool underWay_ = false;
};

QPointer<FocusClickWatcher>& watcher()
{
    static QPointer<FocusClickWatcher> w;
    return w;
}

} // namespace

void selectWholeText(QWidget* box)
{
    QLineEdit* field = fieldOf(box);
    if (!field) {
        setSelStart(box, 0);
        setSelLength(box, 1 << 30);
        return;
    }
    field->selectAll();
    if (watcher() && watcher()->clickUnderWay() && !field->property(kWaiting).toBool())
        new SelectOnRelease(field);
}

void selectWholeTextSoon(QWidget* box)
{
    if (box)
        new OwedSelection(box, [b = QPointer<QWidget>(box)] {
            if (b)
                selectWholeText(b);
        });
}

void watchFocusClicks()
{
    if (watcher() || !qApp)
        return;
    watcher() = new FocusClickWatcher(qApp);
    qApp->installEventFilter(watcher());
}

} // namespace platform
