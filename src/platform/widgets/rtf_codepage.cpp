/*
 * Maps font charset numbers to code pages, turns 8-bit RTF text into Unicode for the reader, and
 * gives the writer the Windows-1252 byte for a character. Windows-1252 is decoded by hand: Latin-1
 * plus the 32-entry table for 0x80..0x9F, so it needs no Qt converter. Other code pages go through
 * QStringDecoder and fall back to that hand-made path.
 */
#include "platform/widgets/rtf_codepage.h"

#include <QStringDecoder>

namespace platform::rtf {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Bytes 0x80..0x9F index the table from 0. Every other byte is its own Latin-1 code point,
        // e.g. 0xE9 gives U+00E9.
        out += (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

} // namespace

int codePageForCharset(int charset)
{
    switch (charset) {
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    // 0 means the charset names no code page; the reader then uses the document's \ansicpg.
    default: return 0;
    }
}

QString decode(const QByteArray& bytes, int codePage)
{
    // Zero or negative covers fonts whose \fcharset gave no code page.
    if (codePage == 1252 || codePage <= 0)
        return decodeCp1252(bytes);
    if (codePage == 65001)
        return QString::fromUtf8(bytes);
    const QByteArray name = codePage == 932 ? QByteArray("Shift_JIS")
        : codePage == 936                   ? QByteArray("GBK")
        : codePage == 949                   ? QByteArray("EUC-KR")
        : codePage == 950                   ? QByteArray("Big5")
                                            : "windows-" + QByteArray::number(codePage);
    QStringDecoder decoder(name.constData());
    // When Qt has no converter by that name, the bytes are still decoded, as 1252, rather than
    // lost.
    if (!decoder.isValid())
        return decodeCp1252(bytes);
    return decoder.decode(bytes);
}

int cp1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII and 0xA0..0xFF agree in Latin-1 and 1252, so the byte is the code point.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u && !(u >= 0x80 && u < 0xA0))
            return 0x80 + i;
    return -1;
}

} // namespace platform::rtf
