#pragma once
// What the parts of the whole-program benchmark share.
#include "support/heap_use.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

struct sqlite3;

namespace fullbench {

// One line of the report: its time (or megabytes), the bare baseline's,
// and the budget (0: shown for information).
struct Linea {
    QString que;
    double valor;
    double bare; // 0: no baseline applies
    double meta;
    const char* unidad = "ms";
};

// ---- child processes (start_children.cpp), each in a process of its own
// so that it meets the program as a user's run does: nothing warm.

// The real start-up on `carpeta`, the category chosen at once, until the
// module form of the Config's start has been activated; then "listo".
int childStart(int& argc, char** argv, const QString& carpeta);
// The bare baseline of a start: the key derived, both databases opened and
// the first contact read.
int childBareStart(const QString& carpeta);
// The five module forms opened one after the other; the resident memory
// with the main window alone and with the five open.
int childMemory(int& argc, char** argv, const QString& carpeta);

// Median wall time, in milliseconds, from launching this executable with
// `args` to its first line of output, over `veces` runs.
double medianLaunchMs(const QStringList& args, int veces);
// The two numbers childMemory prints: megabytes before and after.
bool measureMemory(const QString& carpeta, double* antes, double* despues);

// ---- in this process (forms_bench.cpp): the main window shown over
// `carpeta`, then the module forms and the reminder windows.
void measureForms(const QString& carpeta, std::vector<Linea>& lineas);
// (far_date_bench.cpp) The planner's day box typed to 31/12/9999 and back
// while an activity is added, over the main database at `principal`.
void measureFarDate(const QString& principal, std::vector<Linea>& lineas);
// (range_insert_bench.cpp) A year's range of daily activities stored by the
// planner's OK, beside the same rows inserted by bare SQLCipher.
void measureRangeInsert(const QString& principal, std::vector<Linea>& lineas);

// ---- shared helpers
// Whether a part of the figures is measured in this run: all of them, or
// those named in $BENCH_SOLO (for profiling one, e.g. BENCH_SOLO=catalogue).
bool elegida(const QString& parte);
// Every column of every row the statement gives, the values bound in order
// (numbers as integers, anything else as text; values past the statement's
// parameters are left out).
void readAll(sqlite3* h, const char* sql, const QVariantList& params = {});
// Waits (processing events) until listo() holds, for at most ms.
bool waitFor(const std::function<bool()>& listo, int ms = 5000);
// The process's resident memory (VmRSS), megabytes.
using testing_support::residentMb;

} // namespace fullbench
