// A window closed leaves nothing behind: a program that stays open all day
// opens the same windows hundreds of times, and whatever one opening leaves
// (an object under the form, a window never deleted) piles up. Each window
// is opened and closed three times over a small data set, with the five
// module forms open; the second and third closings must leave exactly as
// many objects as the first.
#include "escenario_fixture.h"

#include "administration/admin_summary.h"
#include "communications/FrmSysWeb.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/ModTBarClick.h"
#include "frame/module_form.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "shared/globales.h"
#include "support/demo/demo_data.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// The five module names. SetUp shows each of them once, and alFrente brings one to the front by
// the same name.
const char* const kModulos[] = {"Contactos", "Planificador", "Aniversarios", "Administracion", "Catalogador"};

// Maps a module name to its form's name and looks that form up among the loaded forms.
platform::Form* modulo(const char* nombre) { return formByName(FormularioDeModulo(QLatin1String(nombre))); }

// Every object a user's windows hold: the top-level windows with all they
// contain, and whatever hangs under the form objects, which outlive them.
int objetos()
{
    // The first pass delivers pending events, then the deferred deletes that pass may have queued
    // are sent, and a second pass handles what those deletions posted. This way windows closed
    // with deleteLater are already gone when counting starts.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    int n = 0;
    // Only parentless top-level widgets are counted, each with all its descendants, so a window
    // that has a parent is counted once, under that parent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parent())
            n += 1 + int(w->findChildren<QObject*>().size());
    // The form objects outlive their windows, so their own children are counted apart. A name that
    // has no form loaded adds nothing.
    for (const char* nombre :
         {"FrmAdmCnt", "FrmAdmActiv", "FrmAdmAniv", "FrmAdmAdm", "FrmAdmMat", "FrmAdmXEmp", "FrmAdmCIG", "FrmAdmXMes",
          "FrmMatXMat", "FrmVerActvsGri", "FrmVerAnivGri", "FrmVerVtosGri", "FrmLibMemo", "FrmLibImgVisor", "FrmHMundo",
          "FrmLLamados", "FrmSysWeb", "MDITalven"})
        if (platform::Form* f = formByName(QLatin1String(nombre)))
            n += int(f->findChildren<QObject*>().size());
    return n;
}

// Unloads every loaded form of that name, newest first. If one opening made more than one
// instance, none of them stays behind.
void cerrarTodos(const char* nombre)
{
    for (platform::Form* f : platform::Forms.lastToFirst())
        if (f->Name() == QLatin1String(nombre))
            f->Unload();
}

class Cierre : public EscenarioFixture {
protected:
    // The clock is fixed and the small demo data is written before any window opens. With
    // GL_MostrarAvisosHoy false, activating a module does not also open today's summary windows,
    // which would change the counts.
    void SetUp() override
    {
        EscenarioFixture::SetUp();
        fakes.clock.set(QDate(2024, 5, 20), QTime(10, 0, 0));
        demo::fillFolder(carpeta(), demo::small());
        GL_Categoria = QStringLiteral("GENERAL");
        GL_MostrarAvisosHoy = false;
        MDITalven().Show();
        for (const char* nombre : kModulos) {
            platform::Form* f = modulo(nombre);
            MostrarModulo(QLatin1String(nombre), &MDITalven());
            // Each module must become the registered form within 3 s. A fatal failure here ends
            // SetUp, and the test does not run.
            ASSERT_TRUE(QTest::qWaitFor([&] { return FormularioRegistrado() == f; }, 3000)) << nombre;
        }
    }

    // Shows the module as a click on it would, lets its events run, and returns its form for the
    // callers that act on it.
    static platform::Form* alFrente(const char* nombre)
    {
        MostrarModulo(QLatin1String(nombre), &MDITalven());
        QCoreApplication::processEvents();
        return modulo(nombre);
    }
};

// One kind of window: abrir opens it, and formulario names the form closed after each opening. A
// null formulario means abrir closes what it opens by itself, as the module entry does.
struct Ventana {
    const char* que;
    std::function<void()> abrir;
    const char* formulario; // closed by name afterwards
};

// Each entry runs three open-and-close rounds, and the object count is taken after each round. The
// first count is the base, so anything the first opening builds once and keeps is not taken for a
// leftover.
TEST_F(Cierre, OpeningAndClosingAWindowAgainLeavesNoObjectBehind)
{
    const QString pagina = afuera.filePath(QStringLiteral("p.html"));
    const Ventana ventanas[] = {
        {"each module form closed and opened again",
         [] {
             for (const char* nombre : kModulos) {
                 modulo(nombre)->Unload();
                 alFrente(nombre);
             }
         },
         nullptr},
        {"movement selection",
         [] { platform::callByName(alFrente("Administracion"), "VerSeleccion", QString()); }, "FrmAdmXEmp"},
        {"income and expense comparison",
         [] { platform::callByName(alFrente("Administracion"), "VerIngresosEgresos", QString()); }, "FrmAdmCIG"},
        {"monthly accumulation",
         [] { platform::callByName(alFrente("Administracion"), "AcumuladoMensual", QString()); }, "FrmAdmXMes"},
        {"catalogue summary", [] { platform::callByName(alFrente("Catalogador"), "VerSeleccion", QString()); },
         "FrmMatXMat"},
        {"six-day activities grid",
         [] { VerGrilla(QVariant(), QStringLiteral("DBTalven15"), QStringLiteral("Planificador"), alFrente("Planificador")); },
         "FrmVerActvsGri"},
        {"six-day due dates grid",
         [] { VerGrilla(QVariant(), QStringLiteral("DBTalven15"), QStringLiteral("Vencimientos"), alFrente("Administracion")); },
         "FrmVerVtosGri"},
        {"memo", [] { TBarAcc_ButtonClick(*alFrente("Contactos"), 10); }, "FrmLibMemo"},
        {"sticky note", [] { TBarAcc_ButtonClick(*alFrente("Contactos"), 9); }, "FrmTaco"},
        {"picture viewer", [] { TBarAcc_ButtonClick(*alFrente("Contactos"), 11); }, "FrmLibImgVisor"},
        {"world clock", [] { TBarAcc_ButtonClick(*alFrente("Contactos"), 3); }, "FrmHMundo"},
        {"web window", [&] { MostrarSitioWeb(pagina); }, "FrmSysWeb"},
    };
    for (const Ventana& v : ventanas) {
        SCOPED_TRACE(v.que);
        // Zero-filled, and filled in order by the three rounds of the inner loop.
        int despues[3] = {};
        for (int& n : despues) {
            v.abrir();
            QCoreApplication::processEvents();
            if (v.formulario) {
                // A window that did not open would make the counts meaningless. The ASSERT ends
                // the whole test at the first such entry.
                ASSERT_NE(platform::Forms.byName(QLatin1String(v.formulario)), nullptr) << "it did not open";
                cerrarTodos(v.formulario);
            }
            n = objetos();
        }
        EXPECT_EQ(despues[1], despues[0]);
        EXPECT_EQ(despues[2], despues[0]);
    }
}

} // namespace
