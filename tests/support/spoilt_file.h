#pragma once
// A database file spoilt under the program, as a person's disk or another
// program may spoil it.
#include <QString>
#include <QtGlobal>

namespace testing_support {

// Text that is no page of any database, written over the file from the
// byte `from` to its end; the file keeps its size. False when the file
// could not be written.
bool overwriteWithTextFrom(const QString& path, qint64 from);

} // namespace testing_support
