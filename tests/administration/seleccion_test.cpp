// The movement selection as the user meets it: the rows and the six totals
// of a period across the year's end, by each status, under both decimal
// notations; the filters, the ends of the period and the date basis; the
// sort, the cell-to-filter, and the moves to the other windows.
#include "summary_fixture.h"

#include "shared/ModProced.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class Seleccion : public SummaryTest {
protected:
    // "&Aceptar", as the Enter key presses it.
    void aceptar(FrmAdmXEmpForm& f) { f.CmdOK_Click(); }
    QStringList totales(FrmAdmXEmpForm& f)
    {
        QStringList t;
        for (const char* n : {"TxtTotIni", "TxtTotPer", "TxtTotal1", "TxtTotal2", "TxtTotFin"})
            t << texto(f, QLatin1String(n));
        return t;
    }
};

TEST_F(Seleccion, TotalsOfAPeriodAcrossTheYearsEndByStatus)
{
    movimientosDelAnio();
    struct Caso {
        qint16 estado;
        QStringList empresas;
        // brought forward, period, to settle (1+2), settled, pending (3-4)
        QStringList totales;
    } casos[] = {
        {0, {"ALFA", "BETA", "GAMA", "BETA"}, {"70.00$", "730.35$", "800.35$", "875.50$", "-75.15$"}},
        // Settled in full; brought forward what was still open.
        {1, {"ALFA"}, {"70.00$", "1000.50$", "1070.50$", "1000.50$", "70.00$"}},
        // Pending; brought forward only what was never touched.
        {2, {"BETA", "GAMA"}, {"-80.00$", "-250.15$", "-330.15$", "-100.00$", "-230.15$"}},
        // Not settled; brought forward the settled ones, whose open part is 0.
        {3, {"GAMA"}, {"0.00$", "50.10$", "50.10$", "0.00$", "50.10$"}},
        {4, {"BETA"}, {"0.00$", "-20.00$", "-20.00$", "-25.00$", "5.00$"}},
        {5, {"BETA"}, {"150.00$", "-300.25$", "-150.25$", "-100.00$", "-50.25$"}},
    };
    for (const QLocale& locale : {comaDecimal(), puntoDecimal()}) {
        LocaleScope enEste(locale);
        for (const Caso& k : casos) {
            SCOPED_TRACE(locale.name().toStdString() + " code " + std::to_string(k.estado));
            FrmAdmXEmpForm& f = seleccion(QString(), 1, k.estado);
            aceptar(f);
            EXPECT_EQ(columnaGrilla(grilla(f), 0), k.empresas);
            QStringList esperados;
            for (const QString& t : k.totales)
                esperados << dinero(t.toLatin1().constData());
            EXPECT_EQ(totales(f), esperados);
            EXPECT_EQ(texto(f, "TxtTotMov"), QString::number(k.empresas.size()));
            f.Unload();
        }
    }
}

TEST_F(Seleccion, RowsShowTheMovementAndPendingOnesReadRed)
{
    LocaleScope locale(comaDecimal());
    movimientosDelAnio();
    FrmAdmXEmpForm& f = seleccion();
    aceptar(f);
    platform::FlexGrid* g = grilla(f);
    ASSERT_EQ(g->Rows(), 5);
    EXPECT_EQ(fila(g, 2), (QStringList{"BETA", "S", "F-2", "REC", "V", "31/12/2023", "31/12/2023", "300,25$", "100,00$",
                                       "01/01/2024", "CHEQUE", "12345678", "NACION", "CP"}));
    // Pending (CP, NC) in red; settled (CT, CE) in the grid's navy.
    EXPECT_EQ(colorTexto(g, 2, 0), 255);
    EXPECT_EQ(colorTexto(g, 3, 13), 255);
    EXPECT_NE(colorTexto(g, 1, 0), 255);
    EXPECT_NE(colorTexto(g, 4, 7), 255);
    // A negative balance on red, a positive one on green.
    EXPECT_EQ(fondo(f, "TxtTotFin"), "#ff0000");
    EXPECT_EQ(fondo(f, "TxtTotal1"), "#008000");
}

TEST_F(Seleccion, ThePositionLabelCountsTheRowsAgainstEveryMovement)
{
    movimientosDelAnio();
    FrmAdmXEmpForm& f = seleccion();
    aceptar(f);
    EXPECT_EQ(de<QLabel>(f, "LblInforeg")->text(), "  <4> de <8> Regs. de Movim.de Administracion (50%)");
    EXPECT_TRUE(de<QPushButton>(f, "CmdExcel")->isEnabled());
}

TEST_F(Seleccion, NothingSelectedShowsOnlyTheHeadingAndTheBalanceBroughtForward)
{
    LocaleScope locale(comaDecimal());
    movimientosDelAnio();
    FrmAdmXEmpForm& f = seleccion("NADIE");
    EXPECT_FALSE(de<QPushButton>(f, "CmdExcel")->isEnabled()) << "nothing to export before the first run";
    aceptar(f);
    EXPECT_EQ(grilla(f)->Rows(), 1);
    EXPECT_EQ(texto(f, "TxtTotMov"), "0");
    EXPECT_EQ(totales(f), (QStringList{"0,00$", "0,00$", "0,00$", "0,00$", "0,00$"}));
    EXPECT_EQ(de<QLabel>(f, "LblInforeg")->text(), "  <0> de <8> Regs. de Movim.de Administracion (0%)");

    // "Desde:" after "Hasta:": no row, while everything before "Desde:"
    // is still brought forward.
    filtro(f, "CmbEmpresa")->setEditText(QString());
    de<platform::DatePicker>(f, "CmbFDesde")->setValue(QDate(2024, 1, 15));
    de<platform::DatePicker>(f, "CmbFHasta")->setValue(QDate(2024, 1, 1));
    aceptar(f);
    EXPECT_EQ(grilla(f)->Rows(), 1);
    // The open parts from before the 15th: 70 + 0 (settled) - (300,25 - 100)
    // + 50,10.
    EXPECT_EQ(texto(f, "TxtTotIni"), "-80,15$");
    EXPECT_EQ(texto(f, "TxtTotFin"), "-80,15$");
}

TEST_F(Seleccion, FiltersCompareAsTheDatabaseAndTipoLimitsOnlyTheRows)
{
    movimientosDelAnio();
    FrmAdmXEmpForm& f = seleccion();
    struct Caso {
        const char* combo;
        QString texto;
        QStringList documentos;
        QString arrastre;
    } casos[] = {
        {"CmbEmpresa", "BETA", {"F-2", "F-4"}, "-80.00$"},
        {"CmbEmpresa", "beta", {"F-2", "F-4"}, "-80.00$"}, // letter case aside, as the database compares
        {"CmbTipo", "V", {"F-2"}, "70.00$"}, // not applied to what is brought forward
        {"CmbTipMov", "E", {"F-1", "F-3"}, "150.00$"},
        {"CmbTipMov", " ", {"F-1", "F-2", "F-3", "F-4"}, "70.00$"}, // one blank: no filter
        {"CmbTipMov", "  ", {}, "0.00$"},                        // two blanks filter for two blanks
        {"CmbTipDoc", "REC", {"F-2"}, "0.00$"},
        {"CmbConcepto", "F-3", {"F-3"}, "0.00$"},
        {"CmbFOPA", "CHEQUE", {"F-2"}, "0.00$"},
        {"CmbCheque", "12345678", {"F-2"}, "0.00$"},
        {"CmbBanco", "NACION", {"F-2"}, "0.00$"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.combo) + " '" + k.texto.toStdString() + "'");
        for (const char* c : {"CmbEmpresa", "CmbConcepto", "CmbTipDoc", "CmbTipo", "CmbTipMov", "CmbFOPA", "CmbCheque",
                              "CmbBanco"})
            filtro(f, c)->setEditText(QString());
        filtro(f, k.combo)->setEditText(k.texto);
        aceptar(f);
        EXPECT_EQ(columnaGrilla(grilla(f), 2), k.documentos);
        EXPECT_EQ(texto(f, "TxtTotIni"), dinero(k.arrastre.toLatin1().constData()));
        if (k.texto == QLatin1String(" "))
            EXPECT_EQ(filtro(f, k.combo)->currentText(), "") << "the blank is emptied";
    }
}

TEST_F(Seleccion, TheEndsOfThePeriodAndTheDateBasis)
{
    // Document dates in the period, due dates outside it, and the other
    // way round; one movement has no document date at all.
    insertar({{QDate(2024, 3, 1), "DOC", 1000, 0, "E", "", "NC", "", "GENERAL", "D-1", QDate(2023, 12, 1)},
              {QDate(2024, 1, 31), "VTO", 2000, 0, "E", "", "NC", "", "GENERAL", "V-1", QDate(2023, 11, 30)},
              {QDate(2023, 12, 15), "VTO", 4000, 0, "E", "", "NC", "", "GENERAL", "V-2", QDate(2024, 2, 1)}});
    base().execute("INSERT INTO DAdmin (DADM_FECVTO, DADM_EMPRESA, DADM_TIPOMOV, DADM_DOCUM, DADM_IMPAPAG, "
                   "DADM_IMPPAGADO, DADM_MARCA) VALUES (#12-20-2023#, 'SINDOC', 'E', 'S-1', 0.80, 0, 'NC')");
    // Read right after V-1, whose document date is before the period: it
    // must not borrow that date and be brought forward with it.
    base().execute("INSERT INTO DAdmin (DADM_FECVTO, DADM_EMPRESA, DADM_TIPOMOV, DADM_DOCUM, DADM_IMPAPAG, "
                   "DADM_IMPPAGADO, DADM_MARCA) VALUES (#2-10-2024#, 'SINDOC', 'E', 'S-2', 0.30, 0, 'NC')");

    FrmAdmXEmpForm& f = seleccion(QString(), 1, 0);
    aceptar(f);
    EXPECT_EQ(columnaGrilla(grilla(f), 2), (QStringList{"V-2", "S-1", "V-1"})) << "by due date, both ends included";
    EXPECT_EQ(texto(f, "TxtTotIni"), dinero("0.00$"));

    opcion(f, "OptSelFec(0)");
    EXPECT_EQ(GL_OptFecha, 0);
    aceptar(f);
    // Still in due-date order; the movement without a document date is
    // neither listed nor brought forward.
    EXPECT_EQ(columnaGrilla(grilla(f), 2), (QStringList{"D-1"}));
    EXPECT_EQ(texto(f, "TxtTotIni"), dinero("20.00$"));
}

TEST_F(Seleccion, MoreMovementsThanASixteenBitCountAreCountedAndSummedToTheCent)
{
    // 2^15 movements of one cent before the period, one movement in it.
    insertar({{QDate(2023, 6, 1), "ALFA", 1, 0, "E", "", "NC"}});
    db::Database db = base();
    for (int i = 0; i < 15; ++i)
        db.execute(QStringLiteral("INSERT INTO DAdmin SELECT * FROM DAdmin"));
    db.close();
    insertar({{QDate(2024, 1, 10), "GAMA", 5010, 0, "E", "", "NC", "", "GENERAL", "F-3"}});

    FrmAdmXEmpForm& f = seleccion();
    aceptar(f);
    EXPECT_EQ(texto(f, "TxtTotIni"), dinero("327.68$"));
    EXPECT_EQ(texto(f, "TxtTotFin"), dinero("377.78$"));
    EXPECT_EQ(de<QLabel>(f, "LblInforeg")->text(), "  <1> de <32769> Regs. de Movim.de Administracion (0%)");
    f.Unload();

    FrmAdmCIGForm& c = comparativo();
    c.CmdOK_Click();
    EXPECT_EQ(texto(c, "TxtTotMov"), "1");
    EXPECT_EQ(de<QLabel>(c, "LblInforeg")->text(), "  <1> de <32769> Regs. de Movim.de Administracion (0%)");
}

TEST_F(Seleccion, AMovementOfAnotherKindIsListedButCountsInNoTotal)
{
    insertar({{QDate(2024, 1, 10), "RARO", 5000, 1000, "X", "", "CP"}, {QDate(2024, 1, 11), "ALFA", 1000, 0, "E"}});
    FrmAdmXEmpForm& f = seleccion();
    aceptar(f);
    EXPECT_EQ(columnaGrilla(grilla(f), 0), (QStringList{"RARO", "ALFA"}));
    EXPECT_EQ(texto(f, "TxtTotPer"), dinero("10.00$"));
    EXPECT_EQ(texto(f, "TxtTotal2"), dinero("0.00$"));
}

TEST_F(Seleccion, HeadingsSortDatesInTimeAndAmountsAsText)
{
    movimientosDelAnio();
    FrmAdmXEmpForm& f = seleccion();
    aceptar(f);
    platform::FlexGrid* g = grilla(f);
    // Shuffle the rows by company first, then back by due date.
    g->setRow(1);
    g->setCol(0);
    f.FlxGrd0_Click();
    EXPECT_EQ(columnaGrilla(g, 0), (QStringList{"ALFA", "BETA", "BETA", "GAMA"}));
    g->setRow(1);
    g->setCol(6);
    f.FlxGrd0_Click();
    EXPECT_EQ(columnaGrilla(g, 6), (QStringList{"01/12/2023", "31/12/2023", "01/01/2024", "31/01/2024"}));
    g->setRow(1);
    g->setCol(7);
    f.FlxGrd0_Click();
    EXPECT_EQ(columnaGrilla(g, 7), (QStringList{dinero("1000.50$"), dinero("20.00$"), dinero("300.25$"), dinero("50.10$")}));

    // A click below the first row sorts nothing.
    g->setRow(3);
    g->setCol(0);
    f.FlxGrd0_Click();
    EXPECT_EQ(columnaGrilla(g, 7), (QStringList{dinero("1000.50$"), dinero("20.00$"), dinero("300.25$"), dinero("50.10$")}));
}

TEST_F(Seleccion, ADoubleClickPutsTheCellIntoItsColumnsFilter)
{
    movimientosDelAnio();
    FrmAdmXEmpForm& f = seleccion();
    aceptar(f);
    platform::FlexGrid* g = grilla(f);
    const struct {
        int col;
        const char* combo;
        const char* texto;
    } casos[] = {{0, "CmbEmpresa", "BETA"}, {1, "CmbTipMov", "S"},   {2, "CmbConcepto", "F-2"},
                 {3, "CmbTipDoc", "REC"},   {4, "CmbTipo", "V"},     {10, "CmbFOPA", "CHEQUE"},
                 {11, "CmbCheque", "12345678"}, {12, "CmbBanco", "NACION"}};
    for (const auto& k : casos) {
        g->setRow(2);
        g->setCol(k.col);
        f.FlxGrd0_DblClick();
        EXPECT_EQ(filtro(f, k.combo)->currentText(), k.texto) << k.col;
    }
    // Dates, amounts and the mark change no filter.
    QStringList antes;
    for (const char* c : {"CmbEmpresa", "CmbConcepto", "CmbTipDoc", "CmbTipo", "CmbTipMov", "CmbFOPA", "CmbCheque",
                          "CmbBanco"})
        antes << filtro(f, c)->currentText();
    for (int col : {5, 6, 7, 8, 9, 13}) {
        g->setRow(3);
        g->setCol(col);
        f.FlxGrd0_DblClick();
    }
    QStringList despues;
    for (const char* c : {"CmbEmpresa", "CmbConcepto", "CmbTipDoc", "CmbTipo", "CmbTipMov", "CmbFOPA", "CmbCheque",
                          "CmbBanco"})
        despues << filtro(f, c)->currentText();
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(g->Rows(), 5) << "the selection is not run again";
}

TEST_F(Seleccion, OpensWithItsParametersAndFillsItsLists)
{
    movimientosDelAnio();
    base().execute("INSERT INTO TEmpresas (TEMP_EMPRESA) VALUES ('ALFA')");
    base().execute("INSERT INTO TEmpresas (TEMP_EMPRESA) VALUES ('BETA')");
    FrmAdmXEmpForm& f = seleccion("BETA", 0, 2);
    EXPECT_EQ(filtro(f, "CmbEmpresa")->currentText(), "BETA");
    EXPECT_GE(filtro(f, "CmbEmpresa")->findText("ALFA"), 0);
    EXPECT_GE(filtro(f, "CmbEmpresa")->findText("BETA"), 0);
    EXPECT_EQ(de<platform::DatePicker>(f, "CmbFDesde")->date(), desde());
    EXPECT_EQ(de<platform::DatePicker>(f, "CmbFHasta")->date(), hasta());
    EXPECT_TRUE(de<QRadioButton>(f, "OptSelFec(0)")->isChecked());
    EXPECT_TRUE(de<QRadioButton>(f, "OptSelEst(2)")->isChecked());
    EXPECT_EQ(GL_OptFecha, 0);
    EXPECT_EQ(GL_OptEstado, 2);
    EXPECT_EQ(filtro(f, "CmbConcepto")->count(), 5) << "each concept once: F-1..F-4 and the empty one";
    EXPECT_EQ(grilla(f)->Rows(), 1) << "nothing is listed before Aceptar";
    EXPECT_EQ(f.defaultButton(), f.botonAceptar());
}

// The concept list holds each run of one concept once and the cheque list
// every cheque, both in concept order: texts that differ only in case sort
// together, in the order the movements were written, and each case is a
// concept of its own; ñ after n; a movement without concept first.
TEST_F(Seleccion, TheConceptAndChequeListsFollowTheConceptOrder)
{
    const struct {
        const char* docum;
        const char* cheque;
    } filas[] = {{"luz", "3"}, {"AGUA", ""}, {"LUZ", "1"}, {"luz", "2"}, {"", "9"}, {"Ñandú", "6"}, {"nube", "7"}};
    QList<Mov> movimientos;
    for (const auto& fila : filas) {
        Mov m{QDate(2024, 1, 10), QStringLiteral("ALFA")};
        m.docum = QString::fromUtf8(fila.docum);
        m.cheque = QString::fromUtf8(fila.cheque);
        movimientos << m;
    }
    insertar(movimientos);
    FrmAdmXEmpForm& f = seleccion();
    auto items = [&](const char* nombre) {
        QStringList t;
        for (int i = 0; i < filtro(f, nombre)->count(); ++i)
            t << filtro(f, nombre)->itemText(i);
        return t;
    };
    EXPECT_EQ(items("CmbConcepto"), (QStringList{"", "AGUA", "luz", "LUZ", "luz", "nube", QStringLiteral("Ñandú")}));
    // An empty cheque is a value of its own (stored empty, not Null).
    EXPECT_EQ(items("CmbCheque"), (QStringList{"9", "", "3", "1", "2", "7", "6"}));
    EXPECT_EQ(filtro(f, "CmbConcepto")->currentText(), QString());
    EXPECT_EQ(filtro(f, "CmbCheque")->currentIndex(), -1);
}

// Over a hundred and sixty movements whose concepts differ only in case, in
// accents, in ñ or in blanks, some without concept or cheque, the two
// lists are what the shared list procedures make of the database's own
// concept order (its collation, ties by row).
TEST_F(Seleccion, TheConceptAndChequeListsAreThoseOfTheDatabasesConceptOrder)
{
    const char* const conceptos[] = {"luz",  "LUZ",   "Luz",  "agua", "Água", "AGUA", "ñandú", "Ñandu", "nube", "nandu",
                                      "",     " luz",  "luz ", "10",   "9",    "Z-1",  "z-1",   "éter",  "eter", "Eter",
                                      "ÉTER", "ñ",     "n",    "o",    "Ö",    "ß",    "ss",    "Æ",     "ae",   "-"};
    const char* const cheques[] = {"", "1", "22", "A-1", "a-1", "ñ", "01", "1 "};
    QList<Mov> movimientos;
    quint32 azar = 12345;
    auto proximo = [&](quint32 tope) {
        azar = azar * 1103515245u + 12345u;
        return (azar >> 8) % tope;
    };
    for (int i = 0; i < 160; ++i) {
        Mov m{QDate(2024, 1, 10), proximo(9) == 0 ? QStringLiteral("NULOS") : QStringLiteral("ALFA")};
        m.docum = QString::fromUtf8(conceptos[proximo(std::size(conceptos))]);
        m.cheque = QString::fromUtf8(cheques[proximo(std::size(cheques))]);
        movimientos << m;
    }
    insertar(movimientos);
    db::Database db = base();
    db.execute(QStringLiteral("UPDATE DAdmin SET DADM_DOCUM = Null WHERE DADM_EMPRESA = 'NULOS'"));
    db.execute(QStringLiteral("UPDATE DAdmin SET DADM_CHEQUE = Null WHERE DADM_CHEQUE = 'ñ'"));

    db::Recordset orden = db.openRecordset(QStringLiteral(
        "Select [DADM_DOCUM] AS Concepto, [DADM_CHEQUE] AS Cheque From DAdmin ORDER BY [DADM_DOCUM], [rowid]"));
    QComboBox conceptosSql, chequesSql;
    LlenarListaDistintos(&conceptosSql, orden, 0, true);
    LlenarLista(&chequesSql, orden, 1, true);
    orden.Close();
    db.close();

    FrmAdmXEmpForm& f = seleccion();
    auto items = [](QComboBox* c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
        return t;
    };
    ASSERT_GT(conceptosSql.count(), 30);
    EXPECT_EQ(chequesSql.count(), 160 - columna(QStringLiteral("DADM_CHEQUE")).count(QStringLiteral("<null>")));
    EXPECT_EQ(items(filtro(f, "CmbConcepto")), items(&conceptosSql));
    EXPECT_EQ(items(filtro(f, "CmbCheque")), items(&chequesSql));
}

// The per-second alarm check opens the shared main handle, looks and
// leaves it unset; on a slow machine it runs between the window's load and
// its activation. The lists are read all the same, and nothing is refused.
TEST_F(Seleccion, TheListsAreFilledWhenTheAlarmCheckLeftTheMainHandleUnsetSinceTheLoad)
{
    movimientosDelAnio();
    FrmAdmXEmp().Load();
    GL_DBPrincipal = db::Database();
    FrmAdmXEmpForm& f = seleccion();
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_GT(filtro(f, "CmbConcepto")->count(), 0);
}

TEST_F(Seleccion, AdmIsOfferedForACompanyOfTwoCharactersOrMore)
{
    FrmAdmXEmpForm& f = seleccion();
    auto* adm = de<QPushButton>(f, "CmdIrAdm");
    for (const auto& [texto, habilitado] : {std::pair{"", false}, {"A", false}, {"AB", true}, {"B", false}}) {
        filtro(f, "CmbEmpresa")->setEditText(QLatin1String(texto));
        EXPECT_EQ(adm->isEnabled(), habilitado) << texto;
    }
}

TEST_F(Seleccion, TheCrossButtonsOpenTheOtherSummariesWithThisWindowsChoices)
{
    movimientosDelAnio();
    FrmAdmXEmpForm& f = seleccion("BETA", 1, 0);
    opcion(f, "OptSelEst(2)");
    opcion(f, "OptSelFec(0)");
    de<platform::DatePicker>(f, "CmbFHasta")->setValue(QDate(2024, 2, 29));
    de<QPushButton>(f, "CmdCIG")->click();
    FrmAdmCIGForm& cig = FrmAdmCIG();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cig.window(), 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.IsLoaded(); }, 2000)) << "another window became active";
    EXPECT_EQ(cig.LK_Empresa, "BETA");
    EXPECT_EQ(cig.LK_FecHasta, QDate(2024, 2, 29));
    EXPECT_EQ(cig.LK_OptFDef, 0);
    EXPECT_EQ(cig.LK_OptEDef, 2);
    EXPECT_EQ(filtro(cig, "CmbEmpresa")->currentText(), "BETA");
    // The company goes to the summary alone: the administration's next
    // movement is not proposed it.
    EXPECT_EQ(FrmAdmAdm().LK_Empresa, "");
    cig.CmdSalir_Click();
    EXPECT_FALSE(cig.IsLoaded());
    EXPECT_EQ(FrmAdmAdm().LK_Empresa, "");
}

TEST_F(Seleccion, AdmHandsTheCompanyAndPeriodToTheAdministration)
{
    movimientosDelAnio();
    FrmAdmAdmForm& adm = abrir();
    adm.VerSeleccion(QStringLiteral("GAMA"));
    FrmAdmXEmpForm& f = FrmAdmXEmp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window(), 2000));
    EXPECT_EQ(filtro(f, "CmbEmpresa")->currentText(), "GAMA");
    de<QPushButton>(f, "CmdIrAdm")->click();
    // Opened afresh on them: its activation, once it is in front, searches.
    ASSERT_TRUE(QTest::qWaitFor([&] { return datos() && datos()->RecordSource().contains("GAMA"); }, 2000));
    // Handed over as a company, not as a contact.
    EXPECT_EQ(adm.LK_Empresa, "GAMA");
    EXPECT_EQ(adm.LK_Contacto, "");
    EXPECT_EQ(adm.LK_OptFDef, 1);
    EXPECT_EQ(adm.LK_OptEDef, 0);
    // The administration searched the company's movements.
    EXPECT_EQ(datos()->Recordset().RecordCount(), 1);
    EXPECT_EQ(actual("DADM_EMPRESA"), "GAMA");
}

} // namespace
