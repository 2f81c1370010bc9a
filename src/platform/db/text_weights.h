#pragma once
// Sort weights of single characters for the shared text collation.
#include <cstdint>

namespace db {

struct TextWeight {
    uint32_t primary;   // base letter, case folded (ñ has a place of its own after n)
    uint32_t secondary; // 0 for a plain character, else its accented form
};

// Weight of one code point. Latin letters with accents weigh as their base
// letter at the first level; other characters weigh as their case-folded
// code point.
TextWeight textWeight(char32_t c);

// Case folding beyond ASCII.
char32_t foldCaseBeyondAscii(char32_t c);

// Case-folded code point: the unit of equality for Like and the collation.
// Inline because Like folds every character of every value it reads.
inline char32_t foldCase(char32_t c)
{
    if (c < 0x80)
        return (c >= U'A' && c <= U'Z') ? c + 32 : c;
    return foldCaseBeyondAscii(c);
}

} // namespace db
