#pragma once
// What the form benchmarks share: the median time of a measured step, with
// a preparing step before each run that is not timed, and a bare SQLCipher
// connection to a program database, keyed and with the engine's text
// functions, for the baselines beside each figure.
#include "platform/db/database.h"

#include <QString>
#include <functional>

class QTemporaryDir;
struct sqlite3;

namespace bench_support {

double medianMs(const std::function<void()>& antes, const std::function<void()>& medir, int veces);

// Read-write, full sync; the caller closes it with sqlite3_close.
sqlite3* abrirBare(const QString& ruta);

// A program folder in dir, made as a first start makes it, set as the
// program folder, its main database handed to llenar; the main database's
// path, or "" (with the reason printed) when the folder cannot be made.
QString carpetaLlena(const QTemporaryDir& dir, const std::function<void(db::Database&)>& llenar);

} // namespace bench_support
