#pragma once
// Calling a public slot or Q_INVOKABLE method by its name, as the menus call
// the active form's commands. A missing method, arguments that do not fit, a
// target that is gone or a method that throws all end quietly in false.
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>

namespace platform {

// Does target have a callable method with that name (any argument count)?
bool hasMethod(const QObject* target, const char* method);

bool callByNameArgs(QObject* target, const char* method, const QVariantList& args, QVariant* result = nullptr);

template <class... Args>
bool callByName(QObject* target, const char* method, Args&&... args)
{
    return callByNameArgs(target, method, QVariantList{QVariant::fromValue(std::forward<Args>(args))...});
}

template <class T, class... Args>
bool callByName(const QPointer<T>& target, const char* method, Args&&... args)
{
    return callByName(static_cast<QObject*>(target.data()), method, std::forward<Args>(args)...);
}

} // namespace platform
