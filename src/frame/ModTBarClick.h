#pragma once
// What the consultation and accessory bars do. Every module form has the same
// two bars, so their click handlers are shared: each form connects its
// TBarCons and TBarAcc signals here. The form's own commands are called on
// the form by name and the frame's procedures on the main window by name; a
// command that is missing is skipped, and no error escapes a click.
namespace platform {
class Form;
}

// TBarCons button `indice` clicked on `frm` (its drop-down face included).
void TBarCons_ButtonClick(platform::Form& frm, int indice);
// Item `item` of the drop-down menu of TBarCons button 6.
void TBarCons_ButtonMenuClick(platform::Form& frm, int item);
// TBarAcc button `indice` clicked on `frm`.
void TBarAcc_ButtonClick(platform::Form& frm, int indice);

// Connects the form's TBarCons and TBarAcc (found by name) to the handlers
// above; a bar the form lacks is skipped.
void ConectarTBarComunes(platform::Form& frm);
