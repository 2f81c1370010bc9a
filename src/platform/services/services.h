#pragma once
// Where program code finds the desktop seams. Each accessor returns the
// installed implementation, falling back to the real one, so code that runs
// before installRealServices() still works. Tests swap in fakes through
// tests/support/fake_services.h and restore the previous ones afterwards.
namespace platform {

class DialogService;
class Clock;
class Desktop;
class SerialPortFactory;

DialogService& dialogs();
Clock& clock();
Desktop& desktop();
SerialPortFactory& serialPorts();

// Each setter returns the implementation it replaces (nullptr = the real
// default) so a fixture can put it back. Passing nullptr restores the default.
DialogService* setDialogService(DialogService* service);
Clock* setClock(Clock* clock);
Desktop* setDesktop(Desktop* desktop);
SerialPortFactory* setSerialPortFactory(SerialPortFactory* factory);

// Called once by main(): the real implementations for every seam.
void installRealServices();

} // namespace platform
