#pragma once
// Translation of record sources, criteria and action queries written in the
// old desktop-database dialect into SQLite SQL.
#include "platform/db/connection.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace db::dialect {

struct Statement {
    enum class Kind { Table, SimpleSelect, OtherSelect, Action };
    Kind kind = Kind::Table;
    QString table;      // the one table (Table, SimpleSelect, Action)
    QStringList fields; // SimpleSelect field list; empty for *
    QString where;      // translated SQLite condition; may be empty
    QString orderBy;    // translated ORDER BY list without the keywords; may be empty
    QString orderByReversed; // the same list with every key's direction turned
    // The same list written so that no index can serve it, and whether the
    // condition holds a Like. A Like is judged row by row, so every row is
    // read anyway; walking an index for the order would then fetch each
    // row of the table by its key, where sorting the few matches is cheap.
    QString orderByUnindexed;
    bool whereHasLike = false;
    QString sql;        // the whole statement translated to SQLite SQL
    // For an INSERT: the fields its list names, as written; empty when it
    // names none and so fills every field in the table's order.
    QStringList insertFields;
    // For a SELECT: one flag per item of the field list, up to the first *,
    // telling which computed items (Sum of a money field, a money field
    // times a number, ...) yield money in stored ten-thousandths. Plain
    // field items are not flagged: their declared type already says so.
    QVector<bool> moneyItems;
};

// What the translator may learn about the tables a statement names. Money
// is stored as whole ten-thousandths, so a number compared with, or written
// into, a money field has to be scaled; only the file knows which fields
// hold money. Without a schema every field counts as not money.
class Schema {
public:
    virtual ~Schema() = default;
    // The field's declared type; false when the table or field is unknown.
    virtual bool fieldType(const QString& table, const QString& field, FieldType* type) = 0;
    // The table's field names in order (INSERT without a field list).
    virtual QStringList fieldNames(const QString& table) = 0;
};

// A schema read from an open connection (cached there per table).
class ConnectionSchema : public Schema {
public:
    explicit ConnectionSchema(Connection& c) : connection_(c) {}
    bool fieldType(const QString& table, const QString& field, FieldType* type) override;
    QStringList fieldNames(const QString& table) override;

private:
    Connection& connection_;
};

// A table name or a statement in the old dialect. Throws db::DbError (3075)
// when the text cannot be parsed, or when it mixes a money field into an
// expression whose meaning would change with the stored scale (Mod, \, &,
// Like, text functions).
Statement translate(const QString& source, Schema* schema = nullptr);

// A FindFirst/Filter criteria expression in the old dialect, translated to a
// SQLite expression; unqualified field names are looked up in `table`.
// Throws db::DbError (3075) when it cannot be parsed.
QString translateCondition(const QString& criteria, Schema* schema = nullptr, const QString& table = {});

// A number literal as written ("12.345", ".5", "1e3") in ten-thousandths,
// exactly, rounded half to even beyond four decimals. Throws DbError 6 when
// it does not fit.
qint64 moneyUnits(const QString& literal);

} // namespace db::dialect
