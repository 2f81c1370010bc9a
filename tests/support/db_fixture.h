#pragma once
// A temporary folder holding a keyed database made from the schema SQL a
// test gives; the folder goes away with the fixture.
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// The classic error number a call raises, or 0 when it raises none.
inline int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const db::DbError& e) {
        return e.number();
    }
    return 0;
}

class DbFixture : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "clave-de-prueba";

    // Creates name (e.g. "Prueba.mdb") in the folder from schemaSql and
    // returns its path; fails the test when it cannot.
    QString makeDatabase(const QString& name, const QString& schemaSql);
    // Opens a file of the folder (a fresh connection each call).
    db::Database openDatabase(const QString& name);
    QString folder() const { return dir_->path(); }
    QString pathOf(const QString& name) const { return dir_->filePath(name); }

    void SetUp() override;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};
