#pragma once
// Helpers that make every record form behave alike: the main window's menu
// titles locked while a record is edited, browse and edit mode, moving
// through the records with the standard notices at the ends, the position
// label and bar, filling lists from a recordset, and select-all on focus.
//
// Controls are reached by name on the form given; a form that lacks one is
// left alone in that respect and the other steps still run.
#include "platform/db/recordset.h"
#include "platform/forms/form.h"

#include <QString>
#include <QtGlobal>

class QProgressBar;
class QWidget;

// Every title of the window's MnuCabecera array disabled / enabled; their
// visibility is left as it is.
void DeshabilitarMenus(platform::Form& ventana);
void HabilitarMenus(platform::Form& ventana);

// Browse mode: data frames disabled, TxtCuerpo read-only, navigation buttons
// enabled. TxtActiv and TxtAniv are left as they are.
void FijarModoConsulta(platform::Form& formulario);
// Edit mode: data frames enabled, the three long-text boxes writable,
// navigation buttons disabled.
void FijarModoEdicion(platform::Form& formulario);

// Moves through rs, the recordset of the form's bound data source, and shows
// the position. An empty recordset gives the empty-file notice; moving
// before the first record gives its notice and stays on the first; moving
// past the last gives the end notice and goes round to the first.
void IrPrimero(platform::Form& formulario, db::Recordset& rs);
void IrAnterior(platform::Form& formulario, db::Recordset& rs);
void IrSiguiente(platform::Form& formulario, db::Recordset& rs);
void IrUltimo(platform::Form& formulario, db::Recordset& rs);

// LblInforeg: "  <position> de <total> (percentage%)"; PBInfoReg from 0 to
// the total at the position (an empty list's bar empty and still). A count
// or position that cannot be read keeps the one shown last.
void MostrarPosicion(platform::Form& formulario, db::Recordset& rs);
// The same from numbers the caller counted, with a name:
// "  <25> de <30> Regs. de Movim.de Administracion (83%)".
void MostrarPosicionRegs(platform::Form& formulario, qint32 total, qint32 posicion, const QString& nombre);

// Adds the value of field `campo` (0-based) of every record to a list or
// combo box, after clearing it when limpiar is set; Null values add nothing.
// The bar, when given, follows the records read.
void LlenarLista(QWidget* lista, db::Recordset& rs, qint16 campo, bool limpiar, QProgressBar* barra = nullptr);
// The same with one item for each run of equal values of a recordset sorted
// on that field.
void LlenarListaDistintos(QWidget* lista, db::Recordset& rs, qint16 campo, bool limpiar,
                          QProgressBar* barra = nullptr);

// Selects the whole text of a text box.
void SeleccionarTexto(QWidget* control);
