// Temporary minimal translator and text functions, enough for the engine's
// own tests until the real implementations replace this file.
#include "platform/db/dberror.h"
#include "platform/db/dialect.h"
#include "platform/db/text_functions.h"

#include <QRegularExpression>
#include <sqlcipher/sqlite3.h>

namespace db {

// Case-insensitive comparison returning negative, zero or positive; the NOCASE_ES collation below
// is built on it.
int compareText(QStringView a, QStringView b)
{
    return QStringView(a).compare(b, Qt::CaseInsensitive);
}

// Converts the dialect pattern into an anchored, case-insensitive regular expression: '*' matches
// any run, '?' one character, '#' one digit, and [...] a set with a leading '!' meaning "not".
// Other characters are escaped, and an unclosed '[' is literal. "A*" matches "abc" and "[!0-9]?"
// matches "x1"; the whole value must match.
bool likeMatch(QStringView value, QStringView pattern)
{
    QString re;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('*')) re += QLatin1String(".*");
        else if (c == QLatin1Char('?')) re += QLatin1Char('.');
        else if (c == QLatin1Char('#')) re += QLatin1String("\\d");
        else if (c == QLatin1Char('[')) {
            const qsizetype end = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0) { re += QLatin1String("\\["); continue; }
            QString set = pattern.mid(i + 1, end - i - 1).toString();
            if (set.startsWith(QLatin1Char('!'))) set[0] = QLatin1Char('^');
            re += QLatin1Char('[') + set + QLatin1Char(']');
            i = end;
        } else re += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(re), QRegularExpression::CaseInsensitiveOption)
        .match(value.toString()).hasMatch();
}

namespace {
// SQLite passes lengths in bytes; the collation is registered as UTF-16, so each character takes
// two bytes and la / 2 is the character count.
int collate(void*, int la, const void* a, int lb, const void* b)
{
    return compareText(QStringView(static_cast<const QChar*>(a), la / 2), QStringView(static_cast<const QChar*>(b), lb / 2));
}
// SQLite evaluates "value LIKE pattern" as like(pattern, value), so argv[0] is the pattern and
// argv[1] the value, which is why the arguments are swapped when calling likeMatch. A NULL on
// either side gives NULL.
void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto text = [](sqlite3_value* v) {
        const void* p = sqlite3_value_text16(v);
        return QString(static_cast<const QChar*>(p), sqlite3_value_bytes16(v) / 2);
    };
    sqlite3_result_int(ctx, likeMatch(text(argv[1]), text(argv[0])) ? 1 : 0);
}
} // namespace

// Must run on each connection. Registering a two-argument "like" replaces SQLite's built-in LIKE
// operator, so SQL LIKE uses the dialect wildcards above.
void registerSqlFunctions(sqlite3* connection)
{
    sqlite3_create_collation(connection, "NOCASE_ES", SQLITE_UTF16, nullptr, collate);
    sqlite3_create_function(connection, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction, nullptr, nullptr);
}

} // namespace db

namespace db::dialect {

namespace {
// Rewrites by regex over the raw text: [name] becomes "name", #m-d-y# becomes 'yyyy-mm-dd' (month
// first, same two-digit pivot as the lexer), #h:mm:ss# becomes a quoted time, and True and False
// become -1 and 0, matching how Boolean is stored.
QString translateExpression(QString s)
{
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\]]+)\\]"));
    s.replace(bracket, QStringLiteral("\"\\1\""));
    static const QRegularExpression dateLit(QStringLiteral("#(\\d{1,2})[-/](\\d{1,2})[-/](\\d{2,4})#"));
    QRegularExpressionMatch m;
    // Each pass replaces the first remaining date literal, until none is left; "#3/15/04#" becomes
    // '2004-03-15'.
    while ((m = dateLit.match(s)).hasMatch()) {
        int y = m.captured(3).toInt();
        if (m.captured(3).size() == 2) y += y < 30 ? 2000 : 1900;
        s.replace(m.capturedStart(), m.capturedLength(),
                  QStringLiteral("'%1-%2-%3'").arg(y, 4, 10, QLatin1Char('0'))
                      .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0')).arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0')));
    }
    static const QRegularExpression timeLit(QStringLiteral("#(\\d{1,2}):(\\d{2}):(\\d{2})#"));
    s.replace(timeLit, QStringLiteral("'\\1:\\2:\\3'"));
    static const QRegularExpression trueLit(QStringLiteral("\\bTrue\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression falseLit(QStringLiteral("\\bFalse\\b"), QRegularExpression::CaseInsensitiveOption);
    s.replace(trueLit, QStringLiteral("-1"));
    s.replace(falseLit, QStringLiteral("0"));
    return s.trimmed();
}
} // namespace

// Classified by shape: a bare or bracketed name is a Table read with SELECT *; a SELECT is split
// into its clauses; a statement starting with DELETE, UPDATE or INSERT is an Action passed through
// the same rewrites; anything else throws ErrBadExpression.
Statement translate(const QString& source)
{
    QString src = source.trimmed();
    while (src.endsWith(QLatin1Char(';')))
        src.chop(1);
    src = src.trimmed();
    Statement st;
    static const QRegularExpression name(QStringLiteral("^\\[?([A-Za-z_][A-Za-z0-9_]*)\\]?$"));
    QRegularExpressionMatch m = name.match(src);
    if (m.hasMatch()) {
        st.kind = Statement::Kind::Table;
        st.table = m.captured(1);
        st.sql = QStringLiteral("SELECT * FROM \"%1\"").arg(st.table);
        return st;
    }
    // Lazy groups split the clauses in order: 1 DISTINCT, 2 field list, 3 FROM, 4 WHERE, 5 GROUP
    // BY, 6 ORDER BY. Each clause is optional, and ORDER BY takes the rest of the text.
    static const QRegularExpression select(
        QStringLiteral("^SELECT\\s+(DISTINCT\\s+)?(.+?)\\s+FROM\\s+(.+?)(?:\\s+WHERE\\s+(.+?))?(?:\\s+GROUP\\s+BY\\s+(.+?))?(?:\\s+ORDER\\s+BY\\s+(.+))?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression action(QStringLiteral("^(DELETE|UPDATE|INSERT)\\b"), QRegularExpression::CaseInsensitiveOption);
    if ((m = select.match(src)).hasMatch()) {
        const QString fieldList = m.captured(2).trimmed();
        const QString from = m.captured(3).trimmed();
        st.where = translateExpression(m.captured(4));
        st.orderBy = translateExpression(m.captured(6));
        QString sql = QStringLiteral("SELECT %1%2 FROM %3").arg(m.captured(1).isEmpty() ? QString() : QStringLiteral("DISTINCT "),
                                                              translateExpression(fieldList), translateExpression(from));
        if (!st.where.isEmpty()) sql += QStringLiteral(" WHERE ") + st.where;
        if (!m.captured(5).isEmpty()) sql += QStringLiteral(" GROUP BY ") + translateExpression(m.captured(5));
        if (!st.orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + st.orderBy;
        st.sql = sql;
        const bool oneTable = name.match(from).hasMatch();
        // Simple means no DISTINCT, no GROUP BY, a FROM that is a single name, and no '(' in the
        // field list, which rules out function calls.
        const bool simple = m.captured(1).isEmpty() && m.captured(5).isEmpty() && oneTable && !fieldList.contains(QLatin1Char('('));
        if (simple) {
            st.kind = Statement::Kind::SimpleSelect;
            st.table = name.match(from).captured(1);
            // A field list of "*" leaves fields empty; otherwise the list is split on commas and
            // each item is rewritten.
            if (fieldList != QLatin1String("*"))
                for (const QString& f : fieldList.split(QLatin1Char(',')))
                    st.fields << translateExpression(f);
        } else {
            st.kind = Statement::Kind::OtherSelect;
        }
        return st;
    }
    if ((m = action.match(src)).hasMatch()) {
        st.kind = Statement::Kind::Action;
        QString s = src;
        static const QRegularExpression deleteStar(QStringLiteral("^DELETE\\s+\\*\\s+FROM"), QRegularExpression::CaseInsensitiveOption);
        // SQLite does not accept "DELETE * FROM", so the star is dropped.
        s.replace(deleteStar, QStringLiteral("DELETE FROM"));
        st.sql = translateExpression(s);
        return st;
    }
    throw DbError(ErrBadExpression, QStringLiteral("Error de sintaxis: %1").arg(source));
}

// Blank or all-space criteria are rejected; any other text goes through the same rewrites as a
// statement's clauses.
QString translateCondition(const QString& criteria)
{
    if (criteria.trimmed().isEmpty())
        throw DbError(ErrBadExpression, QStringLiteral("Criterio vacío"));
    return translateExpression(criteria);
}

} // namespace db::dialect
