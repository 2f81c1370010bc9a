#pragma once
// Where program code finds the desktop seams. Each accessor returns the
// installed implementation, falling back to the real one, so code that runs
// before installRealServices() still works. Tests swap in fakes through
// tests/support/fake_services.h and restore the previous ones afterwards.
#include <QString>

namespace platform {

class Clipboard;
class DialogService;
class MailStore;
class PrintService;
class WorkbookWriter;
class WebEngineFactory;
class Clock;
class Desktop;
class SerialPortFactory;

DialogService& dialogs();
Clock& clock();
Desktop& desktop();
SerialPortFactory& serialPorts();
Clipboard& clipboard();
PrintService& printService();
MailStore& mailStore();
WebEngineFactory& webEngines();
WorkbookWriter& workbookWriter();

// Each setter returns the implementation it replaces (nullptr = the real
// default) so a fixture can put it back. Passing nullptr restores the default.
DialogService* setDialogService(DialogService* service);
Clock* setClock(Clock* clock);
Desktop* setDesktop(Desktop* desktop);
SerialPortFactory* setSerialPortFactory(SerialPortFactory* factory);
Clipboard* setClipboard(Clipboard* clipboard);
PrintService* setPrintService(PrintService* service);
MailStore* setMailStore(MailStore* store);
WebEngineFactory* setWebEngineFactory(WebEngineFactory* factory);
WorkbookWriter* setWorkbookWriter(WorkbookWriter* writer);

// The folder where the seams leave what they hand to the desktop (printed
// PDF files, workbooks, saved mail attachments), ending in "/". The program
// sets it to its own working folder; until then it is the system's
// temporary folder. It is created when first asked for.
QString scratchFolder();
void setScratchFolder(const QString& folder);
// A path in the scratch folder for a new file of that name, never one in
// use: "Listado.pdf", then "Listado (2).pdf" … Characters a file name
// cannot hold become "_".
QString freshOutputPath(const QString& baseName, const QString& extension);

// Called once by main(): the real implementations for every seam.
void installRealServices();

} // namespace platform
