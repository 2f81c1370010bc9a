#pragma once
// The movement selection's workbook over ten years, printed as a table of
// its own (export_bench.cpp).
#include <QString>

namespace testing_support {
class FakeServices;
}

// ruta: the main database's path, for the bare baseline.
void medirExportacion(const QString& ruta, testing_support::FakeServices& fakes);
