// An export whose workbook is never put together: the process that puts it
// together ends part way (killed, as the system may kill a process). The
// person is told that the workbook was not finished, not that the disk
// failed; by then nothing of it is left, on the disk, open in the program
// or as a process, and the next export is written whole.
#include "movement_selection.h"

#include "support/child_processes.h"
#include "support/open_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QTimer>
#include <csignal>

namespace {

// Rows enough for the workbook to take a while to put together, and a
// company with few.
constexpr int kMovimientos = 15000;
constexpr int kPocos = 60;

class ExportarSinTerminar : public SeleccionDeMovimientos {};

} // namespace

TEST_F(ExportarSinTerminar, AnAssemblyThatEndsPartWayIsToldAsUnfinishedAndLeavesNothing)
{
    llenarMovimientos(kMovimientos);
    llenarMovimientos(kPocos, QStringLiteral("POCAS"));
    const QString temp = carpeta() + QStringLiteral("Temp");
    const QString programa = QCoreApplication::applicationDirPath();
    platform::Form* seleccion = seleccionCalculada(kMovimientos);
    ASSERT_NE(seleccion, nullptr);

    // Whatever process of the program's own is there while the workbook is
    // written is killed as soon as it is seen.
    QSet<pid_t> muertos;
    QTimer sistema;
    sistema.setInterval(1);
    QObject::connect(&sistema, &QTimer::timeout, [&] {
        for (pid_t pid : childProcessesIn(programa))
            if (!muertos.contains(pid) && ::kill(pid, SIGKILL) == 0)
                muertos.insert(pid);
    });
    sistema.start();
    EXPECT_FALSE(exportar(*seleccion));
    sistema.stop();
    calma();
    ASSERT_FALSE(muertos.isEmpty()) << "no process of the program's own was seen while the workbook was written";
    const QString archivo = QDir::toNativeSeparators(temp + QStringLiteral("/ConsultasGrales.xlsx"));
    EXPECT_EQ(cajasCon(QStringLiteral("ERROR: No se pudo grabar la planilla de Excel (") + archivo + QStringLiteral(").\n")
                       + QStringLiteral("La planilla no se terminó de armar: el proceso que la arma no pudo iniciarse, "
                                        "se interrumpió o dejó de responder.\n")
                       + QStringLiteral("Vuelva a generar Excel.")),
              1)
        << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajasCon(QStringLiteral("No fue posible escribir el archivo en el disco")), 0) << "told as a disk fault";
    EXPECT_EQ(libros(), 0) << "a workbook was shown that was never put together";
    EXPECT_EQ(openFilesUnder(temp + QLatin1Char('/')).join(QLatin1Char('\n')).toStdString(), "")
        << "the program still holds the export's files";
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString(), "")
        << "files were left behind";
    EXPECT_TRUE(childProcessesIn(programa).isEmpty()) << "a process of the export was left";

    // The next one, left alone, is written whole.
    laSiguienteSeEscribeEntera(*seleccion, QStringLiteral("POCAS"), kPocos);
}
