// An export on a disk that fills: the program folder's Temp on a small disk
// of its own, and the movement selection of a whole household sent to a
// workbook. The person is told which file could not be written and that
// the disk is full; by then nothing of the workbook is left, on the disk or
// open in the program, so the space is free again and a smaller selection
// exported next is written whole.
#include "movement_selection.h"

#include "support/small_disk.h"

#include <QDir>
#include <unistd.h>

namespace {

// Far more rows than the disk holds, and a company with few.
constexpr int kMovimientos = 15000;
constexpr int kPocos = 60;
constexpr qint64 kDisco = 3 * 1024 * 1024;

class ExportarEnDiscoLleno : public SeleccionDeMovimientos {};

} // namespace

TEST_F(ExportarEnDiscoLleno, TheFullDiskIsToldItsSpaceComesBackAndTheNextExportFits)
{
    llenarMovimientos(kMovimientos);
    llenarMovimientos(kPocos, QStringLiteral("POCAS"));
    const QString temp = carpeta() + QStringLiteral("Temp");
    testing_support::SmallDisk disco(temp, kDisco);
    if (!disco.ok()) {
        if (::geteuid() == 0)
            FAIL() << "no small disk: " << disco.why().toStdString();
        GTEST_SKIP() << "a small disk takes the administrator's rights: " << disco.why().toStdString();
    }
    const qint64 libre = disco.freeBytes();

    platform::Form* seleccion = seleccionCalculada(kMovimientos);
    ASSERT_NE(seleccion, nullptr);

    // The whole household does not fit: told, naming the file and the
    // full disk, and nothing of it is left.
    EXPECT_FALSE(exportar(*seleccion));
    calma();
    const QString archivo = QDir::toNativeSeparators(temp + QStringLiteral("/ConsultasGrales.xlsx"));
    EXPECT_EQ(cajasCon(QStringLiteral("ERROR: No se pudo grabar la planilla de Excel (") + archivo + QStringLiteral(").\n")
                       + QStringLiteral("No queda espacio libre en el disco de la carpeta ")
                       + QDir::toNativeSeparators(temp) + QStringLiteral(".")),
              1)
        << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(libros(), 0) << "a workbook was shown from a full disk";
    EXPECT_EQ(disco.openFiles().join(QLatin1Char('\n')).toStdString(), "") << "the program still holds the export's files";
    EXPECT_EQ(QDir(temp).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(), "") << "files were left behind";
    EXPECT_EQ(disco.freeBytes(), libre) << "the space the export took did not come back";

    // A company with few movements: it fits, and is written whole.
    laSiguienteSeEscribeEntera(*seleccion, QStringLiteral("POCAS"), kPocos);
}
