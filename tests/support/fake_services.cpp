/*
 * Swaps each platform seam for the fixture's own fake in the constructor, keeping what each setter
 * hands back, and puts those back in the destructor. Before restoring, it checks that the fake
 * dialogs used up every scripted answer.
 */
#include "support/fake_services.h"

#include "platform/services/printer.h"
#include "platform/services/services.h"

#include <gtest/gtest.h>

namespace testing_support {

FakeServices::FakeServices()
    : m_prevDialogs(platform::setDialogService(&dialogs))
    , m_prevClock(platform::setClock(&clock))
    , m_prevDesktop(platform::setDesktop(&desktop))
    , m_prevSerial(platform::setSerialPortFactory(&serial))
    , m_prevClipboard(platform::setClipboard(&clipboard))
    , m_prevPrint(platform::setPrintService(&printers))
    , m_prevWorkbooks(platform::setWorkbookWriter(&workbooks))
    , m_prevMail(platform::setMailStore(&mail))
    , m_prevWeb(platform::setWebEngineFactory(&web))
    , m_prevDesktopListener(platform::setDesktopFailureListener({}))
{
    // Runs after every initializer, so the printer is reset while the fake print service is
    // already installed.
    platform::printer().reset();
}

FakeServices::~FakeServices()
{
    // A non-fatal expectation, so the failure is recorded and the restoring below still runs.
    EXPECT_EQ(dialogs.unusedAnswers(), 0) << "scripted dialog answers were never asked for";
    platform::setDialogService(m_prevDialogs);
    platform::setClock(m_prevClock);
    platform::setDesktop(m_prevDesktop);
    platform::setSerialPortFactory(m_prevSerial);
    platform::setClipboard(m_prevClipboard);
    // The printer is reset while the fake print service is still installed, before the previous
    // service returns.
    platform::printer().reset();
    platform::setPrintService(m_prevPrint);
    platform::setWorkbookWriter(m_prevWorkbooks);
    platform::setMailStore(m_prevMail);
    platform::setWebEngineFactory(m_prevWeb);
    platform::setDesktopFailureListener(m_prevDesktopListener);
}

} // namespace testing_support
