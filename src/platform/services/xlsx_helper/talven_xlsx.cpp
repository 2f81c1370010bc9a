// talven_xlsx: puts the program's workbooks together with libxlsxwriter, in
// a process of its own (see platform/services/workbook_protocol.h for what
// it is told and answers, and workbook_xlsx.cpp for why it is apart).
//
//   talven_xlsx SCRATCH-FOLDER FILE [SHEET-NAME]...
//
// Its standard input and output are the socket to the program.
#include "platform/services/workbook_protocol.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>

using namespace platform::workbook_protocol;

namespace {

constexpr const char* kDateFormat = "dd/mm/yyyy";
constexpr const char* kDateTimeFormat = "dd/mm/yyyy hh:mm:ss";
// The longest text a record may carry: a cell holds 32767 characters, up to
// three bytes each in UTF-8 (four for a pair of two).
constexpr std::uint32_t kLongestText = 4 * 32767;

// The program's records, read from the socket a large piece at a time.
class Input {
public:
    // False at the end of the input (the program let go) or at a read that
    // failed.
    bool read(void* into, std::size_t size)
    {
        auto* to = static_cast<char*>(into);
        while (size > 0) {
            if (at_ == end_ && !fill())
                return false;
            const std::size_t n = std::min(size, end_ - at_);
            std::memcpy(to, buffer_.data() + at_, n);
            at_ += n;
            to += n;
            size -= n;
        }
        return true;
    }

    template <typename T>
    bool get(T& value)
    {
        return read(&value, sizeof value);
    }

    // Everything until the program lets go, unread.
    void drain()
    {
        while (fill()) {
        }
    }

private:
    bool fill()
    {
        for (;;) {
            const ssize_t n = ::read(0, buffer_.data(), buffer_.size());
            if (n > 0) {
                at_ = 0;
                end_ = std::size_t(n);
                return true;
            }
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
    }

    std::vector<char> buffer_ = std::vector<char>(std::size_t(1) << 20);
    std::size_t at_ = 0;
    std::size_t end_ = 0;
};

// An answer to the program. A program gone meanwhile hears nothing, and
// that is no fault of this process.
void answer(Step step, int libraryError = 0, int systemError = 0, const char* text = "")
{
    std::string out;
    Reply reply;
    reply.step = step;
    reply.libraryError = libraryError;
    reply.systemError = systemError;
    reply.textLength = std::uint32_t(std::strlen(text));
    put(out, reply);
    out += text;
    std::size_t sent = 0;
    while (sent < out.size()) {
        const ssize_t n = ::write(1, out.data() + sent, out.size() - sent);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        sent += std::size_t(n);
    }
}

// A failure told. What this process holds stays as it is (the disk as the
// failure left it, for the program to look at) until the program lets go;
// what it still sends meanwhile is not read.
void told(Input& in, Step step, int libraryError = 0, int systemError = 0, const char* text = "")
{
    answer(step, libraryError, systemError, text);
    in.drain();
}

lxw_format* formatFor(lxw_workbook* book, const Look& look)
{
    lxw_format* f = workbook_add_format(book);
    if (!f)
        return nullptr;
    if (look.bold)
        format_set_bold(f);
    if (look.size > 0)
        format_set_font_size(f, look.size);
    if (look.hasColor)
        format_set_font_color(f, look.color & 0xFFFFFF);
    if (look.horizontal == kLeft)
        format_set_align(f, LXW_ALIGN_LEFT);
    else if (look.horizontal == kCenter)
        format_set_align(f, LXW_ALIGN_CENTER);
    else if (look.horizontal == kRight)
        format_set_align(f, LXW_ALIGN_RIGHT);
    if (look.vertical == kTop)
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
    else if (look.vertical == kMiddle)
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    if (look.wrap)
        format_set_text_wrap(f);
    if (look.numberFormat == kDate)
        format_set_num_format(f, kDateFormat);
    else if (look.numberFormat == kDateTime)
        format_set_num_format(f, kDateTimeFormat);
    return f;
}

class Assembly {
public:
    Assembly(Input& in, lxw_workbook* book, std::vector<lxw_worksheet*> sheets)
        : in_(in), book_(book), sheets_(std::move(sheets)) {}

    // Follows the program's records until the file is put together (0), or
    // a step fails or is not understood (1, told to the program first).
    int run()
    {
        for (;;) {
            std::uint8_t kind = 0;
            if (!in_.get(kind))
                return 0; // the program let go: nothing is put together
            switch (kind) {
            case kLook:
                if (!readLook())
                    return misunderstood();
                break;
            case kNumber:
            case kText:
            case kMoment:
            case kBlank:
                if (!readCell(Record(kind)))
                    return failed_ ? 1 : misunderstood();
                break;
            case kRowsEnd: {
                std::uint32_t sheet = 0;
                if (!in_.get(sheet) || sheet >= sheets_.size())
                    return misunderstood();
                if (!rowsWritten(sheets_[sheet]))
                    return 1;
                break;
            }
            case kWidth: {
                std::uint32_t sheet = 0;
                std::uint16_t column = 0;
                double width = 0;
                if (!in_.get(sheet) || !in_.get(column) || !in_.get(width) || sheet >= sheets_.size())
                    return misunderstood();
                worksheet_set_column(sheets_[sheet], column, column, width, nullptr);
                break;
            }
            case kClose:
                return assemble();
            default:
                return misunderstood();
            }
        }
    }

private:
    bool readLook()
    {
        std::uint32_t number = 0;
        Look look;
        if (!in_.get(number) || !in_.get(look.bold) || !in_.get(look.hasColor) || !in_.get(look.horizontal)
            || !in_.get(look.vertical) || !in_.get(look.wrap) || !in_.get(look.numberFormat) || !in_.get(look.color)
            || !in_.get(look.size) || number != formats_.size())
            return false;
        formats_.push_back(formatFor(book_, look));
        return true;
    }

    bool readCell(Record kind)
    {
        Place at;
        if (!in_.get(at.sheet) || !in_.get(at.row) || !in_.get(at.column) || !in_.get(at.look)
            || at.sheet >= sheets_.size() || at.look >= formats_.size())
            return false;
        lxw_worksheet* sheet = sheets_[at.sheet];
        lxw_format* format = formats_[at.look];
        lxw_error error = LXW_NO_ERROR;
        switch (kind) {
        case kNumber: {
            double value = 0;
            if (!in_.get(value))
                return false;
            error = worksheet_write_number(sheet, at.row, at.column, value, format);
            break;
        }
        case kText: {
            std::uint32_t length = 0;
            if (!in_.get(length) || length > kLongestText)
                return false;
            text_.resize(length);
            if (!in_.read(text_.data(), length))
                return false;
            error = worksheet_write_string(sheet, at.row, at.column, text_.c_str(), format);
            break;
        }
        case kMoment: {
            Moment m;
            if (!in_.get(m.year) || !in_.get(m.month) || !in_.get(m.day) || !in_.get(m.hour) || !in_.get(m.minute)
                || !in_.get(m.second))
                return false;
            lxw_datetime when{m.year, m.month, m.day, m.hour, m.minute, m.second};
            error = worksheet_write_datetime(sheet, at.row, at.column, &when, format);
            break;
        }
        default:
            error = worksheet_write_blank(sheet, at.row, at.column, format);
            break;
        }
        if (error != LXW_NO_ERROR) {
            tell(kCellRefused, error, 0, lxw_strerror(error));
            return false;
        }
        return true;
    }

    // The library writes the rows into its temporary file and does not look
    // whether they got there: a disk that filled is told here, as soon as
    // it happens, rather than at the end of the export.
    bool rowsWritten(lxw_worksheet* sheet)
    {
        std::FILE* rows = sheet->optimize_tmpfile;
        if (!rows || !std::ferror(rows))
            return true;
        errno = 0;
        std::clearerr(rows);
        const int flushed = std::fflush(rows);
        tell(kRowsNotWritten, 0, flushed != 0 ? errno : 0);
        return false;
    }

    // The library closes and frees the workbook whatever the outcome. The
    // rows' temporary files are held open meanwhile (until this process
    // ends): the library lets go of each once it has copied it into the
    // file being put together, and does not look whether that copy got to
    // the disk; the space let go would then take the rest of the file, and
    // a workbook cut short would pass for whole.
    int assemble()
    {
        for (lxw_worksheet* sheet : sheets_)
            if (sheet->optimize_tmpfile)
                (void)::dup(::fileno(sheet->optimize_tmpfile));
        errno = 0;
        const lxw_error error = workbook_close(book_);
        const int systemError = errno;
        if (error != LXW_NO_ERROR) {
            tell(kNotAssembled, error, systemError, lxw_strerror(error));
            return 1;
        }
        answer(kDone);
        return 0;
    }

    int misunderstood()
    {
        tell(kMisunderstood);
        return 1;
    }

    void tell(Step step, int libraryError = 0, int systemError = 0, const char* text = "")
    {
        failed_ = true;
        told(in_, step, libraryError, systemError, text);
    }

    Input& in_;
    lxw_workbook* book_;
    std::vector<lxw_worksheet*> sheets_;
    std::vector<lxw_format*> formats_;
    std::string text_;
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SCRATCH-FOLDER FILE [SHEET-NAME]...\n", argv[0]);
        return 2;
    }
    // A program gone is heard as the end of the input, not as a signal; and
    // one that ends while this works takes this process with it.
    std::signal(SIGPIPE, SIG_IGN);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);

    // The rows go to the library's temporary files in the scratch folder as
    // they come (its constant-memory mode), never all held at once; a
    // system temporary folder may be kept in memory.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = argv[1];
    Input in;
    errno = 0;
    lxw_workbook* book = workbook_new_opt(argv[2], &options);
    if (!book) {
        told(in, kNotCreated, 0, errno);
        return 1;
    }
    std::vector<lxw_worksheet*> sheets;
    for (int i = 3; i < argc; ++i) {
        errno = 0;
        lxw_worksheet* sheet = workbook_add_worksheet(book, argv[i][0] ? argv[i] : nullptr);
        if (!sheet)
            sheet = workbook_add_worksheet(book, nullptr); // a name the format refuses
        if (!sheet || !sheet->optimize_tmpfile) {
            told(in, kSheetNotCreated, 0, errno);
            return 1;
        }
        sheets.push_back(sheet);
    }
    answer(kReady);
    return Assembly(in, book, std::move(sheets)).run();
}
