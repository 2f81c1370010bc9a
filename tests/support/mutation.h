#pragma once
// Random damage to a well-formed input, for the tests that feed the
// program's readers hostile files and texts: a few edits per case, each a
// changed byte, an inserted piece of the format's own syntax, a cut-out
// stretch or a truncation.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QRandomGenerator>
#include <functional>
#include <limits>

namespace testing_support {

inline QByteArray mutated(QByteArray data, QRandomGenerator& random, const QList<QByteArray>& pieces,
                          int maxEdits = 8)
{
    const int edits = 1 + int(random.bounded(maxEdits));
    for (int e = 0; e < edits && !data.isEmpty(); ++e) {
        const int at = int(random.bounded(int(data.size())));
        switch (random.bounded(4)) {
        case 0: data[at] = char(random.bounded(256)); break;
        case 1:
            if (!pieces.isEmpty())
                data.insert(at, pieces.at(int(random.bounded(int(pieces.size())))));
            break;
        case 2: data.remove(at, int(random.bounded(40))); break;
        default: data.truncate(at); break;
        }
    }
    return data;
}

// Runs one case after another, each on a mutation of the next seed, until
// maxCases or the time budget; returns how many ran. A case that crashes
// or hangs fails the test by itself. TALVEN_FUZZ_CASES=N asks for a longer
// run of exactly N cases, without the time budget.
inline int runMutations(const QList<QByteArray>& seeds, const QList<QByteArray>& pieces, quint32 seed,
                        int maxCases, qint64 budgetMs, const std::function<void(const QByteArray&)>& useCase)
{
    if (const int asked = qEnvironmentVariableIntValue("TALVEN_FUZZ_CASES"); asked > 0) {
        maxCases = asked;
        budgetMs = std::numeric_limits<qint64>::max();
    }
    QRandomGenerator random(seed);
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    while (runs < maxCases && clock.elapsed() < budgetMs) {
        useCase(mutated(seeds.at(runs % seeds.size()), random, pieces));
        ++runs;
    }
    return runs;
}

} // namespace testing_support
