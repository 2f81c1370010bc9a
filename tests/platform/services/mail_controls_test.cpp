/*
 * Checks that MailMessageControl hands a message to the desktop service only while it holds a
 * session ID, passing recipient, subject, body and attachment through as a MailDraft that
 * FakeServices records. Compose clears the fields and sets MsgIndex to -1, so fields must be
 * filled after it, and SignOff resets the session ID to 0.
 */
#include "platform/services/mail_controls.h"
#include "support/fake_services.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::FakeServices;

TEST(MailControls, ASignedOnMessageReachesTheMailProgramWithItsFields)
{
    FakeServices fakes;
    MailSessionControl session;
    session.SignOn();
    MailMessageControl msg;
    // The message takes the session's ID; without it Send refuses.
    msg.SessionID = session.SessionID();
    msg.RecipAddress = "stale@example.org";
    msg.Compose();
    EXPECT_EQ(msg.MsgIndex, -1);
    EXPECT_TRUE(msg.RecipAddress.isEmpty()); // a new message starts empty

    msg.RecipAddress = "ana@example.org";
    msg.MsgSubject = "Hola";
    msg.MsgNoteText = "Texto";
    msg.AttachmentPathName = "/tmp/a.txt";
    EXPECT_TRUE(msg.Send(true));
    ASSERT_EQ(fakes.desktop.count("mail"), 1);
    const MailDraft& d = fakes.desktop.calls().last().mail;
    EXPECT_EQ(d.to, QStringList{"ana@example.org"});
    EXPECT_EQ(d.subject, "Hola");
    EXPECT_EQ(d.body, "Texto");
    EXPECT_EQ(d.attachments, QStringList{"/tmp/a.txt"});

    session.SignOff();
    EXPECT_EQ(session.SessionID(), 0);
    EXPECT_EQ(session.ActionValue(), MailSessionControl::SignOffAction);
}

TEST(MailControls, NothingIsSentWithoutASessionAndAFailedHandOverIsReported)
{
    FakeServices fakes;
    MailMessageControl msg;
    msg.Compose();
    msg.RecipAddress = "ana@example.org";
    EXPECT_FALSE(msg.Send(true)); // never signed on
    EXPECT_EQ(fakes.desktop.count("mail"), 0);

    msg.SessionID = 1;
    fakes.desktop.setFailing(true);
    // A session ID but a failing desktop: Send reports false.
    EXPECT_FALSE(msg.Send(true));
    msg.RecipAddress.clear();
    fakes.desktop.setFailing(false);
    // A message with no recipient still goes out once the desktop works again.
    EXPECT_TRUE(msg.Send(true));
    EXPECT_TRUE(fakes.desktop.calls().last().mail.to.isEmpty()); // no empty recipient invented
}
