// The main window's menus: the table, dispatch by name, shortcuts, dialling
// and the switches of titles and toolbars.
#include "mdi_fixture.h"

#include "frame/ModBarras.h"
#include "frame/ModMenus.h"
#include "platform/forms/menubar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// SetUp waits for the main window to be active, because the shortcut tests send key presses to it.
class MenusTest : public MdiTest {
protected:
    void SetUp() override
    {
        MdiTest::SetUp();
        mdi = &abrirMdi();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi->windowIfLoaded(), 2000));
        menus = mdi->Menus();
    }
    // As a module form's activation leaves the frame.
    void activar(platform::Form& form)
    {
        // Sets LK_Form through the dynamic property instead of setLK_Form. The three titles are
        // then shown, as a module's activation would do.
        form.Show();
        // Forms register by name, not knowing the main window's class.
        mdi->setProperty("LK_Form", QVariant::fromValue<QObject*>(&form));
        MostrarMnuEdicion();
        MostrarMnuUtilidades();
        MostrarMnuHerramientas();
    }
    void press(QKeyCombination key)
    {
        // Processes events after the key press, so any triggered action has run before the test
        // checks its effects.
        QTest::keyClick(mdi->windowIfLoaded(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    }
    MDITalvenForm* mdi = nullptr;
    platform::MenuBar* menus = nullptr;
};

TEST_F(MenusTest, MenuTableCaptionsAndShortcuts)
{
    // Each row names a menu array and a 1-based item index. The row also holds the expected
    // caption, or "-" for a separator, and the expected shortcut; an empty sequence means the item
    // has no shortcut.
    struct Row {
        const char* array;
        int index;
        const char* caption; // "-" for a separator
        QKeySequence key;
    };
    const QKeySequence none;
    const Row rows[] = {
        {"MnuArchivo", 1, "Contactos", QKeySequence("Ctrl+F1")},
        {"MnuArchivo", 2, "Planificador", QKeySequence("Ctrl+F2")},
        {"MnuArchivo", 3, "Aniversarios", QKeySequence("Ctrl+F3")},
        {"MnuArchivo", 4, "-", none},
        {"MnuArchivo", 5, "Administracion", QKeySequence("Ctrl+F4")},
        {"MnuArchivo", 6, "-", none},
        {"MnuArchivo", 7, "Catalogo de Materiales", QKeySequence("Ctrl+F5")},
        {"MnuArchivo", 8, "-", none},
        {"MnuArchivo", 9, "Salir", QKeySequence("Ctrl+S")},
        {"MnuEdicion", 1, "Agregar", QKeySequence("F2")},
        {"MnuEdicion", 2, "Cambiar/Editar", QKeySequence("F4")},
        {"MnuEdicion", 3, "Copiar", QKeySequence("F6")},
        {"MnuEdicion", 4, "-", none},
        {"MnuEdicion", 5, "Ver", QKeySequence("F5")},
        {"MnuEdicion", 6, "Buscar", QKeySequence("F3")},
        {"MnuEdicion", 7, "-", none},
        {"MnuEdicion", 8, "Eliminar", none},
        {"MnuEdicion", 9, "-", none},
        {"MnuEdicion", 10, "Imprimir", none},
        {"MnuEdicion", 11, "-", none},
        {"MnuEdicion", 12, "Vincular con un Contacto", QKeySequence("F7")},
        {"MnuEdicion", 13, "DesVincular del Contacto", QKeySequence("F8")},
        {"MnuEdicion", 14, "Ir al Contacto Vinculado", QKeySequence("F9")},
        {"MnuEdicion", 15, "-", none},
        {"MnuEdicion", 16, "Pegar Recordatorio", none},
        {"MnuUtilidades", 1, "", QKeySequence("F11")},
        {"MnuUtilidades", 6, "-", none},
        {"MnuHerr", 1, "Telefonia", none},
        {"MnuHerr", 2, "-", none},
        {"MnuHerr", 3, "Nros. Utiles", none},
        {"MnuHerr", 4, "Crear avisos para Hoy", none},
        {"MnuHerr", 5, "Exportar a Excel", none},
        {"MnuHerr", 6, "Copiar/Recuperar Bases ", none},
        {"MnuHerr", 7, "Internet Personal", none},
        {"MnuHerr", 8, "-", none},
        {"MnuHerr", 9, "Avisos para Hoy", QKeySequence("F12")},
        {"MnuAccesorios", 1, "Mapa", none},
        {"MnuAccesorios", 2, "-", none},
        {"MnuAccesorios", 3, "e-mail", QKeySequence("Ctrl+E")},
        {"MnuAccesorios", 4, "Internet", QKeySequence("Ctrl+I")},
        {"MnuAccesorios", 5, "-", none},
        {"MnuAccesorios", 6, "Crear Recordatorio", QKeySequence("Ctrl+P")},
        {"MnuAccesorios", 7, "Memo", QKeySequence("Ctrl+M")},
        {"MnuAccesorios", 8, "Visor de Imagenes", QKeySequence("Ctrl+G")},
        {"MnuAccesorios", 9, "-", none},
        {"MnuAccesorios", 10, "Explorador de Windows", QKeySequence("Ctrl+W")},
        {"MnuAccesorios", 11, "Calculadora", QKeySequence("Ctrl+D")},
        {"MnuAccesorios", 12, "Horas del Mundo", QKeySequence("Ctrl+H")},
        {"MnuSistema", 1, "Configuracion", none},
        {"MnuSistema", 3, "-", none},
        {"MnuSistema", 4, "Acerca de Talven-H", none},
        {"MnuSistema", 5, "Ayuda", QKeySequence("F1")},
        {"MnuCntxI", 5, "Borrar archivo de Imagen", none},
        {"MnuCntxI", 7, "Copiar Imagen", none},
        {"MnuCntxI", 8, "Pegar Imagen", none},
        {"MnuCntxI", 10, "Guardar Como", none},
        {"MnuCntxI", 11, "Enviar Correo", none},
        {"MnuCntxI", 12, "-", none},
        {"MnuCntxI", 13, "Ver cada imagen", none},
    };
    // Shortcuts live on an item only while its title is open.
    MostrarMnuEdicion();
    // Shortcuts are attached only while a title is shown, so all three switchable titles are
    // opened before the table is checked.
    MostrarMnuUtilidades();
    MostrarMnuHerramientas();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.array) + "(" + std::to_string(r.index) + ")");
        QAction* a = menus->item(r.array, r.index);
        ASSERT_NE(a, nullptr);
        // Separators are checked only for being separators; their text and shortcut are not
        // compared.
        if (QString(r.caption) == "-") {
            EXPECT_TRUE(a->isSeparator());
        } else {
            EXPECT_FALSE(a->isSeparator());
            // fromUtf8 keeps any non-ASCII caption intact for the comparison.
            EXPECT_EQ(a->text(), QString::fromUtf8(r.caption));
            EXPECT_EQ(a->shortcut(), r.key);
        }
    }
    const QStringList titulos{"&Archivo", "&Edicion", "&Utilidades", "Herramientas", "A&ccesorios", "&Sistema", "&Ventana"};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(menus->title(i)->text(), titulos[i - 1]);
    // MnuUtilidades has ten items, and only the first is visible until a module form turns others
    // on.
    EXPECT_EQ(menus->itemCount("MnuUtilidades"), 10);
    for (int i = 2; i <= 10; ++i)
        EXPECT_FALSE(menus->item("MnuUtilidades", i)->isVisible()) << i;
    // Telefonia carries a submenu: LLamar on Ctrl+Y, Rellamada on Ctrl+Z, a separator, and
    // Cuaderno de LLamadas with no shortcut.
    QMenu* telefonia = menus->item("MnuHerr", 1)->menu();
    ASSERT_NE(telefonia, nullptr);
    QStringList marcar;
    for (QAction* a : telefonia->actions())
        marcar << (a->isSeparator() ? "-" : a->text() + " " + a->shortcut().toString());
    EXPECT_EQ(marcar, (QStringList{"LLamar Ctrl+Y", "Rellamada Ctrl+Z", "-", "Cuaderno de LLamadas "}));
    // Herramientas' first action is the Telefonia item itself.
    EXPECT_EQ(menus->menu(4)->actions().value(0), menus->item("MnuHerr", 1));
    // The image context title is not both in the menu bar and visible.
    EXPECT_FALSE(mdi->windowIfLoaded()->findChild<QMenuBar*>()->actions().contains(menus->title(kTituloImagenes))
                 && menus->title(kTituloImagenes)->isVisible());
}

TEST_F(MenusTest, DispatchReachesTheRegisteredFormAndSkipsWhatIsMissing)
{
    ModuloPrueba& planner = registrar("FrmAdmActiv");
    activar(planner);
    menus->item("MnuUtilidades", 2)->setVisible(true); // as the planner sets its items
    menus->trigger("MnuEdicion", 1);   // Agregar
    menus->trigger("MnuEdicion", 10);  // Imprimir: the planner has none
    menus->trigger("MnuEdicion", 3);   // Copiar: none either
    menus->trigger("MnuHerr", 9);      // AvisosHoy
    menus->trigger("MnuUtilidades", 2); // Restaurar, by the form's name
    menus->trigger("MnuUtilidades", 1); // nothing for the planner
    menus->trigger("MnuCntxI", 5);     // CmdBorrar_Click
    menus->trigger("MnuCntxI", 13);    // CmdSlide_Click: missing
    EXPECT_EQ(planner.llamadas, (QStringList{"Agregar", "AvisosHoy", "Restaurar", "CmdBorrar_Click"}));

    // A closed form is skipped, though it stays registered.
    planner.llamadas.clear();
    // After Unload the link still points at the planner, but LlamarFormularioActivo returns false
    // and invokes nothing.
    planner.Unload();
    EXPECT_EQ(mdi->LK_Form(), &planner);
    EXPECT_FALSE(LlamarFormularioActivo("Agregar"));
    EXPECT_TRUE(planner.llamadas.isEmpty());

    // Nothing registered at all.
    mdi->setLK_Form(nullptr);
    // With no active form, the call returns false.
    EXPECT_FALSE(LlamarFormularioActivo("Agregar"));
}

TEST_F(MenusTest, UtilidadesAreMappedByTheActiveFormsName)
{
    // Each case gives the active form's name, the Utilidades item and the expected recorded call.
    // For FrmAdmAdm the combo text ACME is passed as the code, while FrmAdmMat gets an empty code
    // despite the same combo text.
    struct Case {
        const char* form;
        int item;
        const char* call; // "" when nothing is called
    };
    const Case cases[] = {
        {"FrmAdmAdm", 1, "VerSeleccion:ACME"},
        {"FrmAdmAdm", 2, "VerIngresosEgresos:ACME"},
        {"FrmAdmMat", 1, "VerSeleccion:"},
        {"FrmAdmAniv", 5, ""}, // VerunDia: the stand-in has no such method
        {"FrmAdmAniv", 2, "Restaurar"},
        {"FrmAdmCnt", 2, ""},
        {"FrmOtroNombre", 2, ""},
        {"FrmAdmActiv", 7, "VerResumenDia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " item " + std::to_string(c.item));
        ModuloPrueba& form = registrar(c.form);
        form.Show();
        form.windowIfLoaded()->findChild<QComboBox*>("CmbEmpresa")->setEditText("ACME");
        mdi->setLK_Form(&form);
        form.llamadas.clear();
        EjecutarMenuMDI("MnuUtilidades", c.item);
        EXPECT_EQ(form.llamadas, QString(c.call).isEmpty() ? QStringList{} : QStringList{c.call});
        form.Unload();
    }
}

TEST_F(MenusTest, ShortcutsFireOnlyUnderAnOpenTitle)
{
    ModuloPrueba& planner = registrar("FrmAdmActiv");
    planner.Show();
    mdi->setLK_Form(&planner);
    mdi->windowIfLoaded()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi->windowIfLoaded(), 2000));

    // F2 and F12 do nothing while their titles are hidden, even with an active form.
    press(Qt::Key_F2); // Edicion hidden at load
    press(Qt::Key_F12); // Herramientas hidden
    EXPECT_TRUE(planner.llamadas.isEmpty());

    MostrarMnuEdicion();
    MostrarMnuHerramientas();
    // Once Edicion and Herramientas are shown, F2 reaches Agregar and F12 reaches AvisosHoy on the
    // active form.
    press(Qt::Key_F2);
    press(Qt::Key_F12);
    EXPECT_EQ(planner.llamadas, (QStringList{"Agregar", "AvisosHoy"}));

    // While a record is edited every title is disabled.
    planner.llamadas.clear();
    // With every title disabled, neither F2 nor Ctrl+Y acts: no command is recorded and no input
    // dialog is shown.
    for (int i = 1; i <= 7; ++i)
        menus->title(i)->setEnabled(false);
    press(Qt::Key_F2);
    press(Qt::CTRL | Qt::Key_Y); // would ask for a number
    EXPECT_TRUE(planner.llamadas.isEmpty());
    EXPECT_TRUE(fakes.dialogs.inputs().isEmpty());

    // Ctrl+Y with Herramientas open reaches the direct dial.
    for (int i = 1; i <= 7; ++i)
        menus->title(i)->setEnabled(true);
    // A cancelled input still counts as one prompt. After Herramientas is hidden, Ctrl+Y prompts
    // no further.
    fakes.dialogs.type(std::nullopt);
    press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(fakes.dialogs.inputs().size(), 1);
    OcultarMnuHerramientas();
    press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(fakes.dialogs.inputs().size(), 1);
}

TEST_F(MenusTest, DirectDialAndRedial)
{
    QList<QVariantList> marcados;
    // The procedure's return value is the port; the test expects it to be stored in GL_PortModem.
    registerFrameProcedure("MarcarTelefono", [&](const QVariantList& args) {
        marcados << args;
        return QVariant(3); // the port the dialler found
    });
    // Rellamada with nothing dialled yet makes no call.
    Rellamada(); // nothing dialled yet
    EXPECT_TRUE(marcados.isEmpty());

    // A one-digit number and a cancelled prompt both end without dialling, yet both prompts are
    // recorded with the same text and title.
    fakes.dialogs.type(QString("5"));
    MarcadoDirecto(); // too short
    fakes.dialogs.type(std::nullopt);
    MarcadoDirecto(); // cancelled
    EXPECT_TRUE(marcados.isEmpty());
    ASSERT_EQ(fakes.dialogs.inputs().size(), 2);
    EXPECT_EQ(fakes.dialogs.inputs()[0].text, "Ingrese el Numero a Marcar : ");
    EXPECT_EQ(fakes.dialogs.inputs()[0].title, "Marcado directo.");

    GL_Prefijo = "0";
    // The typed number is upper-cased before dialling. The fixed name "Marcado Directo" and the
    // prefix "0" are passed, and the flag at position 7 is false.
    fakes.dialogs.type(QString("4555-1234 int"));
    MarcadoDirecto();
    ASSERT_EQ(marcados.size(), 1);
    EXPECT_EQ(marcados[0].value(1).toString(), "4555-1234 INT");
    EXPECT_EQ(marcados[0].value(2).toString(), "Marcado Directo");
    EXPECT_EQ(marcados[0].value(4).toInt(), 0);
    EXPECT_EQ(marcados[0].value(6).toString(), "0");
    EXPECT_FALSE(marcados[0].value(7).toBool()); // the prefix is not dialled
    EXPECT_EQ(GL_PortModem, 3);

    GL_NumeroMarcar = "555";
    GL_NombreMarcar = "Juan";
    // Redial takes its number and name from GL_NumeroMarcar and GL_NombreMarcar.
    Rellamada();
    ASSERT_EQ(marcados.size(), 2);
    EXPECT_EQ(marcados[1].value(1).toString(), "555");
    EXPECT_EQ(marcados[1].value(2).toString(), "Juan");
}

TEST_F(MenusTest, AccessoriesAreSkippedWhileMissingAndReachedWhenPresent)
{
    // With no AbrirCalculadora procedure registered, the item does nothing. Once the procedure is
    // registered, the item reaches it exactly once.
    EjecutarMenuMDI("MnuAccesorios", 11); // no calculator yet: nothing
    int calculadoras = 0;
    registerFrameProcedure("AbrirCalculadora", [&](const QVariantList&) {
        ++calculadoras;
        return QVariant();
    });
    menus->trigger("MnuAccesorios", 11);
    EXPECT_EQ(calculadoras, 1);

    QVariantList copia;
    registerFrameProcedure("CopiarImagen", [&](const QVariantList& args) {
        copia = args;
        return QVariant();
    });
    QLabel foto;
    mdi->setLK_Control(&foto);
    mdi->setLK_Texto("/tmp/foto.png");
    // CopiarImagen receives the control and the text stored on the main form, in that order.
    EjecutarMenuMDI("MnuCntxI", 7);
    EXPECT_EQ(copia.value(0).value<QObject*>(), &foto);
    EXPECT_EQ(copia.value(1).toString(), "/tmp/foto.png");
}

TEST_F(MenusTest, ArchivoShowsModulesAsTheyAreAndNamesTheMissingOnes)
{
    ModuloPrueba& planner = registrar("FrmAdmActiv");
    // Archivo item 2 shows FrmAdmActiv. It hands the form the database name and a link back to the
    // main window as dynamic properties.
    menus->trigger("MnuArchivo", 2);
    EXPECT_TRUE(planner.Visible());
    EXPECT_EQ(planner.property("LK_DataBase").toString(), "DBTalven15");
    EXPECT_EQ(planner.property("LK_Form").value<QObject*>(), mdi);
    menus->trigger("MnuArchivo", 2); // brought forward, not reloaded
    EXPECT_EQ(planner.cargas, 1);

    fakes.dialogs.answer(platform::vbOK);
    // Item 7 has no module behind it; it shows one message with style 64 and that exact text and
    // title.
    menus->trigger("MnuArchivo", 7);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ATENCION: El módulo de Catalogador todavía no está disponible.");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Modulo no disponible....");
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 64);
}

TEST_F(MenusTest, TitleSwitchesKeepItemVisibilityAndSeparators)
{
    ASSERT_FALSE(menus->title(2)->isVisible());
    QAction* copiar = menus->item("MnuEdicion", 3);
    QAction* imprimir = menus->item("MnuEdicion", 10);
    QAction* separador = menus->item("MnuEdicion", 4);
    copiar->setVisible(false);
    imprimir->setEnabled(false);
    separador->setEnabled(false);
    menus->title(2)->setEnabled(false);

    // Showing a title leaves its own enabled state and its items' visibility as they were. It
    // re-enables the disabled Imprimir item but not the disabled separator.
    MostrarMnuEdicion();
    EXPECT_TRUE(menus->title(2)->isVisible());
    EXPECT_FALSE(menus->title(2)->isEnabled()); // titles' enabled state is not ours
    EXPECT_TRUE(imprimir->isEnabled());
    EXPECT_FALSE(copiar->isVisible());
    EXPECT_FALSE(separador->isEnabled());

    MostrarMnuUtilidades();
    MostrarMnuHerramientas();
    EXPECT_TRUE(menus->title(3)->isVisible());
    EXPECT_TRUE(menus->title(4)->isVisible());
    OcultarMnuEdicion();
    OcultarMnuUtilidades();
    OcultarMnuHerramientas();
    for (int i : {2, 3, 4})
        EXPECT_FALSE(menus->title(i)->isVisible()) << i;
}

TEST_F(MenusTest, ToolbarSwitchesReachEveryButtonAndFailWithoutTheBar)
{
    ModuloPrueba& form = registrar("FrmAdmCnt");
    form.Load();
    auto* bar = form.windowIfLoaded()->findChild<platform::Toolbar*>("TBar");
    // Both switches return true when TBar is present and reach every position, including the
    // separator. The hidden third button stays hidden after enabling.
    ASSERT_TRUE(InhibirTBar(form));
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(bar->ButtonEnabled(i)) << i;
    ASSERT_TRUE(HabilitarTBar(form));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(bar->ButtonEnabled(i)) << i;
    EXPECT_FALSE(bar->ButtonVisible(3)); // the hidden button stays hidden

    // The form has neither TBarTablas nor a bar for HabilitarTBarCons, so both calls return false
    // and change no buttons.
    EXPECT_FALSE(InhibirTBarTablas(form));
    EXPECT_FALSE(HabilitarTBarCons(form));
    EXPECT_TRUE(bar->ButtonEnabled(1)); // nothing else was touched

    // A TBarMod with no buttons is enough for InhibirTBarMod to return true.
    auto* vacia = new platform::Toolbar(form.windowIfLoaded());
    vacia->setObjectName("TBarMod");
    EXPECT_TRUE(InhibirTBarMod(form));
    EXPECT_EQ(vacia->ButtonCount(), 0);
}

} // namespace
