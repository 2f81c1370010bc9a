// Workbooks written on a Spanish desktop, where the C library's locale
// writes numbers with a decimal comma: the file format takes a dot only, and
// each kind of workbook is read back by readers we did not write, its XML
// numbers as well as its cells.
#include "output/output_fixture.h"

#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "platform/widgets/flexgrid.h"
#include "shared/globales.h"
#include "support/external_tool.h"
#include "support/spanish_c_locale.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <clocale>
#include <gtest/gtest.h>

namespace {

// Fixture for exports written while the C library uses a decimal comma. `castellano` is a member,
// so it exists for the whole test.
class ExcelEnCastellano : public OutputFixture {
protected:
    void SetUp() override
    {
        OutputFixture::SetUp();
        fakes.clock.set(QDate(2004, 3, 25), QTime(9, 5, 7));
        // Every test here depends on the Spanish locale. If it cannot be set, or its decimal point
        // is not a comma, the test stops here with the reason.
        ASSERT_TRUE(castellano.active()) << castellano.why().toStdString();
        ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the C library's numbers are Spanish";
    }

    // A module form's export from its template, from row 10.
    QString exportarModulo(platform::Form& form, const QString& plantilla)
    {
        // Queues the answers in the order the export asks for them: the question, the named
        // template, then start row 10.
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/") + plantilla);
        fakes.dialogs.type(QStringLiteral("10"));
        // Cleared before each module export, since one test runs several exports in a row.
        GL_LibroExcel = 0;
        const auto antes = fakes.desktop.calls().size();
        callFrameProcedure(QStringLiteral("IniciarExcelDat"));
        callFrameProcedure(QStringLiteral("PasarDatosExcel"), {formArgument(&form)});
        callFrameProcedure(QStringLiteral("LiberarExcelDat"));
        // The opened path is returned only if the export asked the desktop to open something.
        // Otherwise the result is empty, so a stale path from an earlier export is not reported.
        return fakes.desktop.calls().size() > antes ? libroAbierto() : QString();
    }

    // A report window's grid and totals, as its CmdExcel sends them.
    QString exportarGrilla(platform::Form& form, platform::FlexGrid* grid)
    {
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/ConsultasGrales.xls"));
        fakes.dialogs.type(QStringLiteral("10"));
        const auto antes = fakes.desktop.calls().size();
        callFrameProcedure(QStringLiteral("IniciarExcel"));
        callFrameProcedure(QStringLiteral("PasarGrillaExcel"),
                           {formArgument(&form), QVariant::fromValue<QObject*>(grid), QStringLiteral("Resumen"), 0});
        callFrameProcedure(QStringLiteral("LiberarExcel"));
        return fakes.desktop.calls().size() > antes ? libroAbierto() : QString();
    }

    // Same builder as in the grid tests. Row 0 is the title row, and `filas` must not be empty.
    platform::FlexGrid* grilla(platform::Form& form, const QList<QStringList>& filas)
    {
        auto* g = platform::control<platform::FlexGrid>(form, QStringLiteral("FlxGrd0"));
        g->setRows(filas.size());
        g->setCols(filas.first().size());
        g->setFixedCols(0);
        for (int r = 0; r < filas.size(); ++r)
            for (int c = 0; c < filas[r].size(); ++c)
                g->setTextMatrix(r, c, filas[r][c]);
        return g;
    }

    // The XML of the workbook is what a spreadsheet program takes: every
    // part well-formed, every number with a dot, fractional widths and
    // margins among them.
    static void xmlValido(const QString& libro)
    {
        // `workbookXml` reports a list of problems and a count of fractional numbers it checked.
        const QJsonObject xml = testing_support::workbookXml(libro);
        QStringList problemas;
        for (const QJsonValue& p : xml.value("problems").toArray())
            problemas << p.toString();
        EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
        // Requiring at least one fraction keeps the check from passing on a workbook that has no
        // decimal numbers to check.
        EXPECT_GT(xml.value("fractions").toInt(), 0) << "no fractional number was checked";
    }

    testing_support::SpanishCLocale castellano;
};

} // namespace

TEST_F(ExcelEnCastellano, EachKindOfWorkbookWritesTheNumbersOfItsXmlWithADot)
{
    // The contacts go into the category database. The other records go into the main one that each
    // module form reads.
    agregar(categoria(), QStringLiteral("DContactos"),
            {{"AGE_IDENT", "ID00001"}, {"AGE_APELLIDO", "Muñoz"}, {"AGE_NOMBRE", "Ana"}});
    db::Database base = principal();
    agregar(base, QStringLiteral("DActividad"),
            {{"ACT_FECHA", QDate(2004, 3, 5)}, {"ACT_HORAD", QTime(8, 30)}, {"ACT_ACTIVIDAD", "Reunión"},
             {"ACT_PRIOR", "2-Alta"}, {"ACT_SEM", 1}});
    agregar(base, QStringLiteral("DAniversario"),
            {{"ANI_SEMANA", 12}, {"ANI_NOMMES", "Marzo"}, {"ANI_DIA", 25}, {"ANI_MOTIVO", "Cumpleaños"}});
    agregar(base, QStringLiteral("DAdmin"),
            {{"DADM_FECVTO", QDate(2004, 4, 10)}, {"DADM_EMPRESA", "Compañía Eléctrica"}, {"DADM_TIPOMOV", "S"},
             {"DADM_IMPAPAG", 1234.5}, {"DADM_IMPPAGADO", 0.25}, {"DADM_FOPA", "Efectivo"}});
    agregar(base, QStringLiteral("DMaterial"),
            {{"DMAT_CODMAT", "L0001"}, {"DMAT_TIPMAT", "LIBRO"}, {"DMAT_FECEDI", QDate(1967, 5, 30)},
             {"DMAT_TITULO", "Cien años de soledad"}});

    struct Caso {
        const char* form;
        const char* plantilla;
        const char* celda; // a cell of the record's row, as openpyxl reads it
        QVariant valor;
    };
    // Each module form, with its template and one cell of the record's row at start row 10. Dates
    // come back as datetimes, and the week number and amount come back as numbers.
    const Caso casos[] = {
        {"FrmAdmCnt", "Contactos.xls", "B14", QStringLiteral("Muñoz; Ana")},
        {"FrmAdmActiv", "Actividades.xls", "D14", QStringLiteral("2004-03-05 00:00:00")},
        {"FrmAdmAniv", "Aniversarios.xls", "C14", 12},
        {"FrmAdmAdm", "Ingresos y Egresos.xls", "F14", 1234.5},
        {"FrmAdmMat", "Materiales.xls", "C14", QStringLiteral("1967-05-30 00:00:00")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.form);
        const QString libro = exportarModulo(modulo(QLatin1String(c.form)), QLatin1String(c.plantilla));
        ASSERT_FALSE(libro.isEmpty()) << cajas().join('\n').toStdString();
        xmlValido(libro);
        const QJsonObject celdas = leerLibro(libro);
        EXPECT_EQ(celdas.value(QLatin1String(c.celda)).toObject().value("value").toVariant(), c.valor);
    }
    // The administration's paid amount keeps its fraction.
    EXPECT_DOUBLE_EQ(leerLibro(exportarModulo(modulo(QStringLiteral("FrmAdmAdm")),
                                              QStringLiteral("Ingresos y Egresos.xls")))
                         .value("G14").toObject().value("value").toDouble(),
                     0.25);

    // A summary grid: amounts as the screen shows them (decimal comma)
    // become numbers.
    platform::Form& informe = this->informe(QStringLiteral("FrmAdmCIG"));
    // Screen amounts with a decimal comma in the grid must still become the numbers 1234.5 and
    // -0.75.
    platform::FlexGrid* g = grilla(informe, {{"Empresa/Concepto", "Importe", "Fecha"},
                                             {"Compañía", "1234,50$", "25/03/2004"},
                                             {"Gas", "-0,75$", "5/3/2004"}});
    agregarControl<QLabel>(informe, "LblTotMov", "Mov.Consult.:");
    agregarControl<QLineEdit>(informe, "TxtTotMov", "2");
    const QString libro = exportarGrilla(informe, g);
    ASSERT_FALSE(libro.isEmpty()) << cajas().join('\n').toStdString();
    xmlValido(libro);
    const QJsonObject celdas = leerLibro(libro);
    EXPECT_DOUBLE_EQ(celdas.value("B14").toObject().value("value").toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(celdas.value("B15").toObject().value("value").toDouble(), -0.75);
}

// The company name ends in U+FFFF and the payment form in U+FFFE, neither of which XML can carry.
TEST_F(ExcelEnCastellano, ATextXmlCannotCarryIsWrittenAsTheReplacementCharacter)
{
    // The payment form ends in a non-character, as a record may hold it
    // ('EFEC'||char(0xFFFE)).
    agregar(principal(), QStringLiteral("DAdmin"),
            {{"DADM_FECVTO", QDate(2004, 4, 10)}, {"DADM_EMPRESA", QStringLiteral("Gas") + QChar(0xFFFF)},
             {"DADM_TIPOMOV", "S"}, {"DADM_IMPAPAG", 10}, {"DADM_IMPPAGADO", 0},
             {"DADM_FOPA", QStringLiteral("EFEC") + QChar(0xFFFE)}});
    const QString libro = exportarModulo(modulo(QStringLiteral("FrmAdmAdm")), QStringLiteral("Ingresos y Egresos.xls"));
    ASSERT_FALSE(libro.isEmpty()) << cajas().join('\n').toStdString();
    // The XML must still be well-formed, with each such character written as U+FFFD, as the two
    // cells below show.
    xmlValido(libro);
    const QJsonObject celdas = leerLibro(libro);
    const QString sustituto(QChar::ReplacementCharacter);
    EXPECT_EQ(celdas.value("H14").toObject().value("value").toString(), QStringLiteral("EFEC") + sustituto);
    EXPECT_EQ(celdas.value("B14").toObject().value("value").toString(), QStringLiteral("Gas") + sustituto);
}
