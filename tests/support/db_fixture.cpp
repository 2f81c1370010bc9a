/*
 * Gives each test its own temporary folder, then creates and opens keyed databases inside it with
 * the fixture's fixed password.
 */
#include "support/db_fixture.h"

void DbFixture::SetUp()
{
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
}

QString DbFixture::makeDatabase(const QString& name, const QString& schemaSql)
{
    const QString path = pathOf(name);
    QString error;
    const bool ok = db::createDatabase(path, QString::fromLatin1(kPassword), schemaSql, &error);
    EXPECT_TRUE(ok) << error.toStdString();
    return path;
}

db::Database DbFixture::openDatabase(const QString& name)
{
    return db::Database::open(pathOf(name), QString::fromLatin1(kPassword));
}
