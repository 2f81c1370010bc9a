#pragma once
// Installs the fake seams for the lifetime of one object (normally a test
// fixture member) and puts the previous ones back afterwards. The program's
// Printer object starts and ends each test at its start values. At the end it
// fails the test if scripted answers were left unused.
#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/fake_desktop.h"
#include "support/fake_dialogs.h"
#include "support/fake_mail_store.h"
#include "support/fake_printer.h"
#include "support/fake_serial.h"
#include "support/fake_web.h"
#include "support/fake_workbooks.h"

namespace testing_support {

class FakeServices {
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeDialogs dialogs;
    FakeClock clock;
    FakeDesktop desktop;
    FakeSerialPorts serial;
    FakeClipboard clipboard;
    FakePrintService printers;
    FakeWorkbookWriter workbooks;
    FakeMailStore mail;
    FakeWebEngines web;

private:
    platform::DialogService* m_prevDialogs;
    platform::Clock* m_prevClock;
    platform::Desktop* m_prevDesktop;
    platform::SerialPortFactory* m_prevSerial;
    platform::Clipboard* m_prevClipboard;
    platform::PrintService* m_prevPrint;
    platform::WorkbookWriter* m_prevWorkbooks;
    platform::MailStore* m_prevMail;
    platform::WebEngineFactory* m_prevWeb;
    // Without a listener of its own, a test hears of no desktop failure: the
    // program's is installed with its procedures (registerFrameProcedures).
    platform::DesktopFailureListener m_prevDesktopListener;
};

} // namespace testing_support
