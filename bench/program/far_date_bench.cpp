// The last day the date boxes take, in the planner's day box while an
// activity is added: typed and left with Tab, then the day it showed typed
// back. Each way the editor lists the day's activities beside the one being
// added, follows the range with its calendar and day count, and writes the
// day's label. Timed as one round trip beside the bare reads of the two
// days' rows (each day read twice, as the box's change and its leaving each
// list it); the resident memory before the runs and after them, the heap's
// free pages handed back both times, so that what stays is what the far day
// kept.
#include "program_bench.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "planner/FrmAdmActiv.h"
#include "platform/memory_release.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "support/bench_timing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <sqlcipher/sqlite3.h>

namespace fullbench {

namespace {

constexpr int kVueltas = 9;

// The date typed over the whole box, and Tab.
void teclear(QComboBox* caja, const QDate& dia)
{
    caja->setFocus();
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja, dia.toString(QStringLiteral("dd/MM/yyyy")));
    QTest::keyClick(caja, Qt::Key_Tab);
}

} // namespace

void measureFarDate(const QString& principal, std::vector<Linea>& lineas)
{
    MostrarModulo(QStringLiteral("Planificador"), &MDITalven());
    FrmAdmActivForm& f = FrmAdmActiv();
    waitFor([&] { return FormularioRegistrado() == &f; });
    QCoreApplication::processEvents();
    f.Agregar();
    QComboBox* caja = f.CmbFecha->editor();
    const QDate dia = f.CmbFecha->date();
    const QDate lejano(9999, 12, 31);

    // Once untimed: the far day must be the one shown, and the day back,
    // or the figure would time something else.
    teclear(caja, lejano);
    const QString rotulo = f.LblFechaHoy->text(), cuenta = f.TxtCntDias->text();
    teclear(caja, dia);
    const int filas = f.DtActividadX->Recordset().RecordCount();
    if (!rotulo.contains(QStringLiteral("9999")) || cuenta != QLatin1String("1 Dia") || f.CmbFecha->date() != dia) {
        std::fprintf(stderr, "far day not shown (label %s, count %s) or not back (%s)\n", qPrintable(rotulo),
                     qPrintable(cuenta), qPrintable(f.CmbFecha->date().toString(Qt::ISODate)));
        std::exit(1);
    }

    platform::releaseMemoryNow();
    const double antes = residentMb();
    const double ida = bench_support::medianMs([] {}, [&] {
        teclear(caja, lejano);
        teclear(caja, dia);
    }, kVueltas);
    platform::releaseMemoryNow();
    const double despues = residentMb();
    std::fprintf(stderr, "far day and back: %s, resident %.1f MB before, %.1f MB after\n",
                 qPrintable(f.LblFechaHoy->text()), antes, despues);

    const QVariantList dias[] = {{lejano.toString(Qt::ISODate)}, {dia.toString(Qt::ISODate)}};
    const double bare = bench_support::medianMs([] {}, [&] {
        sqlite3* h = bench_support::abrirBare(principal);
        for (const QVariantList& d : dias)
            for (int vez = 0; vez < 2; ++vez)
                readAll(h, "SELECT * FROM DActividad WHERE ACT_FECHA = ?1 ORDER BY ACT_FECHA, ACT_HORAD", d);
        sqlite3_close(h);
    }, kVueltas);

    lineas.push_back(
        {QStringLiteral("planner's day box to 31/12/9999 and back (%1 listed on the day)").arg(filas), ida, bare, 100});
    lineas.push_back({QStringLiteral("memory before the far day"), antes, 0, 0, "MB"});
    lineas.push_back({QStringLiteral("memory kept by the far day and back"), despues - antes, 0, 5, "MB"});

    f.CmdCancel_Click();
    f.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    RegistrarFormulario(nullptr);
}

} // namespace fullbench
