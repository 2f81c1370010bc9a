// Closing the program, or a module's window, while a record is open in a
// module form, under a real X server with a window manager: the main
// window's close box, Alt+F4 and Archivo > Salir ask one question that names
// the module (Sí ends the program and stores nothing, No keeps the program
// and the record as they were); a module window's close box asks it about
// that window alone; Esc stays the form's Cancelar, asking nothing. With no
// record open the program ends as it always did. Giving a record up for a
// command that closes everything asks nothing more of its form, and the web
// window never keeps the main window from ending the program.
#include "module_editors.h"

#include "accessories/FrmCopiaBase.h"
#include "communications/FrmIconWeb.h"
#include "communications/FrmSysWeb.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "platform/db/database.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/x_input.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolButton>

namespace {

const QString kCaption = QStringLiteral("TALVEN/1.5 - ");

QString preguntaPor(const char* modulo, const QString& ultimaLinea)
{
    return QStringLiteral("ATENCION: Hay un registro sin grabar en ") + QLatin1String(modulo)
        + QStringLiteral(".\nSi continúa, lo ingresado se descartará.\n") + ultimaLinea
        + QStringLiteral(" | Registros sin grabar.....");
}

QString preguntaPor(const char* modulo) { return preguntaPor(modulo, QStringLiteral("¿Desea descartarlo y continuar?")); }

class Cierre : public ConEditores {
protected:
    // Archivo > Salir, clicked on the main window's menu bar.
    static void archivoSalir()
    {
        platform::MenuBar* menus = MDITalven().Menus();
        ASSERT_NE(menus, nullptr);
        QMenuBar* barra = menus->bar();
        QAction* titulo = menus->title(1);
        QAction* salir = menus->item(QStringLiteral("MnuArchivo"), 9);
        ASSERT_TRUE(barra && titulo && salir);
        ASSERT_TRUE(titulo->isEnabled()) << "the Archivo menu is off";
        clicEn(barra->mapToGlobal(barra->actionGeometry(titulo).center()));
        QMenu* menu = menus->menu(1);
        ASSERT_TRUE(esperar([&] { return menu->isVisible(); })) << "the Archivo menu did not open";
        clicEn(menu->mapToGlobal(menu->actionGeometry(salir).center()));
    }

    // The close box of a module's window, clicked.
    static void cajaDeCierreDe(platform::Form& f)
    {
        QMdiSubWindow* marco = f.subWindow();
        ASSERT_NE(marco, nullptr);
        clicEn(marco->mapToGlobal(cajaDeCierre(marco).center()));
    }

    std::string vistas() const { return cajas().join(QLatin1Char('\n')).toStdString(); }
};

// ---- the main window ------------------------------------------------------------

enum class Via { CajaDeCierre, AltF4, Salir };

struct Caso {
    const char* nombre;
    Via via;
    Editor editor; // kNinguno: no record open
    bool si;       // the answer to the question
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class CerrarPrograma : public Cierre, public ::testing::WithParamInterface<Caso> {};

} // namespace

TEST_P(CerrarPrograma, ARecordOpenIsGivenUpOnlyWhenThePersonSaysSo)
{
    const Caso& c = GetParam();
    const Editor& e = c.editor;
    const bool conEdicion = e.modulo != nullptr;
    platform::Form& origen = abrirModulo(QLatin1String(conEdicion ? e.otro() : "Contactos"));
    platform::Form* editor = nullptr;
    QPointer<QWidget> caja;
    QString apellido;
    const QString contacto = QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE");
    if (conEdicion) {
        editor = &abrirDesde(origen, e.otro(), e.modulo);
        apellido = valorCategoria(contacto, QStringLiteral("AGE_APELLIDO"));
        caja = comenzar(*editor, e);
        ASSERT_TRUE(caja);
        // The menus are off over the record: Salir is given from the
        // other module's window.
        if (c.via == Via::Salir)
            volverA(origen);
    }
    const QString caption = MDITalven().Caption();
    ASSERT_TRUE(caption.startsWith(kCaption)) << caption.toStdString();

    responder({QLatin1String(c.si ? "{s}" : "{n}")});
    switch (c.via) {
    case Via::CajaDeCierre:
        cerrarVentana(MDITalven().windowIfLoaded());
        break;
    case Via::AltF4:
        pedirCierre([] { teclas(QStringLiteral("{Alt+F4}")); });
        break;
    case Via::Salir:
        archivoSalir();
        break;
    }
    ASSERT_FALSE(HasFatalFailure());
    if (c.si)
        EXPECT_TRUE(esperar([] { return !MDITalven().IsLoaded(); })) << "the program did not end: " << vistas();
    calma();

    // One question at most, and the one that fits.
    QStringList esperadas;
    if (conEdicion)
        esperadas << preguntaPor(e.modulo, c.via == Via::Salir ? QStringLiteral("¿Realmente desea Salir de ") + caption
                                                                     + QStringLiteral("?")
                                                               : QStringLiteral("¿Desea descartarlo y continuar?"));
    else if (c.via == Via::Salir)
        esperadas << QStringLiteral("¿Realmente desea Salir de ") + caption + QStringLiteral("? | Salir");
    EXPECT_EQ(vistas(), esperadas.join(QLatin1Char('\n')).toStdString());
    if (!conEdicion)
        return;
    EXPECT_TRUE(guardados(e).isEmpty()) << "the record was stored";
    EXPECT_EQ(valorCategoria(contacto, QStringLiteral("AGE_APELLIDO")), apellido);
    if (c.si) {
        EXPECT_FALSE(editor->IsLoaded());
        return;
    }
    // No: the program and the record as they were, the record in front with
    // the keyboard in its box.
    ASSERT_TRUE(MDITalven().IsLoaded()) << "the program ended";
    ASSERT_TRUE(caja && editor->IsLoaded()) << "the form holding the record was closed";
    EXPECT_TRUE(origen.IsLoaded());
    EXPECT_TRUE(esperar([&] { return esLaActiva(*editor) && tieneElTeclado(QApplication::activeWindow()); }))
        << e.modulo << " is not in front";
    EXPECT_EQ(GL_ModoEdicion, e.modo());
    EXPECT_EQ(textoDe(caja).trimmed().toStdString(), kTexto.toStdString());
    EXPECT_EQ(foco(), caja.data()) << "the focus is not back in the box";
    clic(ctl(*editor, QStringLiteral("CmdCancel")));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == 0; }));
    EXPECT_TRUE(guardados(e).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CerrarPrograma,
    ::testing::Values(Caso{"CajaDeCierre_Contactos_Si", Via::CajaDeCierre, kContactos, true},
                      Caso{"CajaDeCierre_Planificador_No", Via::CajaDeCierre, kPlanificador, false},
                      Caso{"CajaDeCierre_Administracion_Si", Via::CajaDeCierre, kAdministracion, true},
                      Caso{"AltF4_Contactos_No", Via::AltF4, kContactos, false},
                      Caso{"AltF4_Aniversarios_Si", Via::AltF4, kAniversarios, true},
                      Caso{"AltF4_Catalogador_No", Via::AltF4, kCatalogo, false},
                      Caso{"Salir_Planificador_Si", Via::Salir, kPlanificador, true},
                      Caso{"Salir_Aniversarios_No", Via::Salir, kAniversarios, false},
                      Caso{"Salir_Administracion_No", Via::Salir, kAdministracion, false},
                      Caso{"Salir_Catalogador_Si", Via::Salir, kCatalogo, true},
                      Caso{"CajaDeCierre_SinRegistroAbierto", Via::CajaDeCierre, kNinguno, true},
                      Caso{"Salir_SinRegistroAbierto", Via::Salir, kNinguno, true}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// ---- a module's window ------------------------------------------------------------

namespace {

struct CasoVentana {
    const char* nombre;
    Editor editor;
    const char* respuesta; // to the question; nullptr: Esc in the record, no question
};

void PrintTo(const CasoVentana& c, std::ostream* os) { *os << c.nombre; }

class CerrarVentana : public Cierre, public ::testing::WithParamInterface<CasoVentana> {};

} // namespace

// The window's own close box asks about its record only: the other module's
// record stays open, unasked. Esc is the form's Cancelar, asking nothing.
TEST_P(CerrarVentana, ItsCloseBoxAsksAboutItsRecordAndEscCancelsIt)
{
    const CasoVentana& c = GetParam();
    const Editor& e = c.editor;
    const Editor& delOtro = editorDe(e.otro());
    platform::Form& otro = abrirModulo(QLatin1String(e.otro()));
    platform::Form& editor = abrirDesde(otro, e.otro(), e.modulo);
    volverA(otro);
    const QPointer<QWidget> otraCaja = comenzar(otro, delOtro);
    ASSERT_TRUE(otraCaja);
    volverA(editor);
    const QPointer<QWidget> caja = comenzar(editor, e);
    ASSERT_TRUE(caja);

    if (c.respuesta) {
        responder({QLatin1String(c.respuesta)});
        cajaDeCierreDe(editor);
    } else {
        teclas(QStringLiteral("{Escape}"));
    }
    ASSERT_FALSE(HasFatalFailure());
    const bool cierra = c.respuesta && QLatin1String(c.respuesta) == QLatin1String("{s}");
    if (cierra)
        EXPECT_TRUE(esperar([&] { return !editor.IsLoaded(); })) << "the window did not close: " << vistas();
    calma();

    EXPECT_EQ(vistas(), c.respuesta ? preguntaPor(e.modulo).toStdString() : std::string());
    EXPECT_TRUE(guardados(e).isEmpty()) << "the record was stored";
    // The other module's record, untouched.
    ASSERT_TRUE(otro.IsLoaded() && otraCaja);
    EXPECT_TRUE(EdicionAbiertaEn(&otro)) << e.otro() << " lost its record";
    EXPECT_EQ(textoDe(otraCaja).trimmed().toStdString(), kTexto.toStdString());
    if (cierra)
        return;
    ASSERT_TRUE(editor.IsLoaded() && caja) << "the window was closed";
    if (!c.respuesta) {
        EXPECT_FALSE(EdicionAbiertaEn(&editor)) << "Esc did not cancel the record";
        return;
    }
    EXPECT_TRUE(EdicionAbiertaEn(&editor)) << "the record is no longer open";
    EXPECT_TRUE(esperar([&] { return esLaActiva(editor) && tieneElTeclado(QApplication::activeWindow()); }))
        << e.modulo << " is not in front";
    EXPECT_EQ(textoDe(caja).trimmed().toStdString(), kTexto.toStdString());
    EXPECT_EQ(foco(), caja.data()) << "the focus is not back in the box";
}

INSTANTIATE_TEST_SUITE_P(Casos, CerrarVentana,
                         ::testing::Values(CasoVentana{"Administracion_Si", kAdministracion, "{s}"},
                                           CasoVentana{"Contactos_No", kContactos, "{Escape}"},
                                           CasoVentana{"Aniversarios_Esc", kAniversarios, nullptr}),
                         [](const ::testing::TestParamInfo<CasoVentana>& i) { return std::string(i.param.nombre); });

// ---- giving a record up asks nothing more ------------------------------------------

namespace {

enum class Orden { CopiarRecuperar, CerrarPrograma };

struct CasoVacio {
    const char* nombre;
    Orden orden;
    Editor editor; // its table is emptied: the module offers the first record
};

void PrintTo(const CasoVacio& c, std::ostream* os) { *os << c.nombre; }

class SinPreguntarMas : public Cierre, public ::testing::WithParamInterface<CasoVacio> {};

} // namespace

// A module with an empty table offers to add the first record at each
// return to browsing. A record given up for Copiar/Recuperar Bases, or for
// the program's end, is given up without that offer (nor any other
// question of the form) coming up in the middle of the command.
TEST_P(SinPreguntarMas, TheFormsOwnQuestionsStayOut)
{
    const CasoVacio& c = GetParam();
    const Editor& e = c.editor;
    {
        const QString archivo = e.categoria() ? QStringLiteral("Ids/General.mdb") : QStringLiteral("Dbase/DBTalven15.mdb");
        db::Database base = db::Database::open(carpeta() + archivo, PasswordBases());
        ASSERT_TRUE(base.isSet());
        base.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(e.tabla)));
    }
    platform::Form& otro = abrirModulo(QLatin1String(e.otro()));
    // Sí to the first-record offer, then Sí to giving the record up.
    responder({QStringLiteral("{s}"), QStringLiteral("{s}")});
    platform::Form& editor = abrirDesde(otro, e.otro(), e.modulo);
    ASSERT_TRUE(esperar([&] { return EdicionAbiertaEn(&editor); })) << vistas();
    ASSERT_TRUE(comenzar(editor, e, false));
    const QString oferta = QStringLiteral("ATENCION: No Hay Registros de ");
    ASSERT_EQ(cajasCon(oferta), 1) << vistas();

    switch (c.orden) {
    case Orden::CopiarRecuperar: {
        volverA(otro);
        const bool vista = enVentana(
            FrmCopiaBase(), [&] { clic(ctl<platform::Toolbar>(otro, QStringLiteral("TBarCons"))->buttonWidget(12)); },
            [] { teclas(QStringLiteral("{Escape}")); });
        EXPECT_TRUE(vista) << "the backup window did not open";
        break;
    }
    case Orden::CerrarPrograma:
        x_input::close(MDITalven().windowIfLoaded()->winId());
        EXPECT_TRUE(esperar([] { return !MDITalven().IsLoaded(); })) << "the program did not end: " << vistas();
        break;
    }
    calma();
    EXPECT_EQ(cajasCon(oferta), 1) << vistas();
    EXPECT_EQ(cajasCon(preguntaPor(e.modulo)), 1) << vistas();
    EXPECT_EQ(cajas().size(), 2) << vistas();
    EXPECT_FALSE(editor.IsLoaded());
    EXPECT_TRUE(guardados(e).isEmpty()) << "the record was stored";
}

INSTANTIATE_TEST_SUITE_P(Casos, SinPreguntarMas,
                         ::testing::Values(CasoVacio{"CopiarRecuperar_Planificador", Orden::CopiarRecuperar, kPlanificador},
                                           CasoVacio{"CerrarPrograma_Contactos", Orden::CerrarPrograma, kContactos}),
                         [](const ::testing::TestParamInfo<CasoVacio>& i) { return std::string(i.param.nombre); });

// ---- the web window ---------------------------------------------------------------

// The web window opened from the favourites' connect button (the globe)
// does not hold the main window: its close box ends the program, and the
// web window goes with it.
TEST_F(Cierre, TheMainWindowClosesOverTheWebWindow)
{
    platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
    platform::callByName(&contactos, "InternetPersonal");
    ASSERT_TRUE(esperar([] { return FrmIconWeb().IsLoaded() && tieneElTeclado(QApplication::activeWindow()); }));
    bool terminado = false;
    const bool vista = enVentana(FrmSysWeb(), [&] { clic(ctl(FrmIconWeb(), QStringLiteral("CmdCnx"))); }, [&] {
        x_input::close(MDITalven().windowIfLoaded()->winId());
        terminado = esperar([] { return !MDITalven().IsLoaded(); });
    });
    EXPECT_TRUE(vista) << "the web window did not come up";
    EXPECT_TRUE(terminado) << "the main window did not close";
    EXPECT_FALSE(FrmSysWeb().IsLoaded()) << "the web window stayed";
    EXPECT_TRUE(cajas().isEmpty()) << vistas();
}
