#pragma once
// The user's desktop: URLs, mail composition, opening files and folders,
// starting programs and the bell. Programs are started with an argument
// list, never through a shell, so user text cannot become a command.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// Something the desktop could not hand to one of its programs: a file no
// program opens, an address no program shows, a mail no mail program takes.
struct DesktopFailure {
    enum Kind { File, Address, Mail };
    Kind kind = File;
    QString target; // the file's full path, the address, or the recipients
};
using DesktopFailureListener = std::function<void(const DesktopFailure&)>;

// The program's one listener, told of every failure once it is known: at
// once when no opener could start, or later, when the opener gave up (a
// desktop that has no viewer, no spreadsheet program or no mail program).
// The same failure told again before control returns to the event loop is
// told once (a mail program missing, then its "mailto:" fallback). The
// setter returns the listener it replaces, so a test can put it back.
DesktopFailureListener setDesktopFailureListener(DesktopFailureListener listener);
void reportDesktopFailure(const DesktopFailure& failure);
// The failure of opening url: a "mailto:" address is a mail to its
// recipients, anything else an address.
DesktopFailure failureFor(const QUrl& url);
// "a@b;c@d", "a@b,c@d" and a list of both name the recipients alike
// ("a@b, c@d"), so a mail and its "mailto:" fallback are one failure.
QString recipientsText(const QStringList& addresses);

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
    // Each returns false when the desktop could not do it at once. Opening
    // and mailing also report their failures, late ones included, through
    // reportDesktopFailure.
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
