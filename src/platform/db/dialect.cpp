/*
 * Translates queries and criteria written in the old query dialect into SQLite SQL, and reports
 * what kind of statement each one is. A Parser reads the tokens of one source string by recursive
 * descent, loosest operator first, and rebuilds the SQL as it goes. For a plain SELECT it also
 * collects the table, the field names, the condition and three forms of the ORDER BY. Each
 * expression carries an Expr record telling whether it is a field, a literal or money, and money
 * values are kept in stored ten-thousandths. A field's currency type is asked of the Schema only
 * when a number meets it, through a stack of the tables each nested statement reads. Syntax
 * problems are thrown as DbError 3075, and a literal too large to scale as 6.
 */
#include "platform/db/dialect.h"

#include "platform/db/dberror.h"
#include "platform/db/dialect_lexer.h"

#include <QSet>
#include <cmath>
#include <limits>

namespace db::dialect {

namespace {

// Words that can never be a bare field or table name.
bool isReserved(const QString& word)
{
    // Words are compared after toUpper, so 'select' and 'Select' are reserved too; atName and
    // scanFrom use this to tell a keyword from a bare name. TRUE, FALSE and NULL are reserved yet
    // still read as values by primary, and LEFT and RIGHT are read as functions when a '('
    // follows.
    static const QSet<QString> reserved = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"),   QStringLiteral("WHERE"),   QStringLiteral("ORDER"),
        QStringLiteral("BY"),     QStringLiteral("GROUP"),  QStringLiteral("HAVING"),  QStringLiteral("AND"),
        QStringLiteral("OR"),     QStringLiteral("NOT"),    QStringLiteral("LIKE"),    QStringLiteral("IS"),
        QStringLiteral("NULL"),   QStringLiteral("IN"),     QStringLiteral("BETWEEN"), QStringLiteral("AS"),
        QStringLiteral("ON"),     QStringLiteral("JOIN"),   QStringLiteral("INNER"),   QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"),  QStringLiteral("OUTER"),  QStringLiteral("DISTINCT"), QStringLiteral("DISTINCTROW"),
        QStringLiteral("TOP"),    QStringLiteral("ASC"),    QStringLiteral("DESC"),    QStringLiteral("UNION"),
        QStringLiteral("INTO"),   QStringLiteral("VALUES"), QStringLiteral("SET"),     QStringLiteral("DELETE"),
        QStringLiteral("UPDATE"), QStringLiteral("INSERT"), QStringLiteral("TRUE"),    QStringLiteral("FALSE"),
        QStringLiteral("MOD"),    QStringLiteral("XOR"),    QStringLiteral("EXISTS"),  QStringLiteral("ALL")};
    return reserved.contains(word.toUpper());
}

// Brackets, not double quotes: SQLite takes a double-quoted name that matches
// no column for a text literal, which would turn a misspelt field into a
// silently wrong condition instead of an error.
QString quoteName(const QString& name)
{
    // A name containing ']' cannot be bracketed, so it is double-quoted instead, with each '"'
    // inside doubled.
    if (!name.contains(u']'))
        return u'[' + name + u']';
    QString escaped = name;
    escaped.replace(u'"', QLatin1String("\"\""));
    return u'"' + escaped + u'"';
}

// Single quotes inside are doubled, so O'Brien becomes 'O''Brien'; date literals are quoted the
// same way and reach SQLite as text.
QString quoteText(const QString& text)
{
    QString escaped = text;
    escaped.replace(u'\'', QLatin1String("''"));
    return u'\'' + escaped + u'\'';
}

// A translated expression and what it is, so that comparisons know when
// they must name the text collation themselves, and which numbers must be
// written in money's stored ten-thousandths.
struct Expr {
    // Column marks a bare or qualified field, whose own collation applies in comparisons; Text and
    // Date are literals; Number is a numeric literal that can still be scaled exactly; anything
    // built from operators or functions is Other.
    enum class Kind { Other, Column, Text, Date, Number, Null };
    // Whether the expression's SQL yields money in stored ten-thousandths.
    // A field's answer is looked up only when some number meets it.
    enum class Money { No, Yes, Unknown };
    Expr() = default;
    // One constructor sets the kind and leaves money at No; the other is for a computed result
    // whose money answer is already known.
    Expr(QString text, Kind k = Kind::Other) : sql(std::move(text)), kind(k) {}
    Expr(QString text, Money m) : sql(std::move(text)), money(m) {}
    QString sql;
    Kind kind = Kind::Other;
    Money money = Money::No;
    QString column;    // Column: the bare field name
    QString qualifier; // Column: the table or alias before the dot
    // Set when the field was written T.F; a qualified field keeps a SELECT from counting as
    // simple.
    bool qualified = false;
    QString number;    // Number: the literal as written, without sign
    // Toggled by each unary minus, so -(-2.5), if scaled, becomes 25000.
    bool negative = false;
};

// A table the statement reads, as a field name can reach it.
struct ScopeEntry {
    QString table; // empty for a derived table (its fields are unknown)
    // The name given after a table or derived table; when present it is matched against a field's
    // qualifier in place of the table name.
    QString alias;
};

// Exact decimal scaling: a literal's digits shifted by four places, so that
// 12.345 becomes 123450 with no floating-point step in between.
qint64 scaleDecimal(const QString& literal)
{
    // digits gathers every digit, integer and fraction part alike, and exponent counts how far the
    // decimal point must move right: four places for the scale, less one per fraction digit, plus
    // any e-exponent. For 12.345 that is 12345 with exponent 1.
    QString digits;
    int exponent = 4;
    bool point = false;
    int i = 0;
    const int n = int(literal.size());
    for (; i < n; ++i) {
        const QChar c = literal[i];
        if (c.isDigit()) {
            digits += c;
            if (point)
                --exponent;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // An e or E must be followed by an integer; any other trailing character, or no digit at all
    // (as in a lone '.'), is refused.
    if (i < n && (literal[i] == u'e' || literal[i] == u'E')) {
        bool ok = false;
        const int e = literal.mid(i + 1).toInt(&ok);
        if (!ok)
            throw DbError(ErrBadExpression, QStringLiteral("Número no válido: %1").arg(literal));
        exponent += e;
    } else if (i < n || digits.isEmpty()) {
        throw DbError(ErrBadExpression, QStringLiteral("Número no válido: %1").arg(literal));
    }
    // Leading zeros are dropped so that the digit count below reflects the value; a lone '0'
    // stays.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    const auto overflow = [&]() {
        return DbError(ErrOverflow, QStringLiteral("Desbordamiento: %1").arg(literal));
    };
    bool roundUp = false;
    // A non-negative exponent appends zeros: 12345 with exponent 1 gives 123450, and 1e3 (digit 1,
    // exponent 7) gives 10000000. More than 19 zeros can never fit in 64 bits, so that fails
    // before the string is built; zero itself is never padded.
    if (exponent >= 0) {
        if (digits != QLatin1String("0")) {
            if (exponent > 19)
                throw overflow();
            digits += QString(exponent, u'0');
        }
    } else {
        // A negative exponent drops that many trailing digits, padding with leading zeros first so
        // there are enough: 0.00015 gives digits 15 with exponent -1, keeps 1 and drops 5.
        const int drop = -exponent;
        if (drop > digits.size())
            digits = QString(drop - digits.size(), u'0') + digits;
        const QString rest = digits.right(drop);
        digits.chop(drop);
        if (digits.isEmpty())
            digits = QStringLiteral("0");
        // Half to even, as money values round everywhere else.
        if (rest[0] > u'5') {
            roundUp = true;
        } else if (rest[0] == u'5') {
            // Exactly half means a 5 followed only by zeros; then the kept last digit decides.
            // 0.00015 keeps 1, which is odd, and rounds up to 2, while 0.00005 keeps 0 and stays
            // 0.
            const bool moreThanHalf = rest.count(u'0') != rest.size() - 1;
            roundUp = moreThanHalf || (digits.back().digitValue() % 2 == 1);
        }
    }
    bool ok = false;
    // toULongLong fails beyond the unsigned 64-bit range; the value plus the rounding step is then
    // compared with the signed maximum, so the cast below cannot wrap.
    const qulonglong magnitude = digits.toULongLong(&ok);
    if (!ok || magnitude + (roundUp ? 1 : 0) > qulonglong(std::numeric_limits<qint64>::max()))
        throw overflow();
    return qint64(magnitude) + (roundUp ? 1 : 0);
}

// What select() learns of one SELECT besides its SQL. simple stays true only for one table read
// through a lone * or unqualified, unaliased field names, without DISTINCT, TOP, GROUP BY or
// HAVING; WHERE and ORDER BY keep it simple. moneyItems gets one entry per field item before any
// star, true for a computed item that yields money; a bare field item is never marked.
struct Select {
    QString sql;
    bool simple = true;
    QString table;
    QStringList fields;
    QString where;
    QString orderBy;
    QString orderByReversed;
    QString orderByUnindexed;
    bool whereHasLike = false;
    QVector<bool> moneyItems;
};

// How a target field takes a value: known money, known not money, unknown.
enum class Target { Unknown, Plain, Money };

// One Parser reads one source string once: pos_ only moves forward and scopes_ grows and shrinks
// with nested statements, so translate and translateCondition build a fresh one for each call.
class Parser {
public:
    Parser(const QString& source, Schema* schema) : source_(source), tokens_(tokenize(source)), schema_(schema) {}

    // Dispatches on the first word; anything else must be a lone table name, which becomes SELECT
    // * over it with kind Table. Every branch ends at expectEnd, directly or inside the statement
    // method, so trailing tokens such as 'T extra' fail.
    Statement statement()
    {
        Statement st;
        if (peek().isWord("SELECT")) {
            Select s = select();
            expectEnd();
            st.kind = s.simple ? Statement::Kind::SimpleSelect : Statement::Kind::OtherSelect;
            st.table = s.table;
            st.fields = s.fields;
            st.where = s.where;
            st.orderBy = s.orderBy;
            st.orderByReversed = s.orderByReversed;
            st.orderByUnindexed = s.orderByUnindexed;
            st.whereHasLike = s.whereHasLike;
            st.sql = s.sql;
            st.moneyItems = s.moneyItems;
        } else if (peek().isWord("DELETE")) {
            st = deleteStatement();
        } else if (peek().isWord("UPDATE")) {
            st = updateStatement();
        } else if (peek().isWord("INSERT")) {
            st = insertStatement();
        } else {
            st.kind = Statement::Kind::Table;
            st.table = tableName();
            expectEnd();
            st.sql = QStringLiteral("SELECT * FROM ") + quoteName(st.table);
        }
        return st;
    }

    // Reads a bare criteria expression. The table, when given, is pushed as the only scope so that
    // its money fields are found; no ScopeGuard pops it, as the parser is discarded after this
    // call.
    QString condition(const QString& table)
    {
        if (!table.isEmpty())
            scopes_.push_back({ScopeEntry{table, {}}});
        const Expr e = expression();
        expectEnd();
        return e.sql;
    }

private:
    // ---- token plumbing ----
    const Token& peek(int ahead = 0) const
    {
        // Indexes past the end are clamped to the last token, so looking ahead at the end of the
        // input keeps returning that token instead of reading out of range.
        const size_t i = std::min(pos_ + size_t(ahead), tokens_.size() - 1);
        return tokens_[i];
    }
    const Token& take() { return tokens_[std::min(pos_++, tokens_.size() - 1)]; }
    bool acceptWord(const char* w)
    {
        if (!peek().isWord(w))
            return false;
        ++pos_;
        return true;
    }
    bool acceptSymbol(const char* s)
    {
        if (!peek().isSymbol(s))
            return false;
        ++pos_;
        return true;
    }
    void expectWord(const char* w)
    {
        if (!acceptWord(w))
            fail(QStringLiteral("missing %1").arg(QLatin1String(w)));
    }
    void expectSymbol(const char* s)
    {
        if (!acceptSymbol(s))
            fail(QStringLiteral("missing %1").arg(QLatin1String(s)));
    }
    // Only an End token may follow a finished statement; anything left over fails with its own
    // text quoted.
    void expectEnd()
    {
        if (peek().kind != Token::Kind::End)
            fail(QStringLiteral("unexpected '%1'").arg(peek().text));
    }
    // Every parse failure becomes DbError 3075 with the whole source quoted; the caller's message
    // is chosen by that number.
    [[noreturn]] void fail(const QString& why) const
    {
        throw DbError(ErrBadExpression,
                      QStringLiteral("Syntax error (%1) in query expression '%2'.").arg(why, source_));
    }

    // Any Name token counts as a name, and a Word counts unless it is reserved.
    bool atName() const
    {
        const Token& t = peek();
        return t.kind == Token::Kind::Name || (t.kind == Token::Kind::Word && !isReserved(t.text));
    }
    QString name()
    {
        if (!atName())
            fail(QStringLiteral("name expected"));
        return take().text;
    }
    QString tableName() { return name(); }

    // ---- money ----------------------------------------------------------

    // Keeps the scope of one SELECT (or action statement) while it is read.
    struct ScopeGuard {
        // Pushes the tables of one statement on construction and pops them on destruction, so a
        // subquery's tables hide the outer ones only while it is being read, even when parsing
        // throws.
        ScopeGuard(Parser& p, std::vector<ScopeEntry> entries) : p_(p) { p_.scopes_.push_back(std::move(entries)); }
        ~ScopeGuard() { p_.scopes_.pop_back(); }
        Parser& p_;
    };

    // Searches scopes from the innermost statement outward. A qualified field is decided by the
    // first entry whose alias, or table name when it has none, matches the qualifier: money only
    // when that table has the field as Currency, plain otherwise, even if an outer table of that
    // name has it. An unqualified field takes its type from the first table that has it. Without a
    // schema, or when no table has the field, the answer is No and numbers stay unscaled.
    Expr::Money lookUp(const QString& qualifier, const QString& column)
    {
        if (!schema_)
            return Expr::Money::No;
        FieldType type;
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
            for (const ScopeEntry& entry : *scope) {
                if (!qualifier.isEmpty()) {
                    const QString& called = entry.alias.isEmpty() ? entry.table : entry.alias;
                    if (called.compare(qualifier, Qt::CaseInsensitive) != 0)
                        continue;
                    if (!entry.table.isEmpty() && schema_->fieldType(entry.table, column, &type))
                        return type == FieldType::Currency ? Expr::Money::Yes : Expr::Money::No;
                    return Expr::Money::No;
                }
                if (!entry.table.isEmpty() && schema_->fieldType(entry.table, column, &type))
                    return type == FieldType::Currency ? Expr::Money::Yes : Expr::Money::No;
            }
        }
        return Expr::Money::No;
    }

    bool isMoney(Expr& e)
    {
        // An Unknown answer is resolved once and stored in e, so later checks on the same
        // expression do not ask the schema again.
        if (e.money == Expr::Money::Unknown)
            e.money = lookUp(e.qualifier, e.column);
        return e.money == Expr::Money::Yes;
    }

    // Text and date literals are never scaled, balanced or refused as money.
    static bool textual(const Expr& e) { return e.kind == Expr::Kind::Text || e.kind == Expr::Kind::Date; }

    // The same value in stored ten-thousandths: a literal is scaled exactly,
    // anything else numeric is multiplied in SQL.
    static Expr asMoney(const Expr& e)
    {
        // Null and text are returned as they are. A literal 1.5 becomes 15000 and -1.5 becomes
        // (-15000); a field or computed value [Qty] becomes ([Qty] * 10000).
        if (e.kind == Expr::Kind::Null || textual(e))
            return e;
        if (e.kind == Expr::Kind::Number) {
            const qint64 units = scaleDecimal(e.number);
            return {e.negative ? QStringLiteral("(-%1)").arg(units) : QString::number(units), Expr::Money::Yes};
        }
        return {u'(' + e.sql + QStringLiteral(" * 10000)"), Expr::Money::Yes};
    }

    // Divides by 10000.0 so that the result is real: 12345 stored units give 1.2345.
    static Expr fromMoney(const Expr& e) { return {u'(' + e.sql + QStringLiteral(" / 10000.0)")}; }

    // Two sides that meet (compared, added, offered as alternatives): when
    // one is money, the other is brought to the same scale.
    void balance(Expr& a, Expr& b)
    {
        // Text or date on either side leaves both alone. Otherwise, with [Price] a currency field,
        // [Price] = 2.5 becomes [Price] = 25000; two money sides or two plain sides are left as
        // they are.
        if (textual(a) || textual(b))
            return;
        const bool ma = isMoney(a);
        const bool mb = isMoney(b);
        if (ma && !mb)
            b = asMoney(b);
        else if (mb && !ma)
            a = asMoney(a);
    }

    // A value written into a field: scaled into a money field, brought back
    // to plain numbers for any other field.
    Expr intoField(Expr value, Target target)
    {
        // An Unknown target (no schema, or field not found) and a textual value pass unchanged. A
        // plain value going into a money field is scaled and money going into any other field is
        // divided back, so SET Price = 3 gives Price = 30000.
        if (target == Target::Unknown || textual(value))
            return value;
        const bool money = isMoney(value);
        if (target == Target::Money && !money)
            return asMoney(value);
        if (target == Target::Plain && money)
            return fromMoney(value);
        return value;
    }

    Target targetOf(const QString& table, const QString& field)
    {
        FieldType type;
        // A missing table or field gives Unknown rather than failing, so the error, if any, is
        // left to SQLite when the statement runs.
        if (!schema_ || !schema_->fieldType(table, field, &type))
            return Target::Unknown;
        return type == FieldType::Currency ? Target::Money : Target::Plain;
    }

    [[noreturn]] void failMoney(const char* what) const
    {
        fail(QStringLiteral("%1 cannot take a money field").arg(QLatin1String(what)));
    }

    // The tables a SELECT reads, found ahead of its field list (which may
    // name their fields before FROM is reached). Only the names matter here;
    // the FROM clause itself is parsed in order later.
    std::vector<ScopeEntry> scanFrom() const
    {
        // Looks ahead from pos_ without moving it, for the FROM at the statement's own depth.
        // Reaching the end, or a ')' closing an enclosing parenthesis, means this SELECT has no
        // FROM and gives no tables. Nothing is scanned without a schema, since lookUp would not
        // use the entries.
        std::vector<ScopeEntry> entries;
        if (!schema_)
            return entries;
        size_t i = pos_;
        int depth = 0;
        for (; i < tokens_.size(); ++i) {
            const Token& t = tokens_[i];
            if (t.kind == Token::Kind::End)
                return entries;
            if (t.isSymbol("("))
                ++depth;
            else if (t.isSymbol(")") && --depth < 0)
                return entries;
            else if (depth == 0 && t.isWord("FROM"))
                break;
        }
        // A small state machine over the FROM list: Table expects a table name, Alias an optional
        // AS and an alias, Other skips join conditions and the like, and a comma or JOIN starts
        // the next table. For FROM Orders o JOIN Items ON ..., it records Orders as o and Items
        // without alias.
        enum class State { Table, Alias, Other } state = State::Table;
        auto isName = [](const Token& t) {
            return t.kind == Token::Kind::Name || (t.kind == Token::Kind::Word && !isReserved(t.text));
        };
        for (++i; i < tokens_.size(); ++i) {
            const Token& t = tokens_[i];
            if (t.kind == Token::Kind::End || t.isSymbol(")") || t.isWord("WHERE") || t.isWord("GROUP")
                || t.isWord("ORDER") || t.isWord("HAVING") || t.isWord("UNION"))
                break;
            if (t.isSymbol("(")) {
                // A derived table or a parenthesised condition: skip it whole.
                int inner = 0;
                for (; i < tokens_.size() && tokens_[i].kind != Token::Kind::End; ++i) {
                    if (tokens_[i].isSymbol("("))
                        ++inner;
                    else if (tokens_[i].isSymbol(")") && --inner == 0)
                        break;
                }
                // A derived table in a table position gets an entry with an empty table, so an
                // alias after it still finds its place, but lookUp finds no fields through it.
                if (state == State::Table) {
                    entries.push_back({});
                    state = State::Alias;
                }
                continue;
            }
            if (state == State::Table && isName(t)) {
                entries.push_back({t.text, {}});
                state = State::Alias;
            } else if (state == State::Alias && t.isWord("AS")) {
                continue;
            } else if (state == State::Alias && isName(t)) {
                entries.back().alias = t.text;
                state = State::Other;
            } else if (t.isSymbol(",") || t.isWord("JOIN")) {
                state = State::Table;
            } else {
                state = State::Other;
            }
        }
        return entries;
    }

    // ---- statements ----
    // targets: for INSERT ... SELECT, how each target field takes a value.
    Select select(const std::vector<Target>* targets = nullptr)
    {
        Select s;
        expectWord("SELECT");
        // Scopes are pushed before the field list is read, since an item such as [Price] * 2 must
        // already know whether Price is money; they stay pushed until the whole SELECT, ORDER BY
        // included, has been read.
        ScopeGuard scope(*this, scanFrom());
        QString head = QStringLiteral("SELECT ");
        // DISTINCTROW and ALL are accepted and dropped; only DISTINCT reaches the SQL, and it
        // makes the select not simple.
        if (acceptWord("DISTINCT")) {
            head += QStringLiteral("DISTINCT ");
            s.simple = false;
        } else if (!acceptWord("DISTINCTROW")) {
            acceptWord("ALL");
        }
        QString limit;
        // TOP n is kept aside and written as LIMIT n after ORDER BY, where SQLite takes it; TOP
        // PERCENT is refused.
        if (acceptWord("TOP")) {
            if (peek().kind != Token::Kind::Number)
                fail(QStringLiteral("number expected after TOP"));
            limit = take().text;
            if (peek().isWord("PERCENT"))
                fail(QStringLiteral("TOP PERCENT is not supported"));
            s.simple = false;
        }

        // Field list.
        QStringList items;
        bool star = false;
        do {
            if (acceptSymbol("*")) {
                star = true;
                items << QStringLiteral("*");
                continue;
            }
            // T.* is copied as [T].*, with the dot and star skipped; it counts as a star but keeps
            // the select from being simple.
            if (atName() && peek(1).isSymbol(".") && peek(2).isSymbol("*")) {
                items << quoteName(take().text) + QStringLiteral(".*");
                pos_ += 2;
                s.simple = false;
                star = true;
                continue;
            }
            Expr e = expression();
            // For INSERT ... SELECT, the n-th item is converted for the n-th target field; this
            // matching by position stops at the first star, and items after it are left as they
            // are.
            if (targets && !star && size_t(items.size()) < targets->size())
                e = intoField(e, (*targets)[size_t(items.size())]);
            if (!star)
                s.moneyItems << (e.kind != Expr::Kind::Column && e.money == Expr::Money::Yes);
            QString item = e.sql;
            if (acceptWord("AS")) {
                item += QStringLiteral(" AS ") + quoteName(name());
                s.simple = false;
            }
            // Only an unqualified field adds to fields; anything else, such as Qty * 2 or T.Qty,
            // makes the select not simple.
            if (e.kind == Expr::Kind::Column && !e.qualified)
                s.fields << e.column;
            else
                s.simple = false;
            items << item;
        } while (acceptSymbol(","));
        // A star beside other items, as in '*, Qty', is not simple either; a lone star keeps it
        // simple and, further down, leaves fields empty.
        if (star && items.size() > 1)
            s.simple = false;

        expectWord("FROM");
        QString from = fromClause(s);

        QString sql = head + items.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + from;
        // Only this statement's own condition counts, not a subquery's.
        const bool outerLike = sawLike_;
        // The flag is cleared before this statement's WHERE is read and the earlier value is or-ed
        // back afterwards, so a Like read before it, as in a field-list subquery, does not mark
        // this statement.
        sawLike_ = false;
        optionalWhere(s.where, sql);
        s.whereHasLike = sawLike_;
        sawLike_ = outerLike || sawLike_;
        if (peek().isWord("GROUP")) {
            take();
            expectWord("BY");
            sql += QStringLiteral(" GROUP BY ") + expressionList();
            s.simple = false;
        }
        if (acceptWord("HAVING")) {
            sql += QStringLiteral(" HAVING ") + expression().sql;
            s.simple = false;
        }
        if (peek().isWord("ORDER")) {
            take();
            expectWord("BY");
            QStringList keys, reversed, unindexed;
            // For ORDER BY Name DESC, 2 this gives orderBy '[Name] DESC, 2', orderByReversed
            // '[Name], 2 DESC' and orderByUnindexed '+[Name] DESC, 2': every direction is flipped
            // for reading backwards, and every non-numeric key gets a plus.
            do {
                const QString key = expression().sql;
                // A unary plus keeps the value and the column's collation
                // but no index can give the order; a bare number stays a
                // column position.
                bool number = false;
                key.toInt(&number);
                const QString plain = number ? key : u'+' + key;
                if (acceptWord("DESC")) {
                    keys << key + QStringLiteral(" DESC");
                    reversed << key;
                    unindexed << plain + QStringLiteral(" DESC");
                } else {
                    acceptWord("ASC");
                    keys << key;
                    reversed << key + QStringLiteral(" DESC");
                    unindexed << plain;
                }
            } while (acceptSymbol(","));
            s.orderBy = keys.join(QStringLiteral(", "));
            s.orderByReversed = reversed.join(QStringLiteral(", "));
            s.orderByUnindexed = unindexed.join(QStringLiteral(", "));
            sql += QStringLiteral(" ORDER BY ") + s.orderBy;
        }
        if (!limit.isEmpty())
            sql += QStringLiteral(" LIMIT ") + limit;
        if (star)
            s.fields.clear();
        s.sql = sql;
        return s;
    }

    // FROM list: one table makes a simple select; more tables or joins do not.
    QString fromClause(Select& s)
    {
        // The first table source sets s.table; each further one, whether by comma or by join,
        // makes the select not simple. A join must have ON, and its condition is translated like
        // any other expression.
        QString from = tableSource(s, true);
        for (;;) {
            if (acceptSymbol(",")) {
                from += QStringLiteral(", ") + tableSource(s, false);
                s.simple = false;
                continue;
            }
            const QString join = joinKeyword();
            if (join.isEmpty())
                break;
            s.simple = false;
            from += u' ' + join + u' ' + tableSource(s, false);
            expectWord("ON");
            from += QStringLiteral(" ON ") + expression().sql;
        }
        return from;
    }

    // Recognises JOIN, INNER JOIN and LEFT [OUTER] JOIN, writing the last as LEFT JOIN; RIGHT JOIN
    // fails, and anything else returns empty, which ends the FROM list. An INNER without a JOIN
    // after it is left unread and then fails as an unexpected word.
    QString joinKeyword()
    {
        if (acceptWord("JOIN") )
            return QStringLiteral("JOIN");
        if (peek().isWord("INNER") && peek(1).isWord("JOIN")) {
            pos_ += 2;
            return QStringLiteral("INNER JOIN");
        }
        if (peek().isWord("LEFT")) {
            int k = peek(1).isWord("OUTER") ? 2 : 1;
            if (peek(k).isWord("JOIN")) {
                pos_ += size_t(k) + 1;
                return QStringLiteral("LEFT JOIN");
            }
        }
        if (peek().isWord("RIGHT"))
            fail(QStringLiteral("RIGHT JOIN is not supported"));
        return {};
    }

    QString tableSource(Select& s, bool first)
    {
        // A parenthesis opens either a subquery or a nested FROM list, as in (A INNER JOIN B ON
        // ...) INNER JOIN C; both are copied inside parentheses and make the select not simple.
        if (acceptSymbol("(")) {
            s.simple = false;
            QString inner;
            if (peek().isWord("SELECT")) {
                inner = select().sql;
            } else {
                inner = fromClause(s);
            }
            expectSymbol(")");
            QString out = u'(' + inner + u')';
            return out + alias(s);
        }
        const QString table = tableName();
        if (first)
            s.table = table;
        return quoteName(table) + alias(s);
    }

    QString alias(Select& s)
    {
        // AS always takes an alias, and a bare name after a table is taken as one too, except the
        // word PERCENT; any alias makes the select not simple.
        if (acceptWord("AS") || (atName() && !peek().isWord("PERCENT"))) {
            s.simple = false;
            return u' ' + quoteName(name());
        }
        return {};
    }

    std::vector<Expr> expressions()
    {
        // At least one expression is read, so an empty list such as () fails in primary on the
        // ')'.
        std::vector<Expr> parts;
        do {
            parts.push_back(expression());
        } while (acceptSymbol(","));
        return parts;
    }

    static QString joined(const std::vector<Expr>& parts)
    {
        QStringList sql;
        for (const Expr& e : parts)
            sql << e.sql;
        return sql.join(QStringLiteral(", "));
    }

    QString expressionList() { return joined(expressions()); }

    Statement deleteStatement()
    {
        // The optional * or T.* between DELETE and FROM is read and dropped, since SQLite's DELETE
        // names only the table. The condition is kept apart in st.where, so the caller can tell a
        // delete without one.
        expectWord("DELETE");
        // DELETE [*|T.*] FROM T
        if (!acceptSymbol("*") && atName() && peek(1).isSymbol(".") && peek(2).isSymbol("*"))
            pos_ += 3;
        expectWord("FROM");
        Statement st;
        st.kind = Statement::Kind::Action;
        st.table = tableName();
        ScopeGuard scope(*this, {ScopeEntry{st.table, {}}});
        st.sql = QStringLiteral("DELETE FROM ") + quoteName(st.table);
        optionalWhere(st.where, st.sql);
        expectEnd();
        return st;
    }

    // A WHERE clause when one follows: its condition is kept apart for the
    // caller and appended to the statement being built.
    void optionalWhere(QString& where, QString& sql)
    {
        if (acceptWord("WHERE")) {
            where = expression().sql;
            sql += QStringLiteral(" WHERE ") + where;
        }
    }

    Statement updateStatement()
    {
        expectWord("UPDATE");
        Statement st;
        st.kind = Statement::Kind::Action;
        st.table = tableName();
        ScopeGuard scope(*this, {ScopeEntry{st.table, {}}});
        expectWord("SET");
        QStringList sets;
        do {
            QString field = name();
            // In T.F only the field name after the dot is kept and set; the table is the one named
            // after UPDATE.
            if (acceptSymbol(".")) // T.F
                field = name();
            expectSymbol("=");
            // Each value is converted for its own field's money type before it joins the SET list.
            const Target target = targetOf(st.table, field);
            sets << quoteName(field) + QStringLiteral(" = ") + intoField(expression(), target).sql;
        } while (acceptSymbol(","));
        st.sql = QStringLiteral("UPDATE ") + quoteName(st.table) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
        optionalWhere(st.where, st.sql);
        expectEnd();
        return st;
    }

    Statement insertStatement()
    {
        expectWord("INSERT");
        expectWord("INTO");
        Statement st;
        st.kind = Statement::Kind::Action;
        st.table = tableName();
        ScopeGuard scope(*this, {ScopeEntry{st.table, {}}});
        st.sql = QStringLiteral("INSERT INTO ") + quoteName(st.table);
        QStringList names;
        // An explicit field list is kept in insertFields for the caller. Without one, the schema's
        // fields in table order decide how each value is converted; without a schema, no value is
        // converted.
        if (acceptSymbol("(")) {
            QStringList cols;
            do {
                names << name();
                cols << quoteName(names.back());
            } while (acceptSymbol(","));
            expectSymbol(")");
            st.sql += QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + u')';
            st.insertFields = names;
        } else if (schema_) {
            names = schema_->fieldNames(st.table);
        }
        std::vector<Target> targets;
        for (const QString& n : std::as_const(names))
            targets.push_back(targetOf(st.table, n));
        if (acceptWord("VALUES")) {
            expectSymbol("(");
            std::vector<Expr> values = expressions();
            // Values beyond the known fields are left unconverted; a mismatch between the count of
            // values and the count of fields is not checked here.
            for (size_t i = 0; i < values.size() && i < targets.size(); ++i)
                values[i] = intoField(values[i], targets[i]);
            st.sql += QStringLiteral(" VALUES (") + joined(values) + u')';
            expectSymbol(")");
        } else if (peek().isWord("SELECT")) {
            st.sql += u' ' + select(&targets).sql;
        } else {
            fail(QStringLiteral("VALUES or SELECT expected"));
        }
        expectEnd();
        return st;
    }

    // ---- expressions, loosest binding first ----
    Expr expression() { return orExpr(); }

    // A chain a OR b OR c is gathered into one parenthesised group with kind Other. A single
    // operand passes through with its own kind, so a lone field stays a Column.
    Expr orExpr()
    {
        Expr left = andExpr();
        if (!peek().isWord("OR"))
            return left;
        QStringList parts{left.sql};
        while (acceptWord("OR"))
            parts << andExpr().sql;
        return {u'(' + parts.join(QStringLiteral(" OR ")) + u')'};
    }

    // Built the same way as orExpr, but one level tighter, so a OR b AND c reads as a OR (b AND
    // c).
    Expr andExpr()
    {
        Expr left = notExpr();
        if (!peek().isWord("AND"))
            return left;
        QStringList parts{left.sql};
        while (acceptWord("AND"))
            parts << notExpr().sql;
        return {u'(' + parts.join(QStringLiteral(" AND ")) + u')'};
    }

    // Not on a yes/no field: true is stored as -1 and false as 0, so SQL's
    // NOT gives exactly the old answer (and Null stays Null).
    Expr notExpr()
    {
        if (acceptWord("NOT"))
            return {QStringLiteral("(NOT ") + notExpr().sql + u')'};
        return comparison();
    }

    // True when a text literal meets something other than a field. 'abc' = [Name] uses Name's own
    // collation, while 'abc' = 'ABC' or 'abc' = UCase([Name]) gets NOCASE_ES named. A Date literal
    // never asks for it.
    static bool needsCollation(const Expr& a, const Expr& b)
    {
        return (a.kind == Expr::Kind::Text && b.kind != Expr::Kind::Column)
            || (b.kind == Expr::Kind::Text && a.kind != Expr::Kind::Column);
    }

    Expr comparison()
    {
        Expr left = concat();
        for (;;) {
            const Token& t = peek();
            // Comparison operators fold left to right, so a = b = c reads as (a = b) = c; the two
            // sides are balanced for money before the collation is chosen.
            if (t.kind == Token::Kind::Symbol
                && (t.text == QLatin1String("=") || t.text == QLatin1String("<>") || t.text == QLatin1String("<")
                    || t.text == QLatin1String(">") || t.text == QLatin1String("<=")
                    || t.text == QLatin1String(">="))) {
                const QString op = take().text;
                Expr right = concat();
                balance(left, right);
                // A text compared with anything but a field (whose own
                // collation applies) still compares without regard to case.
                const QString collate = needsCollation(left, right) ? QStringLiteral(" COLLATE NOCASE_ES") : QString();
                left = {u'(' + left.sql + u' ' + op + u' ' + right.sql + collate + u')'};
                continue;
            }
            bool negate = false;
            // A NOT here belongs to the LIKE, BETWEEN or IN that follows and is written just
            // before that word; a NOT before anything else has already been taken by notExpr.
            if (t.isWord("NOT") && (peek(1).isWord("LIKE") || peek(1).isWord("BETWEEN") || peek(1).isWord("IN"))) {
                take();
                negate = true;
            }
            const QString no = negate ? QStringLiteral("NOT ") : QString();
            if (acceptWord("LIKE")) {
                sawLike_ = true;
                // A money field under Like would be matched as its stored ten-thousandths, so it
                // is refused.
                if (!textual(left) && isMoney(left))
                    failMoney("Like");
                left = {u'(' + left.sql + u' ' + no + QStringLiteral("LIKE ") + concat().sql + u')'};
            } else if (acceptWord("BETWEEN")) {
                Expr low = concat();
                expectWord("AND");
                Expr high = concat();
                // If any of the three is money, the others are scaled: Price BETWEEN 1 AND 2
                // becomes [Price] BETWEEN 10000 AND 20000. A text bound facing something other
                // than a field puts NOCASE_ES on the tested value.
                if (!textual(left) && !textual(low) && !textual(high)
                    && (isMoney(left) || isMoney(low) || isMoney(high))) {
                    for (Expr* e : {&left, &low, &high})
                        if (!isMoney(*e))
                            *e = asMoney(*e);
                }
                const QString collate = (needsCollation(left, low) || needsCollation(left, high))
                    ? QStringLiteral(" COLLATE NOCASE_ES") : QString();
                left = {u'(' + left.sql + collate + u' ' + no + QStringLiteral("BETWEEN ") + low.sql
                        + QStringLiteral(" AND ") + high.sql + u')'};
            } else if (acceptWord("IN")) {
                expectSymbol("(");
                QString list;
                // A subquery list is copied as it was read, without balancing; a value list is
                // balanced item by item against the left side.
                if (peek().isWord("SELECT")) {
                    list = select().sql;
                } else {
                    std::vector<Expr> items = expressions();
                    for (Expr& item : items)
                        balance(left, item);
                    list = joined(items);
                }
                expectSymbol(")");
                left = {u'(' + left.sql + u' ' + no + QStringLiteral("IN (") + list + QStringLiteral("))")};
            } else if (negate) {
                fail(QStringLiteral("bad NOT"));
            } else if (acceptWord("IS")) {
                // Only NULL may follow IS or IS NOT; anything else fails.
                const bool isNot = acceptWord("NOT");
                expectWord("NULL");
                left = {u'(' + left.sql + (isNot ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)"))};
            } else {
                return left;
            }
        }
    }

    // a & b joins texts; Null counts as empty.
    Expr concat()
    {
        // & binds looser than + and -, so a & b + c joins a with the sum. Both sides go to
        // jet_concat, and the result is marked Text, so a later comparison with a non-field names
        // NOCASE_ES.
        Expr left = additive();
        while (acceptSymbol("&")) {
            Expr right = additive();
            // Joined as text, money would read in ten-thousandths.
            if ((!textual(left) && isMoney(left)) || (!textual(right) && isMoney(right)))
                failMoney("&");
            left = {QStringLiteral("jet_concat(") + left.sql + QStringLiteral(", ") + right.sql + u')', Expr::Kind::Text};
        }
        return left;
    }

    Expr additive()
    {
        // After balancing, the sum is money when its left side is: [Price] + 1 becomes ([Price] +
        // 10000), which is still money. A textual left side makes it plain.
        Expr left = modulo();
        for (;;) {
            if (peek().isSymbol("+") || peek().isSymbol("-")) {
                const QString op = take().text;
                Expr right = modulo();
                balance(left, right);
                const bool money = !textual(left) && isMoney(left);
                left = {u'(' + left.sql + u' ' + op + u' ' + right.sql + u')', money ? Expr::Money::Yes : Expr::Money::No};
            } else {
                return left;
            }
        }
    }

    Expr modulo()
    {
        // MOD binds looser than \, which binds looser than * and /.
        Expr left = integerDivision();
        while (acceptWord("MOD")) {
            Expr right = integerDivision();
            // Mod would work on stored ten-thousandths, so a money operand on either side is
            // refused rather than giving a scaled remainder.
            if (isMoney(left) || isMoney(right))
                failMoney("Mod");
            left = {u'(' + left.sql + QStringLiteral(" % ") + right.sql + u')'};
        }
        return left;
    }

    Expr integerDivision()
    {
        Expr left = multiplicative();
        while (acceptSymbol("\\")) {
            Expr right = multiplicative();
            // Integer division of stored ten-thousandths would be off by the scale, so a money
            // operand on either side is refused.
            if (isMoney(left) || isMoney(right))
                failMoney("\\");
            left = {QStringLiteral("(CAST(") + left.sql + QStringLiteral(" AS INTEGER) / CAST(") + right.sql
                    + QStringLiteral(" AS INTEGER))")};
        }
        return left;
    }

    Expr multiplicative()
    {
        Expr left = unary();
        for (;;) {
            // A factor is a plain number even beside money: only the money
            // side carries the stored scale, and two money sides carry it
            // twice (a product) or not at all (a ratio).
            if (acceptSymbol("*")) {
                Expr right = unary();
                const bool ml = isMoney(left), mr = isMoney(right);
                // Two money sides are divided once by 10000.0 so the product keeps one scale: 2
                // and 3, stored as 20000 and 30000, give 600000000 / 10000 = 60000, which is 6.
                if (ml && mr)
                    left = {QStringLiteral("((") + left.sql + QStringLiteral(" * ") + right.sql + QStringLiteral(") / 10000.0)"),
                            Expr::Money::Yes};
                else
                    left = {u'(' + left.sql + QStringLiteral(" * ") + right.sql + u')', ml || mr ? Expr::Money::Yes : Expr::Money::No};
            } else if (acceptSymbol("/")) {
                // "/" always divides as real numbers: 7 / 2 is 3.5.
                Expr right = unary();
                const bool ml = isMoney(left), mr = isMoney(right);
                // A plain value over money is multiplied back: 10 / Price, with Price 2 stored as
                // 20000, gives 10 * 10000 / 20000 = 5. Money over a plain value stays money, and
                // money over money is a plain ratio because the scales cancel.
                if (!ml && mr)
                    left = {QStringLiteral("(CAST(") + left.sql + QStringLiteral(" AS REAL) * 10000 / ") + right.sql + u')'};
                else
                    left = {QStringLiteral("(CAST(") + left.sql + QStringLiteral(" AS REAL) / ") + right.sql + u')',
                            ml && !mr ? Expr::Money::Yes : Expr::Money::No};
            } else {
                return left;
            }
        }
    }

    Expr unary()
    {
        // Minus keeps its operand's money answer. A field's answer is looked up right away,
        // because the result is no longer a Column that could be looked up later. A negated number
        // stays a Number, so it can still be scaled exactly.
        if (acceptSymbol("-")) {
            Expr inner = unary();
            Expr e{QStringLiteral("(-") + inner.sql + u')', inner.money};
            if (inner.kind == Expr::Kind::Column)
                e.money = isMoney(inner) ? Expr::Money::Yes : Expr::Money::No;
            if (inner.kind == Expr::Kind::Number) {
                e.kind = Expr::Kind::Number;
                e.number = inner.number;
                e.negative = !inner.negative;
            }
            return e;
        }
        // A unary plus is dropped, leaving its operand as it was.
        if (acceptSymbol("+"))
            return unary();
        if (peek().isSymbol("^"))
            fail(QStringLiteral("^ is not supported"));
        return primary();
    }

    Expr primary()
    {
        const Token& t = peek();
        switch (t.kind) {
        case Token::Kind::Number: {
            // The literal keeps its written text in number so that asMoney can scale it without
            // any floating-point step.
            Expr e{take().text, Expr::Kind::Number};
            e.number = e.sql;
            return e;
        }
        case Token::Kind::Text:
            return {quoteText(take().text), Expr::Kind::Text};
        case Token::Kind::Date:
            // Marked Date: like text, it is never scaled or balanced, but unlike text it never
            // asks for NOCASE_ES.
            return {quoteText(take().text), Expr::Kind::Date};
        case Token::Kind::Symbol:
            if (acceptSymbol("(")) {
                if (peek().isWord("SELECT")) {
                    const Select inner = select();
                    expectSymbol(")");
                    // A one-value subquery over money (Max of a money field).
                    const bool money = !inner.moneyItems.isEmpty() && inner.moneyItems.front();
                    return {u'(' + inner.sql + u')', money ? Expr::Money::Yes : Expr::Money::No};
                }
                Expr inner = expression();
                expectSymbol(")");
                Expr e = inner;
                e.sql = u'(' + inner.sql + u')';
                // A parenthesised field is no longer a Column: it stops counting as a bare field,
                // and its money answer is settled now, while its name is still known.
                if (inner.kind == Expr::Kind::Column) {
                    e.kind = Expr::Kind::Other;
                    e.money = isMoney(inner) ? Expr::Money::Yes : Expr::Money::No;
                }
                return e;
            }
            break;
        case Token::Kind::Word:
            // TRUE and FALSE are written as -1 and 0, the stored yes/no values.
            if (acceptWord("TRUE"))
                return {QStringLiteral("-1")};
            if (acceptWord("FALSE"))
                return {QStringLiteral("0")};
            if (acceptWord("NULL"))
                return {QStringLiteral("NULL"), Expr::Kind::Null};
            // A function call is any unreserved word followed by '(', plus LEFT and RIGHT, which
            // are otherwise reserved for joins.
            if (peek(1).isSymbol("(")
                && (!isReserved(t.text) || t.isWord("LEFT") || t.isWord("RIGHT")))
                return functionCall();
            [[fallthrough]];
        case Token::Kind::Name:
            if (atName()) {
                Expr e;
                // Money stays Unknown until a number meets the field, so the schema is asked only
                // where scaling could matter.
                e.kind = Expr::Kind::Column;
                e.money = Expr::Money::Unknown;
                e.column = take().text;
                e.sql = quoteName(e.column);
                // A dot followed by * is not taken here.
                if (peek().isSymbol(".") && peek(1).kind != Token::Kind::End && !peek(1).isSymbol("*")) {
                    take();
                    e.qualifier = e.column;
                    e.column = name();
                    e.sql += u'.' + quoteName(e.column);
                    e.qualified = true;
                }
                return e;
            }
            break;
        case Token::Kind::End:
            fail(QStringLiteral("unexpected end"));
        }
        fail(QStringLiteral("unexpected '%1'").arg(t.text));
    }

    // The old functions a query may use, written with their SQLite
    // equivalents (or with the helpers registered on every connection).
    Expr functionCall()
    {
        // Names are upper-cased, so a function matches in any letter case. COUNT(*) is the only
        // call whose argument is not an expression, and DISTINCT inside a call fails.
        const QString fn = take().text.toUpper();
        expectSymbol("(");
        QStringList args;
        std::vector<Expr> values;
        if (fn == QLatin1String("COUNT") && acceptSymbol("*")) {
            args << QStringLiteral("*");
        } else if (!peek().isSymbol(")")) {
            if (acceptWord("DISTINCT"))
                fail(QStringLiteral("DISTINCT inside a function is not supported"));
            do {
                values.push_back(expression());
                args << values.back().sql;
            } while (acceptSymbol(","));
        }
        expectSymbol(")");
        // want fails unless the argument count lies between low and high inclusive; Mid, for
        // example, takes two or three.
        auto want = [&](int low, int high) {
            if (args.size() < low || args.size() > high)
                fail(QStringLiteral("wrong number of arguments to %1").arg(fn));
        };
        auto call = [&](const QString& name) { return Expr{name + u'(' + args.join(QStringLiteral(", ")) + u')'}; };
        // Only an argument that was read and is not textual can be money; an index past the
        // arguments never is.
        auto moneyArg = [&](size_t i) { return i < values.size() && !textual(values[i]) && isMoney(values[i]); };
        if (fn == QLatin1String("COUNT")) {
            want(1, 1);
            return call(fn.toLower());
        }
        // Totals, means and extremes of money are money.
        if (fn == QLatin1String("SUM") || fn == QLatin1String("AVG") || fn == QLatin1String("MIN")
            || fn == QLatin1String("MAX")) {
            want(1, 1);
            Expr e = call(fn.toLower());
            e.money = moneyArg(0) ? Expr::Money::Yes : Expr::Money::No;
            return e;
        }
        // A replacement or an alternative for a money value is money too.
        if ((fn == QLatin1String("NZ") && values.size() == 2) || (fn == QLatin1String("IIF") && values.size() == 3)) {
            // Nz's two arguments, or Iif's two results (never its condition), are balanced when
            // either is money, so Nz(Price, 1.5) becomes ifnull([Price], 15000).
            const size_t first = fn == QLatin1String("NZ") ? 0 : 1;
            const bool money = moneyArg(first) || moneyArg(first + 1);
            if (money) {
                balance(values[first], values[first + 1]);
                args[int(first)] = values[first].sql;
                args[int(first) + 1] = values[first + 1].sql;
            }
            Expr e = fn == QLatin1String("NZ")
                ? Expr{QStringLiteral("ifnull(") + args[0] + QStringLiteral(", ") + args[1] + u')'}
                : Expr{QStringLiteral("(CASE WHEN ") + args[0] + QStringLiteral(" THEN ") + args[1]
                       + QStringLiteral(" ELSE ") + args[2] + QStringLiteral(" END)")};
            e.money = money ? Expr::Money::Yes : Expr::Money::No;
            return e;
        }
        if (fn == QLatin1String("NZ") && moneyArg(0)) {
            // Nz of a money field alone falls back to an empty text, as the plain Nz below does,
            // and the result stays money.
            Expr e{QStringLiteral("ifnull(") + args[0] + QStringLiteral(", '')"), Expr::Money::Yes};
            return e;
        }
        // The text and date functions would see the stored ten-thousandths.
        for (size_t i = 0; i < values.size(); ++i)
            if (moneyArg(i))
                failMoney(qPrintable(fn));
        if (fn == QLatin1String("UCASE")) {
            want(1, 1);
            return call(QStringLiteral("jet_ucase"));
        }
        if (fn == QLatin1String("LCASE")) {
            want(1, 1);
            return call(QStringLiteral("jet_lcase"));
        }
        if (fn == QLatin1String("LEN")) {
            want(1, 1);
            return call(QStringLiteral("length"));
        }
        if (fn == QLatin1String("TRIM") || fn == QLatin1String("LTRIM") || fn == QLatin1String("RTRIM")) {
            want(1, 1);
            return call(QStringLiteral("jet_") + fn.toLower());
        }
        if (fn == QLatin1String("LEFT")) {
            want(2, 2);
            // Left(s, n) becomes substr(s, 1, n), the first n characters.
            return {QStringLiteral("substr(") + args[0] + QStringLiteral(", 1, ") + args[1] + u')'};
        }
        if (fn == QLatin1String("RIGHT")) {
            want(2, 2);
            return call(QStringLiteral("jet_right"));
        }
        if (fn == QLatin1String("MID")) {
            want(2, 3);
            // Mid maps directly to substr, whose start is also counted from 1.
            return call(QStringLiteral("substr"));
        }
        if (fn == QLatin1String("YEAR") || fn == QLatin1String("MONTH") || fn == QLatin1String("DAY")) {
            want(1, 1);
            const char* part = fn == QLatin1String("YEAR") ? "%Y" : fn == QLatin1String("MONTH") ? "%m" : "%d";
            // Year, Month and Day read the stored date text through strftime and cast the part to
            // INTEGER.
            return {QStringLiteral("CAST(strftime('%1', ").arg(QLatin1String(part)) + args[0]
                    + QStringLiteral(") AS INTEGER)")};
        }
        if (fn == QLatin1String("NZ")) {
            want(1, 2);
            // Nz with one argument falls back to an empty text.
            return {QStringLiteral("ifnull(") + args[0] + QStringLiteral(", ")
                    + (args.size() == 2 ? args[1] : QStringLiteral("''")) + u')'};
        }
        if (fn == QLatin1String("IIF")) {
            want(3, 3);
            return {QStringLiteral("(CASE WHEN ") + args[0] + QStringLiteral(" THEN ") + args[1]
                    + QStringLiteral(" ELSE ") + args[2] + QStringLiteral(" END)")};
        }
        if (fn == QLatin1String("VAL")) {
            want(1, 1);
            // Val becomes a cast of its argument to REAL.
            return {QStringLiteral("CAST(") + args[0] + QStringLiteral(" AS REAL)")};
        }
        if (fn == QLatin1String("DATE") || fn == QLatin1String("NOW") || fn == QLatin1String("TIME")) {
            want(0, 0);
            const char* f = fn == QLatin1String("DATE") ? "date" : fn == QLatin1String("NOW") ? "datetime" : "time";
            // Date, Now and Time take no arguments and read the local clock when SQLite runs the
            // statement, not when it is translated.
            return {QStringLiteral("%1('now', 'localtime')").arg(QLatin1String(f))};
        }
        fail(QStringLiteral("unknown function %1").arg(fn));
    }

    // Kept whole because every error message quotes the full source.
    QString source_;
    std::vector<Token> tokens_;
    // Index of the next token to read; it only moves forward.
    size_t pos_ = 0;
    Schema* schema_ = nullptr;
    bool sawLike_ = false; // a Like in the condition being read
    // One vector of tables per statement being read, innermost last; lookUp walks it from the
    // back.
    std::vector<std::vector<ScopeEntry>> scopes_;
};

} // namespace

Statement translate(const QString& source, Schema* schema)
{
    // Each call parses with a new Parser. The schema may be null, and then no money scaling is
    // done anywhere.
    return Parser(source, schema).statement();
}

QString translateCondition(const QString& criteria, Schema* schema, const QString& table)
{
    // Translates a criteria expression on its own; with an empty table no scope is pushed, so
    // unqualified fields are found nowhere and treated as plain.
    return Parser(criteria, schema).condition(table);
}

qint64 moneyUnits(const QString& literal)
{
    // The exact scaling of one literal for callers outside the parser: '1.5' gives 15000, and a
    // bad or too large literal throws as it would in a query.
    return scaleDecimal(literal);
}

bool ConnectionSchema::fieldType(const QString& table, const QString& field, FieldType* type)
{
    try {
        const TableInfo& info = connection_.table(table);
        const int i = info.indexOf(field);
        // A table that lacks the field gives false, so lookUp goes on to the next table and
        // targetOf answers Unknown.
        if (i < 0)
            return false;
        *type = info.columns[i].type;
        return true;
    } catch (const DbError& e) {
        // A missing table is reported by SQLite when the statement runs.
        if (e.number() == ErrTableNotFound)
            return false;
        // Any other error propagates out of the translation.
        throw;
    }
}

QStringList ConnectionSchema::fieldNames(const QString& table)
{
    QStringList names;
    try {
        for (const ColumnInfo& c : connection_.table(table).columns)
            names << c.name;
    } catch (const DbError& e) {
        // A missing table gives no names, so an INSERT without a field list converts none of its
        // values; any other error propagates.
        if (e.number() != ErrTableNotFound)
            throw;
    }
    return names;
}

} // namespace db::dialect
