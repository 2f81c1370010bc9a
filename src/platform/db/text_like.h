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
    // The same over UTF-8 bytes, as SQLite hands over stored text.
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

    std::vector<Item> items_;
};

} // namespace db
