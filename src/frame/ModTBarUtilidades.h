#pragma once
// What the frame adapts to the active module form: the captions of the main
// window's Utilidades menu, and the lock of the record commands while the
// module's table holds no records. Both pick their settings by the form's
// name; a form of another name changes nothing. The main window is found by
// name and its menu items by array and index; missing ones are skipped.
namespace platform {
class Form;
}

// Called at every activation of a module form.
void ArmarMnuUtilidades(platform::Form& frm);

// Called at the activation of a module form whose table is empty: disables
// the record commands of its TBar and TBarCons and the Edicion items that
// need a record. The next activation enables them again.
void InhibirSinRegistros(platform::Form& frm);
