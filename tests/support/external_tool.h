#pragma once
// Readers we did not write (unrtf, pdftotext, openpyxl …) check what the
// program writes; this runs one and collects what it printed.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testing_support {

struct ToolRun {
    bool started = false; // false when the program is not installed
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                int timeoutMs = 60000);

// A fixture file kept in the source tree under tests/.
QString fixturePath(const QString& relative);

} // namespace testing_support
