#pragma once
// Workbook templates are our own small descriptors, JSON text in a file
// that keeps the name the program looks for (say "Contactos.xls"):
//
//   {
//     "sheet": "Contactos",                  name of the first sheet
//     "wrap": false,                         text wrapping of the whole sheet
//     "columns": { "A": 8, "B": 32 },        column widths in characters
//     "cells": [                             a title block, column titles …
//       { "cell": "B2", "text": "Agenda", "bold": true, "size": 14,
//         "color": "#30802e", "align": "center" },
//       { "cell": "H2", "number": 1.5 }
//     ]
//   }
//
// Every key is optional. Anything else in the file makes it no template.
#include <QByteArray>
#include <QString>

namespace platform {

class Workbook;

// Fills a new workbook from a descriptor; false with the reason otherwise.
bool applyWorkbookTemplate(const QByteArray& descriptor, Workbook& book, QString* error);

// "B12" -> row 12, column 2; false for anything else.
bool parseCellName(const QString& name, int& row, int& column);

} // namespace platform
