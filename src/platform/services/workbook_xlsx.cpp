// The real workbook writer: libxlsxwriter, in a process of its own.
//
// The library, when a write fails as it puts the file together (a disk
// that fills as the file is zipped), gives up part way and leaves open the
// files it was working on, deleted but still filling the disk, with nothing
// left to close them by; and a call of it that never returns cannot be
// stopped from the outside. So the rows go, as they come, to talven_xlsx, a
// small program built beside this one (see workbook_protocol.h), which
// writes them with the library and puts the file together. Whatever it
// opened goes with it when it ends; one that stops answering is ended, and
// its workbook told as unfinished. The texts are made fit for the format
// here, where the cells are.
#include "platform/services/workbook.h"

#include "platform/helper_process.h"
#include "platform/services/services.h"
#include "platform/services/workbook_protocol.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {
namespace workbook_protocol {

size_t qHash(const Look& look, size_t seed = 0)
{
    return qHashMulti(seed, look.bold, look.hasColor, look.horizontal, look.vertical, look.wrap, look.numberFormat,
                      look.color, look.size);
}

} // namespace workbook_protocol

namespace {

namespace wire = workbook_protocol;

// The program that puts the workbooks together, beside this one.
const QString kAssembler = QStringLiteral("talven_xlsx");
// What heard() expects when no answer is awaited: only a failure is told.
constexpr auto kNoAnswer = wire::Step(0);

constexpr int kMaxTextLength = 32767; // what a spreadsheet cell holds

// The control characters the library writes in the format's escape
// "_xHHHH_" (_x0007_): all but tab and line feed, which XML keeps as they
// are (a carriage return would come back as a line feed).
bool escapedControl(char16_t u) { return u > 0 && u < 0x20 && u != u'\t' && u != u'\n'; }

bool hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// A spreadsheet program reads "_xHHHH_" in a cell's text as the character
// HHHH, left to right. An underscore of the text that it would take for the
// start of one must itself be written in the escape, as "_x005F_", or
// "ab_x0041_cd" would come back as "abAcd". The escape's closing underscore
// may be the text's own, or the one that opens the escape of a control
// character just after.
bool readAsEscape(const QString& text, qsizetype i)
{
    if (i + 6 >= text.size() || text.at(i) != QLatin1Char('_') || text.at(i + 1) != QLatin1Char('x'))
        return false;
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!hexDigit(text.at(k)))
            return false;
    const QChar closing = text.at(i + 6);
    return closing == QLatin1Char('_') || escapedControl(closing.unicode());
}

// A text as the workbook's XML can carry it. XML 1.0 has no way to write
// U+FFFE, U+FFFF, a surrogate without its pair or U+0000 (which would also
// end the C string the library takes), so each becomes U+FFFD, the mark of a
// character that could not be kept. In a cell's text (cellText) the
// library writes the other control characters in the format's escape, and
// the underscores a reader would take for one are escaped here, so that the
// text comes back as it was; where the format has no escape (sheet names,
// in attributes), control characters are replaced as well.
//
// The library refuses a cell's text longer than a cell holds, counting an
// escaped underscore as the seven characters written: the text is cut
// before the character that would pass the limit, never inside a pair.
// Whether a text goes into the workbook as it is: no character that needs
// replacing or escaping, and within the limit.
bool plainText(const QString& text, bool cellText, qsizetype limit)
{
    if (limit >= 0 && text.size() > limit)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x20 ? (!cellText && u != u'\t' && u != u'\n' && u != u'\r') || u == 0
                     : u == u'_' || (u >= 0xD800 && u <= 0xDFFF) || u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    return true;
}

QString xmlText(const QString& text, bool cellText, qsizetype limit = -1, bool* cut = nullptr)
{
    if (cut)
        *cut = false;
    if (plainText(text, cellText, limit))
        return text;
    static const QString kReplacement(QChar::ReplacementCharacter);
    static const QString kUnderscore = QStringLiteral("_x005F_");
    QString out;
    out.reserve(text.size());
    qsizetype characters = 0;
    const auto add = [&](QStringView piece, qsizetype count) {
        if (limit >= 0 && characters + count > limit)
            return false;
        out += piece;
        characters += count;
        return true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        bool added = true;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            added = add(QStringView(text).mid(i, 2), 1);
            ++i;
        } else {
            const char16_t u = c.unicode();
            const bool control = u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r';
            if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || u == 0 || (control && !cellText))
                added = add(kReplacement, 1);
            else if (cellText && readAsEscape(text, i))
                added = add(kUnderscore, kUnderscore.size());
            else
                added = add(QStringView(text).mid(i, 1), 1);
        }
        if (!added) {
            if (cut)
                *cut = true;
            break;
        }
    }
    return out;
}

// "H15" for row 15, column 8.
QString cellName(int row, int column)
{
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + char16_t((c - 1) % 26)));
    return letters + QString::number(row);
}

wire::Look lookOf(const SheetCell& cell, bool sheetWrap)
{
    wire::Look look;
    look.bold = cell.bold;
    look.size = cell.fontSize;
    look.hasColor = cell.fontColor.isValid();
    look.color = cell.fontColor.isValid() ? cell.fontColor.rgb() & 0xFFFFFF : 0;
    look.horizontal = cell.horizontalAlignment == xlLeft     ? wire::kLeft
                      : cell.horizontalAlignment == xlCenter ? wire::kCenter
                      : cell.horizontalAlignment == xlRight  ? wire::kRight
                                                             : wire::kGeneral;
    look.vertical = cell.verticalAlignment == xlTop      ? wire::kTop
                    : cell.verticalAlignment == xlCenter ? wire::kMiddle
                                                         : wire::kBottom;
    look.wrap = cell.wrapText.value_or(sheetWrap);
    return look;
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// What the system said of a write into `folder`, or, when it named
// nothing the person can act on, what the folder itself shows: a folder
// that is not there or cannot be written, a disk with no space left.
int whyNotWritten(const QString& folder, int systemError)
{
    if (fileFailureOf(systemError) != FileFailure::Other)
        return systemError;
    const QByteArray path = QFile::encodeName(folder);
    if (::access(path.constData(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        return errno;
    struct statvfs disk;
    if (::statvfs(path.constData(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY)
            return EROFS;
        if (disk.f_bavail == 0)
            return ENOSPC;
    }
    return systemError;
}

// A workbook written as its rows come: they go to the assembling process
// at once, which keeps them in the library's temporary files and puts the
// .xlsx file together when it is finished, under a name of its own in the
// scratch folder; only a complete file is moved to the name asked for.
class XlsxOutput : public WorkbookOutput {
public:
    explicit XlsxOutput(std::chrono::milliseconds longestWait) : process_(longestWait) {}

    bool open(const Workbook& book, QString* error)
    {
        // A unique name for the file while it is written, reserved here.
        QTemporaryFile reserved(scratchFolder() + QStringLiteral("talven-XXXXXX.xlsx.part"));
        reserved.setAutoRemove(false);
        errno = 0;
        if (!reserved.open())
            return failed(error, QStringLiteral("The workbook could not be created: %1").arg(reserved.errorString()));
        partial_ = reserved.fileName();
        reserved.close();
        // The library's temporary files go into a folder of this workbook's
        // own. The library names each file as it makes it and removes the
        // name at once; a process ended in between would leave it behind,
        // and the folder goes whole.
        rows_.emplace(scratchFolder() + QStringLiteral("talven-XXXXXX.rows"));
        if (!rows_->isValid())
            return failed(error, QStringLiteral("The workbook's temporary folder could not be created: %1")
                                     .arg(rows_->errorString()));
        QByteArrayList arguments{QFile::encodeName(rows_->path() + QLatin1Char('/')), QFile::encodeName(partial_)};
        for (const Worksheet& sheet : book.sheets)
            arguments << xmlText(sheet.Name, false).toUtf8();
        if (!process_.start(kAssembler, arguments))
            return unfinished(error, QStringLiteral("The workbook's process could not be started: %1")
                                         .arg(QString::fromLocal8Bit(std::strerror(errno))));
        sheets_ = int(book.sheets.size());
        return heard(error, wire::kReady);
    }

    ~XlsxOutput() override
    {
        // Never finished: nothing of it is left.
        process_.end();
        rows_.reset();
        if (!partial_.isEmpty())
            QFile::remove(partial_);
    }

    bool writeRows(int index, const Worksheet& sheet, int row, QString* error) override
    {
        if (!process_.started())
            return fail(error, systemError_ || unfinished_ ? QStringLiteral("The workbook could not be created")
                                                           : QStringLiteral("No such sheet"));
        if (index < 1 || index > sheets_)
            return fail(error, QStringLiteral("No such sheet"));
        // A failure the process told since the last rows: it is waiting to
        // be let go.
        if (process_.hasSpoken())
            return heard(error, kNoAnswer);
        // The batch keeps its room from one to the next: a buffer this
        // large handed back to the system and asked for again at each batch
        // cost more than the cells themselves.
        batch_.resize(0);
        const bool wrap = sheet.WrapText();
        for (auto it = sheet.cells().begin(); it != sheet.cells().end() && it.key().first < row; ++it)
            if (add(index - 1, it.key().first, it.key().second, it.value(), wrap))
                cut_ << cellName(it.key().first, it.key().second);
        wire::put(batch_, wire::kRowsEnd);
        wire::put(batch_, quint32(index - 1));
        return sent(error);
    }

    bool finish(const Workbook& book, const QString& path, QString* error) override
    {
        if (!process_.started())
            return fail(error, QStringLiteral("The workbook could not be created"));
        if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
            return fail(error, QStringLiteral("The folder does not exist"));
        batch_.resize(0);
        for (int i = 0; i < book.sheets.size() && i < sheets_; ++i) {
            const QMap<int, double>& widths = book.sheets[i].columnWidths();
            for (auto it = widths.begin(); it != widths.end(); ++it) {
                wire::put(batch_, wire::kWidth);
                wire::put(batch_, quint32(i));
                wire::put(batch_, quint16(it.key() - 1));
                wire::put(batch_, it.value());
            }
        }
        wire::put(batch_, wire::kClose);
        if (!sent(error) || !heard(error, wire::kDone))
            return false;
        process_.end();
        rows_.reset();
        if (QFileInfo(partial_).size() == 0)
            return failed(error, QStringLiteral("The workbook came out empty"), 0);
        // Put in place in one step: the name is fresh, and a file that
        // took it meanwhile is replaced whole, never left half written.
        if (::rename(QFile::encodeName(partial_).constData(), QFile::encodeName(path).constData()) != 0)
            return failed(error, QStringLiteral("The workbook could not be moved into place"), errno,
                          QFileInfo(path).absolutePath());
        partial_.clear();
        return true;
    }

    QStringList cutCells() const override { return cut_; }
    int systemError() const override { return systemError_; }
    FileFailure failure() const override { return unfinished_ ? FileFailure::Unfinished : fileFailureOf(systemError_); }

private:
    // One cell into the batch; true when its text was cut to what a cell
    // holds.
    bool add(int sheet, int row, int column, const SheetCell& cell, bool sheetWrap)
    {
        wire::Look look = lookOf(cell, sheetWrap);
        wire::Place at{quint32(sheet), quint32(row - 1), quint16(column - 1), 0};
        const QVariant& v = cell.value;
        switch (v.typeId()) {
        case QMetaType::QDate: {
            const QDate day = v.toDate();
            if (!day.isValid() || day.year() < 1900)
                break;
            look.numberFormat = wire::kDate;
            // A day is its midnight, made from its parts: going through the
            // local clock (QDate::startOfDay) asks the time zone each time,
            // which cost more than the rest of a row.
            addMoment(at, look, {day.year(), day.month(), day.day(), 0, 0, 0});
            return false;
        }
        case QMetaType::QDateTime: {
            const QDateTime when = v.toDateTime();
            if (!when.isValid() || when.date().year() < 1900)
                break;
            look.numberFormat = wire::kDateTime;
            const QDate d = when.date();
            const QTime t = when.time();
            addMoment(at, look, {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0});
            return false;
        }
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
            at.look = lookNumber(look);
            wire::putPlace(batch_, wire::kNumber, at);
            wire::put(batch_, v.toDouble());
            return false;
        case QMetaType::UnknownType:
            at.look = lookNumber(look);
            wire::putPlace(batch_, wire::kBlank, at);
            return false;
        default:
            break;
        }
        at.look = lookNumber(look);
        const QString text = v.toString();
        if (text.isEmpty()) {
            wire::putPlace(batch_, wire::kBlank, at);
            return false;
        }
        bool cut = false;
        const QByteArray utf8 = xmlText(text, true, kMaxTextLength, &cut).toUtf8();
        wire::putPlace(batch_, wire::kText, at);
        wire::put(batch_, quint32(utf8.size()));
        batch_.append(utf8);
        return cut;
    }

    void addMoment(wire::Place at, const wire::Look& look, const wire::Moment& when)
    {
        at.look = lookNumber(look);
        wire::putPlace(batch_, wire::kMoment, at);
        wire::put(batch_, when.year);
        wire::put(batch_, when.month);
        wire::put(batch_, when.day);
        wire::put(batch_, when.hour);
        wire::put(batch_, when.minute);
        wire::put(batch_, when.second);
    }

    // The number the process knows a look by; a look new to it goes into
    // the batch before the cell that uses it.
    quint32 lookNumber(const wire::Look& look)
    {
        const auto known = looks_.constFind(look);
        if (known != looks_.constEnd())
            return *known;
        const quint32 number = quint32(looks_.size());
        wire::putLook(batch_, number, look);
        looks_.insert(look, number);
        return number;
    }

    // The batch handed to the process. One that went away told why
    // first, unless it was killed.
    bool sent(QString* error)
    {
        switch (process_.send(batch_.constData(), batch_.size())) {
        case HelperProcess::Outcome::Done:
            return true;
        case HelperProcess::Outcome::Gone:
            return heard(error, kNoAnswer);
        case HelperProcess::Outcome::Silent:
            break;
        }
        return unfinished(error, QStringLiteral("The workbook's process stopped taking the rows"));
    }

    // The process's answer: true when it is `expected`; a failure it told
    // is this workbook's.
    bool heard(QString* error, wire::Step expected)
    {
        wire::Reply reply;
        QByteArray text;
        HelperProcess::Outcome outcome = process_.receive(&reply, sizeof reply);
        if (outcome == HelperProcess::Outcome::Done && reply.textLength > 0 && reply.textLength < 4096) {
            text.resize(reply.textLength);
            outcome = process_.receive(text.data(), text.size());
        }
        if (outcome == HelperProcess::Outcome::Silent)
            return unfinished(error, QStringLiteral("The workbook's process stopped answering"));
        if (outcome == HelperProcess::Outcome::Gone)
            return unfinished(error, QStringLiteral("The workbook's process ended before it was done"));
        if (reply.step == expected && expected != kNoAnswer)
            return true;
        switch (reply.step) {
        case wire::kNotCreated:
            return failed(error, QStringLiteral("The workbook could not be created"), reply.systemError);
        case wire::kSheetNotCreated:
            return failed(error, QStringLiteral("A sheet's temporary file could not be created"), reply.systemError);
        case wire::kCellRefused:
            process_.end();
            return fail(error, QString::fromUtf8(text));
        case wire::kRowsNotWritten:
            return failed(error, QStringLiteral("The rows could not be written"), reply.systemError);
        case wire::kNotAssembled:
            return failed(error, QStringLiteral("The workbook could not be assembled"), reply.systemError);
        default:
            return unfinished(error, QStringLiteral("The workbook's process did not understand what it was sent"));
        }
    }

    // A failure of the file: the reason the system gave (or the folder
    // shows, as the failure left it) is kept, and everything the file
    // holds is let go at once.
    bool failed(QString* error, const QString& why, int reported = -1, const QString& folder = QString())
    {
        if (reported < 0)
            reported = errno;
        systemError_ = whyNotWritten(folder.isEmpty() ? scratchFolder() : folder, reported);
        process_.end();
        return fail(error, systemError_ ? why + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(systemError_))
                                        : why);
    }

    // The file was never put together, for no fault of the disk.
    bool unfinished(QString* error, const QString& why)
    {
        unfinished_ = true;
        systemError_ = 0;
        process_.end();
        return fail(error, why);
    }

    HelperProcess process_;
    std::optional<QTemporaryDir> rows_;
    int sheets_ = 0;
    QHash<wire::Look, quint32> looks_;
    QByteArray batch_;
    QString partial_;
    QStringList cut_;
    int systemError_ = 0;
    bool unfinished_ = false;
};

} // namespace

// The output is handed over even when its file could not be started: its
// steps then fail with the reason, for the person to be told.
std::unique_ptr<WorkbookOutput> XlsxWorkbookWriter::begin(const Workbook& book, QString* error)
{
    auto out = std::make_unique<XlsxOutput>(longestWait_);
    out->open(book, error);
    return out;
}

} // namespace platform
