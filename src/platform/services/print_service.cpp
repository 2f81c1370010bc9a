/*
 * Sends a print job either to a named printer or to a PDF file, through one QPrinter and one
 * QPainter owned by a QtPrintJob. startJob picks the device: a missing or vanished printer falls
 * back to the default one, and with no printer at all the job writes a PDF. Before that it checks
 * that the PDF's path can be opened for writing. A job's painter starts with the first beginPage,
 * later pages call newPage, and finish ends the painter. A PDF is then opened with the desktop,
 * but only when the file has any bytes.
 */
#include "platform/services/print_service.h"

#include "platform/services/desktop.h"
#include "platform/services/services.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace platform {
namespace {

// A file has no hardware margins; a quarter of an inch is what most
// printers cannot reach, so a PDF looks like the sheet would.
constexpr double kFileMarginMm = 6.35;

class QtPrintJob : public PrintJob {
public:
    QtPrintJob(const PrintSettings& settings, const QString& printerName, const QString& pdfPath)
        : printer_(QPrinter::HighResolution), pdfPath_(pdfPath)
    {
        // A non-empty PDF path selects file output, and the printer name and copy count are then
        // ignored.
        if (!pdfPath.isEmpty()) {
            printer_.setOutputFormat(QPrinter::PdfFormat);
            printer_.setOutputFileName(pdfPath);
        } else {
            printer_.setPrinterName(printerName);
            // A copy count below one, such as 0 or a negative value, is raised to 1.
            printer_.setCopyCount(std::max(1, settings.copies));
        }
        printer_.setDocName(settings.documentName);
    }

    ~QtPrintJob() override
    {
        // A job dropped while its painter is still active is aborted, so nothing half-done reaches
        // the printer and a partial PDF is removed.
        if (painter_.isActive())
            abort();
    }

    bool beginPage(const PageSetup& setup) override
    {
        // The setup is applied before the painter begins or the next page is taken, so each page
        // gets its own paper size and orientation.
        applySetup(setup);
        // The first page needs no newPage, because beginning the painter on the printer opens it.
        if (!painter_.isActive()) {
            if (!painter_.begin(&printer_))
                return fail(QStringLiteral("The printer could not start the document"));
            return true;
        }
        // fail always returns false, so this yields true only when newPage succeeds.
        return printer_.newPage() || fail(QStringLiteral("The printer refused a new page"));
    }

    bool drawText(double x, double y, const QFont& font, const QString& text) override
    {
        if (!painter_.isActive())
            return fail(QStringLiteral("No page is open"));
        // Converts twips to device dots: at a resolution of 1200 dots per inch, x = 720 twips
        // (half an inch) becomes 600 dots.
        const double scale = printer_.resolution() / 1440.0;
        painter_.setFont(font);
        const QFontMetricsF metrics(font, &printer_);
        // QPainter places text by its baseline, so the ascent is added to put the top of the text
        // at y.
        painter_.drawText(QPointF(x * scale, y * scale + metrics.ascent()), text);
        return printer_.printerState() != QPrinter::Error || fail(QStringLiteral("The printer failed"));
    }

    bool printDocument(const QTextDocument& doc, const PageSetup& setup) override
    {
        applySetup(setup);
        // Laid out to the printable area beforehand, the document prints as
        // a box prints it: no page numbers and no margin of its own.
        std::unique_ptr<QTextDocument> copy(doc.clone());
        const QRectF area = printer_.pageLayout().paintRect(QPageLayout::Point);
        // The printable area in points is multiplied by 96/72 to give units of 96 per inch; a 500
        // by 700 point area becomes about 666.7 by 933.3.
        copy->setPageSize(area.size() * (96.0 / 72.0));
        // The clone is printed, not doc, so the caller's document keeps its own page size. print
        // paints with its own painter, so a later finish sees this job's painter inactive and
        // returns true.
        copy->print(&printer_);
        if (printer_.printerState() == QPrinter::Error)
            return fail(QStringLiteral("The printer failed"));
        return delivered();
    }

    bool finish() override
    {
        if (!painter_.isActive())
            return true; // nothing was printed
        if (!painter_.end() || printer_.printerState() == QPrinter::Error)
            return fail(QStringLiteral("The printer failed to finish the document"));
        return delivered();
    }

    void abort() override
    {
        if (painter_.isActive()) {
            printer_.abort();
            painter_.end();
        }
        // The file is removed even when the painter never began, so no partial PDF stays at the
        // path.
        if (!pdfPath_.isEmpty())
            QFile::remove(pdfPath_);
    }

    QString errorText() const override { return error_; }

private:
    void applySetup(const PageSetup& setup)
    {
        printer_.setPageSize(pageSizeOf(setup.paperSize));
        printer_.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Only PDF output gets margins set here; a real printer keeps whatever margins QPrinter
        // already has.
        if (!pdfPath_.isEmpty())
            printer_.setPageMargins(QMarginsF(kFileMarginMm, kFileMarginMm, kFileMarginMm, kFileMarginMm),
                                    QPageLayout::Millimeter);
    }

    // A PDF is shown once it is complete.
    bool delivered()
    {
        if (pdfPath_.isEmpty())
            return true;
        // A size of zero or less, which QFileInfo also gives for a file that does not exist,
        // counts as a failed write.
        if (QFileInfo(pdfPath_).size() <= 0)
            return fail(QStringLiteral("The file %1 could not be written").arg(pdfPath_));
        desktop().openPath(pdfPath_);
        return true;
    }

    bool fail(const QString& why)
    {
        error_ = why;
        return false;
    }

    // painter_ is declared after printer_, so it is destroyed first, while the printer it paints
    // on still exists.
    QPrinter printer_;
    QPainter painter_;
    QString pdfPath_;
    QString error_;
};

} // namespace

// 9 and every unknown number fall to A4, so any value yields a sheet.
QPageSize pageSizeOf(int paperSize)
{
    switch (paperSize) {
    case 1: return QPageSize(QPageSize::Letter);
    case 5: return QPageSize(QPageSize::Legal);
    case 8: return QPageSize(QPageSize::A3);
    case 11: return QPageSize(QPageSize::A5);
    default: return QPageSize(QPageSize::A4);
    }
}

QStringList SystemPrintService::printerNames() { return QPrinterInfo::availablePrinterNames(); }

QString SystemPrintService::defaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

std::unique_ptr<PrintJob> SystemPrintService::startJob(const PrintSettings& settings, QString* error)
{
    QString name = settings.printerName;
    bool toFile = settings.toFile;
    if (!toFile) {
        // A printer that has gone away gives way to the default one, and a
        // machine without printers prints to a file.
        if (name.isEmpty() || !printerNames().contains(name))
            name = defaultPrinterName();
        // With no named printer and no default, name stays empty and the job becomes a PDF.
        toFile = name.isEmpty();
    }
    QString pdf;
    if (toFile) {
        // An empty outputFile gets a name that does not exist yet from freshOutputPath.
        pdf = settings.outputFile.isEmpty() ? freshOutputPath(settings.documentName, QStringLiteral("pdf"))
                                            : settings.outputFile;
        QFile probe(pdf);
        const bool existed = probe.exists();
        // Opening in Append mode tests that the path is writable without truncating an existing
        // file.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            if (error)
                *error = QStringLiteral("The file %1 cannot be written").arg(pdf);
            return nullptr;
        }
        probe.close();
        // A file created only by the probe is removed again, so a job that never finishes leaves
        // nothing behind.
        if (!existed)
            probe.remove();
    }
    return std::make_unique<QtPrintJob>(settings, name, pdf);
}

} // namespace platform
