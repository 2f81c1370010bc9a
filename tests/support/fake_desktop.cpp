#include "support/fake_desktop.h"

namespace testing_support {

int FakeDesktop::count(const QString& kind) const
{
    int n = 0;
    for (const DesktopCall& c : m_calls)
        n += c.kind == kind;
    return n;
}

bool FakeDesktop::openUrl(const QUrl& url)
{
    m_calls.push_back({"url", {url.toString()}, {}});
    return !m_failing;
}

bool FakeDesktop::composeMail(const platform::MailDraft& draft)
{
    m_calls.push_back({"mail", platform::xdgEmailArguments(draft), draft});
    return !m_failing;
}

bool FakeDesktop::openPath(const QString& path)
{
    m_calls.push_back({"open", {path}, {}});
    return !m_failing;
}

bool FakeDesktop::startProgram(const QString& program, const QStringList& arguments, const QString& workingDir)
{
    m_calls.push_back({"start", QStringList{program} + arguments + QStringList{workingDir}, {}});
    if (m_onlyInstalled && !m_installed.contains(program))
        return false;
    return !m_failing;
}

void FakeDesktop::beep() { m_calls.push_back({"beep", {}, {}}); }

} // namespace testing_support
