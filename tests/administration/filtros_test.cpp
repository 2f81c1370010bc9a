// The summaries' text filters find what the database's own comparison of
// the same fields finds: letter case aside, an accent and ñ counting as the
// collation counts them; typed in lower case over names stored in capitals
// (as the editor stores them) and the other way round (as data written
// elsewhere may hold them).
#include "summary_fixture.h"

#include "shared/ModFuncion.h"

#include <QComboBox>

namespace {

class Filtros : public SummaryTest {
protected:
    // For each company, one movement in the period (its document) and one
    // open before it whose amount is a power of two, so that the balance
    // brought forward tells which companies passed.
    struct Empresa {
        const char* nombre;
        const char* documento;
        qint64 arrastre; // hundredths
    };
    static constexpr Empresa kEmpresas[] = {
        {"EDENOR", "D-1", 100}, {"metrogas", "D-2", 200}, {"PEÑA", "D-3", 400},
        {"ÁLVAREZ", "D-4", 800}, {"PENA", "D-5", 1600},
    };
    void movimientos()
    {
        QList<Mov> m;
        for (const Empresa& e : kEmpresas) {
            const QString nombre = QString::fromUtf8(e.nombre);
            m.append({QDate(2024, 1, 10), nombre, 5000, 0, "E", "", "NC", "", "GENERAL", e.documento});
            m.append({QDate(2023, 11, 10), nombre, e.arrastre, 0, "E", "", "NC", "", "GENERAL", "ANT"});
        }
        insertar(m);
    }
    // The documents of the period whose company the database finds equal
    // to the text.
    QStringList segunLaBase(const QString& texto)
    {
        return columna(QStringLiteral("DADM_DOCUM"),
                       QStringLiteral("DADM_EMPRESA = ") + AdminTest::texto(texto) + QStringLiteral(" And DADM_DOCUM <> 'ANT'"));
    }
};

TEST_F(Filtros, TheCompanyFilterOfTheSelectionAndTheComparisonComparesAsTheDatabase)
{
    LocaleScope locale(comaDecimal());
    movimientos();
    const struct {
        const char* tecleado;
        QStringList empresas;
    } casos[] = {
        {"edenor", {"EDENOR"}},
        {"Edenor", {"EDENOR"}},
        {"EDENOR", {"EDENOR"}},
        {"METROGAS", {"metrogas"}},
        {"peña", {"PEÑA"}},
        {"PEÑA", {"PEÑA"}},
        {"pena", {"PENA"}},      // ñ is a letter of its own
        {"álvarez", {"ÁLVAREZ"}},
        {"alvarez", {}},         // the accent counts
        {"edenor ", {}},         // so does a blank
    };
    for (const auto& k : casos) {
        const QString tecleado = QString::fromUtf8(k.tecleado);
        SCOPED_TRACE(k.tecleado);
        QStringList documentos;
        qint64 arrastre = 0;
        for (const Empresa& e : kEmpresas)
            if (k.empresas.contains(QString::fromUtf8(e.nombre))) {
                documentos << QString::fromLatin1(e.documento);
                arrastre += e.arrastre;
            }
        QStringList base = segunLaBase(tecleado);
        base.sort();
        ASSERT_EQ(base, documentos) << "the case's own expectation is the database's";

        FrmAdmXEmpForm& s = seleccion(tecleado);
        s.CmdOK_Click();
        EXPECT_EQ(columnaGrilla(grilla(s), 2).join(QLatin1Char(',')).toStdString(), documentos.join(QLatin1Char(',')).toStdString())
            << "selection";
        EXPECT_EQ(texto(s, "TxtTotIni").toStdString(),
                  FormatearTotalExacto(TotalExacto(arrastre) * 100, QStringLiteral("$")).toStdString())
            << "brought forward";
        s.Unload();

        FrmAdmCIGForm& c = comparativo(tecleado);
        c.CmdOK_Click();
        EXPECT_EQ(columnaGrilla(grilla(c), 2).join(QLatin1Char(',')).toStdString(), documentos.join(QLatin1Char(',')).toStdString())
            << "comparison";
        c.Unload();
    }
}

TEST_F(Filtros, EveryTextFilterOfTheSelectionComparesAsTheDatabase)
{
    movimientosDelAnio();
    FrmAdmXEmpForm& f = seleccion();
    const struct {
        const char* combo;
        const char* tecleado;
        QStringList documentos;
    } casos[] = {
        {"CmbConcepto", "f-3", {"F-3"}},
        {"CmbTipDoc", "rec", {"F-2"}},
        {"CmbTipo", "v", {"F-2"}},
        {"CmbTipMov", "e", {"F-1", "F-3"}},
        {"CmbFOPA", "cheque", {"F-2"}},
        {"CmbBanco", "Nacion", {"F-2"}},
        {"CmbBanco", "Nación", {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.combo) + " '" + k.tecleado + "'");
        for (const char* c : {"CmbEmpresa", "CmbConcepto", "CmbTipDoc", "CmbTipo", "CmbTipMov", "CmbFOPA", "CmbCheque",
                              "CmbBanco"})
            filtro(f, c)->setEditText(QString());
        filtro(f, k.combo)->setEditText(QString::fromUtf8(k.tecleado));
        f.CmdOK_Click();
        EXPECT_EQ(columnaGrilla(grilla(f), 2).join(QLatin1Char(',')).toStdString(),
                  k.documentos.join(QLatin1Char(',')).toStdString());
    }
}

// The accumulation's rows are its companies in the database's order: names
// that order as one company make one row, however their letters were typed.
TEST_F(Filtros, TheAccumulationGivesOneRowToACompanyWrittenInOtherLetterCase)
{
    LocaleScope locale(comaDecimal());
    insertar({
        {QDate(2024, 3, 1), "EDENOR", 1000, 0, "E", "", "NC"},
        {QDate(2024, 3, 2), "Edenor", 2000, 0, "E", "", "NC"},
        {QDate(2024, 3, 3), "PENA", 4000, 0, "E", "", "NC"},
        {QDate(2024, 3, 4), "edenor", 8000, 0, "E", "", "NC"},
        {QDate(2024, 3, 5), "PEÑA", 16000, 0, "E", "", "NC"},
        {QDate(2024, 3, 6), "peña", 32000, 0, "E", "", "NC"},
    });
    FrmAdmXMesForm& f = acumulado();
    de<QLineEdit>(f, QStringLiteral("TxtMeses"))->setText(QStringLiteral("1"));
    f.CmdOK_Click();
    platform::FlexGrid* g = grilla(f);
    ASSERT_EQ(g->Rows(), 5) << columnaGrilla(g, 0).join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(g->TextMatrix(1, 0).compare(QStringLiteral("EDENOR"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(g->TextMatrix(1, 2), "110,00$");
    EXPECT_EQ(g->TextMatrix(2, 0), "PENA");
    EXPECT_EQ(g->TextMatrix(2, 2), "40,00$");
    EXPECT_EQ(g->TextMatrix(3, 0).compare(QString::fromUtf8("PEÑA"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(g->TextMatrix(3, 2), "480,00$");
    EXPECT_EQ(texto(f, "TxtTotMov"), "3");
}

} // namespace
