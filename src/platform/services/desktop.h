#pragma once
// The user's desktop: URLs, mail composition, opening files and folders,
// starting programs and the bell. Programs are started with an argument
// list, never through a shell, so user text cannot become a command.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

struct MailDraft {
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString body;
    QStringList attachments;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // Each returns false when the desktop could not do it.
    virtual bool openUrl(const QUrl& url) = 0;
    virtual bool composeMail(const MailDraft& draft) = 0;
    virtual bool openPath(const QString& path) = 0;
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingDir = QString()) = 0;
    virtual void beep() = 0;
};

class SystemDesktop : public Desktop {
public:
    bool openUrl(const QUrl& url) override;
    bool composeMail(const MailDraft& draft) override;
    bool openPath(const QString& path) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingDir = QString()) override;
    void beep() override;
};

// "mailto:" + address, percent-encoded (an empty address opens the mail
// handler alone).
QUrl mailtoUrl(const QString& address);
// The xdg-email arguments for a draft, in a fixed order.
QStringList xdgEmailArguments(const MailDraft& draft);

} // namespace platform
