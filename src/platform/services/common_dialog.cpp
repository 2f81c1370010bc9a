#include "platform/services/common_dialog.h"

#include "platform/services/printer.h"
#include "platform/services/services.h"

#include <QFileInfo>

namespace platform {

bool CommonDialog::cancelled()
{
    m_error = CancelError ? CancelErrorCode : 0;
    return false;
}

bool CommonDialog::showFile(bool save)
{
    m_error = 0;
    FileRequest request;
    request.save = save;
    request.title = DialogTitle;
    request.filter = Filter;
    request.filterIndex = FilterIndex;
    request.initialDir = InitDir;
    request.fileName = FileName;
    request.defaultExt = DefaultExt;
    request.overwritePrompt = save && (Flags & OverwritePrompt);
    request.fileMustExist = !save && (Flags & FileMustExist);
    if (!dialogs().fileDialog(request))
        return cancelled();
    FileName = request.fileName;
    FilterIndex = request.filterIndex;
    FileTitle = QFileInfo(request.fileName).fileName();
    return true;
}

bool CommonDialog::ShowOpen() { return showFile(false); }
bool CommonDialog::ShowSave() { return showFile(true); }

bool CommonDialog::ShowFont()
{
    m_error = 0;
    FontRequest request;
    request.name = FontName;
    request.size = FontSize;
    request.bold = FontBold;
    request.italic = FontItalic;
    request.underline = FontUnderline;
    request.strikethrough = FontStrikethru;
    request.color = Color;
    if (!dialogs().fontDialog(request))
        return cancelled();
    FontName = request.name;
    FontSize = request.size;
    FontBold = request.bold;
    FontItalic = request.italic;
    FontUnderline = request.underline;
    FontStrikethru = request.strikethrough;
    Color = request.color;
    return true;
}

bool CommonDialog::ShowColor()
{
    m_error = 0;
    QColor chosen = Color;
    if (!dialogs().colorDialog(chosen))
        return cancelled();
    Color = chosen;
    return true;
}

bool CommonDialog::ShowPrinter()
{
    m_error = 0;
    PrinterRequest request;
    request.printerName = PrinterName;
    request.copies = Copies;
    request.landscape = Landscape;
    request.toFile = PrintToFile;
    if (!dialogs().printerDialog(request))
        return cancelled();
    PrinterName = request.printerName;
    Copies = request.copies;
    Landscape = request.landscape;
    PrintToFile = request.toFile;
    if (PrinterDefault) {
        Printer& target = printer();
        target.setDeviceName(request.printerName);
        target.setPrintToFile(request.toFile);
        target.setOutputFile(request.outputFile);
        target.setCopies(request.copies);
        target.setOrientation(request.landscape ? Printer::vbPRORLandscape : Printer::vbPRORPortrait);
    }
    return true;
}

} // namespace platform
