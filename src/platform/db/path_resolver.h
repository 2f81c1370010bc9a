#pragma once
// File names are matched without regard to letter case, as the program asks
// for "GENERAL" meaning "General.mdb" and for "DBTALVEN15" meaning
// "DBTalven15.mdb", on a file system that tells case apart.
#include <QString>

namespace db {

// The existing path that matches path with each component compared without
// regard to case, as the collation compares texts (an exact match wins, then
// the first by name). When no such path exists, returns
// path with as many leading components resolved as exist, so a caller may
// still create the file under the right folder.
QString resolveCaseInsensitive(const QString& path);

} // namespace db
