#pragma once
// The seam to printers: a print service starts jobs, and a job takes text
// placed in twips from the top left of the printable area, page breaks, or
// one whole rich-text document. The real service prints through CUPS when
// the machine has a printer; without one (or when the user chose to print
// to a file) it writes a PDF into the scratch folder and opens it with the
// desktop once the document ends.
#include <QFont>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>

class QTextDocument;

namespace platform {

// The page a job prints on: orientation and classic paper size number
// (9 A4, 1 Letter, 5 Legal, 8 A3, 11 A5).
struct PageSetup {
    bool landscape = false;
    int paperSize = 9;
    bool operator==(const PageSetup&) const = default;
};

// The device chosen, by the printer dialog or by default.
struct PrintSettings {
    QString printerName; // empty: the system's default printer
    bool toFile = false; // a PDF file instead of a printer
    QString outputFile;  // the PDF's path; empty: a fresh name in the scratch folder
    int copies = 1;
    QString documentName;
};

class PrintJob {
public:
    virtual ~PrintJob() = default;
    // Starts a page (the first one too) with its setup; false on failure.
    virtual bool beginPage(const PageSetup& setup) = 0;
    // Text whose top is at y; x and y in twips from the printable origin.
    virtual bool drawText(double xTwips, double yTwips, const QFont& font, const QString& text) = 0;
    // The whole job as one paginated rich-text document; the job is then
    // finished. It takes no other drawing.
    virtual bool printDocument(const QTextDocument& doc, const PageSetup& setup) = 0;
    // Ends the document: the pages go to the printer, or the PDF is opened.
    virtual bool finish() = 0;
    // Drops the document: nothing is printed and no partial file is left.
    virtual void abort() = 0;
    virtual QString errorText() const = 0;
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // The printers of the machine, and the default one ("" when none).
    virtual QStringList printerNames() = 0;
    virtual QString defaultPrinterName() = 0;
    // A new job on the chosen device; nullptr with *error when it cannot start.
    virtual std::unique_ptr<PrintJob> startJob(const PrintSettings& settings, QString* error) = 0;
};

class SystemPrintService : public PrintService {
public:
    QStringList printerNames() override;
    QString defaultPrinterName() override;
    std::unique_ptr<PrintJob> startJob(const PrintSettings& settings, QString* error) override;
};

// The sheet of a classic paper size number (A4 for any it does not know).
QPageSize pageSizeOf(int paperSize);

} // namespace platform
