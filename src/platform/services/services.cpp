#include "platform/services/services.h"

#include "platform/services/clipboard.h"
#include "platform/services/clock.h"
#include "platform/services/desktop.h"
#include "platform/services/dialog_service.h"
#include "platform/services/serial_port.h"

#include <QDir>

namespace platform {
namespace {

// The installed seams. This is the one piece of process-wide state the
// platform keeps: the program installs the real services once, tests swap
// them for fakes.
struct Installed {
    DialogService* dialogs = nullptr;
    Clock* clock = nullptr;
    Desktop* desktop = nullptr;
    SerialPortFactory* serial = nullptr;
    Clipboard* clipboard = nullptr;
    QString scratch;
};

Installed& installed()
{
    static Installed current;
    return current;
}

template <class Real, class Base>
Base& realDefault()
{
    static Real real;
    return real;
}

template <class T>
T* swap(T*& slot, T* next)
{
    T* previous = slot;
    slot = next;
    return previous;
}

} // namespace

DialogService& dialogs()
{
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

DialogService* setDialogService(DialogService* service) { return swap(installed().dialogs, service); }
Clock* setClock(Clock* c) { return swap(installed().clock, c); }
Desktop* setDesktop(Desktop* d) { return swap(installed().desktop, d); }
SerialPortFactory* setSerialPortFactory(SerialPortFactory* f) { return swap(installed().serial, f); }
Clipboard* setClipboard(Clipboard* c) { return swap(installed().clipboard, c); }

QString scratchFolder()
{
    QString folder = installed().scratch.isEmpty() ? QDir::tempPath() : installed().scratch;
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith('/'))
        folder += '/';
    QDir().mkpath(folder);
    return folder;
}

void setScratchFolder(const QString& folder) { installed().scratch = folder; }

void installRealServices()
{
    setDialogService(&realDefault<QtDialogService, DialogService>());
    setClock(&realDefault<SystemClock, Clock>());
    setDesktop(&realDefault<SystemDesktop, Desktop>());
    setSerialPortFactory(&realDefault<SystemSerialPortFactory, SerialPortFactory>());
    setClipboard(&realDefault<SystemClipboard, Clipboard>());
}

} // namespace platform
