/*
 * Implements the classic Printer on top of the print service: text, font and page settings live
 * here, and a PrintJob is started only when the first page is needed. Print and NewPage go through
 * ensurePage and startDocument, which start the job and open pages lazily, so Page becomes 1 with
 * the first text. Every failure goes through failed, which keeps the first reason in failure_,
 * drops the job and throws. Later calls see failure_ and throw again until EndDoc or KillDoc
 * clears it. Measurements use a 1440 dot-per-inch image, so font metrics come out in twips.
 */
#include "platform/services/printer.h"

#include "platform/classic_error.h"
#include "platform/services/services.h"
#include "platform/widgets/widgeterror.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

namespace platform {
namespace {

constexpr int kTwipsPerInch = 1440;
// Every page keeps this much from the sheet's edges (a quarter of an inch),
// what most printers cannot reach.
constexpr double kMarginTwips = 360;

// Measures at 1440 dots per inch are twips, whatever the device.
const QImage& twipsDevice()
{
    // Built once, on first use; the 1x1 mono image exists only for its resolution.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // 1440 dots per inch is 1440 / 0.0254, about 56692.9 dots per metre, rounded to 56693.
        const int dotsPerMeter = qRound(kTwipsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QSizeF paperTwips(const PageSetup& setup)
{
    QSizeF inches = pageSizeOf(setup.paperSize).size(QPageSize::Inch);
    // Landscape swaps width and height: Letter, 8.5 by 11 inches, becomes 15840 by 12240 twips
    // instead of 12240 by 15840.
    if (setup.landscape)
        inches.transpose();
    return inches * kTwipsPerInch;
}

} // namespace

Printer::Printer() { reset(); }

Printer::~Printer() = default;

void Printer::reset()
{
    // Any document in progress is dropped first, and KillDoc also clears a stored failure.
    KillDoc();
    setup_ = PageSetup{};
    settings_ = PrintSettings{};
    font_ = QFont(QStringLiteral("Arial"));
    font_.setPointSizeF(10);
    x_ = y_ = 0;
}

void Printer::setOrientation(int orientation)
{
    // Only the two Orientation values are accepted; anything else raises WidgetError and leaves
    // the setup unchanged.
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    setup_.landscape = orientation == vbPRORLandscape;
}

void Printer::setPaperSize(int paperSize)
{
    static const int known[] = {vbPRPSLetter, vbPRPSLegal, vbPRPSA3, vbPRPSA4, vbPRPSA5};
    // Only the five PaperSize values pass, even though pageSizeOf would map any number to a sheet.
    if (std::find(std::begin(known), std::end(known), paperSize) == std::end(known))
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    setup_.paperSize = paperSize;
}

void Printer::setFontSize(double points)
{
    // Written as a negation so that NaN, for which both comparisons are false, is rejected too.
    if (!(points > 0 && points <= 2048))
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    font_.setPointSizeF(points);
}

void Printer::failed(const QString& why)
{
    // Only the first reason is kept, so failed(failure_) from a later call repeats it rather than
    // replacing it.
    if (failure_.isEmpty())
        failure_ = why.isEmpty() ? QStringLiteral("The printer failed") : why;
    if (job_) {
        job_->abort();
        job_.reset();
    }
    // page_ is left as it was, so Page still reports the failed page until EndDoc or KillDoc.
    pageOpen_ = false;
    throw ClassicError(PrinterErrorNumber, QStringLiteral("Printer error: %1").arg(failure_));
}

void Printer::startDocument()
{
    // A stored failure is raised again before anything new is started.
    if (!failure_.isEmpty())
        failed(failure_);
    // With a job already running nothing changes; page_ is reset only for a fresh job.
    if (job_)
        return;
    QString why;
    job_ = printService().startJob(settings_, &why);
    if (!job_)
        failed(why);
    page_ = 0;
    pageOpen_ = false;
}

void Printer::ensurePage()
{
    startDocument();
    if (pageOpen_)
        return;
    // beginPage begins the painter on the first call and takes a new page afterwards, so pageOpen_
    // alone decides when it is called.
    if (!job_->beginPage(setup_))
        failed(job_->errorText());
    pageOpen_ = true;
    ++page_;
}

void Printer::Print(const QString& text)
{
    ensurePage();
    QString lines = text;
    // \r\n is replaced first, because replacing lone \r first would turn each \r\n into two line
    // breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    // One line height of the current font, measured from the default text "A", taken once for all
    // lines.
    const double height = TextHeight();
    for (const QString& line : lines.split('\n')) {
        // Empty lines draw nothing but still move CurrentY down: "a\n\nb" advances three line
        // heights, and a trailing "\n" adds one more.
        if (!line.isEmpty() && !job_->drawText(x_, y_, font_, line))
            failed(job_->errorText());
        x_ = 0;
        y_ += height;
    }
}

void Printer::NewPage()
{
    // The page ending is printed even when nothing was put on it; the next
    // one starts with the next text.
    ensurePage();
    // Clearing the page flag makes the next ensurePage call beginPage, which takes a new page.
    pageOpen_ = false;
    x_ = y_ = 0;
}

void Printer::EndDoc()
{
    // A stored failure is reported once and then cleared, so the next call starts a new document;
    // failed has already dropped the job.
    if (!failure_.isEmpty()) {
        const QString why = failure_;
        failure_.clear();
        page_ = 0;
        throw ClassicError(PrinterErrorNumber, QStringLiteral("Printer error: %1").arg(why));
    }
    if (job_) {
        const bool ok = job_->finish();
        // The reason is read before abort and before the job is destroyed.
        const QString why = job_->errorText();
        if (!ok)
            job_->abort();
        // State is reset before the exception, so a failed EndDoc still leaves the printer ready
        // for a new document.
        job_.reset();
        pageOpen_ = false;
        page_ = 0;
        x_ = y_ = 0;
        if (!ok)
            throw ClassicError(PrinterErrorNumber, QStringLiteral("Printer error: %1").arg(why));
    }
}

void Printer::KillDoc()
{
    if (job_)
        job_->abort();
    job_.reset();
    pageOpen_ = false;
    page_ = 0;
    failure_.clear();
    x_ = y_ = 0;
}

double Printer::TextHeight(const QString& text) const
{
    const QFontMetricsF metrics(font_, &twipsDevice());
    // One height per line: "a\nb" gives two line heights, and an empty text gives one.
    const int lines = std::max<qsizetype>(1, text.count('\n') + 1);
    return metrics.height() * lines;
}

double Printer::TextWidth(const QString& text) const
{
    const QFontMetricsF metrics(font_, &twipsDevice());
    double widest = 0;
    // The widest line sets the width, so "ab\nabcd" measures as "abcd".
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

double Printer::TextAscent() const { return QFontMetricsF(font_, &twipsDevice()).ascent(); }

// The quarter-inch margin is taken from both sides: Letter's 12240 twips of width leave 11520.
double Printer::ScaleWidth() const { return paperTwips(setup_).width() - 2 * kMarginTwips; }

double Printer::ScaleHeight() const { return paperTwips(setup_).height() - 2 * kMarginTwips; }

void Printer::PrintDocument(const QTextDocument& doc)
{
    // A failure stored by the current document is raised first, through failed, which also drops
    // that document.
    if (!failure_.isEmpty())
        failed(failure_);
    QString why;
    // This is a separate job that does not touch job_ or page_. Its failures throw at once and are
    // not stored in failure_.
    std::unique_ptr<PrintJob> job = printService().startJob(settings_, &why);
    if (!job)
        throw ClassicError(PrinterErrorNumber, QStringLiteral("Printer error: %1").arg(why));
    if (!job->printDocument(doc, setup_)) {
        why = job->errorText();
        job->abort();
        throw ClassicError(PrinterErrorNumber, QStringLiteral("Printer error: %1").arg(why));
    }
}

Printer& printer()
{
    // Constructed on first use; the constructor calls reset, so it starts with the default values.
    static Printer thePrinter;
    return thePrinter;
}

} // namespace platform
