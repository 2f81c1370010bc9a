/*
 * Wraps QTextEdit in the classic control's properties. The Sel... getters go through forEachFormat
 * and common, which walk the selected fragments and give no value once two formats differ. The
 * setters merge one format into the selection, or into the typing format at the caret. Content is
 * replaced in one of two ways: setPlainContent swaps the text inside the current document, and
 * replaceDocument swaps in a document that readRtf has filled. Both block signals while they work
 * and then emit Change once.
 */
#include "platform/widgets/richtextbox.h"

#include "platform/services/printer.h"

#include "platform/widgets/rtf_codepage.h"
#include "platform/widgets/rtf_reader.h"
#include "platform/widgets/rtf_writer.h"
#include "platform/widgets/widgeterror.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <functional>

namespace platform {
namespace {

// Calls visit for the format of every character the selection covers, or
// for the caret's format when nothing is selected.
void forEachFormat(const QTextEdit& box, const std::function<void(const QTextCharFormat&)>& visit)
{
    const QTextCursor cursor = box.textCursor();
    if (!cursor.hasSelection()) {
        visit(box.currentCharFormat());
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // Walks from the block that holds the selection start and stops at the first block that begins
    // at or past the end. A fragment counts when it overlaps [start, end): for a selection 3..5, a
    // fragment at 0 of length 10 counts, since 0 < 5 and 10 > 3.
    for (QTextBlock b = box.document()->findBlock(start); b.isValid() && b.position() < end; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() < end && f.position() + f.length() > start)
                visit(f.charFormat());
        }
}

template <class T>
std::optional<T> common(const QTextEdit& box, const std::function<T(const QTextCharFormat&)>& read)
{
    // The result is mixed as soon as any value differs from the one before it, which gives
    // nullopt. The callers' value_or fallbacks then read a mixed selection as false or as an empty
    // name.
    std::optional<T> value;
    bool mixed = false;
    forEachFormat(box, [&](const QTextCharFormat& f) {
        const T v = read(f);
        if (value && !(*value == v))
            mixed = true;
        value = v;
    });
    return mixed ? std::nullopt : value;
}

QString familyOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    const QStringList families = f.fontFamilies().toStringList();
    // A format with no family of its own uses the document's default font, so plain text and text
    // set to that font compare equal.
    return families.isEmpty() || families.constFirst().isEmpty() ? doc.defaultFont().family() : families.constFirst();
}

double sizeOf(const QTextCharFormat& f, const QTextDocument& doc)
{
    return f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF();
}

int alignmentCode(Qt::Alignment a)
{
    // Right is tested before centre. A justified paragraph sets neither flag and reads as rtfLeft.
    if (a & Qt::AlignRight)
        return RichTextBox::rtfRight;
    if (a & Qt::AlignHCenter)
        return RichTextBox::rtfCenter;
    return RichTextBox::rtfLeft;
}

QString decodePlainFile(const QByteArray& bytes)
{
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(body);
    // Bytes that are not valid UTF-8 are read with rtf::decode as code page 1252.
    return utf8.hasError() ? rtf::decode(body, 1252) : text;
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false); // pasted text keeps to what the box can save
    // Change follows every textChanged. Signals are blocked while content is replaced, so one load
    // or setText emits it exactly once.
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::Change);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::SelChange);
}

QString RichTextBox::Text() const { return toPlainText(); }

void RichTextBox::setText(const QString& text)
{
    setPlainContent(text);
}

void RichTextBox::setPlainContent(const QString& text)
{
    QString normal = text;
    // "\r\n" is replaced before a lone "\r", so "a\r\nb" makes one paragraph break, not two.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    // The caret's character and block formats are taken before the clear, so the new text keeps
    // them.
    const QTextCharFormat format = currentCharFormat();
    const QTextBlockFormat block = textCursor().blockFormat();
    {
        // One change for the whole replacement, as for one key typed.
        const QSignalBlocker quiet(this);
        document()->clear();
        QTextCursor cursor(document());
        cursor.setBlockFormat(block);
        cursor.insertText(normal, format);
        cursor.movePosition(QTextCursor::Start);
        setTextCursor(cursor);
        setCurrentCharFormat(format);
    }
    emit Change();
}

QString RichTextBox::TextRTF() const
{
    // Latin-1 turns each byte of the writer's output into one character, and setTextRTF's toLatin1
    // gives the same bytes back.
    return QString::fromLatin1(writeRtf(*document()));
}

void RichTextBox::replaceDocument(QTextDocument* fresh)
{
    // The fresh document is a child of the box. QTextEdit deletes only its
    // own first document when it is replaced; an earlier replacement goes
    // here, so a memo opened many times holds one document, not one a load.
    QTextDocument* previous = document();
    // Only a document owned by the box is deleted; any other owner keeps its own.
    const bool ours = previous->parent() == this;
    // The default font carries over, so text with no font of its own looks the same after a load.
    fresh->setDefaultFont(previous->defaultFont());
    {
        const QSignalBlocker quiet(this);
        setDocument(fresh);
        moveCursor(QTextCursor::Start);
    }
    if (ours)
        delete previous;
    emit Change();
}

void RichTextBox::setTextRTF(const QString& rtf)
{
    const QByteArray data = rtf.toLatin1();
    if (!looksLikeRtf(data)) {
        setPlainContent(rtf);
        return;
    }
    // The document is filled before it is shown, so on a read error it is deleted and the box
    // keeps its old content.
    auto* fresh = new QTextDocument(this);
    QString why;
    if (!readRtf(data, *fresh, &why)) {
        delete fresh;
        throw WidgetError(ErrInvalidFileFormat, QStringLiteral("Invalid file format: %1").arg(why));
    }
    replaceDocument(fresh);
}

void RichTextBox::LoadFile(const QString& path, int fileType)
{
    QFile file(path);
    // A missing path or a directory raises 53 before any open is tried.
    if (!QFileInfo::exists(path) || QFileInfo(path).isDir())
        throw WidgetError(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw WidgetError(ErrPathFileAccess, QStringLiteral("Path/File access error: %1").arg(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw WidgetError(ErrPathFileAccess, QStringLiteral("Path/File access error: %1").arg(path));
    // With rtfText, or with a file under rtfRTF that holds no rich text, the file goes to the
    // plain-text path.
    if (fileType == rtfRTF && looksLikeRtf(bytes)) {
        auto* fresh = new QTextDocument(this);
        QString why;
        if (!readRtf(bytes, *fresh, &why)) {
            delete fresh;
            throw WidgetError(ErrInvalidFileFormat, QStringLiteral("Invalid file format: %1: %2").arg(path, why));
        }
        replaceDocument(fresh);
    } else {
        setPlainContent(decodePlainFile(bytes));
    }
    // The name is set only after a load that succeeded.
    fileName_ = path;
}

void RichTextBox::SaveFile(const QString& path, int fileType)
{
    // Plain text is written as UTF-8, which decodePlainFile reads back first.
    const QByteArray bytes = fileType == rtfText ? toPlainText().toUtf8() : writeRtf(*document());
    QSaveFile file(path);
    // The target file is replaced only by commit. A failed or short write throws before commit and
    // leaves it untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw WidgetError(ErrPathFileAccess, QStringLiteral("Path/File access error: %1").arg(path));
    fileName_ = path;
}

int RichTextBox::SelStart() const { return textCursor().selectionStart(); }

void RichTextBox::setSelStart(int start)
{
    QTextCursor c = textCursor();
    // characterCount counts the final paragraph end, so the last caret position is one less. For
    // "abc" the count is 4 and positions run 0..3.
    c.setPosition(std::clamp(start, 0, document()->characterCount() - 1));
    setTextCursor(c);
}

int RichTextBox::SelLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }

void RichTextBox::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    // The selection shrinks to its start, then grows forward. A negative length is clamped to the
    // start and leaves nothing selected.
    c.setPosition(start);
    c.setPosition(std::clamp(start + length, start, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::SelText() const
{
    QString text = textCursor().selectedText();
    // selectedText puts U+2029 between paragraphs. Both separators become "\n", so SelText matches
    // the text Text returns.
    text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    return text;
}

void RichTextBox::setSelText(const QString& text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    // Inserting through a copy of the cursor edits the document directly and replaces the
    // selection with the caret's format.
    textCursor().insertText(normal, currentCharFormat());
}

bool RichTextBox::SelBold() const
{
    // Any weight from DemiBold up reads as bold.
    return common<bool>(*this, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; }).value_or(false);
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeCurrentCharFormat(f);
}

bool RichTextBox::SelItalic() const
{
    return common<bool>(*this, [](const QTextCharFormat& f) { return f.fontItalic(); }).value_or(false);
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeCurrentCharFormat(f);
}

bool RichTextBox::SelUnderline() const
{
    return common<bool>(*this, [](const QTextCharFormat& f) { return f.fontUnderline(); }).value_or(false);
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeCurrentCharFormat(f);
}

QString RichTextBox::SelFontName() const
{
    const QTextDocument& doc = *document();
    return common<QString>(*this, [&doc](const QTextCharFormat& f) { return familyOf(f, doc); }).value_or(QString());
}

void RichTextBox::setSelFontName(const QString& name)
{
    // A blank name is rejected before anything changes.
    if (name.trimmed().isEmpty())
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    mergeCurrentCharFormat(f);
}

std::optional<double> RichTextBox::SelFontSize() const
{
    const QTextDocument& doc = *document();
    return common<double>(*this, [&doc](const QTextCharFormat& f) { return sizeOf(f, doc); });
}

void RichTextBox::setSelFontSize(double points)
{
    // Written as a negated range so that NaN is rejected too.
    if (!(points >= 1 && points <= 1638))
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeCurrentCharFormat(f);
}

QColor RichTextBox::SelColor() const
{
    const QColor text = palette().color(QPalette::Text);
    const auto color = common<QRgb>(*this, [&text](const QTextCharFormat& f) {
        // A format with no brush of its own shows the palette's text colour, so unformatted text
        // and text set to that colour compare equal.
        return f.foreground().style() == Qt::NoBrush ? text.rgb() : f.foreground().color().rgb();
    });
    return color ? QColor::fromRgb(*color) : QColor();
}

void RichTextBox::setSelColor(const QColor& color)
{
    QTextCharFormat f;
    f.setForeground(color);
    mergeCurrentCharFormat(f);
}

std::optional<int> RichTextBox::SelAlignment() const
{
    const QTextCursor c = textCursor();
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    std::optional<int> value;
    // Walks from the block holding the selection start up to and including the block holding its
    // end. The first alignment that differs returns nullopt.
    for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        const int code = alignmentCode(b.blockFormat().alignment());
        if (value && *value != code)
            return std::nullopt;
        value = code;
        if (b == last)
            break;
    }
    return value;
}

void RichTextBox::setSelAlignment(int alignment)
{
    switch (alignment) {
    case rtfLeft: setAlignment(Qt::AlignLeft); break;
    case rtfRight: setAlignment(Qt::AlignRight); break;
    case rtfCenter: setAlignment(Qt::AlignHCenter); break;
    // Any other code throws and leaves the alignment as it was.
    default: throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    }
}

QColor RichTextBox::BackColor() const { return palette().color(QPalette::Base); }

void RichTextBox::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void RichTextBox::SelPrint(Printer& printer)
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        printer.PrintDocument(*document());
        return;
    }
    // The selection is copied with its formats into a document of its own, which gets the box's
    // default font so that unformatted text prints alike.
    QTextDocument part;
    part.setDefaultFont(document()->defaultFont());
    QTextCursor(&part).insertFragment(cursor.selection());
    printer.PrintDocument(part);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    // Click fires only for the left button, after QTextEdit has handled the release.
    if (event->button() == Qt::LeftButton)
        emit Click();
}

} // namespace platform
