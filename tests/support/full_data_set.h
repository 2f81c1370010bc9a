#pragma once
// The whole program at full size: the program folder talven_demo --completa
// makes (10,000 contacts in General, 2,000 in Trabajo, 100,000 activities,
// 5,000 anniversaries, 100,000 movements, 20,000 materials), made once and
// kept under the build folder, keyed by the generator's seed, its version
// and the day (the rows are spread around today). Each run works on a copy,
// so nothing a run writes reaches the next one.
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace full_data {

constexpr quint32 kSemilla = 2026;

struct WorkingFolder {
    QTemporaryDir dir;
    QString carpeta; // ends in "/"
    QString principal;
    QString general;
};

// The kept folder, made first when missing (the making is not timed and is
// reported on stderr); "" with the reason printed when it cannot be made.
QString keptFolder();

// A fresh copy of the kept folder, with the program's Config starting the
// module `inicio` (1 to 5) after the category is chosen; null on failure.
std::unique_ptr<WorkingFolder> workingCopy(int inicio = 1);

// A program built beside the tests ("talven", "talven_demo").
QString builtProgram(const QString& name);

// Rewrites the "Inicio=" line of a program folder's Config.
bool setStartModule(const QString& carpeta, int inicio);

} // namespace full_data
