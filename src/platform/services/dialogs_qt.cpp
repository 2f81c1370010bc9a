// The Qt side of the dialog seam for everything but the message and input
// boxes (those live with MsgBox in messagebox.cpp).
#include "platform/services/dialog_service.h"

#include "platform/services/common_dialog.h"

#include "platform/forms/activation.h"
#include "platform/forms/form.h"
#include "platform/services/file_dialog_view.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

QStringList qtNameFilters(const QString& classicFilter)
{
    QStringList result;
    const QStringList parts = classicFilter.split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        // Qt separates patterns with spaces, so semicolons become spaces and runs of spaces
        // collapse: "*.txt; *.log" gives "*.txt *.log".
        patterns.replace(';', ' ');
        patterns = patterns.simplified();
        // Qt reads the patterns from the last parenthesis of a filter, so a
        // description that already shows them must not show them twice.
        const QString shown = QStringLiteral("(") + patterns + QStringLiteral(")");
        result << (description.endsWith(shown) ? description : description + QStringLiteral(" ") + shown);
    }
    return result;
}

bool QtDialogService::fileDialog(FileRequest& request)
{
    QWidget* parent = detail::boxParent();
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog asks its own overwrite question only when the program requested one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex is 1-based and may be out of range; clamping to 1..size picks the first or
        // last filter instead of failing, so 0 selects the first.
        const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters.at(index - 1));
    }
    QString dir = request.initialDir;
    // The folder of an absolute file name wins over initialDir, and a folder that does not exist
    // is left to the dialog's default.
    if (!request.fileName.isEmpty() && QFileInfo(request.fileName).isAbsolute())
        dir = QFileInfo(request.fileName).absolutePath();
    if (!dir.isEmpty() && QDir(dir).exists())
        dialog.setDirectory(dir);
    // Only the bare name is preselected, as the folder was set above.
    if (!request.fileName.isEmpty())
        dialog.selectFile(QFileInfo(request.fileName).fileName());
    if (request.save) {
        // The suffix follows the type chosen, so a name typed without one
        // gets it before the dialog asks whether to replace that file.
        const FileRequest& r = request;
        // The lambda refers to the dialog and the request, and the connection ends with the
        // dialog, so neither is used after it is gone; filters is captured as a copy.
        auto follow = [&dialog, &r, filters](const QString& chosen) {
            // indexOf gives -1 for an unknown filter, which becomes index 0; filterExtension
            // returns "" for it, so defaultExt is used.
            const QString extension = filterExtension(r.filter, int(filters.indexOf(chosen)) + 1);
            dialog.setDefaultSuffix(extension.isEmpty() ? r.defaultExt : extension);
        };
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
        // The connection only sees later choices, so the preselected filter is applied here by
        // hand.
        follow(dialog.selectedNameFilter());
    } else if (!request.defaultExt.isEmpty()) {
        dialog.setDefaultSuffix(request.defaultExt);
    }
    dialog.setLabelText(QFileDialog::Accept, request.save ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    prepareFileDialogView(dialog);
    keepInFrontOfOnTopWindows(&dialog);
    const ModalScope scope(nullptr, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    request.fileName = dialog.selectedFiles().constFirst();
    // A filter not found in the list leaves filterIndex as the caller set it.
    const int chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0)
        request.filterIndex = chosen + 1;
    return true;
}

bool QtDialogService::fontDialog(FontRequest& request)
{
    QFont initial(request.name);
    // A size of zero or less falls back to 8.25 points, the default in FontRequest.
    initial.setPointSizeF(request.size > 0 ? request.size : 8.25);
    initial.setBold(request.bold);
    initial.setItalic(request.italic);
    initial.setUnderline(request.underline);
    initial.setStrikeOut(request.strikethrough);
    bool ok = false;
    QWidget* parent = detail::boxParent();
    const ModalScope scope(nullptr, parent);
    const QFont font = QFontDialog::getFont(&ok, initial, parent, QStringLiteral("Fuente"));
    if (!ok)
        return false;
    request.name = font.family();
    request.size = font.pointSizeF();
    request.bold = font.bold();
    request.italic = font.italic();
    request.underline = font.underline();
    request.strikethrough = font.strikeOut();
    return true;
}

bool QtDialogService::colorDialog(QColor& color)
{
    QWidget* parent = detail::boxParent();
    const ModalScope scope(nullptr, parent);
    const QColor chosen = QColorDialog::getColor(color, parent, QStringLiteral("Color"));
    // getColor returns an invalid colour on cancel, which is how a cancel is told apart from a
    // choice.
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

bool QtDialogService::printerDialog(PrinterRequest& request)
{
    QPrinter printer;
    // Printing to a file uses PDF; otherwise an empty printerName leaves QPrinter on its default
    // printer.
    if (request.toFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(request.outputFile);
    } else if (!request.printerName.isEmpty()) {
        printer.setPrinterName(request.printerName);
    }
    // A copy count below 1 is raised to 1.
    printer.setCopyCount(std::max(1, request.copies));
    printer.setPageOrientation(request.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QWidget* parent = detail::boxParent();
    QPrintDialog dialog(&printer, parent);
    keepInFrontOfOnTopWindows(&dialog);
    const ModalScope scope(nullptr, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The answer is read from the printer the dialog edited, so a switch to or from file output is
    // reported: for a file the printer name is cleared, and for a device the output file is
    // cleared.
    request.toFile = printer.outputFormat() == QPrinter::PdfFormat;
    request.outputFile = request.toFile ? printer.outputFileName() : QString();
    request.printerName = request.toFile ? QString() : printer.printerName();
    request.copies = printer.copyCount();
    request.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    return true;
}

} // namespace platform
