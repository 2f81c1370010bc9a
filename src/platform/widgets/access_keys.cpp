#include "platform/widgets/access_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace platform {
namespace {

bool takesText(const QObject* receiver)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(receiver))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(receiver) || qobject_cast<const QAbstractSpinBox*>(receiver)
        || qobject_cast<const QPlainTextEdit*>(receiver) || qobject_cast<const QTextEdit*>(receiver);
}

// Shortcuts have had the key before it reaches a box as a key press: what
// comes here with Alt (and without Ctrl, which AltGr letters may carry on
// some keyboards) is an access key nobody took.
class AccessKeyRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier))
            return false;
        const QString text = key->text();
        return !text.isEmpty() && text.at(0).isPrint() && takesText(receiver);
    }
};

} // namespace

void keepAccessKeysOutOfText()
{
    static QPointer<AccessKeyRule> rule;
    if (rule || !qApp)
        return;
    rule = new AccessKeyRule(qApp);
    qApp->installEventFilter(rule);
}

} // namespace platform
