/*
 * Runs programs looked up on PATH and gathers their exit code and output, and on top of that reads
 * the workbooks and PDFs written under test through inline Python scripts or pdftotext, returning
 * what those readers saw. runTool itself never fails a test: it leaves started false when the
 * program cannot be found or started. The reader wrappers turn that, or a nonzero exit, into
 * non-fatal gtest failures and still return whatever JSON was printed. Each Python script goes in
 * with -c and takes the file path as its first argument.
 */
#include "support/external_tool.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace testing_support {

// findExecutable takes a bare name from PATH or an absolute path as given; when it finds nothing,
// or the process does not start within timeoutMs, the run keeps started false and exitCode -1.
ToolRun runTool(const QString& program, const QStringList& arguments, const QByteArray& input, int timeoutMs)
{
    ToolRun run;
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return run;
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForStarted(timeoutMs))
        return run;
    run.started = true;
    // Standard input is closed even when nothing was written, so a tool that reads stdin to its
    // end does not wait for more.
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    // On timeout the process is killed and reaped; a killed or crashed process has exitStatus
    // CrashExit, so exitCode reports -1 rather than a platform code.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The streams are read only after the process has ended, so the result holds everything it
    // wrote before stopping, timed out or not.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

namespace {

// Debian's own python carries python3-openpyxl, whatever else is on PATH.
QString python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

} // namespace

QJsonObject workbookXml(const QString& path)
{
    // Tag names are stripped of their namespace, so "sz" and "v" match in any namespace. A text
    // counts as a fraction whenever it holds a dot, even if it then fails the pattern. For example
    // "15.5" passes and counts as a fraction, while "7,7109375" fails the full match and is listed
    // with its part and attribute.
    static const char* script = R"(
import json, re, sys, zipfile
import xml.etree.ElementTree as ET
number = re.compile(r"-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?")
attributes = {"width", "ht", "defaultRowHeight", "defaultColWidth", "baseColWidth",
              "left", "right", "top", "bottom", "header", "footer"}
out = {"problems": [], "numbers": 0, "fractions": 0}
def check(part, what, text):
    out["numbers"] += 1
    if "." in text:
        out["fractions"] += 1
    if not number.fullmatch(text):
        out["problems"].append("%s: %s=%r" % (part, what, text))
with zipfile.ZipFile(sys.argv[1]) as z:
    for part in z.namelist():
        if not part.endswith((".xml", ".rels")):
            continue
        try:
            root = ET.fromstring(z.read(part))
        except ET.ParseError as e:
            out["problems"].append("%s: %s" % (part, e))
            continue
        for el in root.iter():
            tag = el.tag.split("}")[-1]
            for name, value in el.attrib.items():
                if name in attributes or (tag == "sz" and name == "val"):
                    check(part, tag + "@" + name, value)
            if tag == "v" and el.text is not None:
                check(part, "v", el.text)
print(json.dumps(out))
)";
    // When python3 did not run, out is empty, fromJson gives a null document and object() an empty
    // object, so callers get {} after the reported failure.
    const ToolRun run = runTool(python(), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    EXPECT_TRUE(run.started) << "python3 is missing: run scripts/install-deps";
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

QJsonObject workbookCells(const QString& path)
{
    // A cell is skipped only when it is both empty and not bold, so a bold blank cell appears with
    // value null. Dates become "YYYY-MM-DD HH:MM:SS" text while "type" still names the original
    // Python type. A colour is given only for an explicit RGB font colour; any other colour type
    // gives null.
    static const char* script = R"(
import json, sys, datetime, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
out = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None and not c.font.b:
            continue
        v = c.value
        if isinstance(v, datetime.datetime):
            v = v.strftime("%Y-%m-%d %H:%M:%S")
        out[c.coordinate] = {
            "value": v, "type": type(c.value).__name__, "bold": bool(c.font.b),
            "color": c.font.color.rgb if c.font.color is not None and c.font.color.type == "rgb" else None,
            "h": c.alignment.horizontal, "v": c.alignment.vertical}
print(json.dumps(out))
)";
    const ToolRun run = runTool(python(), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    EXPECT_TRUE(run.started) << "python3 is missing: run scripts/install-deps";
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString() << "\nis python3-openpyxl installed? (scripts/install-deps)";
    return QJsonDocument::fromJson(run.out).object();
}

QJsonObject workbookTexts(const QString& path)
{
    // The string-table reader is replaced before load_workbook is called, so that load uses it.
    // Unlike workbookCells, a cell with no value is left out even when bold, and only str values
    // go through unescape.
    static const char* script = R"(
import json, sys, datetime, openpyxl
from openpyxl.reader import excel
from openpyxl.cell.text import Text
from openpyxl.utils.escape import unescape
from openpyxl.xml.functions import iterparse
from openpyxl.xml.constants import SHEET_MAIN_NS
# Shared strings as they are stored, as openpyxl reads inline strings; the
# escapes of both decoded once below.
def read_string_table(xml_source):
    strings = []
    for _, node in iterparse(xml_source):
        if node.tag == "{%s}si" % SHEET_MAIN_NS:
            strings.append(Text.from_tree(node).content)
            node.clear()
    return strings
excel.read_string_table = read_string_table
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
out = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        v = c.value
        if isinstance(v, str):
            v = unescape(v)
        if isinstance(v, datetime.datetime):
            v = v.strftime("%Y-%m-%d %H:%M:%S")
        out[c.coordinate] = {"value": v, "type": type(c.value).__name__}
print(json.dumps(out))
)";
    const ToolRun run = runTool(python(), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    EXPECT_TRUE(run.started) << "python3 is missing: run scripts/install-deps";
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString() << "\nis python3-openpyxl installed? (scripts/install-deps)";
    return QJsonDocument::fromJson(run.out).object();
}

QStringList pdfPages(const QString& path)
{
    // The "-" output file makes pdftotext write to standard output, and -layout keeps each page's
    // columns where they stand.
    const ToolRun run = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(run.started) << "pdftotext is missing: run scripts/install-deps";
    // A trailing form feed leaves an empty last piece, which is dropped: "p1\fp2\f" splits into
    // three pieces and gives two pages. Empty output from a tool that did not run splits into one
    // empty piece, which is dropped as well, so the list is empty.
    QStringList pages = QString::fromUtf8(run.out).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// fixturePath("a.rtf") gives sourcePath("tests/a.rtf").
QString fixturePath(const QString& relative)
{
    return sourcePath(QStringLiteral("tests/") + relative);
}

QString sourcePath(const QString& relative)
{
    // TALVEN_SOURCE_DIR is joined to "/" by string-literal concatenation, so it has to expand to a
    // string literal at compile time; the result is absolute only if that directory is.
    return QStringLiteral(TALVEN_SOURCE_DIR "/") + relative;
}

} // namespace testing_support
