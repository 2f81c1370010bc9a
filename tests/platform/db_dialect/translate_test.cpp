/*
 * Checks the translator from the program's query dialect to SQLite SQL. Whole statements go
 * through translate, which returns a Statement: its sql is run by the fixture's firstColumn and
 * compared with the expected first-column values, and its kind, table, fields, where and orderBy
 * are checked too. Bare conditions go through translateCondition and are wrapped in a SELECT here.
 * Other tests cover the text a date literal becomes, the DbError raised for broken input, action
 * statements run with exec, and Trim compared with QString::trimmed.
 */
#include "dialect_fixture.h"

#include "platform/db/dberror.h"
#include "platform/db/dialect.h"

#include <QSet>
#include <iterator>

using db::dialect::Statement;
using db::dialect::translate;
using db::dialect::translateCondition;

namespace {

// Both the order and the set of rows count, because the joined string is compared whole: a wrong
// ORDER BY fails even when the right rows come back.
struct QueryCase {
    const char* source;
    const char* rows; // first column of each row, in order, joined by ","
};

// An empty list joins to an empty string, which is how the cases that expect no rows are written.
QString joined(const QStringList& rows) { return rows.join(u','); }

} // namespace

// The query forms the program writes, each with the rows it must return.
TEST_F(DialectDb, ProgramQueriesReturnTheirRows)
{
    // The sources keep the program's spacing as written: a number glued to AND (3AND), a quote
    // glued to OR ('CP'OR), doubled blanks, a trailing " ;", doubled quotes inside strings and
    // double-quoted strings. The two GARCIA Like cases expect different single rows, so an accent
    // in the pattern changes what Like matches. The O''BRIEN and o''brien cases show that =
    // ignores letter case.
    const QueryCase cases[] = {
        {"DActividad", "A1,A2,A3,A4,A5,A6,A7"},
        {"Select * From DContactos Order by AGE_APELLIDO,AGE_NOMBRE",
         "ID00005,ID00002,ID00006,ID00008,ID00004,ID00003,ID00001,ID00007"},
        {"Select  * From DContactos Where AGE_APELLIDO like '*GARCIA*' Order by AGE_APELLIDO", "ID00005"},
        {"Select  * From DContactos Where AGE_APELLIDO like '*garcía*' Order by AGE_APELLIDO", "ID00002"},
        {"Select * From DActividad WHERE [ACT_FECHA]=#3-15-04# Order by ACT_FECHA, ACT_HORAD", "A2,A1"},
        {"Select * From DActividad WHERE [ACT_FECHA]=#3/15/2004# Order by ACT_FECHA, ACT_HORAD", "A2,A1"},
        {"Select * From DActividad WHERE [ACT_FECHA]=#3-15-99# Order by ACT_FECHA, ACT_HORAD", "A7"},
        {"Select * From DActividad WHERE [ACT_IDAPLICA]='GENERAL' AND [ACT_VINCULO]='ID00012'", "A1,A4,A5"},
        {"Select * From  DContactos  WHERE [AGE_APELLIDO]='O''BRIEN' AND [AGE_NOMBRE] ='Juan'", "ID00001"},
        {"Select * From  DContactos  WHERE [AGE_APELLIDO]='o''brien' Order by AGE_NOMBRE", "ID00001,ID00007"},
        {"Select * From DContactos Where [AGE_APELLIDO] Like '*ro*' OR [AGE_NOMBRE] Like '*ro*' OR "
         "[AGE_NOTAS] Like '*ro*' ORDER BY AGE_APELLIDO, AGE_NOMBRE ;",
         "ID00002,ID00004"},
        {"Select * From DAniversario WHERE [ANI_MES]=3AND [ANI_DIA]= 15 ORDER BY ANI_MES,ANI_DIA,ANI_ID", "N1,N2"},
        {"Select * From DAniversario WHERE  NOT ([ANI_NOAVISAR]) AND [ANI_MES]=3AND [ANI_DIA]= 15 ORDER BY ANI_MES,ANI_DIA",
         "N1"},
        {"Select * From DAniversario WHERE NOT([ANI_NOAVISAR]) AND ([ANI_MES]=3AND [ANI_DIA]= 15) ORDER BY ANI_MES,ANI_DIA",
         "N1"},
        {"Select * From DAdmin WHERE [DADM_FECVTO]=#3-15-04# AND NOT [DADM_NOAVISAR] AND ([DADM_MARCA] = 'CP'OR "
         "[DADM_MARCA] ='NC' ) Order by DADM_EMPRESA",
         "M1"},
        {"Select * From DAdmin WHERE [DADM_FECVTO]=#3-15-04# AND ([DADM_MARCA] = 'CP'OR [DADM_MARCA] ='NC' ) "
         "Order by DADM_EMPRESA",
         "M2,M1"},
        {"Select * From DAdmin WHERE [DADM_FECVTO]>=#3-14-04# AND [DADM_FECVTO]<=#3-16-04# AND ([DADM_MARCA] = "
         "'CP'OR [DADM_MARCA] ='NC' ) Order by DADM_FECVTO,DADM_EMPRESA",
         "M2,M1,M4"},
        {"Select * From DActividad WHERE(ACT_FECHA=#12-31-26# OR ([ACT_FECHA]=#1-1-27# AND ACT_HORAD < #01:00:00# ))"
         " Order by ACT_FECHA,ACT_HORAD",
         "A3,A4"},
        {"Select * From DActividad WHERE(ACT_FECHA=#12-31-26# OR ([ACT_FECHA]=#1-1-27# AND ACT_HORAD < #01:00:00# ))"
         " AND NOT ACT_NOAVISAR AND ACT_HORAD=#10:00:00# Order by ACT_FECHA,ACT_HORAD",
         "A3"},
        {"Select * From DActividad WHERE [ACT_FECHA]=#1-1-27# AND  NOT ACT_NOAVISAR AND [ACT_HORAD]=#10:00:00# "
         "Order by ACT_FECHA,ACT_HORAD",
         "A5"},
        {"Select * From DActividad WHERE [ACT_FECHA]>=#3-7-24# AND [ACT_FECHA]<=#12-31-26# Order by  ACT_FECHA,ACT_HORAD",
         "A6,A3"},
        {"Select * From DActividad Where [ACT_IDAPLICA] Like '*FAM*' AND [ACT_VINCULO] Like '*ID00012*' "
         "Order by ACT_FECHA desc, ACT_HORAD ;",
         "A3"},
        {"Select  * From DActividad Where [ACT_FECHA] >= #1-1-27# Order by [ACT_FECHA], [ACT_HORAD]", "A4,A5"},
        {"Select * From DActividad WHERE [ACT_NOAVISAR] = True Order by ACT_ID", "A2,A4"},
        {"Select * From DActividad WHERE ACT_NOAVISAR = False AND ACT_FECHA < #1-1-05# Order by ACT_ID", "A1,A7"},
        {"Select * From DActividad WHERE ACT_VINCULO Is Null", "A6"},
        {"Select * From DActividad WHERE ACT_VINCULO Is Not Null AND ACT_IDAPLICA = 'trabajo'", "A7"},
        {"Select * From DAniversario WHERE  ([ANI_MES] * 100 + [ANI_DIA] >= 1220) AND ([ANI_MES] * 100 + [ANI_DIA] "
         "<= 1231)  ORDER BY ANI_MES,ANI_DIA",
         "N5,N3"},
        {"Select * From DAniversario WHERE  (([ANI_MES] * 100 + [ANI_DIA] >= 1220) AND ([ANI_MES] * 100 + [ANI_DIA] "
         "<= 1231)) OR (([ANI_MES] * 100 + [ANI_DIA] >= 101) AND ([ANI_MES] * 100 + [ANI_DIA] <= 107))  ORDER BY "
         "ANI_MES,ANI_DIA",
         "N4,N5,N3"},
        {"Select * From TLLamados ORDER BY MRC_FECHA DESC,MRC_HORA DESC", "C3,C2,C1"},
        {"Select * From DContactos Where [AGE_APELLIDO] & ', ' & [AGE_NOMBRE] = 'moreno, carla'", "ID00006"},
        {"Select * From DContactos Where AGE_NOTAS & 'x' = 'x' Order by AGE_IDENT", "ID00001,ID00003,ID00005,ID00007,ID00008"},
        {"Select * From DContactos Where AGE_NOMBRE = \"Ana\"", "ID00003"},
        {"Select * From DAniversario WHERE [ANI_MES]>=12 Order by ANI_MES, ANI_DIA, ANI_ID", "N5,N3"},
        {"Select * From DContactos Order by AGE_IDENT;", "ID00001,ID00002,ID00003,ID00004,ID00005,ID00006,ID00007,ID00008"},
    };
    // SCOPED_TRACE names the failing source. ASSERT_NO_THROW ends the whole test at the first case
    // that throws, so later cases are not run.
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.source);
        Statement st;
        ASSERT_NO_THROW(st = translate(QString::fromUtf8(c.source)));
        // The translated SQL is printed on a mismatch, so a failure shows what the translator
        // produced.
        EXPECT_EQ(joined(firstColumn(st.sql)), QString::fromLatin1(c.rows)) << st.sql.toStdString();
    }
}

// Search and find criteria, checked on the rows they select.
TEST_F(DialectDb, CriteriaSelectTheirRows)
{
    // criteria is a bare condition in the dialect, evaluated against the rows of table.
    struct CriteriaCase {
        const char* table;
        const char* criteria;
        const char* rows;
    };
    // ID00003 appears both under >= 'ñ' and under < 'o', so text comparison puts ñ between n and
    // o. ANI_MES >= '12' selects the same rows as the numeric ANI_MES>=12 case above. ANI_DIA / 2
    // = 7.5 picks the day-15 rows, so / is not integer division (15 / 2 = 7.5).
    const CriteriaCase cases[] = {
        {"DContactos", "AGE_IDENT='ID00007'", "ID00007"},
        {"DContactos", "AGE_APELLIDO >= 'M'", "ID00001,ID00003,ID00004,ID00006,ID00007,ID00008"},
        {"DContactos", "AGE_APELLIDO >= 'ñ'", "ID00001,ID00003,ID00007"},
        {"DContactos", "AGE_APELLIDO < 'o'", "ID00002,ID00003,ID00004,ID00005,ID00006,ID00008"},
        {"DContactos", "[AGE_NOTAS] Is Null", "ID00001,ID00003,ID00005,ID00007"},
        {"DContactos", "AGE_APELLIDO Like \"o'*\"", "ID00001,ID00007"},
        {"DContactos", "AGE_APELLIDO Not Like '*a*'", "ID00001,ID00004,ID00006,ID00007"},
        {"DContactos", "AGE_NOTAS Not Like '*'", ""}, // Null matches neither way
        {"DContactos", "UCase(AGE_APELLIDO) = 'ÑANDÚ'", "ID00003"},
        {"DContactos", "Left(AGE_NOMBRE, 2) = 'ro' OR Right(AGE_IDENT, 1) = '8'", "ID00004,ID00008"},
        {"DContactos", "Len(AGE_NOTAS) = 0", "ID00008"},
        {"DAniversario", "ANI_DIA = 15", "N1,N2"},
        {"DAniversario", "ANI_MES >= '12'", "N3,N5"},
        {"DAniversario", "ANI_MES * 100 + ANI_DIA = 1225", "N3"},
        {"DAniversario", "ANI_MES In (1, 12) AND ANI_DIA Between 1 And 20", "N4,N5"},
        {"DAniversario", "ANI_DIA Mod 5 = 0 AND ANI_MES - 2 = 1", "N1,N2"},
        {"DAniversario", "ANI_DIA / 2 = 7.5", "N1,N2"},
        {"DAniversario", "-ANI_MES = -3 AND NOT ANI_NOAVISAR", "N1,N6"},
        {"DActividad", "ACT_FECHA = #3-7-24#", "A6"},
        {"DActividad", "ACT_FECHA = #2027-01-01#", "A4,A5"},
        {"DActividad", "(ACT_FECHA=#1-1-27# AND NOT ACT_NOAVISAR AND ACT_HORAD=#10:00:00#)", "A5"},
        {"DActividad", "ACT_HORAD = #10:00 AM#", "A1,A3,A5,A6"},
        {"DActividad", "ACT_HORAD > #9:30#", "A1,A3,A5,A6"},
        {"DActividad", "ACT_ACTIVIDAD = 'REUNION'", ""}, // accents count for equality
        {"DActividad", "ACT_ACTIVIDAD = 'REUNIÓN'", "A1"},
    };
    // ORDER BY rowid makes the expected rows follow the order in which the fixture stored them.
    for (const CriteriaCase& c : cases) {
        SCOPED_TRACE(c.criteria);
        QString where;
        ASSERT_NO_THROW(where = translateCondition(QString::fromUtf8(c.criteria)));
        // The two-argument arg replaces %1 and %2 in one pass, so a % inside the translated
        // condition is not read as a placeholder.
        const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY rowid").arg(QLatin1String(c.table), where);
        EXPECT_EQ(joined(firstColumn(sql)), QString::fromLatin1(c.rows)) << sql.toStdString();
    }
}

// This test has no fixture and no database: translateCondition is given a lone literal and returns
// the quoted text it stores. Two-digit years 00 to 29 fall in the 2000s and 30 to 99 in the 1900s
// (#1-1-29# gives 2029, #1-1-30# gives 1930). Month comes before day unless the first number
// cannot be a month. A midnight time is dropped, 12:00:00 AM becomes 00:00:00, and blanks inside
// the # marks are ignored.
TEST(DialectTranslate, DateLiteralsBecomeStoredText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"#3-15-04#", "'2004-03-15'"},
        {"#1-1-00#", "'2000-01-01'"},
        {"#1-1-29#", "'2029-01-01'"},
        {"#1-1-30#", "'1930-01-01'"},
        {"#12-31-99#", "'1999-12-31'"},
        {"#1/2/2004#", "'2004-01-02'"},
        {"#3-15-1929#", "'1929-03-15'"},
        {"#15-3-04#", "'2004-03-15'"}, // no month 15: read day first
        {"#2004-03-15#", "'2004-03-15'"},
        {"#3-15-2004 10:30:00#", "'2004-03-15 10:30:00'"},
        {"#3-15-04 00:00:00#", "'2004-03-15'"},
        {"#01:00:00#", "'01:00:00'"},
        {"#1:05 PM#", "'13:05:00'"},
        {"#12:00:00 AM#", "'00:00:00'"},
        {"# 2-29-2024 #", "'2024-02-29'"},
    };
    for (const auto& [literal, expected] : cases)
        EXPECT_EQ(translateCondition(QString::fromLatin1(literal)), QString::fromLatin1(expected)) << literal;
}

// Each text must throw db::DbError with number ErrBadExpression. A call that returns is recorded
// by ADD_FAILURE and the loop goes on; an exception of another type escapes the catch and ends the
// test.
TEST(DialectTranslate, BrokenTextRaisesBadExpression)
{
    // A second statement after ';' is rejected, though a trailing ';' alone is accepted in the
    // cases above. An unbracketed name with a blank ("Mi Tabla") is rejected, while "[Tabla con
    // blancos]" below is accepted. Impossible dates such as 2-30 and hours such as 25 are errors,
    // not rolled over.
    const char* broken[] = {
        "",
        "Select * From",
        "Select * From DContactos Where",
        "Select * From DContactos Order by",
        "Select * DContactos",
        "Select * From DContactos Where [AGE_APELLIDO = 'X'",
        "Select * From DContactos Where AGE_APELLIDO = 'X",
        "Select * From DContactos Where AGE_APELLIDO >= 'O'BRIEN'",
        "Select * From DActividad Where ACT_FECHA = #2-30-04#",
        "Select * From DActividad Where ACT_FECHA = #3-15-04",
        "Select * From DActividad Where ACT_HORAD = #25:00:00#",
        "Select * From DContactos; Delete From DContactos",
        "Select * From DContactos Where AGE_IDENT = = 'X'",
        "Select * From DContactos Where Foo(AGE_IDENT) = 1",
        "Select * From DContactos Where (AGE_IDENT = 'X'",
        "Mi Tabla",
        "Delete DContactos",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        try {
            translate(QString::fromUtf8(text));
            ADD_FAILURE() << "no error";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.number(), db::ErrBadExpression);
        }
    }
    // For these two conditions only the exception type is checked, not its number.
    EXPECT_THROW(translateCondition(QStringLiteral("AGE_IDENT = 'X' AND")), db::DbError);
    EXPECT_THROW(translateCondition(QStringLiteral("AGE_IDENT 'X'")), db::DbError);
}

// What the engine learns about a statement besides its SQL.
TEST_F(DialectDb, StatementsAreClassified)
{
    // A bare table name becomes SELECT * FROM [name]; the brackets are taken off again in table.
    Statement t = translate(QStringLiteral("DActividad"));
    EXPECT_EQ(t.kind, Statement::Kind::Table);
    EXPECT_EQ(t.table, QStringLiteral("DActividad"));
    EXPECT_EQ(t.sql, QStringLiteral("SELECT * FROM [DActividad]"));

    t = translate(QStringLiteral("[Tabla con blancos]"));
    EXPECT_EQ(t.kind, Statement::Kind::Table);
    EXPECT_EQ(t.table, QStringLiteral("Tabla con blancos"));

    // Field names come back without their brackets, while orderBy keeps its brackets and its
    // direction.
    Statement s = translate(QStringLiteral(
        "Select AGE_IDENT, [AGE_APELLIDO] From DContactos Where AGE_NOMBRE Like 'J*' Order by [AGE_NOMBRE] DESC"));
    EXPECT_EQ(s.kind, Statement::Kind::SimpleSelect);
    EXPECT_EQ(s.table, QStringLiteral("DContactos"));
    EXPECT_EQ(s.fields, (QStringList{QStringLiteral("AGE_IDENT"), QStringLiteral("AGE_APELLIDO")}));
    EXPECT_EQ(s.orderBy, QStringLiteral("[AGE_NOMBRE] DESC"));
    EXPECT_FALSE(s.where.isEmpty());
    // where and orderBy are pasted into a hand-built query, so each must be valid SQL on its own,
    // outside s.sql.
    EXPECT_EQ(joined(firstColumn(QStringLiteral("SELECT AGE_IDENT FROM DContactos WHERE %1 ORDER BY %2")
                                     .arg(s.where, s.orderBy))),
              QStringLiteral("ID00007,ID00001"));
    EXPECT_EQ(joined(firstColumn(s.sql)), QStringLiteral("ID00007,ID00001"));

    // A subquery in the condition still leaves one table's rows.
    s = translate(QStringLiteral(
        "Select ACT_ID From DActividad Where ACT_VINCULO In (Select AGE_IDENT From DContactos) Order by ACT_ID"));
    // A subquery inside the condition does not change the kind, and table stays the outer one.
    EXPECT_EQ(s.kind, Statement::Kind::SimpleSelect);
    EXPECT_EQ(s.table, QStringLiteral("DActividad"));
    EXPECT_EQ(joined(firstColumn(s.sql)), QStringLiteral("A2,A7"));

    s = translate(QStringLiteral("Select DISTINCTROW * From DContactos"));
    EXPECT_EQ(s.kind, Statement::Kind::SimpleSelect);
    EXPECT_TRUE(s.fields.isEmpty());
    EXPECT_TRUE(s.where.isEmpty());
    EXPECT_TRUE(s.orderBy.isEmpty());

    // DISTINCT, aggregates, TOP, GROUP BY, joins and aliases all make OtherSelect. DISTINCT keeps
    // Garcia and GARCÍA apart, so an accent separates two texts, while texts that differ only in
    // case group together (Count gives 2).
    const std::pair<const char*, const char*> others[] = {
        {"Select DISTINCT AGE_APELLIDO From DContactos Where AGE_APELLIDO Like 'g*' Order by AGE_APELLIDO",
         "Garcia,GARCÍA"},
        {"Select Count(*) AS Cuantos From DContactos", "8"},
        {"Select TOP 2 * From DContactos Order by AGE_IDENT DESC", "ID00008,ID00007"},
        // Texts equal but for case fall in one group.
        {"Select Count(*) From DContactos Group By AGE_APELLIDO Having Count(*) > 1", "2"},
        {"Select DActividad.ACT_ID From DActividad INNER JOIN DContactos ON DActividad.ACT_VINCULO = "
         "DContactos.AGE_IDENT Order by DActividad.ACT_ID",
         "A2,A7"},
        {"Select A.ACT_ID From DActividad AS A, DContactos C Where A.ACT_VINCULO = C.AGE_IDENT And C.AGE_NOMBRE = 'ana'",
         "A2"},
    };
    for (const auto& [source, rows] : others) {
        SCOPED_TRACE(source);
        const Statement o = translate(QString::fromUtf8(source));
        EXPECT_EQ(o.kind, Statement::Kind::OtherSelect);
        EXPECT_EQ(joined(firstColumn(o.sql)), QString::fromUtf8(rows)) << o.sql.toStdString();
    }
}

TEST_F(DialectDb, ActionQueriesChangeTheirTable)
{
    // Each source must be an Action on DAdmin. The steps below run in order and each expectation
    // depends on the changes made before it.
    auto run = [&](const char* source) {
        const Statement st = translate(QString::fromUtf8(source));
        EXPECT_EQ(st.kind, Statement::Kind::Action) << source;
        EXPECT_EQ(st.table, QStringLiteral("DAdmin")) << source;
        exec(st.sql.toUtf8().constData());
    };
    run("UPDATE DAdmin SET DADM_NOAVISAR = True, DADM_MARCA = 'NC' WHERE DADM_EMPRESA = 'luz'");
    // The concatenation reads "-1NC": True is stored as -1 and DADM_MARCA is set to 'NC'.
    EXPECT_EQ(joined(firstColumn(QStringLiteral("SELECT DADM_NOAVISAR || DADM_MARCA FROM DAdmin WHERE DADM_ID = 'M1'"))),
              QStringLiteral("-1NC"));
    // The date literal inside VALUES is stored as text, and its two-digit year 29 becomes 2029.
    run("INSERT INTO DAdmin (DADM_ID, DADM_FECVTO, DADM_EMPRESA) VALUES ('M9', #12-1-29#, 'Nueva')");
    EXPECT_EQ(joined(firstColumn(QStringLiteral("SELECT DADM_FECVTO FROM DAdmin WHERE DADM_ID = 'M9'"))),
              QStringLiteral("2029-12-01"));
    // M9 goes because 2029-12-01 is later than 2004-03-15. M1 stays: its marca was set to 'NC'
    // above, and its date equals 3-15-04 rather than coming after it.
    run("DELETE * FROM DAdmin WHERE DADM_MARCA = 'ok' OR DADM_FECVTO > #3-15-04#;");
    EXPECT_EQ(joined(firstColumn(QStringLiteral("SELECT DADM_ID FROM DAdmin ORDER BY rowid"))), QStringLiteral("M1,M2"));
    // With no WHERE, every row of the table is deleted.
    run("Delete From DAdmin");
    EXPECT_TRUE(firstColumn(QStringLiteral("SELECT DADM_ID FROM DAdmin")).isEmpty());
}

// Trim, LTrim and RTrim take off at their ends what the program's own
// trimming (QString::trimmed) takes off: tabs, line ends, no-break and other
// Unicode spaces as well as spaces. A field compared trimmed in a query so
// agrees with the same text trimmed in the program; blanks inside stay.
TEST_F(DialectDb, TrimTakesOffTheBlanksTheProgramTrims)
{
    // The tests below refer to samples by their index: 2 has tabs at both ends, 5 has Unicode
    // spaces, 7 has blanks inside and a trailing space, 8 is all blanks, and 9 only starts with
    // GEN.
    const QString muestras[] = {
        QStringLiteral("GEN"),        QStringLiteral(" gen "),          QStringLiteral("\tGen\t"),
        QStringLiteral("\u00A0GEN"),  QStringLiteral("GEN\r\n"),        QStringLiteral("\u3000gen\u2003"),
        QStringLiteral("MI GEN"),     QStringLiteral("MI\u00A0\tGEN "), QStringLiteral(" \t\u00A0 "),
        QStringLiteral("GENERAL"),
    };
    // V uses the NOCASE_ES collation, which the final Trim([V]) = 'gen' comparison relies on to
    // set letter case aside.
    exec("CREATE TABLE W (ID INTEGER, V TEXT COLLATE NOCASE_ES);");
    sqlite3_stmt* st = nullptr;
    // Rows go in through a prepared statement rather than the dialect, so tabs, line ends and
    // Unicode spaces are stored exactly as given.
    ASSERT_EQ(sqlite3_prepare_v2(db_, "INSERT INTO W VALUES (?1, ?2)", -1, &st, nullptr), SQLITE_OK);
    for (int i = 0; i < int(std::size(muestras)); ++i) {
        sqlite3_bind_int(st, 1, i);
        // The byte length is the UTF-16 length times 2. SQLITE_TRANSIENT makes SQLite copy the
        // text at bind time.
        sqlite3_bind_text16(st, 2, muestras[i].utf16(), int(muestras[i].size() * 2), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        // Resetting lets the same prepared statement run again with the next bindings.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);

    // Builds the dialect query calling funcion on V for one ID and returns its first value, or an
    // empty QString if no row comes back.
    const auto leer = [&](const char* funcion, int id) {
        const QString sql = translate(QStringLiteral("Select %1([V]) From W Where ID = %2").arg(QLatin1String(funcion)).arg(id)).sql;
        return firstColumn(sql).value(0);
    };
    for (int i = 0; i < int(std::size(muestras)); ++i) {
        // Percent-encoding every character but the space makes invisible blanks readable in the
        // failure trace.
        SCOPED_TRACE(muestras[i].toUtf8().toPercentEncoding(" ").constData());
        EXPECT_EQ(leer("Trim", i), muestras[i].trimmed());
    }
    // LTrim and RTrim take blanks off one end only: sample 2 keeps its other tab, sample 7 starts
    // with a letter and stays whole, and sample 5 loses only its trailing U+2003.
    EXPECT_EQ(leer("LTrim", 2), QStringLiteral("Gen\t"));
    EXPECT_EQ(leer("RTrim", 2), QStringLiteral("\tGen"));
    EXPECT_EQ(leer("LTrim", 7), QStringLiteral("MI\u00A0\tGEN "));
    EXPECT_EQ(leer("RTrim", 5), QStringLiteral("\u3000gen"));
    EXPECT_EQ(leer("Trim", 8), QString());
    // Trim of Null stays Null, which firstColumn reports as "<null>".
    EXPECT_EQ(firstColumn(translate(QStringLiteral("Select Trim(Null) From W Where ID = 0")).sql),
              QStringList{QStringLiteral("<null>")});

    // Compared with a text: whole, letter case aside.
    EXPECT_EQ(joined(firstColumn(translate(QStringLiteral("Select ID From W Where Trim([V]) = 'gen' Order by ID")).sql)),
              QStringLiteral("0,1,2,3,4,5"));
}
