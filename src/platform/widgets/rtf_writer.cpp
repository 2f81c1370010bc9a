/*
 * Writes a QTextDocument as RTF in two passes. RTF puts the font and colour tables before the
 * text, so collectTables first walks every fragment to build both lists, starting with the
 * document's default font. run then writes the header, the tables and one \pard…\par paragraph per
 * block, with each fragment in its own group. The same index functions serve as lookups in the
 * second pass, where every family and colour is already listed.
 */
#include "platform/widgets/rtf_writer.h"

#include "platform/widgets/rtf_codepage.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>

namespace platform {
namespace {

QString familyOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.constFirst().isEmpty())
        return families.constFirst();
    // An empty first family also falls back to the document's font.
    return doc.defaultFont().family();
}

double pointSizeOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    const double size = f.fontPointSize();
    if (size > 0)
        return size;
    const double fallback = doc.defaultFont().pointSizeF();
    // 12 points when neither the format nor the document gives a size.
    return fallback > 0 ? fallback : 12.0;
}

// Font names and text: escapes for the three RTF specials, \'xx for the
// rest of Windows-1252, \uN for everything else (with '?' for old readers).
void appendText(QByteArray& out, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator || u == '\n') {
            out += "\\line ";
        } else if (u == QChar::ObjectReplacementCharacter) {
            continue; // an embedded picture or object: not kept
        } else if (u == QChar::Nbsp) {
            out += "\\~";
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else if (const int b = rtf::cp1252Byte(c); b >= 0x80) {
            out += "\\'";
            out += QByteArray::number(b, 16).rightJustified(2, '0');
        } else if (u >= 0x20) {
            // The fallback is written as an escape: some readers take a bare
            // '?' right after the number for part of the next word.
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + "\\'3f";
        }
    }
}

class Writer {
public:
    explicit Writer(const QTextDocument& doc) : doc_(doc) {}
    QByteArray run();

private:
    int fontIndex(const QString& family);
    int colorIndex(const QTextCharFormat& f);
    void collectTables();
    void writeBlock(const QTextBlock& block);
    void writeFragment(const QTextFragment& fragment);

    const QTextDocument& doc_;
    QStringList fonts_;
    QList<QColor> colors_;
    QByteArray out_;
};

int Writer::fontIndex(const QString& family)
{
    const int i = fonts_.indexOf(family);
    if (i >= 0)
        return i;
    fonts_ << family;
    return fonts_.size() - 1;
}

int Writer::colorIndex(const QTextCharFormat& f)
{
    // Index 0 means no colour, matching the empty first entry of the colour table.
    if (f.foreground().style() == Qt::NoBrush)
        return 0;
    const QColor c = f.foreground().color().toRgb();
    // Colours are compared on red, green and blue; returned indices are 1-based.
    for (int i = 0; i < colors_.size(); ++i)
        if (colors_.at(i).rgb() == c.rgb())
            return i + 1;
    colors_ << c;
    return colors_.size();
}

void Writer::collectTables()
{
    // Added first so it becomes \f0, which the header's \deff0 names.
    fontIndex(doc_.defaultFont().family());
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            fontIndex(familyOf(it.fragment().charFormat(), doc_));
            colorIndex(it.fragment().charFormat());
        }
}

QByteArray Writer::run()
{
    collectTables();
    out_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        appendText(out_, fonts_.at(i));
        out_ += ";}";
    }
    // The leading ';' writes the empty entry 0.
    out_ += "}\n{\\colortbl ;";
    for (const QColor& c : colors_)
        out_ += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
            + QByteArray::number(c.blue()) + ';';
    out_ += "}\n";
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next())
        writeBlock(b);
    out_ += "}\n";
    return out_;
}

void Writer::writeBlock(const QTextBlock& block)
{
    out_ += "\\pard";
    // Left or unset alignment writes nothing, since \pard already means left.
    const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignRight)
        out_ += "\\qr";
    else if (align & Qt::AlignHCenter)
        out_ += "\\qc";
    else if (align & Qt::AlignJustify)
        out_ += "\\qj";
    // The space ends the last control word, so the text after it is not read as part of the word.
    out_ += ' ';
    for (auto it = block.begin(); !it.atEnd(); ++it)
        writeFragment(it.fragment());
    // Every paragraph ends with \par, the last one too, as other writers do.
    out_ += "\\par\n";
}

void Writer::writeFragment(const QTextFragment& fragment)
{
    const QTextCharFormat f = fragment.charFormat();
    // Each fragment is its own group, so its formatting ends at '}' with no reset needed.
    out_ += "{\\f" + QByteArray::number(fontIndex(familyOf(f, doc_)));
    // Twice the point size, rounded: 10.5 points gives \fs21.
    out_ += "\\fs" + QByteArray::number(std::lround(pointSizeOf(f, doc_) * 2));
    // Demi-bold and heavier are written as bold.
    if (f.fontWeight() >= QFont::DemiBold)
        out_ += "\\b";
    if (f.fontItalic())
        out_ += "\\i";
    if (f.fontUnderline())
        out_ += "\\ul";
    if (f.fontStrikeOut())
        out_ += "\\strike";
    if (const int color = colorIndex(f); color > 0)
        out_ += "\\cf" + QByteArray::number(color);
    out_ += ' ';
    appendText(out_, fragment.text());
    out_ += '}';
}

} // namespace

QByteArray writeRtf(const QTextDocument& doc)
{
    return Writer(doc).run();
}

} // namespace platform
