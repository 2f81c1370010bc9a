// The administration's summaries read the main file whenever a person
// presses their buttons, while the main window's tick runs the alarm check
// every second beside them: each Aceptar after the check has run (twice),
// each workbook and each drill-down to a company's movements finds the file
// open, says nothing and shows the movements.
#include "desktop_fixture.h"
#include "support/real_workbooks.h"

#include "frame/MDITalven.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/services.h"
#include "platform/services/workbook.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/toolbar.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace {

class LecturasJuntoAlAviso : public DesktopFixture {
protected:
    // Waits until the main window's tick has run the alarm check once more:
    // the clock it shows has moved on.
    void unChequeo()
    {
        auto* hora = ctl<QLabel>(MDITalven(), QStringLiteral("LblHora"));
        ASSERT_NE(hora, nullptr);
        const QString antes = hora->text();
        ASSERT_TRUE(esperar([&] { return hora->text() != antes; }, 3000)) << "the tick does not run";
    }

    static platform::Form* activa(const char* nombre)
    {
        platform::Form* f = platform::Forms.byName(QLatin1String(nombre));
        return f && f->IsLoaded() && esLaActiva(*f) && tieneElTeclado(QApplication::activeWindow()) ? f : nullptr;
    }

    // Aceptar, as a person presses it: the summary stays, says nothing and
    // (when the period holds some) lists movements.
    void aceptar(platform::Form& f, const char* grilla, bool conFilas = true)
    {
        const qsizetype antes = cajas().size();
        clic(ctl(f, QStringLiteral("CmdOK")));
        calma();
        EXPECT_EQ(cajas().mid(antes).join(QLatin1Char('\n')).toStdString(), "");
        ASSERT_TRUE(f.IsLoaded()) << "the summary closed";
        auto* g = ctl<platform::FlexGrid>(f, QLatin1String(grilla));
        ASSERT_NE(g, nullptr);
        if (conFilas)
            EXPECT_GT(g->Rows(), 1) << "no movement listed";
    }

    // A double click on the first company row of a grid.
    void abrirFila(platform::FlexGrid* g)
    {
        const QRect celda = g->cellRect(1, 0);
        ASSERT_FALSE(celda.isEmpty());
        const QPoint punto = g->viewport()->mapToGlobal(celda.center());
        clicEn(punto);
        clicEn(punto);
    }

private:
    // Real .xlsx files, for a reader we did not write.
    testing_support::RealWorkbooks m_libros;
};

TEST_F(LecturasJuntoAlAviso, EachSummaryReadsWheneverItsButtonsArePressed)
{
    platform::Form& adm = abrirModulo(QStringLiteral("Administracion"));
    calma();
    // The clock runs: each tick sees a new second and checks the alarms.
    fakes.clock.run();
    const struct {
        const char* forma;
        int boton;
        const char* grilla;
        bool desglose; // a double click on a company opens its movements
    } resumenes[] = {
        {"FrmAdmXEmp", 11, "FlxGrd0", false},
        {"FrmAdmCIG", 12, "FlxGrd0", true},
        {"FrmAdmXMes", 13, "FlxGrd0", true},
    };
    for (const auto& r : resumenes) {
        SCOPED_TRACE(r.forma);
        clic(ctl<platform::Toolbar>(adm, QStringLiteral("TBar"))->buttonWidget(r.boton));
        platform::Form* f = nullptr;
        ASSERT_TRUE(esperar([&] { return (f = activa(r.forma)) != nullptr; })) << "the summary did not open";
        calma();
        unChequeo();
        aceptar(*f, r.grilla);
        unChequeo();
        aceptar(*f, r.grilla);
        // The workbook, Enter at every question and dialog.
        unChequeo();
        const qsizetype antes = cajas().size();
        const qsizetype abiertos = fakes.desktop.calls().size();
        const QStringList sinCerrar = enterEnCadaDialogo([&] { clic(ctl(*f, QStringLiteral("CmdExcel"))); },
                                                         [&] { return fakes.desktop.calls().size() > abiertos; });
        EXPECT_TRUE(sinCerrar.isEmpty()) << sinCerrar.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(fakes.desktop.calls().size(), abiertos + 1) << "no workbook was shown";
        EXPECT_EQ(cajas().mid(antes).filter(QStringLiteral("ERROR")).join(QLatin1Char('\n')).toStdString(), "");
        ASSERT_TRUE(esperar([&] { return activa(r.forma) != nullptr; })) << "the summary is gone after its workbook";
        if (r.desglose) {
            unChequeo();
            abrirFila(ctl<platform::FlexGrid>(*f, QLatin1String(r.grilla)));
            platform::Form* seleccion = nullptr;
            ASSERT_TRUE(esperar([&] { return (seleccion = activa("FrmAdmXEmp")) != nullptr; }))
                << "the company's movements did not open";
            calma();
            unChequeo();
            // Its period may hold none of the company's movements: the read
            // is what counts.
            SCOPED_TRACE("the company's movements");
            aceptar(*seleccion, "FlxGrd0", false);
        }
        teclas(QStringLiteral("{Escape}"));
        calma();
        ASSERT_TRUE(esperar([&] { return esLaActiva(adm); })) << "the summary stays over the administration";
    }
}

} // namespace
