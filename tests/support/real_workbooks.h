#pragma once
// Real .xlsx files for as long as an object of this lives, instead of the
// fake workbooks the test services put in place: for the tests that read
// what the program wrote with a reader we did not write.
#include "platform/services/services.h"
#include "platform/services/workbook.h"

namespace testing_support {

class RealWorkbooks {
public:
    RealWorkbooks() : m_before(platform::setWorkbookWriter(&m_writer)) {}
    ~RealWorkbooks() { platform::setWorkbookWriter(m_before); }
    RealWorkbooks(const RealWorkbooks&) = delete;
    RealWorkbooks& operator=(const RealWorkbooks&) = delete;

private:
    platform::XlsxWorkbookWriter m_writer;
    platform::WorkbookWriter* m_before;
};

} // namespace testing_support
