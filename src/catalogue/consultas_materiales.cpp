/*
 * Builds the SQL text of the DMaterial queries as plain strings. The quick search ORs one Like
 * condition per field over nine fields, and the summary's lists filter a single field by
 * substring. Each builder returns a whole statement, with its own ordering, for a data control to
 * run.
 */
#include "catalogue/consultas_materiales.h"

#include "shared/ModFuncion.h"
#include "shared/vinculo_contacto.h"

#include <QStringList>

namespace consultas_materiales {

namespace {

// Asterisks on both sides make the Like match the text anywhere in the field. For field F and text
// ab, the result is [F] Like followed by TextoSQL applied to *ab*.
QString contiene(const QString& campo, const QString& texto)
{
    return QLatin1Char('[') + campo + QStringLiteral("] Like ") + TextoSQL(QLatin1Char('*') + texto + QLatin1Char('*'));
}

// The nine fields in a fixed order: type, author, editor, genre, title,
// contents, category, contact, notes.
QString condicionRapida(const QString& texto)
{
    // Static, so the list is built only once; its order fixes the order of the OR terms.
    static const QStringList campos = {
        QStringLiteral("DMAT_TIPMAT"), QStringLiteral("DMAT_AUTOR"),    QStringLiteral("DMAT_EDITOR"),
        QStringLiteral("DMAT_GENERO"), QStringLiteral("DMAT_TITULO"),   QStringLiteral("DMAT_INTRO"),
        QStringLiteral("DMAT_IDAPLICA"), QStringLiteral("DMAT_VINCULO"), QStringLiteral("DMAT_NOTAS"),
    };
    QStringList partes;
    for (const QString& c : campos)
        partes << contiene(c, texto);
    // Text x gives nine terms joined by OR, starting with [DMAT_TIPMAT] Like *x* and then
    // [DMAT_AUTOR] Like *x*, so a row matches when any one field contains the text.
    return partes.join(QStringLiteral(" OR "));
}

} // namespace

QString busquedaRapida(const QString& texto)
{
    return QStringLiteral("Select * From DMaterial Where ") + condicionRapida(texto)
        + QStringLiteral(" ORDER BY DMAT_AUTOR, DMAT_TITULO ;");
}

QString ordenada(const QString& texto, const QString& campo, const QString& clave)
{
    const QString orden = QStringLiteral(" Order by ") + campo + QLatin1Char(',') + clave;
    // A text of zero or one character drops the filter. For example, a lone a gives Select * From
    // DMaterial Order by campo,clave over the whole table.
    if (texto.size() < 2)
        return QStringLiteral("Select * From DMaterial") + orden;
    return QStringLiteral("Select * From DMaterial Where ") + condicionRapida(texto) + orden;
}

QString vinculados(const QString& idAplica, const QString& vinculo)
{
    return QStringLiteral("Select * From DMaterial Where ") + CondicionVinculo(QStringLiteral("DMAT"), idAplica, vinculo)
        + QStringLiteral(" ORDER BY DMAT_AUTOR, DMAT_TITULO ;");
}

QString todos() { return QStringLiteral("Select * From DMaterial  Order by DMAT_CODMAT"); }

QString resumenTodos() { return QStringLiteral("Select * From DMaterial ORDER BY [DMAT_CODMAT]"); }

QString resumenPorTitulo(const QString& titulo)
{
    return QStringLiteral("Select * From DMaterial where ") + contiene(QStringLiteral("DMAT_TITULO"), titulo)
        + QStringLiteral(" ORDER BY [DMAT_TITULO]");
}

QString resumenPorContenido(const QString& contenido)
{
    return QStringLiteral("Select * From DMaterial where ") + contiene(QStringLiteral("DMAT_INTRO"), contenido)
        + QStringLiteral(" ORDER BY [DMAT_TITULO]");
}

QString resumenPorAutor() { return QStringLiteral("Select * From DMaterial ORDER BY [DMAT_AUTOR]"); }

QString ninguno() { return QStringLiteral("Select * From DMaterial Where False"); }

} // namespace consultas_materiales
