/*
 * Holds the shared helpers for the demo data. These are the two preset scales, the date and text
 * literal builders, and the transaction wrapper. It also holds the folder-level routine, which
 * calls each module filler in turn with its own seed offset.
 */
#include "support/demo/demo_data.h"

#include "platform/db/dberror.h"
#include "shared/conexion.h"

#include <QFile>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <stdexcept>

namespace demo {

Scale small() { return {14, 6, 60, 24, 40, 30}; }
Scale full() { return {10000, 2000, 100000, 5000, 100000, 20000}; }

QString fecha(const QDate& d)
{
    // Month and day are not padded, and the year is padded to four digits: 5 March 2024 gives
    // #3-5-2024#.
    return QStringLiteral("#%1-%2-%3#").arg(d.month()).arg(d.day()).arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString texto(const QString& s)
{
    QString quoted = s;
    // Doubling single quotes keeps the literal closed: O'Neil becomes 'O''Neil'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

BulkWriter::BulkWriter(db::Database& db) : db_(db)
{
    // IMMEDIATE takes the write lock at once, before the first INSERT.
    sqlite3_exec(db_.connection()->handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
}

BulkWriter::~BulkWriter()
{
    if (db_.isOpen())
        sqlite3_exec(db_.connection()->handle(), "COMMIT", nullptr, nullptr, nullptr);
}

void BulkWriter::execute(const QString& sql) { db_.execute(sql); }

void fillFolder(const QString& carpeta, const Scale& scale, quint32 seed)
{
    fillContactos(carpeta, QStringLiteral("GENERAL"), scale.contactos, seed);
    fillFavoritos(carpeta, QStringLiteral("General"));
    if (scale.contactosSegunda > 0) {
        const QString segunda = carpeta + QStringLiteral("Ids/Trabajo.mdb");
        // Copying General.mdb only when Trabajo.mdb is missing gives it the same tables. The
        // copied contacts are then deleted, while its other tables keep the rows that were copied.
        if (!QFile::exists(segunda) && !db::copyDatabaseFile(carpeta + QStringLiteral("Ids/General.mdb"), segunda))
            throw std::runtime_error("no se pudo crear la categoría Trabajo");
        db::Database d = db::Database::open(segunda, PasswordBases());
        d.execute(QStringLiteral("DELETE FROM DContactos"));
        d.close();
        fillContactos(carpeta, QStringLiteral("TRABAJO"), scale.contactosSegunda, seed + 1);
    }
    db::Database principal = db::Database::open(carpeta + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
    if (!principal)
        throw std::runtime_error("no se pudo abrir la base principal");
    // Links spread over every contact of the first category.
    const int vinculables = std::max(1, scale.contactos);
    fillActividades(principal, scale.actividades, seed + 2, vinculables);
    fillAniversarios(principal, scale.aniversarios, seed + 3, vinculables);
    fillMovimientos(principal, scale.movimientos, seed + 4, vinculables);
    fillMateriales(principal, scale.materiales, seed + 5, vinculables);
    principal.close();
}

} // namespace demo
