/*
 * Runs the classic mail controls on the desktop and mail store services. Send builds a draft from
 * the compose fields, Fetch replaces the cached inbox, and setMsgIndex fills the same public
 * fields either from a cached message or from the compose buffer. Typed text survives browsing
 * only because setMsgIndex stashes it in compose_ when leaving -1 and restores it on return. Saved
 * attachment files are remembered in saved_ per message.
 */
#include "platform/services/mail_controls.h"

#include "platform/classic_error.h"
#include "platform/services/desktop.h"
#include "platform/services/services.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

void MailSessionControl::SignOn()
{
    m_session = 1;
    m_action = SignOnAction;
}

void MailSessionControl::SignOff()
{
    m_session = 0;
    m_action = SignOffAction;
}

void MailMessageControl::Compose()
{
    MsgIndex = -1;
    RecipAddress.clear();
    MsgSubject.clear();
    MsgNoteText.clear();
    AttachmentPathName.clear();
    AttachmentPosition = 0;
}

bool MailMessageControl::Send(bool showDialog)
{
    Q_UNUSED(showDialog); // the user's mail program always shows its compose window
    // A zero SessionID returns false before any draft is built.
    if (SessionID == 0)
        return false;
    MailDraft draft;
    // Any RecipType other than 2 or 3 goes to the To list. "a; ;b" yields two recipients, since
    // blank pieces are dropped.
    QStringList& recipients = RecipType == mapBccList ? draft.bcc : RecipType == mapCcList ? draft.cc : draft.to;
    for (const QString& address : RecipAddress.split(QLatin1Char(';')))
        if (!address.trimmed().isEmpty())
            recipients << address.trimmed();
    draft.subject = MsgSubject;
    draft.body = MsgNoteText;
    if (!AttachmentPathName.isEmpty())
        draft.attachments << AttachmentPathName;
    return desktop().composeMail(draft);
}

void MailMessageControl::Fetch()
{
    if (SessionID == 0)
        throw ClassicError(InvalidSession, QStringLiteral("Invalid session"));
    QList<InboxMessage> messages;
    QStringList skipped;
    QString why;
    if (!mailStore().fetch(messages, &skipped, &why))
        throw ClassicError(MailFailure, QStringLiteral("Unspecified failure: %1").arg(why));
    // Both lists change only after a successful fetch, so a failure keeps the earlier inbox.
    inbox_ = messages;
    fetchErrors_ = skipped;
}

void MailMessageControl::setMsgIndex(int index)
{
    if (index < -1 || index >= MsgCount())
        throw ClassicError(InvalidIndex, QStringLiteral("Invalid message index"));
    // The stash is taken only when leaving -1. Going from message 0 to message 2 therefore never
    // overwrites it with inbox fields.
    if (MsgIndex == -1 && index != -1)
        compose_ = {RecipAddress, MsgSubject, MsgNoteText, AttachmentPathName};
    MsgIndex = index;
    if (index == -1) {
        RecipAddress = compose_.recipient;
        MsgSubject = compose_.subject;
        MsgNoteText = compose_.text;
        AttachmentPathName = compose_.attachment;
        MsgOrigAddress.clear();
        MsgOrigDisplayName.clear();
        MsgDateReceived.clear();
        MsgRead = false;
        AttachmentCount = 0;
        AttachmentName.clear();
        return;
    }
    const InboxMessage& message = inbox_.at(index);
    MsgSubject = message.subject;
    MsgNoteText = message.text;
    MsgOrigAddress = message.senderAddress;
    MsgOrigDisplayName = message.senderName;
    MsgDateReceived = message.received.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
    MsgRead = message.read;
    AttachmentCount = int(message.attachments.size());
    AttachmentName = message.attachments.isEmpty() ? QString() : message.attachments.first().fileName;
    AttachmentPathName.clear();
    if (message.attachments.isEmpty())
        return;
    // Only the first attachment is saved. An empty path raises MailFailure after every other field
    // is already filled.
    AttachmentPathName = savedAttachment(message, 0);
    if (AttachmentPathName.isEmpty())
        throw ClassicError(MailFailure, QStringLiteral("The attachment %1 could not be saved").arg(AttachmentName));
}

// An attachment goes into the scratch folder under its own name, made safe:
// a name from a message never chooses the folder, and never replaces a file
// there. The same attachment shown again reuses its file.
QString MailMessageControl::savedAttachment(const InboxMessage& message, int index)
{
    const InboxAttachment& attachment = message.attachments.at(index);
    const QString key = message.id + '/' + QString::number(index);
    const QString known = saved_.value(key);
    // A remembered file is reused only while its size matches the data; otherwise the attachment
    // is written again.
    if (!known.isEmpty() && QFileInfo(known).size() == attachment.data.size())
        return known;
    QString name = attachment.fileName;
    // Backslashes count as separators too, so "..\x\a.pdf" keeps only "a.pdf".
    name.replace('\\', '/');
    const QFileInfo parts(name.section('/', -1));
    const QString path = freshOutputPath(parts.completeBaseName(), parts.suffix());
    QSaveFile out(path);
    // QSaveFile puts the file in place only on commit, so a failed write leaves no partial file
    // and records nothing in saved_.
    if (!out.open(QIODevice::WriteOnly) || out.write(attachment.data) != attachment.data.size() || !out.commit())
        return QString();
    saved_.insert(key, path);
    return path;
}

} // namespace platform
