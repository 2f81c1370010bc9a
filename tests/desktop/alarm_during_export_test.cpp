// A long export of the movement selection and the alarm. While the rows
// are written the windows keep painting and the clock ticks, so an alarm
// comes up in the middle of the writing, and a second one waits for it;
// what the person does meanwhile (Volver on the alarm, closing the
// selection) waits for the workbook, which is read back whole, its footer
// the window's totals. A box that comes up in front of the alarm (the
// workbook's question, the notice of a workbook no program opens) takes
// its own Esc, and the alarm closing while such a notice is open takes
// nothing with it.
#include "movement_selection.h"

#include "platform/db/database.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/desktop.h"
#include "platform/services/services.h"
#include "platform/services/workbook.h"
#include "platform/widgets/flexgrid.h"
#include "reminders/FrmVerActvsAhora.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/demo/demo_data.h"
#include "support/external_tool.h"
#include "support/x_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRasterWindow>
#include <QTimer>

namespace {

// Enough rows for the writing to last over several of the export's
// pauses, even in the normal build.
constexpr int kMovimientos = 6000;

class AlarmaEnExportacion : public SeleccionDeMovimientos {
protected:
    // Payments and incomes of EXPORTADORA due over the last year, some
    // partly paid: the footer's totals add them apart.
    void llenarMovimientosVariados(int cantidad)
    {
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        demo::BulkWriter escritor(base);
        const QDate hoy = platform::today();
        for (int i = 0; i < cantidad; ++i) {
            const QDate vto = hoy.addDays(-(i % 300));
            const QString dia = QStringLiteral("#%1#").arg(vto.toString(QStringLiteral("M-d-yyyy")));
            escritor.execute(QStringLiteral("INSERT INTO DAdmin (DADM_FECVTO, DADM_FECDOC, DADM_EMPRESA, DADM_TIPOMOV, "
                                            "DADM_DOCUM, DADM_IMPAPAG, DADM_IMPPAGADO, DADM_MARCA) VALUES (%1, %1, "
                                            "'EXPORTADORA', '%2', 'F-%3', %4, %5, '%6')")
                                 .arg(dia, i % 3 ? QStringLiteral("S") : QStringLiteral("E"))
                                 .arg(i)
                                 .arg(QStringLiteral("%1.%2").arg(100 + i % 997).arg(i % 100, 2, 10, QLatin1Char('0')))
                                 .arg(i % 4 ? QStringLiteral("0") : QStringLiteral("50.25"))
                                 .arg(i % 4 ? QStringLiteral("NC") : QStringLiteral("CP")));
        }
    }

    // What the window shows below its grid, as the footer must repeat it.
    static QStringList totales(platform::Form& f)
    {
        QStringList t;
        for (const char* nombre : {"TxtTotMov", "TxtTotIni", "TxtTotPer", "TxtTotal1", "TxtTotal2", "TxtTotFin"})
            t << ctl<QLineEdit>(f, QLatin1String(nombre))->text();
        return t;
    }

    // The workbook's grid rows (from row 14, the start row being 10) and
    // its footer as a spreadsheet reads them.
    struct Leido {
        int filas = 0;
        QString primera, ultima; // column B, the document
        QStringList totales;
    };
    Leido leer(const QString& libro)
    {
        const QJsonObject celdas = testing_support::workbookCells(libro);
        const auto texto = [&](QChar columna, int fila) {
            const QJsonValue v = celdas.value(QString(columna) + QString::number(fila)).toObject().value("value");
            return v.isDouble() ? QString::number(v.toDouble(), 'f', 0) : v.toString();
        };
        Leido l;
        while (celdas.contains(QStringLiteral("A%1").arg(14 + l.filas)))
            ++l.filas;
        l.primera = texto(u'C', 14);
        l.ultima = texto(u'C', 13 + l.filas);
        const int t = 14 + l.filas;
        l.totales << texto(u'C', t + 2);
        for (QChar columna : {u'A', u'B', u'D', u'F', u'H'})
            l.totales << texto(columna, t + 5);
        return l;
    }
};

// The alarm's window is where the server has put it: a click lands on it.
bool ubicada(QWidget* ventana)
{
    int x = 0, y = 0;
    return ventana && ventana->isVisible() && ventana->internalWinId()
        && x_input::origin(ventana->internalWinId(), x, y) && ventana->mapToGlobal(QPoint(0, 0)) == QPoint(x, y);
}

} // namespace

TEST_F(AlarmaEnExportacion, AnAlarmDuringTheWritingWaitsForItAndTheWorkbookIsWhole)
{
    llenarMovimientosVariados(kMovimientos);
    platform::Form* seleccion = seleccionCalculada(kMovimientos);
    ASSERT_NE(seleccion, nullptr);
    auto* grilla = ctl<platform::FlexGrid>(*seleccion, QStringLiteral("FlxGrd0"));
    const int filas = grilla->Rows() - 1;
    const QString primera = grilla->TextMatrix(1, 2), ultima = grilla->TextMatrix(filas, 2);
    const QStringList esperados = totales(*seleccion);
    FrmVerActvsAhoraForm& aviso = FrmVerActvsAhora();

    // In the middle of the writing: the first activity falls due and the
    // alarm comes up, a second one falls due and waits; the person clicks
    // Volver and closes the selection's window, as soon as each is there.
    enum { Antes, Alarma, Volver, Hecho } paso = Antes;
    QString horaPrimera;
    bool escribiendoAlLlegar = false, clicEscribiendo = false;
    const bool mostrado = exportar(*seleccion, [&] {
        switch (paso) {
        case Antes:
            paso = Alarma; // the fixture's tick runs the loop itself
            llegaUnaAlarma(QStringLiteral("primera"));
            horaPrimera = horaDeLaAlarma();
            llegaUnaAlarma(QStringLiteral("segunda"));
            escribiendoAlLlegar = GL_PlanillaGrilla.Hoja != nullptr;
            break;
        case Alarma:
            if (!ubicada(aviso.windowIfLoaded()) || !aviso.CmdSalir)
                return;
            paso = Volver;
            clicEscribiendo = true;
            {
                const QPoint medio = aviso.CmdSalir->mapToGlobal(aviso.CmdSalir->rect().center());
                x_input::move(medio.x(), medio.y());
                x_input::press(1);
                x_input::release(1);
            }
            if (QWidget* w = seleccion->windowIfLoaded())
                x_input::close(w->internalWinId());
            paso = Hecho;
            break;
        default:
            break;
        }
    });
    ASSERT_TRUE(mostrado) << "no workbook was shown: " << cajas().join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(paso, Alarma) << "the export never paused while it wrote its rows";
    EXPECT_TRUE(escribiendoAlLlegar) << "the alarm did not come up while the rows were written";
    const QString libro = ultimoLibro();
    ASSERT_FALSE(libro.isEmpty());
    EXPECT_EQ(cajasCon(QStringLiteral("Hubo un error al enviar datos a Excel")), 0)
        << cajas().join(QLatin1Char('\n')).toStdString();

    // The workbook: every row of the grid, the footer of the window.
    const Leido leido = leer(libro);
    EXPECT_EQ(leido.filas, filas);
    EXPECT_EQ(leido.primera, primera);
    EXPECT_EQ(leido.ultima, ultima);
    EXPECT_EQ(leido.totales.join(QStringLiteral(" | ")).toStdString(), esperados.join(QStringLiteral(" | ")).toStdString());

    // What the person did meanwhile, once the workbook was written: the
    // first alarm closed by its Volver, keeping its hour; the second comes
    // up in its place, and is marked done.
    if (!clicEscribiendo && aviso.IsLoaded())
        clic(aviso.CmdSalir); // the writing ended before the alarm was on the screen
    ASSERT_TRUE(esperar([&] {
        return aviso.IsLoaded() && aviso.actividadMostrada().time().toString(QStringLiteral("HH:mm:ss")) == horaDeLaAlarma();
    })) << "the second alarm did not come up after the first";
    EXPECT_EQ(horaGuardada(QStringLiteral("primera")), horaPrimera);
    EXPECT_TRUE(esperar([&] { return !seleccion->IsLoaded(); })) << "the selection closed during the export is still open";
    clic(aviso.ChkAvisar.data());
    clic(aviso.CmdSalir);
    EXPECT_TRUE(esperar([&] { return !aviso.IsLoaded(); })) << "Volver did not close the second alarm";
    EXPECT_EQ(valorPrincipal(QStringLiteral("Select * From DActividad Where ACT_ACTIVIDAD = 'segunda'"),
                             QStringLiteral("ACT_NOAVISAR")),
              QStringLiteral("Verdadero"));
    EXPECT_EQ(libros(), 1) << "the workbook was shown once";
}

// The workbook's question comes up while the alarm is shown: it is in
// front, and Esc answers it (Cancel, nothing exported); the alarm stays,
// and the next Esc is the alarm's.
TEST_F(AlarmaEnExportacion, EscWithTheQuestionOverTheAlarmAnswersTheQuestion)
{
    platform::Form* seleccion = seleccionCalculada(0);
    ASSERT_NE(seleccion, nullptr);
    FrmVerActvsAhoraForm& aviso = llegaUnaAlarma();
    ASSERT_TRUE(aviso.IsLoaded());
    ASSERT_TRUE(esperar([&] { return esLaActiva(*seleccion) && tieneElTeclado(QApplication::activeWindow()); }))
        << "the alarm took the keyboard from the selection";
    responder({QStringLiteral("{Escape}")});
    clic(ctl(*seleccion, QStringLiteral("CmdExcel")));
    ASSERT_TRUE(esperar([&] { return cajasCon(QStringLiteral("Abrir libro de Excel")) == 1; })) << "no question";
    EXPECT_TRUE(esperar([&] { return !QApplication::activeModalWidget(); })) << "Esc left the question open";
    EXPECT_TRUE(aviso.IsLoaded()) << "Esc closed the alarm behind the question";
    EXPECT_EQ(libros(), 0) << "Cancel exported";
    EXPECT_EQ(cajas().size(), 1) << cajas().join(QLatin1Char('\n')).toStdString();
    teclas(QStringLiteral("{Escape}"));
    EXPECT_TRUE(esperar([&] { return !aviso.IsLoaded(); })) << "Esc no longer closes the alarm";
    EXPECT_EQ(horaGuardada(), horaDeLaAlarma());
}

// A workbook no program opens is told when the viewer gives up, which may
// be while the alarm is shown and was the last window of the program the
// person worked in. The notice never sits on the alarm: Esc in the notice
// answers the notice, the alarm's Volver closes the alarm alone, and the
// notice is answered with Enter after it.
TEST_F(AlarmaEnExportacion, TheAlarmClosingUnderANoticeTakesNothingWithIt)
{
    abrirModulo(QStringLiteral("Administracion"));
    FrmVerActvsAhoraForm& aviso = llegaUnaAlarma();
    ASSERT_TRUE(aviso.IsLoaded());
    // The alarm was the program's last active window when the person went
    // on to the viewer, another program.
    aviso.SetFocus();
    ASSERT_TRUE(esperar([&] { return tieneElTeclado(aviso.windowIfLoaded()); })) << "the alarm never got the keyboard";
    QRasterWindow visor;
    visor.setTitle(QStringLiteral("Visor de planillas"));
    visor.resize(300, 200);
    visor.show();
    visor.requestActivate();
    ASSERT_TRUE(esperar([&] { return QGuiApplication::focusWindow() == &visor && !QApplication::activeWindow(); }))
        << "the viewer never got the keyboard";

    // The viewer gives up: the notice comes up from the event loop, Esc is
    // pressed in it.
    const auto avisarVisor = [] {
        QTimer::singleShot(0, [] {
            platform::reportDesktopFailure({platform::DesktopFailure::File, QStringLiteral("/tmp/Libro.xlsx")});
        });
    };
    responder({QStringLiteral("{Escape}")});
    avisarVisor();
    ASSERT_TRUE(esperar([&] { return cajasCon(QStringLiteral("Archivo Grabado")) == 1; })) << "no notice";
    EXPECT_TRUE(esperar([&] { return !QApplication::activeModalWidget(); })) << "Esc left the notice open";
    EXPECT_TRUE(aviso.IsLoaded()) << "Esc closed the alarm behind the notice";

    // Once more, and Volver on the alarm while the notice is open: the
    // person works in the notice's own loop, as the program waits for it.
    QPointer<QMessageBox> caja;
    bool cerrada = false, cajaViva = false;
    QTimer persona;
    persona.setInterval(20);
    QObject::connect(&persona, &QTimer::timeout, [&] {
        caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible())
            return;
        persona.stop();
        clic(aviso.CmdSalir);
        cerrada = esperar([&] { return !aviso.IsLoaded(); });
        cajaViva = caja && caja->isVisible();
        if (caja && esperar([&] { return caja && tieneElTeclado(caja); }))
            teclas(QStringLiteral("{Return}"));
    });
    persona.start();
    responder({QStringLiteral("{Shift}")}); // answered by the person above
    avisarVisor();
    EXPECT_TRUE(esperar([&] { return cajasCon(QStringLiteral("Archivo Grabado")) == 2 && !caja; }))
        << "the notice was not answered";
    persona.stop();
    EXPECT_TRUE(cerrada) << "Volver did not close the alarm over the notice";
    EXPECT_TRUE(cajaViva) << "the notice went with the alarm";
    EXPECT_EQ(cajasCon(QStringLiteral("Archivo Grabado")), 2);
    EXPECT_EQ(horaGuardada(), horaDeLaAlarma());
}
