#include "platform/services/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

QUrl mailtoUrl(const QString& address)
{
    // The address is the URL's path, percent-encoded: a "?", "&" or "#" in
    // it cannot add a subject, a body or other headers to the message.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address.trimmed(), QUrl::DecodedMode);
    return url;
}

QStringList xdgEmailArguments(const MailDraft& draft)
{
    QStringList args;
    args << QStringLiteral("--utf8");
    for (const QString& cc : draft.cc)
        args << QStringLiteral("--cc") << cc;
    for (const QString& bcc : draft.bcc)
        args << QStringLiteral("--bcc") << bcc;
    if (!draft.subject.isEmpty())
        args << QStringLiteral("--subject") << draft.subject;
    if (!draft.body.isEmpty())
        args << QStringLiteral("--body") << draft.body;
    for (const QString& file : draft.attachments)
        args << QStringLiteral("--attach") << file;
    for (const QString& to : draft.to)
        args << to;
    return args;
}

bool SystemDesktop::openUrl(const QUrl& url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool SystemDesktop::composeMail(const MailDraft& draft)
{
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (!xdgEmail.isEmpty() && QProcess::startDetached(xdgEmail, xdgEmailArguments(draft)))
        return true;
    // Without xdg-email, a mailto: URL still reaches the user's mail program,
    // though attachments cannot travel that way.
    QUrl url = mailtoUrl(draft.to.join(','));
    QStringList query;
    if (!draft.subject.isEmpty())
        query << QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(draft.subject));
    if (!draft.body.isEmpty())
        query << QStringLiteral("body=") + QString::fromLatin1(QUrl::toPercentEncoding(draft.body));
    if (!draft.bcc.isEmpty())
        query << QStringLiteral("bcc=") + QString::fromLatin1(QUrl::toPercentEncoding(draft.bcc.join(',')));
    if (!query.isEmpty())
        url.setQuery(query.join('&'), QUrl::StrictMode);
    return openUrl(url);
}

bool SystemDesktop::openPath(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool SystemDesktop::startProgram(const QString& program, const QStringList& arguments, const QString& workingDir)
{
    const QString found = QFileInfo(program).isAbsolute() ? program : QStandardPaths::findExecutable(program);
    if (found.isEmpty() || !QFileInfo(found).isExecutable())
        return false;
    return QProcess::startDetached(found, arguments, workingDir);
}

void SystemDesktop::beep() { QApplication::beep(); }

} // namespace platform
