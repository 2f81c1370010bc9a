#include "platform/db/variant.h"

#include "platform/db/dberror.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace db {

namespace {

constexpr qint64 kCurrencyScale = 10000;

double roundHalfEven(double v)
{
    return std::nearbyint(v); // default rounding mode is to nearest, ties to even
}

// A number written by the user: the locale's form first (without group
// separators, so "1.5" is not read as fifteen in a comma locale), then the
// plain C form.
bool parseNumber(const QString& text, double* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    QLocale loc;
    loc.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double v = loc.toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (ok)
        *out = v;
    return ok;
}

bool parseDateText(const QString& text, QDateTime* out, Variant::DateKind* kind)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    static const QRegularExpression iso(
        R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?$)");
    static const QRegularExpression dmy(
        R"(^(\d{1,2})[/-](\d{1,2})[/-](\d{2}|\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)");
    static const QRegularExpression hms(R"(^(\d{1,2}):(\d{2})(?::(\d{2}))?$)");
    QRegularExpressionMatch m = iso.match(t);
    int y = 0, mo = 0, d = 0;
    bool hasDate = false;
    if (m.hasMatch()) {
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
        hasDate = true;
    } else if ((m = dmy.match(t)).hasMatch()) {
        // The user's own form: day first, as the Spanish locale writes it.
        d = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        y = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            y += y < 30 ? 2000 : 1900;
        hasDate = true;
    } else if ((m = hms.match(t)).hasMatch()) {
        QTime tm(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!tm.isValid())
            return false;
        *out = QDateTime(serialDayZero(), tm);
        *kind = Variant::DateKind::TimeOnly;
        return true;
    } else {
        return false;
    }
    QDate date(y, mo, d);
    if (!hasDate || !date.isValid())
        return false;
    if (m.lastCapturedIndex() >= 5 && !m.captured(4).isEmpty()) {
        QTime tm(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!tm.isValid())
            return false;
        *out = QDateTime(date, tm);
        *kind = Variant::DateKind::DateTime;
    } else {
        *out = QDateTime(date, QTime(0, 0));
        *kind = Variant::DateKind::DateOnly;
    }
    return true;
}

double serialFromDateTime(const QDateTime& dt)
{
    const qint64 days = serialDayZero().daysTo(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Old serial dates before day zero count the fraction away from zero.
    return days >= 0 ? days + frac : days - frac;
}

QDateTime dateTimeFromSerial(double serial)
{
    const double whole = std::trunc(serial);
    const double frac = std::fabs(serial - whole);
    qint64 ms = qint64(std::llround(frac * 86400000.0));
    ms = std::llround(ms / 1000.0) * 1000; // whole seconds, as stored
    QDate d = serialDayZero().addDays(qint64(whole));
    if (ms >= 86400000) {
        ms -= 86400000;
        d = d.addDays(1);
    }
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

[[noreturn]] void overflow(const QString& what)
{
    throw DbError(ErrOverflow, QStringLiteral("Desbordamiento: %1").arg(what));
}

// Times keep whole seconds, as the engine stores them.
QTime wholeSeconds(const QTime& t)
{
    return QTime(t.hour(), t.minute(), t.second());
}

} // namespace

Variant Variant::dateValue(const QDateTime& dt, DateKind kind)
{
    Variant r;
    r.type_ = Type::Date;
    r.dt_ = dt;
    r.dateKind_ = kind;
    return r;
}

Variant Variant::wholeValue(Type type, qint64 v, qint64 lowest, qint64 highest)
{
    if (v < lowest || v > highest)
        overflow(QString::number(v));
    Variant r;
    r.type_ = type;
    r.i_ = v;
    return r;
}

// An invalid date or time is no value at all: Null.
Variant::Variant(const QDate& d)
    : Variant(d.isValid() ? dateValue(QDateTime(d, QTime(0, 0)), DateKind::DateOnly) : null())
{
}

Variant::Variant(const QTime& t)
    : Variant(t.isValid() ? dateValue(QDateTime(serialDayZero(), wholeSeconds(t)), DateKind::TimeOnly) : null())
{
}

Variant::Variant(const QDateTime& dt)
    : Variant(dt.isValid() ? dateValue(QDateTime(dt.date(), wholeSeconds(dt.time())), DateKind::DateTime) : null())
{
}

Variant Variant::byteValue(int v)
{
    return wholeValue(Type::Byte, v, 0, 255);
}

Variant Variant::integerValue(int v)
{
    return wholeValue(Type::Integer, v, -32768, 32767);
}

Variant Variant::longValue(qint64 v)
{
    return wholeValue(Type::Long, v, INT32_MIN, INT32_MAX);
}

Variant Variant::currency(qint64 tenThousandths)
{
    return wholeValue(Type::Currency, tenThousandths, std::numeric_limits<qint64>::min(),
                      std::numeric_limits<qint64>::max());
}

Variant Variant::currencyFromDouble(double v)
{
    const double scaled = roundHalfEven(v * kCurrencyScale);
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.2e18)
        overflow(QString::number(v));
    return currency(qint64(scaled));
}

Variant Variant::single(float v)
{
    Variant r;
    r.type_ = Type::Single;
    r.d_ = v;
    return r;
}

Variant Variant::fromIsoText(const QString& text)
{
    QDateTime dt;
    DateKind kind;
    if (!parseDateText(text, &dt, &kind))
        return null();
    return dateValue(dt, kind);
}

bool Variant::isNumeric() const
{
    switch (type_) {
    case Type::Boolean: case Type::Byte: case Type::Integer: case Type::Long:
    case Type::Currency: case Type::Single: case Type::Double:
        return true;
    default:
        return false;
    }
}

QString Variant::toString() const
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (type_) {
    case Type::Empty:
    case Type::Null:
        return QString();
    case Type::Boolean:
        return i_ ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case Type::Byte: case Type::Integer: case Type::Long:
        return QString::number(i_);
    case Type::Currency: {
        // Exact: whole part and up to four decimals, trailing zeros dropped.
        const bool neg = i_ < 0;
        const quint64 a = neg ? quint64(-(i_ + 1)) + 1 : quint64(i_);
        QString s = QString::number(a / kCurrencyScale);
        quint64 frac = a % kCurrencyScale;
        if (frac) {
            QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
            while (f.endsWith(QLatin1Char('0')))
                f.chop(1);
            s += loc.decimalPoint() + f;
        }
        return neg ? QStringLiteral("-") + s : s;
    }
    case Type::Single:
        return loc.toString(d_, 'g', 7);
    case Type::Double:
        return loc.toString(d_, 'g', 15);
    case Type::Date:
        switch (dateKind_) {
        case DateKind::DateOnly: return dt_.toString(QStringLiteral("dd/MM/yyyy"));
        case DateKind::TimeOnly: return dt_.toString(QStringLiteral("HH:mm:ss"));
        case DateKind::DateTime: return dt_.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        return QString();
    case Type::String:
        return s_;
    }
    return QString();
}

double Variant::toDouble(bool* ok) const
{
    if (ok)
        *ok = true;
    switch (type_) {
    case Type::Empty: case Type::Null:
        return 0;
    case Type::Boolean: case Type::Byte: case Type::Integer: case Type::Long:
        return double(i_);
    case Type::Currency:
        return double(i_) / kCurrencyScale;
    case Type::Single: case Type::Double:
        return d_;
    case Type::Date:
        return serialFromDateTime(dt_);
    case Type::String: {
        double v = 0;
        if (parseNumber(s_, &v))
            return v;
        if (ok)
            *ok = false;
        return 0;
    }
    }
    return 0;
}

qint64 Variant::toLongLong(bool* ok) const
{
    switch (type_) {
    case Type::Boolean: case Type::Byte: case Type::Integer: case Type::Long:
        if (ok)
            *ok = true;
        return i_;
    default: {
        const double d = toDouble(ok);
        return qint64(roundHalfEven(d));
    }
    }
}

bool Variant::toBool() const
{
    switch (type_) {
    case Type::Empty: case Type::Null:
        return false;
    case Type::String: {
        const QString t = s_.trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0)
            return true;
        return toDouble() != 0;
    }
    case Type::Single: case Type::Double: case Type::Date:
        return toDouble() != 0;
    default:
        return i_ != 0;
    }
}

qint64 Variant::toCurrency(bool* ok) const
{
    if (ok)
        *ok = true;
    switch (type_) {
    case Type::Currency:
        return i_;
    case Type::Boolean: case Type::Byte: case Type::Integer: case Type::Long:
        return i_ * kCurrencyScale;
    case Type::String: {
        // Read the decimal text exactly rather than through a double.
        static const QRegularExpression re(R"(^\s*([-+]?)(\d*)(?:[.,](\d*))?\s*$)");
        const auto m = re.match(s_);
        if (m.hasMatch() && !(m.captured(2).isEmpty() && m.captured(3).isEmpty())) {
            QString frac = m.captured(3);
            qint64 extra = 0;
            if (frac.size() > 4) {
                // Round the fifth decimal half to even.
                const int next = frac.at(4).digitValue();
                const bool restNonZero = frac.mid(5).contains(QRegularExpression(QStringLiteral("[1-9]")));
                extra = (next > 5 || (next == 5 && restNonZero)) ? 1 : (next == 5 ? -1 : 0);
                frac = frac.left(4);
            }
            qint64 v = m.captured(2).toLongLong() * kCurrencyScale
                + frac.leftJustified(4, QLatin1Char('0')).toLongLong();
            if (extra == 1 || (extra == -1 && (v % 2) != 0))
                ++v;
            return m.captured(1) == QLatin1String("-") ? -v : v;
        }
        break;
    }
    default:
        break;
    }
    bool numOk = true;
    const double d = toDouble(&numOk);
    if (ok)
        *ok = numOk;
    return qint64(roundHalfEven(d * kCurrencyScale));
}

QDateTime Variant::toDateTime(bool* ok) const
{
    if (ok)
        *ok = true;
    switch (type_) {
    case Type::Date:
        return dt_;
    case Type::String: {
        QDateTime dt;
        DateKind kind;
        if (parseDateText(s_, &dt, &kind))
            return dt;
        break;
    }
    case Type::Byte: case Type::Integer: case Type::Long: case Type::Currency:
    case Type::Single: case Type::Double:
        return dateTimeFromSerial(toDouble());
    default:
        break;
    }
    if (ok)
        *ok = false;
    return QDateTime();
}

QDate Variant::toDate(bool* ok) const
{
    const QDateTime dt = toDateTime(ok);
    return dt.isValid() ? dt.date() : QDate();
}

QTime Variant::toTime(bool* ok) const
{
    const QDateTime dt = toDateTime(ok);
    return dt.isValid() ? dt.time() : QTime();
}

QString Variant::toIsoText() const
{
    QDateTime dt;
    DateKind kind = DateKind::DateTime;
    if (type_ == Type::Date) {
        dt = dt_;
        kind = dateKind_;
    } else if (type_ == Type::String) {
        if (!parseDateText(s_, &dt, &kind))
            return QString();
    } else if (isNumeric()) {
        dt = dateTimeFromSerial(toDouble());
        // A serial with no fraction is a date alone; one on day zero a time alone.
        if (dt.time() == QTime(0, 0))
            kind = DateKind::DateOnly;
        else if (dt.date() == serialDayZero())
            kind = DateKind::TimeOnly;
    } else {
        return QString();
    }
    switch (kind) {
    case DateKind::DateOnly: return dt.toString(QStringLiteral("yyyy-MM-dd"));
    case DateKind::TimeOnly: return dt.toString(QStringLiteral("HH:mm:ss"));
    case DateKind::DateTime:
        // A midnight moment is stored as a date alone, a moment on day zero
        // as a time alone: the general-date form the comparisons rely on.
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("yyyy-MM-dd"));
        if (dt.date() == serialDayZero())
            return dt.toString(QStringLiteral("HH:mm:ss"));
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return QString();
}

QVariant Variant::toQVariant() const
{
    switch (type_) {
    case Type::Empty: return QVariant();
    case Type::Null: return QVariant(QMetaType(QMetaType::QString));
    case Type::Boolean: return QVariant(i_ != 0);
    case Type::Byte: case Type::Integer: case Type::Long: return QVariant(int(i_));
    case Type::Currency: case Type::Single: case Type::Double: return QVariant(toDouble());
    case Type::Date:
        switch (dateKind_) {
        case DateKind::DateOnly: return QVariant(dt_.date());
        case DateKind::TimeOnly: return QVariant(dt_.time());
        case DateKind::DateTime: return QVariant(dt_);
        }
        return QVariant();
    case Type::String: return QVariant(s_);
    }
    return QVariant();
}

Variant Variant::fromQVariant(const QVariant& v)
{
    if (!v.isValid())
        return Variant();
    if (v.isNull() && v.typeId() != QMetaType::QString)
        return null();
    if (v.typeId() == QMetaType::QString && v.isNull())
        return null();
    switch (v.typeId()) {
    case QMetaType::Bool: return Variant(v.toBool());
    case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort: case QMetaType::UChar:
    case QMetaType::Char: case QMetaType::SChar:
        return Variant(v.toInt());
    case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Long:
    case QMetaType::ULong:
        return Variant(qint64(v.toLongLong()));
    case QMetaType::Double: return Variant(v.toDouble());
    case QMetaType::Float: return single(v.toFloat());
    case QMetaType::QDate: return Variant(v.toDate());
    case QMetaType::QTime: return Variant(v.toTime());
    case QMetaType::QDateTime: return Variant(v.toDateTime());
    default: return Variant(v.toString());
    }
}

bool Variant::operator==(const Variant& o) const
{
    if (type_ == Type::Null || o.type_ == Type::Null)
        return type_ == o.type_;
    if (type_ == Type::Empty || o.type_ == Type::Empty)
        return type_ == o.type_;
    if (type_ == Type::String && o.type_ == Type::String)
        return s_ == o.s_;
    if (type_ == Type::Date && o.type_ == Type::Date)
        return dt_ == o.dt_;
    if (type_ == Type::Currency && o.type_ == Type::Currency)
        return i_ == o.i_;
    if (isNumeric() && o.isNumeric()) {
        if (type_ == Type::Currency || o.type_ == Type::Currency)
            return toCurrency() == o.toCurrency();
        return toDouble() == o.toDouble();
    }
    return toString() == o.toString();
}

} // namespace db
