#pragma once
// Readers of stored text one code point at a time, over UTF-16 (Qt's
// strings) and over UTF-8 (SQLite's stored bytes). The collation and Like
// walk either without converting the text first. A reader is a small value:
// copying it keeps a position to come back to.
#include <QChar>

namespace db {

struct Utf16Source {
    const char16_t* p;
    const char16_t* end;
    bool next(char32_t& c)
    {
        if (p == end)
            return false;
        char16_t u = *p++;
        if (QChar::isHighSurrogate(u) && p != end && QChar::isLowSurrogate(*p)) {
            c = QChar::surrogateToUcs4(u, *p++);
            return true;
        }
        c = u;
        return true;
    }
};

// Malformed bytes are taken one by one as their own values.
struct Utf8Source {
    const unsigned char* p;
    const unsigned char* end;
    bool next(char32_t& c)
    {
        if (p == end)
            return false;
        unsigned char b = *p++;
        if (b < 0x80) {
            c = b;
            return true;
        }
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t v = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : (b & 0x1F);
        if (extra == 0 || end - p < extra) {
            c = b;
            return true;
        }
        for (int i = 0; i < extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                c = b;
                return true;
            }
            v = (v << 6) | (p[i] & 0x3F);
        }
        p += extra;
        c = v;
        return true;
    }
};

} // namespace db
