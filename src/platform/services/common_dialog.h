#pragma once
// The shared common dialog object: program code sets its properties and
// calls ShowOpen/ShowSave/ShowFont/ShowColor/ShowPrinter. Properties persist
// between uses, so a caller sets every property it relies on.
#include "platform/services/dialog_service.h"

#include <QColor>
#include <QString>

namespace platform {

// The extension named by entry filterIndex (1-based) of a classic filter
// ("Texto|*.txt|Todos|*.*", 1 gives "txt"); "" for an entry such as "*.*".
QString filterExtension(const QString& classicFilter, int filterIndex);
// fileName with the chosen entry's extension (else defaultExt) added when it
// has none of its own; a name with an extension is kept as it is.
QString withChosenExtension(const QString& fileName, const QString& classicFilter, int filterIndex,
                            const QString& defaultExt);

class CommonDialog {
public:
    // Flags the program uses, with their classic values.
    enum Flag {
        ReadOnly = 0x1,
        OverwritePrompt = 0x2,
        HideReadOnly = 0x4,
        PathMustExist = 0x800,
        FileMustExist = 0x1000,
    };
    static constexpr int CancelErrorCode = 32755;

    QString Filter;
    int FilterIndex = 1;
    QString InitDir;
    QString FileName;
    QString FileTitle;      // the file name without its folder, after a choice
    QString DialogTitle;
    QString DefaultExt;
    bool CancelError = false;
    int Flags = 0;

    QString FontName = QStringLiteral("MS Sans Serif");
    double FontSize = 8.25;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    QColor Color = Qt::black;

    QString PrinterName;
    int Copies = 1;
    bool Landscape = false;
    bool PrintToFile = false;
    // When set, the printer dialog's choice becomes the program's Printer
    // (device, copies, orientation), as the system's default printer would.
    bool PrinterDefault = true;

    // Each returns true when the user chose; false on cancel. A file to
    // save that was typed without an extension gets the chosen filter's
    // (else DefaultExt); with OverwritePrompt, a file that name already holds
    // is replaced only after the user said so. On cancel with
    // CancelError set, Err() is CancelErrorCode (the program tests it as the
    // "user cancelled" error); otherwise Err() is 0.
    bool ShowOpen();
    bool ShowSave();
    bool ShowFont();
    bool ShowColor();
    bool ShowPrinter();
    int Err() const { return m_error; }

private:
    bool showFile(bool save);
    bool cancelled();
    int m_error = 0;
};

} // namespace platform
