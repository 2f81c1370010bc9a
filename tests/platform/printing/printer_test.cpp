// The Printer object over the print seam: what it asks of a printer, and
// the PDF the real service writes, read back by poppler's tools.
#include "platform/services/common_dialog.h"
#include "platform/services/printer.h"
#include "platform/services/services.h"
#include "platform/widgets/richtextbox.h"
#include "platform/widgets/widgeterror.h"
#include "support/classic_error_of.h"
#include "support/external_tool.h"
#include "support/fake_services.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::FakeServices;
using testing_support::runTool;

namespace {

// Sets the position and font before Print, so each text takes on all four settings.
void printAt(Printer& p, double x, double y, bool bold, double size, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.setFontBold(bold);
    p.setFontSize(size);
    p.Print(text);
}

} // namespace

TEST(Printer, PlacesEachTextAtItsTwipsWithItsFontAndBreaksPages)
{
    FakeServices fakes;
    // printer() returns one shared Printer, so the settings made in one test still stand in the
    // next.
    Printer& p = printer();
    p.setOrientation(Printer::vbPRORPortrait);
    p.setPaperSize(Printer::vbPRPSA4);
    printAt(p, 0, 100, true, 8, QStringLiteral("LISTA DE CONTACTOS"));
    printAt(p, 8500, 300, false, 8, QStringLiteral("Hoja Nro.   : 1"));
    // After Print, CurrentX returns to 0 and CurrentY moves down by one TextHeight: 300 +
    // TextHeight.
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 300 + p.TextHeight()) << "Print ends the line";
    EXPECT_EQ(p.Page(), 1);
    p.NewPage();
    // NewPage starts the next page with CurrentY back at 0.
    EXPECT_EQ(p.CurrentY(), 0);
    // Because the new page is still empty, the orientation applies to it: page 2 comes out
    // landscape.
    p.setOrientation(Printer::vbPRORLandscape); // before anything is on the new page
    p.setFontItalic(true);
    // The "\r\n" splits the text into two texts on the page, and the second starts at x 0, one
    // TextHeight lower.
    printAt(p, 50, 1300, false, 9, QStringLiteral("Peña\r\nsegunda"));
    p.NewPage(); // the last page break prints no blank sheet
    p.EndDoc();
    // EndDoc closes the document, and Page goes back to 0.
    EXPECT_EQ(p.Page(), 0);

    // printed() lists only finished jobs; jobs() also holds aborted ones, as the failure test
    // shows.
    const auto jobs = fakes.printers.printed();
    ASSERT_EQ(jobs.size(), 1);
    ASSERT_EQ(jobs[0].pages.size(), 2);
    const auto& first = jobs[0].pages[0];
    EXPECT_FALSE(first.setup.landscape);
    // The seam records vbPRPSA4 as paper size 9.
    EXPECT_EQ(first.setup.paperSize, 9);
    // lines() gives the page's texts in the order they were printed.
    EXPECT_EQ(first.lines(), (QStringList{"LISTA DE CONTACTOS", "Hoja Nro.   : 1"}));
    EXPECT_EQ(first.texts[0].y, 100);
    EXPECT_TRUE(first.texts[0].bold);
    EXPECT_EQ(first.texts[0].size, 8);
    EXPECT_EQ(first.texts[1].x, 8500);
    EXPECT_FALSE(first.texts[1].bold);
    const auto& second = jobs[0].pages[1];
    EXPECT_TRUE(second.setup.landscape);
    EXPECT_EQ(second.lines(), (QStringList{"Peña", "segunda"}));
    EXPECT_TRUE(second.texts[0].italic);
    EXPECT_EQ(second.texts[1].x, 0) << "a further line starts at the left";
    EXPECT_DOUBLE_EQ(second.texts[1].y, 1300 + p.TextHeight());
}

TEST(Printer, PageBreaksBlankPagesAndEmptyDocuments)
{
    FakeServices fakes;
    Printer& p = printer();
    // EndDoc with nothing printed starts no job at all.
    p.EndDoc(); // nothing printed: no job at all
    EXPECT_TRUE(fakes.printers.jobs().isEmpty());

    p.Print(QStringLiteral("uno"));
    p.NewPage();
    // Unlike a trailing NewPage, this one is followed by more printing, so the empty page in
    // between counts: three pages in all.
    p.NewPage(); // a page with nothing on it is still a sheet
    p.Print(QStringLiteral("tres"));
    p.EndDoc();
    ASSERT_EQ(fakes.printers.printed().size(), 1);
    const auto pages = fakes.printers.printed()[0].pages;
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[1].texts.isEmpty());
    EXPECT_EQ(pages[2].lines(), QStringList{"tres"});

    // Out-of-range orientation, paper size and a zero font size each raise
    // ErrInvalidPropertyValue.
    EXPECT_EQ(classicErrorOf([&] { p.setOrientation(3); }), ErrInvalidPropertyValue);
    EXPECT_EQ(classicErrorOf([&] { p.setPaperSize(4); }), ErrInvalidPropertyValue);
    EXPECT_EQ(classicErrorOf([&] { p.setFontSize(0); }), ErrInvalidPropertyValue);
    // Here the page is taller than it is wide; switching to landscape makes it wider than tall.
    EXPECT_GT(p.ScaleHeight(), p.ScaleWidth());
    p.setOrientation(Printer::vbPRORLandscape);
    EXPECT_GT(p.ScaleWidth(), p.ScaleHeight());
}

TEST(Printer, AFailureMidJobIsReportedDropsTheDocumentAndLeavesThePrinterReady)
{
    FakeServices fakes;
    Printer& p = printer();
    // The fake counts calls to the service: starting the page, the first text, then the failing
    // third call.
    fakes.printers.failAtCall(3); // page 1, text 1, then the second text fails
    p.Print(QStringLiteral("uno"));
    // Once the job has failed, every further Print and NewPage reports PrinterErrorNumber until
    // EndDoc.
    EXPECT_EQ(classicErrorOf([&] { p.Print(QStringLiteral("dos")); }), Printer::PrinterErrorNumber);
    EXPECT_EQ(classicErrorOf([&] { p.Print(QStringLiteral("tres")); }), Printer::PrinterErrorNumber);
    EXPECT_EQ(classicErrorOf([&] { p.NewPage(); }), Printer::PrinterErrorNumber);
    try {
        // EndDoc raises the failure as a ClassicError numbered 482, whose description carries the
        // service's message.
        p.EndDoc();
        ADD_FAILURE() << "EndDoc must report the failure";
    } catch (const ClassicError& e) {
        EXPECT_EQ(e.number(), 482);
        EXPECT_TRUE(e.description().contains(QStringLiteral("paper jam"))) << e.description().toStdString();
    }
    // The failed job is aborted rather than printed.
    EXPECT_TRUE(fakes.printers.printed().isEmpty());
    EXPECT_TRUE(fakes.printers.jobs().at(0)->aborted);

    // The next document prints normally, so the failure did not leave the printer stuck.
    p.Print(QStringLiteral("otra vez")); // the next document prints
    p.EndDoc();
    ASSERT_EQ(fakes.printers.printed().size(), 1);

    // The job is refused at its start, so the first Print already fails, and so does EndDoc.
    fakes.printers.refuseNextJob();
    EXPECT_EQ(classicErrorOf([&] { p.Print(QStringLiteral("x")); }), 482);
    EXPECT_EQ(classicErrorOf([&] { p.EndDoc(); }), 482);
    // This time the failure comes at the end of the document itself, and the count of printed jobs
    // stays at 1.
    fakes.printers.failAtCall(3); // page, text, then the end of the document fails
    p.Print(QStringLiteral("y"));
    EXPECT_EQ(classicErrorOf([&] { p.EndDoc(); }), 482);
    EXPECT_EQ(fakes.printers.printed().size(), 1);
}

TEST(Printer, ThePrinterDialogChoosesTheDeviceOfTheProgramsPrinter)
{
    FakeServices fakes;
    CommonDialog dialog;
    PrinterRequest choice;
    choice.toFile = true;
    choice.landscape = true;
    choice.copies = 2;
    // The fake dialog returns this choice when ShowPrinter is called.
    fakes.dialogs.choosePrinter(choice);
    // With PrinterDefault at its initial value, the dialog applies toFile, landscape and copies to
    // the program's printer.
    ASSERT_TRUE(dialog.ShowPrinter());
    EXPECT_TRUE(printer().PrintToFile());
    EXPECT_EQ(printer().Orientation(), Printer::vbPRORLandscape);
    EXPECT_EQ(printer().Copies(), 2);

    choice = {};
    choice.printerName = QStringLiteral("Oficina");
    fakes.dialogs.choosePrinter(choice);
    // With PrinterDefault false, the chosen name is reported in PrinterName but the printer's
    // device is left unchanged.
    dialog.PrinterDefault = false;
    ASSERT_TRUE(dialog.ShowPrinter());
    EXPECT_EQ(dialog.PrinterName, QStringLiteral("Oficina"));
    EXPECT_TRUE(printer().DeviceName().isEmpty()) << "left alone without PrinterDefault";

    printer().Print(QStringLiteral("a"));
    printer().EndDoc();
    // PrintToFile from the first dialog is still set on the shared printer and reaches this job's
    // settings.
    EXPECT_TRUE(fakes.printers.printed().at(0).settings.toFile);
}

TEST(Printer, ARichTextBoxPrintsItsSelectionOrItsWholeText)
{
    FakeServices fakes;
    RichTextBox box;
    // With no selection, SelPrint prints the whole text.
    box.setText(QStringLiteral("Primera línea\nSegunda línea"));
    box.SelPrint(printer());
    // "Primera " is 8 characters, so start 8 with length 5 selects "línea".
    box.setSelStart(8);
    box.setSelLength(5);
    box.setSelBold(true);
    box.SelPrint(printer());
    const auto jobs = fakes.printers.printed();
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0].documentText, box.Text());
    EXPECT_EQ(jobs[1].documentText, QStringLiteral("línea"));
    // The bold selection reaches the job as HTML with font-weight:700.
    EXPECT_TRUE(jobs[1].documentHtml.contains(QStringLiteral("font-weight:700")));

    // Failing the very first call makes SelPrint raise 482.
    fakes.printers.failAtCall(1);
    EXPECT_EQ(classicErrorOf([&] { box.SelPrint(printer()); }), 482);
}

// The real service, writing PDF files into the scratch folder.
class RealPrinting : public ::testing::Test {
protected:
    // The scratch folder is set before the real service is installed, so the PDFs land in
    // dir_/Temp.
    void SetUp() override
    {
        previousScratch_ = scratchFolder();
        setScratchFolder(dir_.path() + QStringLiteral("/Temp"));
        previousService_ = setPrintService(&real_);
    }
    void TearDown() override
    {
        // Resetting the shared printer keeps settings such as PrintToFile from reaching the next
        // test.
        printer().reset();
        setPrintService(previousService_);
        setScratchFolder(previousScratch_);
    }

    // The one PDF the desktop was asked to open.
    QString openedPdf() const
    {
        // Exactly one open request is expected; the PDF's path is the first argument of the last
        // call.
        EXPECT_EQ(fakes_.desktop.count(QStringLiteral("open")), 1);
        return fakes_.desktop.calls().isEmpty() ? QString() : fakes_.desktop.calls().last().args.value(0);
    }

    FakeServices fakes_;
    QTemporaryDir dir_;
    SystemPrintService real_;
    QString previousScratch_;
    PrintService* previousService_ = nullptr;
};

TEST_F(RealPrinting, TwoPagesGoToAPdfInTheScratchFolderWithTheTextInItsPlaces)
{
    Printer& p = printer();
    p.setPrintToFile(true);
    // The document name becomes the file name: Listado.pdf in the scratch folder.
    p.setDocumentName(QStringLiteral("Listado"));
    printAt(p, 0, 100, true, 8, QStringLiteral("LISTA DE CONTACTOS DE: GENERAL"));
    printAt(p, 8500, 100, false, 8, QStringLiteral("Hoja Nro.   : 1"));
    printAt(p, 1440, 1440, false, 10, QStringLiteral("Muñoz"));
    printAt(p, 0, 1700, false, 10, QStringLiteral("Álvarez"));
    p.NewPage();
    p.setOrientation(Printer::vbPRORLandscape);
    printAt(p, 0, 100, true, 8, QStringLiteral("Hoja Nro.   : 2"));
    p.EndDoc();

    const QString pdf = openedPdf();
    EXPECT_EQ(pdf, dir_.path() + QStringLiteral("/Temp/Listado.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const auto layout = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(layout.started) << "pdftotext is missing: run scripts/install-deps";
    // pdftotext separates pages with form feeds.
    const QStringList pages = QString::fromUtf8(layout.out).split('\f');
    ASSERT_GE(pages.size(), 2);
    const QString one = pages[0];
    // With -layout, both texts at y 100 come out on one line, separated by spaces.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("LISTA DE CONTACTOS DE: GENERAL +Hoja Nro\\. +: 1")).match(one).hasMatch())
        << one.toStdString();
    EXPECT_LT(one.indexOf(QStringLiteral("Hoja")), one.indexOf(QStringLiteral("Muñoz")));
    EXPECT_LT(one.indexOf(QStringLiteral("Muñoz")), one.indexOf(QStringLiteral("Álvarez")));
    // pdftotext may glue a short number to the colon before it, so the
    // space after the colon is not part of what is checked.
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("Hoja Nro\\. +: *2")))) << pages[1].toStdString();

    // The top left of a text stands where CurrentX and CurrentY put it: an
    // inch right and down from the printable origin, a quarter inch in.
    const auto boxes = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Muñoz<"));
    const auto m = word.match(QString::fromUtf8(boxes.out));
    ASSERT_TRUE(m.hasMatch());
    // 1440 twips at 20 twips per point is 72 points; adding the 18-point quarter inch gives 90,
    // with 2 and 3 points of slack.
    EXPECT_NEAR(m.captured(1).toDouble(), 18 + 72, 2.0);
    EXPECT_NEAR(m.captured(2).toDouble(), 18 + 72, 3.0);

    const auto info = runTool(QStringLiteral("pdfinfo"),
                              {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), pdf});
    const QString sizes = QString::fromUtf8(info.out);
    // Page 1 is A4 portrait at 595 x 842 points; page 2 is the same size turned, because its
    // orientation was set after NewPage.
    EXPECT_TRUE(sizes.contains(QRegularExpression(QStringLiteral("Page +1 size: +595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"))))
        << sizes.toStdString();
    EXPECT_TRUE(sizes.contains(QRegularExpression(QStringLiteral("Page +2 size: +842(\\.\\d+)? x 595(\\.\\d+)? pts"))));
}

TEST_F(RealPrinting, ARichTextSelectionPrintsToAPdfAndAFileThatCannotBeWrittenIsReported)
{
    RichTextBox box;
    box.setText(QStringLiteral("Cabecera\nTexto del memo con ñandú"));
    // "Cabecera\n" is 9 characters, so start 9 with length 20 covers "Texto del memo con ñ".
    box.setSelStart(9);
    box.setSelLength(20);
    printer().setPrintToFile(true);
    box.SelPrint(printer());
    const auto text = runTool(QStringLiteral("pdftotext"), {openedPdf(), QStringLiteral("-")});
    EXPECT_TRUE(QString::fromUtf8(text.out).contains(QStringLiteral("Texto del memo con ñ")));
    EXPECT_FALSE(QString::fromUtf8(text.out).contains(QStringLiteral("Cabecera")));

    // A long text runs on over as many pages as it needs, each one full.
    QStringList lines;
    // 150 lines are more than one page holds, so the text has to run on.
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Renglón %1 del manual").arg(i);
    box.setText(lines.join('\n'));
    printer().setDocumentName(QStringLiteral("Manual"));
    box.SelPrint(printer());
    // The last open call is this second PDF; openedPdf would fail here, because it expects exactly
    // one call.
    const QString manual = fakes_.desktop.calls().last().args.value(0);
    const auto all = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {manual, QStringLiteral("-")}).out);
    const QStringList sheets = all.split('\f', Qt::SkipEmptyParts);
    EXPECT_GE(sheets.size(), 2);
    EXPECT_TRUE(sheets.first().contains(QStringLiteral("Renglón 1 del manual")));
    EXPECT_TRUE(all.contains(QStringLiteral("Renglón 150 del manual")));
    // No line holding only "1" may appear, so the output adds no page numbers of its own.
    EXPECT_FALSE(sheets.first().contains(QRegularExpression(QStringLiteral("^\\s*1\\s*$"), QRegularExpression::MultilineOption)))
        << "no page numbers of our own";

    // A file in a folder that does not exist makes Print and EndDoc both report
    // PrinterErrorNumber.
    printer().setOutputFile(dir_.path() + QStringLiteral("/no/such/folder/x.pdf"));
    EXPECT_EQ(classicErrorOf([&] { printer().Print(QStringLiteral("x")); }), Printer::PrinterErrorNumber);
    EXPECT_EQ(classicErrorOf([&] { printer().EndDoc(); }), Printer::PrinterErrorNumber);
}

TEST_F(RealPrinting, WithoutAPrinterTheDefaultDeviceIsAPdf)
{
    // The test only holds on a machine with no printers installed.
    if (!real_.printerNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    printer().Print(QStringLiteral("sin impresora"));
    printer().EndDoc();
    // With no document name set, the file is called document.pdf.
    EXPECT_TRUE(openedPdf().endsWith(QStringLiteral("/Temp/document.pdf")));
}
