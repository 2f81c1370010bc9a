#pragma once
// The one place where a database is opened by name. Handles and recordsets
// are opened on demand and only while unset, so asking again at every
// activation costs nothing; nobody relies on them staying set between
// events, because the frame releases them in bulk when a module form closes.
// Nobody closes a connection another window reads through: a release only
// drops its own hold.
//
// None of these procedures reports anything: a database or recordset that
// cannot be opened stays unset, and the caller's later reads fail and are
// reported by the caller's own error handling.
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QString>

// Describes the database asked for in GL_CarpetaBase, GL_ArchivoBase and
// GL_RutaBase (always, even when nothing is opened), then opens it into db
// only when db is unset (a handle whose connection was closed counts as
// unset: it could only fail). The folder is carpeta when given, else subcarpeta
// under the program folder, else "Dbase" under the program folder. The file
// name is matched without regard to letter case; a category (subcarpeta
// "Ids") is the file ArchivoParaCategoria names, and GL_ArchivoBase names
// that file when the name asked for would not reach it.
void AbrirBase(db::Database& db, const QString& nombre, const QString& subcarpeta = QString(),
               const QString& carpeta = QString());

// The file AbrirBase would open for this name under this subfolder of the
// program folder, as it is named on disk (letter case aside); empty when
// there is no such file. Nothing is opened and no GL_ variable changes. A
// category's file is ArchivoDeCategoria's (shared/vinculo_contacto.h).
QString ArchivoDeBase(const QString& nombre, const QString& subcarpeta);

// Whether this contact category can be shown: its database file is in the
// category folder and opens with the program's key. Nothing is kept open
// and no GL_ variable changes.
bool CategoriaDisponible(const QString& categoria);

// Only while rs is unset, or set on a database that has been closed since:
// a dynaset on db over origen (a table name or a query). An unset handle or
// a source that cannot be opened leaves rs unset.
void AbrirConsulta(db::Database db, db::Recordset& rs, const QString& origen);

// Lets go of the connection held in db and leaves db unset. The connection
// ends when its last holder lets it go: a handle is shared by every window
// that was given it (as LK_DB, or holding a recordset opened on it), and a
// window closing its own hold never ends another window's reads.
void CerrarBase(db::Database& db);

// Drops this reference; the recordset itself closes when its last holder
// lets it go.
void LiberarConsulta(db::Recordset& rs);

// Closes the connection of a form's data control (anything with a
// Database() that returns the handle it is bound to) and leaves the control
// as it is. A control without an open connection is passed over.
template <class ControlDatos>
void CerrarBaseControl(ControlDatos* controlDatos)
{
    if (!controlDatos)
        return;
    try {
        db::Database base = controlDatos->Database();
        base.close();
    } catch (...) {
    }
}
