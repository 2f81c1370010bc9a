#pragma once
// The mail inbox: a store hands over the messages of the user's inbox,
// oldest first, each parsed from MIME into what the program shows: the
// subject and sender with their encoded words decoded, the text part of the
// message in plain text, the date received, whether it was read, and its
// attachments. The real store reads a local Maildir folder ($MAILDIR, else
// ~/Maildir) and never changes it.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

struct InboxAttachment {
    QString fileName; // as the message names it; may be anything
    QByteArray data;
};

struct InboxMessage {
    QString id; // the store's own name for the message
    QString subject;
    QString text; // lines end in "\r\n"
    QString senderAddress;
    QString senderName;
    QDateTime received;
    bool read = false;
    QList<InboxAttachment> attachments;
};

class MailStore {
public:
    virtual ~MailStore() = default;
    // The inbox, oldest first. False with the reason in *error when the
    // inbox cannot be read at all. A message that cannot be read is left
    // out and its reason added to *skipped; the store is never changed.
    virtual bool fetch(QList<InboxMessage>& messages, QStringList* skipped, QString* error) = 0;
};

class MaildirStore : public MailStore {
public:
    // An empty folder means $MAILDIR, else ~/Maildir.
    explicit MaildirStore(const QString& folder = QString()) : folder_(folder) {}
    bool fetch(QList<InboxMessage>& messages, QStringList* skipped, QString* error) override;
    static QString defaultFolder();

private:
    QString folder_;
};

// Parses one raw message; false with the reason when it is no mail message.
bool parseMailMessage(const QByteArray& raw, InboxMessage& message, QString* error);

} // namespace platform
