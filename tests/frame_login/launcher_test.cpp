// The module launcher: its buttons and descriptions, the module each opens,
// and the end of the run when it closes before any module.
#include "frame_login_fixture.h"

#include "platform/forms/controls.h"
#include "platform/widgets/elided_label.h"

#include <QPushButton>
#include <QTextEdit>
#include <QTest>

using namespace platform;

namespace {

// Button i of the launcher's CmdModulo array; 0 to 4 in module bar order, from Contactos to
// Catalogador.
QPushButton* modulo(int i) { return control<QPushButton>(FrmSysInicio(), QStringLiteral("CmdModulo"), i); }
// The description panel, hidden until a module button describes its module.
QWidget* panel() { return control<QWidget>(FrmSysInicio(), QStringLiteral("PicDescripcion")); }
QString descripcion() { return control<QTextEdit>(FrmSysInicio(), QStringLiteral("TxtDescripcion"))->toPlainText(); }

} // namespace

// openLauncher writes a configuration, opens the start-up dialog and clicks CmdIngresar. It
// returns true only if the launcher then became active and is visible.
class LauncherTest : public FrameLoginFixture {
protected:
    // The launcher as the start-up dialog leaves it: the dialog hidden behind.
    bool openLauncher(const QString& categoria = QStringLiteral("GENERAL"))
    {
        // Start category, Inicio=0 and a user name, one per line with \r\n.
        writeConfig(QStringLiteral("Id.Inicio=") + categoria + QStringLiteral("\r\nInicio=0\r\nUsuario=Familia Perez\r\n"));
        if (!showLogin())
            return false;
        control<QPushButton>(FrmSysLogin(), QStringLiteral("CmdIngresar"))->click();
        const bool active = waitActive(FrmSysInicio());
        settle();
        return active && FrmSysInicio().Visible();
    }
};

TEST_F(LauncherTest, ShowsTheCategoryTheUserAndTheFiveModules)
{
    ASSERT_TRUE(openLauncher());
    EXPECT_EQ(FrmSysInicio().Caption(), QStringLiteral("Iniciar TALVEN / V.1.5"));
    EXPECT_EQ(control<QLabel>(FrmSysInicio(), QStringLiteral("LblIdIni"))->text(), QStringLiteral("GENERAL"));
    EXPECT_EQ(control<QLabel>(FrmSysInicio(), QStringLiteral("lblCompanyProduct"))->text(), QStringLiteral("Familia Perez"));
    EXPECT_EQ(control<QLabel>(FrmSysInicio(), QStringLiteral("Label4"))->text(), QStringLiteral("Seleccione un Modulo para iniciar"));
    const QStringList captions = {"Contactos", "Planificador", "Aniversarios", "Administracion", "Catalogador"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(modulo(i)->text(), captions[i]);
    // No button has been described yet, so the panel stays hidden.
    EXPECT_FALSE(panel()->isVisible());
}

// Neither the start-up dialog nor the launcher can be resized or maximised:
// window managers take equal minimum and maximum sizes as a fixed window.
TEST_F(LauncherTest, TheStartUpDialogAndTheLauncherKeepTheirSize)
{
    auto fija = [](platform::Form& form) {
        const QWidget* w = form.windowIfLoaded();
        // The window must also be at that fixed size, not only have equal limits.
        return w && w->minimumSize() == w->maximumSize() && w->size() == w->maximumSize();
    };
    ASSERT_TRUE(showLogin());
    EXPECT_TRUE(fija(FrmSysLogin()));
    control<QPushButton>(FrmSysLogin(), QStringLiteral("CmdIngresar"))->click();
    ASSERT_TRUE(waitActive(FrmSysInicio()));
    EXPECT_TRUE(fija(FrmSysInicio()));
}

TEST_F(LauncherTest, FocusOnAModuleDescribesItAndLeavingHidesTheDescription)
{
    ASSERT_TRUE(openLauncher());
    const QStringList textos = {
        "Ingrese aqui para registrar sus Contactos,  Buscar direcciones, buscar teléfonos y marcarlos directamente, "
        "enviar correo, acceder a sitios Web y más....",
        "Ingrese aqui para registrar y planificar sus Actividades, Tareas, Reuniones, Entrevistas. Programas de TV, "
        "Eventos, y más.....",
        "Ingrese aqui para registrar sus Aniversarios, Cumpleaños, ver edades, Llamar al teléfono, enviar correo y más....",
        "Ingrese aqui para registrar y preveer sus Ingresos y Egresos, Impuestos, Servicios, controlar vencimientos, "
        "calcular totales, y más.....",
        "Ingrese aqui para registrar sus materiales de estudio o esparcimiento como libros, Videos, CD's, DVD's, guarde "
        "sus contenidos, busque por Autor, titulo, Intérprete, o por su contenido, y más.....",
    };
    // Focus starts on CmdSalir so each module button receives the focus with a tab reason, as the
    // keyboard would give it.
    control<QPushButton>(FrmSysInicio(), QStringLiteral("CmdSalir"))->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i) {
        modulo(i)->setFocus(Qt::TabFocusReason);
        settle();
        EXPECT_TRUE(panel()->isVisible()) << i;
        EXPECT_EQ(descripcion(), textos[i]);
    }

    // The pointer on "Aniversarios" takes the focus there.
    QTest::mouseMove(modulo(2), modulo(2)->rect().center());
    // The enter event goes straight to the button after the move. The test then expects the button
    // to take the focus and show its own text.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), modulo(2)->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(modulo(2), &enter);
    settle();
    EXPECT_TRUE(modulo(2)->hasFocus());
    EXPECT_EQ(descripcion(), textos[2]);

    // Moving the focus off the module buttons hides the panel again.
    control<QPushButton>(FrmSysInicio(), QStringLiteral("CmdSalir"))->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_FALSE(panel()->isVisible());
}

// The focus cannot move into an inactive window, so no GotFocus tells the
// panel what to show: the pointer brings the text along.
TEST_F(LauncherTest, ThePointerNeverShowsAnEmptyOrStaleDescription)
{
    ASSERT_TRUE(openLauncher());
    // Another window is made active so the launcher is inactive and only the pointer can bring a
    // description.
    QWidget otra;
    otra.show();
    otra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otra, 2000));
    // Entering button 3 and then button 1 shows the second text replaced the first rather than the
    // panel keeping an old one.
    for (int i : {3, 1}) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), modulo(i)->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(modulo(i), &enter);
        settle();
        EXPECT_TRUE(panel()->isVisible()) << i;
        EXPECT_EQ(descripcion(), FrmSysInicioForm::descripcionModulo(i)) << i;
    }
}

TEST_F(LauncherTest, ALongUserNameEndsInAnEllipsisInBothWindows)
{
    const QString largo = QStringLiteral("FAMILIA FERNÁNDEZ DE LA PEÑA Y RODRÍGUEZ MONTENEGRO DEL CASTILLO");
    // A user name far wider than the label, so both windows must shorten what they show.
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=0\r\nUsuario=") + largo + QStringLiteral("\r\n"));
    ASSERT_TRUE(showLogin());
    auto shown = [](platform::Form& form) {
        auto* label = control<platform::ElidedLabel>(form, QStringLiteral("lblCompanyProduct"));
        return label ? label->shownText() : QString();
    };
    // U+2026 is the single ellipsis character, which the shown text must end with.
    EXPECT_TRUE(shown(FrmSysLogin()).endsWith(QChar(0x2026))) << shown(FrmSysLogin()).toStdString();
    control<QPushButton>(FrmSysLogin(), QStringLiteral("CmdIngresar"))->click();
    ASSERT_TRUE(waitActive(FrmSysInicio()));
    // The label keeps the full name; only the text it shows is shortened, starting with the name's
    // first letters.
    EXPECT_EQ(control<QLabel>(FrmSysInicio(), QStringLiteral("lblCompanyProduct"))->text(), largo);
    EXPECT_TRUE(shown(FrmSysInicio()).startsWith(QStringLiteral("FAMILIA FERN")));
    EXPECT_TRUE(shown(FrmSysInicio()).endsWith(QChar(0x2026))) << shown(FrmSysInicio()).toStdString();
}

TEST_F(LauncherTest, EachButtonOpensItsModuleAndTheLauncherAndDialogGo)
{
    struct Case {
        int button;
        QString form;
        QStringList members;
    };
    // For each button, its module form and the member names its opening sets, kept sorted to match
    // the sorted names read back.
    const QList<Case> cases = {
        {0, QStringLiteral("FrmAdmCnt"), {"LK_CategoriaEscrita", "LK_IdIni", "LK_MDIForm"}},
        {1, QStringLiteral("FrmAdmActiv"), {"LK_DB", "LK_DataBase", "LK_Fecha", "LK_Form"}},
        {2, QStringLiteral("FrmAdmAniv"), {"LK_DB", "LK_DataBase", "LK_Fecha", "LK_Form"}},
        {3, QStringLiteral("FrmAdmAdm"), {"LK_FecDesde", "LK_FecHasta", "LK_OptEDef", "LK_OptFDef"}},
        {4, QStringLiteral("FrmAdmMat"), {"LK_MDIForm"}},
    };
    // The category's file is there: the launcher leaves opening it to the
    // contacts.
    QFile casa(carpeta() + QStringLiteral("Ids/CASA.mdb"));
    // An empty CASA.mdb in the Ids folder is enough for the category file to exist.
    ASSERT_TRUE(casa.open(QIODevice::WriteOnly));
    casa.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        endRequests = 0;
        ASSERT_TRUE(openLauncher(QStringLiteral("CASA")));
        // Cleared after the launcher opens, so a "CASA" seen below was set by the button's
        // opening.
        GL_Categoria.clear();
        modulo(c.button)->click();
        settle();

        TestModuleForm& form = *modules.value(c.form);
        EXPECT_TRUE(form.Visible());
        // One request, taken whole: which members, not in what order.
        QStringList nombres = form.memberNames();
        nombres.sort();
        EXPECT_EQ(nombres, c.members);
        EXPECT_EQ(GL_Categoria, QStringLiteral("CASA"));
        EXPECT_FALSE(FrmSysInicio().IsLoaded());
        EXPECT_FALSE(FrmSysLogin().IsLoaded());
        EXPECT_TRUE(mainWindow->IsLoaded());
        // The planner and the anniversaries are handed the launcher as LK_Form.
        if (c.button == 1 || c.button == 2)
            EXPECT_EQ(form.member(QStringLiteral("LK_Form")).value<QObject*>(), &FrmSysInicio());
        if (c.button == 0)
            EXPECT_EQ(form.member(QStringLiteral("LK_IdIni")).toString(), QStringLiteral("CASA"));
        if (c.button == 3) {
            // Administration's LK_Empresa reads empty, while its dates and default options are
            // set.
            EXPECT_EQ(form.member(QStringLiteral("LK_Empresa")).toString(), QString());
            EXPECT_EQ(form.member(QStringLiteral("LK_FecDesde")).toDate(), QDate(2023, 3, 16)); // 365 days before
            EXPECT_EQ(form.member(QStringLiteral("LK_FecHasta")).toDate(), QDate(2024, 3, 15));
            EXPECT_EQ(form.member(QStringLiteral("LK_OptFDef")).toInt(), 1);
            EXPECT_EQ(form.member(QStringLiteral("LK_OptEDef")).toInt(), 0);
        }
        settle();
        EXPECT_EQ(endRequests, 0); // the main window and the module remain
        unloadAll();
        // The module forms outlive each case, so their recorded members are cleared before the
        // next opening.
        form.members.clear();
    }
}

TEST_F(LauncherTest, ClosingItBeforeAnyModuleEndsTheRun)
{
    struct Way {
        const char* name;
        std::function<void()> close;
    };
    // Three ways to close: the Salir button, Escape on a module button, and closing the window
    // itself.
    const QList<Way> ways = {
        {"Salir", [] { control<QPushButton>(FrmSysInicio(), QStringLiteral("CmdSalir"))->click(); }},
        {"Esc",
         [] {
             modulo(0)->setFocus();
             QTest::keyClick(modulo(0), Qt::Key_Escape);
         }},
        {"title bar", [] { FrmSysInicio().window()->close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        endRequests = 0;
        ASSERT_TRUE(openLauncher());
        way.close();
        EXPECT_FALSE(FrmSysInicio().IsLoaded());
        EXPECT_FALSE(FrmSysLogin().IsLoaded());
        // The end request may come after close returns, so the test waits up to 2000 ms for
        // exactly one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return endRequests == 1; }, 2000));
        // Closing before any module must leave no form loaded; each one still in Forms is
        // reported.
        for (Form* f : Forms.lastToFirst())
            ADD_FAILURE() << "still loaded: " << f->Name().toStdString();
        unloadAll();
    }
}

TEST_F(LauncherTest, AModuleNotBuiltInLeavesTheLauncherOpen)
{
    // Without a factory for FrmAdmMat the catalogue cannot open, so its button shows one message
    // and changes nothing else.
    registerFormFactory(QStringLiteral("FrmAdmMat"), {});
    ASSERT_TRUE(openLauncher());
    modulo(4)->click();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, QStringLiteral("ATENCION: El módulo de Catalogador todavía no está disponible."));
    EXPECT_TRUE(FrmSysInicio().Visible());
    EXPECT_TRUE(FrmSysLogin().IsLoaded());
}

TEST_F(LauncherTest, AModuleThatFailsToLoadReturnsToTheCategoryChoice)
{
    // The contacts form is made to need the category database, and the category "noexiste" typed
    // below is the one that fails.
    modules.value(QStringLiteral("FrmAdmCnt"))->needsCategoryDatabase = true;
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=0\r\n"));
    ASSERT_TRUE(showLogin());
    control<QLineEdit>(FrmSysLogin(), QStringLiteral("TxtIdIni"))->setText(QStringLiteral("noexiste"));
    control<QPushButton>(FrmSysLogin(), QStringLiteral("CmdIngresar"))->click();
    ASSERT_TRUE(waitActive(FrmSysInicio()));
    settle();
    modulo(0)->click();

    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, QStringLiteral("Error al Obtener una Categoría...."));
    EXPECT_FALSE(FrmSysInicio().IsLoaded());
    EXPECT_FALSE(mainWindow->IsLoaded());
    ASSERT_TRUE(waitActive(FrmSysLogin()));
    settle();
    EXPECT_TRUE(FrmSysLogin().Visible());
    // The start-up dialog comes back with the configured category, not the one typed.
    EXPECT_EQ(control<QLineEdit>(FrmSysLogin(), QStringLiteral("TxtIdIni"))->text(), QStringLiteral("GENERAL"));
    EXPECT_EQ(endRequests, 0);
}

TEST_F(LauncherTest, ItsLoadUnloadsTheOtherFormsThroughTheFrame)
{
    // A form left over from before (not one of the frame's own) goes; the
    // hidden start-up dialog stays.
    Form sobrante(QStringLiteral("FrmSobrante"));
    // Loaded before the launcher so the test can see the launcher's load unload it.
    sobrante.Load();
    ASSERT_TRUE(sobrante.IsLoaded());
    ASSERT_TRUE(openLauncher());
    EXPECT_FALSE(sobrante.IsLoaded());
    EXPECT_TRUE(FrmSysLogin().IsLoaded());
}

TEST_F(LauncherTest, RenderedLauncherLooksRight)
{
    ASSERT_TRUE(openLauncher());
    modulo(2)->setFocus(Qt::TabFocusReason);
    settle();
    // The picture is saved under the temp folder for a person to look at; the test fails only if
    // saving fails.
    ASSERT_TRUE(FrmSysInicio().window()->grab().save(screenshotPath(QStringLiteral("launcher.png"))));
}
