#pragma once
// Finding words in a rich-text window (the manual and the memo): the first
// find asks for the text, later ones go on from one character after the last
// hit, so overlapping hits are found too. The search runs over a copy of the
// plain text taken when it started; capital and small letters count alike.
// Where the next find starts is the program-wide GL_PosBusqueda, which the
// catalogue's notes search shares: 1 means that the next find asks again.
#include <QString>

namespace platform {
class RichTextBox;
}

struct BusquedaTexto {
    QString texto; // the text asked for last, proposed again by the next new search
    QString copia; // the plain text as it stood when the current search started
};

// One find in caja: asks for the text when GL_PosBusqueda is 1. On a hit it
// selects the text found, gives the box the focus, moves GL_PosBusqueda past
// the start of the hit and returns true. An empty or cancelled answer and
// the end of the hits return false; the caller then ends the search.
bool BuscarSiguiente(platform::RichTextBox& caja, BusquedaTexto& busqueda);
