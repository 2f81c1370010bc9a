#include "platform/db/database.h"

#include "platform/db/connection_pool.h"
#include "platform/db/dberror.h"
#include "platform/db/dialect.h"
#include "platform/db/key_derivation.h"
#include "platform/db/page_cache.h"
#include "platform/db/path_resolver.h"
#include "platform/db/recordset.h"
#include "platform/db/row_places.h"
#include "platform/db/write_transaction.h"
#include "platform/db/sqlite_error.h"
#include "platform/db/text_functions.h"
#include "platform/file_placement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace db {

namespace {

constexpr int kBusyTimeoutMs = 2000;

// Opens and keys a connection; nullptr when the file cannot be read with
// this key. The first read of sqlite_master is what tells a wrong key.
sqlite3* openKeyed(const QString& path, const QString& password, int flags, QString* error)
{
    sqlite3* h = nullptr;
    const QByteArray p = QFile::encodeName(path);
    int rc = sqlite3_open_v2(p.constData(), &h, flags, nullptr);
    auto fail = [&](const QString& why) -> sqlite3* {
        if (error)
            *error = why;
        sqlite3_close_v2(h);
        return nullptr;
    };
    if (rc != SQLITE_OK)
        return fail(QString::fromUtf8(h ? sqlite3_errmsg(h) : sqlite3_errstr(rc)));
    const QByteArray key = rawKeyFor(password);
    rc = sqlite3_key(h, key.constData(), int(key.size()));
    if (rc != SQLITE_OK)
        return fail(QString::fromUtf8(sqlite3_errmsg(h)));
    sqlite3_busy_timeout(h, kBusyTimeoutMs);
    // A connection that reads a large table again and again (a summary, a
    // search) finds its pages already decrypted: it may keep up to 32 MiB
    // of them while the file stays unchanged, instead of SQLite's 2 MiB,
    // within the one budget all connections share.
    (void)pagecache::installed();
    rc = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master; PRAGMA synchronous=FULL; PRAGMA cache_size=-32768;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(QString::fromUtf8(sqlite3_errmsg(h)));
    registerSqlFunctions(h);
    watchWrites(h);
    return h;
}

// Guard triggers: declared text sizes and byte/integer ranges hold for
// every writer of the file, action queries included.
bool addGuardTriggers(sqlite3* h, QString* error)
{
    auto conn = std::make_shared<Connection>(h, QString());
    QStringList tables;
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%'",
                           -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    QString sql;
    for (const QString& t : tables) {
        const TableInfo* info = nullptr;
        try {
            info = &conn->table(t);
        } catch (const DbError& e) {
            if (error)
                *error = e.description();
            conn->detach();
            return false;
        }
        QStringList tooLong, overflow;
        for (const ColumnInfo& c : info->columns) {
            const QString col = QStringLiteral("NEW.") + quoteIdentifier(c.name);
            if (c.type == FieldType::Text && c.size > 0)
                tooLong << QStringLiteral("length(%1) > %2").arg(col).arg(c.size);
            else if (c.type == FieldType::Byte)
                overflow << QStringLiteral("(typeof(%1)='integer' AND %1 NOT BETWEEN 0 AND 255)").arg(col);
            else if (c.type == FieldType::Integer)
                overflow << QStringLiteral("(typeof(%1)='integer' AND %1 NOT BETWEEN -32768 AND 32767)").arg(col);
        }
        auto add = [&](const QStringList& conds, const char* tag, const QString& suffix) {
            if (conds.isEmpty())
                return;
            for (const char* when : {"INSERT", "UPDATE"}) {
                sql += QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, '%5'); END;\n")
                           .arg(quoteIdentifier(QStringLiteral("guard_%1_%2_%3").arg(t, suffix, QString::fromLatin1(when).toLower())),
                                QLatin1String(when), quoteIdentifier(t), conds.join(QLatin1String(" OR ")),
                                QLatin1String(tag));
            }
        };
        add(tooLong, kTooLongTag, QStringLiteral("size"));
        add(overflow, kOverflowTag, QStringLiteral("range"));
    }
    // The connection object must not close the handle it borrowed.
    conn->detach();
    if (sql.isEmpty())
        return true;
    char* msg = nullptr;
    if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(msg);
        sqlite3_free(msg);
        return false;
    }
    return true;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Whether an INSERT gives its rows' places itself: it fills the field that
// is the table's rowid, by naming it or by naming no field at all. A key
// given as Null is left to SQLite, like one not given, and may take a place
// used before; the program's own tables have no such field.
bool insertGivesKeys(const TableInfo& table, const QStringList& fields)
{
    if (fields.isEmpty())
        return !table.rowidAlias.isEmpty();
    for (const QString& f : fields) {
        if (f.compare(table.rowidAlias, Qt::CaseInsensitive) == 0 && !table.rowidAlias.isEmpty())
            return true;
        for (const char* alias : {"rowid", "oid", "_rowid_"})
            if (f.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0 && table.indexOf(f) < 0)
                return true;
    }
    return false;
}

} // namespace

Database Database::open(const QString& path, const QString& password)
{
    try {
        const QString resolved = resolveCaseInsensitive(path);
        QFileInfo fi(resolved);
        // SQLite takes an empty file for an empty database and would accept
        // any key for it; a zero-byte file is a failed copy, not a database.
        if (!fi.exists() || !fi.isFile() || fi.size() == 0)
            return Database();
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
        const QByteArray identity = rawKeyFor(password) + '/' + QByteArray::number(flags);
        sqlite3* h = pool::take(resolved, identity);
        if (!h)
            h = openKeyed(resolved, password, flags, nullptr);
        if (!h)
            return Database();
        auto connection = std::make_shared<Connection>(h, resolved);
        connection->keepOnClose(identity);
        return Database(connection);
    } catch (...) {
        return Database();
    }
}

void Database::close()
{
    if (connection_)
        connection_->close();
}

Recordset Database::openRecordset(const QString& source)
{
    if (!connection_)
        throw DbError(ErrObjectClosed, QStringLiteral("La base de datos no está abierta"));
    connection_->handle();
    return Recordset::open(connection_, source);
}

void Database::forEachRow(const QString& source, const std::function<void(const std::vector<Variant>&)>& row,
                          PageUse pages)
{
    if (!connection_)
        throw DbError(ErrObjectClosed, QStringLiteral("La base de datos no está abierta"));
    Recordset::forEachRow(connection_, source, row, pages);
}

int Database::execute(const QString& sql)
{
    if (!connection_)
        throw DbError(ErrObjectClosed, QStringLiteral("La base de datos no está abierta"));
    sqlite3* h = connection_->handle();
    dialect::ConnectionSchema schema(*connection_);
    const dialect::Statement st = dialect::translate(sql, &schema);
    if (st.kind != dialect::Statement::Kind::Action)
        throw DbError(ErrCannotExecuteSelect, QStringLiteral("No se puede ejecutar una consulta de selección"));
    const QString verb = st.sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    const WriteKind kind = verb == QLatin1String("DELETE") ? WriteKind::Delete
        : verb == QLatin1String("INSERT")                  ? WriteKind::Insert
                                                           : WriteKind::Update;
    // SQLite empties a table by a DELETE without WHERE at once, telling the
    // update hook nothing of the rows it removes; with a condition it
    // deletes them one by one, and the places they had stay known as used.
    const QString statement = kind == WriteKind::Delete && st.where.isEmpty() ? st.sql + QStringLiteral(" WHERE 1") : st.sql;
    const auto run = [&] {
        sqlite3_stmt* s = connection_->prepare(statement);
        StatementGuard guard(s);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            sqlite3_reset(s);
            throwSqliteError(h, rc, kind);
        }
    };
    int changed = 0;
    if (kind == WriteKind::Insert) {
        const TableInfo& table = connection_->table(st.table);
        places::insertKeepingPlaces(*connection_, table, insertGivesKeys(table, st.insertFields), [&] {
            run();
            changed = sqlite3_changes(h);
        });
    } else {
        run();
        changed = sqlite3_changes(h);
    }
    return changed;
}

namespace {

void runOnConnection(const ConnectionPtr& connection, const char* sql)
{
    if (!connection || !connection->isOpen())
        throw DbError(ErrObjectClosed, QStringLiteral("La base de datos no está abierta"));
    sqlite3* h = connection->handle();
    const int rc = sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throwSqliteError(h, rc, WriteKind::Update);
}

} // namespace

void Database::BeginTrans() { runOnConnection(connection_, "BEGIN IMMEDIATE"); }

void Database::CommitTrans() { runOnConnection(connection_, "COMMIT"); }

void Database::Rollback() { runOnConnection(connection_, "ROLLBACK"); }

QString Database::path() const
{
    return connection_ ? connection_->path() : QString();
}

bool addMissingIndexes(const QString& path, const QString& password, const QString& schemaSql, QString* error)
{
    QString why;
    const QString resolved = resolveCaseInsensitive(path);
    // As at every open: a zero-byte file would pass for an empty database
    // under any key, and must not be written into.
    const QFileInfo fi(resolved);
    if (!fi.isFile() || fi.size() == 0) {
        setError(error, fi.exists() ? QStringLiteral("El archivo está vacío: %1").arg(path)
                                    : QStringLiteral("No se encuentra el archivo: %1").arg(path));
        return false;
    }
    sqlite3* h = openKeyed(resolved, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, &why);
    if (!h) {
        setError(error, why);
        return false;
    }
    QStringList lines;
    for (const QString& line : schemaSql.split(QLatin1Char('\n')))
        if (!line.trimmed().startsWith(QLatin1String("--")))
            lines << line;
    static const QRegularExpression createIndex(
        QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([A-Za-z0-9_]+)\\s"),
        QRegularExpression::CaseInsensitiveOption);
    sqlite3_stmt* exists = nullptr;
    sqlite3_prepare_v2(h, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1 COLLATE NOCASE", -1, &exists,
                       nullptr);
    for (const QString& statement : lines.join(QLatin1Char('\n')).split(QLatin1Char(';'))) {
        const QString sql = statement.trimmed();
        const QRegularExpressionMatch m = createIndex.match(sql);
        if (!m.hasMatch() || !exists)
            continue;
        const QByteArray name = m.captured(1).toUtf8();
        sqlite3_bind_text(exists, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        const bool present = sqlite3_step(exists) == SQLITE_ROW;
        sqlite3_reset(exists);
        if (present)
            continue;
        // One index at a time, so one that fails leaves nothing half made.
        if (sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            continue;
        const bool made = sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_exec(h, made ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(exists);
    sqlite3_close_v2(h);
    return true;
}

bool createDatabase(const QString& path, const QString& password, const QString& schemaSql, QString* error)
{
    if (path.isEmpty()) {
        setError(error, QStringLiteral("Falta el nombre del archivo"));
        return false;
    }
    if (QFileInfo::exists(resolveCaseInsensitive(path))) {
        setError(error, QStringLiteral("El archivo ya existe: %1").arg(path));
        return false;
    }
    const QString temp = platform::temporaryNameBeside(path);
    QString why;
    sqlite3* h = openKeyed(temp, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, &why);
    if (!h) {
        QFile::remove(temp);
        setError(error, why);
        return false;
    }
    bool ok = sqlite3_exec(h, "PRAGMA journal_mode=DELETE; BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK;
    char* msg = nullptr;
    if (ok && sqlite3_exec(h, schemaSql.toUtf8().constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
        why = QString::fromUtf8(msg);
        ok = false;
    }
    sqlite3_free(msg);
    if (ok)
        ok = addGuardTriggers(h, &why);
    if (ok && sqlite3_exec(h, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        why = QString::fromUtf8(sqlite3_errmsg(h));
        ok = false;
    }
    sqlite3_close_v2(h);
    if (ok) {
        // A file that appeared meanwhile is left alone. QFile::rename is not
        // enough for that: when the move fails because another process put
        // the file there first, it falls back to copying over it, and the
        // other process's file is truncated under its readers.
        if (QFileInfo::exists(resolveCaseInsensitive(path)) || !platform::moveIntoPlaceIfAbsent(temp, path)) {
            why = QStringLiteral("No se pudo crear el archivo: %1").arg(path);
            ok = false;
        }
    }
    if (!ok) {
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-journal"));
        setError(error, why);
    }
    return ok;
}

bool copyDatabaseFile(const QString& from, const QString& to, QString* error)
{
    const QString source = resolveCaseInsensitive(from);
    if (!QFileInfo(source).isFile()) {
        setError(error, QStringLiteral("No se encuentra el archivo: %1").arg(from));
        return false;
    }
    // Open the file through SQLite (no key is needed for this) only to take
    // its shared lock the way every connection to it does: while held, no
    // writer can be midway through a change.
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(source).constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        setError(error, QString::fromUtf8(sqlite3_errmsg(h)));
        sqlite3_close_v2(h);
        return false;
    }
    sqlite3_file* file = nullptr;
    sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    bool locked = false;
    if (file && file->pMethods) {
        for (int attempt = 0; attempt < 40 && !locked; ++attempt) {
            locked = file->pMethods->xLock(file, SQLITE_LOCK_SHARED) == SQLITE_OK;
            if (!locked)
                sqlite3_sleep(50);
        }
    }
    auto finish = [&](bool ok, const QString& why) {
        if (locked)
            file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
        sqlite3_close_v2(h);
        if (!ok)
            setError(error, why);
        return ok;
    };
    if (!locked)
        return finish(false, QStringLiteral("El archivo está en uso: %1").arg(from));
    // A journal left behind by an interrupted write means the file itself
    // is not consistent until a keyed connection rolls it back.
    const QFileInfo journal(source + QStringLiteral("-journal"));
    if (journal.exists() && journal.size() > 0) {
        int reserved = 0;
        file->pMethods->xCheckReservedLock(file, &reserved);
        if (!reserved)
            return finish(false, QStringLiteral("El archivo tiene cambios sin terminar: %1").arg(from));
    }
    const QString temp = platform::temporaryNameBeside(to);
    QFile in(source);
    QFile out(temp);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return finish(false, QStringLiteral("No se pudo copiar a %1").arg(to));
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && out.flush();
    if (ok)
        ok = ::fsync(out.handle()) == 0;
    out.close();
    in.close();
    if (ok)
        ok = std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(to).constData()) == 0;
    if (!ok)
        QFile::remove(temp);
    return finish(ok, QStringLiteral("No se pudo copiar a %1").arg(to));
}

} // namespace db
