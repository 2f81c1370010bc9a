/*
 * Enables or disables every button of one named toolbar on a form. The eight public functions each
 * fix a toolbar name and a state. They share one helper that finds the toolbar by name among the
 * form's controls and walks its buttons.
 */
#include "frame/ModBarras.h"

#include "platform/forms/controls.h"
// toolbar.h needs the image list complete.
#include "platform/widgets/imagelist.h"
#include "platform/widgets/toolbar.h"

namespace {

bool habilitar(platform::Form& form, const char* barra, bool on)
{
    auto* bar = platform::control<platform::Toolbar>(form, QString::fromLatin1(barra));
    if (!bar)
        return false;
    // Buttons are numbered from 1 up to and including ButtonCount, so a toolbar with no buttons
    // changes nothing and still returns true.
    for (int i = 1; i <= bar->ButtonCount(); ++i)
        bar->setButtonEnabled(i, on);
    return true;
}

} // namespace

bool InhibirTBar(platform::Form& form) { return habilitar(form, "TBar", false); }
bool HabilitarTBar(platform::Form& form) { return habilitar(form, "TBar", true); }
bool InhibirTBarCons(platform::Form& form) { return habilitar(form, "TBarCons", false); }
bool HabilitarTBarCons(platform::Form& form) { return habilitar(form, "TBarCons", true); }
bool InhibirTBarMod(platform::Form& form) { return habilitar(form, "TBarMod", false); }
bool HabilitarTBarMod(platform::Form& form) { return habilitar(form, "TBarMod", true); }
bool InhibirTBarTablas(platform::Form& form) { return habilitar(form, "TBarTablas", false); }
bool HabilitarTBarTablas(platform::Form& form) { return habilitar(form, "TBarTablas", true); }
