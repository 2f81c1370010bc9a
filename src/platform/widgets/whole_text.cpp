#include "platform/widgets/whole_text.h"

#include "platform/widgets/classicprops.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>

namespace platform {

namespace {

const char* const kWaiting = "SelectingOnRelease";

// Waits for the release of the button that gave the field the focus, once.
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
            // After the field has handled the release itself.
            if (!field_->hasSelectedText())
                QMetaObject::invokeMethod(
                    field_, [f = QPointer<QLineEdit>(field_)] {
                        if (f && f->hasFocus())
                            f->selectAll();
                    },
                    Qt::QueuedConnection);
            deleteLater();
            break;
        case QEvent::FocusOut:
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QLineEdit> field_;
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

QLineEdit* fieldOf(QWidget* box)
{
    if (auto* e = qobject_cast<QLineEdit*>(box))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->lineEdit();
    return nullptr;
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

void watchFocusClicks()
{
    if (watcher() || !qApp)
        return;
    watcher() = new FocusClickWatcher(qApp);
    qApp->installEventFilter(watcher());
}

} // namespace platform
