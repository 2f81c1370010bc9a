// Reading the inbox: a fixture Maildir parsed with GMime, and the message
// control over the mail store seam.
#include "platform/services/mail_controls.h"
#include "platform/services/mail_inbox.h"
#include "platform/services/services.h"
#include "support/classic_error_of.h"
#include "support/external_tool.h"
#include "support/fake_services.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::FakeServices;
using testing_support::fixturePath;

namespace {

// Every test in this file reads the same Maildir fixture.
QString fixtureMaildir() { return fixturePath(QStringLiteral("platform/mail/fixtures/Maildir")); }

// Names and contents of every file under a folder, to see that reading
// changed nothing.
QByteArray snapshot(const QString& folder)
{
    // A SHA-256 digest over every file's path and bytes is compared before and after a read.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // Sorting makes the digest independent of the order the directory iterator returns the files
    // in.
    files.sort();
    for (const QString& file : files) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        // The path is hashed as well as the contents, so a file that is renamed, for example moved
        // between subfolders, changes the digest even when its bytes stay the same.
        hash.addData(file.toUtf8());
        hash.addData(f.readAll());
    }
    return hash.result();
}

// Builds a message whose text follows from its subject: the subject "Uno" gives "Texto de
// Uno\r\n", which is what MsgNoteText shows later.
InboxMessage message(const QString& id, const QString& subject, const QString& from, bool read,
                     QList<InboxAttachment> attachments = {})
{
    InboxMessage m;
    m.id = id;
    m.subject = subject;
    m.senderAddress = from;
    m.text = QStringLiteral("Texto de ") + subject + QStringLiteral("\r\n");
    // A fixed received time gives MsgDateReceived a known text to compare against.
    m.received = QDateTime(QDate(2023, 11, 14), QTime(9, 5));
    m.read = read;
    m.attachments = attachments;
    return m;
}

} // namespace

TEST(MaildirStore, ReadsEveryEncodingOfTheFixtureInboxOldestFirstAndChangesNothing)
{
    // Taken before the store is even constructed, so neither construction nor fetch can go
    // unnoticed.
    const QByteArray before = snapshot(fixtureMaildir());
    MaildirStore store(fixtureMaildir());
    QList<InboxMessage> inbox;
    QStringList skipped;
    QString error;
    // fetch fills inbox and reports files it passed over in skipped; error is streamed out only if
    // it fails.
    ASSERT_TRUE(store.fetch(inbox, &skipped, &error)) << error.toStdString();
    // The sixth file in the fixture is not a mail, so five messages come back and one name lands
    // in skipped.
    ASSERT_EQ(inbox.size(), 5);

    struct Expected {
        const char* subject;
        const char* address;
        const char* name;
        const char* text;
        bool read;
        int attachments;
    };
    // Listed in inbox order, oldest first, so index i here matches inbox[i].
    const Expected expected[] = {
        {"Hola Ana", "ana@example.org", "Ana Perez", "Hola, nos vemos el lunes.\r\nSaludos.\r\n", false, 0},
        {"Reunión con la señora Muñoz", "jose@example.org", "José García",
         "Estimada señora Muñoz:\r\nLe recuerdo la reunión del martes.\r\n", true, 0},
        {"Cumpleaños de Íñigo 🎂", "lucia@example.org", "Lucía Núñez",
         "¡Feliz cumpleaños, Íñigo!\r\nUn abrazo de toda la familia.\r\n", false, 0},
        {"Informe del mes", "oficina@example.org", "Oficina", "Adjunto el informe del mes.\r\n", true, 1},
        {"Factura nº 15", "desconocido@example.net", "", "Le enviamos la factura.", false, 1},
    };
    for (int i = 0; i < 5; ++i) {
        const InboxMessage& m = inbox[i];
        const Expected& e = expected[i];
        EXPECT_EQ(m.subject, QString::fromUtf8(e.subject)) << i;
        EXPECT_EQ(m.senderAddress, QString::fromUtf8(e.address)) << i;
        EXPECT_EQ(m.senderName, QString::fromUtf8(e.name)) << i;
        // For the fifth message only the start of the text is checked; anything that follows it is
        // not compared.
        if (i == 4)
            EXPECT_TRUE(m.text.startsWith(QString::fromUtf8(e.text))) << m.text.toStdString();
        else
            EXPECT_EQ(m.text, QString::fromUtf8(e.text)) << i;
        EXPECT_EQ(m.read, e.read) << i;
        EXPECT_EQ(m.attachments.size(), e.attachments) << i;
    }
    // Delivery time from the file name orders the inbox, new/ and cur/ alike.
    EXPECT_EQ(inbox[0].received, QDateTime::fromSecsSinceEpoch(1700000100));
    EXPECT_EQ(inbox[4].received, QDateTime::fromSecsSinceEpoch(1700000500));
    EXPECT_EQ(inbox[3].attachments[0].fileName, QStringLiteral("informe.txt"));
    EXPECT_EQ(inbox[3].attachments[0].data, QByteArray("Informe mensual\nGastos: 1234,50 $\n"));

    // The skipped entry is the file name itself, here starting with the delivery stamp 1700000600.
    ASSERT_EQ(skipped.size(), 1) << "the file that is no mail is left out";
    EXPECT_TRUE(skipped[0].startsWith(QStringLiteral("1700000600"))) << skipped[0].toStdString();
    // An equal digest shows that reading renamed, rewrote or added no file anywhere under the
    // folder.
    EXPECT_EQ(snapshot(fixtureMaildir()), before);
}

TEST(MaildirStore, FindsItsFolderAndReportsOneThatIsNoMaildir)
{
    // The variable is saved and later put back, so the other tests see the environment unchanged;
    // if it was empty, it stays unset afterwards.
    const QByteArray saved = qgetenv("MAILDIR");
    qputenv("MAILDIR", "/var/mail/otra");
    EXPECT_EQ(MaildirStore::defaultFolder(), QStringLiteral("/var/mail/otra"));
    qunsetenv("MAILDIR");
    EXPECT_EQ(MaildirStore::defaultFolder(), QDir::homePath() + QStringLiteral("/Maildir"));
    if (!saved.isEmpty())
        qputenv("MAILDIR", saved);

    QTemporaryDir empty;
    // The list starts with one stale message, so the test can see that a failed fetch clears it.
    QList<InboxMessage> inbox{message("x", "viejo", "a@b.c", false)};
    QString error;
    // An empty folder is not accepted as a Maildir, and the error names its path.
    EXPECT_FALSE(MaildirStore(empty.path()).fetch(inbox, nullptr, &error));
    EXPECT_TRUE(error.contains(empty.path()));
    EXPECT_TRUE(inbox.isEmpty());
}

TEST(MaildirStore, ParsesOddMessagesWithoutFailing)
{
    struct Case {
        QByteArray raw;
        bool mail;
        const char* subject;
        const char* text;
    };
    // Each case gives the raw bytes, whether they must parse as mail, and the subject and text to
    // expect; a null text means only the subject is checked.
    const Case cases[] = {
        // An old message without MIME headers, in Latin-1.
        {"Subject: Pr\xe9stamo\n\nDevolv\xed el libro.\n", true, "Pr\xc3\xa9stamo", "Devolv\xc3\xad el libro.\r\n"},
        // A charset nobody knows: the bytes are read as UTF-8.
        {"Subject: x\nContent-Type: text/plain; charset=x-desconocido\n\n\xc3\xb1u\n", true, "x", "\xc3\xb1u\r\n"},
        // Broken base64 and a multipart without its end.
        {"Subject: y\nContent-Transfer-Encoding: base64\n\n!!!@@@\n", true, "y", nullptr},
        {"Subject: z\nMIME-Version: 1.0\nContent-Type: multipart/mixed; boundary=Q\n\n--Q\n\nsolo\n", true, "z", nullptr},
        {"", false, nullptr, nullptr},
        {"\n\nsolo cuerpo\n", false, nullptr, nullptr},
        {"Hola, esto no es un correo", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        InboxMessage m;
        QString error;
        // Printing the raw bytes on failure shows which case broke.
        EXPECT_EQ(parseMailMessage(c.raw, m, &error), c.mail) << c.raw.constData();
        if (!c.mail) {
            // Every rejected input must explain itself with a non-empty error.
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(m.subject, QString::fromUtf8(c.subject));
        if (c.text)
            EXPECT_EQ(m.text, QString::fromUtf8(c.text));
    }
}

TEST(MailMessageControl, FetchesTheInboxAndShowsEachMessageByPosition)
{
    // The messages given to fakes.mail are what Fetch reads in this test.
    FakeServices fakes;
    QTemporaryDir dir;
    // The scratch folder is saved here and restored at the end of the test.
    const QString before = scratchFolder();
    setScratchFolder(dir.filePath(QStringLiteral("Temp")));
    fakes.mail.messages = {message("m1", "Uno", "ana@example.org", true),
                           message("m2", "Dos", "luis@example.org", false,
                                   {{QStringLiteral("..\\..\\Windows\\system.ini"), "[x]"}, {QStringLiteral("b.txt"), "b"}})};
    fakes.mail.unreadable = {QStringLiteral("roto: not a mail message")};

    MailSessionControl session;
    MailMessageControl msg;
    // Fetch before any session raises InvalidSession.
    EXPECT_EQ(classicErrorOf([&] { msg.Fetch(); }), MailMessageControl::InvalidSession);
    session.SignOn();
    msg.SessionID = session.SessionID();
    // The subject set after Compose belongs to the compose buffer, which comes back at index -1.
    msg.Compose();
    msg.MsgSubject = QStringLiteral("borrador");
    msg.Fetch();
    EXPECT_EQ(msg.MsgCount(), 2);
    // An unreadable message is reported through FetchErrors, not as a failed fetch.
    EXPECT_EQ(msg.FetchErrors(), QStringList{QStringLiteral("roto: not a mail message")});

    msg.setMsgIndex(0);
    EXPECT_EQ(msg.MsgSubject, QStringLiteral("Uno"));
    EXPECT_EQ(msg.MsgNoteText, QStringLiteral("Texto de Uno\r\n"));
    EXPECT_EQ(msg.MsgOrigAddress, QStringLiteral("ana@example.org"));
    // The received time is shown as year/month/day, then hour:minute.
    EXPECT_EQ(msg.MsgDateReceived, QStringLiteral("2023/11/14 09:05"));
    EXPECT_TRUE(msg.MsgRead);
    // A message without attachments leaves the path empty.
    EXPECT_TRUE(msg.AttachmentPathName.isEmpty());

    msg.setMsgIndex(1);
    EXPECT_FALSE(msg.MsgRead);
    // The count covers both attachments, but AttachmentPathName names the first one only.
    EXPECT_EQ(msg.AttachmentCount, 2);
    // A name from a message never leaves the scratch folder.
    EXPECT_EQ(msg.AttachmentPathName, scratchFolder() + QStringLiteral("system.ini"));
    // The saved file holds exactly the attachment's bytes.
    QFile saved(msg.AttachmentPathName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("[x]"));
    const QString first = msg.AttachmentPathName;
    msg.setMsgIndex(0);
    msg.setMsgIndex(1);
    EXPECT_EQ(msg.AttachmentPathName, first) << "shown again, the same file";
    // Only the first attachment has been written, and showing the message again wrote no second
    // copy.
    EXPECT_EQ(QDir(scratchFolder()).entryList(QDir::Files).size(), 1);

    msg.setMsgIndex(-1); // the compose buffer comes back as it was left
    EXPECT_EQ(msg.MsgSubject, QStringLiteral("borrador"));
    EXPECT_TRUE(msg.MsgOrigAddress.isEmpty());
    // With two messages, valid indexes run from -1 to 1; both 2 and -2 fall outside.
    EXPECT_EQ(classicErrorOf([&] { msg.setMsgIndex(2); }), MailMessageControl::InvalidIndex);
    EXPECT_EQ(classicErrorOf([&] { msg.setMsgIndex(-2); }), MailMessageControl::InvalidIndex);

    fakes.mail.failing = true;
    EXPECT_EQ(classicErrorOf([&] { msg.Fetch(); }), MailMessageControl::MailFailure);
    // The two messages from the earlier fetch are still there after the failure.
    EXPECT_EQ(msg.MsgCount(), 2) << "a failed fetch keeps the inbox read before";
    setScratchFolder(before);
}

TEST(MailMessageControl, ReadsTheRealMaildirAndSavesItsAttachment)
{
    FakeServices fakes;
    QTemporaryDir dir;
    const QString before = scratchFolder();
    setScratchFolder(dir.filePath(QStringLiteral("Temp")));
    MaildirStore real(fixtureMaildir());
    // setMailStore returns the store it replaced, which is put back at the end.
    MailStore* previous = setMailStore(&real);

    MailMessageControl msg;
    // A session id set directly is enough for Fetch here, without a MailSessionControl.
    msg.SessionID = 1;
    msg.Fetch();
    ASSERT_EQ(msg.MsgCount(), 5);
    msg.setMsgIndex(3);
    EXPECT_EQ(msg.AttachmentName, QStringLiteral("informe.txt"));
    EXPECT_EQ(msg.AttachmentPathName, scratchFolder() + QStringLiteral("informe.txt"));
    msg.setMsgIndex(4);
    // AttachmentName keeps the name as written in the message, while the saved path keeps only its
    // last part.
    EXPECT_EQ(msg.AttachmentName, QStringLiteral("../../bin/factura.sh"));
    EXPECT_EQ(msg.AttachmentPathName, scratchFolder() + QStringLiteral("factura.sh"));
    // No bin folder was created next to Temp inside the temporary folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("bin"))));

    setMailStore(previous);
    setScratchFolder(before);
}
