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

// A calendar date and a clock time with no zone: what the engine stores.
// They are kept and compared as they are, so no value ever goes through a
// local-time conversion (which costs a time-zone lookup per value and can
// move a time that falls in a daylight-saving gap).
struct Moment {
    QDate date;
    QTime time;
    Variant::DateKind kind = Variant::DateKind::DateTime;
};

// Digits text[at..at+n) as a number; -1 when one is no digit.
int digits(QStringView text, qsizetype at, qsizetype n)
{
    int v = 0;
    for (qsizetype i = at; i < at + n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// The three forms the engine writes: YYYY-MM-DD, HH:MM:SS and both joined
// by a blank. Read without a pattern match, since every stored date goes
// through here.
bool parseStoredForm(QStringView t, Moment* out)
{
    auto readDate = [&](QDate* d) {
        const int y = digits(t, 0, 4), m = digits(t, 5, 2), day = digits(t, 8, 2);
        if (t[4] != u'-' || t[7] != u'-' || y < 0 || m < 0 || day < 0)
            return false;
        *d = QDate(y, m, day);
        return d->isValid();
    };
    auto readTime = [&](qsizetype at, QTime* tm) {
        const int h = digits(t, at, 2), m = digits(t, at + 3, 2), sec = digits(t, at + 6, 2);
        if (t[at + 2] != u':' || t[at + 5] != u':' || h < 0 || m < 0 || sec < 0)
            return false;
        *tm = QTime(h, m, sec);
        return tm->isValid();
    };
    switch (t.size()) {
    case 10:
        out->kind = Variant::DateKind::DateOnly;
        out->time = QTime(0, 0);
        return readDate(&out->date);
    case 8:
        out->kind = Variant::DateKind::TimeOnly;
        out->date = serialDayZero();
        return readTime(0, &out->time);
    case 19:
        out->kind = Variant::DateKind::DateTime;
        return t[10] == u' ' && readDate(&out->date) && readTime(11, &out->time);
    default:
        return false;
    }
}

bool parseDateText(const QString& text, Moment* out)
{
    if (parseStoredForm(text, out))
        return true;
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
        *out = Moment{serialDayZero(), tm, Variant::DateKind::TimeOnly};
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
        *out = Moment{date, tm, Variant::DateKind::DateTime};
    } else {
        *out = Moment{date, QTime(0, 0), Variant::DateKind::DateOnly};
    }
    return true;
}

double serialFromMoment(const QDate& date, const QTime& time)
{
    const qint64 days = serialDayZero().daysTo(date);
    const double frac = time.msecsSinceStartOfDay() / 86400000.0;
    // Old serial dates before day zero count the fraction away from zero.
    return days >= 0 ? days + frac : days - frac;
}

Moment momentFromSerial(double serial)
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
    Moment m{d, QTime::fromMSecsSinceStartOfDay(int(ms)), Variant::DateKind::DateTime};
    // A serial with no fraction is a date alone; one on day zero a time alone.
    if (m.time == QTime(0, 0))
        m.kind = Variant::DateKind::DateOnly;
    else if (m.date == serialDayZero())
        m.kind = Variant::DateKind::TimeOnly;
    return m;
}

// Fixed-width decimal text, zero-padded (a year outside 0..9999 as it is).
void appendNumber(QString& out, int v, int width)
{
    if (v < 0 || v >= (width == 4 ? 10000 : 100)) {
        out += QString::number(v);
        return;
    }
    char16_t buf[8];
    for (int i = width - 1; i >= 0; --i) {
        buf[i] = char16_t(u'0' + v % 10);
        v /= 10;
    }
    out.append(QStringView(buf, width));
}

void appendIsoDate(QString& out, const QDate& d)
{
    appendNumber(out, d.year(), 4);
    out += QLatin1Char('-');
    appendNumber(out, d.month(), 2);
    out += QLatin1Char('-');
    appendNumber(out, d.day(), 2);
}

void appendShortDate(QString& out, const QDate& d)
{
    appendNumber(out, d.day(), 2);
    out += QLatin1Char('/');
    appendNumber(out, d.month(), 2);
    out += QLatin1Char('/');
    appendNumber(out, d.year(), 4);
}

void appendTime(QString& out, const QTime& t)
{
    appendNumber(out, t.hour(), 2);
    out += QLatin1Char(':');
    appendNumber(out, t.minute(), 2);
    out += QLatin1Char(':');
    appendNumber(out, t.second(), 2);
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

Variant Variant::dateValue(const QDate& date, const QTime& time, DateKind kind)
{
    Variant r;
    r.type_ = Type::Date;
    r.date_ = date;
    r.time_ = time;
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
    : Variant(d.isValid() ? dateValue(d, QTime(0, 0), DateKind::DateOnly) : null())
{
}

Variant::Variant(const QTime& t)
    : Variant(t.isValid() ? dateValue(serialDayZero(), wholeSeconds(t), DateKind::TimeOnly) : null())
{
}

// The date and clock time the value shows, whatever its zone.
Variant::Variant(const QDateTime& dt)
    : Variant(dt.isValid() ? dateValue(dt.date(), wholeSeconds(dt.time()), DateKind::DateTime) : null())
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
    Moment m;
    if (!parseDateText(text, &m))
        return null();
    return dateValue(m.date, m.time, m.kind);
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
    // Only numbers with decimals need the locale: texts and dates, most of
    // what a grid of many rows shows, are spared making one.
    auto locale = [] {
        QLocale loc;
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
        return loc;
    };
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
            s += locale().decimalPoint() + f;
        }
        return neg ? QStringLiteral("-") + s : s;
    }
    case Type::Single:
        return locale().toString(d_, 'g', 7);
    case Type::Double:
        return locale().toString(d_, 'g', 15);
    case Type::Date:
    {
        QString out;
        out.reserve(19);
        if (dateKind_ != DateKind::TimeOnly)
            appendShortDate(out, date_);
        if (dateKind_ == DateKind::DateTime)
            out += QLatin1Char(' ');
        if (dateKind_ != DateKind::DateOnly)
            appendTime(out, time_);
        return out;
    }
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
        return serialFromMoment(date_, time_);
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
    const auto fails = [ok] {
        if (ok)
            *ok = false;
        return qint64(0);
    };
    switch (type_) {
    case Type::Currency:
        return i_;
    case Type::Boolean: case Type::Byte: case Type::Integer: case Type::Long:
        return i_ * kCurrencyScale;
    case Type::String: {
        // Read the decimal text exactly rather than through a double; a text
        // past what money holds is no money, never another amount.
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
            const bool negative = m.captured(1) == QLatin1String("-");
            // The magnitude, up to one past the largest positive value: the
            // negative end of the range is one further than the positive.
            const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
            quint64 v = 0;
            for (QChar c : m.captured(2) + frac.leftJustified(4, QLatin1Char('0'))) {
                const quint64 digit = quint64(c.digitValue());
                if (v > (limit - digit) / 10)
                    return fails();
                v = v * 10 + digit;
            }
            if (extra == 1 || (extra == -1 && (v % 2) != 0)) {
                if (v == limit)
                    return fails();
                ++v;
            }
            return negative ? qint64(0 - v) : qint64(v);
        }
        break;
    }
    default:
        break;
    }
    bool numOk = true;
    const double d = toDouble(&numOk);
    const double scaled = roundHalfEven(d * kCurrencyScale);
    // 2^63 is the first ten-thousandth past the money type either way.
    constexpr double kPastMoney = 9223372036854775808.0;
    if (!numOk || !std::isfinite(scaled) || scaled >= kPastMoney || scaled < -kPastMoney)
        return fails();
    return qint64(scaled);
}

bool Variant::moment(QDate* date, QTime* time, DateKind* kind) const
{
    Moment m;
    switch (type_) {
    case Type::Date:
        m = Moment{date_, time_, dateKind_};
        break;
    case Type::String:
        if (!parseDateText(s_, &m))
            return false;
        break;
    case Type::Byte: case Type::Integer: case Type::Long: case Type::Currency:
    case Type::Single: case Type::Double:
        m = momentFromSerial(toDouble());
        break;
    default:
        return false;
    }
    *date = m.date;
    *time = m.time;
    *kind = m.kind;
    return true;
}

QDateTime Variant::toDateTime(bool* ok) const
{
    QDate date;
    QTime time;
    DateKind kind;
    const bool read = moment(&date, &time, &kind);
    if (ok)
        *ok = read;
    // The only place a value meets local time: a caller asking for a
    // QDateTime gets the stored date and clock time as local ones.
    return read ? QDateTime(date, time) : QDateTime();
}

QDate Variant::toDate(bool* ok) const
{
    QDate date;
    QTime time;
    DateKind kind;
    const bool read = moment(&date, &time, &kind);
    if (ok)
        *ok = read;
    return read ? date : QDate();
}

QTime Variant::toTime(bool* ok) const
{
    QDate date;
    QTime time;
    DateKind kind;
    const bool read = moment(&date, &time, &kind);
    if (ok)
        *ok = read;
    return read ? time : QTime();
}

QString Variant::toIsoText() const
{
    QDate date;
    QTime time;
    DateKind kind;
    if (!moment(&date, &time, &kind))
        return QString();
    // A midnight moment is stored as a date alone, a moment on day zero as
    // a time alone: the general-date form the comparisons rely on.
    if (kind == DateKind::DateTime && time == QTime(0, 0))
        kind = DateKind::DateOnly;
    else if (kind == DateKind::DateTime && date == serialDayZero())
        kind = DateKind::TimeOnly;
    QString out;
    out.reserve(19);
    if (kind != DateKind::TimeOnly)
        appendIsoDate(out, date);
    if (kind == DateKind::DateTime)
        out += QLatin1Char(' ');
    if (kind != DateKind::DateOnly)
        appendTime(out, time);
    return out;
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
        case DateKind::DateOnly: return QVariant(date_);
        case DateKind::TimeOnly: return QVariant(time_);
        case DateKind::DateTime: return QVariant(QDateTime(date_, time_));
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
        return date_ == o.date_ && time_ == o.time_;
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
