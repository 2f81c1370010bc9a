#pragma once
// Spreadsheets in the terms the program's export code was written against:
// an application object holds workbooks (added new, or opened from a
// template), a workbook holds sheets, a sheet holds cells addressed by row
// and column from 1, each with a value and a format. A workbook of a
// hundred thousand rows is never held whole: the program tells the
// workbook when the rows above the one it writes are final, and those go
// to a file being written and leave memory (FinishRows), so a sheet is
// filled from top to bottom. Making the application visible writes what is
// left, puts the complete .xlsx file into the scratch folder and opens it
// with the desktop's spreadsheet program, as a spreadsheet window would
// appear; a workbook that is never shown leaves no file behind.
//
// Templates are our own small descriptors (see workbook_template.h).
// Failures raise ClassicError: 1004 for a cell outside the sheet or in a
// row already finished, a template that cannot be read or a workbook that
// cannot be written (a WorkbookFileError, naming the file and why), 9 for a
// workbook or sheet number that does not exist. A workbook whose file could
// not be written lets go of everything the file took, so the space it held
// is free again for the next one.
#include "platform/services/workbook_failure.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <memory>
#include <optional>

namespace platform {

// Alignment values with their classic numbers.
enum SheetAlignment : int {
    xlGeneral = 1,
    xlLeft = -4131,
    xlCenter = -4108,
    xlRight = -4152,
    xlTop = -4160,
    xlBottom = -4107,
};

constexpr int kSubscriptErrorNumber = 9;

struct SheetCell {
    // QString, a number (double or int), QDate, QDateTime, or nothing.
    QVariant value;
    bool bold = false;
    double fontSize = 0;                // 0: the sheet's standard size
    QColor fontColor;                   // invalid: automatic
    int horizontalAlignment = xlGeneral;
    int verticalAlignment = xlBottom;
    std::optional<bool> wrapText;       // unset: as the whole sheet says
    bool operator==(const SheetCell&) const = default;
};

class Worksheet;
class WorkbookOutput;

// One cell of a sheet, as Cells(row, column) gives it.
class CellRef {
public:
    CellRef(Worksheet& sheet, int row, int column) : sheet_(sheet), row_(row), column_(column) {}
    QVariant Value() const;
    void setValue(const QVariant& value);
    bool Bold() const;
    void setBold(bool on);
    void setFontColor(const QColor& color);
    void setFontSize(double points);
    void setHorizontalAlignment(int alignment);
    void setVerticalAlignment(int alignment);
    void setWrapText(bool on);

private:
    SheetCell& cell();
    Worksheet& sheet_;
    int row_;
    int column_;
};

class Worksheet {
public:
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;

    QString Name = QStringLiteral("Sheet1");

    // Raises 1004 for a row or column outside the sheet, or a row that
    // has gone to the file already (see Workbook::FinishRows).
    CellRef Cells(int row, int column);
    // The cells written and not yet finished, by (row, column).
    const QMap<std::pair<int, int>, SheetCell>& cells() const { return cells_; }
    // The first row that can still be written.
    int FirstOpenRow() const { return firstOpen_; }
    const SheetCell* cellAt(int row, int column) const;

    // Text wrapping of every cell that does not say otherwise.
    bool WrapText() const { return wrapAll_; }
    void setWrapText(bool on) { wrapAll_ = on; }
    // Column widths in characters, by column number.
    void setColumnWidth(int column, double characters);
    const QMap<int, double>& columnWidths() const { return widths_; }

private:
    friend class CellRef;
    friend class Workbook;
    SheetCell& at(int row, int column);
    QMap<std::pair<int, int>, SheetCell> cells_;
    // The cell reached last: a program sets a cell's value and each of its
    // formats in turn, and the cell is looked up once for all of them.
    // Forgotten when rows leave; trusted only while no copy of the sheet
    // shares the cells.
    std::pair<int, int> lastKey_{0, 0};
    SheetCell* lastCell_ = nullptr;
    QMap<int, double> widths_;
    bool wrapAll_ = false;
    int firstOpen_ = 1;  // rows above are final
    int handedOver_ = 1; // rows above have gone to the file
};

class Workbook {
public:
    QString Name;          // the file name it is shown under, without extension
    QString TemplatePath;  // the template it was made from, if any
    QList<Worksheet> sheets;
    // Sheets from 1; raises 9 for a number that does not exist.
    Worksheet& Worksheets(int index);
    const Worksheet& Worksheets(int index) const;
    int SheetCount() const { return sheets.size(); }
    // Where it was written when the application was shown ("" before).
    QString SavedPath;
    // The cells whose text was longer than a cell holds and was cut to
    // fit, as "H15", in the order written.
    QStringList CutCells;

    // The rows of `sheet` above `row` are final: they are written to the
    // workbook's file now and leave memory; a cell of theirs can no longer
    // be changed. Raises a WorkbookFileError when the file cannot be
    // written, naming the file the workbook would have been shown as.
    void FinishRows(Worksheet& sheet, int row);
    // Every row finished and the complete file put at path. Raises a
    // WorkbookFileError naming path when it cannot be written; a workbook
    // whose file failed once has lost the rows that went to it, and raises
    // 1004 from then on.
    void Save(const QString& path);

private:
    WorkbookOutput& output();
    [[noreturn]] void fileFailed(const QString& path, FileFailure failure, const QString& why);
    bool lost_ = false;
    // The file being written, from the first rows finished on; shared, so
    // that a copy of the workbook (as a test keeps one) stays a value.
    std::shared_ptr<WorkbookOutput> output_;
};

class Workbooks {
public:
    // A new workbook with one empty sheet.
    Workbook& Add();
    // A new workbook made from a template descriptor. Templates are always
    // read-only: the file itself is never written. Raises 1004 when the
    // file is missing or is not a template.
    Workbook& Open(const QString& path, bool readOnly = true);
    // Workbooks from 1; raises 9 for a number that does not exist.
    Workbook& Item(int index);
    int Count() const { return int(books_.size()); }

private:
    std::vector<std::unique_ptr<Workbook>> books_;
    int created_ = 0;
};

class SpreadsheetApplication {
public:
    Workbooks& workbooks() { return books_; }
    bool Visible() const { return visible_; }
    // Showing writes each workbook not yet written into the scratch folder
    // and opens it with the desktop. Raises 1004 when one cannot be written.
    void setVisible(bool on);

private:
    Workbooks books_;
    bool visible_ = false;
};

// One workbook on its way to a file: its cells are handed over a row at a
// time from the top, and only then is the file put in its place. Dropped
// before that, it leaves no file behind and nothing open. Each step is
// false, with the reason in *error, when the file cannot be written.
class WorkbookOutput {
public:
    virtual ~WorkbookOutput() = default;
    // The cells of sheet number `index` (from 1) in rows before `row`, all
    // below the rows handed over before.
    virtual bool writeRows(int index, const Worksheet& sheet, int row, QString* error) = 0;
    // The file complete, with the sheets' column widths, at path.
    virtual bool finish(const Workbook& book, const QString& path, QString* error) = 0;
    // Cells whose text was cut to what a cell holds, as "H15".
    virtual QStringList cutCells() const { return {}; }
    // The system's error number (errno) of the step that failed; 0 when
    // it is not known.
    virtual int systemError() const { return 0; }
    // Why the step failed, as the person is told.
    virtual FileFailure failure() const { return fileFailureOf(systemError()); }
};

// The seam: writing a workbook as an .xlsx file.
class WorkbookWriter {
public:
    virtual ~WorkbookWriter() = default;
    // A file for the workbook, with its sheets named as the book's are.
    virtual std::unique_ptr<WorkbookOutput> begin(const Workbook& book, QString* error) = 0;
    // The whole workbook at once. False with the reason in *error when the
    // file cannot be written; no partial file is left behind.
    bool write(const Workbook& book, const QString& path, QString* error);
};

// The files are put together by a process of their own, which is ended,
// and its workbook told as unfinished, when it leaves a step unanswered for
// `longestWait`: far beyond what the largest workbook takes.
class XlsxWorkbookWriter : public WorkbookWriter {
public:
    explicit XlsxWorkbookWriter(std::chrono::milliseconds longestWait = std::chrono::minutes(5))
        : longestWait_(longestWait) {}
    std::unique_ptr<WorkbookOutput> begin(const Workbook& book, QString* error) override;

private:
    std::chrono::milliseconds longestWait_;
};

} // namespace platform
