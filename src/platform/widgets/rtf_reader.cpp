#include "platform/widgets/rtf_reader.h"

#include "platform/widgets/rtf_codepage.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QSet>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Real documents nest a few dozen groups at most; anything deeper is a
// hostile file and would only cost memory.
constexpr int kMaxDepth = 512;
constexpr int kMaxFallbackSkip = 16;

// Where the current group's content goes: shown text, nowhere, the font table or the colour table.
enum class Dest { Text, Skip, FontTable, ColorTable };

// Character formatting a group carries; it is compared whole, so a run breaks only when some field
// changes.
struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int font = -1; // -1: the document's default font
    // Size in half-points as \fs gives it, so the default 24 is 12 points.
    int halfPoints = 24;
    // Index into the colour table; 0 leaves the text colour unset.
    int color = 0;

    bool operator==(const CharProps&) const = default;
};

struct GroupState {
    CharProps chr;
    int align = 0; // 0 left, 1 right, 2 centre, 3 justified
    Dest dest = Dest::Text;
    int uc = 1;
    bool inUpr = false;
};

struct Font {
    QString name;
    // 0 when the font's \fcharset named no code page.
    int codePage = 0;
};

// Groups whose content is never shown: document properties, pictures,
// embedded objects, headers and footers, field instructions, tables of
// styles and lists.
const QSet<QByteArray>& skippedDestinations()
{
    static const QSet<QByteArray> words = {
        "stylesheet", "info", "pict", "object", "objdata", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "bkmkstart", "bkmkend",
        "fldinst", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata",
        "colorschememapping", "latentstyles", "datastore", "pgdsctbl", "revtbl", "mmathPr", "userprops", "docvar",
        "template", "filetbl", "pn", "pnseclvl", "shpinst", "nonshppict", "shppict", "xe", "tc", "private",
        "author", "operator", "title", "subject", "doccomm", "company", "keywords", "comment", "creatim",
        "revtim", "printim", "buptim", "listpicture", "upr", "fchars", "lchars", "pgptbl", "protusertbl",
    };
    return words;
}

// Parse state for one document. d_ is only a reference, so the data must outlive the Reader, as it
// does in readRtf.
class Reader {
public:
    Reader(const QByteArray& data, QTextDocument& doc)
        : d_(data), doc_(doc), cursor_(&doc)
    {
    }

    bool run(QString* error);

private:
    bool fail(QString* error, const QString& why);
    bool atEnd() const { return pos_ >= d_.size(); }
    unsigned char peek() const { return static_cast<unsigned char>(d_.at(pos_)); }

    void openGroup();
    bool closeGroup();
    void controlWord();
    void controlSymbol();
    void literal(unsigned char b);
    void textWord(const QByteArray& word, bool hasParam, int param);
    void fontTableWord(const QByteArray& word, int param);
    void colorTableWord(const QByteArray& word, int param);
    void destinationWord(const QByteArray& word);

    bool consumeFallback();
    void appendChar(QChar c);
    void flushBytes();
    void flushRun();
    void endParagraph();
    void finish();
    QTextCharFormat formatOf(const CharProps& p) const;
    int codePageNow() const;
    void commitFont();
    void commitColor();

    const QByteArray& d_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    // Index of the next byte to read; it only moves forward.
    qsizetype pos_ = 0;

    // Saved states of the enclosing groups. Emptying it, by closing the outermost group, ends the
    // parse.
    std::vector<GroupState> stack_;
    GroupState st_;
    bool started_ = false;
    bool finished_ = false;
    // Set by \*; the next control word then decides whether the group is skipped.
    bool starNext_ = false;
    int skip_ = 0;

    QMap<int, Font> fonts_;
    // Font used by runs with no \f (font -1); set by \deff.
    int defaultFont_ = 0;
    // Code page for bytes whose font names none; set by \ansicpg.
    int ansiCodePage_ = 1252;
    // The font-table entry being read, or -1 outside the table.
    int fontNow_ = -1;
    QString fontName_;

    QList<QColor> colors_;
    // Components of the colour entry being read. colorSet_ stays false for an empty entry, which
    // then becomes an invalid colour.
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;

    QByteArray bytes_;     // literal bytes waiting to be decoded
    QString run_;          // decoded text waiting for insertion
    CharProps runProps_;
    bool afterPar_ = false; // the last thing read was a paragraph end
};

bool Reader::fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    // Clearing leaves doc empty rather than half filled.
    doc_.clear();
    return false;
}

bool Reader::run(QString* error)
{
    doc_.clear();
    cursor_ = QTextCursor(&doc_);
    while (pos_ < d_.size() && (peek() == ' ' || peek() == '\r' || peek() == '\n' || peek() == '\t'))
        ++pos_;
    if (!d_.mid(pos_, 5).startsWith("{\\rtf"))
        return fail(error, QStringLiteral("The data is not rich text"));
    while (!atEnd() && !finished_) {
        const unsigned char b = peek();
        if (b == '{') {
            ++pos_;
            // Pending bytes are decoded before the state changes, since the group's font picks
            // their code page.
            flushBytes();
            // Checked before pushing, so at most kMaxDepth states are ever saved.
            if (int(stack_.size()) >= kMaxDepth)
                return fail(error, QStringLiteral("The groups are nested too deeply"));
            openGroup();
        } else if (b == '}') {
            ++pos_;
            flushBytes();
            // False once the outermost group has closed or when there is nothing to close; either
            // way reading stops.
            if (!closeGroup())
                break;
        } else if (b == '\\') {
            ++pos_;
            if (atEnd())
                break;
            // A letter starts a control word such as \par; anything else is a one-character
            // control symbol such as \' or \{.
            if (std::isalpha(peek()))
                controlWord();
            else
                controlSymbol();
        } else {
            ++pos_;
            literal(b);
        }
    }
    // A stream that ends early, including on a lone trailing backslash, leaves finished_ false.
    if (!finished_)
        return fail(error, QStringLiteral("The file ends before its groups are closed"));
    return true;
}

void Reader::openGroup()
{
    if (!started_) {
        started_ = true;
        stack_.push_back(st_);
        return;
    }
    // The pushed copy is what '}' restores; st_ carries on as the child's state, starting equal to
    // the parent's.
    stack_.push_back(st_);
    // A pending fallback or \* does not carry into a new group.
    skip_ = 0;
    starNext_ = false;
}

bool Reader::closeGroup()
{
    // Closing each {\fN name;} entry commits its name even when the ';' is missing.
    if (st_.dest == Dest::FontTable)
        commitFont();
    skip_ = 0;
    starNext_ = false;
    if (stack_.empty())
        return false;
    const Dest leaving = st_.dest;
    st_ = stack_.back();
    stack_.pop_back();
    // Leaving the whole font table ends the current entry, so later \fcharset words change no
    // font.
    if (leaving == Dest::FontTable && st_.dest != Dest::FontTable)
        fontNow_ = -1;
    if (stack_.empty()) {
        finish();
        finished_ = true;
        return false;
    }
    return true;
}

void Reader::controlWord()
{
    const qsizetype start = pos_;
    while (!atEnd() && std::isalpha(peek()))
        ++pos_;
    // Words longer than 32 letters are cut to 32 and match nothing the reader knows.
    const QByteArray word = d_.mid(start, std::min<qsizetype>(pos_ - start, 32));
    bool hasParam = false;
    bool negative = false;
    qint64 value = 0;
    // A '-' counts only when a digit follows it.
    if (!atEnd() && peek() == '-' && pos_ + 1 < d_.size() && std::isdigit(static_cast<unsigned char>(d_.at(pos_ + 1)))) {
        negative = true;
        ++pos_;
    }
    int digits = 0;
    while (!atEnd() && std::isdigit(peek())) {
        // Only the first 10 digits count, but all are consumed. E.g. \fs99999999999 gives
        // 9999999999, and the clamp then makes it INT_MAX.
        if (digits++ < 10)
            value = value * 10 + (peek() - '0');
        hasParam = true;
        ++pos_;
    }
    // One space after a control word is its delimiter, not text.
    if (!atEnd() && peek() == ' ')
        ++pos_;
    value = std::clamp<qint64>(negative ? -value : value, INT_MIN, INT_MAX);
    const int param = static_cast<int>(value);

    if (word == "bin") {
        // Binary data of the given length follows; it never holds text.
        flushBytes();
        // The skip is clamped to what is left; a negative length skips nothing.
        pos_ += std::clamp<qint64>(value, 0, d_.size() - pos_);
        return;
    }
    if (consumeFallback())
        return;
    flushBytes();
    // The Unicode text of an \upr group is shown in place of its 8-bit twin.
    if (word == "ud" && st_.inUpr) {
        starNext_ = false;
        st_.dest = Dest::Text;
        return;
    }
    if (starNext_) {
        // An ignorable destination we do not know is skipped whole.
        starNext_ = false;
        st_.dest = Dest::Skip;
        return;
    }
    if (st_.dest == Dest::Skip)
        return;
    // Destination words are checked whatever the group's destination, so they redirect the group
    // that holds them.
    if (word == "fonttbl" || word == "colortbl" || skippedDestinations().contains(word)) {
        destinationWord(word);
        return;
    }
    if (st_.dest == Dest::FontTable)
        fontTableWord(word, param);
    else if (st_.dest == Dest::ColorTable)
        colorTableWord(word, param);
    else
        textWord(word, hasParam, param);
}

void Reader::destinationWord(const QByteArray& word)
{
    if (word == "upr")
        st_.inUpr = true;
    if (word == "fonttbl")
        st_.dest = Dest::FontTable;
    else if (word == "colortbl")
        st_.dest = Dest::ColorTable;
    else
        st_.dest = Dest::Skip;
}

void Reader::fontTableWord(const QByteArray& word, int param)
{
    if (word == "f") {
        // A new \fN first commits the previous entry's name. Its code page stays 0 until
        // \fcharset.
        commitFont();
        fontNow_ = param;
        fonts_.insert(param, Font{});
    } else if (word == "fcharset" && fontNow_ >= 0) {
        fonts_[fontNow_].codePage = rtf::codePageForCharset(param);
    } else if (word == "u") {
        fontName_ += QChar(char16_t(param < 0 ? param + 65536 : param));
        skip_ = std::clamp(st_.uc, 0, kMaxFallbackSkip);
    }
}

void Reader::colorTableWord(const QByteArray& word, int param)
{
    // Out-of-range components are clamped, e.g. \red300 gives 255.
    const int v = std::clamp(param, 0, 255);
    if (word == "red")
        red_ = v, colorSet_ = true;
    else if (word == "green")
        green_ = v, colorSet_ = true;
    else if (word == "blue")
        blue_ = v, colorSet_ = true;
}

void Reader::textWord(const QByteArray& word, bool hasParam, int param)
{
    // No parameter or a non-zero one turns a flag on; \b0 turns it off.
    const bool on = !hasParam || param != 0;
    CharProps& c = st_.chr;
    if (word == "par" || word == "page" || word == "sect" || word == "row")
        endParagraph();
    else if (word == "line")
        appendChar(QChar::LineSeparator);
    else if (word == "tab" || word == "cell" || word == "nestcell")
        appendChar(QChar('\t'));
    else if (word == "u") {
        appendChar(QChar(char16_t(param < 0 ? param + 65536 : param)));
        skip_ = std::clamp(st_.uc, 0, kMaxFallbackSkip);
    } else if (word == "uc")
        st_.uc = std::clamp(param, 0, kMaxFallbackSkip);
    else if (word == "b")
        c.bold = on;
    else if (word == "i")
        c.italic = on;
    else if (word == "strike")
        c.strike = on;
    else if (word == "ulnone")
        c.underline = false;
    else if (word == "ul" || (word.startsWith("ul") && word != "ulc"))
        c.underline = on;
    else if (word == "v")
        c.hidden = on;
    else if (word == "f")
        c.font = param;
    else if (word == "fs")
        c.halfPoints = std::clamp(hasParam ? param : 24, 2, 3276);
    else if (word == "cf")
        c.color = param;
    else if (word == "plain")
        c = CharProps{};
    else if (word == "pard")
        st_.align = 0;
    else if (word == "ql")
        st_.align = 0;
    else if (word == "qr")
        st_.align = 1;
    else if (word == "qc")
        st_.align = 2;
    else if (word == "qj")
        st_.align = 3;
    else if (word == "deff")
        defaultFont_ = param;
    else if (word == "ansicpg")
        ansiCodePage_ = param > 0 ? param : 1252;
    else if (word == "emdash")
        appendChar(QChar(0x2014));
    else if (word == "endash")
        appendChar(QChar(0x2013));
    else if (word == "lquote")
        appendChar(QChar(0x2018));
    else if (word == "rquote")
        appendChar(QChar(0x2019));
    else if (word == "ldblquote")
        appendChar(QChar(0x201C));
    else if (word == "rdblquote")
        appendChar(QChar(0x201D));
    else if (word == "bullet")
        appendChar(QChar(0x2022));
}

void Reader::controlSymbol()
{
    const unsigned char s = peek();
    ++pos_;
    if (s == '\'') {
        // Two hex digits; a broken escape gives no character.
        int value = -1;
        // Both hex digits must be present. Otherwise pos_ stays after the quote and what follows
        // is read as plain text.
        if (pos_ + 2 <= d_.size() && std::isxdigit(static_cast<unsigned char>(d_.at(pos_)))
            && std::isxdigit(static_cast<unsigned char>(d_.at(pos_ + 1)))) {
            value = d_.mid(pos_, 2).toInt(nullptr, 16);
            pos_ += 2;
        }
        // The fallback is counted after the digits are consumed, so a skipped \'xx is dropped
        // whole.
        if (consumeFallback() || value < 0)
            return;
        // No flush here: consecutive \'xx bytes collect in bytes_, so a two-byte character of a
        // multi-byte code page is decoded in one piece.
        literal(static_cast<unsigned char>(value));
        return;
    }
    if (s == '*') {
        // \* does not use up a fallback character.
        flushBytes();
        starNext_ = true;
        return;
    }
    if (consumeFallback())
        return;
    switch (s) {
    case '\\':
    case '{':
    case '}':
        literal(s);
        break;
    case '~':
        flushBytes();
        appendChar(QChar(0x00A0));
        break;
    case '_':
        flushBytes();
        appendChar(QChar(0x2011));
        break;
    case '\r':
    case '\n':
        flushBytes();
        // A backslash before a line break ends a paragraph only in shown text.
        if (st_.dest == Dest::Text)
            endParagraph();
        break;
    default:
        break; // optional hyphen, index entries, formula marks
    }
}

// After \uN the next characters are a fallback for readers without Unicode:
// skip them.
bool Reader::consumeFallback()
{
    if (skip_ <= 0)
        return false;
    --skip_;
    return true;
}

void Reader::literal(unsigned char b)
{
    // Raw line breaks only lay out the file; NUL bytes are dropped too.
    if (b == '\r' || b == '\n' || b == 0)
        return;
    if (consumeFallback())
        return;
    // Plain text after \* clears it, so only a control word right after \* marks a destination.
    starNext_ = false;
    switch (st_.dest) {
    case Dest::Skip:
        return;
    case Dest::ColorTable:
        // Entries end at ';', so the first entry, even when empty, becomes colour index 0.
        if (b == ';')
            commitColor();
        return;
    case Dest::FontTable:
        if (b == ';') {
            flushBytes();
            commitFont();
        } else {
            // Name bytes are decoded at the ';' or the next control word, with the ANSI code page.
            bytes_ += char(b);
        }
        return;
    case Dest::Text:
        if (b == '\t') {
            flushBytes();
            appendChar(QChar('\t'));
        } else {
            bytes_ += char(b);
        }
        return;
    }
}

int Reader::codePageNow() const
{
    if (st_.dest == Dest::Text) {
        // A run with no \f uses the \deff font; e.g. \fcharset204 on that font makes its bytes
        // decode as code page 1251.
        const auto it = fonts_.constFind(st_.chr.font >= 0 ? st_.chr.font : defaultFont_);
        if (it != fonts_.constEnd() && it->codePage > 0)
            return it->codePage;
    }
    return ansiCodePage_;
}

void Reader::flushBytes()
{
    if (bytes_.isEmpty())
        return;
    const QString text = rtf::decode(bytes_, codePageNow());
    bytes_.clear();
    // Bytes read in the font table belong to the entry's name.
    if (st_.dest == Dest::FontTable) {
        fontName_ += text;
        return;
    }
    for (const QChar c : text)
        appendChar(c);
}

void Reader::appendChar(QChar c)
{
    // Control characters (\u0, stray bytes) are no text.
    if (c.unicode() < 0x20 && c != QChar('\t'))
        return;
    if (st_.dest == Dest::FontTable) {
        fontName_ += c;
        return;
    }
    // Hidden (\v) text and text in skipped or table destinations are dropped.
    if (st_.dest != Dest::Text || st_.chr.hidden)
        return;
    // A change of any property ends the pending run before the character starts a new one.
    if (!(st_.chr == runProps_))
        flushRun();
    runProps_ = st_.chr;
    run_ += c;
    afterPar_ = false;
}

void Reader::flushRun()
{
    if (run_.isEmpty())
        return;
    cursor_.insertText(run_, formatOf(runProps_));
    run_.clear();
}

QTextCharFormat Reader::formatOf(const CharProps& p) const
{
    QTextCharFormat f;
    const auto font = fonts_.constFind(p.font >= 0 ? p.font : defaultFont_);
    if (font != fonts_.constEnd() && !font->name.isEmpty())
        f.setFontFamilies(QStringList{font->name});
    // E.g. \fs21 gives 10.5 points.
    f.setFontPointSize(p.halfPoints / 2.0);
    f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italic);
    f.setFontUnderline(p.underline);
    f.setFontStrikeOut(p.strike);
    // Index 0, indices beyond the table and empty entries leave the default text colour.
    if (p.color > 0 && p.color < colors_.size() && colors_.at(p.color).isValid())
        f.setForeground(colors_.at(p.color));
    return f;
}

void Reader::endParagraph()
{
    flushRun();
    QTextBlockFormat block = cursor_.blockFormat();
    static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    block.setAlignment(kAlign[st_.align]);
    cursor_.setBlockFormat(block);
    // The new block's character format carries the current properties, so an empty paragraph keeps
    // its font and size.
    cursor_.insertBlock(QTextBlockFormat(), formatOf(st_.chr));
    afterPar_ = true;
}

void Reader::finish()
{
    flushBytes();
    flushRun();
    // Writers end every paragraph with \par, the last one too: the empty
    // paragraph that follows it is no part of the text.
    if (afterPar_ && cursor_.block().length() == 1 && doc_.blockCount() > 1) {
        // Removing the separator joins the empty block onto the last paragraph, which keeps its
        // own alignment.
        cursor_.deletePreviousChar();
        return;
    }
    QTextBlockFormat block = cursor_.blockFormat();
    static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    block.setAlignment(kAlign[st_.align]);
    cursor_.setBlockFormat(block);
}

void Reader::commitFont()
{
    flushBytes();
    if (fontNow_ >= 0) {
        // Blank names leave the entry nameless, so formatOf sets no family for it.
        QString name = fontName_.trimmed();
        if (!name.isEmpty())
            fonts_[fontNow_].name = name;
    }
    fontName_.clear();
}

void Reader::commitColor()
{
    colors_ << (colorSet_ ? QColor(red_, green_, blue_) : QColor());
    red_ = green_ = blue_ = 0;
    colorSet_ = false;
}

} // namespace

bool looksLikeRtf(const QByteArray& data)
{
    // A UTF-8 byte-order mark is skipped before the blanks.
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() && (data.at(i) == ' ' || data.at(i) == '\r' || data.at(i) == '\n' || data.at(i) == '\t'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

bool readRtf(const QByteArray& data, QTextDocument& doc, QString* error)
{
    // The mark is stripped here because run allows only blanks before the header. body lives until
    // run returns, which the Reader's reference needs.
    const QByteArray body = data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data;
    Reader reader(body, doc);
    return reader.run(error);
}

} // namespace platform
