#pragma once
// Making a new file that other processes may be making at the same moment
// under the same name: each makes it whole under a name of its own and moves
// it into place only while nothing is there yet, so nobody ever opens half a
// file or has one replaced under them.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace platform {

// A name beside path, in the same folder (so a move stays on one file
// system), for a file still being made.
QString temporaryNameBeside(const QString& path);

// Moves the finished file `from` to `to` only when `to` does not exist, in
// one step. False when `to` was already there (and `from` is left as it
// was) or the move failed.
bool moveIntoPlaceIfAbsent(const QString& from, const QString& to);

enum class NewFileResult { Created, AlreadyThere, Failed };

// Writes contents to a new file at path, with these permissions, made
// whole and flushed to disk under a temporary name before it takes its name.
// A file already at path is never touched: AlreadyThere, also when another
// process put it there while this one was writing. Failed leaves nothing
// behind; the reason, in English, goes to *error.
NewFileResult createFileIfAbsent(const QString& path, const QByteArray& contents, QFileDevice::Permissions permissions,
                                 QString* error = nullptr);

} // namespace platform
