#pragma once
// The seam through which every modal interaction with the user passes:
// message and input boxes, the common file/font/colour/printer dialogs and
// modal forms. The program installs the Qt implementation at start; tests
// install a scripted fake, so nothing ever blocks a headless run.
#include <QColor>
#include <QString>
#include <QStringList>

namespace platform {

class Form;

// One open or save request, in the terms the program sets on its common
// dialog. The service fills fileName and filterIndex back on success.
struct FileRequest {
    bool save = false;
    QString title;
    QString filter;        // "desc|pattern|desc|pattern", patterns may hold ';'
    int filterIndex = 1;   // 1-based, as the program counts
    QString initialDir;
    QString fileName;
    QString defaultExt;
    bool overwritePrompt = false;
    bool fileMustExist = false;
};

struct FontRequest {
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    QColor color = Qt::black;
};

struct PrinterRequest {
    QString printerName;   // "" the default printer
    int copies = 1;
    bool landscape = false;
    bool toFile = false;   // print to a PDF file instead
    QString outputFile;    // the file the user named, if any
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual int messageBox(const QString& prompt, int style, const QString& title) = 0;
    // Returns false when the user cancels; text is then left unchanged.
    virtual bool inputBox(const QString& prompt, const QString& title, QString& text) = 0;
    // Each returns false when the user cancels, leaving the request as it was.
    virtual bool fileDialog(FileRequest& request) = 0;
    virtual bool fontDialog(FontRequest& request) = 0;
    virtual bool colorDialog(QColor& color) = 0;
    virtual bool printerDialog(PrinterRequest& request) = 0;
    // Shows a loaded form modally and returns once it is hidden or unloaded.
    virtual void runModal(Form& form) = 0;
};

// Qt dialogs with Spanish buttons.
class QtDialogService : public DialogService {
public:
    int messageBox(const QString& prompt, int style, const QString& title) override;
    bool inputBox(const QString& prompt, const QString& title, QString& text) override;
    bool fileDialog(FileRequest& request) override;
    bool fontDialog(FontRequest& request) override;
    bool colorDialog(QColor& color) override;
    bool printerDialog(PrinterRequest& request) override;
    void runModal(Form& form) override;
};

// "Text|*.txt;*.log|All|*.*" -> {"Text (*.txt *.log)", "All (*.*)"}.
QStringList qtNameFilters(const QString& classicFilter);

} // namespace platform
