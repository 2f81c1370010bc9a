// Opening, switching, closing forms by name; the desktop wrappers.
#include "mdi_fixture.h"

#include "frame/frame_wiring.h"
#include "platform/classic_error.h"
#include "platform/forms/handler_errors.h"
#include "shared/ModAPI.h"

#include <stdexcept>

namespace {

TEST_F(MdiTest, AbrirModuloReloadsTheTargetButKeepsContactsWhereTheyAre)
{
    // registrar registers a test module under a real form name and returns it, so its load count
    // and properties can be checked.
    ModuloPrueba& contactos = registrar("FrmAdmCnt");
    ModuloPrueba& aniversarios = registrar("FrmAdmAniv");
    ModuloPrueba& admin = registrar("FrmAdmAdm");
    MDITalvenForm& mdi = abrirMdi();
    // The fixed clock makes the dates the modules receive predictable.
    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 0));
    GL_Categoria = "GENERAL";

    // What a module empties of an earlier opening is the module's own
    // (its request); the frame asks for the day, the database and itself.
    aniversarios.setProperty("LK_Fecha", QDate(2020, 1, 1));
    aniversarios.Show();
    // The module is named by its display name, and the second argument arrives in the module as
    // LK_Form.
    AbrirModulo("Aniversarios", &contactos);
    // Show loaded it once. AbrirModulo closed it and loaded it again, giving two loads.
    EXPECT_EQ(aniversarios.cargas, 2); // closed and loaded afresh
    EXPECT_TRUE(aniversarios.Visible());
    EXPECT_EQ(aniversarios.property("LK_Fecha").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(aniversarios.property("LK_DataBase").toString(), "DBTalven15");
    EXPECT_EQ(aniversarios.property("LK_Form").value<QObject*>(), &contactos);

    // An open contacts form is not reloaded: it gets its request again, and its own LK_Contacto
    // survives.
    contactos.Show();
    contactos.setProperty("LK_Contacto", "ID00003");
    AbrirModulo("Contactos", &aniversarios);
    EXPECT_EQ(contactos.cargas, 1);
    EXPECT_EQ(contactos.property("LK_IdIni").toString(), "GENERAL");
    EXPECT_EQ(contactos.property("LK_MDIForm").value<QObject*>(), &mdi);
    EXPECT_EQ(contactos.property("LK_Contacto").toString(), "ID00003");

    AbrirModulo("Administracion", &contactos);
    // The range runs from one year back plus one day (2023-03-16) to today (2024-03-15).
    EXPECT_EQ(admin.property("LK_FecDesde").toDate(), QDate(2023, 3, 16));
    EXPECT_EQ(admin.property("LK_FecHasta").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(admin.property("LK_OptFDef").toInt(), 1);
    EXPECT_EQ(admin.property("LK_OptEDef").toInt(), 0);

    // An unknown name produces no message, so only the planner notice below is counted.
    AbrirModulo("Inexistente", &contactos); // not a module: nothing at all
    // The answer is queued so the notice box returns immediately.
    fakes.dialogs.answer(platform::vbOK);
    AbrirModulo("Planificador", &contactos); // not built in: said so
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ATENCION: El módulo de Planificador todavía no está disponible.");
}

TEST_F(MdiTest, VerGrillaOpensAViewOnceAndLeavesAnOpenOneAlone)
{
    ModuloPrueba& vtos = registrar("FrmVerVtosGri");
    ModuloPrueba& aniv = registrar("FrmVerAnivGri");
    ModuloPrueba owner("FrmAdmCnt");
    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 0));
    // The view opens with today's date, no double-click flag, and the caller as LK_Form.
    VerGrilla(QVariant(), "DBTALVEN15", "Vencimientos", &owner);
    EXPECT_TRUE(vtos.Visible());
    EXPECT_EQ(vtos.property("LK_Fecha").toDate(), QDate(2024, 3, 15));
    EXPECT_FALSE(vtos.property("LK_DblClick").toBool());
    EXPECT_EQ(vtos.property("LK_Form").value<QObject*>(), &owner);

    // After a day passes, an open view is left alone: it is not reloaded and keeps its original
    // date.
    fakes.clock.advance(86400);
    VerGrilla(QVariant(), "DBTALVEN15", "Vencimientos", &owner);
    EXPECT_EQ(vtos.cargas, 1);
    EXPECT_EQ(vtos.property("LK_Fecha").toDate(), QDate(2024, 3, 15));

    VerGrilla(QVariant(), "DBTALVEN15", "Aniversarios", &owner);
    // The anniversaries view gets the clock's month, 3.
    EXPECT_EQ(aniv.property("LK_Mes").toInt(), 3);
    // Unlike AbrirModulo, VerGrilla says nothing for a view that is not built or not known.
    VerGrilla(QVariant(), "DBTALVEN15", "Planificador", &owner); // not built: nothing said
    VerGrilla(QVariant(), "DBTALVEN15", "Otra", &owner);
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(MdiTest, DescargarOtrosFormsKeepsTheFramesOwnWindows)
{
    MDITalvenForm& mdi = abrirMdi();
    ModuloPrueba& contactos = registrar("FrmAdmCnt");
    contactos.Show();
    // Three top-level FrmTaco notes must survive the unload, which shows that top-level windows
    // are kept.
    std::vector<std::unique_ptr<ModuloSinComandos>> notas;
    for (int i = 0; i < 3; ++i) {
        notas.push_back(std::make_unique<ModuloSinComandos>("FrmTaco"));
        notas.back()->setKind(platform::Form::Kind::TopLevel);
        notas.back()->Show();
    }
    ModuloSinComandos login("FrmSysLogin");
    login.setKind(platform::Form::Kind::TopLevel);
    login.Load();
    ModuloSinComandos lanzador("FrmSysInicio");
    lanzador.setKind(platform::Form::Kind::TopLevel);
    lanzador.Show();
    ModuloSinComandos grilla("FrmVerActvsGri");
    grilla.Show();

    // The passed form, the main window, the loaded login and the top-level notes are kept.
    // Contacts and the grid view are unloaded.
    DescargarOtrosForms(&lanzador);
    EXPECT_TRUE(mdi.IsLoaded());
    EXPECT_TRUE(login.IsLoaded());
    EXPECT_TRUE(lanzador.IsLoaded());
    for (const auto& n : notas)
        EXPECT_TRUE(n->IsLoaded());
    EXPECT_FALSE(contactos.IsLoaded());
    EXPECT_FALSE(grilla.IsLoaded());

    // DescargarForms leaves no loaded form at all.
    DescargarForms();
    EXPECT_EQ(platform::Forms.Count(), 0);
}

TEST_F(MdiTest, TheDayWindowsShowOnlyForADayWithRecordsEachAfresh)
{
    ModuloPrueba& actividades = registrar("FrmVerActvsDia");
    ModuloPrueba& aniversarios = registrar("FrmVerAnivDia");
    MDITalvenForm& mdi = abrirMdi();
    QList<QDate> preguntas;
    // The stub records each date asked about and always answers yes, so the activities window must
    // show for both days.
    registerFrameProcedure("HayActividadesDia", [&](const QVariantList& a) {
        EXPECT_EQ(a.value(0).toString(), "DBTalven15");
        preguntas << a.value(1).toDate();
        return QVariant(true);
    });
    // The anniversaries check always answers no, so that window is never loaded.
    registerFrameProcedure("HayAniversariosDia", [](const QVariantList&) { return QVariant(false); });
    // Due dates: neither the test nor the window exists yet.
    const QDate dia(2024, 3, 15);
    MostrarVentanasDia(dia, &mdi);
    MostrarVentanasDia(dia.addDays(1), &mdi);
    EXPECT_EQ(preguntas, (QList<QDate>{dia, dia.addDays(1)}));
    EXPECT_TRUE(actividades.Visible());
    // The second day reloads the window instead of reusing it, giving two loads.
    EXPECT_EQ(actividades.cargas, 2); // shown afresh for the second day
    EXPECT_EQ(actividades.property("LK_Fecha").toDate(), dia.addDays(1));
    EXPECT_EQ(actividades.property("LK_Top").toInt(), 800);
    EXPECT_EQ(actividades.property("LK_DataBase").toString(), "DBTalven15");
    EXPECT_EQ(actividades.property("LK_MDIForm").value<QObject*>(), &mdi);
    EXPECT_FALSE(aniversarios.IsLoaded());
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    // Clearing the registrations keeps later tests from calling this test's lambdas, one of which
    // captures a local list by reference.
    registerFrameProcedure("HayActividadesDia", {});
    registerFrameProcedure("HayAniversariosDia", {});
}

TEST_F(MdiTest, DesktopWrappers)
{
    // An empty address still opens a bare "mailto:".
    AbrirMailto(nullptr, "");
    AbrirMailto(nullptr, "ana@example.org");
    ASSERT_EQ(fakes.desktop.count("url"), 2);
    EXPECT_EQ(fakes.desktop.calls()[0].args.value(0), "mailto:");
    EXPECT_EQ(fakes.desktop.calls()[1].args.value(0), "mailto:ana@example.org");

    ModuloSinComandos nota("FrmTaco");
    nota.setKind(platform::Form::Kind::TopLevel);
    nota.Show();
    nota.Move(1500, 1500, 3000, 2000);
    const int left = nota.Left(), width = nota.Width();
    // The always-on-top setting toggles on and off without changing the window's position or size.
    FijarSiempreVisible(nota, 1);
    EXPECT_TRUE(nota.isAlwaysOnTop());
    FijarSiempreVisible(nota, 0);
    EXPECT_FALSE(nota.isAlwaysOnTop());
    EXPECT_EQ(nota.Left(), left);
    EXPECT_EQ(nota.Width(), width);

    EXPECT_FALSE(ObtenerDirSistema().endsWith('/'));
    // The system folder has no trailing slash. The Windows folder is its parent with a trailing
    // slash.
    EXPECT_EQ(ObtenerDirWindows(), ObtenerDirSistema().section('/', 0, -2) + "/");

    // An empty path asks nothing of the desktop.
    CambiarFondoEscritorio(""); // nothing to set: nothing asked of the desktop
    EXPECT_EQ(fakes.desktop.count("start"), 0);
}

} // namespace

TEST_F(MdiTest, ProceduresReachedByNameRunWiredUpAndContainTheirErrors)
{
    ModuloPrueba& vtos = registrar("FrmVerVtosGri");
    ModuloPrueba owner("FrmAdmCnt");
    // Registration wires the frame's procedures under their names, so toolbar code can reach them
    // by string.
    registerFrameProcedures();
    // The toolbars' grid button reaches the view over the main database.
    EXPECT_TRUE(callFrameProcedure("VerGrilla", {"Vencimientos", QVariant::fromValue<QObject*>(&owner)}));
    EXPECT_TRUE(vtos.Visible());
    EXPECT_EQ(vtos.property("LK_DataBase").toString(), "DBTalven15");
    EXPECT_EQ(vtos.property("LK_Form").value<QObject*>(), &owner);

    registerFrameProcedure("Falla", [](const QVariantList&) -> QVariant { throw std::runtime_error("roto"); });
    // A plain call lets the exception escape. The contained call swallows it and returns true, so
    // a timer or menu keeps running.
    EXPECT_THROW(callFrameProcedure("Falla"), std::runtime_error); // the caller decides
    EXPECT_TRUE(callFrameProcedureContained("Falla"));              // a timer or menu goes on
    // An unregistered name returns false instead of throwing.
    EXPECT_FALSE(callFrameProcedure("NadieLaRegistro"));
    clearFrameProcedures();
}

// An error an event handler raised and nothing caught is told as itself:
// its own number, whole, and its own description, in a box titled with the
// window it happened in; never as a database update error.
TEST_F(MdiTest, AHandlerErrorIsToldWithItsOwnNumberAndDescription)
{
    ModuloPrueba ficha("FrmAdmCnt");
    ficha.setCaption(QStringLiteral("Contactos de GENERAL"));
    ficha.Show();
    // The previous reporter is saved and restored at the end, so other tests see it unchanged.
    const platform::HandlerErrorReporter anterior = platform::setHandlerErrorReporter({});
    registerFrameProcedures();
    const QString crlf = QStringLiteral("\r\n");
    const struct {
        const char* nombre;
        std::exception_ptr error;
        QString texto;
    } casos[] = {
        {"a classic error beyond 16 bits", std::make_exception_ptr(platform::ClassicError(70000, QStringLiteral("Permiso denegado"))),
         QStringLiteral("Se ha producido el error '70000':") + crlf + crlf + QStringLiteral("Permiso denegado")},
        {"a database number", std::make_exception_ptr(platform::ClassicError(3021, QStringLiteral("No hay registro activo"))),
         QStringLiteral("Se ha producido el error '3021':") + crlf + crlf + QStringLiteral("No hay registro activo")},
        {"an error without a number", std::make_exception_ptr(std::runtime_error("fuera de rango")),
         QStringLiteral("Se ha producido un error:") + crlf + crlf + QStringLiteral("fuera de rango")},
        {"something that is no error", std::make_exception_ptr(5),
         QStringLiteral("Se ha producido un error:") + crlf + crlf + QStringLiteral("Error inesperado.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const qsizetype antes = fakes.dialogs.messages().size();
        // An OK answer is queued before each report so the box returns.
        fakes.dialogs.answer(platform::vbOK);
        // The loaded form's window is what gives the box its caption as title.
        platform::reportHandlerError(ficha.windowIfLoaded(), c.error);
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(fakes.dialogs.messages().last().text, c.texto);
        EXPECT_EQ(fakes.dialogs.messages().last().style, 16);
        EXPECT_EQ(fakes.dialogs.messages().last().title, QStringLiteral("Contactos de GENERAL"));
    }
    clearFrameProcedures();
    platform::setHandlerErrorReporter(anterior);
}
