#include "platform/db/text_weights.h"

#include <QChar>
#include <QString>

#include <array>

namespace db {

namespace {

// Characters up to the end of Latin Extended-B get precomputed weights; they
// are almost all the text this program stores.
constexpr char32_t TableSize = 0x250;

struct WeightTable {
    std::array<TextWeight, TableSize> weights{};

    WeightTable()
    {
        for (char32_t c = 0; c < TableSize; ++c) {
            const char32_t folded = QChar::toCaseFolded(c);
            TextWeight w{uint32_t(folded) * 2, 0};
            if (folded == U'ñ') {
                // Its own letter between n and o.
                w = {uint32_t(U'n') * 2 + 1, 0};
            } else if (folded >= 0x80) {
                const QString decomposed = QChar(folded).decomposition();
                if (!decomposed.isEmpty()) {
                    const char16_t base = QChar::toCaseFolded(decomposed.at(0).unicode());
                    if ((base >= u'a' && base <= u'z'))
                        w = {uint32_t(base) * 2, uint32_t(folded)};
                }
            }
            weights[c] = w;
        }
    }
};

const WeightTable& table()
{
    static const WeightTable t;
    return t;
}

} // namespace

TextWeight textWeight(char32_t c)
{
    if (c < 0x80) {
        const char32_t lower = (c >= U'A' && c <= U'Z') ? c + 32 : c;
        return {uint32_t(lower) * 2, 0};
    }
    if (c < TableSize)
        return table().weights[c];
    return {uint32_t(QChar::toCaseFolded(c)) * 2, 0};
}

char32_t foldCaseBeyondAscii(char32_t c) { return QChar::toCaseFolded(c); }

} // namespace db
