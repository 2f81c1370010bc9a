// Our RTF writer, read back by our reader and by unrtf.
#include "platform/widgets/rtf_reader.h"
#include "platform/widgets/rtf_writer.h"
#include "support/external_tool.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::runTool;

namespace {

// Builds a full character format; the colour is set only when valid, so the default argument
// leaves the foreground unset, which lookAt reads as 0.
QTextCharFormat charFormat(const QString& family, double size, bool bold = false, bool italic = false,
                           bool underline = false, bool strike = false, QColor color = QColor())
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    f.setFontPointSize(size);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    f.setFontStrikeOut(strike);
    if (color.isValid())
        f.setForeground(color);
    return f;
}

QTextBlockFormat aligned(Qt::Alignment a)
{
    QTextBlockFormat b;
    b.setAlignment(a);
    return b;
}

// A letter with every format the writer keeps.
void fillLetter(QTextDocument& doc)
{
    QTextCursor c(&doc);
    c.setBlockFormat(aligned(Qt::AlignHCenter));
    c.insertText(QStringLiteral("Título: Año"), charFormat("Arial", 16, true, false, false, false, QColor(200, 0, 0)));
    c.insertBlock(aligned(Qt::AlignLeft));
    c.insertText(QStringLiteral("texto "), charFormat("Verdana", 10));
    c.insertText(QStringLiteral("cursiva"), charFormat("Verdana", 10, false, true));
    c.insertText(QStringLiteral(" y "), charFormat("Verdana", 10));
    c.insertText(QStringLiteral("subrayado"), charFormat("Verdana", 10.5, false, false, true));
    c.insertText(QStringLiteral(" tachado"), charFormat("Verdana", 10, false, false, false, true, QColor(0, 0, 160)));
    c.insertBlock(aligned(Qt::AlignRight));
    // Characters outside ASCII, one outside the 16-bit range, braces, a backslash and a tab: the
    // writer must escape all of them to keep its output ASCII.
    c.insertText(QStringLiteral("€ “x” ő \U0001F600 {llaves} \\ ¿ñ?\tfin"), charFormat("Courier New", 9));
    // A LineSeparator breaks the line inside the same paragraph instead of starting a block.
    c.insertText(QString(QChar::LineSeparator) + QStringLiteral("línea"), charFormat("Courier New", 9));
    // Two block inserts in a row leave an empty paragraph before the last line.
    c.insertBlock(aligned(Qt::AlignLeft));
    c.insertBlock(aligned(Qt::AlignLeft));
    c.insertText(QStringLiteral("último"), charFormat("Verdana", 10));
}

// The parts of a character format the writer must keep, compared whole through the defaulted
// operator.
struct Look {
    QString family;
    double size;
    bool bold, italic, underline, strike;
    QRgb color;
    bool operator==(const Look&) const = default;
};

Look lookAt(QTextDocument& doc, int position)
{
    QTextCursor c(&doc);
    // +1 because a cursor's format is that of the character before it.
    c.setPosition(position + 1);
    const QTextCharFormat f = c.charFormat();
    const QStringList families = f.fontFamilies().toStringList();
    // Weights from DemiBold up count as bold, and a foreground with no brush reads as colour 0, so
    // an unset colour matches an unset colour.
    return {families.value(0), f.fontPointSize(), f.fontWeight() >= QFont::DemiBold, f.fontItalic(),
            f.fontUnderline(), f.fontStrikeOut(),
            f.foreground().style() == Qt::NoBrush ? 0u : f.foreground().color().rgb()};
}

} // namespace

TEST(RtfWriter, WhatItWritesOurReaderReadsBackUnchanged)
{
    QTextDocument doc;
    fillLetter(doc);
    const QByteArray rtf = writeRtf(doc);
    for (const char ch : rtf)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << "rich text is plain ASCII";

    QTextDocument back;
    QString error;
    ASSERT_TRUE(readRtf(rtf, back, &error)) << error.toStdString();
    // ASSERT because the per-character loop below needs both documents to share their positions.
    ASSERT_EQ(back.toRawText(), doc.toRawText());
    ASSERT_EQ(back.blockCount(), doc.blockCount());
    for (int b = 0; b < doc.blockCount(); ++b)
        EXPECT_EQ(back.findBlockByNumber(b).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  doc.findBlockByNumber(b).blockFormat().alignment() & Qt::AlignHorizontal_Mask)
            << "paragraph " << b;
    // characterCount includes the final paragraph separator, hence the - 1; separators are skipped
    // so only characters are compared.
    for (int p = 0; p < doc.characterCount() - 1; ++p) {
        if (doc.characterAt(p) == QChar::ParagraphSeparator)
            continue;
        EXPECT_TRUE(lookAt(back, p) == lookAt(doc, p)) << "character " << p;
    }
    // Written twice, the same bytes: nothing is lost or added on the way.
    EXPECT_EQ(writeRtf(back), rtf);
}

TEST(RtfWriter, UnrtfReadsTheTextAccentsAndFormatting)
{
    QTextDocument doc;
    fillLetter(doc);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("carta.rtf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(writeRtf(doc));
    file.close();

    // runTool reports whether the tool started, its exit code and its output and error streams.
    const auto html = runTool(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
    ASSERT_TRUE(html.started) << "unrtf is missing: run scripts/install-deps";
    ASSERT_EQ(html.exitCode, 0) << html.err.toStdString();
    const QString out = QString::fromUtf8(html.out);
    // The HTML must carry entities for the accented and non-Latin-1 letters, literal braces, tags
    // for centring, bold, italic and underline, the font name and right alignment.
    for (const char* expected : {"T&iacute;tulo: A&ntilde;o", "<center>", "<b>", "<i>cursiva</i>", "<u>subrayado</u>",
                                 "&euro;", "&#337;", "{llaves}", "&iquest;&ntilde;?", "fin", "l&iacute;nea",
                                 "&uacute;ltimo", "Courier New", "align=\"right\""})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();

    const auto text = runTool(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
    const QString plain = QString::fromLatin1(text.out);
    // Only the order of three words is checked: the title before the second paragraph before the
    // last.
    EXPECT_LT(plain.indexOf(QStringLiteral("Título")), plain.indexOf(QStringLiteral("cursiva")));
    EXPECT_LT(plain.indexOf(QStringLiteral("cursiva")), plain.indexOf(QStringLiteral("último")));
}
