/*
 * Turns SQLite failures into the classic engine numbers. throwSqliteError takes the connection's
 * extended code and message and throws DbError with the number classicErrorNumber picks. The
 * mapping tries the guard triggers' tags first, then exact constraint codes, then the primary
 * code.
 */
#include "platform/db/sqlite_error.h"

#include "platform/db/dberror.h"

#include <sqlcipher/sqlite3.h>

namespace db {

int classicErrorNumber(int extendedCode, const QString& message, WriteKind kind)
{
    // The tags decide before any code does, whatever code the failure carries.
    if (message.contains(QLatin1String(kTooLongTag)))
        return ErrValueTooLong;
    if (message.contains(QLatin1String(kOverflowTag)))
        return ErrOverflow;
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return ErrDuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL:
        return ErrNullNotAllowed;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return kind == WriteKind::Delete ? ErrRelatedDelete : ErrRelatedChange;
    default:
        break;
    }
    // The low byte of an extended code is its primary code, so SQLITE_BUSY_SNAPSHOT maps like
    // SQLITE_BUSY.
    switch (extendedCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrLocked;
    case SQLITE_NOTADB:
        return ErrNotADatabase;
    case SQLITE_CANTOPEN:
        return ErrCannotOpen;
    case SQLITE_READONLY:
        return ErrReadOnly;
    case SQLITE_MISUSE:
        return ErrObjectClosed;
    case SQLITE_MISMATCH:
        return ErrTypeMismatch;
    case SQLITE_TOOBIG:
        return ErrValueTooLong;
    case SQLITE_ERROR:
        if (message.startsWith(QLatin1String("no such table")))
            return ErrTableNotFound;
        return ErrBadExpression; // syntax errors, unknown columns or functions
    default:
        return ErrGeneral;
    }
}

void throwSqliteError(sqlite3* connection, int rc, WriteKind kind)
{
    int code = rc;
    QString message;
    if (connection) {
        code = sqlite3_extended_errcode(connection);
        // The connection's last extended code may not belong to rc. When its primary code differs,
        // rc is used as given.
        if ((code & 0xff) != (rc & 0xff))
            code = rc;
        message = QString::fromUtf8(sqlite3_errmsg(connection));
    } else {
        // Without a connection, only SQLite's generic text for rc is at hand.
        message = QString::fromUtf8(sqlite3_errstr(rc));
    }
    throw DbError(classicErrorNumber(code, message, kind), message);
}

} // namespace db
