// A report window's grid and totals into a workbook, read back with
// openpyxl.
#include "output/output_fixture.h"

#include "frame/frame_hooks.h"
#include "output/ModExcel.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "platform/services/workbook.h"
#include "platform/widgets/flexgrid.h"
#include "shared/globales.h"
#include "support/spanish_c_locale.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Fixture whose tests each build the report window's grid, run the three-step export with queued
// dialog answers, and then read the saved workbook's cells into `celdas` for the helpers below to
// query.
class ExcelGrilla : public OutputFixture {
protected:
    void SetUp() override
    {
        OutputFixture::SetUp();
        // The export writes the clock into the sheet: J10 is checked to start with 2004-03-25 and
        // J11 to be 18:00:01. The two-digit year in "25/03/04" is also read back as 2004.
        fakes.clock.set(QDate(2004, 3, 25), QTime(18, 0, 1));
    }

    // Needs at least one row, because the column count comes from `filas.first()`. Row 0 becomes
    // the grid's title row, and every later row is a data row. For example, four rows here with
    // the start row at 10 give titles on 13 and data on 14 to 16.
    platform::FlexGrid* grilla(platform::Form& f, const QList<QStringList>& filas)
    {
        auto* g = platform::control<platform::FlexGrid>(f, QStringLiteral("FlxGrd0"));
        g->setRows(filas.size());
        g->setCols(filas.first().size());
        g->setFixedCols(0);
        for (int r = 0; r < filas.size(); ++r)
            for (int c = 0; c < filas[r].size(); ++c)
                g->setTextMatrix(r, c, filas[r][c]);
        return g;
    }
    // The click of the report window's CmdExcel, by name.
    void exportar(platform::Form& f, platform::FlexGrid* g, const QString& titulo, int fila)
    {
        // The fake dialogs answer in the order the export asks: the question, then the template
        // file, then the start row, typed as text. The third test shows that cancelling one of
        // them stops the later ones.
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/ConsultasGrales.xls"));
        fakes.dialogs.type(QString::number(fila));
        // The three procedures must run in this order. PasarGrillaExcel takes the form, the grid
        // passed as a QObject, the title and a trailing 0.
        callFrameProcedure(QStringLiteral("IniciarExcel"));
        callFrameProcedure(QStringLiteral("PasarGrillaExcel"),
                           {formArgument(&f), QVariant::fromValue<QObject*>(g), titulo, 0});
        callFrameProcedure(QStringLiteral("LiberarExcel"));
    }

    // Keyed by cell reference such as "B14". Each entry is an object with "value", "type",
    // "color", "bold", "h" and "v" as read back from the workbook.
    QJsonObject celdas;
    // A cell missing from `celdas` gives an empty object, so `valor` then returns a null variant
    // and `color` an empty string.
    QJsonObject celda(const char* n) const { return celdas.value(QLatin1String(n)).toObject(); }
    QVariant valor(const char* n) const { return celda(n).value("value").toVariant(); }
    QString color(const char* n) const { return celda(n).value("color").toString(); }

};

} // namespace

TEST_F(ExcelGrilla, GridRowsBecomeNumbersDatesAndTextsAndTheArraysTotalsGoBelow)
{
    // Row layout for start row 10: user and date on 10, title and time on 11, grid titles on 13,
    // the three data rows on 14 to 16, so T is 17.
    platform::Form& f = informe(QStringLiteral("FrmAdmCIG"));
    platform::FlexGrid* g = grilla(f, {{"Empresa/Concepto", "Importe", "Fecha"},
                                       {"Compañía", "1234,50$", "25/03/2004"},
                                       {"Total Mensual.....-->", "-12,00$", "5/3/2004"},
                                       {"", "0,00$", "25/03/04"}});
    // The movement count is a single label and box. The test finds them on row T+2, with the
    // caption in A19 and the value in C19.
    agregarControl<QLabel>(f, "LblTotMov", "Mov.Consult.:");
    agregarControl<QLineEdit>(f, "TxtTotMov", "3");
    const char* etiquetas[][3] = {{"LblTotPer", "Importe (Ing)", "Importe (Egr)"},
                                  {"LblTotal1", "Total Canc.(Ing)", "Total Canc.(Egr)"},
                                  {"LblTotal2", "Saldo Pend.(Ing)", "Saldo Pend.(Egr)"},
                                  {"LblTotFin", "Sdo.Ing.- Egr.", "Sdo.Cancel."}};
    int n = 1;
    for (const auto& e : etiquetas) {
        for (int i = 0; i < 2; ++i) {
            agregarControl<QLabel>(f, platform::elementName(QLatin1String(e[0]), i), QString::fromUtf8(e[i + 1]));
            QString caja = QLatin1String(e[0]);
            caja.replace(0, 3, QStringLiteral("Txt"));
            // Boxes get "1,00$" to "8,00$" in the order they are added. That is the text each of
            // B22 to I22 is later compared with.
            agregarControl<QLineEdit>(f, platform::elementName(caja, i), QString::number(n++) + QStringLiteral(",00$"));
        }
    }
    agregarControl<QLabel>(f, "LblTotFin(2)", "Sdo Pendnte.");
    agregarControl<QLineEdit>(f, "TxtTotFin(2)", "99,00$");

    // Start row 10, entered at the start-row prompt.
    exportar(f, g, QStringLiteral("Cuadro comparativo de Ingresos Vs. Gastos, Desde: 01/03/2004; Hasta: 25/03/2004"), 10);
    // An empty path means no workbook was opened. The recorded message boxes are printed to show
    // where the export stopped.
    ASSERT_FALSE(libroAbierto().isEmpty()) << cajas().join('\n').toStdString();
    celdas = leerLibro(libroAbierto());

    EXPECT_EQ(valor("B10").toString(), QStringLiteral("USUARIO")) << "the start-up window's user label";
    EXPECT_TRUE(valor("J10").toString().startsWith(QStringLiteral("2004-03-25")));
    EXPECT_EQ(valor("B11").toString(),
              QStringLiteral("Cuadro comparativo de Ingresos Vs. Gastos, Desde: 01/03/2004; Hasta: 25/03/2004"));
    EXPECT_EQ(valor("J11").toString(), QStringLiteral("18:00:01"));
    EXPECT_TRUE(celda("B11").value("bold").toBool());
    // Grid titles land on row 13, three below the start row, in upper case and bold.
    EXPECT_EQ(valor("A13").toString(), QStringLiteral("EMPRESA/CONCEPTO"));
    EXPECT_EQ(valor("C13").toString(), QStringLiteral("FECHA"));
    EXPECT_TRUE(celda("A13").value("bold").toBool());

    EXPECT_EQ(valor("A14").toString(), QStringLiteral("Compañía"));
    // "1234,50$" matches the grid's amount form, so it is stored as a float, and "25/03/2004"
    // becomes a datetime. Data cells are centred horizontally and aligned to the top.
    EXPECT_EQ(celda("B14").value("type").toString(), QStringLiteral("float"));
    EXPECT_DOUBLE_EQ(valor("B14").toDouble(), 1234.5);
    EXPECT_EQ(celda("C14").value("type").toString(), QStringLiteral("datetime"));
    EXPECT_EQ(valor("C14").toString(), QStringLiteral("2004-03-25 00:00:00"));
    EXPECT_EQ(celda("B14").value("h").toString(), QStringLiteral("center"));
    EXPECT_EQ(celda("B14").value("v").toString(), QStringLiteral("top"));
    EXPECT_EQ(valor("A15").toString(), QStringLiteral("Total Mensual.....-->"));
    EXPECT_DOUBLE_EQ(valor("B15").toDouble(), -12);
    EXPECT_EQ(valor("C15").toString(), QStringLiteral("5/3/2004")) << "no \"/\" third: the text as it is";
    EXPECT_EQ(valor("C16").toString(), QStringLiteral("2004-03-25 00:00:00")) << "two-digit year";

    // T = 17: the count on row 19, the captions on 21 and the boxes on 22.
    EXPECT_EQ(valor("A19").toString(), QStringLiteral("Mov.Consult.:"));
    // Captions and the count's box get different font colours, and the box is right-aligned. The
    // colour strings are compared exactly as openpyxl reports them.
    EXPECT_EQ(color("A19"), QStringLiteral("FF30802E"));
    EXPECT_EQ(valor("C19").toString(), QStringLiteral("3"));
    EXPECT_EQ(color("C19"), QStringLiteral("FF244780"));
    EXPECT_EQ(celda("C19").value("h").toString(), QStringLiteral("right"));
    // Caption and box pairs share a column: caption i on row 21 (T+4) and its box directly below
    // on 22 (T+5).
    const char* captions[] = {"B21", "C21", "D21", "E21", "F21", "G21", "H21", "I21"};
    const char* textos[] = {"Importe (Ing)", "Importe (Egr)", "Total Canc.(Ing)", "Total Canc.(Egr)",
                            "Saldo Pend.(Ing)", "Saldo Pend.(Egr)", "Sdo.Ing.- Egr.", "Sdo.Cancel."};
    const char* cajasTot[] = {"B22", "C22", "D22", "E22", "F22", "G22", "H22", "I22"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(valor(captions[i]).toString(), QString::fromUtf8(textos[i])) << captions[i];
        // The totals are compared as text. The box contents are not turned into numbers even
        // though they look like amounts.
        EXPECT_EQ(valor(cajasTot[i]).toString(), QString::number(i + 1) + QStringLiteral(",00$")) << cajasTot[i];
    }
    EXPECT_TRUE(celda("A21").value("value").isNull()) << "the window has no LblTotIni";
    EXPECT_EQ(color("A21"), QStringLiteral("FF30802E")) << "formats are set whether or not a value is written";
    // The format of the LblTotIni column is set on the box row too, although it stays empty here.
    EXPECT_EQ(celda("A22").value("h").toString(), QStringLiteral("center"));
    // The global is left on the row after the last grid row: data on 14, 15 and 16 gives 17.
    EXPECT_EQ(GL_FilaExcel, 17);
}

TEST_F(ExcelGrilla, SingleTotalsFillTheirOwnColumnsAndOnlyTheVisibleMonthlyBox)
{
    platform::Form& f = informe(QStringLiteral("FrmAdmXEmp"));
    // Only a title row, so there are no data rows. With start row 1, titles fall on row 4, T is 5,
    // and the totals use rows 7, 9 and 10.
    platform::FlexGrid* g = grilla(f, {{"Fecha", "Empresa"}});
    const char* pares[][3] = {{"LblTotIni", "Sdo.Pend.Ant.", "TxtTotIni"},
                              {"LblTotPer", "Total Periodo", "TxtTotPer"},
                              {"LblTotal1", "Total a Cancelar", "TxtTotal1"},
                              {"LblTotal2", "Total Cancelado", "TxtTotal2"},
                              {"LblTotFin", "Saldo Pendiente", "TxtTotFin"}};
    // The box values in the order added are 1,50$ for TxtTotIni, 2,50$ for TxtTotPer, 3,50$ for
    // TxtTotal1, 4,50$ for TxtTotal2 and 5,50$ for TxtTotFin.
    int n = 1;
    for (const auto& p : pares) {
        // Single controls, not indexed. Each one takes the first column of its pair, with
        // LblTotIni in A, so C9 stays empty.
        agregarControl<QLabel>(f, QLatin1String(p[0]), QLatin1String(p[1]));
        agregarControl<QLineEdit>(f, QLatin1String(p[2]), QString::number(n++) + QStringLiteral(",50$"));
    }
    // Like the monthly window: of the three period boxes only one shows.
    agregarControl<QLineEdit>(f, "TxtTotPerC", "ocultar")->hide();
    // This visible box's "7,00$" is what reaches B10, in place of TxtTotPer's "2,50$", and the
    // hidden box's "ocultar" is not written there.
    agregarControl<QLineEdit>(f, "TxtTotPerD", "7,00$");
    exportar(f, g, QStringLiteral("Informe de Administracion"), 1);
    ASSERT_FALSE(libroAbierto().isEmpty()) << cajas().join('\n').toStdString();
    celdas = leerLibro(libroAbierto());
    // A grid with only its title row: titles on row 4, totals from row 7.
    EXPECT_EQ(valor("B4").toString(), QStringLiteral("EMPRESA"));
    EXPECT_EQ(valor("A9").toString(), QStringLiteral("Sdo.Pend.Ant."));
    EXPECT_EQ(valor("B9").toString(), QStringLiteral("Total Periodo"));
    EXPECT_EQ(valor("D9").toString(), QStringLiteral("Total a Cancelar"));
    EXPECT_EQ(valor("F9").toString(), QStringLiteral("Total Cancelado"));
    EXPECT_EQ(valor("H9").toString(), QStringLiteral("Saldo Pendiente"));
    EXPECT_TRUE(celda("C9").value("value").isNull());
    // A10 holds TxtTotIni's "1,50$", D10 holds TxtTotal1's "3,50$" and H10 holds TxtTotFin's
    // "5,50$", all kept as text.
    EXPECT_EQ(valor("A10").toString(), QStringLiteral("1,50$"));
    EXPECT_EQ(valor("B10").toString(), QStringLiteral("7,00$")) << "the later visible box replaces the earlier";
    EXPECT_EQ(valor("D10").toString(), QStringLiteral("3,50$"));
    EXPECT_EQ(valor("H10").toString(), QStringLiteral("5,50$"));
}

TEST_F(ExcelGrilla, CancellingTheQuestionTheTemplateOrTheStartRowEndsQuietly)
{
    platform::Form& f = informe(QStringLiteral("FrmMatXMat"));
    platform::FlexGrid* g = grilla(f, {{"Codigo", "Precio"}, {"L1", "12,50$"}});
    // Each step cancelled in turn: the steps after it are never reached, no
    // notice follows the question and no workbook is opened.
    const struct Caso {
        // `dialogos` and `entradas` are how many file requests and input boxes this case is
        // expected to add.
        const char* paso;
        bool aceptaPregunta;
        bool eligePlantilla;
        int dialogos, entradas;
    } casos[] = {
        {"question", false, false, 0, 0},
        {"template dialog", true, false, 1, 0},
        {"start row", true, true, 1, 1},
    };
    for (const Caso& c : casos) {
        // The fakes keep their records across loop iterations, so each case measures only what it
        // adds.
        const qsizetype cajasAntes = cajas().size();
        const qsizetype dialogosAntes = fakes.dialogs.fileRequests().size();
        const qsizetype entradasAntes = fakes.dialogs.inputs().size();
        fakes.dialogs.answer(c.aceptaPregunta ? platform::vbOK : platform::vbCancel);
        // The question is accepted but the file dialog is cancelled, the "template dialog" case.
        if (c.aceptaPregunta && !c.eligePlantilla)
            fakes.dialogs.cancelNextDialog();
        if (c.eligePlantilla) {
            fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/ConsultasGrales.xls"));
            // No text is given at the start-row prompt, which cancels it.
            fakes.dialogs.type(std::nullopt);
        }
        callFrameProcedure(QStringLiteral("IniciarExcel"));
        callFrameProcedure(QStringLiteral("PasarGrillaExcel"),
                           {formArgument(&f), QVariant::fromValue<QObject*>(g),
                            QStringLiteral("Resumen del Catalogo de Materiales: "), 0});
        callFrameProcedure(QStringLiteral("LiberarExcel"));
        // Exactly one message box per case, the question itself, checked by its ending.
        ASSERT_EQ(cajas().size(), cajasAntes + 1) << c.paso;
        EXPECT_TRUE(cajas().last().endsWith(QStringLiteral("| Abrir libro de Excel...."))) << c.paso;
        // The traced counts are: question cancelled gives 0 and 0, template cancelled gives 1 and
        // 0, start row cancelled gives 1 and 1.
        EXPECT_EQ(fakes.dialogs.fileRequests().size() - dialogosAntes, c.dialogos) << c.paso;
        EXPECT_EQ(fakes.dialogs.inputs().size() - entradasAntes, c.entradas) << c.paso;
        EXPECT_TRUE(libroAbierto().isEmpty()) << c.paso;
    }
}

// The grids write amounts as "#####0.00$" and dates as dd/mm/yyyy: only a
// text that reads whole as one of those becomes a number or a date, with
// either decimal mark and under the C library's locale of a Spanish
// desktop as under C. Any other text is the user's (a concept, a note),
// however much it looks like an amount, a date or an escape: it is written
// as the grid shows it, and no text stops the export.
TEST_F(ExcelGrilla, OnlyTheGridsOwnAmountsAndDatesBecomeNumbersAndDates)
{
    // A null `valor` means the cell must come back as the exact original text.
    struct Caso {
        const char* texto;
        const char* tipo; // as openpyxl reads the cell
        QVariant valor;   // nothing: the text itself
    };
    // Worked cases: "12,5$" has one decimal, "1.234,56$" has a thousands mark, "-12,5" has no "$"
    // and "31/02/2004" is no real date, so each stays a string. "999999999999999,99$" has 17
    // significant digits and stays text, while "100000000000000,00$" reads back as an int.
    const Caso casos[] = {
        {"1234,50$", "float", 1234.5},
        {"1234.50$", "float", 1234.5},
        {"-0,75$", "float", -0.75},
        {"0,00$", "int", 0.0}, // a whole number, as openpyxl reads it
        {"25/03/2004", "datetime", QStringLiteral("2004-03-25 00:00:00")},
        {"25/03/04", "datetime", QStringLiteral("2004-03-25 00:00:00")},
        {"Cuota 10$", "str", {}},
        {"1.234,56$", "str", {}},
        {"12,5$", "str", {}},
        {"$ 7", "str", {}},
        {"-12,5", "str", {}},
        {"abc$", "str", {}},
        {"$", "str", {}},
        {"12/3 cuotas", "str", {}},
        {"ab/cd", "str", {}},
        {"31/02/2004", "str", {}},
        {"5/3/2004", "str", {}},
        {"01/01/1850", "str", {}},
        {"Total Mensual.....-->", "str", {}},
        {"ab_x0041_cd", "str", {}},
        {"_x005F_", "str", {}},
        {"campana\a", "str", {}},
        // Only the whole text is an amount or a date: a line break after
        // one is the person's text.
        {"25/03/2004\n", "str", {}},
        {"7,00$\n", "str", {}},
        // A spreadsheet keeps 15 significant digits: an amount with more
        // stays its text, which comes back as it was.
        {"-1000000000000003,43$", "str", {}},
        {"999999999999999,99$", "str", {}},
        {"100000000000000,00$", "int", 100000000000000.0},
        {"0,01$", "float", 0.01},
        // Totals past the largest amount, as the summaries show them: a
        // round one is the number it reads, one with more digits its text.
        {"100000000000000000,00$", "float", 1e17},
        {"-180000000000000000,00$", "float", -1.8e17},
        {"1000000000000000000000000000000,00$", "float", 1e30},
        {"100000000000000000,01$", "str", {}},
        {"-184467440737095516,16$", "str", {}},
    };
    platform::Form& f = informe(QStringLiteral("FrmAdmXEmp"));
    // A single column headed "Concepto", with one row per case in order, so case k (from 0) lands
    // in A(14+k) when the start row is 10.
    QList<QStringList> filas{{QStringLiteral("Concepto")}};
    for (const Caso& c : casos)
        filas << QStringList{QString::fromUtf8(c.texto)};
    platform::FlexGrid* g = grilla(f, filas);

    // Each call runs a whole new export of the same grid and checks every case again. The export
    // must show only the question and then open the workbook, whatever the texts.
    const auto comprobar = [&](const char* donde) {
        SCOPED_TRACE(donde);
        const qsizetype cajasAntes = cajas().size();
        const qsizetype abiertosAntes = fakes.desktop.calls().size();
        exportar(f, g, QStringLiteral("Informe de Administracion"), 10);
        ASSERT_EQ(cajas().size(), cajasAntes + 1) << cajas().join('\n').toStdString();
        ASSERT_TRUE(cajas().last().endsWith(QStringLiteral("| Abrir libro de Excel...."))) << "no notice follows";
        ASSERT_GT(fakes.desktop.calls().size(), abiertosAntes) << "the workbook is shown";
        const QJsonObject leidas = leerTextos(libroAbierto());
        // The first data row for start row 10, as in the layout checked by the first test.
        int fila = 14;
        for (const Caso& c : casos) {
            const QJsonObject celda = leidas.value(QStringLiteral("A%1").arg(fila++)).toObject();
            EXPECT_EQ(celda.value("type").toString().toStdString(), c.tipo) << c.texto;
            if (!c.valor.isValid())
                EXPECT_EQ(celda.value("value").toString().toStdString(), std::string(c.texto));
            else if (c.valor.typeId() == QMetaType::Double)
                EXPECT_EQ(celda.value("value").toDouble(), c.valor.toDouble()) << c.texto;
            else
                EXPECT_EQ(celda.value("value").toString(), c.valor.toString()) << c.texto;
        }
    };
    comprobar("C library's C locale");
    // The second run happens while `castellano` exists and reports itself active. The same
    // expectations must then hold under the Spanish C-library locale.
    const testing_support::SpanishCLocale castellano;
    ASSERT_TRUE(castellano.active()) << castellano.why().toStdString();
    comprobar("C library's es_ES.UTF-8 locale");
}

// The grid tells what each cell holds: a cell it holds as a number (a
// month no movement reached, "0", as much as an amount) goes as the number,
// whichever window it belongs to; the same text in a cell the grid does not
// hold as a number is the text it shows, whatever the window is called.
TEST_F(ExcelGrilla, ACellTheGridHoldsAsANumberIsWrittenAsOne)
{
    // The same grid and checks run for both windows. Each iteration builds its own form through
    // `informe`.
    for (const char* ventana : {"FrmAdmCIG", "FrmAdmXMes"}) {
        SCOPED_TRACE(ventana);
        platform::Form& f = informe(QLatin1String(ventana));
        platform::FlexGrid* g =
            grilla(f, {{QStringLiteral("Empresa"), QStringLiteral("Enero"), QStringLiteral("Febrero")},
                       {QStringLiteral("ALFA"), QStringLiteral("0"), QStringLiteral("0")},
                       {QStringLiteral("0"), QStringLiteral("12,50$"), QStringLiteral("sin total")}});
        // These cells were already filled as text by `grilla`. Writing them again with
        // `flexCellNumber` marks them as numbers, so only B14 and B15 are held that way.
        g->setTextMatrix(1, 1, QStringLiteral("0"), platform::flexCellNumber);
        g->setTextMatrix(2, 1, QStringLiteral("12,50$"), platform::flexCellNumber);
        exportar(f, g, QStringLiteral("Estadistica"), 10);
        ASSERT_FALSE(libroAbierto().isEmpty());
        celdas = leerLibro(libroAbierto());
        const struct {
            const char* celda;
            const char* tipo;
            QVariant valor;
        } esperadas[] = {
            {"B14", "int", 0.0},
            {"C14", "str", QStringLiteral("0")},
            {"A15", "str", QStringLiteral("0")},
            {"B15", "float", 12.5},
            {"C15", "str", QStringLiteral("sin total")},
        };
        for (const auto& e : esperadas) {
            EXPECT_EQ(celda(e.celda).value("type").toString().toStdString(), e.tipo) << e.celda;
            if (e.valor.typeId() == QMetaType::Double)
                EXPECT_EQ(valor(e.celda).toDouble(), e.valor.toDouble()) << e.celda;
            else
                EXPECT_EQ(valor(e.celda).toString(), e.valor.toString()) << e.celda;
        }
    }
}

// The template the export proposes is the one its dialog opens when the
// user only presses Enter.
TEST_F(ExcelGrilla, TheProposedTemplateOpensWithEnter)
{
    platform::Form& f = informe(QStringLiteral("FrmMatXMat"));
    platform::FlexGrid* g = grilla(f, {{"Codigo", "Precio"}, {"L1", "12,50$"}});
    fakes.dialogs.answer(platform::vbOK);
    // Takes the file the dialog proposes, as pressing Enter would.
    fakes.dialogs.acceptProposedFile();
    fakes.dialogs.type(QStringLiteral("10"));
    callFrameProcedure(QStringLiteral("IniciarExcel"));
    callFrameProcedure(QStringLiteral("PasarGrillaExcel"),
                       {formArgument(&f), QVariant::fromValue<QObject*>(g),
                        QStringLiteral("Resumen del Catalogo de Materiales: "), 0});
    callFrameProcedure(QStringLiteral("LiberarExcel"));
    ASSERT_EQ(fakes.dialogs.fileRequests().size(), 1);
    // The dialog opens in the Prototipos_XLS folder under `carpeta()`.
    EXPECT_EQ(fakes.dialogs.fileRequests().first().initialDir, carpeta() + QStringLiteral("Prototipos_XLS/"));
    ASSERT_FALSE(libroAbierto().isEmpty()) << cajas().join('\n').toStdString();
    // The workbook is saved under the template's base name with an .xlsx extension.
    EXPECT_TRUE(libroAbierto().endsWith(QStringLiteral("/ConsultasGrales.xlsx"))) << libroAbierto().toStdString();
    celdas = leerLibro(libroAbierto());
    // B5 carries text from the template, and B14 carries the grid's "12,50$" converted to a
    // number.
    EXPECT_EQ(valor("B5").toString(), QStringLiteral("Consultas Generales")) << "made from the template";
    EXPECT_DOUBLE_EQ(valor("B14").toDouble(), 12.5);
}
