#pragma once
// A category made new: the name rule every new category follows, and a
// category database made empty, as the first start makes General. The
// category dialog makes its categories as copies; the start-up dialog makes
// an empty one when the only category there does not open.
#include <QString>

// The name a new category takes from the answer typed for it: upper case,
// cut to the 25 characters every _IDAPLICA field holds, and then without
// blanks at either end, so that no name (nor its file's) ends in a blank
// that a cut left there ("Amigos del club de tenis de mar" gives "AMIGOS
// DEL CLUB DE TENIS"). "" for an answer of blanks only.
QString NombreCategoriaNueva(const QString& respuesta);

// A category name is a file name and a text of every record linked to it:
// besides what a file name may not hold (EsNombreCategoriaValido), a "."
// (it would end the category's name) and a quote (it would break a query)
// are refused.
bool NombreCategoriaNuevaValido(const QString& nombre);

// The message for a name NombreCategoriaNuevaValido refuses.
void AvisarNombreCategoriaInvalido(const QString& nombre);

// A new name taken for a category the folder already holds (the file
// ArchivoDeCategoria names) is never made a second file of it. When that
// file's own name is not the new name (letter case aside) but differs in
// blanks at its ends, the person would not see why: a line to add to the
// message, naming the file and saying why it is the same category; ""
// otherwise.
QString MismaCategoriaQue(const QString& nombre, const QString& archivo);

// The message that refuses a new, empty category whose name the folder
// already holds a category of, in the file given.
void AvisarCategoriaExistente(const QString& nombre, const QString& archivo);

// Makes "Ids/<nombre>.mdb", keyed and with every table empty but for the
// rows a new folder's General starts with. Never writes over a file. False,
// after telling the user, when it cannot be made.
bool CrearCategoriaVacia(const QString& nombre);
