/*
 * Holds day, month and year as digit strings, plus the current part and two selection flags.
 * Editing calls (type, backspace, deleteKey, next, previous, selectPart, selectAll, step) change
 * only that state. text, selectionStart, selectionLength, cursor and partAt derive the display
 * from it, so a box edits first and then redraws from them. state, faults, date and complete read
 * the parts as a date without changing them.
 */
#include "platform/widgets/typed_date.h"

namespace platform {

namespace {

constexpr QChar kSeparator = QLatin1Char('/');

// The year takes up to four digits; day and month take two.
int longest(int part) { return part == TypedDate::Year ? 4 : 2; }

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char(' ');
}

// Zero-padded to two digits: 5 gives "05".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

void TypedDate::load(const QDate& date)
{
    if (date.isValid()) {
        parts_[Day] = twoDigits(date.day());
        parts_[Month] = twoDigits(date.month());
        // The year is written with four digits, so year 995 becomes "0995".
        parts_[Year] = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    } else {
        parts_[Day].clear();
        parts_[Month].clear();
        parts_[Year].clear();
    }
    part_ = Day;
    // With both flags set, the next digit starts a new date.
    whole_ = true;
    fresh_ = true;
}

void TypedDate::clearAll()
{
    parts_[Day].clear();
    parts_[Month].clear();
    parts_[Year].clear();
    part_ = Day;
    whole_ = false;
    fresh_ = false;
}

bool TypedDate::type(QChar c)
{
    // Only ASCII digits count; digits from other scripts are dropped.
    if (c.isDigit() && c.unicode() < 128) {
        if (whole_) {
            clearAll();
            parts_[Day] = c;
        } else if (fresh_) {
            // A selected part is replaced by the digit, and typing then continues in it.
            parts_[part_] = c;
            fresh_ = false;
        } else if (parts_[part_].size() < longest(part_)) {
            parts_[part_] += c;
        } else if (part_ < Year) {
            // A digit past a full day or month begins the next part.
            padPart();
            ++part_;
            parts_[part_] = c;
        } else {
            // A full year takes no more digits, so the digit is refused.
            return false;
        }
        return true;
    }
    if (isSeparator(c)) {
        // A separator ends the part typed; one more, or one before
        // anything, is the same separator again and skips nothing.
        if (whole_ || part_ == Year || parts_[part_].isEmpty())
            return false;
        // "1" followed by "/" pads the day to "01" and selects the empty month, so the next digit
        // replaces it.
        padPart();
        ++part_;
        fresh_ = true;
        return true;
    }
    return false;
}

void TypedDate::backspace()
{
    if (whole_) {
        clearAll();
    } else if (fresh_ && !parts_[part_].isEmpty()) {
        parts_[part_].clear();
        fresh_ = false;
    } else if (!parts_[part_].isEmpty()) {
        parts_[part_].chop(1);
    } else if (part_ > Day) {
        // Past the start of an empty part: back over the separator.
        --part_;
        // The previous part is left unselected, so the next backspace removes its last digit.
        fresh_ = false;
    }
}

void TypedDate::deleteKey()
{
    if (whole_)
        clearAll();
    else {
        // Delete empties only the current part; the others keep their digits.
        parts_[part_].clear();
        fresh_ = false;
    }
}

bool TypedDate::next()
{
    if (whole_) {
        selectPart(Day);
        return true;
    }
    if (part_ == Year)
        return false;
    selectPart(part_ + 1);
    return true;
}

bool TypedDate::previous()
{
    if (whole_) {
        selectPart(Day);
        return true;
    }
    if (part_ == Day)
        return false;
    selectPart(part_ - 1);
    return true;
}

void TypedDate::selectPart(int part)
{
    // The part being left is padded, so it shows two digits.
    padPart();
    part_ = qBound(int(Day), part, int(Year));
    whole_ = false;
    fresh_ = true;
}

void TypedDate::selectAll()
{
    padPart();
    part_ = Day;
    whole_ = true;
    fresh_ = true;
}

int TypedDate::partAt(int position) const
{
    int part = Day;
    // A position counts toward the last part starting at or before it. In "01/02", position 2 (the
    // slash) is the day and position 3 is the month.
    for (int p = Month; p <= lastShownPart(); ++p)
        if (position >= partStart(p))
            part = p;
    return part;
}

bool TypedDate::step(int by)
{
    // Only a valid date can be stepped.
    if (state() != State::Valid)
        return false;
    const int part = whole_ ? int(Day) : part_;
    const QDate d = date();
    // QDate's addMonths and addYears cap the day at the month's end: 31/01 plus one month gives
    // the last day of February. load then writes the year with four digits.
    const QDate stepped = part == Day ? d.addDays(by) : part == Month ? d.addMonths(by) : d.addYears(by);
    // A step past firstDate or lastDate is refused, and the text stays as it was.
    if (!holds(stepped))
        return false;
    // load always selects the whole text, so the earlier selection is noted first and the stepped
    // part is selected again afterwards.
    const bool whole = whole_;
    load(stepped);
    if (!whole)
        selectPart(part);
    return true;
}

// A day or month of one digit is written with two once the person has
// moved on from it: 1/2/1990 shows as 01/02/1990.
void TypedDate::padPart()
{
    // A lone "0" and the year are never padded.
    if (part_ != Year && parts_[part_].size() == 1 && parts_[part_] != QLatin1String("0"))
        parts_[part_].prepend(QLatin1Char('0'));
}

// The parts shown: up to the one being typed, and any filled one after it.
int TypedDate::lastShownPart() const
{
    // The current part shows even when empty, so day "01" with the month current gives "01/".
    int last = whole_ ? int(Day) : part_;
    for (int p = Day; p <= Year; ++p)
        if (!parts_[p].isEmpty())
            last = qMax(last, p);
    return last;
}

QString TypedDate::text() const
{
    QString out = parts_[Day];
    for (int p = Month; p <= lastShownPart(); ++p)
        out += kSeparator + parts_[p];
    return out;
}

int TypedDate::partStart(int part) const
{
    int start = 0;
    for (int p = Day; p < part; ++p)
        start += int(parts_[p].size()) + 1;
    return start;
}

int TypedDate::selectionStart() const { return whole_ ? 0 : partStart(part_); }

int TypedDate::selectionLength() const
{
    if (whole_)
        return int(text().size());
    // A selected part is highlighted whole; otherwise there is only a caret and nothing is
    // selected.
    return fresh_ ? int(parts_[part_].size()) : 0;
}

int TypedDate::cursor() const { return partStart(part_) + int(parts_[part_].size()); }

TypedDate::State TypedDate::state() const
{
    if (parts_[Day].isEmpty() && parts_[Month].isEmpty() && parts_[Year].isEmpty())
        return State::Empty;
    const qsizetype yearDigits = parts_[Year].size();
    // A three-digit year is Invalid, not OutOfRange.
    if (parts_[Day].isEmpty() || parts_[Month].isEmpty() || (yearDigits != 2 && yearDigits != 4))
        return State::Invalid;
    // Only four-digit years are range-checked; two digits always give a year from 1930 to 2029.
    if (yearDigits == 4 && (parts_[Year].toInt() < kFirstYear || parts_[Year].toInt() > kLastYear))
        return State::OutOfRange;
    // QDate decides the day and month ranges and the length of the month.
    return date().isValid() ? State::Valid : State::Invalid;
}

TypedDate::Faults TypedDate::faults() const
{
    Faults f;
    const State s = state();
    if (s == State::Empty || s == State::Valid)
        return f;
    const qsizetype yearDigits = parts_[Year].size();
    // Several flags can be set at once.
    f.shape = parts_[Day].isEmpty() || parts_[Month].isEmpty() || (yearDigits != 2 && yearDigits != 4);
    const int day = parts_[Day].toInt();
    const int month = parts_[Month].toInt();
    f.day = !parts_[Day].isEmpty() && (day < 1 || day > 31);
    f.month = !parts_[Month].isEmpty() && (month < 1 || month > 12);
    f.year = yearDigits == 4 && (parts_[Year].toInt() < kFirstYear || parts_[Year].toInt() > kLastYear);
    // Every part in its range and still no date: a day the month lacks.
    if (!f.shape && !f.day && !f.month && !f.year)
        f.shortMonth = QDate(fullYear(), month, 1);
    return f;
}

QDate TypedDate::date() const
{
    if (parts_[Day].isEmpty() || parts_[Month].isEmpty())
        return {};
    const int year = fullYear();
    if (year == 0)
        return {}; // no whole year, or the year 0 the calendar lacks
    return QDate(year, parts_[Month].toInt(), parts_[Day].toInt());
}

// The year typed, one of two digits counted from 1930 to 2029; 0 when it
// has another number of digits.
int TypedDate::fullYear() const
{
    const int year = parts_[Year].toInt();
    switch (parts_[Year].size()) {
    // "29" gives 2029, and "30" gives 1930.
    case 2: return year + (year < 30 ? 2000 : 1900);
    case 4: return year;
    default: return 0;
    }
}

// "1/12/19" is Valid but not complete.
bool TypedDate::complete() const { return parts_[Year].size() == 4 && state() == State::Valid; }

} // namespace platform
