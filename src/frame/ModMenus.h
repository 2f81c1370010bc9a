#pragma once
// The main window's menus: the table of titles and items, what each item
// does, and the procedures that show and hide the three module titles.
//
// Titles MnuCabecera(1..7): Archivo, Edicion, Utilidades, Herramientas,
// Accesorios, Sistema, Ventana. Items: MnuArchivo, MnuEdicion,
// MnuUtilidades, MnuHerr (with the Telefonia submenu MnuMarcar),
// MnuAccesorios, MnuSistema; the image context menu MnuContexI with its
// items MnuCntxI. Module commands are called by name on the main window's
// LK_Form; a form that lacks the method, or that has been closed, is skipped.
#include <QString>
#include <QVariantList>

class QWidget;
namespace platform {
class MenuBar;
}

// The hidden title that holds the image context menu.
inline constexpr int kTituloImagenes = 8;

// Builds the whole menu bar into the main window and wires its items.
platform::MenuBar* ArmarMenusMDI(QWidget* window);

// Runs a menu item as picking it does (used by the bar; tests call it too).
void EjecutarMenuMDI(const QString& itemArray, int index);

// Calls a method by name on the registered form; false when there is no
// registered form, it is closed, or it lacks the method.
bool LlamarFormularioActivo(const char* metodo, const QVariantList& args = {});

// Direct dial and redial (Herramientas > Telefonia).
void MarcadoDirecto();
void Rellamada();

// The three titles shown only while a module form is active. Showing
// Edicion also enables its items (separators apart); visibility of single
// items is left as the module set it.
void OcultarMnuEdicion();
void MostrarMnuEdicion();
void OcultarMnuUtilidades();
void MostrarMnuUtilidades();
void OcultarMnuHerramientas();
void MostrarMnuHerramientas();
