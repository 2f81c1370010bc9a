// An export on a disk that fills: the program folder's Temp on a small disk
// of its own, and the movement selection of a whole household sent to a
// workbook. The person is told which file could not be written and that
// the disk is full; by then nothing of the workbook is left, on the disk or
// open in the program, so the space is free again and a smaller selection
// exported next is written whole.
#include "desktop_fixture.h"
#include "support/real_workbooks.h"

#include "platform/db/database.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "platform/widgets/flexgrid.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/demo/demo_data.h"
#include "support/external_tool.h"
#include "support/small_disk.h"

#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <unistd.h>

namespace {

// Far more rows than the disk holds, and a company with few.
constexpr int kMovimientos = 15000;
constexpr int kPocos = 60;
constexpr qint64 kDisco = 3 * 1024 * 1024;

class ExportarEnDiscoLleno : public DesktopFixture {
protected:
    void llenarMovimientos(const QString& empresa, int cantidad)
    {
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        demo::BulkWriter escritor(base);
        const QDate hoy = platform::today();
        for (int i = 0; i < cantidad; ++i) {
            const QString dia = QStringLiteral("#%1#").arg(hoy.addDays(-(i % 300)).toString(QStringLiteral("M-d-yyyy")));
            escritor.execute(QStringLiteral("INSERT INTO DAdmin (DADM_FECVTO, DADM_FECDOC, DADM_EMPRESA, DADM_TIPOMOV, "
                                            "DADM_DOCUM, DADM_IMPAPAG, DADM_IMPPAGADO, DADM_MARCA) VALUES (%1, %1, "
                                            "'%2', 'S', 'F-%3', 100, 0, 'NC')")
                                 .arg(dia, empresa)
                                 .arg(i));
        }
    }

    // The selection of one company, computed with Aceptar.
    void calcular(platform::Form& seleccion, const QString& empresa, int filas)
    {
        clic(ctl(seleccion, QStringLiteral("CmbEmpresa")));
        teclas(QStringLiteral("{Ctrl+A}") + empresa + QStringLiteral("{Tab}"));
        clic(ctl(seleccion, QStringLiteral("CmdOK")));
        auto* grilla = ctl<platform::FlexGrid>(seleccion, QStringLiteral("FlxGrd0"));
        EXPECT_TRUE(esperar([&] { return grilla->Rows() == filas + 1; }, 30000))
            << empresa.toStdString() << ": the movements listed " << grilla->Rows() - 1;
    }

    // Excel, with Enter at each of the export's dialogs once it has the
    // keyboard (the question, and the notice at the end, are message
    // boxes, which the fixture answers); returns once the export is over.
    void exportar(platform::Form& seleccion)
    {
        QPointer<QWidget> respondido;
        QTimer persona;
        persona.setInterval(10);
        QObject::connect(&persona, &QTimer::timeout, [&] {
            QWidget* dialogo = QApplication::activeModalWidget();
            if (!dialogo || qobject_cast<QMessageBox*>(dialogo) || dialogo == respondido || !tieneElTeclado(dialogo))
                return;
            respondido = dialogo;
            persona.stop();
            teclas(QStringLiteral("{Return}"));
            persona.start();
        });
        persona.start();
        const qsizetype antes = cajas().size();
        clic(ctl(seleccion, QStringLiteral("CmdExcel")));
        // Over once the workbook is shown or the failure told (the question
        // is the first box).
        EXPECT_TRUE(esperar([&] { return fakes.desktop.count(QStringLiteral("open")) > m_mostrados || cajas().size() > antes + 1; },
                            60000))
            << "the export never ended";
        persona.stop();
        calma();
        m_mostrados = fakes.desktop.count(QStringLiteral("open"));
    }

    int m_mostrados = 0;

private:
    testing_support::RealWorkbooks m_libros;
};

} // namespace

TEST_F(ExportarEnDiscoLleno, TheFullDiskIsToldItsSpaceComesBackAndTheNextExportFits)
{
    llenarMovimientos(QStringLiteral("EXPORTADORA"), kMovimientos);
    llenarMovimientos(QStringLiteral("POCAS"), kPocos);
    const QString temp = carpeta() + QStringLiteral("Temp");
    testing_support::SmallDisk disco(temp, kDisco);
    if (!disco.ok()) {
        if (::geteuid() == 0)
            FAIL() << "no small disk: " << disco.why().toStdString();
        GTEST_SKIP() << "a small disk takes the administrator's rights: " << disco.why().toStdString();
    }
    const qint64 libre = disco.freeBytes();

    abrirModulo(QStringLiteral("Administracion"));
    teclas(QStringLiteral("{F11}"));
    platform::Form* seleccion = platform::Forms.byName(QStringLiteral("FrmAdmXEmp"));
    ASSERT_NE(seleccion, nullptr) << "F11 opens no selection";
    calcular(*seleccion, QStringLiteral("EXPORTADORA"), kMovimientos);

    // The whole household does not fit: told, naming the file and the
    // full disk, and nothing of it is left.
    exportar(*seleccion);
    const QString archivo = QDir::toNativeSeparators(temp + QStringLiteral("/ConsultasGrales.xlsx"));
    EXPECT_EQ(cajasCon(QStringLiteral("ERROR: No se pudo grabar la planilla de Excel (") + archivo + QStringLiteral(").\n")
                       + QStringLiteral("No queda espacio libre en el disco de la carpeta ")
                       + QDir::toNativeSeparators(temp) + QStringLiteral(".")),
              1)
        << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("open")), 0) << "a workbook was shown from a full disk";
    EXPECT_EQ(disco.openFiles().join(QLatin1Char('\n')).toStdString(), "") << "the program still holds the export's files";
    EXPECT_EQ(QDir(temp).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(), "") << "files were left behind";
    EXPECT_EQ(disco.freeBytes(), libre) << "the space the export took did not come back";

    // A company with few movements: it fits, and is written whole.
    ASSERT_TRUE(seleccion->IsLoaded()) << "the selection closed";
    calcular(*seleccion, QStringLiteral("POCAS"), kPocos);
    exportar(*seleccion);
    ASSERT_EQ(fakes.desktop.count(QStringLiteral("open")), 1) << "the next export, with room, was not written: "
                                                              << cajas().join(QLatin1Char('\n')).toStdString();
    const QJsonObject celdas = testing_support::workbookCells(fakes.desktop.calls().last().args.value(0));
    // The grid's rows from row 14 (the start row being 10).
    int filas = 0;
    while (celdas.contains(QStringLiteral("A%1").arg(14 + filas)))
        ++filas;
    EXPECT_EQ(filas, kPocos);
    EXPECT_EQ(celdas.value(QStringLiteral("A14")).toObject().value("value").toString(), QStringLiteral("POCAS"));
}
