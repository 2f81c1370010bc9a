#pragma once
// Translation of record sources, criteria and action queries written in the
// old desktop-database dialect into SQLite SQL.
#include <QString>
#include <QStringList>

namespace db::dialect {

struct Statement {
    enum class Kind { Table, SimpleSelect, OtherSelect, Action };
    Kind kind = Kind::Table;
    QString table;      // the one table (Table, SimpleSelect, Action)
    QStringList fields; // SimpleSelect field list; empty for *
    QString where;      // translated SQLite condition; may be empty
    QString orderBy;    // translated ORDER BY list without the keywords; may be empty
    QString sql;        // the whole statement translated to SQLite SQL
};

// A table name or a statement in the old dialect. Throws db::DbError (3075)
// when the text cannot be parsed.
Statement translate(const QString& source);

// A FindFirst/Filter criteria expression in the old dialect, translated to a
// SQLite expression. Throws db::DbError (3075) when it cannot be parsed.
QString translateCondition(const QString& criteria);

} // namespace db::dialect
