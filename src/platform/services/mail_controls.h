#pragma once
// A mail session and a message in the terms the program's mail code was
// written against. There is no mail server behind them: a session is the
// user's mail program, and sending hands the message to it through the
// desktop seam (xdg-email), which shows its own compose window.
#include <QString>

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
    int SessionID = 0;
    int MsgIndex = 0;
    int RecipType = 1;
    QString RecipAddress;
    QString MsgSubject;
    QString MsgNoteText;
    QString AttachmentPathName;
    int AttachmentPosition = 0;

    // Starts a new message (MsgIndex -1), emptying the fields.
    void Compose();
    // Hands the message to the user's mail program; false when it could not.
    // Without a session nothing is sent.
    bool Send(bool showDialog);
};

} // namespace platform
