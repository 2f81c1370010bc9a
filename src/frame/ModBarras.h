#pragma once
// Locking and unlocking every button of one of a module form's toolbars
// (TBar, TBarCons, TBarMod, TBarTablas), separators and hidden buttons
// included; visibility, pressed look and pictures stay as they are.
// Each returns false, changing nothing, when the form has no such toolbar,
// so the caller decides what that means.
namespace platform {
class Form;
}

bool InhibirTBar(platform::Form& form);
bool HabilitarTBar(platform::Form& form);
bool InhibirTBarCons(platform::Form& form);
bool HabilitarTBarCons(platform::Form& form);
bool InhibirTBarMod(platform::Form& form);
bool HabilitarTBarMod(platform::Form& form);
bool InhibirTBarTablas(platform::Form& form);
bool HabilitarTBarTablas(platform::Form& form);
