#pragma once
// Splits text of the old query dialect into tokens. Keywords glued to
// numbers or quotes ("3AND", "'CP'OR") come apart here, and date literals
// (#M-D-YY#, #hh:mm:ss#) arrive already turned into stored date text.
#include <QString>
#include <QStringList>

#include <vector>

namespace db::dialect {

struct Token {
    enum class Kind { Word, Name, Text, Number, Date, Symbol, End };
    Kind kind = Kind::End;
    QString text; // Word/Name/Number/Symbol as written; Text and Date hold the value
    int position = 0;

    bool isWord(const char* keyword) const
    {
        return kind == Kind::Word && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const { return kind == Kind::Symbol && text == QLatin1String(symbol); }
};

// Throws db::DbError (3075) on text that cannot be split: an unclosed
// quote, bracket or date literal, an invalid date, a stray character.
std::vector<Token> tokenize(const QString& source);

// The stored form of a date/time literal's contents ("3-15-04" ->
// "2004-03-15"); an empty string when it is no valid date or time.
QString dateLiteralValue(const QString& contents);

} // namespace db::dialect
