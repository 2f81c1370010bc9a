// Look-ups in a recordset and the latest date of a column.
#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "support/db_fixture.h"

namespace {

const char* const kSchema = R"(
CREATE TABLE Canales (
  C_NUM LONG INTEGER,
  C_NOMBRE TEXT(30) COLLATE NOCASE_ES,
  C_MAIL YESNO INTEGER NOT NULL DEFAULT 0,
  C_EMAIL TEXT(60) COLLATE NOCASE_ES,
  C_ALTA DATETIME TEXT
);
INSERT INTO Canales VALUES (2, 'Canal 2', -1, 'dos@ejemplo.org', '1948-05-01');
INSERT INTO Canales VALUES (5, 'O''Higgins TV', 0, 'cinco@ejemplo.org', '2003-02-01');
INSERT INTO Canales VALUES (7, 'Siete', -1, NULL, NULL);
INSERT INTO Canales VALUES (9, NULL, -1, 'nueve@ejemplo.org', '2001-12-31');
CREATE TABLE Vacia (V_FECHA DATETIME TEXT);
)";

class LookupsTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        makeDatabase("Canales.mdb", kSchema);
        base = openDatabase("Canales.mdb");
        rs = base.openRecordset("Canales");
    }
    void TearDown() override { resetGlobals(); }
    db::Database base;
    db::Recordset rs;
};

TEST_F(LookupsTest, BuscarValorComparesByTheKeyColumnsType)
{
    struct Case {
        const char* texto;
        qint16 clave, resultado;
        const char* esperado;
    };
    for (const Case& c : {
             Case{"5", 0, 1, "O'Higgins TV"},      // number key, bare
             Case{"Siete", 1, 0, "7"},              // text key, quoted
             Case{"O'Higgins TV", 1, 0, "5"},       // a quote in the text is still one text
             Case{"4", 0, 1, " "},                  // not found: one blank
             Case{"9", 0, 1, " "},                  // found, Null result: one blank
             Case{"5 Or C_NUM=7", 0, 1, " "},       // no number: matches nothing
             Case{"x' Or C_NOMBRE Like '*", 1, 0, " "},
             Case{"5-1-1948", 4, 0, "2"},           // date key between #
         }) {
        EXPECT_EQ(BuscarValor(QString::fromUtf8(c.texto), rs, c.clave, c.resultado), QLatin1String(c.esperado))
            << c.texto;
    }
}

TEST_F(LookupsTest, BuscarValorMarcadoNeedsTheMarkAndAValue)
{
    EXPECT_EQ(BuscarValorMarcado("Canal 2", rs, 1, 3, 2), "dos@ejemplo.org");
    EXPECT_EQ(BuscarValorMarcado("O'Higgins TV", rs, 1, 3, 2), ""); // mark not set
    EXPECT_EQ(BuscarValorMarcado("Siete", rs, 1, 3, 2), "");        // Null address
    EXPECT_EQ(BuscarValorMarcado("Nadie", rs, 1, 3, 2), "");
    EXPECT_EQ(rs.Fields(0).Value().toInt(), 7); // left on the last record found
}

TEST_F(LookupsTest, ObtenerFechaMaximaNeverGoesBelow1950)
{
    EXPECT_EQ(ObtenerFechaMaxima(base, "Canales", 4), QDate(2003, 2, 1));
    EXPECT_FALSE(GL_RsConsulta.isSet());
    EXPECT_EQ(ObtenerFechaMaxima(base, "Vacia", 0), QDate(1950, 1, 1));
    EXPECT_EQ(ObtenerFechaMaxima(base, "NoHayTal", 0), QDate(1950, 1, 1));
    // A time alone in the column is no date, though it sorts above them.
    base.execute("INSERT INTO Canales (C_NUM, C_ALTA) VALUES (11, #23:59:59#)");
    EXPECT_EQ(ObtenerFechaMaxima(base, "Canales", 4), QDate(2003, 2, 1));
    EXPECT_EQ(ObtenerFechaMaxima(base, "Canales", 1), QDate(1950, 1, 1)); // a text column
    base.execute("DELETE FROM Canales WHERE C_NUM <> 2"); // only 1948 left
    EXPECT_EQ(ObtenerFechaMaxima(base, "Canales", 4), QDate(1950, 1, 1));
    EXPECT_FALSE(GL_RsConsulta.isSet());
}

} // namespace
