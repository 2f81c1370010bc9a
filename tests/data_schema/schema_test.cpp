// What the two shipped schema files create: tables, column order and types,
// seed rows, unique keys and the indexes behind the frequent queries.
#include "schema_db.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

// Both names are resolved under data/schema by SchemaDb::schemaPath.
const QString kPrincipal = QStringLiteral("principal.sql");
const QString kCategoria = QStringLiteral("categoria.sql");

// Converts to std::string so that gtest prints readable text in failure messages.
std::string s(const QString& q) { return q.toStdString(); }

// Kinds of column the engine understands, told apart by declared type.
enum class Kind { Text, Memo, Date, YesNo, Byte, Short, Long, Counter, Currency, Single, Double, Unknown };

// A TEXT(n) declaration is matched by the anchored pattern, and its n goes to *size: "TEXT(50)"
// gives Text with size 50. Any other declaration must equal a map key exactly, case and spacing
// included, so "text(50)" or "MEMO  TEXT" gives Unknown. For any kind but Text, *size is left
// untouched.
Kind kindOf(const QString& declared, int* size = nullptr)
{
    static const QRegularExpression text(QStringLiteral("^TEXT\\((\\d+)\\)$"));
    const auto m = text.match(declared);
    if (m.hasMatch()) {
        if (size)
            *size = m.captured(1).toInt();
        return Kind::Text;
    }
    static const QMap<QString, Kind> fixed = {
        {QStringLiteral("MEMO TEXT"), Kind::Memo},
        {QStringLiteral("DATETIME TEXT"), Kind::Date},
        {QStringLiteral("YESNO INTEGER"), Kind::YesNo},
        {QStringLiteral("BYTE INTEGER"), Kind::Byte},
        {QStringLiteral("SHORT INTEGER"), Kind::Short},
        {QStringLiteral("LONG INTEGER"), Kind::Long},
        {QStringLiteral("COUNTER INTEGER"), Kind::Counter},
        {QStringLiteral("CURRENCY INTEGER"), Kind::Currency},
        {QStringLiteral("SINGLE REAL"), Kind::Single},
        {QStringLiteral("DOUBLE REAL"), Kind::Double},
    };
    // A declared type missing from the map falls back to Unknown, which the type test treats as a
    // hard failure.
    return fixed.value(declared, Kind::Unknown);
}

} // namespace

TEST(Schema, BothFilesLoadCleanly)
{
    // Each file is loaded into its own fresh database, and an empty error() means every statement
    // in it ran.
    for (const QString& file : {kPrincipal, kCategoria}) {
        SchemaDb db(file);
        EXPECT_TRUE(db.error().isEmpty()) << s(file) << ": " << s(db.error());
    }
}

TEST(Schema, EachDatabaseHoldsExactlyItsTablesWithTheirColumnCounts)
{
    const QMap<QString, QMap<QString, int>> expected = {
        {kPrincipal,
         {{"DActividad", 21}, {"TTipoAct", 2}, {"TEntrevistas", 1}, {"TEventos", 1},
          {"TProyectos", 1}, {"TCanales", 2}, {"TGenero", 1}, {"TCursos", 1},
          {"TDocentes", 1}, {"DAniversario", 16}, {"DAdmin", 25}, {"TEmpresas", 2},
          {"TFOPA", 1}, {"TTipoDoc", 2}, {"TBancos", 7}, {"DMaterial", 22},
          {"TTipoMat", 1}, {"TAutores", 1}, {"TEditores", 1}, {"THMundo", 40}}},
        {kCategoria,
         {{"DContactos", 44}, {"TLocalidades", 3}, {"TPaises", 3}, {"TLLamados", 11},
          {"TInmediato", 52}, {"TFavoritos", 3}}},
    };
    // The tables are compared as sets: both lists are sorted the same way, so the order each
    // source produces does not matter, but the names must match exactly, case included.
    for (auto file = expected.begin(); file != expected.end(); ++file) {
        SchemaDb db(file.key());
        ASSERT_TRUE(db.error().isEmpty()) << s(db.error());
        QStringList want = file.value().keys();
        want.sort(Qt::CaseInsensitive);
        QStringList got = db.tables();
        got.sort(Qt::CaseInsensitive);
        EXPECT_EQ(got, want) << s(file.key());
        // A table that is missing makes table_info return no rows, so its count reads 0 and fails
        // here as well as above.
        for (auto t = file.value().begin(); t != file.value().end(); ++t)
            EXPECT_EQ(int(db.columns(t.key()).size()), t.value()) << s(t.key());
    }
}

TEST(Schema, ColumnsReadByPositionStayInPlace)
{
    // pos is a zero-based index into table_info order, which is the order the columns are declared
    // in.
    struct Case { QString file, table; int pos; QString name; Kind kind; };
    const std::vector<Case> cases = {
        // Contacts: the last-update label and the mailing window read by position.
        {kCategoria, "DContactos", 0, "AGE_IDENT", Kind::Text},
        {kCategoria, "DContactos", 1, "AGE_APELLIDO", Kind::Text},
        {kCategoria, "DContactos", 2, "AGE_NOMBRE", Kind::Text},
        {kCategoria, "DContactos", 4, "AGE_CHKMAIL", Kind::YesNo},
        {kCategoria, "DContactos", 16, "AGE_EMAIL_PART", Kind::Text},
        {kCategoria, "DContactos", 24, "AGE_ENVIOS", Kind::Text},
        {kCategoria, "DContactos", 43, "AGE_FECMOD", Kind::Date},
        {kCategoria, "TFavoritos", 0, "TFAV_DIRECCION", Kind::Text},
        {kCategoria, "TFavoritos", 1, "TFAV_INDICE", Kind::Short},
        {kCategoria, "TFavoritos", 2, "TFAV_IMGPATH", Kind::Text},
        // The catalogue summary reads title and author by position.
        {kPrincipal, "DMaterial", 1, "DMAT_TITULO", Kind::Text},
        {kPrincipal, "DMaterial", 7, "DMAT_AUTOR", Kind::Text},
        // Combos fill from a fixed column of their lookup table.
        {kPrincipal, "TEmpresas", 0, "TEMP_EMPRESA", Kind::Text},
        {kPrincipal, "TFOPA", 0, "TFOP_FOPA", Kind::Text},
        {kPrincipal, "TTipoDoc", 0, "TTIPD_TIPDOC", Kind::Text},
        {kPrincipal, "TBancos", 2, "TBCO_NOMBCO", Kind::Text},
        {kPrincipal, "TCanales", 0, "TCAN_NUMCAN", Kind::Short},
        {kPrincipal, "TCanales", 1, "TCAN_NOMCAN", Kind::Text},
        {kPrincipal, "TTipoAct", 0, "TTACT_NOMBRE", Kind::Text},
        // The world clock: name, sign and offset per place, home name last.
        {kPrincipal, "THMundo", 0, "THM_PAIS1", Kind::Text},
        {kPrincipal, "THMundo", 1, "THM_OPE1", Kind::Text},
        {kPrincipal, "THMundo", 2, "THM_HDIF1", Kind::Text},
        {kPrincipal, "THMundo", 36, "THM_PAIS13", Kind::Text},
        {kPrincipal, "THMundo", 37, "THM_OPE13", Kind::Text},
        {kPrincipal, "THMundo", 38, "THM_HDIF13", Kind::Text},
        {kPrincipal, "THMundo", 39, "THM_PAIS0", Kind::Text},
    };
    // Both databases are opened once and shared by all cases, which is possible because every case
    // only reads.
    SchemaDb principal(kPrincipal), categoria(kCategoria);
    for (const Case& c : cases) {
        SchemaDb& db = c.file == kPrincipal ? principal : categoria;
        const auto cols = db.columns(c.table);
        // This is an ASSERT so that a table shorter than expected stops the test before cols is
        // indexed out of range.
        ASSERT_LT(c.pos, int(cols.size())) << s(c.table);
        EXPECT_EQ(s(cols[c.pos].name), s(c.name)) << s(c.table) << " column " << c.pos;
        // The size is not requested here, so only the kind of a TEXT column is checked, not its
        // length.
        EXPECT_EQ(kindOf(cols[c.pos].declaredType), c.kind) << s(c.table) << "." << s(c.name);
    }
}

// A declared type outside the engine's vocabulary would be misread as to
// kind or size, and a text column that ends up with numeric affinity would
// turn "007" into 7.
TEST(Schema, EveryDeclaredTypeIsOneTheEngineReads)
{
    for (const QString& file : {kPrincipal, kCategoria}) {
        SchemaDb db(file);
        ASSERT_TRUE(db.error().isEmpty()) << s(db.error());
        for (const QString& table : db.tables()) {
            QSet<QString> seen;
            for (const ColumnInfo& col : db.columns(table)) {
                const std::string where = s(table + "." + col.name);
                // Names are compared in upper case, so two columns that differ only in letter case
                // count as a repeat.
                EXPECT_FALSE(seen.contains(col.name.toUpper())) << where << " twice";
                seen.insert(col.name.toUpper());

                int size = 0;
                const Kind kind = kindOf(col.declaredType, &size);
                // This stops at the first unknown type, because every check below depends on the
                // kind.
                ASSERT_NE(kind, Kind::Unknown) << where << ": " << s(col.declaredType);

                const bool textual = kind == Kind::Text || kind == Kind::Memo || kind == Kind::Date;
                // CAST applies the affinity SQLite derives from the declared type name. Under TEXT
                // affinity '0012' stays text. A name containing INT, such as "YESNO INTEGER",
                // gives integer 12. "DOUBLE REAL" gives real.
                const QString affinity = db.scalar(
                    QStringLiteral("SELECT typeof(CAST('0012' AS %1))").arg(col.declaredType)).toString();
                // Text, Memo and Date must give "text", Single and Double must give "real", and
                // every other known kind must give "integer".
                EXPECT_EQ(s(affinity), textual ? "text" : (kind == Kind::Single || kind == Kind::Double)
                                                                ? "real" : "integer")
                    << where;

                if (kind == Kind::Text) {
                    EXPECT_GE(size, 1) << where;
                    EXPECT_LE(size, 255) << where;
                }
                // Text and memo columns must carry NOCASE_ES so that comparisons and unique
                // indexes ignore letter case. Date columns are not checked for a collation.
                if (kind == Kind::Text || kind == Kind::Memo)
                    EXPECT_EQ(s(db.collation(table, col.name)), "NOCASE_ES") << where;
                // The default is compared as SQL text, so a yes/no column declared DEFAULT (0) or
                // DEFAULT '0' would fail this check.
                if (kind == Kind::YesNo) {
                    EXPECT_TRUE(col.notNull) << where;
                    EXPECT_EQ(s(col.defaultValue), "0") << where;
                }
            }
        }
    }
}

TEST(Schema, SeedRowsAreThereAndEverythingElseShipsEmpty)
{
    // -1 means "at least one row".
    const QMap<QString, int> principal = {
        {"TTipoAct", 10}, {"THMundo", 1}, {"TFOPA", -1}, {"TTipoDoc", -1}};
    const QMap<QString, int> categoria = {{"TInmediato", 1}, {"TPaises", -1}};
    // Tables absent from a file's map get 0 from value(), so each of them must ship empty. A map
    // entry for a table the file does not create is never looked at, because the loop walks the
    // database's own tables.
    for (const auto& [file, seeded] : {std::pair{kPrincipal, principal}, std::pair{kCategoria, categoria}}) {
        SchemaDb db(file);
        for (const QString& table : db.tables()) {
            const int n = db.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
            const int want = seeded.value(table, 0);
            // -1 only requires at least one row. Any other value must match the row count exactly.
            if (want < 0)
                EXPECT_GE(n, 1) << s(table);
            else
                EXPECT_EQ(n, want) << s(table);
        }
    }
}

TEST(Schema, BuiltInActivityTypesAreShippedLocked)
{
    SchemaDb db(kPrincipal);
    // Both lists are re-sorted with QStringList::sort, so the order that ORDER BY gives under the
    // column's collation does not affect the comparison.
    QStringList names = db.column(QStringLiteral(
        "SELECT TTACT_NOMBRE FROM TTipoAct WHERE TTACT_CAMBIAR = 0 ORDER BY TTACT_NOMBRE"));
    QStringList want = {"REUNION", "ENTREVISTA", "PGM-TV", "EVENTO", "TAREA", "CUMPLEAÑOS",
                        "CURSO/EXAMEN", "LLAMAR", "ENVIAR CORREO", "HACER HOY"};
    names.sort();
    want.sort();
    EXPECT_EQ(names, want);
    // column() also returns an empty list when the query fails to prepare, so a misspelled column
    // would pass this check too.
    EXPECT_TRUE(db.column(QStringLiteral("SELECT TTACT_NOMBRE FROM TTipoAct WHERE TTACT_CAMBIAR <> 0")).isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM TFOPA WHERE TFOP_FOPA = 'EFECTIVO'")).toInt(), 1);
}

TEST(Schema, WorldClockRowHoldsThirteenPlacesAndTheHomeNameLast)
{
    SchemaDb db(kPrincipal);
    const auto rows = db.rows(QStringLiteral("SELECT * FROM THMundo"));
    ASSERT_EQ(rows.size(), 1u);
    const QVariantList& row = rows.front();
    // 13 places of three columns each fill positions 0 to 38, so the home name sits at 39, the
    // 40th column.
    ASSERT_EQ(row.size(), 40);
    EXPECT_EQ(s(row[39].toString()), "BUENOS AIRES");
    // The offset has one to four digits. With one or two digits it is whole hours; with three or
    // four it is hours then minutes: "930" gives 9 and 30, and "1345" gives 13 and 45.
    static const QRegularExpression offset(QStringLiteral("^\\d{1,4}$"));
    QSet<QString> names;
    for (int i = 0; i < 13; ++i) {
        const QString name = row[3 * i].toString();
        EXPECT_FALSE(name.isEmpty()) << "place " << i + 1;
        EXPECT_EQ(name, name.toUpper()) << s(name);
        names.insert(name);
        EXPECT_TRUE(row[3 * i + 1].toString() == "+" || row[3 * i + 1].toString() == "-") << s(name);
        const QString hours = row[3 * i + 2].toString();
        EXPECT_TRUE(offset.match(hours).hasMatch()) << s(name) << ": " << s(hours);
        // Whole hours, or hours and minutes with minutes below 60.
        const int v = hours.toInt();
        EXPECT_LT(hours.size() <= 2 ? v : v / 100, 24) << s(name);
        EXPECT_LT(hours.size() <= 2 ? 0 : v % 100, 60) << s(name);
    }
    // 13 entries in the set means every place name is distinct, and the home name must not be one
    // of them.
    EXPECT_EQ(names.size(), 13);
    EXPECT_FALSE(names.contains(QStringLiteral("BUENOS AIRES")));
}

TEST(Schema, UsefulNumbersCardStartsAsOneRowOfEmptyTexts)
{
    SchemaDb db(kCategoria);
    const auto rows = db.rows(QStringLiteral("SELECT * FROM TInmediato"));
    ASSERT_EQ(rows.size(), 1u);
    for (int i = 0; i < rows.front().size(); ++i) {
        const QVariant& v = rows.front()[i];
        // rows() turns NULL into an invalid QVariant, so this rejects NULL cells and lets the next
        // check require empty text.
        EXPECT_FALSE(v.isNull()) << "column " << i;
        EXPECT_EQ(v.toString(), QString()) << "column " << i;
    }
}

TEST(Schema, ShippedCountriesAreUpperCaseAndEditable)
{
    SchemaDb db(kCategoria);
    const auto rows = db.rows(QStringLiteral("SELECT TPAI_NOMBRE, TPAI_MAPA, TPAI_CAMBIAR FROM TPaises"));
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        const QString name = r[0].toString();
        EXPECT_EQ(s(name), s(name.toUpper()));
        EXPECT_LE(name.size(), 30);
        // TPAI_MAPA must be 0 and TPAI_CAMBIAR must be -1, against 0 for the locked activity types
        // above.
        EXPECT_EQ(r[1].toInt(), 0) << s(name);
        EXPECT_EQ(r[2].toInt(), -1) << s(name);
    }
    // Checks that the non-ASCII name is stored once, as UTF-8 text that matches the literal.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM TPaises WHERE TPAI_NOMBRE = 'ESPAÑA'")).toInt(), 1);
}

// The learning combos add a name and count on the table to refuse one it
// already holds, in whatever letter case it was typed.
TEST(Schema, UniqueKeysRefuseASecondRowInAnyLetterCase)
{
    // first is an optional insert that must succeed; an empty first means second collides with a
    // seed row. second must be refused with SQLITE_CONSTRAINT. Each case gets a fresh database, so
    // no case sees another's rows.
    struct Case { QString file, first, second; };
    const std::vector<Case> cases = {
        {kCategoria, "INSERT INTO DContactos (AGE_IDENT) VALUES ('ID00001')",
                     "INSERT INTO DContactos (AGE_IDENT) VALUES ('id00001')"},
        {kCategoria, "INSERT INTO TLocalidades (TLOC_NOMBRE) VALUES ('MORÓN')",
                     "INSERT INTO TLocalidades (TLOC_NOMBRE) VALUES ('morón')"},
        {kCategoria, "", "INSERT INTO TPaises (TPAI_NOMBRE) VALUES ('argentina')"},
        {kCategoria, "INSERT INTO TFavoritos (TFAV_DIRECCION, TFAV_INDICE) VALUES ('ejemplo.com', 1)",
                     "INSERT INTO TFavoritos (TFAV_DIRECCION, TFAV_INDICE) VALUES ('EJEMPLO.COM', 2)"},
        {kPrincipal, "INSERT INTO DActividad (ACT_FECHA, ACT_HORAD) VALUES ('2024-03-15', '10:00:00')",
                     "INSERT INTO DActividad (ACT_FECHA, ACT_HORAD) VALUES ('2024-03-15', '10:00:00')"},
        {kPrincipal, "", "INSERT INTO TTipoAct (TTACT_NOMBRE) VALUES ('reunion')"},
        {kPrincipal, "", "INSERT INTO TFOPA (TFOP_FOPA) VALUES ('Efectivo')"},
        {kPrincipal, "", "INSERT INTO TTipoDoc (TTIPD_TIPDOC) VALUES ('fac')"},
        {kPrincipal, "INSERT INTO TEmpresas (TEMP_EMPRESA) VALUES ('LUZ SA')",
                     "INSERT INTO TEmpresas (TEMP_EMPRESA, TEMP_RUBRO) VALUES ('luz sa', 'otro')"},
        {kPrincipal, "INSERT INTO TBancos (TBCO_NOMBCO) VALUES ('NACION')",
                     "INSERT INTO TBancos (TBCO_NOMBCO, TBCO_CODBCO) VALUES ('Nacion', '011')"},
        {kPrincipal, "INSERT INTO TCanales VALUES (13, 'TRECE')",
                     "INSERT INTO TCanales VALUES (13, 'OTRO')"},
        {kPrincipal, "INSERT INTO TEntrevistas VALUES ('OFICINA')", "INSERT INTO TEntrevistas VALUES ('oficina')"},
        {kPrincipal, "INSERT INTO TEventos VALUES ('CONCIERTO')", "INSERT INTO TEventos VALUES ('Concierto')"},
        {kPrincipal, "INSERT INTO TProyectos VALUES ('CASA')", "INSERT INTO TProyectos VALUES ('casa')"},
        {kPrincipal, "INSERT INTO TGenero VALUES ('DRAMA')", "INSERT INTO TGenero VALUES ('drama')"},
        {kPrincipal, "INSERT INTO TCursos VALUES ('INGLES')", "INSERT INTO TCursos VALUES ('ingles')"},
        {kPrincipal, "INSERT INTO TDocentes VALUES ('PEREZ')", "INSERT INTO TDocentes VALUES ('perez')"},
        {kPrincipal, "INSERT INTO TTipoMat VALUES ('LIBRO')", "INSERT INTO TTipoMat VALUES ('libro')"},
        {kPrincipal, "INSERT INTO TAutores VALUES ('Borges')", "INSERT INTO TAutores VALUES ('BORGES')"},
        {kPrincipal, "INSERT INTO TEditores VALUES ('EMECE')", "INSERT INTO TEditores VALUES ('emece')"},
    };
    for (const Case& c : cases) {
        SchemaDb db(c.file);
        QString msg;
        if (!c.first.isEmpty())
            ASSERT_EQ(db.exec(c.first, &msg), SQLITE_OK) << s(c.first) << ": " << s(msg);
        // Extended result codes are not enabled, so a unique-index violation comes back from exec
        // as plain SQLITE_CONSTRAINT. The TCanales case shows the key is the number alone. The
        // TFavoritos case is refused even with a different TFAV_INDICE, so its key covers the
        // address.
        EXPECT_EQ(db.exec(c.second, &msg), SQLITE_CONSTRAINT) << s(c.second);
    }
}

TEST(Schema, ActivitiesMayShareTheDayOrTheTimeButNotBoth)
{
    SchemaDb db(kPrincipal);
    const QString add = QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD) VALUES ('%1', '%2')");
    EXPECT_EQ(db.exec(add.arg("2024-03-15", "10:00:00")), SQLITE_OK);
    // Same day, one second later, is accepted, so the key covers the date and the time together,
    // not either one alone.
    EXPECT_EQ(db.exec(add.arg("2024-03-15", "10:00:01")), SQLITE_OK);
    EXPECT_EQ(db.exec(add.arg("2024-03-16", "10:00:00")), SQLITE_OK);
    EXPECT_EQ(db.exec(add.arg("2024-03-16", "10:00:00")), SQLITE_CONSTRAINT);
    // Tables with no key of their own take repeats freely.
    const QString mov = QStringLiteral("INSERT INTO DAdmin (DADM_EMPRESA) VALUES ('LUZ')");
    EXPECT_EQ(db.exec(mov), SQLITE_OK);
    // The second identical DAdmin row must also be accepted, which shows that table has no unique
    // key.
    EXPECT_EQ(db.exec(mov), SQLITE_OK);
}

// The alarm runs its lookup every second and the contacts form counts linked
// rows on every move: a full scan there would grow with the data.
TEST(Schema, FrequentQueriesAreServedByAnIndex)
{
    struct Case { QString file, query, index; };
    const std::vector<Case> cases = {
        {kPrincipal, "SELECT * FROM DActividad WHERE ACT_FECHA = '2024-03-15' AND ACT_HORAD = '10:00:00'",
         "IX_DActividad_FechaHora"},
        {kPrincipal, "SELECT * FROM DActividad WHERE ACT_FECHA = '2024-03-15' ORDER BY ACT_FECHA, ACT_HORAD",
         "IX_DActividad_FechaHora"},
        {kPrincipal, "SELECT * FROM DActividad WHERE ACT_IDAPLICA = 'GENERAL' AND ACT_VINCULO = 'ID00012'",
         "IX_DActividad_Vinculo"},
        // The agenda grid's day, week and month.
        {kPrincipal, "SELECT * FROM DActividad WHERE ACT_MES = 12 AND [ACT_AÑO] = 2026 ORDER BY ACT_FECHA, ACT_HORAD",
         "IX_DActividad_AnioMes"},
        {kPrincipal,
         "SELECT * FROM DActividad WHERE ACT_DIA = 31 AND ACT_MES = 12 AND [ACT_AÑO] = 2026 ORDER BY ACT_FECHA, ACT_HORAD",
         "IX_DActividad_AnioMes"},
        {kPrincipal, "SELECT * FROM DActividad WHERE ACT_SEM = 53 AND [ACT_AÑO] = 2026 ORDER BY ACT_FECHA, ACT_HORAD",
         "IX_DActividad_AnioSem"},
        {kPrincipal, "SELECT * FROM DAniversario WHERE ANI_IDAPLICA = 'GENERAL' AND ANI_VINCULO = 'ID00012'",
         "IX_DAniversario_Vinculo"},
        {kPrincipal, "SELECT * FROM DAdmin WHERE DADM_IDAPLICA = 'GENERAL' AND DADM_VINCULO = 'ID00012'",
         "IX_DAdmin_Vinculo"},
        {kPrincipal, "SELECT * FROM DMaterial WHERE DMAT_IDAPLICA = 'GENERAL' AND DMAT_VINCULO = 'ID00012'",
         "IX_DMaterial_Vinculo"},
        {kCategoria, "SELECT * FROM DContactos ORDER BY AGE_APELLIDO, AGE_NOMBRE", "IX_DContactos_Apellido"},
        {kCategoria, "SELECT * FROM DContactos WHERE AGE_APELLIDO >= 'M'", "IX_DContactos_Apellido"},
        {kCategoria, "SELECT * FROM DContactos WHERE AGE_IDENT = 'ID00007'", "IX_DContactos_Ident"},
        // A new contact's number passes the identifiers links name from
        // the highest on, in every module and every category.
        {kPrincipal, "SELECT ACT_VINCULO FROM DActividad WHERE ACT_VINCULO >= 'ID00015' AND ACT_IDAPLICA = 'GENERAL'",
         "IX_DActividad_Vinculo"},
        {kCategoria, "SELECT AGE_VINCULO FROM DContactos WHERE AGE_VINCULO >= 'ID00015' AND AGE_IDAPLICA = 'GENERAL'",
         "IX_DContactos_Vinculo"},
        {kCategoria, "SELECT MRC_VINCULO FROM TLLamados WHERE MRC_VINCULO >= 'ID00015' AND MRC_IDAPLICA = 'GENERAL'",
         "IX_TLLamados_Vinculo"},
    };
    // Each query is planned against a fresh, empty database, so the chosen index comes from the
    // schema alone and not from table statistics.
    for (const Case& c : cases) {
        SchemaDb db(c.file);
        // The plan's text is the last column of each row.
        QStringList plan;
        // Taking the last column keeps this working whatever number of columns the plan rows
        // carry.
        for (const auto& r : db.rows(QStringLiteral("EXPLAIN QUERY PLAN ") + c.query))
            plan << r.value(r.size() - 1).toString();
        const QString detail = plan.join(QLatin1Char('\n'));
        // The check is a substring search, so any index whose name contains the expected one also
        // passes.
        EXPECT_TRUE(detail.contains(c.index)) << s(c.query) << "\n" << s(detail);
    }
}
