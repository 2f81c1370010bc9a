#pragma once
// Tests on the contacts of the current category database (GL_DBCategoria),
// used by the contacts form's save, the category dialog and the printing of
// address labels. Both read through the scratch recordset GL_RsConsulta and
// leave it unset. Besides, a contact's surname read from any category's
// file, for the windows that write a record about that contact.
#include <QString>
#include <QtGlobal>

// A contact identifier is "ID" and five digits; numbers go up to this one.
inline constexpr qint32 kUltimoNumeroContacto = 99999;
// The identifier of contact number `numero` ("ID00007").
QString IdentificadorContacto(qint32 numero);
// Told when a category has no identifier left for a new contact.
void AvisarSinIdentificadores(const QString& categoria);

// A contact's names as they are stored: without blanks at the ends (a first
// name of blanks only is none), the surname in upper case, the first name
// with its first letter in upper case and the rest as typed.
QString ApellidoNormalizado(const QString& apellido);
QString NombreNormalizado(const QString& nombre);

// Whether the table (" DContactos " as the save passes it) already holds a
// contact with this surname and first name, compared as the database
// compares text (letter case ignored) and with blanks at the ends aside, on
// both sides: "SOLO " is SOLO, and a name of blanks only is none. A name
// without value matches a stored name without value as well as an empty
// one: a name left blank is stored so. A query that cannot be run throws
// the database error (db::DbError) rather than answering: the caller must
// refuse the contact and say why.
bool ExisteContacto(const QString& apellido, const QString& nombre, const QString& tabla);

// Whether a postal address could reach someone: street and locality, or
// province and postcode, each of more than two characters.
bool DireccionUtilizable(const QString& calle, const QString& localidad, const QString& provincia,
                         const QString& codigoPostal);

// Whether the stored contact with this identifier has no postal address
// that a letter could reach: street and locality, or province and
// postcode, each of more than two characters. True as well when no contact
// has the identifier or the table cannot be read.
bool FaltaDireccion(const QString& identificador);

// The surname of the contact with this identifier in that category, read
// from the file the category names as a link names it (blanks and letter
// case aside) on a connection of its own; "" when the category, its file
// or the contact cannot be read.
QString ApellidoContacto(const QString& categoria, const QString& identificador);
