#pragma once
// Records what the program asked of the desktop; can be told to fail.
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
    const QList<DesktopCall>& calls() const { return m_calls; }
    int count(const QString& kind) const;

    bool openUrl(const QUrl& url) override;
    bool composeMail(const platform::MailDraft& draft) override;
    bool openPath(const QString& path) override;
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingDir) override;
    void beep() override;

private:
    bool m_failing = false;
    QList<DesktopCall> m_calls;
};

} // namespace testing_support
