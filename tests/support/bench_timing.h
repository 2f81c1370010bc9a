#pragma once
// What the form benchmarks share: the program they run in, the median time
// of a measured step, with a preparing step before each run that is not
// timed, a bare SQLCipher connection to a program database, keyed and with
// the engine's text functions, for the baselines beside each figure, and
// the table the figures are printed in.
#include "platform/db/database.h"
#include "support/fake_services.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class QApplication;
class QTemporaryDir;
struct sqlite3;

namespace bench_support {

// What every benchmark's main() starts with and ends with: the offscreen
// platform (unless another one was asked for), the application, and the
// fake services, with information boxes accepted; at the end every form
// still loaded is unloaded, the last first.
class BenchProgram {
public:
    BenchProgram(int& argc, char** argv);
    ~BenchProgram();
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    testing_support::FakeServices& fakes() { return *fakes_; }

private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<testing_support::FakeServices> fakes_;
};

// The frame's procedures and the module's (each registration function
// called once) registered, the category GENERAL chosen and the main
// window shown, as a user meets them after the start.
void showMainWindow(std::initializer_list<void (*)()> registrations);

// One printed figure: its time, the bare baseline's and the goal (0: a
// figure shown for information, with no goal).
struct Figure {
    const char* what;
    double ms;
    double bare;
    double goal;
};

// The figures as a table: each with its ratio to the baseline and whether
// it meets its goal. formColumn heads the column of the form's times.
void printFigures(const char* formColumn, std::initializer_list<Figure> figures);

double medianMs(const std::function<void()>& antes, const std::function<void()>& medir, int veces);

// Read-write, full sync; the caller closes it with sqlite3_close.
sqlite3* abrirBare(const QString& ruta);

// A program folder in dir, made as a first start makes it, set as the
// program folder, its main database handed to llenar; the main database's
// path, or "" (with the reason printed) when the folder cannot be made.
QString carpetaLlena(const QTemporaryDir& dir, const std::function<void(db::Database&)>& llenar);

} // namespace bench_support
