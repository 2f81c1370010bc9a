#pragma once
// An inbox held in memory: the messages a test puts in it, or a failure.
#include "platform/services/mail_inbox.h"

namespace testing_support {

class FakeMailStore : public platform::MailStore {
public:
    QList<platform::InboxMessage> messages;
    QStringList unreadable; // reasons of messages left out
    bool failing = false;

    bool fetch(QList<platform::InboxMessage>& out, QStringList* skipped, QString* error) override
    {
        if (failing) {
            if (error)
                *error = QStringLiteral("no mail folder");
            return false;
        }
        out = messages;
        if (skipped)
            *skipped = unreadable;
        return true;
    }
};

} // namespace testing_support
