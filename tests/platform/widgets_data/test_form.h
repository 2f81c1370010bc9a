/*
 * Builds a window holding a data control, bound widgets and a grid over the Cities fixture table.
 * Each widget is a child of window, so the unique_ptr that owns window also ends them all. The
 * constructor's connections caption the control with the row's place on each Reposition, collect
 * Error numbers in errors, and re-sort through a new record source when a grid header is clicked.
 */
#pragma once
// A small record form over a keyed fixture table: a data control, bound
// text boxes, a label, a check box, a date picker and a grid, wired as the
// program's forms wire them (a header click re-sorts through the record
// source).
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/db/dberror.h"
#include "support/db_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <memory>

// The unique index on C_CODE lets a test provoke a duplicate-key error, and some rows leave
// C_NOTES and C_SINCE null while C_VISITED holds -1 or 0.
inline const char* const kCitySchema = R"(
CREATE TABLE Cities (
  C_CODE TEXT(5) COLLATE NOCASE_ES NOT NULL,
  C_NAME TEXT(20) COLLATE NOCASE_ES,
  C_NOTES MEMO TEXT COLLATE NOCASE_ES,
  C_VISITED YESNO INTEGER NOT NULL DEFAULT 0,
  C_SINCE DATETIME TEXT,
  C_PEOPLE LONG INTEGER
);
CREATE UNIQUE INDEX Cities_Code ON Cities (C_CODE);
INSERT INTO Cities VALUES ('BUE', 'Buenos Aires', 'grande', -1, '1990-05-01', 3000000);
INSERT INTO Cities VALUES ('COR', 'Córdoba', NULL, 0, NULL, 1300000);
INSERT INTO Cities VALUES ('ROS', 'Rosario', 'río', 0, '2001-12-24', 950000);
INSERT INTO Cities VALUES ('MZA', 'Mendoza', NULL, -1, '2010-01-02', 115000);
)";

struct TestForm {
    // Declared first, so it exists before the later member initializers pass window.get() as each
    // widget's parent.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    platform::DataControl* data = new platform::DataControl(window.get());
    QLineEdit* code = new QLineEdit(window.get());
    QLineEdit* name = new QLineEdit(window.get());
    QPlainTextEdit* notes = new QPlainTextEdit(window.get());
    QLabel* people = new QLabel(window.get());
    QCheckBox* visited = new QCheckBox(QStringLiteral("Visited"), window.get());
    platform::DatePicker* since = new platform::DatePicker(window.get());
    platform::DBGrid* grid = new platform::DBGrid(window.get());
    int repositions = 0;
    QList<int> errors;
    QString table;

    TestForm(const QString& path, const QString& password, const QString& tableName = QStringLiteral("Cities"))
        : table(tableName)
    {
        window->resize(640, 360);
        code->setGeometry(10, 10, 80, 24);
        name->setGeometry(100, 10, 200, 24);
        people->setGeometry(310, 10, 120, 24);
        visited->setGeometry(440, 10, 90, 24);
        since->setGeometry(10, 40, 160, 24);
        notes->setGeometry(180, 40, 450, 50);
        grid->setGeometry(10, 100, 620, 210);
        data->setGeometry(10, 320, 620, 28);
        since->setCheckBox(true);
        data->setConnect(QStringLiteral(";PWD=") + password);
        data->setDatabaseName(path);
        // The bare table name is the starting record source; a header click replaces it with an
        // ordered query on the same table.
        data->setRecordSource(table);
        data->bind(code, QStringLiteral("C_CODE"));
        data->bind(name, QStringLiteral("C_NAME"));
        data->bind(notes, QStringLiteral("C_NOTES"));
        data->bind(people, QStringLiteral("C_PEOPLE"));
        data->bind(visited, QStringLiteral("C_VISITED"));
        data->bind(since, QStringLiteral("C_SINCE"));
        grid->setDataSource(data);
        grid->setCaption(QStringLiteral("Cities"));
        QObject::connect(data, &platform::DataControl::Reposition, [this] {
            ++repositions;
            try {
                const auto& rs = data->Recordset();
                // The place is 1-based: AbsolutePosition 0 with a RecordCount of 4 reads "<1> of
                // <4>". An exception while reading the recordset is swallowed, so the caption is
                // then left as it was.
                data->setCaption(QStringLiteral("<%1> of <%2>").arg(rs.AbsolutePosition() + 1).arg(rs.RecordCount()));
            } catch (...) {
            }
        });
        QObject::connect(data, &platform::DataControl::Error, [this](int n, const QString&) { errors << n; });
        // Sort by the clicked column, as the program's forms do.
        QObject::connect(grid, &platform::DBGrid::HeadClick, [this](int col) {
            // A header whose column's DataField is C_NAME gives "Select * From Cities Order by
            // C_NAME".
            data->setRecordSource(QStringLiteral("Select * From %1 Order by %2").arg(table, grid->Columns(col).DataField));
            try {
                // A DbError from the refresh is kept by number in errors instead of leaving the
                // signal handler, so a test can check a sort that fails.
                data->Refresh();
            } catch (const db::DbError& e) {
                errors << e.number();
            }
        });
    }
};
