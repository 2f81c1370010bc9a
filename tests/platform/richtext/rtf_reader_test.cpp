// Our RTF reader on files other programs wrote, and on broken and hostile
// input.
#include "platform/widgets/rtf_reader.h"
#include "support/external_tool.h"
#include "support/mutation.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::fixturePath;

namespace {

// Reads a file from the richtext fixture folder; a failed open is reported with the file's name
// and yields empty bytes, which makes the caller's own checks fail.
QByteArray fixture(const QString& name)
{
    QFile f(fixturePath(QStringLiteral("platform/richtext/fixtures/") + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// The format of the first character of `word` in the document.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& word)
{
    // A missing word gives -1, which the check below reports; the cursor then lands at the
    // document start.
    const int at = doc.toPlainText().indexOf(word);
    EXPECT_GE(at, 0) << word.toStdString();
    // QTextCursor needs a non-const document; this cursor only moves and reads.
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    // A cursor's charFormat is that of the character before it, so position at + 1 reads the first
    // letter of word.
    c.setPosition(at + 1);
    return c.charFormat();
}

QString family(const QTextCharFormat& f)
{
    // The first listed family is the one the reader set; empty when none was set.
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.constFirst();
}

} // namespace

TEST(RtfReader, ReadsALibreOfficeLetterWithItsFormatting)
{
    QTextDocument doc;
    QString error;
    // The error text is printed only when reading fails.
    ASSERT_TRUE(readRtf(fixture(QStringLiteral("carta_libreoffice.rtf")), doc, &error)) << error.toStdString();
    EXPECT_EQ(doc.toPlainText(),
              QStringLiteral("Año nuevo en Córdoba\n"
                             "Texto normal con negrita, cursiva y subrayado. Señalización: ¿Qué tal? ¡Ñandú!\n"
                             "Derecha € – “comillas”"));
    // ASSERT because the lookups below index blocks 0 to 2.
    ASSERT_EQ(doc.blockCount(), 3);
    // The alignment is masked to its horizontal bits so vertical flags cannot upset the
    // comparison.
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    const QTextCharFormat title = formatOf(doc, QStringLiteral("Año"));
    EXPECT_EQ(family(title), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(title.fontPointSize(), 18.0);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.foreground().color(), QColor(192, 0, 0));

    const QTextCharFormat plain = formatOf(doc, QStringLiteral("Texto"));
    EXPECT_EQ(family(plain), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(plain.fontPointSize(), 12.0);
    EXPECT_FALSE(plain.fontWeight() > QFont::Normal || plain.fontItalic() || plain.fontUnderline());
    EXPECT_EQ(formatOf(doc, QStringLiteral("negrita")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(doc, QStringLiteral("cursiva")).fontItalic());
    EXPECT_TRUE(formatOf(doc, QStringLiteral("subrayado")).fontUnderline());
    // Reads the period right after "subrayado": the underline must end where its group closes.
    EXPECT_FALSE(formatOf(doc, QStringLiteral(". Se")).fontUnderline());

    const QTextCharFormat right = formatOf(doc, QStringLiteral("Derecha"));
    EXPECT_EQ(family(right), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(right.foreground().color(), QColor(0, 0, 255));
}

TEST(RtfReader, ReadsAPandocDocumentAndSkipsUnicodeFallbacks)
{
    QTextDocument doc;
    // Called without an error pointer, which readRtf accepts.
    ASSERT_TRUE(readRtf(fixture(QStringLiteral("notas_pandoc.rtf")), doc));
    EXPECT_EQ(doc.toPlainText(),
              QStringLiteral("Lista de compras\n"
                             "Comprar pan, leche y café para la señora Muñoz.\n"
                             "Pagar el teléfono — vence el día 15."));
    const QTextCharFormat heading = formatOf(doc, QStringLiteral("Lista"));
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_EQ(heading.fontPointSize(), 18.0);
    EXPECT_EQ(family(heading), QStringLiteral("Helvetica"));
    EXPECT_EQ(formatOf(doc, QStringLiteral("pan")).fontWeight(), QFont::Bold);
    // Italic is checked on "leche" itself, the next word after the bold group.
    EXPECT_NE(formatOf(doc, QStringLiteral(", leche")).fontWeight(), QFont::Bold); // the group ended
    EXPECT_TRUE(formatOf(doc, QStringLiteral("leche")).fontItalic());
}

TEST(RtfReader, EscapesGroupsAndDestinations)
{
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        // 8-bit escapes follow the code page; \uN skips its fallback.
        {"{\\rtf1\\ansi\\ansicpg1252 Ca\\'f1a \\'80 \\u8364\\'80 x}", "Caña € € x"},
        {"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", "При"},
        {"{\\rtf1\\uc2 a\\u241 xyb\\uc0 \\u241 c}", "añbñc"},
        {"{\\rtf1 {\\uc2 \\u241}xy}", "ñxy"},                       // a fallback never crosses a group end
        {"{\\rtf1 a\\u-10179\\'3f\\u-8704\\'3f b}", "a\U0001F600 b"}, // a surrogate pair
        // Specials, tabs and line breaks.
        {"{\\rtf1 \\{x\\}\\\\ a\\tab b\\line c\\~d\\emdash e}", "{x}\\ a\tb\nc d—e"},
        // What is never shown: ignorable and known destinations, hidden text,
        // binary data, field instructions (the result shows).
        {"{\\rtf1 a{\\*\\unknown zz{\\b yy}}b{\\info{\\title T}}c{\\pict\\bin4 {}{}d}e}", "abce"},
        {"{\\rtf1 a{\\v hidden}b{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt sitio}}}", "absitio"},
        {"{\\rtf1 {\\upr{ansi}{\\*\\ud{\\u241\\'3f}}}}", "ñ"},
        // A final \par ends the last paragraph; a second one adds an empty one.
        {"{\\rtf1 a\\par b\\par}", "a\nb"},
        {"{\\rtf1 a\\par\\par}", "a\n"},
        {"{\\rtf1 a\\par b}", "a\nb"},
        // Unknown words, broken escapes and out-of-range parameters are harmless.
        {"{\\rtf1 a\\u0 xb\x01" "c}", "abc"},
        {"{\\rtf1 \\foo12 a\\'zz|\\fs999999999999 b|\\cf77 c|\\f42 d}", "azz|b|c|d"},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        QString error;
        EXPECT_TRUE(readRtf(QByteArray(c.rtf), doc, &error)) << c.rtf << ": " << error.toStdString();
        // toRawText keeps the paragraph, line and no-break separators; mapping them to newline,
        // newline and space lets the expected strings stay plain.
        EXPECT_EQ(doc.toRawText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n')
                      .replace(QChar::Nbsp, ' '),
                  QString::fromUtf8(c.text))
            << c.rtf;
    }
}

TEST(RtfReader, RefusesBrokenFilesWithAReasonAndLeavesNothingHalfRead)
{
    const QByteArray letter = fixture(QStringLiteral("carta_libreoffice.rtf"));
    // 100000 nested groups: the reader must refuse nesting this deep and give a reason.
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
    struct Case {
        QByteArray data;
        const char* why;
    };
    const Case cases[] = {
        {letter.left(letter.size() / 2), "cut in half"},
        {letter.left(letter.size() - 3), "last brace missing"},
        {"{\\rtf1 {\\b a}", "unbalanced"},
        {"Hola, esto no es RTF", "plain text"},
        {"", "empty"},
        {deep, "hostile nesting"},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        // The document starts with text so the check below shows that a refused read empties it
        // rather than keeping the old text or part of the input.
        doc.setPlainText(QStringLiteral("previo"));
        QString error;
        EXPECT_FALSE(readRtf(c.data, doc, &error)) << c.why;
        // Every refusal carries a reason.
        EXPECT_FALSE(error.isEmpty()) << c.why;
        EXPECT_TRUE(doc.isEmpty()) << c.why;
    }
}

TEST(RtfReader, SurvivesThousandsOfMutatedFilesQuickly)
{
    const QList<QByteArray> seeds = {fixture(QStringLiteral("carta_libreoffice.rtf")),
                                     fixture(QStringLiteral("notas_pandoc.rtf"))};
    // Fragments spliced into the seeds: braces that unbalance groups, bare and cut escapes, huge
    // binary lengths, negative and out-of-range font, size and colour values.
    const QList<QByteArray> pieces = {"{", "}", "\\", "\\'", "\\u", "\\uc9 ", "\\bin99999 ", "\\*", "\\par ",
                                      "\\fs", "\\f-3 ", "\\cf999 ", "\\fonttbl", "\\colortbl", "\\'ff", "\\u-1 "};
    // A few thousand cases, within a few seconds even on a slow machine.
    const int runs = testing_support::runMutations(seeds, pieces, 20240229, 5000, 4000, [](const QByteArray& data) {
        QTextDocument doc;
        QString error;
        if (!readRtf(data, doc, &error))
            EXPECT_TRUE(doc.isEmpty());
    });
    // A count below 300 is taken to mean the reader is too slow for the cases to run in their
    // time.
    EXPECT_GE(runs, 300) << "the reader is far slower than it should be";
}
