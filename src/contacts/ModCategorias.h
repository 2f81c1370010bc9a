#pragma once
// What the category dialog and the link picker share: the folder of the
// category databases, the category a listed file names, the list of
// categories, and the grid of a chosen category's contacts with its sort
// and its quick search.
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace platform {
class DataControl;
class DBGrid;
class FileList;
class Form;
}

// The folder of the category databases under the program folder, ending
// in "/".
QString CarpetaCategorias();

// The category a database file names: the file name up to its first ".",
// in upper case ("Amigos.mdb" -> "AMIGOS", "Mi.Club.mdb" -> "MI").
QString NombreCategoria(const QString& archivo);

// Where the category folder holds more than one file of this category
// (names that differ only in letter case or in blanks at their ends, which
// every link takes for one category): the short notice for a window's
// status line, which names the other files, or "" when there is one file.
QString AvisoCategoriaRepetida(const QString& categoria);

// The same told in a box over the window that opens the category: the
// files named, what the person sees because of them, which one opens, and
// what to do. Nothing is shown when the category has one file.
void AvisarCategoriaRepetida(const QString& categoria);

// A category whose name is longer than a link holds (a file copied into
// the folder by hand, or left by an earlier version) cannot be worked in:
// every record saved in it would be refused. It is told where a category
// is chosen, and not taken there.
// The short notice for a window's status line; "" for a name that fits.
QString AvisoCategoriaLarga(const QString& categoria);
// The same told in a box: the file (or the name, when no file has it), its
// length, the limit and what to do. Nothing is shown for a name that fits.
void AvisarCategoriaLarga(const QString& categoria);

// Points the list at the category folder with the pattern "*.mdb" and
// reads it again with nothing selected. The list says nothing about it:
// selecting is the user's act.
void ListarCategorias(platform::FileList* lista);

// What the category dialog and the link picker show alike: the title line
// LblAplica, the frame "Lista de Categorías." with its hint over the list
// File1, and the path box TxtPath at the foot of the list.
struct ListaCategorias {
    QLabel* titulo = nullptr;
    platform::FileList* lista = nullptr;
    QLineEdit* ruta = nullptr;
};
ListaCategorias CrearListaCategorias(QWidget* ventana, const QString& pista);

// The opening of both windows: the list on the category folder, the path
// box showing it, the current category's database and contacts open, and
// the grid's data control bound to that database. Errors are ignored.
void PrepararListaCategorias(const ListaCategorias& controles, platform::DataControl* contactos);

// The read-only grid of a category's contacts: identifier, surname, first
// name.
platform::DBGrid* CrearGrillaContactos(QWidget* padre, platform::DataControl* datos, const QString& tituloId);

// Drops the category database and its contacts recordset and opens both
// again on GL_Categoria. False when the category's file cannot be opened.
bool ReabrirCategoria();

// The grid's data control left without contacts, after a category that
// did not open: the contacts of the category chosen before must not stand
// under the name of the one that failed.
void SinContactos(platform::DataControl* datos);

// Binds the data control to the database last opened (GL_RutaBase) with
// this source and reads it.
void MostrarContactos(platform::DataControl* datos, const QString& origen);

// A click on a column header: the contacts sorted by that column's field,
// the grid back at its first row, that column current. Errors ignored.
void OrdenarContactos(platform::DataControl* datos, platform::DBGrid* grilla, int columna);

// F3 in the grid: sorted by the current column, the user's answer asked
// for, and the first contact whose field is at least that answer made
// current.
void BusquedaRapidaContactos(platform::DataControl* datos, platform::DBGrid* grilla);

// Whether two paths name one file, letter case aside (the program matches
// database file names so).
bool MismoArchivo(const QString& a, const QString& b);

// Whether a loaded form's data source holds this database file open (the
// file name compared without regard to letter case). Such a file is never
// deleted or written over: the form would go on working on a file that is
// gone.
bool ArchivoDeCategoriaEnUso(const QString& ruta);

// Deletes a category's file (and a journal left beside it), letting go of
// the connections kept on it (below). False when the file could not be
// deleted.
bool BorrarArchivoCategoria(const QString& ruta);

// The connections the program keeps open for reopening a file quickly,
// on a file since deleted or written over, are closed: they would never
// serve again and would only hold the old file, and its room on the disk,
// for the rest of the session.
void SoltarConexionesGuardadas();
