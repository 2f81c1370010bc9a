// Workbooks: the sheet model, templates, showing through the seam, and the
// real .xlsx read back by openpyxl.
#include "platform/services/services.h"
#include "platform/services/workbook.h"
#include "platform/services/workbook_template.h"
#include "support/child_processes.h"
#include "support/classic_error_of.h"
#include "support/external_tool.h"
#include "support/fake_services.h"
#include "support/open_files.h"
#include "support/program_folder_fixture.h"
#include "support/small_disk.h"
#include "support/spanish_c_locale.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <clocale>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace platform;
using testing_support::FakeServices;
using testing_support::runTool;

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

const QByteArray kTemplate = R"({
  "sheet": "Contactos",
  "wrap": true,
  "columns": { "A": 7, "B": 32 },
  "cells": [ { "cell": "B2", "text": "TALVEN-H", "bold": true, "size": 16, "color": "#30802e", "align": "center" },
             { "cell": "H3", "number": 2.5 } ]
})";

} // namespace

TEST(Workbook, CellsHoldValuesAndFormatsAndRefusePlacesOutsideTheSheet)
{
    Worksheet sheet;
    sheet.Cells(10, 2).setValue(QStringLiteral("Contactos"));
    sheet.Cells(10, 2).setBold(true);
    sheet.Cells(22, 3).setFontColor(QColor(36, 71, 128));
    sheet.Cells(22, 3).setHorizontalAlignment(xlRight);
    sheet.Cells(14, 1).setVerticalAlignment(xlTop);
    EXPECT_EQ(sheet.Cells(10, 2).Value(), QVariant(QStringLiteral("Contactos")));
    EXPECT_TRUE(sheet.Cells(10, 2).Bold());
    EXPECT_FALSE(sheet.Cells(99, 9).Value().isValid()) << "reading a cell does not create it";
    EXPECT_EQ(sheet.cells().size(), 3);
    EXPECT_EQ(sheet.cellAt(22, 3)->horizontalAlignment, xlRight);

    for (auto [row, column] : {std::pair{0, 1}, {1, 0}, {-3, 2}, {Worksheet::kMaxRows + 1, 1}, {1, Worksheet::kMaxColumns + 1}})
        EXPECT_EQ(classicErrorOf([&] { sheet.Cells(row, column); }), kSheetErrorNumber) << row << "," << column;
    EXPECT_EQ(classicErrorOf([&] { sheet.Cells(1, 1).setHorizontalAlignment(7); }), kSheetErrorNumber);
    EXPECT_EQ(classicErrorOf([&] { sheet.Cells(1, 1).setVerticalAlignment(xlLeft); }), kSheetErrorNumber);

    SpreadsheetApplication app;
    EXPECT_EQ(classicErrorOf([&] { app.workbooks().Item(1); }), kSubscriptErrorNumber) << "no workbook yet";
    Workbook& book = app.workbooks().Add();
    EXPECT_EQ(&app.workbooks().Item(1), &book);
    EXPECT_EQ(classicErrorOf([&] { book.Worksheets(2); }), kSubscriptErrorNumber);
}

// A cell reached again and again (its value, then each format) is found
// once; a copy of the sheet (as a test's fake keeps one) still keeps cells
// of its own, whichever of the two is written next.
TEST(Workbook, ACopyOfASheetKeepsItsOwnCells)
{
    Worksheet sheet;
    sheet.Cells(1, 1).setValue(QStringLiteral("a"));
    Worksheet copy = sheet;
    sheet.Cells(1, 1).setBold(true);
    copy.Cells(1, 1).setValue(QStringLiteral("b"));
    EXPECT_FALSE(copy.cellAt(1, 1)->bold);
    EXPECT_EQ(sheet.cellAt(1, 1)->value, QVariant(QStringLiteral("a")));
    EXPECT_TRUE(sheet.cellAt(1, 1)->bold);
    Worksheet later = copy;
    copy.Cells(1, 1).setValue(QStringLiteral("c"));
    EXPECT_EQ(later.cellAt(1, 1)->value, QVariant(QStringLiteral("b")));
    EXPECT_EQ(copy.cellAt(1, 1)->value, QVariant(QStringLiteral("c")));
}

TEST(Workbook, ATemplateDescriptorMakesTheNewWorkbookAndIsNeverWritten)
{
    FakeServices fakes;
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("Contactos.xls"), kTemplate);
    SpreadsheetApplication app;
    Workbook& book = app.workbooks().Open(path, true);
    EXPECT_EQ(book.Name, QStringLiteral("Contactos"));
    Worksheet& sheet = book.Worksheets(1);
    EXPECT_EQ(sheet.Name, QStringLiteral("Contactos"));
    EXPECT_TRUE(sheet.WrapText());
    EXPECT_EQ(sheet.columnWidths().value(2), 32);
    const SheetCell* title = sheet.cellAt(2, 2);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->value, QVariant(QStringLiteral("TALVEN-H")));
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->fontSize, 16);
    EXPECT_EQ(title->fontColor, QColor(48, 128, 46));
    EXPECT_EQ(title->horizontalAlignment, xlCenter);
    EXPECT_EQ(sheet.cellAt(3, 8)->value.toDouble(), 2.5);

    sheet.Cells(10, 2).setValue(QStringLiteral("escrito"));
    app.setVisible(true);
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), kTemplate);
}

TEST(Workbook, WhatIsNoTemplateIsRefused)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"binario.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00", 10)},
        {"roto.xls", "{ \"sheet\": "},
        {"lista.xls", "[1, 2]"},
        {"celda.xls", R"({"cells": [{"cell": "ZZZZ1", "text": "x"}]})"},
        {"columna.xls", R"({"columns": {"A1": 3}})"},
        {"ancho.xls", R"({"columns": {"A": 999}})"},
    };
    SpreadsheetApplication app;
    for (const Case& c : cases) {
        const QString path = writeFile(dir, QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(classicErrorOf([&] { app.workbooks().Open(path); }), kSheetErrorNumber) << c.name;
    }
    EXPECT_EQ(classicErrorOf([&] { app.workbooks().Open(dir.filePath(QStringLiteral("falta.xls"))); }),
              kSheetErrorNumber);
    EXPECT_EQ(app.workbooks().Count(), 0) << "a refused template adds no workbook";
}

TEST(Workbook, ShowingWritesEachWorkbookOnceUnderAFreshNameAndOpensIt)
{
    FakeServices fakes;
    QTemporaryDir dir;
    const QString before = scratchFolder();
    setScratchFolder(dir.filePath(QStringLiteral("Temp")));
    const QString path = writeFile(dir, QStringLiteral("Contactos.xls"), kTemplate);

    // A workbook whose file fails has lost the rows that went to it: it is
    // never shown, not even half, however often it is asked to.
    SpreadsheetApplication failing;
    failing.workbooks().Add().Worksheets(1).Cells(10, 2).setValue(QStringLiteral("perdido"));
    fakes.workbooks.setFailing(true);
    EXPECT_EQ(classicErrorOf([&] { failing.setVisible(true); }), kSheetErrorNumber);
    fakes.workbooks.setFailing(false);
    EXPECT_EQ(classicErrorOf([&] { failing.setVisible(true); }), kSheetErrorNumber);
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("open")), 0) << "nothing is shown when writing fails";
    EXPECT_TRUE(fakes.workbooks.written().isEmpty());

    SpreadsheetApplication first;
    first.workbooks().Open(path).Worksheets(1).Cells(10, 2).setValue(QStringLiteral("uno"));
    first.workbooks().Add();
    first.setVisible(true);
    first.setVisible(true); // already written: not again
    ASSERT_EQ(fakes.workbooks.written().size(), 2);
    EXPECT_EQ(fakes.workbooks.written()[0].path, scratchFolder() + QStringLiteral("Contactos.xlsx"));
    EXPECT_EQ(fakes.workbooks.written()[1].path, scratchFolder() + QStringLiteral("Book2.xlsx"));
    EXPECT_EQ(fakes.workbooks.written()[0].book.Worksheets(1).cellAt(10, 2)->value, QVariant(QStringLiteral("uno")));
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("open")), 2);

    // A file of the same name already there (still open in the user's
    // spreadsheet program, say) is left alone.
    QFile(scratchFolder() + QStringLiteral("Contactos.xlsx")).open(QIODevice::WriteOnly);
    SpreadsheetApplication second;
    second.workbooks().Open(path);
    second.setVisible(true);
    EXPECT_EQ(fakes.workbooks.written().last().path, scratchFolder() + QStringLiteral("Contactos (2).xlsx"));
    setScratchFolder(before);
}

TEST(Workbook, TheRealWriterIsReadBackByOpenpyxl)
{
    QTemporaryDir dir;
    SpreadsheetApplication app;
    Workbook& book = app.workbooks().Open(writeFile(dir, QStringLiteral("Consultas.xls"), kTemplate));
    Worksheet& sheet = book.Worksheets(1);
    sheet.setWrapText(false);
    sheet.Cells(10, 2).setValue(QStringLiteral("Señora Muñoz"));
    sheet.Cells(10, 2).setBold(true);
    sheet.Cells(10, 10).setValue(QDate(2004, 3, 25));
    sheet.Cells(11, 10).setValue(QStringLiteral("14:05:09"));
    sheet.Cells(14, 1).setValue(1234.5);
    sheet.Cells(14, 1).setHorizontalAlignment(xlCenter);
    sheet.Cells(14, 1).setVerticalAlignment(xlTop);
    sheet.Cells(15, 3).setValue(7);
    sheet.Cells(21, 1).setValue(QStringLiteral("Mov.Consult.:"));
    sheet.Cells(21, 1).setFontColor(QColor(48, 128, 46));
    sheet.Cells(21, 1).setHorizontalAlignment(xlLeft);
    sheet.Cells(21, 3).setFontColor(QColor(36, 71, 128));
    sheet.Cells(21, 3).setHorizontalAlignment(xlRight);
    sheet.Cells(21, 3).setValue(QStringLiteral("3"));
    sheet.Cells(22, 4).setWrapText(true);
    sheet.Cells(22, 4).setValue(QStringLiteral("texto largo que se parte"));
    sheet.Cells(23, 5).setBold(true); // a format without a value

    const QString out = dir.filePath(QStringLiteral("libro.xlsx"));
    XlsxWorkbookWriter writer;
    QString error;
    ASSERT_TRUE(writer.write(book, out, &error)) << error.toStdString();

    const char* script = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
out = {"title": ws.title, "widthB": ws.column_dimensions["B"].width, "cells": {}}
for row in ws.iter_rows():
    for c in row:
        if c.value is None and not c.font.b:
            continue
        out["cells"][c.coordinate] = {
            "value": str(c.value), "type": type(c.value).__name__, "bold": bool(c.font.b),
            "color": c.font.color.rgb if c.font.color is not None and c.font.color.type == "rgb" else None,
            "size": c.font.sz, "h": c.alignment.horizontal, "v": c.alignment.vertical, "wrap": bool(c.alignment.wrap_text)}
print(json.dumps(out))
)";
    // Debian's own python carries python3-openpyxl, whatever else is on PATH.
    const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
    const auto run = runTool(python, {QStringLiteral("-c"), QString::fromLatin1(script), out});
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString() << "\nis python3-openpyxl installed? (scripts/install-deps)";
    const QJsonObject got = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(got.value("title").toString(), QStringLiteral("Contactos"));
    EXPECT_NEAR(got.value("widthB").toDouble(), 32, 1.0);
    const QJsonObject cells = got.value("cells").toObject();
    auto cell = [&](const char* name) { return cells.value(QLatin1String(name)).toObject(); };

    EXPECT_EQ(cell("B2").value("value").toString(), QStringLiteral("TALVEN-H"));
    EXPECT_EQ(cell("B2").value("size").toDouble(), 16);
    EXPECT_EQ(cell("B2").value("color").toString(), QStringLiteral("FF30802E"));
    EXPECT_EQ(cell("B2").value("h").toString(), QStringLiteral("center"));
    EXPECT_EQ(cell("B10").value("value").toString(), QStringLiteral("Señora Muñoz"));
    EXPECT_EQ(cell("B10").value("type").toString(), QStringLiteral("str"));
    EXPECT_TRUE(cell("B10").value("bold").toBool());
    EXPECT_EQ(cell("J10").value("type").toString(), QStringLiteral("datetime"));
    EXPECT_TRUE(cell("J10").value("value").toString().startsWith(QStringLiteral("2004-03-25")));
    EXPECT_EQ(cell("J11").value("type").toString(), QStringLiteral("str"));
    EXPECT_EQ(cell("A14").value("type").toString(), QStringLiteral("float"));
    EXPECT_EQ(cell("A14").value("value").toString(), QStringLiteral("1234.5"));
    EXPECT_EQ(cell("A14").value("h").toString(), QStringLiteral("center"));
    EXPECT_EQ(cell("A14").value("v").toString(), QStringLiteral("top"));
    EXPECT_EQ(cell("C15").value("value").toString(), QStringLiteral("7"));
    EXPECT_EQ(cell("A21").value("color").toString(), QStringLiteral("FF30802E"));
    EXPECT_EQ(cell("A21").value("h").toString(), QStringLiteral("left"));
    EXPECT_EQ(cell("C21").value("color").toString(), QStringLiteral("FF244780"));
    EXPECT_EQ(cell("C21").value("h").toString(), QStringLiteral("right"));
    EXPECT_EQ(cell("C21").value("type").toString(), QStringLiteral("str")) << "texts stay texts";
    EXPECT_TRUE(cell("D22").value("wrap").toBool());
    EXPECT_FALSE(cell("B10").value("wrap").toBool());
    EXPECT_TRUE(cell("E23").value("bold").toBool());
}

TEST(Workbook, AWorkbookThatCannotBeWrittenLeavesNoFile)
{
    QTemporaryDir dir;
    SpreadsheetApplication app;
    app.workbooks().Add().Worksheets(1).Cells(1, 1).setValue(QStringLiteral("x"));
    XlsxWorkbookWriter writer;
    QString error;
    EXPECT_FALSE(writer.write(app.workbooks().Item(1), dir.filePath(QStringLiteral("no/hay/libro.xlsx")), &error));
    EXPECT_FALSE(error.isEmpty());
    const QString asFolder = dir.filePath(QStringLiteral("ocupado.xlsx"));
    QDir().mkpath(asFolder + QStringLiteral("/dentro"));
    EXPECT_FALSE(writer.write(app.workbooks().Item(1), asFolder, &error));
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.part")}).isEmpty());
}

// Under the C library's locale of a Spanish desktop (decimal comma), the
// widths, margins, sizes and values of the XML keep a dot.
TEST(Workbook, TheRealWriterWritesNumbersWithADotWhateverTheCLocale)
{
    const testing_support::SpanishCLocale castellano;
    ASSERT_TRUE(castellano.active()) << castellano.why().toStdString();
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    QTemporaryDir dir;
    SpreadsheetApplication app;
    Worksheet& sheet = app.workbooks().Add().Worksheets(1);
    sheet.setColumnWidth(1, 7.7109375);
    sheet.Cells(1, 1).setValue(1234.5);
    sheet.Cells(1, 2).setValue(QDateTime(QDate(2004, 3, 25), QTime(9, 5, 7)));
    sheet.Cells(1, 3).setValue(QStringLiteral("pequeña"));
    sheet.Cells(1, 3).setFontSize(10.5);
    const QString out = dir.filePath(QStringLiteral("libro.xlsx"));
    XlsxWorkbookWriter writer;
    QString error;
    ASSERT_TRUE(writer.write(app.workbooks().Item(1), out, &error)) << error.toStdString();

    const QJsonObject xml = testing_support::workbookXml(out);
    EXPECT_TRUE(xml.value("problems").toArray().isEmpty())
        << QJsonDocument(xml.value("problems").toArray()).toJson().toStdString();
    EXPECT_GE(xml.value("fractions").toInt(), 4) << "width, value, date-time and size at least";
    const QJsonObject cells = testing_support::workbookCells(out);
    EXPECT_DOUBLE_EQ(cells.value("A1").toObject().value("value").toDouble(), 1234.5);
    EXPECT_EQ(cells.value("B1").toObject().value("value").toString(), QStringLiteral("2004-03-25 09:05:07"));
}

// XML 1.0 cannot carry U+FFFE, U+FFFF, a lone surrogate or U+0000: each
// becomes U+FFFD, in cells and in the sheet's name; everything else is kept.
TEST(Workbook, CharactersXmlCannotCarryBecomeTheReplacementCharacter)
{
    const QString r(QChar::ReplacementCharacter);
    const QString high(QChar(0xD800));
    const QString low(QChar(0xDC00));
    struct Case {
        QString text;
        QString read;
    };
    const Case cases[] = {
        {QStringLiteral("EFEC") + QChar(0xFFFE), QStringLiteral("EFEC") + r},
        {QStringLiteral("a") + QChar(0xFFFF) + QStringLiteral("b"), QStringLiteral("a") + r + QStringLiteral("b")},
        {QStringLiteral("x") + high + QStringLiteral("y"), QStringLiteral("x") + r + QStringLiteral("y")},
        {low + QStringLiteral("z"), r + QStringLiteral("z")},
        {QStringLiteral("fin") + high, QStringLiteral("fin") + r},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("sigue"), QStringLiteral("nul") + r + QStringLiteral("sigue")},
        {QStringLiteral("par ") + QString::fromUcs4(U"\U0001F600"), QStringLiteral("par ") + QString::fromUcs4(U"\U0001F600")},
        {QStringLiteral("línea\nsegunda\tfin"), QStringLiteral("línea\nsegunda\tfin")},
        // The library writes other control characters in the format's own
        // escape, which openpyxl shows as it stands.
        {QStringLiteral("campana\x07"), QStringLiteral("campana_x0007_")},
    };
    QTemporaryDir dir;
    SpreadsheetApplication app;
    Worksheet& sheet = app.workbooks().Add().Worksheets(1);
    sheet.Name = QStringLiteral("Hoja") + QChar(0xFFFE);
    int row = 1;
    for (const Case& c : cases)
        sheet.Cells(row++, 1).setValue(c.text);
    const QString out = dir.filePath(QStringLiteral("libro.xlsx"));
    XlsxWorkbookWriter writer;
    QString error;
    ASSERT_TRUE(writer.write(app.workbooks().Item(1), out, &error)) << error.toStdString();

    const QJsonObject xml = testing_support::workbookXml(out);
    EXPECT_TRUE(xml.value("problems").toArray().isEmpty())
        << QJsonDocument(xml.value("problems").toArray()).toJson().toStdString();
    const QJsonObject cells = testing_support::workbookCells(out);
    row = 1;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("A") + QString::number(row++);
        EXPECT_EQ(cells.value(name).toObject().value("value").toString(), c.read) << name.toStdString();
    }
    const auto run = runTool(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-c"),
                              QStringLiteral("import sys, openpyxl; print(openpyxl.load_workbook(sys.argv[1]).sheetnames[0])"),
                              out});
    EXPECT_EQ(QString::fromUtf8(run.out).trimmed(), QStringLiteral("Hoja") + r);
}

// The texts of a workbook's first sheet as a spreadsheet program reads
// them, by coordinate.
QJsonObject textsAsTheFormatReadsThem(const QString& path)
{
    QJsonObject texts;
    const QJsonObject cells = testing_support::workbookTexts(path);
    for (auto it = cells.begin(); it != cells.end(); ++it)
        texts.insert(it.key(), it.value().toObject().value(QStringLiteral("value")));
    return texts;
}

// A text that holds the format's escape, or looks like it, comes back as it
// was written; so do control characters, which travel in that escape.
TEST(Workbook, TextsComeBackAsTheyWereWhateverEscapesTheyHoldOrLookLike)
{
    const char* const cases[] = {
        "ab_x0041_cd",          // read as "abAcd" unless its underscore is escaped
        "_x005F_",              // the escape of the underscore itself
        "_x0041_x0042_",        // two that share an underscore
        "_x00e9_ minúsculas",   // hex digits in lower case
        "SKU_x0041\acampana",   // closed by the escape of the control character after it
        "__x0041__",            // underscores around
        "x005F_ sin guion",     // no underscore before: no escape
        "_X0041_ _x12G4_ _x004", // not escapes: a capital X, no hex digit, cut short
        "campana\a y retorno\r", // control characters
        "línea\nsegunda\tfin",  // kept as XML holds them
    };
    QTemporaryDir dir;
    SpreadsheetApplication app;
    Worksheet& sheet = app.workbooks().Add().Worksheets(1);
    int row = 1;
    for (const char* text : cases)
        sheet.Cells(row++, 1).setValue(QString::fromUtf8(text));
    const QString out = dir.filePath(QStringLiteral("libro.xlsx"));
    XlsxWorkbookWriter writer;
    QString error;
    ASSERT_TRUE(writer.write(app.workbooks().Item(1), out, &error)) << error.toStdString();

    const QJsonObject xml = testing_support::workbookXml(out);
    EXPECT_TRUE(xml.value("problems").toArray().isEmpty())
        << QJsonDocument(xml.value("problems").toArray()).toJson().toStdString();
    const QJsonObject read = textsAsTheFormatReadsThem(out);
    row = 1;
    for (const char* text : cases) {
        const QString name = QStringLiteral("A") + QString::number(row++);
        EXPECT_EQ(read.value(name).toString().toStdString(), std::string(text)) << name.toStdString();
    }
}

// A cell holds 32767 characters, counted as the library counts them: an
// escaped underscore as the seven written, a control character as one. A
// longer text is cut before the character that would pass that, never
// inside a pair, and the workbook is still written.
TEST(Workbook, ALongTextIsCutWhereTheCellEnds)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    struct Case {
        QString text;
        QString read;
    };
    const Case cases[] = {
        {QString(32767, u'a') + QStringLiteral("b"), QString(32767, u'a')},
        {QString(32750, u'a') + QStringLiteral("\a\a"), QString(32750, u'a') + QStringLiteral("\a\a")},
        {QString(32760, u'a') + QStringLiteral("_x0041_"), QString(32760, u'a') + QStringLiteral("_")},
        {QString(32761, u'a') + QStringLiteral("_x0041_"), QString(32761, u'a')},
        {QString(32766, u'a') + emoji + QStringLiteral("z"), QString(32766, u'a') + emoji},
    };
    QTemporaryDir dir;
    SpreadsheetApplication app;
    Worksheet& sheet = app.workbooks().Add().Worksheets(1);
    int row = 1;
    for (const Case& c : cases)
        sheet.Cells(row++, 1).setValue(c.text);
    const QString out = dir.filePath(QStringLiteral("libro.xlsx"));
    XlsxWorkbookWriter writer;
    QString error;
    ASSERT_TRUE(writer.write(app.workbooks().Item(1), out, &error)) << error.toStdString();
    const QJsonObject read = textsAsTheFormatReadsThem(out);
    row = 1;
    for (const Case& c : cases) {
        const QString got = read.value(QStringLiteral("A%1").arg(row++)).toString();
        EXPECT_EQ(got.size(), c.read.size()) << row - 1;
        EXPECT_TRUE(got == c.read) << row - 1 << ": ends in " << got.right(8).toStdString();
    }
}

class ShippedTemplates : public ProgramFolderFixture {};

TEST_F(ShippedTemplates, EveryModuleTemplateIsInANewProgramFolderAndOpens)
{
    for (const char* name : {"Contactos.xls", "Actividades.xls", "Aniversarios.xls", "Ingresos y Egresos.xls",
                             "Materiales.xls", "ConsultasGrales.xls"}) {
        const QString path = carpeta() + QStringLiteral("Prototipos_XLS/") + QString::fromUtf8(name);
        ASSERT_TRUE(QFileInfo::exists(path)) << name;
        SpreadsheetApplication app;
        EXPECT_EQ(classicErrorOf([&] { app.workbooks().Open(path); }), 0) << name;
    }
}

// A sheet is filled from the top: the rows the program says are final go
// to the file being written and leave memory, and a cell of theirs can no
// longer be changed. The file shown holds every row, the template's cells
// among them, in the formats given.
TEST(Workbook, FinishedRowsLeaveMemoryAndTheFileHoldsThemAll)
{
    QTemporaryDir dir;
    XlsxWorkbookWriter writer;
    FakeServices fakes;
    WorkbookWriter* fake = setWorkbookWriter(&writer);
    const QString before = scratchFolder();
    setScratchFolder(dir.filePath(QStringLiteral("Temp")));
    constexpr int kRows = 3000;
    {
        SpreadsheetApplication app;
        Workbook& book = app.workbooks().Open(writeFile(dir, QStringLiteral("Contactos.xls"), kTemplate));
        Worksheet& sheet = book.Worksheets(1);
        qsizetype most = 0;
        for (int row = 1; row <= kRows; ++row) {
            sheet.Cells(row, 1).setValue(row);
            sheet.Cells(row, 1).setBold(row % 2 == 0);
            sheet.Cells(row, 3).setValue(QStringLiteral("fila %1").arg(row));
            book.FinishRows(sheet, row + 1);
            most = std::max(most, sheet.cells().size());
        }
        EXPECT_LT(most, 1000) << "the finished rows stayed in memory";
        EXPECT_EQ(classicErrorOf([&] { sheet.Cells(kRows, 2); }), kSheetErrorNumber) << "a finished row changed";
        EXPECT_EQ(classicErrorOf([&] { sheet.Cells(2, 8); }), kSheetErrorNumber) << "a template's row changed";
        sheet.Cells(kRows + 2, 2).setValue(QStringLiteral("pie"));
        app.setVisible(true);
    }
    ASSERT_EQ(fakes.desktop.count(QStringLiteral("open")), 1);
    const QString shown = fakes.desktop.calls().last().args.value(0);
    const QJsonObject cells = testing_support::workbookCells(shown);
    EXPECT_EQ(cells.value("B2").toObject().value("value").toString(), QStringLiteral("TALVEN-H"));
    EXPECT_TRUE(cells.value("B2").toObject().value("bold").toBool());
    EXPECT_EQ(cells.value("H3").toObject().value("value").toDouble(), 2.5);
    for (int row : {1, 2, 1500, kRows}) {
        EXPECT_EQ(cells.value(QStringLiteral("A%1").arg(row)).toObject().value("value").toInt(), row);
        EXPECT_EQ(cells.value(QStringLiteral("A%1").arg(row)).toObject().value("bold").toBool(), row % 2 == 0);
        EXPECT_EQ(cells.value(QStringLiteral("C%1").arg(row)).toObject().value("value").toString(),
                  QStringLiteral("fila %1").arg(row));
    }
    EXPECT_EQ(cells.value(QStringLiteral("B%1").arg(kRows + 2)).toObject().value("value").toString(), QStringLiteral("pie"));
    EXPECT_EQ(QDir(scratchFolder()).entryList({QStringLiteral("*.part")}, QDir::Files).size(), 0) << "a partial file was left";
    setScratchFolder(before);
    setWorkbookWriter(fake);
}

// A workbook never shown (an export that failed, or was given up) leaves
// no file behind, whatever rows had gone to it, and no file open.
TEST(Workbook, AWorkbookNeverShownLeavesNoFile)
{
    const auto abiertos = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(); };
    QTemporaryDir dir;
    XlsxWorkbookWriter writer;
    FakeServices fakes;
    WorkbookWriter* fake = setWorkbookWriter(&writer);
    const QString before = scratchFolder();
    setScratchFolder(dir.filePath(QStringLiteral("Temp")));
    const qsizetype antes = abiertos();
    {
        SpreadsheetApplication app;
        Workbook& book = app.workbooks().Add();
        for (int row = 1; row <= 2000; ++row) {
            book.Worksheets(1).Cells(row, 1).setValue(row);
            book.FinishRows(book.Worksheets(1), row + 1);
        }
        EXPECT_EQ(QDir(scratchFolder()).entryList(QDir::Files).size(), 1) << "the file being written";
    }
    EXPECT_EQ(QDir(scratchFolder()).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(abiertos(), antes) << "a file of the workbook was left open";
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("open")), 0);
    setScratchFolder(before);
    setWorkbookWriter(fake);
}

TEST(Workbook, ASystemErrorNamesTheCauseThePersonCanActOn)
{
    const struct {
        int systemError;
        FileFailure cause;
    } cases[] = {
        {ENOSPC, FileFailure::NoSpace},     {EDQUOT, FileFailure::NoSpace},  {EACCES, FileFailure::NotWritable},
        {EPERM, FileFailure::NotWritable},  {EROFS, FileFailure::NotWritable}, {EBUSY, FileFailure::InUse},
        {ETXTBSY, FileFailure::InUse},      {EIO, FileFailure::Other},       {0, FileFailure::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(fileFailureOf(c.systemError)), int(c.cause)) << std::strerror(c.systemError);
}

namespace {

// The real writer into a small disk of its own as the scratch folder.
class WorkbookOnASmallDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_before = scratchFolder();
        m_writerBefore = setWorkbookWriter(&m_writer);
        m_disk = std::make_unique<testing_support::SmallDisk>(m_dir.filePath(QStringLiteral("Temp")), kDisk);
        if (!m_disk->ok()) {
            if (::geteuid() == 0)
                FAIL() << "no small disk: " << m_disk->why().toStdString();
            GTEST_SKIP() << "a small disk takes the administrator's rights: " << m_disk->why().toStdString();
        }
        setScratchFolder(m_dir.filePath(QStringLiteral("Temp")));
        m_free = m_disk->freeBytes();
    }
    void TearDown() override
    {
        setScratchFolder(m_before);
        setWorkbookWriter(m_writerBefore);
        m_disk.reset();
    }

    // Rows of texts finished one by one until `stop` says so or the file
    // fails; the failure, if any.
    static std::optional<WorkbookFileError> escribir(SpreadsheetApplication& app, const std::function<bool()>& stop)
    {
        Workbook& book = app.workbooks().Add();
        Worksheet& sheet = book.Worksheets(1);
        try {
            for (int row = 1; row < 500000 && !stop(); ++row) {
                for (int column = 1; column <= 8; ++column)
                    sheet.Cells(row, column).setValue(QStringLiteral("Movimiento %1 de EXPORTADORA").arg(row * 8 + column));
                book.FinishRows(sheet, row + 1);
            }
            app.setVisible(true);
        } catch (const WorkbookFileError& e) {
            return e;
        }
        return std::nullopt;
    }

    // Everything the failed workbook took has been let go: nothing open
    // under the folder, no file left in it, all its space free again.
    void expectLetGo(const std::string& when)
    {
        EXPECT_EQ(m_disk->openFiles().join(QLatin1Char('\n')).toStdString(), "") << when;
        EXPECT_EQ(QDir(scratchFolder()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(), "") << when;
        EXPECT_EQ(m_disk->freeBytes(), m_free) << when << ": the space did not come back";
    }

    static constexpr qint64 kDisk = 2 * 1024 * 1024;
    QTemporaryDir m_dir;
    FakeServices m_fakes;
    XlsxWorkbookWriter m_writer;
    WorkbookWriter* m_writerBefore = nullptr;
    QString m_before;
    std::unique_ptr<testing_support::SmallDisk> m_disk;
    qint64 m_free = 0;
};

} // namespace

// A disk that fills while the rows go to the file, or while the finished
// rows are put together into the workbook (which needs as much again): the
// failure names the workbook and the full disk, and by the time it is told
// everything the file took is let go. The next workbook, which fits, is
// written whole.
TEST_F(WorkbookOnASmallDisk, AFullDiskLetsGoOfEverythingAndTheNextWorkbookFits)
{
    const struct {
        const char* when;
        double filled; // how much of the disk the rows may take; 1 or more: until it fails
    } cases[] = {{"while the rows are written", 2}, {"while the workbook is put together", 0.6}};
    for (const auto& c : cases) {
        {
            SpreadsheetApplication app;
            qint64 rows = 0;
            const std::optional<WorkbookFileError> failure = escribir(app, [&] {
                return c.filled < 1 && ++rows % 256 == 0 && m_disk->freeBytes() < m_free * (1 - c.filled);
            });
            ASSERT_TRUE(failure.has_value()) << c.when << ": the workbook was written on a full disk";
            EXPECT_EQ(int(failure->why()), int(FileFailure::NoSpace)) << c.when << ": " << failure->description().toStdString();
            EXPECT_EQ(failure->file(), scratchFolder() + QStringLiteral("Book1.xlsx")) << c.when;
            expectLetGo(c.when);
        }
        const int shownBefore = m_fakes.desktop.count(QStringLiteral("open"));
        SpreadsheetApplication next;
        int rows = 0;
        EXPECT_FALSE(escribir(next, [&] { return ++rows > 40; }).has_value()) << c.when << ": the next workbook failed";
        ASSERT_EQ(m_fakes.desktop.count(QStringLiteral("open")), shownBefore + 1) << c.when;
        const QString shown = m_fakes.desktop.calls().last().args.value(0);
        const QJsonObject cells = testing_support::workbookCells(shown);
        EXPECT_EQ(cells.value(QStringLiteral("H40")).toObject().value("value").toString(),
                  QStringLiteral("Movimiento 328 de EXPORTADORA"))
            << c.when;
        QFile::remove(shown);
    }
}

// A folder that cannot be written (a disk mounted read-only here, as root
// may write anywhere else) is told as such, and leaves nothing behind.
TEST_F(WorkbookOnASmallDisk, AFolderThatCannotBeWrittenIsToldAsSuch)
{
    ASSERT_TRUE(m_disk->remount(kDisk, true));
    SpreadsheetApplication app;
    int rows = 0;
    const std::optional<WorkbookFileError> failure = escribir(app, [&] { return ++rows > 600; });
    ASSERT_TRUE(failure.has_value()) << "a workbook was written into a read-only folder";
    EXPECT_EQ(int(failure->why()), int(FileFailure::NotWritable)) << failure->description().toStdString();
    EXPECT_EQ(m_disk->openFiles().join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(m_fakes.desktop.count(QStringLiteral("open")), 0);
}

// Putting a large workbook together takes a while after its last row: the
// program goes on meanwhile (the clock ticks, the windows repaint). (What
// the file holds is read back by the tests above.)
TEST(Workbook, TheProgramGoesOnWhileALargeWorkbookIsPutTogether)
{
    QTemporaryDir dir;
    XlsxWorkbookWriter writer;
    FakeServices fakes;
    WorkbookWriter* fake = setWorkbookWriter(&writer);
    const QString before = scratchFolder();
    setScratchFolder(dir.filePath(QStringLiteral("Temp")));
    constexpr int kRows = 20000;
    SpreadsheetApplication app;
    Workbook& book = app.workbooks().Add();
    Worksheet& sheet = book.Worksheets(1);
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= 6; ++column)
            sheet.Cells(row, column).setValue(QStringLiteral("fila %1 columna %2").arg(row).arg(column));
        book.FinishRows(sheet, row + 1);
    }
    int ticks = 0;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] { ++ticks; });
    reloj.start(0);
    app.setVisible(true);
    reloj.stop();
    EXPECT_GT(ticks, 0) << "nothing ran while the workbook was put together";
    ASSERT_EQ(fakes.desktop.count(QStringLiteral("open")), 1);
    EXPECT_GT(QFileInfo(fakes.desktop.calls().last().args.value(0)).size(), 100000);
    setScratchFolder(before);
    setWorkbookWriter(fake);
}

// The process that puts the file together ends part way (killed, as the
// system may kill a process), or stops answering: the writer ends it after
// its longest wait, and the workbook is told as unfinished, not as a fault
// of the disk. Nothing of it is left: no file, nothing open, no process.
TEST(Workbook, AnAssemblyThatCannotFinishIsToldAsUnfinishedAndLeavesNothing)
{
    const QString program = QCoreApplication::applicationDirPath();
    const std::chrono::milliseconds longest(2000);
    const struct {
        const char* what;
        int signal;
    } cases[] = {{"killed", SIGKILL}, {"stopped", SIGSTOP}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        XlsxWorkbookWriter writer(longest);
        FakeServices fakes;
        WorkbookWriter* fake = setWorkbookWriter(&writer);
        const QString before = scratchFolder();
        const QString temp = dir.filePath(QStringLiteral("Temp"));
        setScratchFolder(temp);
        // Whatever process of the program's own is there while the
        // workbook is written gets the signal as soon as it is seen.
        QSet<pid_t> signalled;
        QTimer system;
        QObject::connect(&system, &QTimer::timeout, [&] {
            for (pid_t pid : childProcessesIn(program))
                if (!signalled.contains(pid) && ::kill(pid, c.signal) == 0)
                    signalled.insert(pid);
        });
        system.start(1);
        std::optional<WorkbookFileError> failure;
        QElapsedTimer took;
        took.start();
        {
            SpreadsheetApplication app;
            Workbook& book = app.workbooks().Add();
            Worksheet& sheet = book.Worksheets(1);
            try {
                for (int row = 1; row <= 20000; ++row) {
                    for (int column = 1; column <= 6; ++column)
                        sheet.Cells(row, column).setValue(QStringLiteral("fila %1 columna %2").arg(row).arg(column));
                    book.FinishRows(sheet, row + 1);
                    if (row % 1000 == 0)
                        QCoreApplication::processEvents();
                }
                app.setVisible(true);
            } catch (const WorkbookFileError& e) {
                failure = e;
            }
        }
        system.stop();
        EXPECT_FALSE(signalled.isEmpty()) << c.what << ": no process of the program's own was seen";
        ASSERT_TRUE(failure.has_value()) << c.what << ": the workbook was shown";
        EXPECT_EQ(int(failure->why()), int(FileFailure::Unfinished)) << c.what << ": " << failure->description().toStdString();
        EXPECT_LT(took.elapsed(), longest.count() + 20000) << c.what << ": the writer waited far beyond its longest wait";
        EXPECT_EQ(openFilesUnder(temp + QLatin1Char('/')).join(QLatin1Char('\n')).toStdString(), "") << c.what;
        EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString(), "")
            << c.what;
        EXPECT_TRUE(childProcessesIn(program).isEmpty()) << c.what << ": a process of the workbook was left";
        EXPECT_EQ(fakes.desktop.count(QStringLiteral("open")), 0) << c.what;
        setScratchFolder(before);
        setWorkbookWriter(fake);
    }
}
