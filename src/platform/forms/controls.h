#pragma once
// Controls reached by name. A control array is a set of controls named
// "Name(i)"; shared procedures ask for a control and quietly skip it when the
// form has none. Asking a form that is not loaded loads it, hidden.
#include "platform/forms/form.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace platform {

// "FrameDatos" + 2 -> "FrameDatos(2)".
QString elementName(const QString& arrayName, int index);
// "FrameDatos(2)" -> ("FrameDatos", 2); index -1 for a plain name.
QString arrayNameOf(const QObject* control);
int indexOf(const QObject* control);

QObject* findControl(Form& form, const QString& name);
QObject* findControl(Form& form, const QString& arrayName, int index);

template <class T>
T* control(Form& form, const QString& name)
{
    return qobject_cast<T*>(findControl(form, name));
}

template <class T>
T* control(Form& form, const QString& arrayName, int index)
{
    return qobject_cast<T*>(findControl(form, arrayName, index));
}

// The indices present in a control array, ascending; empty when none.
QList<int> arrayIndices(Form& form, const QString& arrayName);
// The highest index, or -1 when the array has no element.
int arrayUBound(Form& form, const QString& arrayName);

// Adds element `index` to a control array at run time, as a hidden copy of
// its lowest element (same parent, place, size, font and enabled state).
// nullptr when the array has no element to copy or the index is taken.
template <class T>
T* loadElement(Form& form, const QString& arrayName, int index);
// Removes a run-time element; the lowest element cannot be removed.
bool unloadElement(Form& form, const QString& arrayName, int index);

// Properties every control has, on widgets and menu actions alike.
QString tag(const QObject* control);
void setTag(QObject* control, const QString& tag);
bool isEnabled(const QObject* control);
void setEnabled(QObject* control, bool on);
bool isVisible(const QObject* control);
void setVisible(QObject* control, bool on);

namespace detail {
QWidget* prepareElement(Form& form, const QString& arrayName, int index, QWidget* created);
QWidget* firstElement(Form& form, const QString& arrayName);
}

template <class T>
T* loadElement(Form& form, const QString& arrayName, int index)
{
    QWidget* model = detail::firstElement(form, arrayName);
    if (!model || findControl(form, arrayName, index))
        return nullptr;
    T* created = new T(model->parentWidget());
    return static_cast<T*>(detail::prepareElement(form, arrayName, index, created));
}

} // namespace platform
