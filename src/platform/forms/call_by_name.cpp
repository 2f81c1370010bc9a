/*
 * Finds and calls a public slot or Q_INVOKABLE method of a QObject by name through its
 * meta-object, choosing among overloads by argument count and by whether each given value converts
 * to the parameter's type. hasMethod only checks that the name exists; callByNameArgs picks an
 * overload, converts the values, invokes it directly in the caller's thread and hands back its
 * return value. A thrown exception becomes a logged warning and false.
 */
#include "platform/forms/call_by_name.h"

#include <QDebug>
#include <QMetaMethod>
#include <exception>

namespace platform {
namespace {

// Signals, constructors and protected or private methods are never called by name.
bool callable(const QMetaMethod& m)
{
    return m.access() == QMetaMethod::Public
        && (m.methodType() == QMetaMethod::Slot || m.methodType() == QMetaMethod::Method);
}

} // namespace

bool hasMethod(const QObject* target, const char* method)
{
    if (!target || !method)
        return false;
    const QMetaObject* meta = target->metaObject();
    // methodCount includes the methods inherited from base classes, so those are found too.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (callable(m) && m.name() == method)
            return true;
    }
    return false;
}

bool callByNameArgs(QObject* target, const char* method, const QVariantList& args, QVariant* result)
{
    if (!target || !method)
        return false;
    const QMetaObject* meta = target->metaObject();
    // The most derived overload with the right number of arguments that the
    // given values convert to.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod m = meta->method(i);
        // More than ten values can never be passed, because invoke takes at most ten arguments.
        if (!callable(m) || m.name() != method || m.parameterCount() != args.size() || args.size() > 10)
            continue;
        QVariantList converted;
        bool fits = true;
        for (int p = 0; p < m.parameterCount(); ++p) {
            QVariant v = args.at(p);
            const QMetaType type = m.parameterMetaType(p);
            // A QVariant parameter receives the caller's own value unchanged; the entry added here
            // only keeps the list aligned with the parameters.
            if (type.id() == QMetaType::QVariant) {
                converted << QVariant::fromValue(v);
                continue;
            }
            // Example: a QString "3" for an int parameter converts to 3; a value that cannot
            // convert rules this overload out, and the search moves on to the next one.
            if (v.metaType() != type && !v.convert(type)) {
                fits = false;
                break;
            }
            converted << v;
        }
        if (!fits)
            continue;
        QGenericArgument a[10];
        for (int p = 0; p < converted.size(); ++p) {
            const QMetaType type = m.parameterMetaType(p);
            a[p] = QGenericArgument(type.name(), type.id() == QMetaType::QVariant
                                                     ? static_cast<const void*>(&args.at(p))
                                                     : converted.at(p).constData());
        }
        // For a void method the QVariant stays invalid, so r stays empty and invoke expects no
        // return value.
        QVariant ret(m.returnMetaType().id() == QMetaType::Void ? QMetaType() : m.returnMetaType());
        QGenericReturnArgument r;
        if (ret.isValid())
            r = QGenericReturnArgument(m.typeName(), ret.data());
        bool ok = false;
        try {
            ok = m.invoke(target, Qt::DirectConnection, r, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
        } catch (const std::exception& e) {
            qWarning() << "call of" << method << "failed:" << e.what();
            return false;
        } catch (...) {
            qWarning() << "call of" << method << "failed";
            return false;
        }
        // result is written only when the call succeeded; once an overload fits, its outcome is
        // final and no other overload is tried.
        if (ok && result)
            *result = ret;
        return ok;
    }
    return false;
}

} // namespace platform
