// An in-memory SQLite database built from one of the shipped schema files,
// without the engine: enough to check what the files declare and seed.
#pragma once

#include <sqlcipher/sqlite3.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct ColumnInfo {
    QString name;
    QString declaredType;
    bool notNull = false;
    QString defaultValue;
};

class SchemaDb {
public:
    // Loads data/schema/<fileName>. error() is empty when every statement ran.
    explicit SchemaDb(const QString& fileName);
    ~SchemaDb();
    SchemaDb(const SchemaDb&) = delete;
    SchemaDb& operator=(const SchemaDb&) = delete;

    const QString& error() const { return error_; }
    sqlite3* handle() const { return db_; }

    // Runs one statement; returns the SQLite result code (SQLITE_OK on success).
    int exec(const QString& sql, QString* message = nullptr);
    // First column of every row of a query.
    QStringList column(const QString& sql);
    // Every row of a query, each as a list of column values (NULL as invalid).
    std::vector<QVariantList> rows(const QString& sql);
    QVariant scalar(const QString& sql);

    QStringList tables();
    std::vector<ColumnInfo> columns(const QString& table);
    QString collation(const QString& table, const QString& column);

    static QString schemaPath(const QString& fileName);

private:
    sqlite3* db_ = nullptr;
    QString error_;
};
