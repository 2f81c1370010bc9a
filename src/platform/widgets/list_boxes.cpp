#include "platform/widgets/list_boxes.h"

#include "platform/widgets/whole_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace platform {

namespace {

// The list lost the focus only to another window or a popup.
const char* const kAway = "AwayInAnotherWindow";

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

class ListRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (QComboBox* list = editableList(watched))
                makeWholeValueList(list);
            else if (QComboBox* owner = listOfField(watched))
                makeWholeValueList(owner);
        } else if (event->type() == QEvent::FocusIn) {
            if (QComboBox* list = editableList(watched))
                focusArrived(list, static_cast<QFocusEvent*>(event)->reason());
        } else if (event->type() == QEvent::FocusOut) {
            if (QComboBox* list = editableList(watched)) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                list->setProperty(kAway, reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
            }
        }
        return false;
    }

private:
    void focusArrived(QComboBox* list, Qt::FocusReason reason)
    {
        const bool away = list->property(kAway).toBool();
        list->setProperty(kAway, false);
        // Back from another window or a popup, the cursor stays where the
        // user left it; but a list given the focus while its window was not
        // active takes it only as the window becomes active.
        if ((reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) && away)
            return;
        // Once the focus has settled: the form's own got-focus handler may
        // still put a proposal in.
        selectWholeTextSoon(list);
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
