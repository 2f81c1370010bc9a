/*
 * Keeps the platform's service seams in one process-wide Installed record. Each accessor returns
 * the installed object or, when none is set, a default instance created on first use. The set
 * functions swap a pointer and return the previous one, so a test can install a fake and later put
 * the old one back. installRealServices fills every slot with the same instances the fallbacks
 * use. The file also provides the scratch folder, drops repeated desktop failures within one turn
 * of the event loop, and finds unused file names for output.
 */
#include "platform/services/services.h"

#include "platform/services/clipboard.h"
#include "platform/services/clock.h"
#include "platform/services/desktop.h"
#include "platform/services/dialog_service.h"
#include "platform/services/mail_inbox.h"
#include "platform/services/print_service.h"
#include "platform/services/serial_port.h"
#include "platform/services/web_engine.h"
#include "platform/services/workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QTimer>
#include <utility>

namespace platform {
namespace {

// The installed seams. This is the one piece of process-wide state the
// platform keeps: the program installs the real services once, tests swap
// them for fakes.
struct Installed {
    // The slots hold pointers the caller keeps alive; nothing here deletes them, and null means
    // the default.
    DialogService* dialogs = nullptr;
    Clock* clock = nullptr;
    Desktop* desktop = nullptr;
    SerialPortFactory* serial = nullptr;
    Clipboard* clipboard = nullptr;
    PrintService* print = nullptr;
    WorkbookWriter* workbooks = nullptr;
    MailStore* mail = nullptr;
    WebEngineFactory* web = nullptr;
    // Empty means the system temporary folder.
    QString scratch;
    DesktopFailureListener desktopFailure;
    // Failures already told in this turn of the event loop.
    QList<DesktopFailure> toldThisTurn;
    // Set while a clearing timer is pending, so only one is scheduled per turn.
    bool forgetScheduled = false;
};

Installed& installed()
{
    // Function-local static: created on first use and shared by every function below.
    static Installed current;
    return current;
}

template <class Real, class Base>
Base& realDefault()
{
    // One instance per Real and Base pair, so an accessor's fallback and installRealServices give
    // the same object.
    static Real real;
    return real;
}

template <class T>
T* swap(T*& slot, T* next)
{
    // The previous value is returned so a caller can restore it.
    T* previous = slot;
    slot = next;
    return previous;
}

} // namespace

DialogService& dialogs()
{
    // A null slot falls back to the default; each accessor below follows the same rule.
    return installed().dialogs ? *installed().dialogs : realDefault<QtDialogService, DialogService>();
}

Clock& clock()
{
    return installed().clock ? *installed().clock : realDefault<SystemClock, Clock>();
}

Desktop& desktop()
{
    return installed().desktop ? *installed().desktop : realDefault<SystemDesktop, Desktop>();
}

SerialPortFactory& serialPorts()
{
    return installed().serial ? *installed().serial : realDefault<SystemSerialPortFactory, SerialPortFactory>();
}

Clipboard& clipboard()
{
    return installed().clipboard ? *installed().clipboard : realDefault<SystemClipboard, Clipboard>();
}

PrintService& printService()
{
    return installed().print ? *installed().print : realDefault<SystemPrintService, PrintService>();
}

WorkbookWriter& workbookWriter()
{
    return installed().workbooks ? *installed().workbooks : realDefault<XlsxWorkbookWriter, WorkbookWriter>();
}

MailStore& mailStore()
{
    return installed().mail ? *installed().mail : realDefault<MaildirStore, MailStore>();
}

WebEngineFactory& webEngines()
{
    return installed().web ? *installed().web : realDefault<SystemWebEngineFactory, WebEngineFactory>();
}

// Passing nullptr uninstalls the service, and its accessor falls back to the default.
DialogService* setDialogService(DialogService* service) { return swap(installed().dialogs, service); }
Clock* setClock(Clock* c) { return swap(installed().clock, c); }
Desktop* setDesktop(Desktop* d) { return swap(installed().desktop, d); }
SerialPortFactory* setSerialPortFactory(SerialPortFactory* f) { return swap(installed().serial, f); }
Clipboard* setClipboard(Clipboard* c) { return swap(installed().clipboard, c); }
PrintService* setPrintService(PrintService* p) { return swap(installed().print, p); }
WorkbookWriter* setWorkbookWriter(WorkbookWriter* w) { return swap(installed().workbooks, w); }
MailStore* setMailStore(MailStore* m) { return swap(installed().mail, m); }
WebEngineFactory* setWebEngineFactory(WebEngineFactory* f) { return swap(installed().web, f); }

QString scratchFolder()
{
    QString folder = installed().scratch.isEmpty() ? QDir::tempPath() : installed().scratch;
    folder = QDir::fromNativeSeparators(folder);
    // A trailing '/' is added so callers can append a file name directly: /tmp becomes /tmp/.
    if (!folder.endsWith('/'))
        folder += '/';
    // mkpath runs on every call, so the folder exists again even if it was deleted meanwhile.
    QDir().mkpath(folder);
    return folder;
}

void setScratchFolder(const QString& folder) { installed().scratch = folder; }

DesktopFailureListener setDesktopFailureListener(DesktopFailureListener listener)
{
    // Clearing lets the new listener hear about failures already told to the old one in this turn.
    installed().toldThisTurn.clear();
    return std::exchange(installed().desktopFailure, std::move(listener));
}

void reportDesktopFailure(const DesktopFailure& failure)
{
    Installed& state = installed();
    // A failure with the same kind and target as one already told this turn is dropped.
    for (const DesktopFailure& f : state.toldThisTurn)
        if (f.kind == failure.kind && f.target == failure.target)
            return;
    // The failure is recorded even with no listener, so it is not told later in the same turn.
    state.toldThisTurn.append(failure);
    if (state.desktopFailure)
        state.desktopFailure(failure);
    // Forgotten once control is back in the event loop; scheduled only now,
    // since a listener's message box runs a loop of its own.
    if (!state.forgetScheduled && QCoreApplication::instance()) {
        state.forgetScheduled = true;
        // Zero delay runs the clear once the event loop regains control. Without a
        // QCoreApplication nothing clears the list until a new listener is set.
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            installed().toldThisTurn.clear();
            installed().forgetScheduled = false;
        });
    }
}

QString freshOutputPath(const QString& baseName, const QString& extension)
{
    QString base = baseName;
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // Characters not allowed in file names, and control characters, become '_': "Report: Q1"
    // becomes "Report_ Q1".
    for (QChar& c : base)
        if (forbidden.contains(c) || c.unicode() < 0x20)
            c = '_';
    // Trimming comes after the replacement, so tabs and newlines, already turned into '_', are not
    // trimmed away.
    base = base.trimmed();
    // Leading dots are removed, so the name can never be "." or ".." or start with a dot.
    while (base.startsWith('.'))
        base.remove(0, 1);
    // An empty result falls back to "document"; otherwise at most 100 characters are kept.
    base = base.isEmpty() ? QStringLiteral("document") : base.left(100);
    const QString folder = scratchFolder();
    const QString dotted = extension.isEmpty() ? QString() : '.' + extension;
    QString path = folder + base + dotted;
    // Counts up from 2 until the name is free: "Report.pdf", then "Report (2).pdf", then "Report
    // (3).pdf".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + base + QStringLiteral(" (%1)").arg(n) + dotted;
    return path;
}

void installRealServices()
{
    // Installs the shared default instances explicitly, replacing any earlier installed service
    // without returning it.
    setDialogService(&realDefault<QtDialogService, DialogService>());
    setClock(&realDefault<SystemClock, Clock>());
    setDesktop(&realDefault<SystemDesktop, Desktop>());
    setSerialPortFactory(&realDefault<SystemSerialPortFactory, SerialPortFactory>());
    setClipboard(&realDefault<SystemClipboard, Clipboard>());
    setPrintService(&realDefault<SystemPrintService, PrintService>());
    setWorkbookWriter(&realDefault<XlsxWorkbookWriter, WorkbookWriter>());
    setMailStore(&realDefault<MaildirStore, MailStore>());
    setWebEngineFactory(&realDefault<SystemWebEngineFactory, WebEngineFactory>());
}

} // namespace platform
