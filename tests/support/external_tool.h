#pragma once
// Readers we did not write (unrtf, pdftotext, openpyxl …) check what the
// program writes; this runs one and collects what it printed.
#include <QByteArray>
#include <QJsonObject>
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

// The cells of a workbook's first sheet as openpyxl reads them: by
// coordinate ("B5"), an object with "value", "type" (the Python type's
// name), "bold", "color", "h" and "v" (alignment). Empty cells are left out
// unless bold. Fails the running test when openpyxl cannot read the file.
QJsonObject workbookCells(const QString& path);

// The cells of a workbook's first sheet as a spreadsheet program reads
// them: by coordinate, an object with "value" and "type", the texts decoded
// by openpyxl's own reading of the format's escapes ("_xHHHH_" is the
// character HHHH, left to right), as Excel and LibreOffice decode them, in
// shared and inline strings alike. openpyxl's plain loading (workbookCells)
// only drops "x005F_" from shared strings and leaves every other escape as
// it stands.
QJsonObject workbookTexts(const QString& path);

// A workbook's XML as Python's zipfile and ElementTree read it: "problems"
// lists each part that is not well-formed and each number written as the
// file format does not take it (a cell's <v>, a width, height, margin or
// font size that is not digits with a dot, such as "7,7109375"); "numbers"
// counts the numbers checked and "fractions" those with a fractional part.
QJsonObject workbookXml(const QString& path);

// The text of a PDF laid out by pdftotext, one entry a page.
QStringList pdfPages(const QString& path);

// A fixture file kept in the source tree under tests/.
QString fixturePath(const QString& relative);

// A file of the source tree ("data/Config", "scripts/install-deps").
QString sourcePath(const QString& relative);

} // namespace testing_support
