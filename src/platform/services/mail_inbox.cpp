/*
 * Turns Maildir files into InboxMessage values with GMime. fetch reads each file of new and then
 * cur, and parseMailMessage parses it. walkPart collects the first plain and HTML text parts and
 * the attachments, and the results are sorted by delivery time. GMime is initialised once before
 * any parse, and every GObject created here is held by Ref so that each return path releases it.
 * The received time of a fetched message comes from its file name, not from its Date header.
 */
#include "platform/services/mail_inbox.h"

#include "platform/widgets/rtf_codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringDecoder>
#include <QTextDocument>
#include <algorithm>
#include <mutex>

// GLib names struct members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

namespace platform {
namespace {

// Bigger files are no mail the program can show; they are left alone.
constexpr qint64 kMaxMessageBytes = 64 * 1024 * 1024;

void initGMime()
{
    static std::once_flag once;
    // call_once runs the initialisation a single time even when several threads reach it together.
    std::call_once(once, [] { g_mime_init(); });
}

// Owns one GObject reference.
template <class T>
struct Ref {
    T* p = nullptr;
    explicit Ref(T* object) : p(object) {}
    ~Ref()
    {
        if (p)
            g_object_unref(p);
    }
    // Copying is forbidden so that one reference is never released twice.
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
};

QString fromUtf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

QByteArray decodedContent(GMimePart* part)
{
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (!content)
        return {};
    Ref<GMimeStream> sink(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, sink.p);
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(sink.p));
    // The byte array belongs to the memory stream, so its bytes are copied out before sink
    // releases it. The content written is already decoded from its transfer encoding.
    return bytes ? QByteArray(reinterpret_cast<const char*>(bytes->data), int(bytes->len)) : QByteArray();
}

// Text in the charset the part names; without one (or with one nobody
// knows) UTF-8 when it is valid, else Windows-1252, which also reads
// ISO-8859-1.
QString decodeText(const QByteArray& bytes, const char* charset)
{
    // A named charset is used only when Qt knows it and the bytes decode under it without error.
    if (charset && *charset) {
        QStringDecoder named(charset);
        if (named.isValid()) {
            const QString text = named.decode(bytes);
            if (!named.hasError())
                return text;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? rtf::decode(bytes, 1252) : text;
}

QString withCrLf(QString text)
{
    // Every break first becomes a bare \n so that existing \r\n pairs are not doubled: "a\r\nb\rc"
    // ends as "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    return text.replace('\n', QStringLiteral("\r\n"));
}

struct Walk {
    QString plain;
    QString html;
    bool hasPlain = false;
    bool hasHtml = false;
    QList<InboxAttachment> attachments;
};

void walkPart(GMimeObject* object, Walk& walk, int depth)
{
    // Parts nested deeper than 32 levels are ignored, which bounds the recursion.
    if (!object || depth > 32)
        return;
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart* multipart = GMIME_MULTIPART(object);
        const int count = g_mime_multipart_get_count(multipart);
        for (int i = 0; i < count; ++i)
            walkPart(g_mime_multipart_get_part(multipart, i), walk, depth + 1);
        return;
    }
    if (GMIME_IS_MESSAGE_PART(object)) {
        // A forwarded message travels as a file of its own.
        GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
        if (!inner)
            return;
        Ref<GMimeStream> sink(g_mime_stream_mem_new());
        g_mime_object_write_to_stream(GMIME_OBJECT(inner), nullptr, sink.p);
        GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(sink.p));
        // An attached message is written back out whole as one attachment, and its own parts are
        // not walked.
        walk.attachments << InboxAttachment{QStringLiteral("message.eml"),
                                            QByteArray(reinterpret_cast<const char*>(bytes->data), int(bytes->len))};
        return;
    }
    if (!GMIME_IS_PART(object))
        return;
    GMimePart* part = GMIME_PART(object);
    GMimeContentDisposition* disposition = g_mime_object_get_content_disposition(object);
    const char* fileName = g_mime_part_get_filename(part);
    // A part with a file name counts as an attachment even without an attachment disposition, and
    // one without a name becomes "attachment".
    const bool attached = (disposition && g_mime_content_disposition_is_attachment(disposition)) || fileName;
    GMimeContentType* type = g_mime_object_get_content_type(object);
    // Only the first plain and the first HTML body are kept; later unattached text parts are
    // dropped.
    if (!attached && type && g_mime_content_type_is_type(type, "text", "plain") && !walk.hasPlain) {
        walk.plain = decodeText(decodedContent(part), g_mime_content_type_get_parameter(type, "charset"));
        walk.hasPlain = true;
    } else if (!attached && type && g_mime_content_type_is_type(type, "text", "html") && !walk.hasHtml) {
        walk.html = decodeText(decodedContent(part), g_mime_content_type_get_parameter(type, "charset"));
        walk.hasHtml = true;
    } else if (attached) {
        walk.attachments << InboxAttachment{fileName ? fromUtf8(fileName) : QStringLiteral("attachment"),
                                            decodedContent(part)};
    }
}

void readSender(GMimeMessage* message, InboxMessage& out)
{
    InternetAddressList* from = g_mime_message_get_from(message);
    if (!from || internet_address_list_length(from) == 0)
        return;
    InternetAddress* address = internet_address_list_get_address(from, 0);
    // A group in From stands for its first member, and an empty group leaves the sender blank.
    if (INTERNET_ADDRESS_IS_GROUP(address)) {
        InternetAddressList* members = internet_address_group_get_members(INTERNET_ADDRESS_GROUP(address));
        if (!members || internet_address_list_length(members) == 0)
            return;
        address = internet_address_list_get_address(members, 0);
    }
    if (INTERNET_ADDRESS_IS_MAILBOX(address))
        out.senderAddress = fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address)));
    // The name is read even when the address is not a mailbox, so a sender can have a name and no
    // address.
    out.senderName = fromUtf8(internet_address_get_name(address));
}

// Maildir file names start with the delivery time in seconds.
QDateTime deliveryTime(const QFileInfo& file)
{
    const QString name = file.fileName();
    const qsizetype dot = name.indexOf('.');
    bool ok = false;
    // The digits before the first dot are the seconds: "1234.x:2,S" gives 1234. A name with no dot
    // is parsed whole. Anything that is not a positive number falls back to the file's
    // modification time.
    const qint64 seconds = name.left(dot).toLongLong(&ok);
    if (ok && seconds > 0)
        return QDateTime::fromSecsSinceEpoch(seconds);
    return file.lastModified();
}

} // namespace

bool parseMailMessage(const QByteArray& raw, InboxMessage& message, QString* error)
{
    initGMime();
    Ref<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(raw.constData(), size_t(raw.size())));
    Ref<GMimeParser> parser(g_mime_parser_new_with_stream(stream.p));
    Ref<GMimeMessage> parsed(g_mime_parser_construct_message(parser.p, nullptr));
    // A parse that yields no headers at all is treated as not a mail message.
    if (!parsed.p || g_mime_header_list_get_count(g_mime_object_get_header_list(GMIME_OBJECT(parsed.p))) == 0) {
        if (error)
            *error = QStringLiteral("not a mail message");
        return false;
    }
    message.subject = fromUtf8(g_mime_message_get_subject(parsed.p));
    readSender(parsed.p, message);
    if (GDateTime* sent = g_mime_message_get_date(parsed.p))
        message.received = QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(sent));
    Walk walk;
    walkPart(g_mime_message_get_mime_part(parsed.p), walk, 0);
    QString text = walk.plain;
    // HTML supplies the text only when the message has no plain part.
    if (!walk.hasPlain && walk.hasHtml) {
        QTextDocument html;
        html.setHtml(walk.html);
        text = html.toPlainText();
    }
    message.text = withCrLf(text);
    message.attachments = walk.attachments;
    return true;
}

QString MaildirStore::defaultFolder()
{
    const QString fromEnvironment = QProcessEnvironment::systemEnvironment().value(QStringLiteral("MAILDIR"));
    return fromEnvironment.isEmpty() ? QDir::homePath() + QStringLiteral("/Maildir") : fromEnvironment;
}

bool MaildirStore::fetch(QList<InboxMessage>& messages, QStringList* skipped, QString* error)
{
    // The list is emptied first, so a false return leaves it empty.
    messages.clear();
    const QString folder = folder_.isEmpty() ? defaultFolder() : folder_;
    const QDir root(folder);
    if (!root.exists(QStringLiteral("cur")) && !root.exists(QStringLiteral("new"))) {
        if (error)
            *error = QStringLiteral("%1 is not a mail folder").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    for (const QString& sub : {QStringLiteral("new"), QStringLiteral("cur")}) {
        const QFileInfoList files = QDir(root.filePath(sub)).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
        for (const QFileInfo& file : files) {
            const auto skip = [&](const QString& why) {
                if (skipped)
                    *skipped << QStringLiteral("%1: %2").arg(file.fileName(), why);
            };
            QFile in(file.filePath());
            // The size is checked before opening, so an oversized file is never read.
            if (file.size() > kMaxMessageBytes) {
                skip(QStringLiteral("too large"));
                continue;
            }
            if (!in.open(QIODevice::ReadOnly)) {
                skip(in.errorString());
                continue;
            }
            InboxMessage message;
            QString why;
            if (!parseMailMessage(in.readAll(), message, &why)) {
                skip(why);
                continue;
            }
            const QString name = file.fileName();
            // The id stops at the first ':'. Flags after it can change, but the id stays the same,
            // so attachments saved for a message stay matched to it.
            message.id = name.section(':', 0, 0);
            message.received = deliveryTime(file);
            // Read means the file is in cur and its flags after ":2," include S: ":2,RS" is read,
            // ":2,R" is not.
            message.read = sub == QLatin1String("cur") && name.section(QStringLiteral(":2,"), 1).contains('S');
            messages << message;
        }
    }
    // Equal delivery times are ordered by id, so the result does not depend on the order the
    // directory lists files.
    std::stable_sort(messages.begin(), messages.end(), [](const InboxMessage& a, const InboxMessage& b) {
        return a.received != b.received ? a.received < b.received : a.id < b.id;
    });
    return true;
}

} // namespace platform
