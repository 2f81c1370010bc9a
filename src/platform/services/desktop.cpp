#include "platform/services/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {

QString recipientsText(const QStringList& addresses)
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList all;
    for (const QString& a : addresses)
        for (const QString& part : a.split(separators, Qt::SkipEmptyParts))
            if (!part.trimmed().isEmpty())
                all << part.trimmed();
    return all.join(QStringLiteral(", "));
}

DesktopFailure failureFor(const QUrl& url)
{
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return {DesktopFailure::Mail, recipientsText({url.path()})};
    return {DesktopFailure::Address, url.toString()};
}

namespace {

// Starts an opener (xdg-open, xdg-email) and watches it. A plain desktop
// runs the viewer in the foreground, so the opener may live as long as the
// viewer: it is never waited for, and a failing exit, which says that no
// program took the file or address, is reported when it comes.
bool startWatched(const QString& opener, const QStringList& arguments, const DesktopFailure& failure)
{
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, failure](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        // An opener stopped because the program ends has not failed.
        if (QCoreApplication::closingDown() || (status == QProcess::NormalExit && code == 0))
            return;
        reportDesktopFailure(failure);
    });
    process->start();
    if (process->waitForStarted())
        return true;
    process->disconnect();
    delete process;
    return false;
}

} // namespace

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
    if (!url.isValid())
        return false;
    const DesktopFailure failure = failureFor(url);
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty() && startWatched(xdgOpen, {url.toString(QUrl::FullyEncoded)}, failure))
        return true;
    if (QDesktopServices::openUrl(url))
        return true;
    reportDesktopFailure(failure);
    return false;
}

bool SystemDesktop::composeMail(const MailDraft& draft)
{
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (!xdgEmail.isEmpty()
        && startWatched(xdgEmail, xdgEmailArguments(draft), {DesktopFailure::Mail, recipientsText(draft.to)}))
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
    const QString full = QFileInfo(path).absoluteFilePath();
    const DesktopFailure failure{DesktopFailure::File, full};
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty() && startWatched(xdgOpen, {full}, failure))
        return true;
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(full)))
        return true;
    reportDesktopFailure(failure);
    return false;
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
