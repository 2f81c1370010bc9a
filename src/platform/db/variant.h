#pragma once
// A field value as the program's code handles it: it can be Empty (never
// assigned) or Null (no value in the database), and otherwise holds one of
// the engine's scalar types. Money is exact (ten-thousandths in an int64);
// dates keep whether they carry a date, a time or both, because the engine
// stores and compares them in that general-date form.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QtGlobal>

namespace db {

class Variant {
public:
    enum class Type { Empty, Null, Boolean, Byte, Integer, Long, Currency, Single, Double, Date, String };
    enum class DateKind { DateOnly, TimeOnly, DateTime };

    Variant() = default; // Empty
    Variant(const QString& s) : type_(Type::String), s_(s) {}
    Variant(const char* s) : type_(Type::String), s_(QString::fromUtf8(s)) {}
    Variant(int v) : type_(Type::Long), i_(v) {}
    Variant(qint64 v) : type_(Type::Double), d_(double(v)) { if (v >= INT32_MIN && v <= INT32_MAX) { type_ = Type::Long; i_ = v; } }
    Variant(long v) : Variant(qint64(v)) {}
    Variant(double v) : type_(Type::Double), d_(v) {}
    Variant(bool v) : type_(Type::Boolean), i_(v ? -1 : 0) {}
    Variant(const QDate& d);
    Variant(const QTime& t);
    Variant(const QDateTime& dt);

    static Variant null() { Variant v; v.type_ = Type::Null; return v; }
    static Variant byteValue(int v);      // throws DbError 6 outside 0..255
    static Variant integerValue(int v);   // throws DbError 6 outside -32768..32767
    static Variant longValue(qint64 v);   // throws DbError 6 outside 32 bits
    static Variant currency(qint64 tenThousandths);
    static Variant currencyFromDouble(double v); // rounded to ten-thousandths
    static Variant single(float v);
    // Reads a stored general-date text: YYYY-MM-DD, HH:MM:SS or both.
    // Returns Null for an empty or unreadable text.
    static Variant fromIsoText(const QString& text);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNumeric() const;
    bool isDate() const { return type_ == Type::Date; }
    DateKind dateKind() const { return dateKind_; }

    // Conversions with the old language's habits: Null and Empty become ""
    // or 0 or false; numbers and dates read from text when they can. A text
    // that is no number gives 0 from toDouble/toLongLong (ok set to false).
    QString toString() const;
    double toDouble(bool* ok = nullptr) const;
    qint64 toLongLong(bool* ok = nullptr) const; // rounds half to even, like CLng
    int toInt(bool* ok = nullptr) const { return int(toLongLong(ok)); }
    bool toBool() const;
    // Ten-thousandths; a value past what money holds (or no number) gives 0
    // with ok set to false.
    qint64 toCurrency(bool* ok = nullptr) const;
    QDate toDate(bool* ok = nullptr) const;
    QTime toTime(bool* ok = nullptr) const;
    QDateTime toDateTime(bool* ok = nullptr) const;
    // The storage text of a date value: YYYY-MM-DD, HH:MM:SS or both.
    QString toIsoText() const;

    QVariant toQVariant() const;
    static Variant fromQVariant(const QVariant& v);

    // Equality of values: numbers compare by value across numeric types,
    // texts exactly, dates by their moment. Null equals only Null.
    bool operator==(const Variant& o) const;
    bool operator!=(const Variant& o) const { return !(*this == o); }

private:
    static Variant dateValue(const QDate& date, const QTime& time, DateKind kind);
    // The date, time and kind of a date value, of a text that reads as one
    // or of a serial number; false for anything else.
    bool moment(QDate* date, QTime* time, DateKind* kind) const;
    // A whole number of the given type; DbError 6 outside lowest..highest.
    static Variant wholeValue(Type type, qint64 v, qint64 lowest, qint64 highest);

    Type type_ = Type::Empty;
    qint64 i_ = 0;      // Boolean (-1/0), Byte, Integer, Long, Currency
    double d_ = 0;      // Single, Double
    QString s_;
    // Date: a calendar date and a clock time, with no zone; time-only
    // values sit on 1899-12-30, date-only ones at 00:00:00.
    QDate date_;
    QTime time_;
    DateKind dateKind_ = DateKind::DateTime;
};

// Day zero of the old serial dates; time-only values are on this day.
inline QDate serialDayZero() { return QDate(1899, 12, 30); }

} // namespace db
