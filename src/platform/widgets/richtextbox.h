#pragma once
// The rich text box: a QTextEdit that speaks the classic control's
// properties. Text is the plain text (paragraphs separated by "\n"), and
// SelStart and SelLength count characters of that text, so a position found
// in Text selects the same letters. Files are read and written as rich text
// by our own reader and writer.
//
// The Sel... properties describe the selection, or the format for typing at
// the caret when nothing is selected. A selection of mixed format reads as
// off (bold, italic, underline), no size, no font name, no colour and no
// alignment; setting one applies it to the whole selection.
#include <QColor>
#include <QString>
#include <QTextEdit>
#include <optional>

namespace platform {

class Printer;

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    enum FileType { rtfRTF = 0, rtfText = 1 };
    enum Alignment { rtfLeft = 0, rtfRight = 1, rtfCenter = 2 };

    explicit RichTextBox(QWidget* parent = nullptr);

    QString Text() const;
    // Replaces the whole text; it takes the format for typing at the caret.
    // "\r\n" and "\r" become paragraph ends.
    void setText(const QString& text);

    // The whole content as rich text. Setting text that is not rich text
    // shows it as plain text; rich text that cannot be read raises
    // WidgetError 321 and leaves the box as it was.
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);

    // Loads a file (rtfRTF: rich text, or plain text when the file holds no
    // rich text; rtfText: plain text). Raises WidgetError 53 when the file
    // is missing, 75 when it cannot be read, 321 when it is broken rich
    // text; the box is then left as it was.
    void LoadFile(const QString& path, int fileType = rtfRTF);
    // Writes the whole content, replacing the file only once it is written
    // in full. Raises WidgetError 75 when the file cannot be written.
    void SaveFile(const QString& path, int fileType = rtfRTF);
    QString FileName() const { return fileName_; }

    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);

    bool SelBold() const;
    void setSelBold(bool on);
    bool SelItalic() const;
    void setSelItalic(bool on);
    bool SelUnderline() const;
    void setSelUnderline(bool on);
    QString SelFontName() const;
    void setSelFontName(const QString& name);
    std::optional<double> SelFontSize() const;
    void setSelFontSize(double points);
    QColor SelColor() const;
    void setSelColor(const QColor& color);
    std::optional<int> SelAlignment() const;
    void setSelAlignment(int alignment);

    QColor BackColor() const;
    void setBackColor(const QColor& color);
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Prints the selection with its formatting, or the whole text when
    // nothing is selected, as a document of its own on the printer's
    // device. Raises the printer's error (482) when it fails.
    void SelPrint(Printer& printer);

signals:
    void Change();
    void Click();
    void SelChange();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void replaceDocument(QTextDocument* fresh);
    void setPlainContent(const QString& text);
    QString fileName_;
    QString tag_;
};

} // namespace platform
