/*
 * Holds spreadsheet cells in a per-sheet map keyed by (row, column) and streams them to a
 * WorkbookOutput that the installed workbookWriter() begins lazily. FinishRows locks the rows
 * above a row and hands them over in batches, then erases them from the map. Save hands over every
 * remaining row and finishes the output. setVisible saves each unsaved workbook to a fresh scratch
 * path and opens it. Every failure throws a ClassicError, and a write failure marks the workbook
 * lost so that later writes raise 1004.
 */
#include "platform/services/workbook.h"

#include "platform/classic_error.h"
#include "platform/services/desktop.h"
#include "platform/services/print_service.h"
#include "platform/services/services.h"
#include "platform/services/workbook_template.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

[[noreturn]] void sheetError(const QString& why)
{
    throw ClassicError(kSheetErrorNumber, why);
}

[[noreturn]] void subscriptError()
{
    throw ClassicError(kSubscriptErrorNumber, QStringLiteral("Subscript out of range"));
}

} // namespace

// Any errno not listed here, 0 included, maps to Other.
FileFailure fileFailureOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return FileFailure::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileFailure::NotWritable;
    case EBUSY:
    case ETXTBSY:
        return FileFailure::InUse;
    default:
        return FileFailure::Other;
    }
}

// Setters go through at(), which inserts a default cell when none exists; Value() and Bold() use
// cellAt(), so reading never adds a cell.
SheetCell& CellRef::cell() { return sheet_.at(row_, column_); }

QVariant CellRef::Value() const
{
    const SheetCell* c = sheet_.cellAt(row_, column_);
    return c ? c->value : QVariant();
}

void CellRef::setValue(const QVariant& value) { cell().value = value; }

bool CellRef::Bold() const
{
    const SheetCell* c = sheet_.cellAt(row_, column_);
    return c && c->bold;
}

void CellRef::setBold(bool on) { cell().bold = on; }
void CellRef::setFontColor(const QColor& color) { cell().fontColor = color; }

// The negated test also rejects NaN, because every comparison with NaN is false.
void CellRef::setFontSize(double points)
{
    if (!(points >= 1 && points <= 409))
        sheetError(QStringLiteral("Unable to set the Size property of the Font class"));
    cell().fontSize = points;
}

// Only these four values are accepted; xlCenter is shared with vertical alignment.
void CellRef::setHorizontalAlignment(int alignment)
{
    if (alignment != xlGeneral && alignment != xlLeft && alignment != xlCenter && alignment != xlRight)
        sheetError(QStringLiteral("Unable to set the HorizontalAlignment property of the Range class"));
    cell().horizontalAlignment = alignment;
}

void CellRef::setVerticalAlignment(int alignment)
{
    if (alignment != xlTop && alignment != xlCenter && alignment != xlBottom)
        sheetError(QStringLiteral("Unable to set the VerticalAlignment property of the Range class"));
    cell().verticalAlignment = alignment;
}

void CellRef::setWrapText(bool on) { cell().wrapText = on; }

// For example, after FinishRows(sheet, 257), Cells(256, 1) raises 1004 while Cells(257, 1) still
// works.
CellRef Worksheet::Cells(int row, int column)
{
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        sheetError(QStringLiteral("Application-defined or object-defined error"));
    // A row written to the file already is not there to change: writing
    // into it would be lost without a word.
    if (row < firstOpen_)
        sheetError(QStringLiteral("Row %1 has been written already").arg(row));
    return CellRef(*this, row, column);
}

// operator[] detaches the map before returning, so the pointer it yields belongs to this sheet
// alone, and that is why the shortcut also checks isDetached().
SheetCell& Worksheet::at(int row, int column)
{
    const std::pair<int, int> key{row, column};
    if (lastCell_ && lastKey_ == key && cells_.isDetached())
        return *lastCell_;
    lastCell_ = &cells_[key];
    lastKey_ = key;
    return *lastCell_;
}

const SheetCell* Worksheet::cellAt(int row, int column) const
{
    const auto it = cells_.constFind({row, column});
    return it == cells_.constEnd() ? nullptr : &*it;
}

// NaN fails the negated range test.
void Worksheet::setColumnWidth(int column, double characters)
{
    if (column < 1 || column > kMaxColumns || !(characters >= 0 && characters <= 255))
        sheetError(QStringLiteral("Unable to set the ColumnWidth property of the Range class"));
    widths_[column] = characters;
}

Worksheet& Workbook::Worksheets(int index)
{
    if (index < 1 || index > sheets.size())
        subscriptError();
    return sheets[index - 1];
}

const Worksheet& Workbook::Worksheets(int index) const
{
    if (index < 1 || index > sheets.size())
        subscriptError();
    return sheets[index - 1];
}

// The output is begun on first use. If begin fails, the error names the path the workbook would
// have been shown under.
WorkbookOutput& Workbook::output()
{
    if (lost_)
        sheetError(QStringLiteral("The workbook's file could not be written"));
    if (!output_) {
        QString why;
        std::unique_ptr<WorkbookOutput> out = workbookWriter().begin(*this, &why);
        if (!out)
            fileFailed(freshOutputPath(Name, QStringLiteral("xlsx")), FileFailure::Other, why);
        output_ = std::move(out);
    }
    return *output_;
}

// The file given up: whatever it took (its rows on the way, the space they
// filled) is let go before the person is told, so that the next workbook
// finds the room again.
void Workbook::fileFailed(const QString& path, FileFailure failure, const QString& why)
{
    // lost_ is set first so that any later output() or Save raises 1004 instead of starting a
    // fresh file without the rows already handed over.
    lost_ = true;
    output_.reset();
    throw WorkbookFileError(path, failure, QStringLiteral("Cannot write '%1': %2").arg(path, why));
}

void Workbook::FinishRows(Worksheet& sheet, int row)
{
    // The sheet is matched by address, so a sheet belonging to another workbook, or a copy of one,
    // raises 9.
    int index = 0;
    for (int i = 0; i < sheets.size() && !index; ++i)
        if (&sheets[i] == &sheet)
            index = i + 1;
    if (!index)
        subscriptError();
    // Clamping makes any row past the sheet mean every row, which also forces the final hand-over
    // below.
    row = std::min(row, Worksheet::kMaxRows + 1);
    // Finished rows never reopen, so a lower or equal row does nothing.
    if (row <= sheet.firstOpen_)
        return;
    sheet.firstOpen_ = row;
    // Handed over a few hundred rows at a time: each hand-over has a cost
    // of its own, and a few hundred rows are little memory.
    constexpr int kRowsAtOnce = 256;
    // For example, with handedOver_ at 1, row 200 gives 199 and returns with the rows locked but
    // still in memory; row 257 gives 256 and hands over rows 1 to 256.
    if (row <= Worksheet::kMaxRows && row - sheet.handedOver_ < kRowsAtOnce)
        return;
    QString why;
    WorkbookOutput& out = output();
    if (!out.writeRows(index, sheet, row, &why))
        fileFailed(freshOutputPath(Name, QStringLiteral("xlsx")), out.failure(), why);
    auto& cells = sheet.cells_;
    // Cleared before the erase, because the cached cell may be one of those removed.
    sheet.lastCell_ = nullptr;
    // Removes every key below (row, 0), which is every cell in the rows above row.
    cells.erase(cells.cbegin(), cells.lowerBound({row, 0}));
    sheet.handedOver_ = row;
}

void Workbook::Save(const QString& path)
{
    if (lost_)
        sheetError(QStringLiteral("The workbook's file could not be written"));
    for (Worksheet& sheet : sheets)
        FinishRows(sheet, Worksheet::kMaxRows + 1);
    WorkbookOutput& out = output();
    QString why;
    const bool ok = out.finish(*this, path, &why);
    // Taken before ok is checked, so the list of cut cells is kept even when finishing fails.
    CutCells = out.cutCells();
    if (!ok)
        fileFailed(path, out.failure(), why);
    // After a successful save the output is dropped, and a later output() call begins a new one.
    output_.reset();
}

bool WorkbookWriter::write(const Workbook& book, const QString& path, QString* error)
{
    // Follows the same begin, writeRows, finish sequence in one pass, handing over every row of
    // each sheet at once.
    std::unique_ptr<WorkbookOutput> out = begin(book, error);
    if (!out)
        return false;
    for (int i = 0; i < book.sheets.size(); ++i)
        if (!out->writeRows(i + 1, book.sheets[i], Worksheet::kMaxRows + 1, error))
            return false;
    return out->finish(book, path, error);
}

Workbook& Workbooks::Add()
{
    auto book = std::make_unique<Workbook>();
    // created_ counts Open as well, so Add after one Open names the book "Book2".
    book->Name = QStringLiteral("Book%1").arg(++created_);
    book->sheets.append(Worksheet{});
    books_.push_back(std::move(book));
    return *books_.back();
}

Workbook& Workbooks::Open(const QString& path, bool readOnly)
{
    Q_UNUSED(readOnly); // a template is never written back, whatever the caller asks
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        sheetError(QStringLiteral("'%1' could not be found").arg(path));
    auto book = std::make_unique<Workbook>();
    // completeBaseName strips only the last suffix: "Listado.mes.tpl" gives "Listado.mes".
    book->Name = QFileInfo(path).completeBaseName();
    book->TemplatePath = path;
    book->sheets.append(Worksheet{});
    QString why;
    // On failure the book is dropped before it is counted or stored.
    if (!applyWorkbookTemplate(file.readAll(), *book, &why))
        sheetError(QStringLiteral("'%1': %2").arg(path, why));
    ++created_;
    books_.push_back(std::move(book));
    return *books_.back();
}

Workbook& Workbooks::Item(int index)
{
    if (index < 1 || index > Count())
        subscriptError();
    return *books_[index - 1];
}

void SpreadsheetApplication::setVisible(bool on)
{
    // Set before saving, so if a Save throws the application still counts as visible and the books
    // after it are not written in this call.
    visible_ = on;
    if (!on)
        return;
    for (int i = 1; i <= books_.Count(); ++i) {
        Workbook& book = books_.Item(i);
        // Books already shown are skipped, and SavedPath is set only after Save succeeds, so
        // showing the application again writes no duplicates.
        if (!book.SavedPath.isEmpty())
            continue;
        const QString path = freshOutputPath(book.Name, QStringLiteral("xlsx"));
        book.Save(path);
        book.SavedPath = path;
        // Opened only once the file is complete.
        desktop().openPath(path);
    }
}

} // namespace platform
