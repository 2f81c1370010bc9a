/*
 * Splits old-dialect text into tokens in one left-to-right pass, choosing each token's kind from
 * its first character: quotes give Text holding the unescaped value, brackets give Name, #...#
 * gives Date already converted by dateLiteralValue, digits give Number, letters give Word, and the
 * rest Symbol. The date helpers parseDatePart and parseTimePart return invalid values instead of
 * throwing, so dateLiteralValue can answer with an empty string and tokenize raises the error.
 * Every failure throws DbError with ErrBadExpression quoting the whole source, and a successful
 * list always ends with an End token at the source length.
 */
#include "platform/db/dialect_lexer.h"

#include "platform/db/dberror.h"

#include <QDate>
#include <QTime>

namespace db::dialect {

namespace {

// Never returns, so callers need no code after it; the message embeds both the reason and the full
// source text.
[[noreturn]] void fail(const QString& source, const QString& why)
{
    throw DbError(ErrBadExpression, QStringLiteral("Syntax error (%1) in query expression '%2'.").arg(why, source));
}

bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isWordPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Pivot for two-digit years: 0 to 29 become 2000 to 2029, 30 to 99 become 1930 to 1999, so "04"
// gives 2004 and "85" gives 1985.
int twoDigitYear(int y) { return y < 30 ? 2000 + y : 1900 + y; }

// Only ASCII 0-9 count, and an empty part is rejected, so "3--04" (which splits into an empty
// part) and signed parts like "-3" both fail.
bool allDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Slash and dash are interchangeable, even mixed as in "3/15-04"; exactly three all-digit parts
// are required, otherwise a null QDate is returned.
QDate parseDatePart(const QString& text)
{
    QString normalized = text;
    normalized.replace(u'/', u'-');
    const QStringList parts = normalized.split(u'-');
    if (parts.size() != 3)
        return {};
    for (const QString& p : parts)
        if (!allDigits(p))
            return {};
    // A four-digit first part means year-month-day with no day-first retry; an impossible date
    // comes back as an invalid QDate.
    if (parts[0].size() == 4) // year first, as in 2004-03-15
        return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    int year = parts[2].toInt();
    // Only one- or two-digit years are pivoted; a three-digit year such as "104" is kept as the
    // year 104.
    if (parts[2].size() <= 2)
        year = twoDigitYear(year);
    const int first = parts[0].toInt();
    const int second = parts[1].toInt();
    // Month first is the default, so "5-6-04" is May 6. For "15-3-04", QDate(2004, 15, 3) is
    // invalid and 15 > 12, so it is retried as March 15, 2004.
    QDate d(year, first, second); // month first
    if (!d.isValid() && first > 12)
        d = QDate(year, second, first); // 15-3-04 can only mean day first
    return d;
}

// hh:mm[:ss] with an optional AM/PM word.
QTime parseTimePart(const QString& text, const QString& meridiem)
{
    // Two or three colon-separated parts; ranges are left to the QTime constructor, which yields
    // an invalid time for something like "25:00".
    const QStringList parts = text.split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return {};
    for (const QString& p : parts)
        if (!allDigits(p))
            return {};
    int h = parts[0].toInt();
    const int m = parts[1].toInt();
    const int s = parts.size() == 3 ? parts[2].toInt() : 0;
    // With AM or PM the hour must be 1 to 12: "12 AM" becomes hour 0, "12 PM" stays 12, "3 PM"
    // becomes 15; any other word is rejected.
    if (!meridiem.isEmpty()) {
        const QString mer = meridiem.toUpper();
        if ((mer != QLatin1String("AM") && mer != QLatin1String("PM")) || h < 1 || h > 12)
            return {};
        if (mer == QLatin1String("AM") && h == 12)
            h = 0;
        else if (mer == QLatin1String("PM") && h != 12)
            h += 12;
    }
    return QTime(h, m, s);
}

} // namespace

// At most three words: one containing ':' is the time, one containing '-' or '/' is the date, and
// any other word is the AM/PM marker, accepted only after a time word. "3-15-04 3:05 PM" gives
// "2004-03-15 15:05:00", while "PM 3:05" fails.
QString dateLiteralValue(const QString& contents)
{
    QStringList words = contents.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 3)
        return {};
    QString datePart, timePart, meridiem;
    for (const QString& w : words) {
        if (w.contains(u':')) {
            if (!timePart.isEmpty())
                return {};
            timePart = w;
        } else if (w.contains(u'-') || w.contains(u'/')) {
            if (!datePart.isEmpty())
                return {};
            datePart = w;
        } else {
            if (!meridiem.isEmpty() || timePart.isEmpty())
                return {};
            meridiem = w;
        }
    }
    QDate date;
    QTime time;
    if (!datePart.isEmpty()) {
        date = parseDatePart(datePart);
        if (!date.isValid())
            return {};
    }
    if (!timePart.isEmpty()) {
        time = parseTimePart(timePart, meridiem);
        if (!time.isValid())
            return {};
    }
    // Stored the way the engine keeps general dates: a date at midnight is a
    // date alone, a time on the zero day is a time alone.
    const QString timeText = time.toString(QStringLiteral("HH:mm:ss"));
    // 1899-12-30 is the zero day. "#12/30/1899 10:00#" gives "10:00:00", but "#12/30/1899#" alone
    // has no time text and falls back to the ISO date "1899-12-30".
    if (!date.isValid() || date == QDate(1899, 12, 30))
        return timeText.isEmpty() ? date.toString(Qt::ISODate) : timeText;
    // The year is padded to four digits, so a year of 104 is written as "0104".
    const QString dateText = QStringLiteral("%1-%2-%3")
                                 .arg(date.year(), 4, 10, QLatin1Char('0'))
                                 .arg(date.month(), 2, 10, QLatin1Char('0'))
                                 .arg(date.day(), 2, 10, QLatin1Char('0'));
    // Midnight is dropped: "3-15-04 0:00" gives just "2004-03-15".
    if (!time.isValid() || time == QTime(0, 0))
        return dateText;
    return dateText + u' ' + timeText;
}

std::vector<Token> tokenize(const QString& source)
{
    std::vector<Token> tokens;
    const qsizetype n = source.size();
    qsizetype i = 0;
    // Each token records the offset where it starts in the source.
    auto add = [&](Token::Kind kind, const QString& text, qsizetype at) {
        tokens.push_back(Token{kind, text, int(at)});
    };
    while (i < n) {
        const QChar c = source[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'' || c == u'"') {
            // Both quotes delimit text; a doubled quote stands for itself.
            QString value;
            ++i;
            for (;;) {
                if (i >= n)
                    fail(source, QStringLiteral("missing closing quote"));
                if (source[i] == c) {
                    if (i + 1 < n && source[i + 1] == c) {
                        value += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += source[i++];
            }
            add(Token::Kind::Text, value, start);
        } else if (c == u'[') {
            // The name is taken verbatim up to the first ']', spaces included; "[]" and an
            // unclosed '[' are errors.
            const qsizetype close = source.indexOf(u']', i + 1);
            if (close < 0 || close == i + 1)
                fail(source, QStringLiteral("bad bracketed name"));
            add(Token::Kind::Name, source.mid(i + 1, close - i - 1), start);
            i = close + 1;
        } else if (c == u'#') {
            const qsizetype close = source.indexOf(u'#', i + 1);
            if (close < 0)
                fail(source, QStringLiteral("missing closing #"));
            const QString value = dateLiteralValue(source.mid(i + 1, close - i - 1));
            if (value.isEmpty())
                fail(source, QStringLiteral("invalid date"));
            add(Token::Kind::Date, value, start);
            i = close + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && source[i + 1].isDigit())) {
            while (i < n && source[i].isDigit())
                ++i;
            if (i < n && source[i] == u'.') {
                ++i;
                while (i < n && source[i].isDigit())
                    ++i;
            }
            // An exponent only when digits follow, so that "1END" stays apart.
            if (i + 1 < n && (source[i] == u'e' || source[i] == u'E')) {
                qsizetype j = i + 1;
                if (j < n && (source[j] == u'+' || source[j] == u'-'))
                    ++j;
                if (j < n && source[j].isDigit()) {
                    i = j;
                    while (i < n && source[i].isDigit())
                        ++i;
                }
            }
            add(Token::Kind::Number, source.mid(start, i - start), start);
        } else if (isWordStart(c)) {
            while (i < n && isWordPart(source[i]))
                ++i;
            add(Token::Kind::Word, source.mid(start, i - start), start);
        } else {
            // The two-character operators are tried first so that "<>" is not split into '<' and
            // '>'.
            static const QString twoChar[] = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
            bool matched = false;
            for (const QString& op : twoChar) {
                if (source.mid(i, 2) == op) {
                    add(Token::Kind::Symbol, op, start);
                    i += 2;
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
            // Any character outside this set and the cases above, such as '!' or '$', is a syntax
            // error.
            if (QStringLiteral("=<>+-*/\\&(),.;^").contains(c)) {
                add(Token::Kind::Symbol, QString(c), start);
                ++i;
            } else {
                fail(source, QStringLiteral("unexpected character"));
            }
        }
    }
    // A closing semicolon ends the statement; one anywhere else is an error.
    if (!tokens.empty() && tokens.back().isSymbol(";"))
        tokens.pop_back();
    for (const Token& t : tokens)
        if (t.isSymbol(";"))
            fail(source, QStringLiteral("characters after the end of the statement"));
    tokens.push_back(Token{Token::Kind::End, QString(), int(n)});
    return tokens;
}

} // namespace db::dialect
