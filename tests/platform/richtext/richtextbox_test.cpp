/*
 * Exercises RichTextBox through its classic property interface: text and caret positions,
 * selection formats, paragraph alignment, RTF and plain-text files, error codes on bad input, and
 * the Change and Click signals. Each test builds a fresh box with fill, which sets the caret
 * format before the text so that the text takes it. The selection is then moved with select, which
 * sets the start before the length because moving the start drops the selection. Refused calls are
 * compared as classic error codes through classicErrorOf.
 */
#include "platform/widgets/richtextbox.h"
#include "platform/widgets/widgeterror.h"
#include "support/classic_error_of.h"
#include "support/external_tool.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A box showing "Hola mundo\nsegunda línea" in Verdana 10, black.
void fill(RichTextBox& box)
{
    // Set before the text so that setText takes this caret format; the checks that read the font
    // name, size 10 and black back depend on this order.
    box.setSelFontName(QStringLiteral("Verdana"));
    box.setSelFontSize(10);
    box.setSelColor(Qt::black);
    // The CRLF pair comes back from Text as one newline, so every position in Text counts the line
    // break as a single character.
    box.setText(QStringLiteral("Hola mundo\r\nsegunda línea"));
}

void select(RichTextBox& box, int start, int length)
{
    // Start before length: setSelStart clears the selection length, so the reverse order would
    // leave nothing selected.
    box.setSelStart(start);
    box.setSelLength(length);
}

// On a file that cannot be opened this returns empty bytes, so the caller's comparison fails
// rather than the test stopping.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(RichTextBox, TextTakesTheCaretFormatAndPositionsMatchTheText)
{
    RichTextBox box;
    fill(box);
    EXPECT_EQ(box.Text(), QStringLiteral("Hola mundo\nsegunda línea"));
    EXPECT_EQ(box.SelStart(), 0);

    // A position found in Text selects the same letters.
    const int at = box.Text().indexOf(QStringLiteral("línea"));
    // Worked example: "línea" starts at 19 in "Hola mundo\nsegunda línea" (10 letters, the
    // newline, then the 8 characters of "segunda "), so this selects exactly those five letters.
    select(box, at, 5);
    EXPECT_EQ(box.SelText(), QStringLiteral("línea"));
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Verdana"));
    EXPECT_EQ(box.SelFontSize(), 10.0);
    EXPECT_EQ(box.SelColor(), QColor(Qt::black));

    // Start 2, length 10 spans "la mundo" (8 characters), the newline and the "s" of the second
    // line.
    select(box, 2, 10);
    EXPECT_EQ(box.SelText(), QStringLiteral("la mundo\ns"));
    // 999 is clamped to the text length, 24 here.
    select(box, 0, 999);
    EXPECT_EQ(box.SelLength(), box.Text().size()) << "a length past the end stops at the end";
    // A negative start is clamped to 0.
    box.setSelStart(-4);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0) << "moving the start drops the selection";

    // Positions 5 to 9 are "mundo"; setSelText replaces only those letters and keeps the rest of
    // the line.
    select(box, 5, 5);
    box.setSelText(QStringLiteral("amigos"));
    EXPECT_EQ(box.Text(), QStringLiteral("Hola amigos\nsegunda línea"));
}

TEST(RichTextBox, SelectionFormatsApplyAndAMixedSelectionReadsAsNone)
{
    RichTextBox box;
    fill(box);
    select(box, 0, 4); // "Hola"
    box.setSelBold(true);
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelFontSize(14);
    box.setSelFontName(QStringLiteral("Courier New"));
    box.setSelColor(QColor(0, 0, 160));
    EXPECT_TRUE(box.SelBold());
    EXPECT_TRUE(box.SelItalic());
    EXPECT_TRUE(box.SelUnderline());
    EXPECT_EQ(box.SelFontSize(), 14.0);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(box.SelColor(), QColor(0, 0, 160));

    // Positions 2 to 7 take in "la", which is formatted, and " mun", which is not, so each getter
    // reports the mixed state: false for the flags, nullopt for the size, an empty name and an
    // invalid colour.
    select(box, 2, 6); // "la mun": half formatted
    EXPECT_FALSE(box.SelBold());
    EXPECT_FALSE(box.SelItalic());
    EXPECT_FALSE(box.SelUnderline());
    EXPECT_EQ(box.SelFontSize(), std::nullopt);
    EXPECT_EQ(box.SelFontName(), QString());
    EXPECT_FALSE(box.SelColor().isValid());
    box.setSelBold(true); // setting a mixed selection makes it whole
    EXPECT_TRUE(box.SelBold());

    // With nothing selected the format is the one typing would use.
    box.setSelStart(box.Text().size());
    // With an empty selection these setters change the caret format, and the two typed letters
    // take it.
    box.setSelBold(false);
    box.setSelFontSize(20);
    QTest::keyClicks(&box, "xy");
    // Selects the two letters just typed, the last two positions of the text.
    select(box, box.Text().size() - 2, 2);
    EXPECT_FALSE(box.SelBold());
    EXPECT_EQ(box.SelFontSize(), 20.0);

    // A size of 0 and an empty font name are refused with ErrInvalidPropertyValue instead of being
    // applied.
    EXPECT_EQ(classicErrorOf([&] { box.setSelFontSize(0); }), ErrInvalidPropertyValue);
    EXPECT_EQ(classicErrorOf([&] { box.setSelFontName(QString()); }), ErrInvalidPropertyValue);
}

TEST(RichTextBox, AlignmentCodesApplyToWholeParagraphs)
{
    RichTextBox box;
    fill(box);
    EXPECT_EQ(box.SelAlignment(), RichTextBox::rtfLeft);
    // Alignment is set per paragraph: one letter in the first line centres that whole line, and
    // position 12, inside "segunda", right-aligns the second.
    select(box, 1, 1);
    box.setSelAlignment(RichTextBox::rtfCenter);
    select(box, 12, 1);
    box.setSelAlignment(RichTextBox::rtfRight);
    // The raw codes are 0 for rtfLeft, 1 for rtfRight and 2 for rtfCenter, as the checks in this
    // test show.
    EXPECT_EQ(box.SelAlignment(), 1);
    select(box, 0, 2);
    EXPECT_EQ(box.SelAlignment(), 2);
    select(box, 0, 15); // both paragraphs
    // Paragraphs with different alignments read as nullopt.
    EXPECT_EQ(box.SelAlignment(), std::nullopt);
    box.setSelAlignment(RichTextBox::rtfLeft);
    EXPECT_EQ(box.SelAlignment(), 0);
    // 3 lies outside the three codes and is refused.
    EXPECT_EQ(classicErrorOf([&] { box.setSelAlignment(3); }), ErrInvalidPropertyValue);
}

TEST(RichTextBox, SavesAndLoadsRichTextWhateverTheFileIsCalled)
{
    QTemporaryDir dir;
    RichTextBox box;
    fill(box);
    select(box, 0, 4);
    box.setSelBold(true);
    box.setSelColor(QColor(0, 0, 160));
    select(box, 12, 3);
    box.setSelAlignment(RichTextBox::rtfCenter);

    const QString path = dir.filePath(QStringLiteral("Memo.txt")); // a ".txt" name still holds rich text
    // SaveFile with no type writes RTF whatever the extension and records the path in FileName.
    box.SaveFile(path);
    EXPECT_EQ(box.FileName(), path);
    EXPECT_TRUE(readAll(path).startsWith("{\\rtf1"));

    RichTextBox other;
    // The spy is attached before loading so the Change that LoadFile emits is counted.
    QSignalSpy changes(&other, &RichTextBox::Change);
    other.LoadFile(path);
    EXPECT_EQ(other.FileName(), path);
    EXPECT_EQ(other.Text(), box.Text());
    EXPECT_GE(changes.count(), 1);
    select(other, 0, 4);
    EXPECT_TRUE(other.SelBold());
    EXPECT_EQ(other.SelColor(), QColor(0, 0, 160));
    EXPECT_EQ(other.SelFontName(), QStringLiteral("Verdana"));
    select(other, 12, 3);
    EXPECT_EQ(other.SelAlignment(), RichTextBox::rtfCenter);
    // The loaded box's RTF equals the source's, so the round trip through the file kept every
    // format.
    EXPECT_EQ(other.TextRTF(), box.TextRTF());

    // TextRTF carries the same content in memory.
    RichTextBox copy;
    copy.setTextRTF(box.TextRTF());
    EXPECT_EQ(copy.Text(), box.Text());

    // A box loaded again and again keeps one document, not one per load.
    for (int i = 0; i < 5; ++i)
        other.LoadFile(path);
    EXPECT_EQ(other.Text(), box.Text());
    // Only direct QTextDocument children are counted; more than one would mean each load left its
    // old document behind.
    EXPECT_LE(other.findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly).size(), 1);

    // The plain-text save writes the text alone.
    box.SaveFile(dir.filePath(QStringLiteral("plano.txt")), RichTextBox::rtfText);
    // rtfText writes the bare text as UTF-8, with no RTF header.
    EXPECT_EQ(QString::fromUtf8(readAll(dir.filePath(QStringLiteral("plano.txt")))), box.Text());
}

TEST(RichTextBox, AFileWithoutRichTextLoadsAsPlainText)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        const char* text;
    };
    // Each case is raw file bytes and the text they must load as: a UTF-8 file, a file in the
    // 8-bit code page named beside it, and an empty file.
    const Case cases[] = {
        {"Se\xc3\xb1or\r\nL\xc3\xadnea 2", "Señor\nLínea 2"}, // UTF-8
        {"Se\xf1or \x80", "Señor €"},                         // Windows-1252
        {"", ""},
    };
    for (const Case& c : cases) {
        // Every case reuses one path; Truncate below clears what the previous case wrote.
        const QString path = dir.filePath(QStringLiteral("nota.txt"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        RichTextBox box;
        // fill gives the box a caret format first, which plain text loaded from the file must
        // take.
        fill(box);
        box.LoadFile(path);
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.text));
        select(box, 0, 1);
        // An empty file leaves nothing to select, so the font check is skipped.
        if (!box.Text().isEmpty())
            EXPECT_EQ(box.SelFontName(), QStringLiteral("Verdana")) << "plain text takes the caret format";
    }
}

TEST(RichTextBox, AFailedLoadOrSaveLeavesTheBoxAndTheFilesAsTheyWere)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("roto.rtf"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A header and an open group that is never closed: the file must be refused.
    f.write("{\\rtf1\\ansi {\\b Hola mund");
    f.close();

    RichTextBox box;
    fill(box);
    select(box, 0, 4);
    box.setSelBold(true);
    // Saved first so that FileName holds a known path which the failed loads below must not
    // replace.
    box.SaveFile(dir.filePath(QStringLiteral("bueno.rtf")));
    const QString before = box.TextRTF();

    // A truncated RTF file and an RTF fragment in memory give ErrInvalidFileFormat; a missing path
    // and a directory both give ErrFileNotFound.
    EXPECT_EQ(classicErrorOf([&] { box.LoadFile(broken); }), ErrInvalidFileFormat);
    EXPECT_EQ(classicErrorOf([&] { box.LoadFile(dir.filePath(QStringLiteral("no-existe.rtf"))); }), ErrFileNotFound);
    EXPECT_EQ(classicErrorOf([&] { box.LoadFile(dir.path()); }), ErrFileNotFound);
    EXPECT_EQ(classicErrorOf([&] { box.setTextRTF(QStringLiteral("{\\rtf1 {")); }), ErrInvalidFileFormat);
    // None of the four failures touched the content or FileName.
    EXPECT_EQ(box.TextRTF(), before);
    EXPECT_EQ(box.FileName(), dir.filePath(QStringLiteral("bueno.rtf")));

    // A folder that does not exist, or a path below a regular file, gives ErrPathFileAccess.
    EXPECT_EQ(classicErrorOf([&] { box.SaveFile(dir.filePath(QStringLiteral("no/hay/carpeta.rtf"))); }),
              ErrPathFileAccess);
    EXPECT_EQ(classicErrorOf([&] { box.SaveFile(broken + QStringLiteral("/dentro.rtf")); }), ErrPathFileAccess);
    // The broken file is byte for byte as written, so the failed save into it left it alone.
    EXPECT_EQ(readAll(broken), QByteArray("{\\rtf1\\ansi {\\b Hola mund"));
}

TEST(RichTextBox, ChangeClickTagAndBackColour)
{
    RichTextBox box;
    // Shown with a size so the key and mouse events below reach a visible widget.
    box.resize(300, 200);
    box.show();
    QSignalSpy changes(&box, &RichTextBox::Change);
    QSignalSpy clicks(&box, &RichTextBox::Click);
    box.setText(QStringLiteral("abc"));
    EXPECT_EQ(changes.count(), 1) << "code that sets the text changes it too";
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_EQ(changes.count(), 2);
    // The click is sent to the viewport rather than to the box itself.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);

    box.setTag(box.Text());
    EXPECT_EQ(box.Tag(), box.Text());
    box.setBackColor(QColor(255, 255, 225));
    EXPECT_EQ(box.BackColor(), QColor(255, 255, 225));
}
