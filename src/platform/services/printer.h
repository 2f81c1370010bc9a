#pragma once
// The classic Printer object: the program places each text at CurrentX,
// CurrentY (twips from the top left of the printable area, the top of the
// text at CurrentY), with the font set on the printer, breaks pages with
// NewPage and sends the document with EndDoc. The document starts at the
// first text printed, and a page starts when something is printed on it, so
// a NewPage right before EndDoc leaves no blank sheet.
//
// A failure raises ClassicError 482 ("Printer error") with the reason; the
// document is then dropped (nothing printed, no partial file), every further
// call of the same document raises the error again, and EndDoc reports it
// once more and makes the printer ready for a new document.
#include "platform/services/print_service.h"

#include <QString>
#include <memory>

class QTextDocument;

namespace platform {

class Printer {
public:
    static constexpr int PrinterErrorNumber = 482;
    enum Orientation { vbPRORPortrait = 1, vbPRORLandscape = 2 };
    enum PaperSize { vbPRPSLetter = 1, vbPRPSLegal = 5, vbPRPSA3 = 8, vbPRPSA4 = 9, vbPRPSA5 = 11 };

    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Raise WidgetError 380 for a value the printer does not know.
    int Orientation() const { return setup_.landscape ? vbPRORLandscape : vbPRORPortrait; }
    void setOrientation(int orientation);
    int PaperSize() const { return setup_.paperSize; }
    void setPaperSize(int paperSize);

    double CurrentX() const { return x_; }
    void setCurrentX(double twips) { x_ = twips; }
    double CurrentY() const { return y_; }
    void setCurrentY(double twips) { y_ = twips; }

    QString FontName() const { return font_.family(); }
    void setFontName(const QString& name) { font_.setFamily(name); }
    double FontSize() const { return font_.pointSizeF(); }
    void setFontSize(double points);
    bool FontBold() const { return font_.bold(); }
    void setFontBold(bool on) { font_.setBold(on); }
    bool FontItalic() const { return font_.italic(); }
    void setFontItalic(bool on) { font_.setItalic(on); }
    bool FontUnderline() const { return font_.underline(); }
    void setFontUnderline(bool on) { font_.setUnderline(on); }

    // The device: a printer by name ("" the default one) or a PDF file.
    QString DeviceName() const { return settings_.printerName; }
    void setDeviceName(const QString& name) { settings_.printerName = name; }
    bool PrintToFile() const { return settings_.toFile; }
    void setPrintToFile(bool on) { settings_.toFile = on; }
    QString OutputFile() const { return settings_.outputFile; }
    void setOutputFile(const QString& path) { settings_.outputFile = path; }
    int Copies() const { return settings_.copies; }
    void setCopies(int copies) { settings_.copies = std::max(1, copies); }
    QString DocumentName() const { return settings_.documentName; }
    void setDocumentName(const QString& name) { settings_.documentName = name; }

    // Prints text at the current position as a line of its own ("\n" starts
    // further lines); then CurrentX is 0 and CurrentY the next line's top.
    void Print(const QString& text);
    void NewPage();
    void EndDoc();
    // Drops the document in progress without printing it.
    void KillDoc();
    // The page being printed (1 for the first), 0 between documents.
    int Page() const { return page_; }

    // Measures in twips, the same on every device.
    double TextHeight(const QString& text = QStringLiteral("A")) const;
    double TextWidth(const QString& text) const;
    // How far the current font's letters rise above the line they stand
    // on: a text printed at CurrentY stands on the line CurrentY plus this.
    double TextAscent() const;
    // The printable area of the current paper and orientation, in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Prints a rich-text document as a job of its own, paginated, with the
    // current paper and orientation.
    void PrintDocument(const QTextDocument& doc);

    // Back to the start values: A4 portrait, the default printer, 10-point
    // Arial, no document.
    void reset();

private:
    void startDocument();
    void ensurePage();
    [[noreturn]] void failed(const QString& why);

    PageSetup setup_;
    PrintSettings settings_;
    QFont font_;
    double x_ = 0;
    double y_ = 0;
    std::unique_ptr<PrintJob> job_;
    bool pageOpen_ = false;
    int page_ = 0;
    QString failure_;
};

// The program's one Printer object.
Printer& printer();

} // namespace platform
