#include "platform/services/mail_controls.h"

#include "platform/services/desktop.h"
#include "platform/services/services.h"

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
    if (SessionID == 0)
        return false;
    MailDraft draft;
    if (!RecipAddress.isEmpty())
        draft.to << RecipAddress;
    draft.subject = MsgSubject;
    draft.body = MsgNoteText;
    if (!AttachmentPathName.isEmpty())
        draft.attachments << AttachmentPathName;
    return desktop().composeMail(draft);
}

} // namespace platform
