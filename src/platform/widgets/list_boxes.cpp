#include "platform/widgets/list_boxes.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace platform {

namespace {

const char* const kSelectOnRelease = "SelectOnRelease";

QComboBox* editableList(QObject* o)
{
    auto* list = qobject_cast<QComboBox*>(o);
    return list && list->isEditable() && list->lineEdit() ? list : nullptr;
}

// The list whose edit field this is, if any.
QComboBox* listOfField(QObject* o)
{
    auto* field = qobject_cast<QLineEdit*>(o);
    if (!field)
        return nullptr;
    QComboBox* list = editableList(field->parent());
    return list && list->lineEdit() == field ? list : nullptr;
}

// Selecting has to wait until the focus has settled: the form's own
// got-focus handler may still put a proposal in, and a click goes on to
// place the cursor after the focus arrived. While the button that gave the
// focus is down, the selection waits for its release.
void selectWhenSettled(const QPointer<QComboBox>& list)
{
    if (!list || !list->hasFocus() || !list->lineEdit())
        return;
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        list->setProperty(kSelectOnRelease, true);
    else
        list->lineEdit()->selectAll();
}

class ListRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
            if (QComboBox* list = editableList(watched))
                makeWholeValueList(list);
            else if (QComboBox* owner = listOfField(watched))
                makeWholeValueList(owner);
            break;
        case QEvent::FocusIn:
            if (QComboBox* list = editableList(watched))
                focusArrived(list, static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::FocusOut:
            if (QComboBox* list = editableList(watched))
                list->setProperty(kSelectOnRelease, false);
            break;
        case QEvent::MouseButtonPress:
            // A press on the list's arrow opens the list: no selecting then.
            if (QComboBox* list = editableList(watched))
                list->setProperty(kSelectOnRelease, false);
            break;
        case QEvent::MouseButtonRelease:
            if (QComboBox* list = listOfField(watched); list && list->property(kSelectOnRelease).toBool()) {
                list->setProperty(kSelectOnRelease, false);
                // A click that dragged over part of the text keeps that part.
                if (!list->lineEdit()->hasSelectedText())
                    QMetaObject::invokeMethod(
                        this, [field = QPointer<QLineEdit>(list->lineEdit())] {
                            if (field && field->hasFocus())
                                field->selectAll();
                        },
                        Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void focusArrived(QComboBox* list, Qt::FocusReason reason)
    {
        switch (reason) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
        case Qt::MouseFocusReason:
            break;
        default:
            // Back from another window or a popup: the cursor stays where
            // the user left it.
            return;
        }
        QMetaObject::invokeMethod(
            this, [l = QPointer<QComboBox>(list)] { selectWhenSettled(l); }, Qt::QueuedConnection);
    }
};

} // namespace

void makeWholeValueList(QComboBox* list)
{
    if (!list || !list->isEditable())
        return;
    list->setInsertPolicy(QComboBox::NoInsert);
    if (list->completer())
        list->setCompleter(nullptr);
}

void makeAllListsWholeValue()
{
    static QPointer<ListRule> rule;
    if (rule || !qApp)
        return;
    rule = new ListRule(qApp);
    qApp->installEventFilter(rule);
}

} // namespace platform
