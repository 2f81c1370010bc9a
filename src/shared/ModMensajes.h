#pragma once
// The standard messages of the program: confirmations asked by the record
// commands, notices of record navigation, database error texts chosen by
// error number and rejected-entry texts chosen by a code. Callers pass only
// the variable part, so the whole program keeps one wording.
#include "platform/services/workbook_failure.h"

#include <QString>
#include <QtGlobal>

// Questions: each returns the answer code of the box (1 OK, 2 Cancel, 6 Yes,
// 7 No) unchanged; the caller stores it in GL_Respuesta when it needs it later.
qint16 PreguntarBaseVacia(const QString& texto);
qint16 ConfirmarLibroExcel(const QString& texto);
qint16 ConfirmarActualizacion(const QString& texto);
// texto carries any closing question mark the caller wants.
qint16 ConfirmarEliminacion(const QString& texto);
// Asked once per record in a delete-all; "No" is the default button.
qint16 ConfirmarEliminacionCancelable(const QString& texto);
qint16 ConfirmarDesconexion(const QString& texto);
qint16 ConfirmarSalida(const QString& texto);
// The exit question's own text, for a question that folds it in.
QString TextoConfirmarSalida(const QString& texto);

// Notices.
void AvisarPrimerRegistro();
void AvisarFinArchivo();
void AvisarArchivoVacio();
void AvisarDatoRepetido(const QString& texto);
void MostrarErrorExcel();
// A workbook whose file could not be written (a disk that filled, a folder
// that cannot be written, a file another program holds): the file, the
// cause and what to do, under the Excel notice's title. The Excel notice
// itself sends the person to a workbook open in Excel, which is no help
// for these.
void MostrarErrorArchivoExcel(const QString& archivo, platform::FileFailure causa);
// A category whose database did not open. A file that is not there is "not
// found", with the name that was looked for: the user checks the name. A file that is there but is no database
// this program opens (empty, damaged, keyed with another key) is named, so
// the user replaces it or chooses or creates another category instead of
// typing the same name again.
void AvisarCategoriaNoEncontrada(const QString& categoria);
// A category whose file is gone: says which file, and offers to open the
// contacts of GENERAL when its file is there. True when the person takes
// it. A file that is there but does not open gets the message above.
bool OfrecerCategoriaGeneral(const QString& categoria);
void MostrarErrorInterno();
// A database file that is gone or can no longer be read (deleted, emptied,
// damaged, or overwritten while the program ran), named with its module and
// file: told as such, in place of offering to add records it could never
// keep.
void AvisarBaseIlegible(const QString& nombre, const QString& archivo);
// Whether a database file is there and opens with the program's key.
bool BaseLegible(const QString& archivo);
// A read of a database file that failed part way, so that no total or list
// made of what could be read passes for whole: a file that is gone or no
// longer reads is named as above; any other failure gets the database text
// of `codigo` about `texto` (MostrarErrorBase).
void AvisarFallaBase(const QString& nombre, const QString& archivo, qint16 codigo, const QString& texto);

// Whether a category's file is there (under "Ids", letter case aside) but
// does not open.
bool CategoriaDanada(const QString& categoria);

// Database error text chosen by error number (narrowed to 16 bits by the
// caller) or by one of the program's own codes 10, 20, 30, 53, 9999, 30229;
// any other number gets the general text. Leaves GL_Respuesta alone.
void MostrarErrorBase(qint16 codigo, const QString& texto);

// An error nothing else reported (one raised by an event handler): its own
// number (0 when it has none) and description, in a critical box titled
// with the window concerned (the program's name when it is empty).
void MostrarErrorInesperado(qint32 numero, const QString& descripcion, const QString& ventana);

// Rejected entry, code 10, 18 or 41; stores the box's answer in GL_Respuesta.
void MostrarErrorDatos(qint16 codigo, const QString& texto);
