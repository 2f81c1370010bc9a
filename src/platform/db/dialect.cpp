#include "platform/db/dialect.h"

#include "platform/db/dberror.h"
#include "platform/db/dialect_lexer.h"

#include <QSet>

namespace db::dialect {

namespace {

// Words that can never be a bare field or table name.
bool isReserved(const QString& word)
{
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
    if (!name.contains(u']'))
        return u'[' + name + u']';
    QString escaped = name;
    escaped.replace(u'"', QLatin1String("\"\""));
    return u'"' + escaped + u'"';
}

QString quoteText(const QString& text)
{
    QString escaped = text;
    escaped.replace(u'\'', QLatin1String("''"));
    return u'\'' + escaped + u'\'';
}

// A translated expression and what it is, so that comparisons know when
// they must name the text collation themselves.
struct Expr {
    enum class Kind { Other, Column, Text };
    Expr() = default;
    Expr(QString text, Kind k = Kind::Other) : sql(std::move(text)), kind(k) {}
    QString sql;
    Kind kind = Kind::Other;
    QString column; // Column: the bare field name
    bool qualified = false;
};

struct Select {
    QString sql;
    bool simple = true;
    QString table;
    QStringList fields;
    QString where;
    QString orderBy;
};

class Parser {
public:
    Parser(const QString& source) : source_(source), tokens_(tokenize(source)) {}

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
            st.sql = s.sql;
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

    QString condition()
    {
        const Expr e = expression();
        expectEnd();
        return e.sql;
    }

private:
    // ---- token plumbing ----
    const Token& peek(int ahead = 0) const
    {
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
    void expectEnd()
    {
        if (peek().kind != Token::Kind::End)
            fail(QStringLiteral("unexpected '%1'").arg(peek().text));
    }
    [[noreturn]] void fail(const QString& why) const
    {
        throw DbError(ErrBadExpression,
                      QStringLiteral("Syntax error (%1) in query expression '%2'.").arg(why, source_));
    }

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

    // ---- statements ----
    Select select()
    {
        Select s;
        expectWord("SELECT");
        QString head = QStringLiteral("SELECT ");
        if (acceptWord("DISTINCT")) {
            head += QStringLiteral("DISTINCT ");
            s.simple = false;
        } else if (!acceptWord("DISTINCTROW")) {
            acceptWord("ALL");
        }
        QString limit;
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
            if (atName() && peek(1).isSymbol(".") && peek(2).isSymbol("*")) {
                items << quoteName(take().text) + QStringLiteral(".*");
                pos_ += 2;
                s.simple = false;
                continue;
            }
            const Expr e = expression();
            QString item = e.sql;
            if (acceptWord("AS")) {
                item += QStringLiteral(" AS ") + quoteName(name());
                s.simple = false;
            }
            if (e.kind == Expr::Kind::Column && !e.qualified)
                s.fields << e.column;
            else
                s.simple = false;
            items << item;
        } while (acceptSymbol(","));
        if (star && items.size() > 1)
            s.simple = false;

        expectWord("FROM");
        QString from = fromClause(s);

        QString sql = head + items.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + from;
        if (acceptWord("WHERE")) {
            s.where = expression().sql;
            sql += QStringLiteral(" WHERE ") + s.where;
        }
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
            QStringList keys;
            do {
                QString key = expression().sql;
                if (acceptWord("DESC"))
                    key += QStringLiteral(" DESC");
                else
                    acceptWord("ASC");
                keys << key;
            } while (acceptSymbol(","));
            s.orderBy = keys.join(QStringLiteral(", "));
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
        if (acceptWord("AS") || (atName() && !peek().isWord("PERCENT"))) {
            s.simple = false;
            return u' ' + quoteName(name());
        }
        return {};
    }

    QString expressionList()
    {
        QStringList parts;
        do {
            parts << expression().sql;
        } while (acceptSymbol(","));
        return parts.join(QStringLiteral(", "));
    }

    Statement deleteStatement()
    {
        expectWord("DELETE");
        // DELETE [*|T.*] FROM T
        if (!acceptSymbol("*") && atName() && peek(1).isSymbol(".") && peek(2).isSymbol("*"))
            pos_ += 3;
        expectWord("FROM");
        Statement st;
        st.kind = Statement::Kind::Action;
        st.table = tableName();
        st.sql = QStringLiteral("DELETE FROM ") + quoteName(st.table);
        if (acceptWord("WHERE")) {
            st.where = expression().sql;
            st.sql += QStringLiteral(" WHERE ") + st.where;
        }
        expectEnd();
        return st;
    }

    Statement updateStatement()
    {
        expectWord("UPDATE");
        Statement st;
        st.kind = Statement::Kind::Action;
        st.table = tableName();
        expectWord("SET");
        QStringList sets;
        do {
            QString field = name();
            if (acceptSymbol(".")) // T.F
                field = name();
            expectSymbol("=");
            sets << quoteName(field) + QStringLiteral(" = ") + expression().sql;
        } while (acceptSymbol(","));
        st.sql = QStringLiteral("UPDATE ") + quoteName(st.table) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
        if (acceptWord("WHERE")) {
            st.where = expression().sql;
            st.sql += QStringLiteral(" WHERE ") + st.where;
        }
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
        st.sql = QStringLiteral("INSERT INTO ") + quoteName(st.table);
        if (acceptSymbol("(")) {
            QStringList cols;
            do {
                cols << quoteName(name());
            } while (acceptSymbol(","));
            expectSymbol(")");
            st.sql += QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + u')';
        }
        if (acceptWord("VALUES")) {
            expectSymbol("(");
            st.sql += QStringLiteral(" VALUES (") + expressionList() + u')';
            expectSymbol(")");
        } else if (peek().isWord("SELECT")) {
            st.sql += u' ' + select().sql;
        } else {
            fail(QStringLiteral("VALUES or SELECT expected"));
        }
        expectEnd();
        return st;
    }

    // ---- expressions, loosest binding first ----
    Expr expression() { return orExpr(); }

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
            if (t.kind == Token::Kind::Symbol
                && (t.text == QLatin1String("=") || t.text == QLatin1String("<>") || t.text == QLatin1String("<")
                    || t.text == QLatin1String(">") || t.text == QLatin1String("<=")
                    || t.text == QLatin1String(">="))) {
                const QString op = take().text;
                const Expr right = concat();
                // A text compared with anything but a field (whose own
                // collation applies) still compares without regard to case.
                const QString collate = needsCollation(left, right) ? QStringLiteral(" COLLATE NOCASE_ES") : QString();
                left = {u'(' + left.sql + u' ' + op + u' ' + right.sql + collate + u')'};
                continue;
            }
            bool negate = false;
            if (t.isWord("NOT") && (peek(1).isWord("LIKE") || peek(1).isWord("BETWEEN") || peek(1).isWord("IN"))) {
                take();
                negate = true;
            }
            const QString no = negate ? QStringLiteral("NOT ") : QString();
            if (acceptWord("LIKE")) {
                left = {u'(' + left.sql + u' ' + no + QStringLiteral("LIKE ") + concat().sql + u')'};
            } else if (acceptWord("BETWEEN")) {
                const Expr low = concat();
                expectWord("AND");
                const Expr high = concat();
                const QString collate = (needsCollation(left, low) || needsCollation(left, high))
                    ? QStringLiteral(" COLLATE NOCASE_ES") : QString();
                left = {u'(' + left.sql + collate + u' ' + no + QStringLiteral("BETWEEN ") + low.sql
                        + QStringLiteral(" AND ") + high.sql + u')'};
            } else if (acceptWord("IN")) {
                expectSymbol("(");
                QString list = peek().isWord("SELECT") ? select().sql : expressionList();
                expectSymbol(")");
                left = {u'(' + left.sql + u' ' + no + QStringLiteral("IN (") + list + QStringLiteral("))")};
            } else if (negate) {
                fail(QStringLiteral("bad NOT"));
            } else if (acceptWord("IS")) {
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
        Expr left = additive();
        while (acceptSymbol("&"))
            left = {QStringLiteral("jet_concat(") + left.sql + QStringLiteral(", ") + additive().sql + u')'};
        return left;
    }

    Expr additive()
    {
        Expr left = modulo();
        for (;;) {
            if (peek().isSymbol("+") || peek().isSymbol("-")) {
                const QString op = take().text;
                left = {u'(' + left.sql + u' ' + op + u' ' + modulo().sql + u')'};
            } else {
                return left;
            }
        }
    }

    Expr modulo()
    {
        Expr left = integerDivision();
        while (acceptWord("MOD"))
            left = {u'(' + left.sql + QStringLiteral(" % ") + integerDivision().sql + u')'};
        return left;
    }

    Expr integerDivision()
    {
        Expr left = multiplicative();
        while (acceptSymbol("\\"))
            left = {QStringLiteral("(CAST(") + left.sql + QStringLiteral(" AS INTEGER) / CAST(")
                    + multiplicative().sql + QStringLiteral(" AS INTEGER))")};
        return left;
    }

    Expr multiplicative()
    {
        Expr left = unary();
        for (;;) {
            if (acceptSymbol("*")) {
                left = {u'(' + left.sql + QStringLiteral(" * ") + unary().sql + u')'};
            } else if (acceptSymbol("/")) {
                // "/" always divides as real numbers: 7 / 2 is 3.5.
                left = {QStringLiteral("(CAST(") + left.sql + QStringLiteral(" AS REAL) / ") + unary().sql + u')'};
            } else {
                return left;
            }
        }
    }

    Expr unary()
    {
        if (acceptSymbol("-"))
            return {QStringLiteral("(-") + unary().sql + u')'};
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
        case Token::Kind::Number:
            return {take().text};
        case Token::Kind::Text:
            return {quoteText(take().text), Expr::Kind::Text};
        case Token::Kind::Date:
            return {quoteText(take().text)};
        case Token::Kind::Symbol:
            if (acceptSymbol("(")) {
                QString inner = peek().isWord("SELECT") ? select().sql : expression().sql;
                expectSymbol(")");
                return {u'(' + inner + u')'};
            }
            break;
        case Token::Kind::Word:
            if (acceptWord("TRUE"))
                return {QStringLiteral("-1")};
            if (acceptWord("FALSE"))
                return {QStringLiteral("0")};
            if (acceptWord("NULL"))
                return {QStringLiteral("NULL")};
            if (peek(1).isSymbol("(")
                && (!isReserved(t.text) || t.isWord("LEFT") || t.isWord("RIGHT")))
                return functionCall();
            [[fallthrough]];
        case Token::Kind::Name:
            if (atName()) {
                Expr e;
                e.kind = Expr::Kind::Column;
                e.column = take().text;
                e.sql = quoteName(e.column);
                if (peek().isSymbol(".") && peek(1).kind != Token::Kind::End && !peek(1).isSymbol("*")) {
                    take();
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
        const QString fn = take().text.toUpper();
        expectSymbol("(");
        QStringList args;
        if (fn == QLatin1String("COUNT") && acceptSymbol("*")) {
            args << QStringLiteral("*");
        } else if (!peek().isSymbol(")")) {
            if (acceptWord("DISTINCT"))
                fail(QStringLiteral("DISTINCT inside a function is not supported"));
            do {
                args << expression().sql;
            } while (acceptSymbol(","));
        }
        expectSymbol(")");
        auto want = [&](int low, int high) {
            if (args.size() < low || args.size() > high)
                fail(QStringLiteral("wrong number of arguments to %1").arg(fn));
        };
        auto call = [&](const QString& name) { return Expr{name + u'(' + args.join(QStringLiteral(", ")) + u')'}; };
        if (fn == QLatin1String("COUNT") || fn == QLatin1String("SUM") || fn == QLatin1String("AVG")
            || fn == QLatin1String("MIN") || fn == QLatin1String("MAX")) {
            want(1, 1);
            return call(fn.toLower());
        }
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
            return call(fn.toLower());
        }
        if (fn == QLatin1String("LEFT")) {
            want(2, 2);
            return {QStringLiteral("substr(") + args[0] + QStringLiteral(", 1, ") + args[1] + u')'};
        }
        if (fn == QLatin1String("RIGHT")) {
            want(2, 2);
            return call(QStringLiteral("jet_right"));
        }
        if (fn == QLatin1String("MID")) {
            want(2, 3);
            return call(QStringLiteral("substr"));
        }
        if (fn == QLatin1String("YEAR") || fn == QLatin1String("MONTH") || fn == QLatin1String("DAY")) {
            want(1, 1);
            const char* part = fn == QLatin1String("YEAR") ? "%Y" : fn == QLatin1String("MONTH") ? "%m" : "%d";
            return {QStringLiteral("CAST(strftime('%1', ").arg(QLatin1String(part)) + args[0]
                    + QStringLiteral(") AS INTEGER)")};
        }
        if (fn == QLatin1String("NZ")) {
            want(1, 2);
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
            return {QStringLiteral("CAST(") + args[0] + QStringLiteral(" AS REAL)")};
        }
        if (fn == QLatin1String("DATE") || fn == QLatin1String("NOW") || fn == QLatin1String("TIME")) {
            want(0, 0);
            const char* f = fn == QLatin1String("DATE") ? "date" : fn == QLatin1String("NOW") ? "datetime" : "time";
            return {QStringLiteral("%1('now', 'localtime')").arg(QLatin1String(f))};
        }
        fail(QStringLiteral("unknown function %1").arg(fn));
    }

    QString source_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
};

} // namespace

Statement translate(const QString& source)
{
    return Parser(source).statement();
}

QString translateCondition(const QString& criteria)
{
    return Parser(criteria).condition();
}

} // namespace db::dialect
