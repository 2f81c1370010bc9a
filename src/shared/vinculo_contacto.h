#pragma once
// Which contact a record's link names. A link is a category and an
// identifier, and each category numbers its contacts from ID00001: only
// the two together name a person. Every reader of a link goes through
// here: the linked views and the contacts form's buttons (the condition
// below), the link labels and "go to the contact" (the category file), the
// numbering of new contacts and the call log's surname. So whatever blanks
// or letter case a stored category has, a record listed under a contact is
// counted for her, and its label leads to her.
//
// Blanks at the ends are what QString::trimmed takes off (spaces, tabs,
// no-break spaces and the other Unicode spaces); the engine's Trim takes
// off the same. Letter case is compared as the program's collation
// compares texts.
#include <QString>
#include <QStringList>

// The characters a link's category holds: every _IDAPLICA field is 25
// long, and every record of the program stores its category there.
constexpr int kLargoCategoria = 25;

// Whether a category's name fits in a link (kLargoCategoria characters at
// most). Records saved while a longer one is current could not be written.
bool CategoriaCabeEnVinculo(const QString& categoria);

// Whether a link's identifier names a contact: blanks at the ends aside, it
// holds two characters or more. An identifier is "ID" and five digits; an
// empty one, or what is left of one, names nobody.
bool NombraContacto(const QString& identificador);

// Whether two category names name the same category: compared whole, with
// letter case and blanks at either end aside.
bool MismaCategoria(const QString& a, const QString& b);

// The database file of a category: the file of the category folder whose
// name, without ".mdb", is the same category (MismaCategoria). This is the
// one answer to "which file is this category", for opening it, telling of
// it, copying onto it and following a link into it. Where several files
// are the same category (named before new names were trimmed, or by hand),
// the one named as asked comes first, blanks included, then letter case
// aside; then the one named as asked without its blanks at the ends; then
// the first by name. So a record stored under "AMIGOS " leads to the file
// "AMIGOS .mdb", and one stored under "AMIGOS" to "AMIGOS.mdb". "" when
// there is none, and for a name that holds a path separator.
QString ArchivoDeCategoria(const QString& categoria);

// The file a category has or would have: the one ArchivoDeCategoria finds,
// else the file a new category of that name is made as (the category
// folder, the name as given, ".mdb"). The one place that names a
// category's file, for making one, copying onto one, opening one and
// telling of one that is missing. "" for a name ArchivoDeCategoria takes
// for none (blank, or holding a path separator).
QString ArchivoParaCategoria(const QString& categoria);

// Every file of the category folder that is this category, sorted by
// name: more than one when the folder holds files whose names differ only
// in letter case or in blanks at their ends, which every link takes for one
// category.
QStringList ArchivosDeCategoria(const QString& categoria);

// The category a link names, written as the current category is written:
// its file's name without ".mdb", in upper case, so that opening the
// category by that name opens that file (" gen " gives "GEN" when the
// folder holds Gen.mdb). With no such file, the stored name without its
// blanks at the ends, for the message that says it is missing.
QString CategoriaDelVinculo(const QString& categoria);

// The condition of the records of a table linked to one contact.
// `prefijo` is the table's field prefix ("ACT" gives [ACT_IDAPLICA] and
// [ACT_VINCULO]). The identifier is compared as stored, on the link's
// index ([ACT_VINCULO] holds exactly its seven characters); among those
// rows the category is compared whole, letter case and blanks at the ends
// aside. So GEN's ID00004 never lists GENERAL's ID00004, nor the other way
// round, and an identifier that names nobody lists nothing.
QString CondicionVinculo(const QString& prefijo, const QString& categoria, const QString& identificador);

// The category part of that condition: the table's links into this
// category, whatever contact they name.
QString CondicionCategoria(const QString& prefijo, const QString& categoria);
