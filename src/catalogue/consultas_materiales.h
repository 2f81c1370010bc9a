#pragma once
// The queries on DMaterial that the catalogue form and its summary put
// under their data controls. The user's text always reaches them through
// the quoting helper: an apostrophe is part of the text, while the pattern
// characters (* ? # [ ]) keep their meaning inside a Like condition.
#include <QString>

namespace consultas_materiales {

// Every material whose type, author, editor, genre, title, contents,
// category, contact or notes contain the text, by author and title.
QString busquedaRapida(const QString& texto);
// Ordered by the field campo, then by clave; within the quick search when
// the text has two or more characters, the whole table otherwise.
QString ordenada(const QString& texto, const QString& campo, const QString& clave);
// One contact's materials: the link's category and identifier, each whole.
QString vinculados(const QString& idAplica, const QString& vinculo);
// The whole table by code.
QString todos();

// The summary's lists: every material by code, or those whose title or
// contents contain the text, by title.
QString resumenTodos();
QString resumenPorTitulo(const QString& titulo);
QString resumenPorContenido(const QString& contenido);
// The summary's list of authors (one run per author).
QString resumenPorAutor();
// A list that is empty whatever the table holds.
QString ninguno();

} // namespace consultas_materiales
