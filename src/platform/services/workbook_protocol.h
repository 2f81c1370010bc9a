#pragma once
// What the program and the process that puts its workbooks together
// (talven_xlsx, built beside the program) say to each other over the one
// socket between them. The process is started with the scratch folder for
// its temporary files, the file to write and the sheets' names; it answers
// kReady once the workbook and its sheets exist. The program then sends
// records, each a kind byte and its fields: the looks of cells as they are
// first used, the cells of each sheet from the top, an end of rows after
// each batch (the process then tells whether they failed to reach its
// temporary files), the column widths, and kClose, at which the process
// puts the file together and answers kDone. A step that fails is answered
// at once with what failed; the process then keeps what it holds as the
// failure left it (for the program to look at the disk), and drops what
// the program still sends, until the program lets go of the socket or ends
// it. A program that
// lets go of the socket before kClose has nothing put together. Both ends
// are built together for one machine: numbers travel in its own byte
// order.
//
// No Qt here: the process is a small program of its own.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace platform::workbook_protocol {

// The records the program sends.
enum Record : std::uint8_t {
    kLook = 'L',    // u32 look number, Look
    kNumber = 'N',  // Place, double
    kText = 'T',    // Place, u32 length, that many bytes of UTF-8
    kMoment = 'M',  // Place, Moment
    kBlank = 'B',   // Place
    kRowsEnd = 'E', // u32 sheet: the rows sent so far are to be on the disk
    kWidth = 'W',   // u32 sheet, u16 column, double characters
    kClose = 'Z',   // the file is to be put together
};

enum Horizontal : std::uint8_t { kGeneral, kLeft, kCenter, kRight };
enum Vertical : std::uint8_t { kBottom, kTop, kMiddle };
enum NumberFormat : std::uint8_t { kNoFormat, kDate, kDateTime };

// What one cell needs of a format; equal looks share one format.
struct Look {
    std::uint8_t bold = 0;
    std::uint8_t hasColor = 0;
    std::uint8_t horizontal = kGeneral;
    std::uint8_t vertical = kBottom;
    std::uint8_t wrap = 0;
    std::uint8_t numberFormat = kNoFormat;
    std::uint32_t color = 0; // 0xRRGGBB
    double size = 0;         // 0: the sheet's standard size
    bool operator==(const Look&) const = default;
};

// Where a cell goes: sheet from 0, row and column from 0, as the library
// counts them, and the number of its look.
struct Place {
    std::uint32_t sheet = 0;
    std::uint32_t row = 0;
    std::uint16_t column = 0;
    std::uint32_t look = 0;
};

struct Moment {
    std::int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
};

// What the process answers.
enum Step : std::int32_t {
    kReady = 1,          // the workbook and its sheets exist
    kDone = 2,           // the file is complete
    kNotCreated = 3,     // the workbook could not be created
    kSheetNotCreated = 4, // a sheet's temporary file could not be created
    kCellRefused = 5,    // the library refused a cell (its reason in the text)
    kRowsNotWritten = 6, // the rows did not reach the temporary file
    kNotAssembled = 7,   // the file could not be put together
    kMisunderstood = 8,  // a record it could not read
};

// An answer: its fields, then textLength bytes of the library's own words.
struct Reply {
    std::int32_t step = 0;
    std::int32_t libraryError = 0; // the library's error number, 0 for none
    std::int32_t systemError = 0;  // errno, 0 when the system named nothing
    std::uint32_t textLength = 0;
};

// Fields appended to a buffer (QByteArray or std::string) as they lie in
// memory.
template <typename Buffer, typename T>
void put(Buffer& out, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename Buffer>
void putLook(Buffer& out, std::uint32_t number, const Look& look)
{
    put(out, kLook);
    put(out, number);
    put(out, look.bold);
    put(out, look.hasColor);
    put(out, look.horizontal);
    put(out, look.vertical);
    put(out, look.wrap);
    put(out, look.numberFormat);
    put(out, look.color);
    put(out, look.size);
}

template <typename Buffer>
void putPlace(Buffer& out, Record kind, const Place& place)
{
    put(out, kind);
    put(out, place.sheet);
    put(out, place.row);
    put(out, place.column);
    put(out, place.look);
}

} // namespace platform::workbook_protocol
