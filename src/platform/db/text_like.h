#pragma once
// A compiled Like pattern: * any run, ? one character, # one digit,
// [abc], [a-z], [!abc]; characters compare without regard to case.
#include <QStringView>

#include <vector>

namespace db {

class LikePattern {
public:
    explicit LikePattern(QStringView pattern);
    bool matches(QStringView value) const;
    // The same over UTF-8 bytes, as SQLite hands over stored text. A
    // pattern that is one run of plain characters between two * ("*abc*",
    // the searches' pattern) is looked for as a substring in a value of
    // ASCII text alone: the same answer without decoding and folding each
    // character at each place it is tried.
    bool matchesUtf8(const char* value, qsizetype bytes) const;

private:
    enum class Kind { AnyRun, AnyOne, Digit, Char, Set };
    struct Range {
        char32_t low;
        char32_t high;
    };
    struct Item {
        explicit Item(Kind k) : kind(k) {}
        Kind kind;
        char32_t ch = 0;      // Char: the case-folded character
        bool negated = false; // Set: [!...]
        std::vector<char32_t> chars;
        std::vector<Range> ranges; // primary weights, bounds included
    };
    bool matchesOne(const Item& item, char32_t c) const;
    template <class Source>
    bool matchesSource(Source value) const;

    bool containsAscii(const unsigned char* value, qsizetype bytes) const;

    std::vector<Item> items_;
    // "*run*": the run's case-folded characters, when all of them are ASCII;
    // hasRun_ false for any other pattern.
    bool hasRun_ = false;
    bool runBeyondAscii_ = false; // some folded character of the run is not ASCII
    std::vector<unsigned char> run_;
};

} // namespace db
