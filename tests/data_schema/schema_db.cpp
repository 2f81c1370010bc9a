#include "schema_db.h"
#include "support/external_tool.h"

#include <QFile>

namespace {

// Stand-in for the engine's Spanish collation: case-insensitive is all the
// unique-index tests need.
int compareNoCase(void*, int lenA, const void* a, int lenB, const void* b)
{
    // The lengths come from SQLite, so neither buffer needs a terminating NUL. The QString
    // comparison folds case over Unicode, so 'MORÓN' and 'morón' compare as 0.
    const QString sa = QString::fromUtf8(static_cast<const char*>(a), lenA);
    const QString sb = QString::fromUtf8(static_cast<const char*>(b), lenB);
    return sa.compare(sb, Qt::CaseInsensitive);
}

QVariant valueOf(sqlite3_stmt* st, int i)
{
    // NULL becomes an invalid QVariant, integers become qlonglong and floats become double. Every
    // other class, text included, is read as UTF-8 using the byte count.
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QVariant::fromValue<qlonglong>(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT: return sqlite3_column_double(st, i);
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                 sqlite3_column_bytes(st, i));
    }
}

} // namespace

QString SchemaDb::schemaPath(const QString& fileName)
{
    return testing_support::sourcePath(QStringLiteral("data/schema/") + fileName);
}

SchemaDb::SchemaDb(const QString& fileName)
{
    sqlite3_open(":memory:", &db_);
    // This must come before the schema runs, because a column definition that names a collation
    // SQLite does not know makes its CREATE TABLE fail.
    sqlite3_create_collation(db_, "NOCASE_ES", SQLITE_UTF8, nullptr, compareNoCase);
    QFile f(schemaPath(fileName));
    if (!f.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("cannot read ") + f.fileName();
        return;
    }
    const QByteArray sql = f.readAll();
    char* msg = nullptr;
    // sqlite3_exec runs the file's statements in order and stops at the first one that fails. The
    // statements before it stay applied, so a non-empty error_ can sit next to a partly built
    // database.
    if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
        error_ = QString::fromUtf8(msg ? msg : "unknown error");
        sqlite3_free(msg);
    }
}

SchemaDb::~SchemaDb() { sqlite3_close(db_); }

int SchemaDb::exec(const QString& sql, QString* message)
{
    char* msg = nullptr;
    // The message is written even on success, as empty text, so a caller can reuse one QString
    // across calls.
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &msg);
    if (message)
        *message = QString::fromUtf8(msg ? msg : "");
    sqlite3_free(msg);
    return rc;
}

std::vector<QVariantList> SchemaDb::rows(const QString& sql)
{
    std::vector<QVariantList> out;
    sqlite3_stmt* st = nullptr;
    // A statement that fails to prepare gives an empty list, the same as a query with no rows.
    // Only the first statement in sql is run, because the tail pointer is discarded.
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        return out;
    // Stepping stops on any result other than SQLITE_ROW, so an error partway through returns the
    // rows read up to that point.
    while (sqlite3_step(st) == SQLITE_ROW) {
        QVariantList row;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            row << valueOf(st, i);
        out.push_back(row);
    }
    sqlite3_finalize(st);
    return out;
}

QStringList SchemaDb::column(const QString& sql)
{
    QStringList out;
    for (const auto& r : rows(sql))
        out << r.value(0).toString();
    return out;
}

QVariant SchemaDb::scalar(const QString& sql)
{
    const auto r = rows(sql);
    return r.empty() ? QVariant() : r.front().value(0);
}

QStringList SchemaDb::tables()
{
    return column(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
}

std::vector<ColumnInfo> SchemaDb::columns(const QString& table)
{
    std::vector<ColumnInfo> out;
    // table_info rows hold cid, name, type, notnull, dflt_value and pk, which is why indexes 1 to
    // 4 are read. dflt_value is the default's SQL text, so DEFAULT 0 arrives as "0", and no
    // default arrives as empty text.
    for (const auto& r : rows(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
        out.push_back({r.value(1).toString(), r.value(2).toString(), r.value(3).toInt() != 0,
                       r.value(4).toString()});
    return out;
}

QString SchemaDb::collation(const QString& table, const QString& column)
{
    const char* collSeq = nullptr;
    // A null database name searches every attached database. An unknown table or column gives
    // empty text, and a column with no declared collation reports SQLite's default, BINARY.
    if (sqlite3_table_column_metadata(db_, nullptr, table.toUtf8().constData(),
                                      column.toUtf8().constData(), nullptr, &collSeq,
                                      nullptr, nullptr, nullptr) != SQLITE_OK)
        return {};
    return QString::fromUtf8(collSeq ? collSeq : "");
}
