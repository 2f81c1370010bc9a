#pragma once
// The three administration summaries over the benchmark's filled program
// folder, printed as a table of their own (summaries_bench.cpp).
#include <QString>

// ruta: the main database's path, for the bare baselines.
void medirResumenes(const QString& ruta);
