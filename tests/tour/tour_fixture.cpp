/*
 * Fixture for the tour tests. The suite makes one working copy of the full data set. Each test
 * resets the globals, points the program at that copy, reads its configuration, registers the
 * frame procedures and subsystems, and sets a user and category. TearDown unloads every form,
 * newest first, and undoes the same registrations. The helpers show the main window at a given
 * size, open module forms, trigger menu items by caption, and answer modal forms through the fake
 * dialog service. They also run the layout check over every open window and fail the test with one
 * line per fault.
 */
#include "tour_fixture.h"

#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "frame/module_form.h"
#include "frame/subsystems.h"
#include "platform/forms/forms_collection.h"
#include "reminders/FrmVerActvs.h"
#include "reminders/FrmVerAniv.h"
#include "reminders/FrmVerVtos.h"
#include "shared/ModConfig.h"
#include "shared/globales.h"
#include "support/layout_check.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QMenuBar>
#include <QTest>

std::unique_ptr<full_data::WorkingFolder> TourTest::s_carpeta;

const QSize TourTest::kTamanos[2] = {QSize(1024, 768), QSize(1440, 900)};

void TourTest::SetUpTestSuite() { s_carpeta = full_data::workingCopy(1); }

void TourTest::TearDownTestSuite() { s_carpeta.reset(); }

void TourTest::SetUp()
{
    // If SetUpTestSuite could not make the copy, each test stops here rather than reading a null
    // folder.
    ASSERT_NE(s_carpeta, nullptr) << "the full data set could not be made";
    // The rows of the data set are spread around the day it was made: today.
    fakes.clock.set(QDateTime::currentDateTime());
    // Information boxes are accepted automatically, so no test waits on a message a person would
    // dismiss.
    fakes.dialogs.acceptInformationBoxes(true);
    resetGlobals();
    FijarCarpetaPrograma(s_carpeta->carpeta);
    LeerConfig();
    // An empty end handler makes any path that ends the program harmless during a test; TearDown
    // clears it again.
    setProgramEndHandler([] {});
    clearFrameProcedures();
    registerFrameProcedures();
    registerSubsystems();
    GL_Usuario = QStringLiteral("Pepe");
    GL_Categoria = QStringLiteral("GENERAL");
    // Today's windows are opened one by one below, not with the first module.
    GL_MostrarAvisosHoy = false;
}

void TourTest::TearDown()
{
    // Forms are unloaded last to first, each with vbAppWindows as the unload mode.
    for (platform::Form* form : platform::Forms.lastToFirst())
        form->Unload(platform::vbAppWindows);
    // Widgets whose deletion was deferred are deleted now, so none is left over when the next test
    // starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MDITalven().setLK_Form(nullptr);
    MDITalven().setLK_Control(nullptr);
    clearFrameProcedures();
    setProgramEndHandler({});
    resetGlobals();
}

void TourTest::principalA(const QSize& tamano)
{
    MDITalvenForm& mdi = MDITalven();
    mdi.Show();
    QWidget* w = mdi.windowIfLoaded();
    // showNormal before resize lets the size apply even when the window is maximized; the test
    // then waits up to 2 seconds for the window manager to activate it.
    w->showNormal();
    w->resize(tamano);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w, 2000));
    QCoreApplication::processEvents();
}

QStringList TourTest::fallas(const QString& donde)
{
    QCoreApplication::processEvents();
    QStringList lineas;
    // Each fault gets the place prefixed, e.g. "1440x900 Contactos browsing | " followed by the
    // check's own line.
    for (const QString& f : testing_support::layoutFaultsOfAllWindows())
        lineas << donde + QStringLiteral(" | ") + f;
    return lineas;
}

void TourTest::revisar(const QString& donde)
{
    const QStringList f = fallas(donde);
    // TALVEN_TOUR_PNG=DIR keeps a picture of each window looked at.
    const QString carpeta = qEnvironmentVariable("TALVEN_TOUR_PNG");
    if (!carpeta.isEmpty()) {
        int n = 0;
        // Popups and tool tips are skipped; the other visible windows are numbered in order,
        // giving files such as "DIR/Inicio 1.png".
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowType() != Qt::Popup && top->windowType() != Qt::ToolTip)
                top->grab().save(QStringLiteral("%1/%2 %3.png").arg(carpeta, donde).arg(++n));
    }
    EXPECT_TRUE(f.isEmpty()) << f.join(QLatin1Char('\n')).toStdString();
}

platform::Form& TourTest::abrirModulo(const QString& modulo)
{
    // The form is looked up before the module is shown, so the wait can compare the registered
    // form with it, for up to 5 seconds.
    platform::Form* form = formByName(FormularioDeModulo(modulo));
    MostrarModulo(modulo, &MDITalven());
    EXPECT_TRUE(QTest::qWaitFor([&] { return FormularioRegistrado() == form; }, 5000)) << modulo.toStdString();
    QCoreApplication::processEvents();
    // Today's lists come up with the first module; they are looked at on
    // their own.
    for (platform::Form* hoy : {static_cast<platform::Form*>(&FrmVerActvsHoy()), static_cast<platform::Form*>(&FrmVerAnivHoy()),
                                static_cast<platform::Form*>(&FrmVerVtosHoy())})
        if (hoy->IsLoaded())
            hoy->Unload();
    form->Show();
    QCoreApplication::processEvents();
    return *form;
}

bool TourTest::elegirMenu(const QString& caption)
{
    QWidget* principal = MDITalven().windowIfLoaded();
    // Captions are compared with '&' removed and surrounding space trimmed; actions that open
    // submenus are skipped; the first match is triggered and false means no match.
    for (QAction* a : principal->findChildren<QAction*>()) {
        QString texto = a->text();
        texto.remove(QLatin1Char('&'));
        if (texto.trimmed() == caption.trimmed() && !a->menu()) {
            a->trigger();
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

void TourTest::medirModal(const QString& nombre, const QString& donde)
{
    // The fake dialog service runs this handler when a modal form of that name opens. Pending
    // events are processed so the form lays out, it is checked, and then it is unloaded so the
    // modal call returns. donde is captured by value because the handler runs later.
    fakes.dialogs.onModal(nombre, [donde](platform::Form& f) {
        QCoreApplication::processEvents();
        revisar(donde);
        f.Unload();
    });
}

void TourTest::cerrarTodoMenosPrincipal()
{
    // Both the main window and the login form stay loaded; everything else goes, newest first.
    for (platform::Form* form : platform::Forms.lastToFirst())
        if (form != &MDITalven() && form != &FrmSysLogin())
            form->Unload();
    QCoreApplication::processEvents();
}
