#include "platform/db/recordset.h"

#include "platform/db/dberror.h"
#include "platform/db/dialect.h"
#include "platform/db/row_places.h"
#include "platform/db/sqlite_error.h"
#include "platform/db/value_codec.h"
#include "platform/db/write_transaction.h"

#include <QHash>
#include <QSet>
#include <QtEndian>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <climits>
#include <deque>
#include <optional>
#include <vector>

namespace db {

namespace {

// A field name from a translated field list: "x", [x], `x` or x.
QString bareName(QString f)
{
    f = f.trimmed();
    if (f.size() >= 2
        && ((f.startsWith(QLatin1Char('"')) && f.endsWith(QLatin1Char('"')))
            || (f.startsWith(QLatin1Char('[')) && f.endsWith(QLatin1Char(']')))
            || (f.startsWith(QLatin1Char('`')) && f.endsWith(QLatin1Char('`')))))
        f = f.mid(1, f.size() - 2);
    const int dot = f.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && !f.contains(QLatin1Char(' ')))
        f = f.mid(dot + 1);
    if (f.size() >= 2 && f.startsWith(QLatin1Char('"')) && f.endsWith(QLatin1Char('"')))
        f = f.mid(1, f.size() - 2);
    return f;
}

[[noreturn]] void noCurrentRecord()
{
    throw DbError(ErrNoCurrentRecord, QStringLiteral("No hay un registro activo"));
}

[[noreturn]] void recordDeleted()
{
    throw DbError(ErrRecordDeleted, QStringLiteral("El registro ha sido eliminado"));
}

// Runs one write statement and raises the engine's error for a refused one.
// With a row to touch, finding it gone (another connection deleted it) is
// "record deleted" rather than a silent nothing.
enum class Touches { NoRow, OneRow };
void runWrite(sqlite3* h, sqlite3_stmt* s, WriteKind kind, Touches touches)
{
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) {
        sqlite3_reset(s);
        throwSqliteError(h, rc, kind);
    }
    if (touches == Touches::OneRow && sqlite3_changes(h) == 0)
        recordDeleted();
}

[[noreturn]] void readOnly()
{
    throw DbError(ErrReadOnly, QStringLiteral("El objeto es de sólo lectura"));
}

QString columnText(sqlite3_stmt* s, int column)
{
    const void* p = sqlite3_column_text16(s, column);
    const int bytes = sqlite3_column_bytes16(s, column);
    return QString(reinterpret_cast<const QChar*>(p), bytes / int(sizeof(QChar)));
}

// A snapshot's criteria name its result columns, whose types are the
// snapshot's own field types.
class SnapshotSchema : public dialect::Schema {
public:
    explicit SnapshotSchema(const std::deque<Field>& fields) : fields_(fields) {}
    bool fieldType(const QString&, const QString& field, FieldType* type) override
    {
        for (const Field& f : fields_) {
            if (f.Name().compare(field, Qt::CaseInsensitive) == 0) {
                *type = f.Type();
                return true;
            }
        }
        return false;
    }
    QStringList fieldNames(const QString&) override { return {}; }

private:
    const std::deque<Field>& fields_;
};

// Rows read by one statement, kept undecoded until a value is asked for.
struct RowBlock {
    std::vector<qint64> keys;       // in the order read
    std::vector<StoredCell> cells;  // keys.size() rows of `columns` cells
    std::vector<std::pair<qint64, int>> byKey; // (key, row), sorted
    QByteArray text;
    int columns = 0;
    quint64 generation = 0;

    // -1 when the block does not hold the key.
    int rowOf(qint64 key) const
    {
        auto it = std::lower_bound(byKey.begin(), byKey.end(), std::make_pair(key, INT_MIN));
        return it != byKey.end() && it->first == key ? it->second : -1;
    }
    Variant value(int row, int column, FieldType type) const
    {
        return decodeStored(cells[size_t(row) * size_t(columns) + size_t(column)], text.constData(), type);
    }
};

// The columns of a snapshot's statement: each table field has its declared
// type, a computed total of money is money, and any other computed column
// takes the type its first non-null value shows.
class SnapshotColumns {
public:
    SnapshotColumns(sqlite3_stmt* s, const QVector<bool>& moneyItems)
        : types_(sqlite3_column_count(s), FieldType::Memo), typed_(types_.size(), false), sizes_(types_.size(), 0)
    {
        for (int i = 0; i < count(); ++i) {
            if (const char* decl = sqlite3_column_decltype(s, i)) {
                const DeclaredType t = parseDeclaredType(QString::fromUtf8(decl));
                types_[i] = t.type;
                sizes_[i] = t.size;
                typed_[i] = true;
            } else if (i < moneyItems.size() && moneyItems[i]) {
                types_[i] = FieldType::Currency;
                typed_[i] = true;
            }
        }
    }

    int count() const { return int(types_.size()); }
    const QVector<FieldType>& types() const { return types_; }
    const QVector<int>& sizes() const { return sizes_; }

    QVector<QString> names(sqlite3_stmt* s) const
    {
        QVector<QString> names;
        for (int i = 0; i < count(); ++i)
            names << QString::fromUtf8(sqlite3_column_name(s, i));
        return names;
    }

    // Replaces row with the values of the statement's current row.
    void read(sqlite3_stmt* s, std::vector<Variant>& row)
    {
        row.clear();
        row.reserve(size_t(count()));
        for (int i = 0; i < count(); ++i) {
            if (!typed_[i]) {
                switch (sqlite3_column_type(s, i)) {
                case SQLITE_INTEGER: types_[i] = FieldType::Long; typed_[i] = true; break;
                case SQLITE_FLOAT: types_[i] = FieldType::Double; typed_[i] = true; break;
                case SQLITE_TEXT: types_[i] = FieldType::Memo; typed_[i] = true; break;
                default: break;
                }
            }
            if (!typed_[i] && sqlite3_column_type(s, i) == SQLITE_NULL)
                row.push_back(Variant::null());
            else if (types_[i] == FieldType::Long && sqlite3_column_type(s, i) == SQLITE_INTEGER)
                row.push_back(Variant(qint64(sqlite3_column_int64(s, i))));
            else if (sqlite3_column_type(s, i) == SQLITE_TEXT
                     && (types_[i] == FieldType::Long || types_[i] == FieldType::Double))
                row.push_back(Variant(columnText(s, i)));
            else
                row.push_back(readStored(s, i, types_[i]));
        }
    }

private:
    QVector<FieldType> types_;
    QVector<bool> typed_;
    QVector<int> sizes_;
};

// Holds a connection's page cache to a small size while it lives, then
// gives it back the size it had.
class OnePassCache {
public:
    explicit OnePassCache(sqlite3* h) : h_(h)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, "PRAGMA cache_size", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            previous_ = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        if (previous_ != 0)
            sqlite3_exec(h, "PRAGMA cache_size=-1024", nullptr, nullptr, nullptr);
    }
    ~OnePassCache()
    {
        if (previous_ != 0)
            sqlite3_exec(h_, QByteArray("PRAGMA cache_size=" + QByteArray::number(previous_)).constData(), nullptr,
                         nullptr, nullptr);
    }
    OnePassCache(const OnePassCache&) = delete;
    OnePassCache& operator=(const OnePassCache&) = delete;

private:
    sqlite3* h_;
    int previous_ = 0;
};

// Whether two values of a field are the same to the person editing it. A
// box left empty over a field that holds no value is no change: an empty
// text and a Null are both nothing.
bool sameForEdit(const Variant& a, const Variant& b)
{
    const auto nothing = [](const Variant& v) {
        return v.isNull() || v.isEmpty() || (v.type() == Variant::Type::String && v.toString().isEmpty());
    };
    return a == b || (nothing(a) && nothing(b));
}

// Rows of one batch: enough that a walk costs few statements, few enough
// that a short run of moves reads little it does not use.
constexpr int kBatchRows = 64;

} // namespace

class RecordsetData {
public:
    ConnectionPtr conn;
    QString source;
    dialect::Statement statement;
    bool snapshot = false;
    bool closed = false;

    // Dynaset: the table and, for each field, its column in the table.
    TableInfo table;
    QVector<int> columnOf;
    QString keySql;
    bool keysInRowidOrder = false; // keySql has no ORDER BY: sort the keys read
    // A whole table's keys are read at its first use rather than at open:
    // forms open the program-wide recordsets of their tables (a hundred
    // thousand movements, say) at every load, and most are never walked.
    bool keysPending = false;
    QString rowSql;   // one row by key
    QString batchSql; // up to kBatchRows rows by key

    // Snapshot: materialised rows; keys index into them.
    std::vector<std::vector<Variant>> rows;

    std::deque<Field> fields; // stable addresses for Fields() references
    // Each field's position by its name as stored: a form reads every
    // field of a row by name at each move, and a name spelt as the table
    // spells it is found without comparing it with every other name.
    QHash<QString, int> byName;
    std::vector<qint64> keys;
    int pos = -1;          // index of the current key; -1 before the first, n after the last
    bool onHole = false;   // the current record was deleted; pos is the next one
    bool noMatch = false;
    qint64 lastModified = 0;
    bool hasLastModified = false;

    int editMode = Recordset::EditNone;
    std::vector<Variant> buffer;
    std::vector<Variant> original; // Edit: the row as it was read
    std::vector<bool> dirty;
    // Fields written together (WriteTogether), for the edit in progress.
    struct Together {
        std::vector<int> whole;
        std::vector<int> members; // whole and derived
    };
    std::vector<Together> together;
    qint64 editKey = 0;

    RecordsetObserver* observer = nullptr;
    bool notifying = false; // inside a notification: the watcher's own calls go unreported

    // The current row as read when the recordset moved onto it: every field
    // is served from it until the next move, Edit, Update, CancelUpdate,
    // Delete or Requery.
    std::shared_ptr<const RowBlock> current;
    int currentRow = 0;
    qint64 currentKey = 0;
    // Rows a walk read ahead; used only while nothing in this process wrote.
    std::shared_ptr<const RowBlock> ahead;
    int lastRead = -2; // position of the row read last, for telling a walk
    qsizetype textPerRow = 0; // bytes of text per row in the block read last
    quint64 readAt = 0;    // writeGeneration() when the keys were read
    bool appended = false; // rows added here since (they sit at the end)

    int count() const { return int(keys.size()); }

    void checkUsable() const
    {
        if (closed)
            throw DbError(ErrObjectClosed, QStringLiteral("El conjunto de registros está cerrado"));
        conn->handle(); // 3420 once the connection is closed
    }

    bool hasCurrent() const { return !onHole && pos >= 0 && pos < count(); }

    void requireCurrent() const
    {
        if (onHole)
            recordDeleted();
        if (!hasCurrent())
            noCurrentRecord();
    }

    void cancelEdit()
    {
        editMode = Recordset::EditNone;
        buffer.clear();
        original.clear();
        dirty.clear();
        together.clear();
    }

    void forgetCurrent() { current.reset(); }

    // ---- opening ------------------------------------------------------

    void setUpFields(const QVector<QString>& names, const QVector<FieldType>& types, const QVector<int>& sizes)
    {
        fields.clear();
        byName.clear();
        for (int i = 0; i < names.size(); ++i) {
            Field f;
            f.owner_ = this;
            f.index_ = i;
            f.name_ = names[i];
            f.type_ = types[i];
            f.size_ = sizes[i];
            fields.push_back(f);
            if (!byName.contains(names[i]))
                byName.insert(names[i], i); // the first of a name repeated
        }
    }

    void open()
    {
        checkUsable();
        dialect::ConnectionSchema schema(*conn);
        statement = dialect::translate(source, &schema);
        using Kind = dialect::Statement::Kind;
        if (statement.kind == Kind::Action)
            throw DbError(ErrNotRowSource, QStringLiteral("Una consulta de acción no es un origen de registros"));
        if (statement.kind == Kind::OtherSelect || !openAsDynaset())
            openAsSnapshot();
        if (!snapshot && keysInRowidOrder && statement.where.trimmed().isEmpty()) {
            keysPending = true;
            return;
        }
        materialise();
    }

    // Reads the keys of a recordset opened on a whole table, once.
    void readPendingKeys()
    {
        if (!keysPending)
            return;
        materialise();
        keysPending = false;
    }

    bool openAsDynaset()
    {
        table = conn->table(statement.table);
        columnOf.clear();
        if (statement.kind == dialect::Statement::Kind::SimpleSelect && !statement.fields.isEmpty()) {
            for (const QString& f : statement.fields) {
                const QString name = bareName(f);
                if (name == QLatin1String("*")) {
                    for (int i = 0; i < table.columns.size(); ++i)
                        columnOf << i;
                    continue;
                }
                const int c = table.indexOf(name);
                if (c < 0)
                    return false; // an expression or alias: read-only snapshot
                columnOf << c;
            }
        } else {
            for (int i = 0; i < table.columns.size(); ++i)
                columnOf << i;
        }
        QVector<QString> names;
        QVector<FieldType> types;
        QVector<int> sizes;
        QStringList cols;
        for (int c : std::as_const(columnOf)) {
            const ColumnInfo& ci = table.columns[c];
            names << ci.name;
            types << ci.type;
            sizes << ci.size;
            cols << quoteIdentifier(ci.name);
        }
        setUpFields(names, types, sizes);
        const QString from = quoteIdentifier(table.name);
        keySql = QStringLiteral("SELECT rowid FROM %1").arg(from);
        if (!statement.where.trimmed().isEmpty())
            keySql += QStringLiteral(" WHERE ") + statement.where;
        // rowid last, so rows that tie keep one order across Requery. In
        // rowid order alone the keys are sorted here after the read, so
        // SQLite may read them from the narrowest index instead of every
        // page of the table.
        keysInRowidOrder = statement.orderBy.trimmed().isEmpty();
        if (!keysInRowidOrder)
            keySql += QStringLiteral(" ORDER BY ")
                      + (statement.whereHasLike ? statement.orderByUnindexed : statement.orderBy)
                      + QStringLiteral(", rowid");
        rowSql = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid = ?1").arg(cols.join(QLatin1String(", ")), from);
        QStringList params;
        for (int i = 1; i <= kBatchRows; ++i)
            params << QStringLiteral("?%1").arg(i);
        batchSql = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                       .arg(cols.join(QLatin1String(", ")), from, params.join(QLatin1Char(',')));
        snapshot = false;
        return true;
    }

    void openAsSnapshot()
    {
        snapshot = true;
        keysInRowidOrder = false;
        columnOf.clear();
        fields.clear();
        byName.clear();
        keySql = statement.sql;
    }

    void materialise()
    {
        sqlite3* h = conn->handle();
        sqlite3_stmt* s = conn->prepare(keySql);
        StatementGuard guard(s);
        keys.clear();
        rows.clear();
        int rc;
        if (!snapshot) {
            while ((rc = sqlite3_step(s)) == SQLITE_ROW)
                keys.push_back(sqlite3_column_int64(s, 0));
            if (keysInRowidOrder)
                std::sort(keys.begin(), keys.end());
        } else {
            SnapshotColumns columns(s, statement.moneyItems);
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                std::vector<Variant> row;
                columns.read(s, row);
                keys.push_back(qint64(rows.size()));
                rows.push_back(std::move(row));
            }
            if (fields.size() != size_t(columns.count()))
                setUpFields(columns.names(s), columns.types(), columns.sizes());
        }
        if (rc != SQLITE_DONE)
            throwSqliteError(h, rc);
        pos = keys.empty() ? -1 : 0;
        onHole = false;
        cancelEdit();
        forgetCurrent();
        ahead.reset();
        lastRead = -1; // a fresh set is mostly walked from its first row
        readAt = writeGeneration();
        appended = false;
    }

    // ---- reading --------------------------------------------------------

    // Reads the rows of these keys with one statement.
    std::shared_ptr<const RowBlock> readBlock(const std::vector<qint64>& wanted)
    {
        sqlite3* h = conn->handle();
        const bool one = wanted.size() == 1;
        sqlite3_stmt* s = conn->prepare(one ? rowSql : batchSql);
        StatementGuard guard(s);
        for (size_t i = 0; i < wanted.size(); ++i)
            sqlite3_bind_int64(s, int(i) + 1, wanted[i]); // unbound ones stay Null: they match nothing
        countRowRead();
        auto block = std::make_shared<RowBlock>();
        block->columns = int(fields.size());
        block->generation = writeGeneration();
        block->cells.reserve(wanted.size() * fields.size());
        block->keys.reserve(wanted.size());
        block->byKey.reserve(wanted.size());
        // The texts of a walk's rows are much alike in length: room for
        // them at once spares growing the block's text a dozen times, each
        // a fresh allocation and a copy, in every block of a long walk.
        block->text.reserve(qsizetype(wanted.size()) * (textPerRow + textPerRow / 4) + 64);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            block->byKey.emplace_back(sqlite3_column_int64(s, 0), int(block->keys.size()));
            block->keys.push_back(sqlite3_column_int64(s, 0));
            for (size_t i = 0; i < fields.size(); ++i)
                block->cells.push_back(captureStored(s, int(i) + 1, fields[i].type_, &block->text));
        }
        if (rc != SQLITE_DONE)
            throwSqliteError(h, rc);
        if (!block->keys.empty())
            textPerRow = block->text.size() / qsizetype(block->keys.size());
        std::sort(block->byKey.begin(), block->byKey.end());
        return block;
    }

    bool aheadHolds(qint64 key) const
    {
        return ahead && ahead->generation == writeGeneration() && ahead->rowOf(key) >= 0;
    }

    // Reads the rows from position `from` on, in the direction of `step`.
    void readAhead(int from, int step)
    {
        std::vector<qint64> wanted;
        for (int i = from; i >= 0 && i < count() && int(wanted.size()) < kBatchRows; i += step)
            wanted.push_back(keys[size_t(i)]);
        ahead = readBlock(wanted);
    }

    // The block and row holding the row at this position: from the rows
    // read ahead when they hold it, else read now (with the rows after it
    // when the recordset is walking, one row when it jumped).
    std::pair<std::shared_ptr<const RowBlock>, int> fetch(int position, bool walking, int step)
    {
        const qint64 key = keys[size_t(position)];
        if (!aheadHolds(key)) {
            if (walking)
                readAhead(position, step);
            else {
                auto block = readBlock({key});
                const int row = block->rowOf(key);
                if (row < 0)
                    recordDeleted(); // deleted by another connection
                return {block, row};
            }
        }
        const int row = ahead->rowOf(key);
        if (row < 0)
            recordDeleted();
        return {ahead, row};
    }

    const RowBlock& currentBlock()
    {
        const qint64 key = keys[size_t(pos)];
        if (!current || currentKey != key) {
            const bool walking = pos == lastRead + 1 || pos == lastRead - 1;
            auto [block, row] = fetch(pos, walking, pos >= lastRead ? 1 : -1);
            current = std::move(block);
            currentRow = row;
            currentKey = key;
            lastRead = pos;
        }
        return *current;
    }

    // Every field of the current row (Edit's buffer).
    std::vector<Variant> currentValues()
    {
        const RowBlock& b = currentBlock();
        std::vector<Variant> row;
        row.reserve(fields.size());
        for (size_t i = 0; i < fields.size(); ++i)
            row.push_back(b.value(currentRow, int(i), fields[i].type_));
        return row;
    }

    // Every field of the row at a position, without moving (grids).
    std::vector<Variant> valuesAt(int position)
    {
        if (snapshot)
            return rows[size_t(keys[size_t(position)])];
        auto [block, row] = fetch(position, true, 1);
        std::vector<Variant> values;
        values.reserve(fields.size());
        for (size_t i = 0; i < fields.size(); ++i)
            values.push_back(block->value(row, int(i), fields[i].type_));
        return values;
    }

    // The field as it is stored now, read afresh: during an edit, what
    // another connection may have written since the edit began.
    Variant storedValue(int index)
    {
        checkUsable();
        if (snapshot || editMode == Recordset::EditAdd)
            return value(index); // a row not stored yet is what it holds
        qint64 key = editKey;
        if (editMode != Recordset::EditInProgress) {
            requireCurrent();
            key = keys[size_t(pos)];
        }
        return storedValues(key)[size_t(index)];
    }

    Variant value(int index)
    {
        checkUsable();
        if (editMode != Recordset::EditNone)
            return buffer[size_t(index)];
        requireCurrent();
        if (snapshot)
            return rows[size_t(keys[size_t(pos)])][size_t(index)];
        return currentBlock().value(currentRow, index, fields[size_t(index)].type_);
    }

    void setValue(int index, const Variant& v)
    {
        checkUsable();
        if (snapshot)
            readOnly();
        if (editMode == Recordset::EditNone)
            throw DbError(ErrUpdateWithoutEdit, QStringLiteral("Falta AddNew o Edit"));
        const ColumnInfo& c = table.columns[columnOf[index]];
        buffer[size_t(index)] = coerceToField(v, c);
        dirty[size_t(index)] = true;
    }

    // ---- moving ---------------------------------------------------------

    void moveTo(int target)
    {
        cancelEdit();
        forgetCurrent();
        onHole = false;
        if (target < 0)
            pos = -1;
        else if (target >= count())
            pos = count();
        else
            pos = target;
    }

    // ---- finding --------------------------------------------------------

    enum class FindFrom { First, Next, Previous, Last };

    void find(const QString& criteria, FindFrom from)
    {
        checkUsable();
        QString condition;
        if (!snapshot) {
            dialect::ConnectionSchema schema(*conn);
            condition = dialect::translateCondition(criteria, &schema, table.name);
        } else {
            SnapshotSchema schema(fields);
            condition = dialect::translateCondition(criteria, &schema, QStringLiteral("snapshot"));
        }
        const int n = count();
        int start = 0, step = 1;
        switch (from) {
        case FindFrom::First: start = 0; step = 1; break;
        case FindFrom::Last: start = n - 1; step = -1; break;
        case FindFrom::Next: start = onHole ? pos : pos + 1; step = 1; break;
        case FindFrom::Previous: start = pos - 1; step = -1; break;
        }
        if (start < 0 && step > 0)
            start = 0;
        std::optional<int> found = findInOrder(condition, start, step);
        if (!found)
            found = findByScan(condition, start, step);
        noMatch = *found < 0;
        if (!noMatch)
            moveTo(*found);
    }

    // While the set still stands as it was read (nothing in this process
    // wrote since, nothing added here), its rows are in the order of its
    // query: the matches come back in that order and the search stops at
    // the first one at or past the start. Nullopt when it cannot tell.
    std::optional<int> findInOrder(const QString& condition, int start, int step)
    {
        if (snapshot || appended || readAt != writeGeneration())
            return std::nullopt;
        const QString order = step > 0 ? statement.orderBy : statement.orderByReversed;
        const QString rowOrder = step > 0 ? QStringLiteral("rowid") : QStringLiteral("rowid DESC");
        QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE ").arg(quoteIdentifier(table.name));
        if (!statement.where.trimmed().isEmpty())
            sql += QStringLiteral("(%1) AND ").arg(statement.where);
        sql += QStringLiteral("(%1) ORDER BY %2").arg(condition, order.trimmed().isEmpty() ? rowOrder : order + QStringLiteral(", ") + rowOrder);
        sqlite3* h = conn->handle();
        sqlite3_stmt* s = conn->prepare(sql);
        StatementGuard guard(s);
        const int n = count();
        int i = step > 0 ? 0 : n - 1;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const qint64 key = sqlite3_column_int64(s, 0);
            while (i >= 0 && i < n && keys[size_t(i)] != key)
                i += step;
            if (i < 0 || i >= n)
                return std::nullopt; // a row the set does not hold, or out of its order
            if (step > 0 ? i >= start : i <= start)
                return i;
            i += step;
        }
        if (rc != SQLITE_DONE)
            throwSqliteError(h, rc);
        return -1;
    }

    // Every row's match, then the first in the set's order from the start.
    int findByScan(const QString& condition, int start, int step)
    {
        QSet<qint64> matching;
        sqlite3* h = conn->handle();
        QString sql;
        if (!snapshot)
            sql = QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(quoteIdentifier(table.name), condition);
        else
            // One flag per row, in the order the snapshot was read.
            sql = QStringLiteral("SELECT CASE WHEN (%2) THEN 1 ELSE 0 END FROM (%1)").arg(statement.sql, condition);
        {
            sqlite3_stmt* s = conn->prepare(sql);
            StatementGuard guard(s);
            int rc;
            qint64 row = 0;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                if (!snapshot) {
                    matching.insert(sqlite3_column_int64(s, 0));
                } else if (sqlite3_column_int(s, 0)) {
                    if (step > 0 && row >= start && row < count())
                        return int(row); // forward in a snapshot: the first at or past the start
                    matching.insert(row);
                }
                ++row;
            }
            if (rc != SQLITE_DONE)
                throwSqliteError(h, rc);
        }
        for (int i = start; i >= 0 && i < count(); i += step)
            if (matching.contains(keys[size_t(i)]))
                return i;
        return -1;
    }

    // ---- writing --------------------------------------------------------

    void requireUpdatable() const
    {
        if (snapshot)
            readOnly();
    }

    void checkSizes() const
    {
        for (size_t i = 0; i < fields.size(); ++i) {
            const Field& f = fields[i];
            if (f.type_ == FieldType::Text && f.size_ > 0 && !buffer[i].isNull()
                && buffer[i].toString().size() > f.size_)
                throw DbError(ErrValueTooLong,
                              QStringLiteral("El valor es demasiado largo para el campo %1").arg(f.name_));
        }
    }

    void update()
    {
        checkUsable();
        requireUpdatable();
        if (editMode == Recordset::EditNone)
            throw DbError(ErrUpdateWithoutEdit, QStringLiteral("Update sin AddNew o Edit"));
        checkSizes();
        sqlite3* h = conn->handle();
        const QString from = quoteIdentifier(table.name);
        if (editMode == Recordset::EditAdd) {
            QStringList cols, values;
            QVector<int> bound;
            QVector<bool> inList(table.columns.size(), false);
            for (size_t i = 0; i < fields.size(); ++i) {
                const ColumnInfo& c = table.columns[columnOf[int(i)]];
                inList[columnOf[int(i)]] = true;
                cols << quoteIdentifier(c.name);
                if (c.autoNumber && buffer[i].isNull()) {
                    values << QStringLiteral("(SELECT IFNULL(MAX(%1), 0) + 1 FROM %2)").arg(quoteIdentifier(c.name), from);
                } else {
                    bound << int(i);
                    values << QStringLiteral("?%1").arg(bound.size());
                }
            }
            for (int c = 0; c < table.columns.size(); ++c) {
                if (!inList[c] && table.columns[c].autoNumber) {
                    cols << quoteIdentifier(table.columns[c].name);
                    values << QStringLiteral("(SELECT IFNULL(MAX(%1), 0) + 1 FROM %2)").arg(quoteIdentifier(table.columns[c].name), from);
                }
            }
            const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(from, cols.join(QLatin1String(", ")), values.join(QLatin1String(", ")));
            // The new row takes a place no row of this table has had in
            // this process, unless its key is given: a window still holding
            // a row deleted meanwhile must find it gone, not find this one
            // in its place.
            const qint64 moved = places::insertKeepingPlaces(*conn, table, givesKey(), [&] {
                sqlite3_stmt* s = conn->prepare(sql);
                StatementGuard guard(s);
                for (int p = 0; p < bound.size(); ++p)
                    bindStored(s, p + 1, buffer[size_t(bound[p])], fields[size_t(bound[p])].type_);
                runWrite(h, s, WriteKind::Insert, Touches::NoRow);
            });
            const qint64 key = sqlite3_last_insert_rowid(h) + moved;
            // The new row shows at the end; the current record stays the one
            // that was current before AddNew (after the end stays after).
            const bool wasAfterEnd = pos >= count();
            keys.push_back(key);
            appended = true;
            if (wasAfterEnd && !onHole && pos >= 0)
                pos = count();
            lastModified = key;
            hasLastModified = true;
        } else {
            // Only what this edit changed is written: a field set to the
            // value it had when the row was read is no change of the
            // person's, and keeps what another window may have stored since.
            // An edit that changed nothing writes nothing and so waits for
            // no other writer; it only finds out whether the row is still
            // there.
            if (!changesAnything()) {
                storedValues(editKey); // 3167 when deleted meanwhile
                lastModified = editKey;
                hasLastModified = true;
                cancelEdit();
                forgetCurrent();
                return;
            }
            WriteTransaction transaction(h);
            const std::vector<bool> write = fieldsToWrite(storedValues(editKey));
            QStringList sets;
            QVector<int> bound;
            for (size_t i = 0; i < fields.size(); ++i) {
                if (!write[i])
                    continue;
                bound << int(i);
                sets << QStringLiteral("%1 = ?%2").arg(quoteIdentifier(fields[i].name_)).arg(bound.size());
            }
            if (!sets.isEmpty()) {
                const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                        .arg(from, sets.join(QLatin1String(", ")))
                                        .arg(bound.size() + 1);
                sqlite3_stmt* s = conn->prepare(sql);
                StatementGuard guard(s);
                for (int p = 0; p < bound.size(); ++p)
                    bindStored(s, p + 1, buffer[size_t(bound[p])], fields[size_t(bound[p])].type_);
                sqlite3_bind_int64(s, bound.size() + 1, editKey);
                runWrite(h, s, WriteKind::Update, Touches::OneRow);
            }
            transaction.commit();
            lastModified = editKey;
            hasLastModified = true;
        }
        cancelEdit();
        forgetCurrent();
    }

    // Whether the row being added has its rowid set by the person: a value
    // in the field that is the table's rowid.
    bool givesKey() const
    {
        if (table.rowidAlias.isEmpty())
            return false;
        for (size_t i = 0; i < fields.size(); ++i)
            if (!buffer[i].isNull()
                && table.columns[columnOf[int(i)]].name.compare(table.rowidAlias, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // Whether the edit changed field i: set during the edit to something
    // other than what the row held when this recordset read it.
    bool changedHere(size_t i) const { return dirty[i] && !sameForEdit(buffer[i], original[i]); }

    bool changesAnything() const
    {
        for (size_t i = 0; i < fields.size(); ++i)
            if (changedHere(i))
                return true;
        return false;
    }

    // What Update writes of an edit, given the row as it is stored now:
    // each field the edit changed, and fields written together as one.
    std::vector<bool> fieldsToWrite(const std::vector<Variant>& stored) const
    {
        std::vector<bool> write(fields.size());
        for (size_t i = 0; i < fields.size(); ++i)
            write[i] = changedHere(i);
        for (const Together& t : together) {
            const auto any = [&](auto test) { return std::any_of(t.whole.begin(), t.whole.end(), test); };
            const bool changed = any([&](int i) { return changedHere(size_t(i)); });
            const bool storedOtherwise = any([&](int i) { return !sameForEdit(stored[size_t(i)], original[size_t(i)]); });
            if (changed || storedOtherwise)
                for (int i : t.members)
                    write[size_t(i)] = changed;
        }
        return write;
    }

    // The row as it is stored now: Edit's buffer starts from it, so that
    // nothing other windows wrote since this recordset read it is undone,
    // and Update checks against it. A row another window deleted raises
    // 3167: it is never written again, nor stored anew as an addition.
    std::vector<Variant> storedValues(qint64 key)
    {
        auto block = readBlock({key});
        const int row = block->rowOf(key);
        if (row < 0)
            recordDeleted(); // deleted by another connection
        std::vector<Variant> values;
        values.reserve(fields.size());
        for (size_t i = 0; i < fields.size(); ++i)
            values.push_back(block->value(row, int(i), fields[i].type_));
        return values;
    }

    void remove()
    {
        checkUsable();
        requireUpdatable();
        requireCurrent();
        cancelEdit();
        sqlite3* h = conn->handle();
        sqlite3_stmt* s = conn->prepare(
            QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoteIdentifier(table.name)));
        StatementGuard guard(s);
        sqlite3_bind_int64(s, 1, keys[size_t(pos)]);
        forgetCurrent();
        runWrite(h, s, WriteKind::Delete, Touches::OneRow);
        keys.erase(keys.begin() + pos);
        onHole = true; // pos now names the row after the deleted one
    }
};

// ---- notifications -------------------------------------------------------

namespace {

class NotifyScope {
public:
    explicit NotifyScope(RecordsetData& d) : d_(d) { d_.notifying = true; }
    ~NotifyScope() { d_.notifying = false; }

private:
    RecordsetData& d_;
};

bool watched(const RecordsetData& d) { return d.observer && !d.notifying; }

void beforeMove(RecordsetData& d, Recordset& rs)
{
    if (!watched(d))
        return;
    NotifyScope scope(d);
    d.observer->beforeMove(rs); // may throw: the move does not happen
}

void beforeUpdate(RecordsetData& d, Recordset& rs)
{
    if (!watched(d))
        return;
    NotifyScope scope(d);
    d.observer->beforeUpdate(rs);
}

void beforeEdit(RecordsetData& d, Recordset& rs)
{
    if (!watched(d))
        return;
    NotifyScope scope(d);
    d.observer->beforeEdit(rs);
}

std::vector<int> storedRowChanged(RecordsetData& d, Recordset& rs, const std::vector<int>& fields)
{
    if (!watched(d))
        return {};
    NotifyScope scope(d);
    try {
        return d.observer->storedRowChanged(rs, fields);
    } catch (...) {
        // The edit has begun; showing it is the watcher's affair.
        return {};
    }
}

void changed(RecordsetData& d, Recordset& rs, RecordsetObserver::Change c)
{
    if (!watched(d))
        return;
    NotifyScope scope(d);
    try {
        d.observer->changed(rs, c);
    } catch (...) {
        // The change has happened; a watcher's trouble must not undo it.
    }
}

} // namespace

// ---- Field ---------------------------------------------------------------

Variant Field::Value() const
{
    if (!owner_)
        throw DbError(ErrObjectClosed, QStringLiteral("Campo sin conjunto de registros"));
    return owner_->value(index_);
}

Variant Field::StoredValue() const
{
    if (!owner_)
        throw DbError(ErrObjectClosed, QStringLiteral("Campo sin conjunto de registros"));
    return owner_->storedValue(index_);
}

void Field::setValue(const Variant& v)
{
    if (!owner_)
        throw DbError(ErrObjectClosed, QStringLiteral("Campo sin conjunto de registros"));
    owner_->setValue(index_, v);
}

// ---- Recordset -------------------------------------------------------------

Recordset Recordset::open(const ConnectionPtr& connection, const QString& source)
{
    if (!connection)
        throw DbError(ErrObjectClosed, QStringLiteral("La base de datos no está abierta"));
    auto d = std::make_shared<RecordsetData>();
    d->conn = connection;
    d->source = source;
    d->open();
    Recordset r;
    r.d_ = std::move(d);
    return r;
}

void Recordset::forEachRow(const ConnectionPtr& connection, const QString& source,
                           const std::function<void(const std::vector<Variant>&)>& row, PageUse pages)
{
    if (!connection)
        throw DbError(ErrObjectClosed, QStringLiteral("La base de datos no está abierta"));
    sqlite3* h = connection->handle();
    dialect::ConnectionSchema schema(*connection);
    const dialect::Statement statement = dialect::translate(source, &schema);
    if (statement.kind == dialect::Statement::Kind::Action)
        throw DbError(ErrNotRowSource, QStringLiteral("Una consulta de acción no es un origen de registros"));
    // The pages pass through a small part of the connection's cache and are
    // not kept: a pass over a large table that filled the cache spent more
    // on taking fresh memory for every page than on reading it.
    std::optional<OnePassCache> onePass;
    if (pages == PageUse::OnePass)
        onePass.emplace(h);
    sqlite3_stmt* s = connection->prepare(statement.sql);
    StatementGuard guard(s);
    SnapshotColumns columns(s, statement.moneyItems);
    std::vector<Variant> values;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        columns.read(s, values);
        row(values);
    }
    if (rc != SQLITE_DONE)
        throwSqliteError(h, rc);
}

RecordsetData& Recordset::data() const
{
    if (!d_)
        throw DbError(ErrObjectClosed, QStringLiteral("El conjunto de registros no está abierto"));
    d_->checkUsable();
    d_->readPendingKeys();
    return *d_;
}

void Recordset::MoveFirst()
{
    RecordsetData& d = data();
    if (d.count() == 0)
        noCurrentRecord();
    beforeMove(d, *this);
    d.moveTo(0);
    changed(d, *this, RecordsetObserver::Change::Moved);
}

void Recordset::MoveLast()
{
    RecordsetData& d = data();
    if (d.count() == 0)
        noCurrentRecord();
    beforeMove(d, *this);
    d.moveTo(d.count() - 1);
    changed(d, *this, RecordsetObserver::Change::Moved);
}

void Recordset::MoveNext()
{
    RecordsetData& d = data();
    if (d.onHole) {
        beforeMove(d, *this);
        d.moveTo(d.pos);
    } else {
        if (Eof())
            noCurrentRecord();
        beforeMove(d, *this);
        d.moveTo(d.pos + 1);
    }
    changed(d, *this, RecordsetObserver::Change::Moved);
}

void Recordset::MovePrevious()
{
    RecordsetData& d = data();
    if (d.onHole) {
        beforeMove(d, *this);
        d.moveTo(d.pos - 1);
    } else {
        if (Bof())
            noCurrentRecord();
        beforeMove(d, *this);
        d.moveTo(d.pos - 1);
    }
    changed(d, *this, RecordsetObserver::Change::Moved);
}

void Recordset::Move(int rows)
{
    RecordsetData& d = data();
    if (d.onHole) {
        if (rows == 0)
            recordDeleted();
        beforeMove(d, *this);
        d.moveTo(rows > 0 ? d.pos + rows - 1 : d.pos + rows);
    } else {
        if (!d.hasCurrent())
            noCurrentRecord();
        beforeMove(d, *this);
        d.moveTo(d.pos + rows);
    }
    changed(d, *this, RecordsetObserver::Change::Moved);
}

bool Recordset::Bof() const
{
    const RecordsetData& d = data();
    if (d.onHole)
        return false;
    return d.count() == 0 || d.pos < 0;
}

bool Recordset::Eof() const
{
    const RecordsetData& d = data();
    if (d.onHole)
        return false;
    return d.count() == 0 || d.pos >= d.count();
}

int Recordset::RecordCount() const
{
    return data().count();
}

int Recordset::AbsolutePosition() const
{
    const RecordsetData& d = data();
    return d.hasCurrent() ? d.pos : -1;
}

void Recordset::setAbsolutePosition(int position)
{
    RecordsetData& d = data();
    if (position < 0 || position >= d.count())
        throw DbError(ErrInvalidArgument, QStringLiteral("Posición no válida: %1").arg(position));
    beforeMove(d, *this);
    d.moveTo(position);
    changed(d, *this, RecordsetObserver::Change::Moved);
}

static QByteArray encodeKey(qint64 key)
{
    QByteArray b(8, '\0');
    qToBigEndian(key, b.data());
    return b;
}

QByteArray Recordset::Bookmark() const
{
    const RecordsetData& d = data();
    d.requireCurrent();
    return encodeKey(d.keys[size_t(d.pos)]);
}

void Recordset::setBookmark(const QByteArray& bookmark)
{
    RecordsetData& d = data();
    if (bookmark.size() == 8) {
        const qint64 key = qFromBigEndian<qint64>(bookmark.constData());
        for (int i = 0; i < d.count(); ++i) {
            if (d.keys[size_t(i)] == key) {
                beforeMove(d, *this);
                d.moveTo(i);
                changed(d, *this, RecordsetObserver::Change::Moved);
                return;
            }
        }
    }
    throw DbError(ErrInvalidBookmark, QStringLiteral("Marcador no válido"));
}

QByteArray Recordset::LastModified() const
{
    const RecordsetData& d = data();
    if (!d.hasLastModified)
        throw DbError(ErrInvalidBookmark, QStringLiteral("No hay registro modificado"));
    return encodeKey(d.lastModified);
}

static void findWatched(Recordset& rs, RecordsetData& d, const QString& criteria, RecordsetData::FindFrom from)
{
    beforeMove(d, rs);
    d.find(criteria, from);
    if (!d.noMatch)
        changed(d, rs, RecordsetObserver::Change::Moved);
}

void Recordset::FindFirst(const QString& criteria) { findWatched(*this, data(), criteria, RecordsetData::FindFrom::First); }
void Recordset::FindNext(const QString& criteria) { findWatched(*this, data(), criteria, RecordsetData::FindFrom::Next); }
void Recordset::FindPrevious(const QString& criteria) { findWatched(*this, data(), criteria, RecordsetData::FindFrom::Previous); }
void Recordset::FindLast(const QString& criteria) { findWatched(*this, data(), criteria, RecordsetData::FindFrom::Last); }

bool Recordset::NoMatch() const
{
    return data().noMatch;
}

Field& Recordset::Fields(const QString& name)
{
    RecordsetData& d = data();
    if (const auto it = d.byName.constFind(name); it != d.byName.cend())
        return d.fields[size_t(*it)];
    // Names are matched without regard to letter case.
    for (Field& f : d.fields)
        if (f.name_.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    throw DbError(ErrItemNotFound, QStringLiteral("Elemento no encontrado en esta colección: %1").arg(name));
}

Field& Recordset::Fields(int index)
{
    RecordsetData& d = data();
    if (index < 0 || size_t(index) >= d.fields.size())
        throw DbError(ErrItemNotFound, QStringLiteral("Elemento no encontrado en esta colección: %1").arg(index));
    return d.fields[size_t(index)];
}

int Recordset::FieldCount() const
{
    return int(data().fields.size());
}

void Recordset::AddNew()
{
    RecordsetData& d = data();
    d.requireUpdatable();
    beforeMove(d, *this); // leaving the current row writes what is pending on it
    d.cancelEdit();
    d.buffer.clear();
    for (size_t i = 0; i < d.fields.size(); ++i)
        d.buffer.push_back(defaultValue(d.table.columns[d.columnOf[int(i)]]));
    d.dirty.assign(d.fields.size(), false);
    d.editMode = EditAdd;
    changed(d, *this, RecordsetObserver::Change::AddNew);
}

void Recordset::Edit()
{
    RecordsetData& d = data();
    d.requireUpdatable();
    d.requireCurrent();
    beforeEdit(d, *this);
    const qint64 key = d.keys[size_t(d.pos)];
    // What this recordset read, and so what its window shows, judges which
    // fields the edit changes; the buffer starts from the row as it is
    // stored now, so that nothing another window stored since is undone.
    std::vector<Variant> asRead = d.currentValues();
    std::vector<Variant> stored = d.storedValues(key);
    std::vector<int> differing;
    for (size_t i = 0; i < stored.size(); ++i)
        if (!sameForEdit(stored[i], asRead[i]))
            differing.push_back(int(i));
    d.cancelEdit();
    d.forgetCurrent();
    d.original = std::move(asRead);
    d.buffer = std::move(stored);
    d.dirty.assign(d.fields.size(), false);
    d.editKey = key;
    d.editMode = EditInProgress;
    if (differing.empty())
        return;
    // What the window now shows as stored is what the person changes.
    for (int i : storedRowChanged(d, *this, differing))
        if (i >= 0 && size_t(i) < d.original.size())
            d.original[size_t(i)] = d.buffer[size_t(i)];
}

void Recordset::WriteTogether(const QStringList& whole, const QStringList& derived)
{
    RecordsetData& d = data();
    d.checkUsable();
    if (d.editMode == EditNone)
        throw DbError(ErrUpdateWithoutEdit, QStringLiteral("Falta AddNew o Edit"));
    RecordsetData::Together t;
    for (const QString& name : whole)
        t.whole.push_back(Fields(name).index_);
    for (const QString& name : derived)
        t.members.push_back(Fields(name).index_);
    // As sets: the same group named again (a save tried a second time) is
    // one group.
    std::sort(t.whole.begin(), t.whole.end());
    t.whole.erase(std::unique(t.whole.begin(), t.whole.end()), t.whole.end());
    t.members.insert(t.members.end(), t.whole.begin(), t.whole.end());
    std::sort(t.members.begin(), t.members.end());
    t.members.erase(std::unique(t.members.begin(), t.members.end()), t.members.end());
    // An addition writes its whole row as one: every group is kept by it.
    if (d.editMode == EditAdd)
        return;
    for (const RecordsetData::Together& known : d.together)
        if (known.whole == t.whole && known.members == t.members)
            return;
    d.together.push_back(std::move(t));
}

void Recordset::Update()
{
    RecordsetData& d = data();
    if (d.editMode != EditNone)
        beforeUpdate(d, *this);
    d.update();
    changed(d, *this, RecordsetObserver::Change::Updated);
}

void Recordset::CancelUpdate()
{
    RecordsetData& d = data();
    if (d.editMode == EditNone)
        throw DbError(ErrUpdateWithoutEdit, QStringLiteral("CancelUpdate sin AddNew o Edit"));
    d.cancelEdit();
    d.forgetCurrent(); // the stored row shows again, as it now is
    changed(d, *this, RecordsetObserver::Change::Cancelled);
}

void Recordset::Delete()
{
    RecordsetData& d = data();
    d.remove();
    changed(d, *this, RecordsetObserver::Change::Deleted);
}

int Recordset::EditMode() const
{
    return data().editMode;
}

void Recordset::Requery()
{
    // Keys still unread are read now, once.
    const bool fresh = d_ && d_->keysPending;
    RecordsetData& d = data();
    beforeMove(d, *this);
    d.noMatch = false;
    if (!fresh)
        d.materialise();
    changed(d, *this, RecordsetObserver::Change::Requeried);
}

void Recordset::Close()
{
    if (!d_)
        throw DbError(ErrObjectClosed, QStringLiteral("El conjunto de registros no está abierto"));
    d_->cancelEdit();
    d_->keys.clear();
    d_->rows.clear();
    d_->closed = true;
    changed(*d_, *this, RecordsetObserver::Change::Closed);
}

std::vector<Variant> Recordset::RowAt(int position) const
{
    RecordsetData& d = data();
    if (position < 0 || position >= d.count())
        throw DbError(ErrInvalidArgument, QStringLiteral("Posición no válida: %1").arg(position));
    return d.valuesAt(position);
}

void Recordset::setObserver(RecordsetObserver* observer)
{
    if (d_)
        d_->observer = observer;
}

RecordsetObserver* Recordset::observer() const
{
    return d_ ? d_->observer : nullptr;
}

bool Recordset::Updatable() const
{
    return !data().snapshot;
}

QString Recordset::Source() const
{
    if (!d_)
        throw DbError(ErrObjectClosed, QStringLiteral("El conjunto de registros no está abierto"));
    return d_->source;
}

Database Recordset::database() const
{
    if (!d_)
        throw DbError(ErrObjectClosed, QStringLiteral("El conjunto de registros no está abierto"));
    return Database(d_->conn);
}

} // namespace db
