/*
 * Reads a JSON workbook descriptor and applies it to the workbook's first worksheet: its name,
 * sheet-wide wrapping, column widths, then each listed cell's value, font and alignment. Cell
 * names such as "B12" become row and column numbers, the letters read in base 26. A bad column or
 * cell name stops with the reason in `error`, but whatever was already applied to the sheet stays.
 */
#include "platform/services/workbook_template.h"

#include "platform/services/workbook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace platform {
namespace {

// "A" -> 1, "AB" -> 28; 0 for anything that is no column name.
int columnNumber(const QString& letters)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{1,3}$"));
    if (!pattern.match(letters).hasMatch())
        return 0;
    int column = 0;
    for (const QChar c : letters) {
        // Base 26 with A as 1: "AB" gives 0*26+1 = 1, then 1*26+2 = 28. Checking after each letter
        // rejects a column past the sheet's limit.
        column = column * 26 + (c.toUpper().unicode() - 'A' + 1);
        if (column > Worksheet::kMaxColumns)
            return 0;
    }
    return column;
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool applyCell(const QJsonObject& cellDesc, Worksheet& sheet, QString* error)
{
    int row = 0;
    int column = 0;
    const QString name = cellDesc.value(QStringLiteral("cell")).toString();
    if (!parseCellName(name, row, column))
        return fail(error, QStringLiteral("The template names no cell \"%1\"").arg(name));
    CellRef cell = sheet.Cells(row, column);
    // When both "text" and "number" are given, the text wins; a non-number "number" leaves the
    // value as it was.
    if (cellDesc.contains(QStringLiteral("text")))
        cell.setValue(cellDesc.value(QStringLiteral("text")).toString());
    else if (cellDesc.value(QStringLiteral("number")).isDouble())
        cell.setValue(cellDesc.value(QStringLiteral("number")).toDouble());
    // A missing "bold" reads as false, so bold is always set, on or off.
    cell.setBold(cellDesc.value(QStringLiteral("bold")).toBool());
    if (cellDesc.value(QStringLiteral("size")).isDouble())
        cell.setFontSize(cellDesc.value(QStringLiteral("size")).toDouble());
    // A missing or unreadable color gives an invalid QColor, leaving the font color unchanged.
    const QColor color(cellDesc.value(QStringLiteral("color")).toString());
    if (color.isValid())
        cell.setFontColor(color);
    const QString align = cellDesc.value(QStringLiteral("align")).toString();
    if (align == QLatin1String("left"))
        cell.setHorizontalAlignment(xlLeft);
    else if (align == QLatin1String("center"))
        cell.setHorizontalAlignment(xlCenter);
    else if (align == QLatin1String("right"))
        cell.setHorizontalAlignment(xlRight);
    return true;
}

} // namespace

bool parseCellName(const QString& name, int& row, int& column)
{
    // The row cannot start with 0, and at most seven digits keep toInt within range.
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]{1,3})([1-9][0-9]{0,6})$"));
    const auto m = pattern.match(name.trimmed());
    if (!m.hasMatch())
        return false;
    column = columnNumber(m.captured(1));
    row = m.captured(2).toInt();
    // Row and column are written even when false is returned.
    return column >= 1 && row <= Worksheet::kMaxRows;
}

bool applyWorkbookTemplate(const QByteArray& descriptor, Workbook& book, QString* error)
{
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(descriptor, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return fail(error, QStringLiteral("The file is not a workbook template"));
    const QJsonObject root = doc.object();
    // Only the first sheet is filled.
    Worksheet& sheet = book.Worksheets(1);
    const QString sheetName = root.value(QStringLiteral("sheet")).toString().trimmed();
    if (!sheetName.isEmpty())
        sheet.Name = sheetName.left(31);
    sheet.setWrapText(root.value(QStringLiteral("wrap")).toBool());
    const QJsonObject columns = root.value(QStringLiteral("columns")).toObject();
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        const int column = columnNumber(it.key());
        if (column < 1 || !it.value().isDouble())
            return fail(error, QStringLiteral("The template names no column \"%1\"").arg(it.key()));
        sheet.setColumnWidth(column, it.value().toDouble());
    }
    // An entry that is not an object has no "cell" name, so it fails.
    for (const QJsonValue cell : root.value(QStringLiteral("cells")).toArray())
        if (!applyCell(cell.toObject(), sheet, error))
            return false;
    return true;
}

} // namespace platform
