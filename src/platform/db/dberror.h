#pragma once
// Errors of the database engine. They carry the classic engine numbers,
// because the program chooses its messages by number.
#include "platform/classic_error.h"

namespace db {

enum ErrorNumber : int {
    ErrNoCurrentRecord = 3021,   // no current record (BOF/EOF, empty set)
    ErrDuplicateKey = 3022,      // duplicate value in a unique index
    ErrTableNotFound = 3078,     // table or query not found
    ErrBadExpression = 3075,     // syntax error in an expression / query
    ErrValueTooLong = 3163,      // text longer than its field's size
    ErrRecordDeleted = 3167,     // record has been deleted
    ErrRelatedDelete = 3200,     // cannot delete: related records exist
    ErrRelatedChange = 3201,     // cannot change: related records required
    ErrLocked = 3260,            // locked by another user / busy
    ErrObjectClosed = 3420,      // object invalid or no longer set (closed)
    ErrCancelled = 3426,         // action cancelled by an associated object
    ErrUpdateWithoutEdit = 3020, // Update or CancelUpdate without AddNew or Edit
    ErrCannotOpen = 3024,        // could not find / open the file
    ErrNotADatabase = 3343,      // unrecognised database format (or wrong key)
    ErrTypeMismatch = 13,        // value of the wrong type for the field
    ErrItemNotFound = 3265,      // item not found in this collection (field name)
    ErrReadOnly = 3027,          // database or object is read-only
    ErrOverflow = 6,             // number outside the field's range
    ErrInvalidBookmark = 3159,   // not a valid bookmark
    ErrNullNotAllowed = 3314,    // a required field holds no value
    ErrCannotExecuteSelect = 3065, // execute() given a row-returning query
    ErrInvalidArgument = 3001,   // argument out of range (position)
    ErrNotRowSource = 3219,      // an action query opened as a recordset
    ErrGeneral = 3146            // any other engine failure
};

class DbError : public platform::ClassicError {
public:
    using platform::ClassicError::ClassicError;
};

} // namespace db
