#pragma once
// The loaded forms, in the order they were loaded. Walk it from the last to
// the first when unloading, since unloading removes entries.
#include <QList>
#include <QString>

namespace platform {

class Form;

class FormsCollection {
public:
    int Count() const;
    // 0 is the first form loaded; nullptr when out of range.
    Form* operator()(int index) const;
    // The most recently loaded form with that name, or nullptr.
    Form* byName(const QString& name) const;
    QList<Form*> lastToFirst() const;
};

inline constexpr FormsCollection Forms{};

namespace detail {
void registerLoaded(Form* form);
void unregisterLoaded(Form* form);
} // namespace detail

} // namespace platform
