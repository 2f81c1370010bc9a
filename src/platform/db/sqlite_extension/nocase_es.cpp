// The program's text collation and Like as an SQLite loadable extension,
// so that the sqlcipher command-line tool can query, sort, dump and check
// the program's files:
//     sqlite> .load <program folder>/nocase_es
// Built apart from the program (it never links into it).
#include "platform/db/text_functions.h"

#include <sqlcipher/sqlite3ext.h>
SQLITE_EXTENSION_INIT1

namespace {

int registerAll(sqlite3* db, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    db::registerSqlFunctions(db);
    return SQLITE_OK;
}

} // namespace

// The entry point SQLite derives from the file name, and the generic one.
extern "C" __attribute__((visibility("default"))) int sqlite3_nocasees_init(sqlite3* db, char**, const sqlite3_api_routines* api)
{
    return registerAll(db, api);
}

extern "C" __attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3* db, char**, const sqlite3_api_routines* api)
{
    return registerAll(db, api);
}
