#pragma once
// The numbering of new contacts. Deleting a contact leaves the links other
// records hold to it as they were: an activity, an anniversary, a movement,
// a material, a call or another contact still names the category and the
// identifier, and every command that follows a link leads to whoever has
// that identifier now. So a number those links name is never given again.
#include <QString>
#include <QtGlobal>

// The first contact number from `desde` on whose identifier no contact of
// `categoria` holds and no record names as a link into it: no activity,
// anniversary, movement or material of the main database, and no contact
// or call in the database of any category, whose _IDAPLICA is the category
// (letter case and blanks at either end aside) and whose _VINCULO is that
// identifier. Read from the files at each call, so it holds across
// restarts, whichever window deleted the contact and whichever program
// wrote meanwhile. A file or table that cannot be read is passed over. The
// number may lie past kUltimoNumeroContacto; the caller tells the person so.
qint32 NumeroLibreContacto(const QString& categoria, qint32 desde);
