// One cycle of a working day, as a user goes through it with the five
// module forms open: in each module a few hundred records, a search and the
// editor opened and left; the planner's day, week and month; the three
// administration summaries and the catalogue's over a year; the three
// six-pane grids and the day windows; the memo, a sticky note, the picture
// viewer, the world clock, the call log and the web window; then each
// module form closed and opened again.
#include "soak.h"

#include "administration/admin_summary.h"
#include "communications/FrmSysWeb.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/ModTBarClick.h"
#include "frame/module_form.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "shared/globales.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>
#include <malloc.h>

namespace soak {

namespace {

constexpr int kRegistros = 200; // records moved through in each module

const char* const kModulos[] = {"Contactos", "Planificador", "Aniversarios", "Administracion", "Catalogador"};

platform::Form* modulo(const char* nombre) { return formByName(FormularioDeModulo(QLatin1String(nombre))); }

bool activa(platform::Form* f) { return f && f->IsLoaded() && QApplication::activeWindow() == f->windowIfLoaded(); }

void pulsar(platform::Form* f, const char* boton)
{
    if (auto* b = platform::control<QAbstractButton>(*f, QLatin1String(boton)); b && b->isEnabled())
        b->click();
    QCoreApplication::processEvents();
}

// The module brought forward as its switch button brings it.
platform::Form* alFrente(const char* nombre)
{
    platform::Form* f = modulo(nombre);
    MostrarModulo(QLatin1String(nombre), &MDITalven());
    esperar([&] { return FormularioRegistrado() == f; });
    QCoreApplication::processEvents();
    return f;
}

void cerrar(const QString& nombre)
{
    if (platform::Form* f = platform::Forms.byName(nombre))
        f->Unload();
    QCoreApplication::processEvents();
}

void recorrer(platform::Form* f)
{
    for (int i = 0; i < kRegistros; ++i) {
        auto* sig = platform::control<QAbstractButton>(*f, QStringLiteral("CmdSig"));
        if (!sig)
            return;
        if (!sig->isEnabled()) {
            pulsar(f, "CmdPri");
            continue;
        }
        sig->click();
        if (i % 20 == 0)
            QCoreApplication::processEvents();
    }
}

// A command of the Edicion menu, then the editor left with its cancel
// button (or Esc where it has none), as the user leaves it unchanged.
void editarYDejar(platform::Form* f, const char* comando)
{
    platform::callByName(f, comando);
    QCoreApplication::processEvents();
    if (f->IsLoaded() && f->cancelButton() && f->cancelButton()->isVisible() && f->cancelButton()->isEnabled())
        f->cancelButton()->click();
    QCoreApplication::processEvents();
}

void resumen(platform::Form* dueno, const char* comando, const QString& formulario)
{
    platform::callByName(dueno, comando, QString());
    platform::Form* r = platform::Forms.byName(formulario);
    if (!r || !esperar([&] { return activa(r); }))
        return;
    if (auto* s = qobject_cast<AdminSummaryForm*>(r))
        s->botonAceptar()->click();
    else
        pulsar(r, "CmdOK");
    QCoreApplication::processEvents();
    r->Unload();
}

void grilla(platform::Form* dueno, const char* vista, const char* formulario)
{
    VerGrilla(QVariant(), QStringLiteral("DBTalven15"), QLatin1String(vista), dueno);
    platform::Form* g = platform::Forms.byName(QLatin1String(formulario));
    esperar([&] { return activa(g); });
    QCoreApplication::processEvents();
    cerrar(QLatin1String(formulario));
}

void accesorio(platform::Form* dueno, int boton, const char* formulario)
{
    TBarAcc_ButtonClick(*dueno, boton);
    QCoreApplication::processEvents();
    for (platform::Form* f : platform::Forms.lastToFirst())
        if (f->Name() == QLatin1String(formulario))
            f->Unload();
    QCoreApplication::processEvents();
}

} // namespace

bool abrirModulos()
{
    for (const char* nombre : kModulos) {
        platform::Form* f = modulo(nombre);
        MostrarModulo(QLatin1String(nombre), &MDITalven());
        if (!esperar([&] { return FormularioRegistrado() == f; }))
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

void resumenSeleccion(double* abierto)
{
    platform::Form* adm = alFrente("Administracion");
    platform::callByName(adm, "VerSeleccion", QString());
    platform::Form* r = platform::Forms.byName(QStringLiteral("FrmAdmXEmp"));
    if (!r || !esperar([&] { return activa(r); }))
        return;
    // Every movement of every company, over the ten years the data spans.
    if (auto* desde = platform::control<platform::DatePicker>(*r, QStringLiteral("CmbFDesde")))
        desde->setValue(platform::today().addYears(-11));
    if (auto* s = qobject_cast<AdminSummaryForm*>(r))
        s->botonAceptar()->click();
    QCoreApplication::processEvents();
    const struct mallinfo2 m = mallinfo2();
    *abierto = double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
    r->Unload();
}

void ventanaWeb(const Dia& dia)
{
    alFrente("Contactos");
    MostrarSitioWeb(dia.paginaLocal);
    platform::Form* web = platform::Forms.byName(QStringLiteral("FrmSysWeb"));
    esperar([&] { return activa(web); });
    // Time for the page to be drawn where an engine runs.
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    cerrar(QStringLiteral("FrmSysWeb"));
}

void ciclo(const Dia& dia, int numero)
{
    // SOAK_PASOS=1 prints the heap after each step: where a cycle's growth
    // comes from.
    static const bool porPaso = qEnvironmentVariableIntValue("SOAK_PASOS") > 0;
    auto paso = [&](const char* que) {
        asentar();
        if (dia.despuesDePaso)
            dia.despuesDePaso();
        if (porPaso) {
            static double antes = 0;
            const struct mallinfo2 m = mallinfo2();
            const double ahora = double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
            std::printf("  %-28s heap %8.2f MB  %+8.3f  free %8.2f MB\n", que, ahora, ahora - antes,
                        double(m.fordblks) / (1024.0 * 1024.0));
            antes = ahora;
        }
    };

    for (const char* nombre : kModulos) {
        platform::Form* f = alFrente(nombre);
        recorrer(f);
        editarYDejar(f, "Buscar");
        editarYDejar(f, "Ver");
        paso(nombre);
    }

    platform::Form* plan = alFrente("Planificador");
    platform::callByName(plan, "VerGrafico");
    for (const char* boton : {"Cmd1Dia", "Cmd1Sem", "Cmd1Mes", "CmdSiguiente", "CmdAnterior"})
        pulsar(plan, boton);
    platform::callByName(plan, "VerunDia");
    paso("planner views");

    platform::Form* adm = alFrente("Administracion");
    resumen(adm, "VerSeleccion", QStringLiteral("FrmAdmXEmp"));
    paso("selection");
    resumen(adm, "VerIngresosEgresos", QStringLiteral("FrmAdmCIG"));
    paso("comparison");
    resumen(adm, "AcumuladoMensual", QStringLiteral("FrmAdmXMes"));
    paso("monthly");
    resumen(alFrente("Catalogador"), "VerSeleccion", QStringLiteral("FrmMatXMat"));
    paso("catalogue summary");

    grilla(alFrente("Planificador"), "Planificador", "FrmVerActvsGri");
    grilla(alFrente("Aniversarios"), "Aniversarios", "FrmVerAnivGri");
    grilla(alFrente("Administracion"), "Vencimientos", "FrmVerVtosGri");
    paso("six-pane grids");

    // A day a week or two ahead, a different one each cycle.
    MostrarVentanasDia(platform::today().addDays(7 + numero % 7), &MDITalven());
    QCoreApplication::processEvents();
    for (const char* v : {"FrmVerActvsDia", "FrmVerAnivDia", "FrmVerVtosDia"})
        cerrar(QLatin1String(v));
    paso("day windows");

    platform::Form* cnt = alFrente("Contactos");
    accesorio(cnt, 10, "FrmLibMemo");
    accesorio(cnt, 9, "FrmTaco");
    accesorio(cnt, 11, "FrmLibImgVisor");
    accesorio(cnt, 3, "FrmHMundo");
    paso("accessories");
    if (platform::Form* llamados = formByName(QStringLiteral("FrmLLamados"))) {
        llamados->Show();
        QCoreApplication::processEvents();
        llamados->Unload();
    }
    paso("call log");
    ventanaWeb(dia);
    paso("web window");

    for (const char* nombre : kModulos) {
        if (platform::Form* f = modulo(nombre))
            f->Unload();
        RegistrarFormulario(nullptr);
        QCoreApplication::processEvents();
        alFrente(nombre);
    }
    paso("modules reopened");
}

} // namespace soak
