#pragma once
// A mail session and a message in the terms the program's mail code was
// written against. There is no mail server behind them: a session is the
// user's mail program, and sending hands the message to it through the
// desktop seam (xdg-email), which shows its own compose window. Reading
// takes the inbox from the mail store seam (a local Maildir folder).
#include "platform/services/mail_inbox.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

class MailSessionControl {
public:
    enum Action { SignOnAction = 1, SignOffAction = 2 };

    bool DownloadMail = false;
    bool LogonUI = false;

    // Non-zero while signed on.
    int SessionID() const { return m_session; }
    // The last action taken (SignOnAction, SignOffAction; 0 before any).
    int ActionValue() const { return m_action; }
    void SignOn();
    void SignOff();

private:
    int m_session = 0;
    int m_action = 0;
};

class MailMessageControl {
public:
    enum RecipientType { mapToList = 1, mapCcList = 2, mapBccList = 3 };

    static constexpr int MailFailure = 32002;
    static constexpr int InvalidSession = 32053;
    static constexpr int InvalidIndex = 381;

    int SessionID = 0;
    int MsgIndex = 0;
    int RecipType = 1;
    QString RecipAddress;
    QString MsgSubject;
    QString MsgNoteText;
    QString AttachmentPathName;
    int AttachmentPosition = 0;

    // Of the current inbox message (filled by setMsgIndex).
    QString MsgOrigAddress;
    QString MsgOrigDisplayName;
    QString MsgDateReceived; // "YYYY/MM/DD HH:MM"
    bool MsgRead = false;
    int AttachmentCount = 0;
    QString AttachmentName;  // as the message names its first attachment

    // Starts a new message (MsgIndex -1), emptying the fields.
    void Compose();
    // Hands the message to the user's mail program; false when it could not.
    // Without a session nothing is sent. RecipAddress may hold several
    // addresses separated by ";"; they all go as RecipType says.
    bool Send(bool showDialog);

    // Reads the inbox, oldest first. Raises ClassicError InvalidSession
    // without a session and MailFailure when the inbox cannot be read; the
    // messages fetched before stay. Messages that are no mail are left out
    // and named in FetchErrors().
    void Fetch();
    int MsgCount() const { return int(inbox_.size()); }
    QStringList FetchErrors() const { return fetchErrors_; }
    // Makes message index current and fills the fields from it, with its
    // attachments saved into the scratch folder (AttachmentPathName is the
    // first one). -1 is the compose buffer, given back as it was left.
    // Raises InvalidIndex for a position the inbox does not have, and
    // MailFailure when an attachment cannot be saved (the other fields are
    // filled all the same).
    void setMsgIndex(int index);

private:
    struct Fields {
        QString recipient, subject, text, attachment;
    };
    QString savedAttachment(const InboxMessage& message, int index);
    QList<InboxMessage> inbox_;
    QStringList fetchErrors_;
    Fields compose_;
    QHash<QString, QString> saved_; // message id + attachment number -> path
};

// A window that carries a mail session and message pair; the mail
// procedures reach the pair of the window they are handed through this.
class MailHost {
public:
    virtual ~MailHost() = default;
    virtual MailSessionControl& MAPISes() = 0;
    virtual MailMessageControl& MAPIMsg() = 0;
};

} // namespace platform
