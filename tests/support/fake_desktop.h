#pragma once
// Records what the program asked of the desktop; can be told to fail, and
// then reports each failure as the real desktop does.
#include "platform/services/desktop.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testing_support {

struct DesktopCall {
    QString kind; // "url", "mail", "open", "start", "beep"
    QStringList args;
    platform::MailDraft mail;
};

class FakeDesktop : public platform::Desktop {
public:
    void setFailing(bool on) { m_failing = on; }
    // From now on only these programs start (each as asked for: a full path
    // or a bare name); the others fail as a missing program does.
    void setInstalledPrograms(const QStringList& programs)
    {
        m_installed = programs;
        m_onlyInstalled = true;
    }
    const QList<DesktopCall>& calls() const { return m_calls; }
    int count(const QString& kind) const;

    bool openUrl(const QUrl& url) override;
    bool composeMail(const platform::MailDraft& draft) override;
    bool openPath(const QString& path) override;
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingDir) override;
    void beep() override;

private:
    bool failed(const platform::DesktopFailure& failure);
    bool m_failing = false;
    bool m_onlyInstalled = false;
    QStringList m_installed;
    QList<DesktopCall> m_calls;
};

} // namespace testing_support
