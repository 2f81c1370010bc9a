// Damaged mail messages: the inbox reader takes each one as a message or
// refuses it with a reason, and reading a folder of them changes nothing.
#include "platform/services/mail_inbox.h"
#include "support/external_tool.h"
#include "support/mutation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::fixturePath;

namespace {

// Reads the raw bytes of every file in the fixture Maildir's new and cur folders. A file that
// cannot be opened is skipped, so the list can be shorter than the folders.
QList<QByteArray> fixtureMessages()
{
    QList<QByteArray> messages;
    const QString root = fixturePath(QStringLiteral("platform/mail/fixtures/Maildir"));
    for (const QString& sub : {QStringLiteral("/new"), QStringLiteral("/cur")}) {
        QDir dir(root + sub);
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                messages << f.readAll();
        }
    }
    return messages;
}

// Fragments inserted by the mutator: line and header separators, encoded-word markers and
// charsets, a quoted-printable soft break and a bad escape, MIME boundaries and multipart headers,
// a filename with parent-directory steps, and invalid bytes.
const QList<QByteArray> kPieces = {"\r\n",   "\n\n",       ": ",        "=?",       "?=",  "=?ISO-8859-1?Q?",
                                   "=?UTF-8?B?", "=\r\n",  "=XX",       "--",       "boundary=\"b\"",
                                   "Content-Type: multipart/mixed; boundary=", "Content-Transfer-Encoding: base64\r\n",
                                   "filename=\"../../x\"", "\xff\xfe", "\0"};

} // namespace

TEST(MaildirFuzz, DamagedMessagesAreReadOrRefusedWithAReason)
{
    const QList<QByteArray> seeds = fixtureMessages();
    ASSERT_GE(seeds.size(), 5);
    int refused = 0;
    // For each mutated message, a refusal must come with a non-empty reason. An accepted message
    // must not decode into an attachment more than twice the size of its raw bytes.
    const int runs = testing_support::runMutations(seeds, kPieces, 1700000, 3000, 4000, [&](const QByteArray& raw) {
        platform::InboxMessage message;
        QString error;
        if (!platform::parseMailMessage(raw, message, &error)) {
            ++refused;
            EXPECT_FALSE(error.isEmpty());
            return;
        }
        for (const platform::InboxAttachment& a : message.attachments)
            EXPECT_LE(a.data.size(), raw.size() * 2) << "an attachment larger than its message could hold";
    });
    EXPECT_GE(runs, 200);
}

// Builds a temporary Maildir holding 60 damaged messages, then fetches it, and checks that every
// file is counted as read or skipped and that no file is moved, renamed or deleted.
TEST(MaildirFuzz, AFolderOfDamagedMessagesIsReadWithoutChangingIt)
{
    const QList<QByteArray> seeds = fixtureMessages();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* sub : {"new", "cur", "tmp"})
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(sub)));
    // A fixed seed makes the same 60 damaged files in each run.
    QRandomGenerator random(77);
    QStringList names;
    for (int i = 0; i < 60; ++i) {
        // Even indices go to new with no suffix, odd ones to cur with the ":2,S" flags suffix. For
        // example, i = 3 gives "<dir>/cur/170003.M3.talven:2,S" and i = 12 gives
        // "<dir>/new/1700012.M12.talven".
        const QString name = QStringLiteral("%1/%2/17000%3.M%3.talven%4")
                                 .arg(dir.path(), i % 2 ? QStringLiteral("cur") : QStringLiteral("new"))
                                 .arg(i)
                                 .arg(i % 2 ? QStringLiteral(":2,S") : QString());
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testing_support::mutated(seeds.at(i % seeds.size()), random, kPieces));
        names << name;
    }
    platform::MaildirStore store(dir.path());
    QList<platform::InboxMessage> messages;
    QStringList skipped;
    QString error;
    // The fetch as a whole must succeed even when single messages are refused; those are reported
    // in `skipped`.
    ASSERT_TRUE(store.fetch(messages, &skipped, &error)) << error.toStdString();
    EXPECT_EQ(messages.size() + skipped.size(), 60);
    // Both lists are sorted, so only a file being moved, renamed (for example from new to cur) or
    // deleted can make them differ; tmp is not compared.
    names.sort();
    QStringList after;
    for (const char* sub : {"new", "cur"})
        for (const QString& n : QDir(dir.path() + QLatin1Char('/') + QLatin1String(sub)).entryList(QDir::Files))
            after << dir.path() + QLatin1Char('/') + QLatin1String(sub) + QLatin1Char('/') + n;
    after.sort();
    EXPECT_EQ(after, names);
}
