// The real workbook writer: libxlsxwriter.
#include "platform/services/workbook.h"

#include "platform/c_numbers.h"
#include "platform/long_operation.h"
#include "platform/services/services.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>

namespace platform {
namespace {

// What one cell needs of a format; libxlsxwriter keeps one format object
// per distinct look, so equal looks share it.
struct Look {
    bool bold = false;
    double size = 0;
    QRgb color = 0;
    bool hasColor = false;
    int horizontal = xlGeneral;
    int vertical = xlBottom;
    bool wrap = false;
    const char* numberFormat = nullptr; // one of the constants below

    bool operator==(const Look&) const = default;
};

size_t qHash(const Look& look, size_t seed = 0)
{
    return qHashMulti(seed, look.bold, look.size, look.color, look.hasColor, look.horizontal, look.vertical, look.wrap,
                      quintptr(look.numberFormat));
}

constexpr const char* kDateFormat = "dd/mm/yyyy";
constexpr const char* kDateTimeFormat = "dd/mm/yyyy hh:mm:ss";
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

class XlsxFile {
public:
    // The rows go to the library's temporary files in the scratch folder as
    // they come (its constant-memory mode), never all held at once; a
    // system temporary folder may be kept in memory.
    explicit XlsxFile(const QString& path) : tmpdir_(QFile::encodeName(scratchFolder()))
    {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = tmpdir_.data();
        book_ = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    }

    // A workbook never closed here is let go without assembling its file.
    // The library leaves open the temporary file each sheet's rows went to
    // (it closes it only as it assembles the file): closed here.
    ~XlsxFile()
    {
        if (!book_)
            return;
        for (lxw_worksheet* sheet : sheets_)
            if (sheet && sheet->optimize_tmpfile) {
                std::fclose(sheet->optimize_tmpfile);
                sheet->optimize_tmpfile = nullptr;
            }
        lxw_workbook_free(book_);
    }

    bool ok() const { return book_ != nullptr; }

    // The complete file assembled from the rows. The library gives up part
    // way when a write fails (a disk that fills as the file is zipped) and
    // leaves open the files it was working on, deleted but still filling
    // the disk, with nothing left to close them by. So it assembles the
    // file in a process of its own, which takes whatever it opened with it
    // as it ends, while this one lets the windows repaint; this process
    // lets go of its own copy of the workbook when it is dropped. Holding
    // the rows' temporary files open until then also keeps their space
    // taken while the file is put together, so that a disk too small for
    // the file makes it fail rather than come out cut short (see
    // assembleHere). On a system that cannot start a process the file is
    // assembled here. 0, or the system's error number (-1 for a failure it
    // did not name).
    int assemble()
    {
        // Each row written so far is in the temporary files, not in a
        // buffer the other process would write a second time.
        for (lxw_worksheet* sheet : sheets_)
            if (sheet && sheet->optimize_tmpfile && std::fflush(sheet->optimize_tmpfile) != 0)
                return errno ? errno : -1;
        int result[2] = {-1, 0};
        int channel[2];
        if (::pipe(channel) != 0)
            return assembleHere();
        const pid_t child = ::fork();
        if (child < 0) {
            ::close(channel[0]);
            ::close(channel[1]);
            return assembleHere();
        }
        if (child == 0) {
            ::close(channel[0]);
            errno = 0;
            const lxw_error error = workbook_close(book_);
            result[0] = int(error);
            result[1] = error == LXW_NO_ERROR ? 0 : (errno ? errno : -1);
            const ssize_t written = ::write(channel[1], result, sizeof result);
            ::_exit(written == ssize_t(sizeof result) ? 0 : 1);
        }
        ::close(channel[1]);
        // A process that never answers is ended, and its silence is a
        // failure: the export must not wait on it for ever.
        if (!waitFor(channel[0]))
            ::kill(child, SIGKILL);
        const bool told = readAll(channel[0], result, sizeof result);
        ::close(channel[0]);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!told)
            return -1;
        return result[0] == LXW_NO_ERROR ? 0 : (result[1] ? result[1] : -1);
    }

    lxw_worksheet* addSheet(const QString& name)
    {
        const QByteArray utf8 = xmlText(name, false).toUtf8();
        lxw_worksheet* sheet = workbook_add_worksheet(book_, utf8.isEmpty() ? nullptr : utf8.constData());
        if (!sheet)
            sheet = workbook_add_worksheet(book_, nullptr); // a name the format refuses
        sheets_.push_back(sheet);
        return sheet;
    }

    lxw_format* format(const Look& look)
    {
        if (lxw_format* known = formats_.value(look))
            return known;
        lxw_format* f = workbook_add_format(book_);
        if (look.bold)
            format_set_bold(f);
        if (look.size > 0)
            format_set_font_size(f, look.size);
        if (look.hasColor)
            format_set_font_color(f, look.color & 0xFFFFFF);
        if (look.horizontal == xlLeft)
            format_set_align(f, LXW_ALIGN_LEFT);
        else if (look.horizontal == xlCenter)
            format_set_align(f, LXW_ALIGN_CENTER);
        else if (look.horizontal == xlRight)
            format_set_align(f, LXW_ALIGN_RIGHT);
        if (look.vertical == xlTop)
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        else if (look.vertical == xlCenter)
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (look.wrap)
            format_set_text_wrap(f);
        if (look.numberFormat)
            format_set_num_format(f, look.numberFormat);
        formats_.insert(look, f);
        return f;
    }

private:
    // The library closes and frees the workbook whatever the outcome. The
    // rows' temporary files are held open meanwhile, as the other process
    // holds them: the library lets go of each once it has copied it into
    // the file being put together, and does not look whether that copy
    // got to the disk; the space let go would then take the rest of the
    // file, and a workbook cut short would pass for whole.
    int assembleHere()
    {
        std::vector<int> held;
        for (lxw_worksheet* sheet : sheets_)
            if (sheet && sheet->optimize_tmpfile)
                held.push_back(::dup(::fileno(sheet->optimize_tmpfile)));
        errno = 0;
        const lxw_error error = workbook_close(book_);
        const int systemError = errno;
        book_ = nullptr;
        for (int fd : held)
            if (fd >= 0)
                ::close(fd);
        return error == LXW_NO_ERROR ? 0 : (systemError ? systemError : -1);
    }

    // Until the other process answers (or ends), the windows repaint and
    // the clock ticks; one that never answers is given a few minutes, far
    // beyond what the largest workbook takes, and then false.
    static bool waitFor(int fd)
    {
        LongOperation operation;
        QElapsedTimer since;
        since.start();
        constexpr int kBreathMs = 40;
        constexpr qint64 kLongestMs = 5 * 60 * 1000;
        for (;;) {
            pollfd ready{fd, POLLIN, 0};
            const int n = ::poll(&ready, 1, kBreathMs);
            if (n > 0 || (n < 0 && errno != EINTR))
                return true;
            if (since.elapsed() > kLongestMs)
                return false;
            operation.breathe();
        }
    }

    static bool readAll(int fd, void* into, size_t size)
    {
        auto* bytes = static_cast<char*>(into);
        size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, bytes + got, size - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            got += size_t(n);
        }
        return true;
    }

    QByteArray tmpdir_;
    lxw_workbook* book_ = nullptr;
    std::vector<lxw_worksheet*> sheets_;
    QHash<Look, lxw_format*> formats_;
};

lxw_datetime excelDateTime(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

// "H15" for row 15, column 8.
QString cellName(int row, int column)
{
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + char16_t((c - 1) % 26)));
    return letters + QString::number(row);
}

// Writes one cell; *cut tells whether its text was cut to what a cell holds.
lxw_error writeCell(XlsxFile& file, lxw_worksheet* sheet, int row, int column, const SheetCell& cell, bool sheetWrap,
                    bool* cut)
{
    *cut = false;
    Look look;
    look.bold = cell.bold;
    look.size = cell.fontSize;
    look.hasColor = cell.fontColor.isValid();
    look.color = cell.fontColor.isValid() ? cell.fontColor.rgb() : 0;
    look.horizontal = cell.horizontalAlignment;
    look.vertical = cell.verticalAlignment;
    look.wrap = cell.wrapText.value_or(sheetWrap);
    const lxw_row_t r = lxw_row_t(row - 1);
    const lxw_col_t c = lxw_col_t(column - 1);
    const QVariant& v = cell.value;
    switch (v.typeId()) {
    case QMetaType::QDate: {
        const QDate day = v.toDate();
        if (!day.isValid() || day.year() < 1900)
            break;
        look.numberFormat = kDateFormat;
        // A day is its midnight, made from its parts: going through the
        // local clock (QDate::startOfDay) asks the time zone each time,
        // which cost more than the rest of a row.
        lxw_datetime when{day.year(), day.month(), day.day(), 0, 0, 0};
        return worksheet_write_datetime(sheet, r, c, &when, file.format(look));
    }
    case QMetaType::QDateTime:
        if (!v.toDateTime().isValid() || v.toDateTime().date().year() < 1900)
            break;
        look.numberFormat = kDateTimeFormat;
        {
            lxw_datetime when = excelDateTime(v.toDateTime());
            return worksheet_write_datetime(sheet, r, c, &when, file.format(look));
        }
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return worksheet_write_number(sheet, r, c, v.toDouble(), file.format(look));
    case QMetaType::UnknownType:
        return worksheet_write_blank(sheet, r, c, file.format(look));
    default:
        break;
    }
    const QString text = v.toString();
    if (text.isEmpty())
        return worksheet_write_blank(sheet, r, c, file.format(look));
    const QByteArray utf8 = xmlText(text, true, kMaxTextLength, cut).toUtf8();
    return worksheet_write_string(sheet, r, c, utf8.constData(), file.format(look));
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

// A workbook written as its rows come: libxlsxwriter puts them in its
// temporary files at once, and assembles the .xlsx file when it is
// closed, under a name of its own in the scratch folder; only a complete
// file is moved to the name asked for.
class XlsxOutput : public WorkbookOutput {
public:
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
        CNumbersScope cNumbers;
        errno = 0;
        file_ = std::make_unique<XlsxFile>(partial_);
        if (!file_->ok())
            return failed(error, QStringLiteral("The workbook could not be created"));
        for (const Worksheet& sheet : book.sheets) {
            errno = 0;
            lxw_worksheet* out = file_->addSheet(sheet.Name);
            if (!out || !out->optimize_tmpfile)
                return failed(error, QStringLiteral("A sheet's temporary file could not be created"));
            sheets_.push_back(out);
        }
        return true;
    }

    ~XlsxOutput() override
    {
        // Never finished: nothing of it is left.
        file_.reset();
        if (!partial_.isEmpty())
            QFile::remove(partial_);
    }

    bool writeRows(int index, const Worksheet& sheet, int row, QString* error) override
    {
        if (!file_)
            return fail(error, systemError_ ? QStringLiteral("The workbook could not be created")
                                            : QStringLiteral("No such sheet"));
        if (index < 1 || index > int(sheets_.size()))
            return fail(error, QStringLiteral("No such sheet"));
        // The library prints its numbers (widths, margins, values) with the
        // C library, and the format takes a dot only.
        CNumbersScope cNumbers;
        lxw_worksheet* out = sheets_[index - 1];
        const bool wrap = sheet.WrapText();
        for (auto it = sheet.cells().begin(); it != sheet.cells().end() && it.key().first < row; ++it) {
            bool cut = false;
            const lxw_error result = writeCell(*file_, out, it.key().first, it.key().second, it.value(), wrap, &cut);
            if (result != LXW_NO_ERROR)
                return fail(error, QString::fromUtf8(lxw_strerror(result)));
            if (cut)
                cut_ << cellName(it.key().first, it.key().second);
        }
        // The library writes the rows into its temporary file and does not
        // look whether they got there: a disk that filled is seen here, as
        // soon as it happens, rather than at the end of the export.
        if (out->optimize_tmpfile && std::ferror(out->optimize_tmpfile)) {
            errno = 0;
            std::clearerr(out->optimize_tmpfile);
            const int flushed = std::fflush(out->optimize_tmpfile);
            return failed(error, QStringLiteral("The rows could not be written"), flushed != 0 ? errno : 0);
        }
        return true;
    }

    bool finish(const Workbook& book, const QString& path, QString* error) override
    {
        if (!file_)
            return fail(error, QStringLiteral("The workbook could not be created"));
        if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
            return fail(error, QStringLiteral("The folder does not exist"));
        int result = 0;
        {
            CNumbersScope cNumbers;
            for (int i = 0; i < book.sheets.size() && i < int(sheets_.size()); ++i) {
                const QMap<int, double>& widths = book.sheets[i].columnWidths();
                for (auto it = widths.begin(); it != widths.end(); ++it)
                    worksheet_set_column(sheets_[i], lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1), it.value(),
                                         nullptr);
            }
            result = file_->assemble();
        }
        file_.reset();
        if (result != 0)
            return failed(error, QStringLiteral("The workbook could not be assembled"), result > 0 ? result : 0);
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

private:
    // A failure of the file: everything it holds open is let go at once,
    // and the reason the system gave (or the folder shows) is kept.
    bool failed(QString* error, const QString& why, int reported = -1, const QString& folder = QString())
    {
        if (reported < 0)
            reported = errno;
        systemError_ = whyNotWritten(folder.isEmpty() ? scratchFolder() : folder, reported);
        file_.reset();
        return fail(error, systemError_ ? why + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(systemError_))
                                        : why);
    }

    std::unique_ptr<XlsxFile> file_;
    std::vector<lxw_worksheet*> sheets_;
    QString partial_;
    QStringList cut_;
    int systemError_ = 0;
};

} // namespace

// The output is handed over even when its file could not be started: its
// steps then fail with the reason, for the person to be told.
std::unique_ptr<WorkbookOutput> XlsxWorkbookWriter::begin(const Workbook& book, QString* error)
{
    auto out = std::make_unique<XlsxOutput>();
    out->open(book, error);
    return out;
}

} // namespace platform
