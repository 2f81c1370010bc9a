/*
 * Compiles a Like pattern into a list of items and matches values against it, either as UTF-16 (Qt
 * strings) or as UTF-8 (SQLite's bytes), through the readers in text_sources.h. Character items
 * and set members are case folded once, at compile time. Set ranges compare by primary weight, so
 * an accented letter falls in the range of its base letter. Matching is greedy and backtracks only
 * to the last *. For "*run*" patterns the constructor also keeps the run as ASCII bytes, so
 * matchesUtf8 can search an all-ASCII value as a plain substring.
 */
#include "platform/db/text_like.h"

#include "platform/db/text_sources.h"
#include "platform/db/text_weights.h"

#include <QChar>
#include <algorithm>

namespace db {

namespace {

// Joins a valid surrogate pair into one code point; a lone surrogate stays its own value, as
// Utf16Source reads it.
std::vector<char32_t> codePoints(QStringView s)
{
    std::vector<char32_t> out;
    out.reserve(size_t(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar u = s[i];
        if (u.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(u, s[i + 1]));
            ++i;
        } else {
            out.push_back(u.unicode());
        }
    }
    return out;
}

} // namespace

LikePattern::LikePattern(QStringView pattern)
{
    const std::vector<char32_t> p = codePoints(pattern);
    for (size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (c == U'*') {
            // Consecutive * collapse into one item, so "**a" compiles as "*a".
            if (items_.empty() || items_.back().kind != Kind::AnyRun)
                items_.emplace_back(Kind::AnyRun);
        } else if (c == U'?') {
            items_.emplace_back(Kind::AnyOne);
        } else if (c == U'#') {
            items_.emplace_back(Kind::Digit);
        } else if (c == U'[' && std::find(p.begin() + long(i) + 1, p.end(), U']') != p.end()) {
            const size_t close = size_t(std::find(p.begin() + long(i) + 1, p.end(), U']') - p.begin());
            size_t from = i + 1;
            Item set(Kind::Set);
            // ! negates only when another character follows before ]: "[!]" is a set holding "!".
            if (from < close && p[from] == U'!' && from + 1 < close) {
                set.negated = true;
                ++from;
            }
            for (size_t k = from; k < close; ++k) {
                // A range needs a character after the dash, so "[a-]" holds 'a' and '-'. Bounds
                // are put in order, so "[z-a]" is the same as "[a-z]".
                if (k + 2 < close && p[k + 1] == U'-') {
                    const uint32_t a = textWeight(p[k]).primary;
                    const uint32_t b = textWeight(p[k + 2]).primary;
                    set.ranges.push_back({std::min(a, b), std::max(a, b)});
                    k += 2;
                } else {
                    set.chars.push_back(foldCase(p[k]));
                }
            }
            // "[]" stands for nothing at all.
            if (!set.chars.empty() || !set.ranges.empty())
                items_.push_back(std::move(set));
            // Skips to the ]; the loop's ++i then steps past it.
            i = close;
        } else {
            Item item(Kind::Char);
            item.ch = foldCase(c);
            items_.push_back(std::move(item));
        }
    }
    const size_t n = items_.size();
    // Because * runs collapse, three or more items with * at both ends and only Char items between
    // is exactly the "*run*" form.
    if (n >= 3 && items_.front().kind == Kind::AnyRun && items_.back().kind == Kind::AnyRun
        && std::all_of(items_.begin() + 1, items_.end() - 1, [](const Item& i) { return i.kind == Kind::Char; })) {
        hasRun_ = true;
        for (size_t i = 1; i + 1 < n; ++i) {
            // A run character that stays at or above 0x80 after folding can equal no ASCII byte,
            // so containsAscii answers false for it.
            if (items_[i].ch >= 0x80)
                runBeyondAscii_ = true;
            else
                run_.push_back((unsigned char)items_[i].ch);
        }
    }
}

bool LikePattern::matchesOne(const Item& item, char32_t c) const
{
    switch (item.kind) {
    case Kind::AnyOne:
        return true;
    case Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Kind::Char:
        // item.ch is already folded; trying the raw c first spares folding a character that
        // already equals it.
        return item.ch == c || item.ch == foldCase(c);
    case Kind::Set: {
        const char32_t folded = foldCase(c);
        bool in = std::find(item.chars.begin(), item.chars.end(), folded) != item.chars.end();
        if (!in && !item.ranges.empty()) {
            // textWeight folds case itself, so the unfolded c is enough for the range test.
            const uint32_t w = textWeight(c).primary;
            in = std::any_of(item.ranges.begin(), item.ranges.end(),
                             [w](const Range& r) { return w >= r.low && w <= r.high; });
        }
        // For [!...], membership is flipped.
        return in != item.negated;
    }
    // Never reached from matchesSource, which takes * items before calling here.
    case Kind::AnyRun:
        break;
    }
    return false;
}

// Greedy matching with one backtrack point: every item but * takes exactly
// one character, so retrying from the last * is enough.
template <class Source>
bool LikePattern::matchesSource(Source value) const
{
    const size_t n = items_.size();
    size_t pi = 0;
    size_t starItem = n; // none yet
    Source starValue = value;
    for (;;) {
        // On reaching *, records where it is and where the value stood; the * first takes nothing.
        if (pi < n && items_[pi].kind == Kind::AnyRun) {
            starItem = pi++;
            starValue = value;
            continue;
        }
        Source next = value;
        char32_t c;
        // Value exhausted: only trailing * items may remain.
        if (!next.next(c))
            break;
        if (pi < n && matchesOne(items_[pi], c)) {
            ++pi;
            value = next;
            continue;
        }
        if (starItem == n)
            return false;
        // Backtrack: the last * takes one more character. "*ab" against "aab": the first 'a'
        // matches item 1, the second 'a' fails on 'b', so matching restarts after * from position
        // 1 and 'a','b' then match.
        pi = starItem + 1;
        starValue.next(c);
        value = starValue;
    }
    while (pi < n && items_[pi].kind == Kind::AnyRun)
        ++pi;
    return pi == n;
}

bool LikePattern::matches(QStringView value) const
{
    // QStringView's units, reinterpreted as char16_t for Utf16Source.
    auto p = reinterpret_cast<const char16_t*>(value.utf16());
    return matchesSource(Utf16Source{p, p + value.size()});
}

// As matchesOne for a character: for an ASCII c, foldCase(c) is c in lower
// case, so a pattern character matches c when it equals c or c's lower
// case; one beyond ASCII matches no ASCII character.
bool LikePattern::containsAscii(const unsigned char* value, qsizetype bytes) const
{
    if (runBeyondAscii_)
        return false;
    const qsizetype n = qsizetype(run_.size());
    auto lower = [](unsigned char b) { return (b >= 'A' && b <= 'Z') ? (unsigned char)(b + 32) : b; };
    for (qsizetype start = 0; start + n <= bytes; ++start) {
        qsizetype k = 0;
        // run_ holds lower-case bytes, so a value byte matches when it or its lower case equals
        // the run byte.
        while (k < n && (run_[size_t(k)] == value[start + k] || run_[size_t(k)] == lower(value[start + k])))
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

bool LikePattern::matchesUtf8(const char* value, qsizetype bytes) const
{
    auto p = reinterpret_cast<const unsigned char*>(value);
    // The substring path applies only to a "*run*" pattern and a value whose bytes are all below
    // 0x80; anything else is decoded character by character.
    if (hasRun_ && std::all_of(p, p + bytes, [](unsigned char b) { return b < 0x80; }))
        return containsAscii(p, bytes);
    return matchesSource(Utf8Source{p, p + bytes});
}

} // namespace db
