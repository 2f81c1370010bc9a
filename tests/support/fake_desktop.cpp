/*
 * Each desktop request is appended to the call log with its kind and arguments before success is
 * decided, so failing calls are recorded too. URL, mail and file requests go through failed(),
 * which reports the failure as the real desktop does; program starts fail without a report.
 */
#include "support/fake_desktop.h"

#include <QFileInfo>

namespace testing_support {

int FakeDesktop::count(const QString& kind) const
{
    // bool adds as 0 or 1, so this counts the calls of one kind.
    int n = 0;
    for (const DesktopCall& c : m_calls)
        n += c.kind == kind;
    return n;
}

// A failing desktop tells the program as the real one does.
bool FakeDesktop::failed(const platform::DesktopFailure& failure)
{
    // The return value is the caller's success flag: true while the desktop is not set to fail.
    if (!m_failing)
        return true;
    platform::reportDesktopFailure(failure);
    return false;
}

bool FakeDesktop::openUrl(const QUrl& url)
{
    m_calls.push_back({"url", {url.toString()}, {}});
    return failed(platform::failureFor(url));
}

bool FakeDesktop::composeMail(const platform::MailDraft& draft)
{
    m_calls.push_back({"mail", platform::xdgEmailArguments(draft), draft});
    return failed({platform::DesktopFailure::Mail, platform::recipientsText(draft.to)});
}

bool FakeDesktop::openPath(const QString& path)
{
    m_calls.push_back({"open", {path}, {}});
    return failed({platform::DesktopFailure::File, QFileInfo(path).absoluteFilePath()});
}

bool FakeDesktop::startProgram(const QString& program, const QStringList& arguments, const QString& workingDir)
{
    // The working directory is recorded as the last argument, after the program's own arguments,
    // even when it is empty.
    m_calls.push_back({"start", QStringList{program} + arguments + QStringList{workingDir}, {}});
    // A program that is not listed fails even when m_failing is off; a listed one still fails when
    // m_failing is on.
    if (m_onlyInstalled && !m_installed.contains(program))
        return false;
    return !m_failing;
}

void FakeDesktop::beep() { m_calls.push_back({"beep", {}, {}}); }

} // namespace testing_support
