/*
 * Keeps one process-wide list of loaded forms through guarded pointers, so a destroyed form drops
 * out by itself. Registering appends to the end, which keeps load order, and the accessors read by
 * position or walk from the end.
 */
#include "platform/forms/forms_collection.h"

#include "platform/forms/form.h"

#include <QPointer>

namespace platform {
namespace {

QList<QPointer<Form>>& loadedForms()
{
    static QList<QPointer<Form>> forms;
    // Each access first purges entries whose form was destroyed, so Count, the indices and
    // lastToFirst never see a null gap left by a form that was deleted without unregistering.
    forms.removeAll(QPointer<Form>());
    return forms;
}

} // namespace

int FormsCollection::Count() const { return static_cast<int>(loadedForms().size()); }

Form* FormsCollection::operator()(int index) const
{
    const auto& forms = loadedForms();
    return index >= 0 && index < forms.size() ? forms.at(index).data() : nullptr;
}

Form* FormsCollection::byName(const QString& name) const
{
    const auto& forms = loadedForms();
    for (auto it = forms.crbegin(); it != forms.crend(); ++it)
        if (*it && (*it)->Name().compare(name, Qt::CaseInsensitive) == 0)
            return it->data();
    return nullptr;
}

QList<Form*> FormsCollection::lastToFirst() const
{
    QList<Form*> result;
    const auto& forms = loadedForms();
    for (auto it = forms.crbegin(); it != forms.crend(); ++it)
        result << it->data();
    return result;
}

namespace detail {

void registerLoaded(Form* form)
{
    auto& forms = loadedForms();
    if (!forms.contains(form))
        forms.append(form);
}

void unregisterLoaded(Form* form) { loadedForms().removeAll(form); }

} // namespace detail
} // namespace platform
