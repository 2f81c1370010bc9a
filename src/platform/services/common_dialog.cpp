/*
 * Copies the public properties into a request, hands it to the installed dialogs() service, and
 * copies the answer back only on success, so a cancel leaves every property as it was. A save runs
 * in a loop: a typed name gets the chosen filter's extension, and if that new name already exists
 * the user is asked before it is kept. A cancel stores CancelErrorCode in m_error only when
 * CancelError is set.
 */
#include "platform/services/common_dialog.h"

#include "platform/services/printer.h"
#include "platform/services/services.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString filterExtension(const QString& classicFilter, int filterIndex)
{
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    const int at = 2 * (filterIndex - 1) + 1;
    if (filterIndex < 1 || at >= parts.size())
        return QString();
    // The entry's first pattern names the type: "*.rtf;*.doc" gives "rtf";
    // "*.*" or "*" names none.
    const QString first = parts.at(at).split(QLatin1Char(';')).constFirst().trimmed();
    if (!first.startsWith(QLatin1String("*.")))
        return QString();
    const QString extension = first.mid(2);
    // A wildcard or a second dot after "*." (as in "*.tar.gz" or "*.t?t") names no single type, so
    // none is returned.
    for (const QChar c : extension)
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('.'))
            return QString();
    return extension;
}

QString withChosenExtension(const QString& fileName, const QString& classicFilter, int filterIndex,
                            const QString& defaultExt)
{
    // An empty name, or one that already has a suffix such as "a.txt", comes back unchanged.
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    QString extension = filterExtension(classicFilter, filterIndex);
    if (extension.isEmpty())
        extension = defaultExt.startsWith(QLatin1Char('.')) ? defaultExt.mid(1) : defaultExt;
    // A name ending in a slash is a folder, so nothing is appended to it.
    if (extension.isEmpty() || fileName.endsWith(QLatin1Char('/')))
        return fileName;
    QString result = fileName;
    // A trailing dot is dropped, so "informe." becomes "informe.rtf" and not "informe..rtf".
    if (result.endsWith(QLatin1Char('.')))
        result.chop(1);
    return result + QLatin1Char('.') + extension;
}

bool CommonDialog::cancelled()
{
    // Always returns false; Err() takes the cancel code only when the program asked for it with
    // CancelError.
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
    // Only a save asks about overwriting and only an open demands an existing file, whatever else
    // Flags holds.
    request.overwritePrompt = save && (Flags & OverwritePrompt);
    request.fileMustExist = !save && (Flags & FileMustExist);
    for (;;) {
        if (!dialogs().fileDialog(request))
            return cancelled();
        if (!save)
            break;
        // A name typed without an extension gets the type the user chose,
        // or the file could not be found again by its own open dialog.
        const QString typed = request.fileName;
        request.fileName = withChosenExtension(typed, request.filter, request.filterIndex, request.defaultExt);
        // The dialog asked about the name as typed; the name with its
        // extension may be another file, and it is never replaced unasked.
        if (request.fileName == typed || !request.overwritePrompt || !QFileInfo::exists(request.fileName))
            break;
        const QString question = QStringLiteral("El archivo %1 ya existe.\r\n¿Desea reemplazarlo?")
                                     .arg(QDir::toNativeSeparators(request.fileName));
        // Only the answer 6 keeps the name; any other answer loops back, reopening the dialog on
        // the name that now carries the extension.
        if (dialogs().messageBox(question, 4 + 48, request.title.isEmpty() ? QStringLiteral("Guardar") : request.title)
            == 6)
            break;
        // No: the dialog comes back on that name, to choose another.
    }
    // FileTitle comes from the final name, after any extension was added.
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
    // With PrinterDefault, the chosen device, output file, copies and orientation also go to the
    // shared printer(), so later printing uses them.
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
