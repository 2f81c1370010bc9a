/*
 * Fills the materials table of the main database. First the lookup tables of types, authors,
 * publishers and genres are given their values. Then each material row draws a type, title,
 * publisher, genre, author, length and notes. Everything runs inside one BulkWriter transaction
 * that commits on return. Codes are numbered from 1 in creation order, and some of the rows are
 * linked to a contact of General.
 */
#include "support/demo/demo_data.h"

#include "platform/services/clock.h"

#include "platform/db/dberror.h"

namespace demo {

namespace {

const QStringList& tipos()
{
    static const QStringList l = {QStringLiteral("LIBRO"), QStringLiteral("VIDEO"), QStringLiteral("DVD"),
                                  QStringLiteral("CD"), QStringLiteral("REVISTA")};
    return l;
}

const QStringList& editores()
{
    static const QStringList l = {QStringLiteral("SUDAMERICANA"), QStringLiteral("EMECÉ"), QStringLiteral("ALFAGUARA"),
                                  QStringLiteral("PLANETA"), QStringLiteral("ANAGRAMA"), QStringLiteral("SEIX BARRAL"),
                                  QStringLiteral("PATAGONIK FILM"), QStringLiteral("EL DESEO"), QStringLiteral("TORNASOL")};
    return l;
}

const QStringList& generos()
{
    static const QStringList l = {QStringLiteral("NOVELA"), QStringLiteral("CUENTO"), QStringLiteral("ENSAYO"),
                                  QStringLiteral("POESÍA"), QStringLiteral("DRAMA"), QStringLiteral("COMEDIA"),
                                  QStringLiteral("SUSPENSO"), QStringLiteral("DOCUMENTAL"), QStringLiteral("MÚSICA")};
    return l;
}

const QStringList& resenias()
{
    static const QStringList l = {
        QStringLiteral("Edición de bolsillo, tapas gastadas. Prologada por el autor."),
        QStringLiteral("Primera edición. Incluye notas al pie y un índice onomástico."),
        QStringLiteral("Copia restaurada, con subtítulos en castellano y comentarios del director."),
        QStringLiteral("Regalo de cumpleaños; dedicatoria en la primera página."),
        QStringLiteral("Colección completa en estuche; falta el tomo de anexos."),
        QStringLiteral("Versión del director, 20 minutos más larga que la estrenada en cines."),
    };
    return l;
}

// Every value learned once; a table that holds one already (the genres are
// shared with the planner) keeps it.
void aprender(BulkWriter& w, const char* tabla, const char* columna, const QStringList& valores)
{
    // A database error on one value is swallowed and the loop moves on, so only the values that
    // are missing get added.
    for (const QString& v : valores) {
        try {
            w.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(QLatin1String(tabla), QLatin1String(columna), texto(v)));
        } catch (const db::DbError&) {
        }
    }
}

} // namespace

void fillMateriales(db::Database& principal, int cantidad, quint32 seed, int vinculables)
{
    // A zero or negative count returns before any lookup value is written.
    if (cantidad <= 0)
        return;
    Random r(seed);
    const QDate hoy = platform::today();
    // The writer opens before the lookups, so the lookups and the rows share one transaction.
    BulkWriter w(principal);
    aprender(w, "TTipoMat", "TTIPM_TIPMAT", tipos());
    aprender(w, "TAutores", "TAUT_AUTOR", autores());
    aprender(w, "TEditores", "TEDI_EDITOR", editores());
    aprender(w, "TGenero", "TGEN_GENERO", generos());
    for (int i = 0; i < cantidad; ++i) {
        const QString tipo = r.pick(tipos());
        // With a list of 40 titles, row i = 85 gets " (tomo 3)", since 85 / 40 + 1 = 3. The title
        // itself is drawn at random, so titles can also repeat below the list size.
        QString titulo = r.pick(titulos());
        // Past the list of titles, volumes of them.
        if (i >= titulos().size())
            titulo += QStringLiteral(" (tomo %1)").arg(i / titulos().size() + 1);
        // Magazines count as books here: both get a page count and an ISBN, and every other type
        // gets minutes.
        const bool libro = tipo == QLatin1String("LIBRO") || tipo == QLatin1String("REVISTA");
        const QString duracion = libro ? QStringLiteral("%1 págs.").arg(r.between(60, 900))
                                       : QStringLiteral("%1 min.").arg(r.between(40, 180));
        const bool vinculado = r.chance(15);
        // Seventeen columns take sixteen placeholders; %16 appears twice, so the creation and
        // change dates are the same. Two arg() calls fill %1-%9 and then %10-%16. The code is the
        // first three letters of the type plus the 1-based row number padded to five digits, for
        // example LIB00012 for row 11 of a LIBRO. Titles are cut to 50 characters, and non-books
        // get an empty quoted ISBN rather than Null.
        w.execute(QStringLiteral("INSERT INTO DMaterial (DMAT_CODMAT, DMAT_TITULO, DMAT_TIPMAT, DMAT_ISBN, DMAT_EDITOR, "
                                 "DMAT_GENERO, DMAT_FECEDI, DMAT_AUTOR, DMAT_DURACION, DMAT_CANTIDAD, DMAT_INTRO, "
                                 "DMAT_NOTAS, DMAT_SELIMP, DMAT_VINCULO, DMAT_IDAPLICA, DMAT_FECALT, DMAT_FECMOD) "
                                 "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %16)")
                      .arg(texto(tipo.left(3) + QString::number(i + 1).rightJustified(5, QLatin1Char('0'))),
                           texto(titulo.left(50)), texto(tipo),
                           texto(libro ? QStringLiteral("950-%1").arg(r.between(10000, 99999)) : QString()),
                           texto(r.pick(editores())), texto(r.pick(generos())),
                           fecha(hoy.addDays(-r.between(30, 20000))), texto(r.pick(autores())), texto(duracion))
                      .arg(QString::number(r.between(1, 3)), texto(r.pick(resenias())),
                           texto(r.chance(30) ? QStringLiteral("Prestado a un amigo en %1.").arg(hoy.year())
                                              : QString()),
                           r.chance(50) ? QStringLiteral("True") : QStringLiteral("False"),
                           vinculado ? texto(QStringLiteral("ID%1").arg(r.between(1, vinculables), 5, 10, QLatin1Char('0')))
                                     : QStringLiteral("Null"),
                           texto(QStringLiteral("GENERAL")), fecha(hoy.addDays(-r.between(0, 900)))));
    }
}

} // namespace demo
