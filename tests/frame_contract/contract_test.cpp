// The module-form contract: activation steps and their order, the error
// rule, the first-record prompt, today's summary, deactivation and unload.
#include "frame/frame_hooks.h"
#include "frame/module_form.h"
#include "shared/ModOpen.h"
#include "platform/services/messagebox.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"
#include "test_module_form.h"

#include <memory>

namespace {

// Frame procedures that SetUp registers as logging hooks, so a test log shows which menu and
// toolbar steps ran and in what order. AbrirDatos, MostrarRegistros, Agregar and CerrarDatos are
// logged by TestModuleForm itself instead.
const QStringList kFrameProcedures = {
    "ArmarMnuUtilidades", "MostrarMnuEdicion",  "MostrarMnuUtilidades", "MostrarMnuHerramientas",
    "HabilitarTBar",      "HabilitarTBarCons",  "HabilitarTBarMod",     "HabilitarTBarTablas",
    "InhibirSinRegistros", "OcultarMnuEdicion", "OcultarMnuUtilidades", "OcultarMnuHerramientas"};

// First-record prompt with %1 filled by the module's caption, for example "PLANIFICADOR". Tests
// compare whole message texts, so the \r\n breaks and dots must match exactly.
const QString kPregunta = "ATENCION: No Hay Registros de %1 en la Base.\r\n"
                          "Elija '<Si>' Si desea Ingresar registros ahora....\r\n"
                          "Elija '<No>' Si lo desea hacer en otro momento...";

// Each test gets a loaded TestMainWindow, logging hooks for every frame procedure, and one
// TestModuleForm at a time from make(). The fake services record every message box and return the
// answers queued with answer().
class ContractTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // Procedures left registered by another test are dropped before these hooks go in.
        clearFrameProcedures();
        for (const QString& name : kFrameProcedures)
            registerFormProcedure(name, [this, name](platform::Form* f) {
                log << name;
                EXPECT_EQ(f, form.get());
                if (failing == name)
                    throw db::DbError(failingNumber, "prueba");
            });
        // The summary hook logs its first argument, so tests see which database the summary was
        // asked for; DBTalven15 in these tests.
        registerFrameProcedure("MostrarResumenInicial", [this](const QVariantList& args) {
            log << "MostrarResumenInicial " + args.value(0).toString();
            return QVariant();
        });
        // The main window is loaded so the menu items the contract touches exist; one test unloads
        // it to check those steps are passed over.
        mdi.Load();
    }
    void TearDown() override
    {
        // Some tests unload the form themselves, so Unload runs only if it is still loaded. The
        // form goes before the main window and the hooks its unload calls.
        if (form && form->IsLoaded())
            form->Unload();
        form.reset();
        mdi.Unload();
        clearFrameProcedures();
        ProgramFolderFixture::TearDown();
    }

    // Replaces any earlier form. registros and conTablas are set before Load because
    // createControls reads conTablas. The log is cleared after Load so it holds only what later
    // calls do.
    TestModuleForm& make(Modulo modulo, int registros, bool conTablas = false)
    {
        form = std::make_unique<TestModuleForm>(modulo, &log);
        form->registros = registros;
        form->conTablas = conTablas;
        form->Load();
        log.clear();
        return *form;
    }
    // Item i of the main window's MnuEdicion menu; items 3 and 10 are the ones the activation
    // shows, hides or disables.
    QObject* edicion(int i) { return platform::findControl(mdi, "MnuEdicion", i); }
    QString status() { return platform::control<platform::StatusBar>(*form, "StBar")->PanelText(1); }
    // Every message box shown so far, oldest first, as "text | title".
    QStringList boxes() const
    {
        QStringList out;
        for (const auto& m : services.dialogs.messages())
            out << m.text + " | " + m.title;
        return out;
    }

    // Message boxes go to services.dialogs, which records them and returns the answers queued with
    // answer().
    testing_support::FakeServices services;
    TestMainWindow mdi;
    std::unique_ptr<TestModuleForm> form;
    QStringList log;
    // Name of the kFrameProcedures hook that should throw, and failingNumber is the DbError number
    // it throws.
    QString failing;
    int failingNumber = 0;
};

TEST_F(ContractTest, EmptyTableRunsEveryStepThenLocksAndOffersTheFirstRecord)
{
    // No records and a TBarTablas bar, so the table-bar step and the empty-table steps all run.
    TestModuleForm& f = make(Modulo::Planificador, 0, true);
    EXPECT_EQ(GL_ModoEdicion, ModoInactivo); // set by the load
    GL_MostrarAvisosHoy = true;
    // The item is disabled first so the test can see the activation enable it again.
    platform::setEnabled(platform::findControl(mdi, "MnuCabecera", 5), false);
    // Answering Yes to the prompt makes the activation go on to Agregar and the "Agregando PRIMER"
    // status.
    services.dialogs.answer(platform::vbYes);

    f.ActivarModulo();

    EXPECT_EQ(log, (QStringList{"ArmarMnuUtilidades", "MostrarMnuEdicion", "MostrarMnuUtilidades",
                                "MostrarMnuHerramientas", "AbrirDatos", "HabilitarTBar", "HabilitarTBarCons",
                                "HabilitarTBarMod", "HabilitarTBarTablas", "InhibirSinRegistros", "Agregar"}));
    EXPECT_EQ(boxes(), QStringList{kPregunta.arg("PLANIFICADOR") + " | Base sin Registros Activos....."});
    EXPECT_EQ(status(), "Agregando PRIMER Actividad en PLANIFICADOR");
    // The answer to the prompt is kept in GL_RespPrimerRegistro.
    EXPECT_EQ(GL_RespPrimerRegistro, 6);
    EXPECT_EQ(GL_TablaVacia, 1);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_TRUE(GL_MostrarAvisosHoy); // today's windows wait for a module with records
    EXPECT_EQ(FormularioRegistrado(), &f);
    EXPECT_TRUE(platform::isEnabled(platform::findControl(mdi, "MnuCabecera", 5)));
    EXPECT_TRUE(platform::isVisible(edicion(3)));
    EXPECT_FALSE(platform::isEnabled(edicion(10)));
    EXPECT_FALSE(platform::isEnabled(platform::findControl(f, "Frame1"))); // browse mode
}

TEST_F(ContractTest, FirstActivationWithRecordsShowsTodaysSummaryOnce)
{
    // Four records and no TBarTablas, so neither the empty-table step nor the table-bar step
    // should run.
    TestModuleForm& f = make(Modulo::Catalogo, 4);
    GL_MostrarAvisosHoy = true;
    GL_GrabarSinPreguntar = true;
    f.ActivarModulo();
    // A second activation must not show the summary again, because the first one cleared
    // GL_MostrarAvisosHoy.
    f.ActivarModulo();
    EXPECT_EQ(log.count("MostrarResumenInicial DBTalven15"), 1);
    EXPECT_FALSE(GL_MostrarAvisosHoy);
    EXPECT_FALSE(GL_GrabarSinPreguntar);
    EXPECT_FALSE(log.contains("InhibirSinRegistros"));
    EXPECT_FALSE(log.contains("HabilitarTBarTablas")); // this form has no such bar
    EXPECT_TRUE(boxes().isEmpty());
    // Catalogue shows Copiar and keeps Imprimir; it registers its picture.
    EXPECT_TRUE(platform::isVisible(edicion(3)));
    EXPECT_TRUE(platform::isEnabled(edicion(10)));
    EXPECT_EQ(ControlRegistrado(), f.imagen);
    // On the picture context menu, items 2 and 7 end disabled and item 3 enabled for the
    // catalogue.
    EXPECT_FALSE(platform::isEnabled(platform::findControl(mdi, "MnuCntxI", 2)));
    EXPECT_FALSE(platform::isEnabled(platform::findControl(mdi, "MnuCntxI", 7)));
    EXPECT_TRUE(platform::isEnabled(platform::findControl(mdi, "MnuCntxI", 3)));
}

// With records, the module's own view comes before today's summary; an
// error there ends the activation like an error of the data steps.
TEST_F(ContractTest, TheModulesViewRunsBeforeTheSummaryUnderTheSameErrorRule)
{
    TestModuleForm& f = make(Modulo::Administracion, 3);
    GL_MostrarAvisosHoy = true;
    f.ActivarModulo();
    ASSERT_GE(log.size(), 2);
    // Only the last two entries are checked, so the order of the earlier steps does not matter
    // here.
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{"MostrarRegistros", "MostrarResumenInicial DBTalven15"}));

    f.registros = 0;
    log.clear();
    // With no records, the prompt is answered No, and the module's own view must not run.
    services.dialogs.answer(platform::vbNo);
    f.ActivarModulo();
    EXPECT_FALSE(log.contains("MostrarRegistros"));

    // Error 3021 in the view step brings up the first-record prompt, answered No here; 3426 ends
    // the activation with no box. Either way the summary is skipped and GL_MostrarAvisosHoy stays
    // set.
    for (const auto& [numero, pregunta] : {std::pair{3021, true}, std::pair{3426, false}}) {
        f.registros = 3;
        f.errorAlMostrar = numero;
        GL_MostrarAvisosHoy = true;
        log.clear();
        // Messages accumulate across iterations, so each iteration counts only the boxes added
        // after this point.
        const int antes = services.dialogs.messages().size();
        if (pregunta)
            services.dialogs.answer(platform::vbNo);
        f.ActivarModulo();
        EXPECT_EQ(services.dialogs.messages().size() - antes, pregunta ? 1 : 0) << numero;
        EXPECT_FALSE(log.contains("MostrarResumenInicial DBTalven15"));
        EXPECT_TRUE(GL_MostrarAvisosHoy);
    }
}

// Errors from the data steps on count as an empty table, except an action
// cancelled by a bound object (and, for contacts, a missing table).
TEST_F(ContractTest, DataStepErrorsFollowTheErrorRule)
{
    // One data-step error case: the module, the DbError number from AbrirDatos, whether the prompt
    // appears, and the caption it names.
    struct Case {
        Modulo modulo;
        int numero;
        bool pregunta;
        const char* nombre;
    };
    // 3426 never prompts. 3078 prompts for administration but not for contacts. 3075 and 3021
    // prompt for the planner and the catalogue.
    for (const Case& c : {Case{Modulo::Planificador, 3075, true, "PLANIFICADOR"},
                          Case{Modulo::Aniversarios, 3426, false, ""},
                          Case{Modulo::Administracion, 3078, true, "ADMINISTRACION"},
                          Case{Modulo::Contactos, 3078, false, ""},
                          Case{Modulo::Contactos, 3426, false, ""},
                          Case{Modulo::Catalogo, 3021, true, "CATALOGO"}}) {
        TestModuleForm& f = make(c.modulo, 5);
        f.errorAlAbrir = c.numero;
        GL_MostrarAvisosHoy = true;
        // Reset to 0 so that a 1 seen afterwards can only come from this activation.
        GL_TablaVacia = 0;
        const int antes = services.dialogs.messages().size();
        if (c.pregunta)
            services.dialogs.answer(platform::vbNo);
        f.ActivarModulo();
        const int preguntas = services.dialogs.messages().size() - antes;
        EXPECT_EQ(preguntas, c.pregunta ? 1 : 0) << f.Name().toStdString() << " " << c.numero;
        if (c.pregunta) {
            EXPECT_EQ(services.dialogs.messages().last().text, kPregunta.arg(c.nombre));
            EXPECT_EQ(GL_TablaVacia, 1);
            EXPECT_EQ(GL_RespPrimerRegistro, platform::vbNo);
        }
        // The activation ended at the failing step.
        EXPECT_FALSE(log.contains("HabilitarTBar")) << f.Name().toStdString();
        EXPECT_FALSE(log.contains("Agregar"));
        EXPECT_TRUE(GL_MostrarAvisosHoy);
        // Each form is unloaded before the next make replaces it.
        f.Unload();
    }
}

TEST_F(ContractTest, PlannerGoesPastAFailingMenuStepOthersStopThere)
{
    // Set before make so the hook throws during the planner's activation and again during the
    // catalogue's.
    failing = "ArmarMnuUtilidades";
    failingNumber = 3075;
    TestModuleForm& planner = make(Modulo::Planificador, 2);
    planner.ActivarModulo();
    // The planner goes past the failed menu step to the toolbar steps, and no box appears.
    EXPECT_TRUE(log.contains("HabilitarTBar"));
    EXPECT_TRUE(boxes().isEmpty());
    planner.Unload();

    TestModuleForm& catalogo = make(Modulo::Catalogo, 2);
    services.dialogs.answer(platform::vbNo);
    catalogo.ActivarModulo();
    // The catalogue stops at the failing step, which is the only log entry, and treats the error
    // as an empty table with the prompt.
    EXPECT_EQ(log, QStringList{"ArmarMnuUtilidades"});
    EXPECT_EQ(boxes(), QStringList{kPregunta.arg("CATALOGO") + " | Base sin Registros Activos....."});
}

TEST_F(ContractTest, ContactsBrowseOnlyWithRecordsAndSpendTheFirstRecordFlag)
{
    TestModuleForm& f = make(Modulo::Contactos, 0);
    // An empty category whose file is there: a first contact is offered.
    GL_Categoria = QStringLiteral("GENERAL");
    services.dialogs.answer(platform::vbYes);
    f.ActivarModulo();
    EXPECT_EQ(GL_ModoEdicion, ModoInactivo); // left as the load set it
    // The module name in the status and in the prompt is the LblAplica text, "FAMILIA", that
    // createControls puts on the form.
    EXPECT_EQ(status(), "Agregando PRIMER Contacto a FAMILIA");
    EXPECT_EQ(services.dialogs.messages().last().text, kPregunta.arg("FAMILIA"));
    EXPECT_TRUE(log.contains("Agregar"));
    // Unlike the planner, an empty contacts table leaves GL_TablaVacia at 0.
    EXPECT_EQ(GL_TablaVacia, 0);
    EXPECT_FALSE(platform::isVisible(edicion(3)));
    EXPECT_TRUE(platform::isEnabled(edicion(10)));

    // With one record, the next activation puts the contacts into browse mode.
    f.registros = 1;
    f.ActivarModulo();
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

TEST_F(ContractTest, DeactivationAndUnloadHideTheTitlesAndReleaseTheDatabases)
{
    TestModuleForm& f = make(Modulo::Contactos, 3);
    // A loaded FrmVerAnivDia lets the test see unload close it along with the module.
    platform::Form vista(QStringLiteral("FrmVerAnivDia"));
    vista.Load();
    // The main database, the category database and the contacts recordset are opened so the unload
    // can be seen to release all three.
    AbrirBase(GL_DBPrincipal, "DBTalven15");
    AbrirBase(GL_DBCategoria, "GENERAL", "Ids");
    AbrirConsulta(GL_DBCategoria, GL_RsDContactos, "DContactos");
    ASSERT_TRUE(GL_DBCategoria.isSet());
    f.ActivarModulo();
    log.clear();

    f.DesactivarModulo();
    // Deactivation runs only the three hide-menu hooks and none of the form's data steps.
    EXPECT_EQ(log, (QStringList{"OcultarMnuEdicion", "OcultarMnuUtilidades", "OcultarMnuHerramientas"}));
    EXPECT_EQ(FormularioRegistrado(), &f); // deactivation keeps the registration
    log.clear();

    f.Unload();
    // Unload repeats the deactivation's hide steps and then closes the form's data.
    EXPECT_EQ(log, (QStringList{"OcultarMnuEdicion", "OcultarMnuUtilidades", "OcultarMnuHerramientas",
                                "CerrarDatos"}));
    EXPECT_FALSE(vista.IsLoaded());
    EXPECT_FALSE(GL_DBPrincipal.isSet());
    EXPECT_FALSE(GL_DBCategoria.isSet());
    EXPECT_FALSE(GL_RsDContactos.isSet());
    EXPECT_EQ(FormularioRegistrado(), &f); // nothing clears it

    // A planner keeps the category database open.
    TestModuleForm& planner = make(Modulo::Planificador, 3);
    // Reopened here, since the contacts unload above closed the category database.
    AbrirBase(GL_DBCategoria, "GENERAL", "Ids");
    planner.Unload();
    EXPECT_TRUE(GL_DBCategoria.isSet());
}

TEST_F(ContractTest, StepsWithoutMainWindowOrRegisteredProceduresArePassedOver)
{
    // With no main window and no hooks, only the form's own data and view steps can run.
    mdi.Unload();
    clearFrameProcedures();
    TestModuleForm& f = make(Modulo::Aniversarios, 1);
    GL_MostrarAvisosHoy = true;
    f.ActivarModulo();
    EXPECT_EQ(log, (QStringList{"AbrirDatos", "MostrarRegistros"}));
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(FormularioRegistrado(), nullptr);
    EXPECT_TRUE(GL_MostrarAvisosHoy); // nobody showed today's windows yet
    EXPECT_TRUE(boxes().isEmpty());
}

TEST(ModuleCommands, MatrixSaysWhichModuleOffersWhat)
{
    struct Case {
        const char* form;
        const char* method;
        bool offered;
    };
    // Lookups are by exact form name, so "frmadmcnt" finds nothing. A form with no command list,
    // such as FrmLibImgVisor, offers nothing.
    for (const Case& c : {Case{"FrmAdmCnt", "Agregar", true}, Case{"FrmAdmCnt", "Copiar", false},
                          Case{"FrmAdmCnt", "Imprimir", true}, Case{"FrmAdmAdm", "Imprimir", false},
                          Case{"FrmAdmActiv", "VerGrafico", true}, Case{"FrmAdmAniv", "VerGrafico", false},
                          Case{"FrmAdmAniv", "VerunDia", true}, Case{"FrmAdmAniv", "VerunMes", true},
                          Case{"FrmAdmMat", "VerSeleccion", true}, Case{"FrmAdmMat", "AcumuladoMensual", false},
                          Case{"FrmAdmAdm", "VerIngresosEgresos", true}, Case{"FrmAdmActiv", "Restaurar", true},
                          Case{"FrmLibImgVisor", "Agregar", false}, Case{"frmadmcnt", "Agregar", false}})
        EXPECT_EQ(OfreceComando(c.form, c.method), c.offered) << c.form << "." << c.method;
    EXPECT_EQ(ComandosModulo(Modulo::Contactos).size(), 18);
    EXPECT_EQ(ComandosModulo(Modulo::Administracion).size(), 18);

    QStringList log;
    TestModuleForm f(Modulo::Administracion, &log);
    // Agregar and Cambiar are declared Q_INVOKABLE on TestModuleForm, so they are not among the
    // missing commands; VerIngresosEgresos is.
    const QStringList faltan = ComandosFaltantes(&f, Modulo::Administracion);
    EXPECT_FALSE(faltan.contains("Agregar"));
    EXPECT_FALSE(faltan.contains("Cambiar"));
    EXPECT_TRUE(faltan.contains("VerIngresosEgresos"));
}

} // namespace
