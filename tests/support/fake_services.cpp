#include "support/fake_services.h"

#include "platform/services/services.h"

#include <gtest/gtest.h>

namespace testing_support {

FakeServices::FakeServices()
    : m_prevDialogs(platform::setDialogService(&dialogs))
    , m_prevClock(platform::setClock(&clock))
    , m_prevDesktop(platform::setDesktop(&desktop))
    , m_prevSerial(platform::setSerialPortFactory(&serial))
    , m_prevClipboard(platform::setClipboard(&clipboard))
{
}

FakeServices::~FakeServices()
{
    EXPECT_EQ(dialogs.unusedAnswers(), 0) << "scripted dialog answers were never asked for";
    platform::setDialogService(m_prevDialogs);
    platform::setClock(m_prevClock);
    platform::setDesktop(m_prevDesktop);
    platform::setSerialPortFactory(m_prevSerial);
    platform::setClipboard(m_prevClipboard);
}

} // namespace testing_support
