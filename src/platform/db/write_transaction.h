#pragma once
// A check and the write it guards, as one step for other connections:
// inside the caller's transaction when there is one, else in a transaction
// of their own that a failure rolls back. Internal to the engine.
#include "platform/db/sqlite_error.h"

#include <sqlcipher/sqlite3.h>

namespace db {

class WriteTransaction {
public:
    explicit WriteTransaction(sqlite3* h) : h_(h), own_(sqlite3_get_autocommit(h) != 0)
    {
        if (own_)
            run("BEGIN IMMEDIATE");
    }
    ~WriteTransaction()
    {
        if (own_ && !done_)
            sqlite3_exec(h_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void commit()
    {
        if (own_)
            run("COMMIT");
        done_ = true;
    }

private:
    void run(const char* sql)
    {
        const int rc = sqlite3_exec(h_, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throwSqliteError(h_, rc, WriteKind::Update);
    }
    sqlite3* h_;
    bool own_;
    bool done_ = false;
};

} // namespace db
