/*
 * Fills the administration's table with movements, opens its F11 selection, computes it for one
 * company and exports it to a workbook, answering the export's own dialogs as a person would. The
 * order is abrirSeleccion, calcular, exportar; laSiguienteSeEscribeEntera repeats the last two
 * after a failure and checks the sheet. Workbooks are counted as "open" calls on the fake desktop,
 * so a shown workbook is one more such call.
 */
#include "movement_selection.h"

#include "platform/db/database.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "platform/widgets/flexgrid.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/demo/demo_data.h"
#include "support/external_tool.h"

#include <QApplication>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

void SeleccionDeMovimientos::llenarMovimientos(int cantidad, const QString& empresa)
{
    db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
    demo::BulkWriter escritor(base);
    const QDate hoy = platform::today();
    for (int i = 0; i < cantidad; ++i) {
        // Dates cycle back over 300 days: i = 301 gives yesterday. The date is written in M-d-yyyy
        // between # signs, and each row is a 100 payment with nothing paid and document F-i.
        const QString dia = QStringLiteral("#%1#").arg(hoy.addDays(-(i % 300)).toString(QStringLiteral("M-d-yyyy")));
        escritor.execute(QStringLiteral("INSERT INTO DAdmin (DADM_FECVTO, DADM_FECDOC, DADM_EMPRESA, DADM_TIPOMOV, "
                                        "DADM_DOCUM, DADM_IMPAPAG, DADM_IMPPAGADO, DADM_MARCA) VALUES (%1, %1, "
                                        "'%2', 'S', 'F-%3', 100, 0, 'NC')")
                             .arg(dia, empresa)
                             .arg(i));
    }
}

platform::Form* SeleccionDeMovimientos::abrirSeleccion()
{
    abrirModulo(QStringLiteral("Administracion"));
    teclas(QStringLiteral("{F11}"));
    // F11 is expected to open the form named FrmAdmXEmp.
    platform::Form* seleccion = platform::Forms.byName(QStringLiteral("FrmAdmXEmp"));
    EXPECT_NE(seleccion, nullptr) << "F11 opens no selection";
    if (!seleccion)
        return nullptr;
    EXPECT_TRUE(esperar([&] { return esLaActiva(*seleccion) && tieneElTeclado(QApplication::activeWindow()); }))
        << "the selection is not the active window";
    return seleccion;
}

void SeleccionDeMovimientos::calcular(platform::Form& seleccion, const QString& empresa, int filas)
{
    // The company typed over the one of the movement the administration
    // shows.
    clic(ctl(seleccion, QStringLiteral("CmbEmpresa")));
    teclas(QStringLiteral("{Ctrl+A}") + empresa + QStringLiteral("{Tab}"));
    clic(ctl(seleccion, QStringLiteral("CmdOK")));
    auto* grilla = ctl<platform::FlexGrid>(seleccion, QStringLiteral("FlxGrd0"));
    // Rows counts the header row, hence filas + 1; the wait lasts up to 30000 ms.
    EXPECT_TRUE(esperar([&] { return grilla->Rows() == filas + 1; }, 30000))
        << empresa.toStdString() << ": the movements listed " << grilla->Rows() - 1;
}

platform::Form* SeleccionDeMovimientos::seleccionCalculada(int filas)
{
    platform::Form* seleccion = abrirSeleccion();
    if (seleccion)
        calcular(*seleccion, QStringLiteral("EXPORTADORA"), filas);
    return seleccion;
}

bool SeleccionDeMovimientos::exportar(platform::Form& seleccion, const std::function<void()>& durante)
{
    QPointer<QWidget> respondido;
    QTimer persona;
    persona.setInterval(10);
    // Polls every 10 ms. Once the sheet exists and no modal is up, the export is writing, so
    // durante runs. Otherwise a modal that is not a message box gets one Return once it has the
    // keyboard; message boxes are left to the fixture's answers.
    QObject::connect(&persona, &QTimer::timeout, [&] {
        if (GL_PlanillaGrilla.Hoja && !QApplication::activeModalWidget()) {
            if (durante)
                durante();
            return;
        }
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo || qobject_cast<QMessageBox*>(dialogo) || dialogo == respondido || !tieneElTeclado(dialogo))
            return;
        // Remembered so the same dialog never gets a second Return.
        respondido = dialogo;
        // Stopped while the key is sent, so the slot cannot run again during it.
        persona.stop();
        teclas(QStringLiteral("{Return}"));
        persona.start();
    });
    persona.start();
    // Counts taken before the click, so only what the export adds is seen.
    const int mostrados = libros();
    const qsizetype antes = cajas().size();
    clic(ctl(seleccion, QStringLiteral("CmdExcel")));
    // The question is the first box; one after it tells a failure.
    EXPECT_TRUE(esperar([&] { return libros() > mostrados || cajas().size() > antes + 1; }, 60000))
        << "the export never ended";
    persona.stop();
    // True only if a workbook was opened.
    return libros() > mostrados;
}

void SeleccionDeMovimientos::laSiguienteSeEscribeEntera(platform::Form& seleccion, const QString& empresa, int filas)
{
    ASSERT_TRUE(seleccion.IsLoaded()) << "the selection closed";
    const int antes = libros();
    calcular(seleccion, empresa, filas);
    ASSERT_TRUE(exportar(seleccion)) << "the next export was not written: " << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    ASSERT_EQ(libros(), antes + 1);
    const QJsonObject celdas = testing_support::workbookCells(ultimoLibro());
    int escritas = 0;
    // Counts consecutive filled cells in column A from row 14: with three rows, A14 to A16 exist
    // and A17 does not, giving 3.
    while (celdas.contains(QStringLiteral("A%1").arg(14 + escritas)))
        ++escritas;
    EXPECT_EQ(escritas, filas);
    // A14 holds the first listed row's company.
    EXPECT_EQ(celdas.value(QStringLiteral("A14")).toObject().value("value").toString(), empresa);
}

// Each workbook shown is one "open" call on the fake desktop.
int SeleccionDeMovimientos::libros() const { return fakes.desktop.count(QStringLiteral("open")); }

QString SeleccionDeMovimientos::ultimoLibro() const
{
    // Walks the calls from the newest and returns the latest "open" call's first argument; with
    // none, an empty string.
    for (auto it = fakes.desktop.calls().crbegin(); it != fakes.desktop.calls().crend(); ++it)
        if (it->kind == QLatin1String("open"))
            return it->args.value(0);
    return QString();
}
