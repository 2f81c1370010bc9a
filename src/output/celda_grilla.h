#pragma once
// What a report grid's cell becomes in a workbook. The grids show amounts
// as "#####0.00" followed by "$" and dates as dd/mm/yyyy; only a text that
// reads whole as one of those is written as a number or a date. Anything
// else is the user's text (a concept "Cuota 10$", a note "12/3 cuotas") and
// is written as it shows, so no text can stop an export. An amount with
// more significant digits than a spreadsheet keeps (15) is written as its
// text, which comes back as it was.
#include <QString>
#include <QVariant>

// A double for an amount, a QDate for a date, the text itself otherwise
// (nothing for an empty text). Amounts are read with either decimal mark,
// so that a grid filled under any locale gives the same workbook. A cell
// the grid holds as a number (`numero`) is also one when its text is a
// plain whole number, such as the "0" of a month no movement reached.
QVariant ValorCeldaGrilla(const QString& texto, bool numero = false);

// Whether an amount's digits ("-1234.50", a dot for the decimal mark) fit
// in a spreadsheet's number: no more than 15 significant digits.
bool ImporteCabeEnHoja(const QString& numero);
