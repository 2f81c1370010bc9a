/*
 * Treats a control named "Name(i)" as element i of the control array Name, reading both parts from
 * the object name with one anchored pattern. Array lookups, loading and unloading of elements at
 * run time are built on that naming by scanning every descendant of the form's window. A new
 * element copies the lowest element's settings, and a removed one loses its name first, so it
 * drops out of every lookup at once. Tag, enabled and visible work on widgets and menu actions,
 * and through dynamic properties on any other object.
 */
#include "platform/forms/controls.h"

#include <QAction>
#include <QRegularExpression>
#include <algorithm>

namespace platform {
namespace {

const QRegularExpression& elementPattern()
{
    // The greedy first group takes everything up to the last parenthesised number, so "A(1)(2)"
    // reads as array "A(1)", index 2; a name without a trailing "(digits)" does not match.
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\((\\d+)\\)$"));
    return pattern;
}

} // namespace

QString elementName(const QString& arrayName, int index)
{
    return arrayName + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QString arrayNameOf(const QObject* control)
{
    if (!control)
        return QString();
    const auto m = elementPattern().match(control->objectName());
    // A plain name is its own array name, with index -1.
    return m.hasMatch() ? m.captured(1) : control->objectName();
}

int indexOf(const QObject* control)
{
    if (!control)
        return -1;
    const auto m = elementPattern().match(control->objectName());
    return m.hasMatch() ? m.captured(2).toInt() : -1;
}

QObject* findControl(Form& form, const QString& name) { return form.findControl(name); }

QObject* findControl(Form& form, const QString& arrayName, int index)
{
    return form.findControl(elementName(arrayName, index));
}

QList<int> arrayIndices(Form& form, const QString& arrayName)
{
    QList<int> indices;
    QWidget* w = form.window();
    if (!w)
        return indices;
    for (QObject* child : w->findChildren<QObject*>()) {
        // startsWith is only a quick filter: the parsed name must equal arrayName, so "Option(1)"
        // and "OptX(1)" are not elements of "Opt".
        if (child->objectName().startsWith(arrayName) && arrayNameOf(child) == arrayName) {
            const int i = indexOf(child);
            // Two objects with the same element name give their index only once.
            if (i >= 0 && !indices.contains(i))
                indices << i;
        }
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}

int arrayUBound(Form& form, const QString& arrayName)
{
    const QList<int> indices = arrayIndices(form, arrayName);
    // Example: elements "Opt(0)", "Opt(2)" and "Opt(5)" give indices 0, 2, 5 and a bound of 5;
    // gaps between indices are allowed.
    return indices.isEmpty() ? -1 : indices.last();
}

bool unloadElement(Form& form, const QString& arrayName, int index)
{
    const QList<int> indices = arrayIndices(form, arrayName);
    // The lowest present index, not necessarily 0, is the one that stays, so loadElement always
    // has an element to copy.
    if (!indices.contains(index) || index == indices.first())
        return false;
    QObject* element = findControl(form, arrayName, index);
    // Renamed at once so that lookups no longer find it; destroyed later in
    // case the caller is one of its own handlers.
    element->setObjectName(QString());
    if (auto* w = qobject_cast<QWidget*>(element))
        w->hide();
    element->deleteLater();
    return true;
}

namespace detail {

QWidget* firstElement(Form& form, const QString& arrayName)
{
    const QList<int> indices = arrayIndices(form, arrayName);
    if (indices.isEmpty())
        return nullptr;
    // Null when the lowest element is not a widget.
    return qobject_cast<QWidget*>(findControl(form, arrayName, indices.first()));
}

QWidget* prepareElement(Form& form, const QString& arrayName, int index, QWidget* created)
{
    QWidget* model = firstElement(form, arrayName);
    created->setObjectName(elementName(arrayName, index));
    if (model) {
        // Tooltip and Tag are copied too; the new element lies exactly over its model until the
        // caller moves it.
        created->setGeometry(model->geometry());
        created->setFont(model->font());
        created->setEnabled(model->isEnabled());
        created->setToolTip(model->toolTip());
        created->setProperty("Tag", model->property("Tag"));
    }
    // New elements start hidden; the caller places and shows them.
    created->hide();
    return created;
}

} // namespace detail

QString tag(const QObject* control) { return control ? control->property("Tag").toString() : QString(); }

void setTag(QObject* control, const QString& tag)
{
    if (control)
        control->setProperty("Tag", tag);
}

bool isEnabled(const QObject* control)
{
    if (auto* w = qobject_cast<const QWidget*>(control))
        return w->isEnabled();
    if (auto* a = qobject_cast<const QAction*>(control))
        return a->isEnabled();
    // Any other object keeps these as dynamic properties; a null control reads as false.
    return control && control->property("enabled").toBool();
}

void setEnabled(QObject* control, bool on)
{
    if (auto* w = qobject_cast<QWidget*>(control))
        w->setEnabled(on);
    else if (auto* a = qobject_cast<QAction*>(control))
        a->setEnabled(on);
    else if (control)
        control->setProperty("enabled", on);
}

bool isVisible(const QObject* control)
{
    // The control's own flag: a control on a hidden form still counts as
    // visible when it would show with the form.
    if (auto* w = qobject_cast<const QWidget*>(control))
        return !w->isHidden();
    if (auto* a = qobject_cast<const QAction*>(control))
        return a->isVisible();
    return control && control->property("visible").toBool();
}

void setVisible(QObject* control, bool on)
{
    // On a control of a hidden form, showing it only clears its hidden flag, which is the flag
    // isVisible reads back.
    if (auto* w = qobject_cast<QWidget*>(control))
        w->setVisible(on);
    else if (auto* a = qobject_cast<QAction*>(control))
        a->setVisible(on);
    else if (control)
        control->setProperty("visible", on);
}

} // namespace platform
