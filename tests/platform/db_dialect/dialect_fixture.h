/*
 * Gives each dialect test a fresh SQLite connection. SetUp opens it, registers the engine's SQL
 * functions and then loads five tables of sample rows; TearDown closes it. exec runs scripts that
 * must succeed, and firstColumn runs one query and gathers its first column as text, so a test
 * compares whole result lists. The connection in db_ is the only shared state and lives for one
 * test.
 */
#pragma once
// A small in-memory database stored the way the engine stores values (text
// under NOCASE_ES, dates as ISO text, yes/no as -1/0), to check which rows
// translated statements return.
#include "platform/db/text_functions.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <sqlcipher/sqlite3.h>

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class DialectDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ":memory:" gives each test its own empty database, gone on close, so no test sees
        // another's rows.
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        // This must come before the script, whose text columns declare COLLATE NOCASE_ES.
        db::registerSqlFunctions(db_);
        // The rows hold the edge cases the tests look for. Case and accent variants of one name, a
        // Null and an empty note, yes/no flags of -1 and 0, dates on both sides of a year end, and
        // 'general' beside 'GENERAL'.
        exec(R"sql(
CREATE TABLE DContactos (AGE_IDENT TEXT COLLATE NOCASE_ES, AGE_APELLIDO TEXT COLLATE NOCASE_ES,
                         AGE_NOMBRE TEXT COLLATE NOCASE_ES, AGE_NOTAS TEXT COLLATE NOCASE_ES);
INSERT INTO DContactos VALUES ('ID00001', 'O''BRIEN', 'Juan', NULL),
                              ('ID00002', 'GARCÍA', 'Pedro', 'Vecino de Rosa'),
                              ('ID00003', 'Ñandú', 'Ana', NULL),
                              ('ID00004', 'núñez', 'Rosario', 'primo'),
                              ('ID00005', 'Garcia', 'Luis', NULL),
                              ('ID00006', 'Moreno', 'Carla', 'cliente 2024'),
                              ('ID00007', 'o''brien', 'Julia', NULL),
                              ('ID00008', 'Nava', 'Zoe', '');
CREATE TABLE DActividad (ACT_ID TEXT, ACT_FECHA DATETIME, ACT_HORAD DATETIME,
                         ACT_IDAPLICA TEXT COLLATE NOCASE_ES, ACT_VINCULO TEXT COLLATE NOCASE_ES,
                         ACT_NOAVISAR INTEGER NOT NULL DEFAULT 0, ACT_ACTIVIDAD TEXT COLLATE NOCASE_ES);
INSERT INTO DActividad VALUES ('A1', '2004-03-15', '10:00:00', 'GENERAL', 'ID00012', 0, 'Reunión'),
                              ('A2', '2004-03-15', '09:00:00', 'GENERAL', 'ID00003', -1, 'Llamar'),
                              ('A3', '2026-12-31', '10:00:00', 'FAMILIA', 'ID00012', 0, 'Cena'),
                              ('A4', '2027-01-01', '00:30:00', 'GENERAL', 'ID00012', -1, 'Brindis'),
                              ('A5', '2027-01-01', '10:00:00', 'general', 'ID00012', 0, 'Desayuno'),
                              ('A6', '2024-03-07', '10:00:00', 'GENERAL', NULL, 0, 'Curso'),
                              ('A7', '1999-03-15', '08:00:00', 'TRABAJO', 'ID00001', 0, 'Viaje');
CREATE TABLE DAniversario (ANI_ID TEXT, ANI_MES INTEGER, ANI_DIA INTEGER,
                           ANI_NOAVISAR INTEGER NOT NULL DEFAULT 0, ANI_MOTIVO TEXT COLLATE NOCASE_ES);
INSERT INTO DAniversario VALUES ('N1', 3, 15, 0, 'Cumpleaños de Ana'), ('N2', 3, 15, -1, 'Aniversario'),
                                ('N3', 12, 25, 0, 'Navidad'), ('N4', 1, 1, 0, 'Año nuevo'),
                                ('N5', 12, 20, -1, 'Fiesta'), ('N6', 3, 7, 0, 'Santo');
CREATE TABLE DAdmin (DADM_ID TEXT, DADM_FECVTO DATETIME, DADM_EMPRESA TEXT COLLATE NOCASE_ES,
                     DADM_MARCA TEXT COLLATE NOCASE_ES, DADM_NOAVISAR INTEGER NOT NULL DEFAULT 0);
INSERT INTO DAdmin VALUES ('M1', '2004-03-15', 'Luz', 'CP', 0), ('M2', '2004-03-15', 'Agua', 'NC', -1),
                          ('M3', '2004-03-15', 'Gas', 'OK', 0), ('M4', '2004-03-16', 'Banco', 'cp', 0);
CREATE TABLE TLLamados (MRC_ID TEXT, MRC_FECHA DATETIME, MRC_HORA DATETIME, MRC_NOMBRE TEXT COLLATE NOCASE_ES);
INSERT INTO TLLamados VALUES ('C1', '2024-01-01', '10:00:00', 'Ana'), ('C2', '2024-01-02', '09:00:00', 'Luis'),
                             ('C3', '2024-01-02', '11:00:00', 'Rosa');
)sql");
    }

    void TearDown() override { sqlite3_close(db_); }

    void exec(const char* sql)
    {
        char* error = nullptr;
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
        // ASSERT_EQ in a void helper leaves only the helper; the calling test goes on after a
        // failed script.
        ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\n" << sql;
    }

    // The first column of every row the statement returns, in order.
    QStringList firstColumn(const QString& sql, QString* error = nullptr)
    {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        // A statement that cannot be prepared records a failure and yields an empty list. SQLite's
        // message is copied to error when one is passed.
        if (sqlite3_prepare_v2(db_, utf8.constData(), -1, &st, nullptr) != SQLITE_OK) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(db_));
            ADD_FAILURE() << "cannot prepare: " << sqlite3_errmsg(db_) << "\n" << utf8.constData();
            return out;
        }
        // Rows are gathered until step returns anything other than SQLITE_ROW, whether the
        // statement is done or failed.
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // A SQL Null has no text and is shown as <null>, so it stays apart from an empty
            // string. Numbers come back as their text, such as 1 or 0.
            out << (text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
        }
        sqlite3_finalize(st);
        return out;
    }

    // Opened in SetUp and closed in TearDown.
    sqlite3* db_ = nullptr;
};
