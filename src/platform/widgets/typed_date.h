#pragma once
// What a person types into a date box, kept as the three parts day, month
// and year. The parts fill as people type dates: "14/12/1990", "14-12-1990",
// "14.12.1990", "1/2/1990", or digits with a move to the next part in
// between. Nothing moves on by itself after two digits: a part takes a
// third digit only by passing it to the next part. Typing into a selected
// part replaces that part; typing over the whole text starts a new date.
// Nothing here is ever clamped or corrected: a text that is no date is
// reported as such, for the box to refuse.
#include <QDate>
#include <QString>

namespace platform {

class TypedDate {
public:
    enum Part { Day = 0, Month = 1, Year = 2 };
    enum class State { Empty, Valid, Invalid, OutOfRange };

    // Earliest and latest year a date field holds.
    static constexpr int kFirstYear = 100;
    static constexpr int kLastYear = 9999;
    // The first and last day a date field holds, and whether it holds d.
    static QDate firstDate() { return QDate(kFirstYear, 1, 1); }
    static QDate lastDate() { return QDate(kLastYear, 12, 31); }
    static bool holds(const QDate& d) { return d.isValid() && d >= firstDate() && d <= lastDate(); }

    // Shows date (an invalid one: nothing), the whole text selected.
    void load(const QDate& date);

    // A typed character: a digit or a separator ("/", "-", "." or a
    // blank). False when the character was no use here and was dropped.
    bool type(QChar c);
    void backspace();
    void deleteKey();
    // Moves to the next or previous part, selecting it; false when there
    // is none (the box is left then). From the whole text both go to the day.
    bool next();
    bool previous();
    void selectPart(int part);
    void selectAll();
    // The part at a character position of text().
    int partAt(int position) const;
    // One day, month or year more or less on the selected part (the day
    // when the whole text is selected). False when the text is no date.
    bool step(int by);

    QString text() const;
    int selectionStart() const;
    int selectionLength() const;
    int cursor() const; // where the caret stands when nothing is selected
    bool wholeSelected() const { return whole_; }
    int part() const { return part_; }

    State state() const;
    // What keeps a text from being a date, part by part; nothing set for
    // a date or an empty text.
    struct Faults {
        bool shape = false; // a part missing, or a year of other than 2 or 4 digits
        bool day = false;   // a day of 0 or past 31
        bool month = false; // a month of 0 or past 12
        bool year = false;  // a four-digit year outside kFirstYear to kLastYear
        // A day past the end of its month: the month's first day (31/02/2026
        // gives 1 February 2026); invalid otherwise.
        QDate shortMonth;
    };
    Faults faults() const;
    // The date typed when state() is Valid; a two-digit year counts from
    // 1930 to 2029.
    QDate date() const;
    // Valid, with the year written out in full: a date the person has
    // finished typing, not one on the way to another ("1/12/19" on the way
    // to 1990).
    bool complete() const;

private:
    int fullYear() const;
    int lastShownPart() const;
    int partStart(int part) const;
    void padPart();
    void clearAll();

    QString parts_[3];
    int part_ = Day;
    bool whole_ = true; // everything selected: the next digit starts afresh
    bool fresh_ = true; // the current part selected: the next digit replaces it
};

} // namespace platform
