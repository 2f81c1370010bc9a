#pragma once
// Why a workbook's file could not be written, told so that the person can
// do something about it: free some space, get the folder made writable,
// close the file in the program that holds it. The message itself is the
// program's; this says which file and which of those it was.
#include "platform/classic_error.h"

#include <QString>

namespace platform {

// The number of every failure of a sheet or workbook.
constexpr int kSheetErrorNumber = 1004;

enum class FileFailure {
    Other,       // the system said something else, or nothing
    NoSpace,     // no space left on the device (or over the quota)
    NotWritable, // the folder cannot be written: no permission, read-only
    InUse,       // the file is held by another program
    Unfinished,  // never put together: the process that does it could not
                 // be started, ended part way or stopped answering
};

// What a system error number (errno) says of a file that could not be
// written.
FileFailure fileFailureOf(int systemError);

// A workbook's file that could not be written: the file meant (the name it
// would have been shown under) and why.
class WorkbookFileError : public ClassicError {
public:
    WorkbookFileError(const QString& file, FileFailure why, const QString& description)
        : ClassicError(kSheetErrorNumber, description), file_(file), why_(why) {}
    QString file() const { return file_; }
    FileFailure why() const { return why_; }

private:
    QString file_;
    FileFailure why_;
};

} // namespace platform
