// A summary's export as a person in a hurry runs it: the movement selection
// of the administration (F11), Aceptar, the Excel button, then Enter at
// every question and dialog: OK, the template the file dialog proposes, the
// start row it offers. The workbook is written whole, read back with
// openpyxl, even when a concept listed looks like an amount, a date or the
// format's escape.
#include "desktop_fixture.h"
#include "support/real_workbooks.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/services.h"
#include "platform/services/workbook.h"
#include "platform/widgets/flexgrid.h"
#include "shared/conexion.h"
#include "support/external_tool.h"

#include <QApplication>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>

namespace {

class ExportarResumen : public DesktopFixture {
protected:
    // A movement of the company the test lists, due within the selection's
    // period (the year up to the clock's today).
    void agregarMovimiento(const QString& concepto, double importe)
    {
        db::Database base =
            db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        db::Recordset rs = base.openRecordset(QStringLiteral("DAdmin"));
        rs.AddNew();
        const QMap<QString, QVariant> campos{
            {QStringLiteral("DADM_EMPRESA"), kEmpresa},      {QStringLiteral("DADM_DOCUM"), concepto},
            {QStringLiteral("DADM_TIPOMOV"), QStringLiteral("S")},
            {QStringLiteral("DADM_FECDOC"), QDate(2024, 3, 1)}, {QStringLiteral("DADM_FECVTO"), QDate(2024, 3, 10)},
            {QStringLiteral("DADM_IMPAPAG"), importe},        {QStringLiteral("DADM_IMPPAGADO"), 0.0},
        };
        for (auto it = campos.begin(); it != campos.end(); ++it)
            rs.Fields(it.key()).setValue(db::Variant::fromQVariant(it.value()));
        rs.Update();
    }

    static inline const QString kEmpresa = QStringLiteral("EXPORTADORA");

private:
    // Real .xlsx files, for a reader we did not write.
    testing_support::RealWorkbooks m_libros;
};

} // namespace

TEST_F(ExportarResumen, EnterAtEveryStepExportsEveryConceptAsItShows)
{
    const QStringList conceptos = {QStringLiteral("Cuota 10$"), QStringLiteral("12/3 cuotas"),
                                   QStringLiteral("1.234,56$"), QStringLiteral("ab_x0041_cd")};
    for (int i = 0; i < conceptos.size(); ++i)
        agregarMovimiento(conceptos[i], 100.5 + i);
    abrirModulo(QStringLiteral("Administracion"));

    teclas(QStringLiteral("{F11}"));
    platform::Form* seleccion = platform::Forms.byName(QStringLiteral("FrmAdmXEmp"));
    ASSERT_NE(seleccion, nullptr) << "F11 opens no selection";
    ASSERT_TRUE(esperar([&] { return esLaActiva(*seleccion) && tieneElTeclado(QApplication::activeWindow()); }))
        << "the selection is not the active window";
    // The company box has the focus: the company typed over what it shows.
    teclas(QStringLiteral("{Ctrl+A}") + kEmpresa + QStringLiteral("{Tab}"));
    clic(ctl(*seleccion, QStringLiteral("CmdOK")));
    auto* grilla = ctl<platform::FlexGrid>(*seleccion, QStringLiteral("FlxGrd0"));
    ASSERT_NE(grilla, nullptr);
    ASSERT_EQ(grilla->Rows(), conceptos.size() + 1) << "the movements listed";
    int columnaConcepto = -1;
    for (int c = 0; c < grilla->Cols(); ++c)
        if (conceptos.contains(grilla->TextMatrix(1, c)))
            columnaConcepto = c;
    ASSERT_GE(columnaConcepto, 0) << "no column lists the concepts";

    // Enter in each dialog the export opens, once it has the keyboard (the
    // question before them is a message box, which the fixture answers
    // with Enter). A dialog still up a while after its Enter is closed
    // with Esc, and named.
    const qsizetype abiertos = fakes.desktop.calls().size();
    const QStringList sinCerrar = enterEnCadaDialogo([&] { clic(ctl(*seleccion, QStringLiteral("CmdExcel"))); },
                                                     [&] { return fakes.desktop.calls().size() > abiertos; });

    EXPECT_TRUE(sinCerrar.isEmpty()) << "Enter did not close: " << sinCerrar.join(QStringLiteral(", ")).toStdString()
                                     << "\nboxes: " << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajasCon(QStringLiteral("Hubo un error al enviar datos a Excel")), 0)
        << cajas().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(fakes.desktop.calls().size(), abiertos + 1) << "no workbook was shown";
    const QString libro = fakes.desktop.calls().last().args.value(0);
    ASSERT_TRUE(libro.endsWith(QStringLiteral("/ConsultasGrales.xlsx"))) << libro.toStdString();
    const QJsonObject celdas = testing_support::workbookTexts(libro);
    const auto valor = [&](int fila, int columna) {
        return celdas.value(QString(QChar(u'A' + columna)) + QString::number(fila)).toObject().value("value");
    };
    EXPECT_EQ(valor(5, 1).toString(), QStringLiteral("Consultas Generales")) << "made from the template";
    // From the start row offered (10): the grid's rows from row 14, each
    // concept as the grid shows it.
    QStringList escritos;
    for (int r = 1; r < grilla->Rows(); ++r)
        escritos << valor(13 + r, columnaConcepto).toString();
    escritos.sort();
    QStringList esperados = conceptos;
    esperados.sort();
    EXPECT_EQ(escritos.join(QLatin1Char('|')).toStdString(), esperados.join(QLatin1Char('|')).toStdString());
}
