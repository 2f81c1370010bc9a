/*
 * Builds the main window's menu bar from static tables of titles, items and a Telefonia submenu.
 * Chosen items reach EjecutarMenuMDI as an item-array name plus a 1-based index. Most Edicion,
 * Utilidades, Herramientas and image-menu items call a method by name on the active child form,
 * which is the one the main window's LK_Form holds while it is loaded. Accessories, Sistema and
 * dialling go to procedures registered by name, and Archivo shows module forms. The submenu's
 * shortcuts are kept in step by hand whenever the actions they depend on change. Helpers at the
 * end show or hide whole titles, and only while the main window is loaded.
 */
#include "frame/ModMenus.h"

#include "frame/MDITalven.h"
#include "frame/frame_hooks.h"
#include "frame/ModForms.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/forms/menubar.h"
#include "platform/services/messagebox.h"
#include "shared/globales.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace {

// One top-level title: its index in the bar, its caption, the item-array name its entries are
// filed under, and whether it starts visible.
struct Titulo {
    int indice;
    const char* caption;
    const char* items;
    bool visible;
};

// Titles 3 and 4 start hidden and are switched per module by the Mostrar/Ocultar functions at the
// end. The image context title is listed as not visible, but ArmarMenusMDI makes it visible and
// takes it out of the bar instead.
const Titulo kTitulos[] = {
    {1, "&Archivo", "MnuArchivo", true},
    {2, "&Edicion", "MnuEdicion", true},
    {3, "&Utilidades", "MnuUtilidades", false},
    {4, "Herramientas", "MnuHerr", false},
    {5, "A&ccesorios", "MnuAccesorios", true},
    {6, "&Sistema", "MnuSistema", true},
    {7, "&Ventana", "MnuVentana", true},
    {kTituloImagenes, "Contextual_Imagenes", "MnuCntxI", false},
};

// One entry: the title it belongs to, its 1-based index in that title's array, its caption ("-"
// marks the entries MostrarMnuEdicion skips), and its shortcut, left empty for none.
struct Item {
    int titulo;
    int indice;
    const char* caption;
    QKeySequence atajo;
};

// The empty key sequence used by entries without a shortcut; refrescarAtajosMarcar skips entries
// whose shortcut is empty.
const QKeySequence sin;
#define CTRL(k) QKeySequence(Qt::CTRL | Qt::Key_##k)
#define KEY(k) QKeySequence(Qt::Key_##k)

// Indices have gaps: Sistema has no item 2, Herramientas starts at 2 and the image menu starts at
// 5. EjecutarMenuMDI switches on these same numbers, so renumbering an entry here needs the
// matching change there.
const Item kItems[] = {
    {1, 1, "Contactos", CTRL(F1)},
    {1, 2, "Planificador", CTRL(F2)},
    {1, 3, "Aniversarios", CTRL(F3)},
    {1, 4, "-", sin},
    {1, 5, "Administracion", CTRL(F4)},
    {1, 6, "-", sin},
    {1, 7, "Catalogo de Materiales", CTRL(F5)},
    {1, 8, "-", sin},
    {1, 9, "Salir", CTRL(S)},

    {2, 1, "Agregar", KEY(F2)},
    {2, 2, "Cambiar/Editar", KEY(F4)},
    {2, 3, "Copiar", KEY(F6)},
    {2, 4, "-", sin},
    {2, 5, "Ver", KEY(F5)},
    {2, 6, "Buscar", KEY(F3)},
    {2, 7, "-", sin},
    {2, 8, "Eliminar", sin},
    {2, 9, "-", sin},
    {2, 10, "Imprimir", sin},
    {2, 11, "-", sin},
    {2, 12, "Vincular con un Contacto", KEY(F7)},
    {2, 13, "DesVincular del Contacto", KEY(F8)},
    {2, 14, "Ir al Contacto Vinculado", KEY(F9)},
    {2, 15, "-", sin},
    {2, 16, "Pegar Recordatorio", sin},

    // Captions come from each module at its activation.
    {3, 1, "", KEY(F11)},
    {3, 2, "", sin},
    {3, 3, "", sin},
    {3, 4, "", sin},
    {3, 5, "", sin},
    {3, 6, "-", sin},
    {3, 7, "", sin},
    {3, 8, "", sin},
    {3, 9, "", sin},
    {3, 10, "", sin},

    // Item 1 of Herramientas is the Telefonia submenu, built apart.
    {4, 2, "-", sin},
    {4, 3, "Nros. Utiles", sin},
    {4, 4, "Crear avisos para Hoy", sin},
    {4, 5, "Exportar a Excel", sin},
    {4, 6, "Copiar/Recuperar Bases ", sin},
    {4, 7, "Internet Personal", sin},
    {4, 8, "-", sin},
    {4, 9, "Avisos para Hoy", KEY(F12)},

    {5, 1, "Mapa", sin},
    {5, 2, "-", sin},
    {5, 3, "e-mail", CTRL(E)},
    {5, 4, "Internet", CTRL(I)},
    {5, 5, "-", sin},
    {5, 6, "Crear Recordatorio", CTRL(P)},
    {5, 7, "Memo", CTRL(M)},
    {5, 8, "Visor de Imagenes", CTRL(G)},
    {5, 9, "-", sin},
    {5, 10, "Explorador de Windows", CTRL(W)},
    {5, 11, "Calculadora", CTRL(D)},
    {5, 12, "Horas del Mundo", CTRL(H)},

    {6, 1, "Configuracion", sin},
    {6, 3, "-", sin},
    {6, 4, "Acerca de Talven-H", sin},
    {6, 5, "Ayuda", KEY(F1)},

    {kTituloImagenes, 5, "Borrar archivo de Imagen", sin},
    {kTituloImagenes, 6, "-", sin},
    {kTituloImagenes, 7, "Copiar Imagen", sin},
    {kTituloImagenes, 8, "Pegar Imagen", sin},
    {kTituloImagenes, 9, "-", sin},
    {kTituloImagenes, 10, "Guardar Como", sin},
    {kTituloImagenes, 11, "Enviar Correo", sin},
    {kTituloImagenes, 12, "-", sin},
    {kTituloImagenes, 13, "Ver cada imagen", sin},
};

struct ItemMarcar {
    int indice;
    const char* caption;
    QKeySequence atajo;
};
// The Telefonia entries. Their indices match the MnuMarcar cases in EjecutarMenuMDI: 1 dials
// directly, 2 redials and 4 shows the call log.
const ItemMarcar kMarcar[] = {
    {1, "LLamar", CTRL(Y)},
    {2, "Rellamada", CTRL(Z)},
    {3, "-", sin},
    {4, "Cuaderno de LLamadas", sin},
};

#undef CTRL
#undef KEY

// The Telefonia submenu lives under an item, which the bar's own shortcut
// rule does not reach: its shortcuts are kept here, live only while the
// title, the submenu's item and the entry itself are all shown and enabled.
void refrescarAtajosMarcar(platform::MenuBar* menus)
{
    QAction* titulo = menus->title(4);
    QAction* telefonia = menus->item(QStringLiteral("MnuHerr"), 1);
    // Title 4 and the Telefonia entry must both be shown and enabled. For example,
    // OcultarMnuHerramientas hides title 4, and the title's changed signal then clears Ctrl+Y and
    // Ctrl+Z.
    const bool abierto = titulo && telefonia && titulo->isVisible() && titulo->isEnabled() && telefonia->isVisible()
        && telefonia->isEnabled();
    for (const ItemMarcar& m : kMarcar) {
        if (m.atajo.isEmpty())
            continue;
        // Looked up by its element name among the bar's children first, then among the submenu's
        // own actions.
        QAction* a = menus->findChild<QAction*>(platform::elementName(QStringLiteral("MnuMarcar"), m.indice));
        if (!a) {
            // Actions belong to the submenu, which is a child of the bar.
            if (QMenu* sub = telefonia ? telefonia->menu() : nullptr)
                for (QAction* x : sub->actions())
                    if (x->objectName() == platform::elementName(QStringLiteral("MnuMarcar"), m.indice))
                        a = x;
        }
        if (!a)
            continue;
        // Beyond the title and the entry, only the action's own visibility decides; a hidden entry
        // loses its shortcut.
        const QKeySequence quiero = abierto && a->isVisible() ? m.atajo : QKeySequence();
        // Assigned only when different, and with signals blocked. setShortcut emits changed, which
        // is connected back to this function, so an unblocked assignment would re-enter it.
        if (a->shortcut() != quiero) {
            const QSignalBlocker block(a);
            a->setShortcut(quiero);
        }
    }
}

MDITalvenForm& mdi() { return MDITalven(); }

// Null when the main window marks no form, or when the marked object is a platform form that is no
// longer loaded. Menu commands therefore never call into an unloaded form.
QObject* formularioActivo()
{
    QObject* f = mdi().LK_Form();
    if (!f)
        return nullptr;
    if (auto* form = qobject_cast<platform::Form*>(f); form && !form->IsLoaded())
        return nullptr;
    return f;
}

// Returns the current text of the form's CmbEmpresa control when it is a combo box, else its
// "text" property, else an empty string when there is no such control.
QString textoEmpresa(QObject* form)
{
    auto* f = qobject_cast<platform::Form*>(form);
    if (!f)
        return QString();
    QObject* c = platform::findControl(*f, QStringLiteral("CmbEmpresa"));
    if (auto* combo = qobject_cast<QComboBox*>(c))
        return combo->currentText();
    return c ? c->property("text").toString() : QString();
}

// Maps a Utilidades index to a method of the active form, chosen by the form's object name. A form
// name or index without an entry does nothing.
void utilidades(int indice)
{
    QObject* form = formularioActivo();
    if (!form)
        return;
    using Tabla = QHash<int, const char*>;
    static const QHash<QString, Tabla> metodos{
        {QStringLiteral("FrmAdmCnt"), Tabla{{1, "CopiarContacto"}, {7, "VerResumenDia"}, {8, "LblIdent_Click"}}},
        {QStringLiteral("FrmAdmActiv"),
         Tabla{{2, "Restaurar"}, {3, "VerDesdeunDia"}, {4, "VerunDia"}, {5, "VerGrafico"}, {7, "VerResumenDia"},
               {8, "LblFechaHoy_Click"}, {9, "ImgTAct_Click"}}},
        {QStringLiteral("FrmAdmAniv"),
         Tabla{{2, "Restaurar"}, {3, "VerDesdeunMes"}, {4, "VerunMes"}, {5, "VerunDia"}, {7, "VerResumenDia"}}},
        {QStringLiteral("FrmAdmAdm"),
         Tabla{{1, "VerSeleccion"}, {2, "VerIngresosEgresos"}, {3, "AcumuladoMensual"}, {7, "VerResumenDia"}}},
        {QStringLiteral("FrmAdmMat"), Tabla{{1, "VerSeleccion"}, {7, "VerResumenDia"}}},
    };
    const QString nombre = form->objectName();
    const char* metodo = metodos.value(nombre).value(indice, nullptr);
    if (!metodo)
        return;
    QVariantList args;
    // Administracion's first three utilities receive the company text as their one argument;
    // Catalogador's selection receives an empty string.
    if (nombre == QLatin1String("FrmAdmAdm") && indice <= 3)
        args << textoEmpresa(form);
    else if (nombre == QLatin1String("FrmAdmMat") && indice == 1)
        args << QString();
    LlamarFormularioActivo(metodo, args);
}

// Prefers the loaded login form and falls back to the registered one of that name.
QObject* formularioInicio()
{
    if (platform::Form* f = platform::Forms.byName(QStringLiteral("FrmSysLogin")))
        return f;
    return formByName(QStringLiteral("FrmSysLogin"));
}

void marcar()
{
    // Fewer than two characters are not dialled, so an empty answer to MarcadoDirecto, or an unset
    // number on redial, does nothing.
    if (GL_NumeroMarcar.size() < 2)
        return;
    QVariant puerto;
    // Arguments in order: login form, number, name, an empty string, port, mode, prefix and false.
    // `hecho` is false when no dialler procedure is registered.
    const bool hecho = callFrameProcedureContained(QStringLiteral("MarcarTelefono"),
                                        {QVariant::fromValue(formularioInicio()), GL_NumeroMarcar, GL_NombreMarcar,
                                         QString(), GL_PortModem, GL_Modo, GL_Prefijo, false},
                                        &puerto);
    // The dialler hands back the port it found when none was configured.
    if (hecho && puerto.isValid())
        GL_PortModem = static_cast<qint16>(puerto.toInt());
}

} // namespace

// Order matters here. Titles come first, and the context title is pulled out of the bar before
// items are filed under it. Telefonia is then moved to the top of Herramientas, and its shortcuts
// are synced once before the handler is set.
platform::MenuBar* ArmarMenusMDI(QWidget* window)
{
    auto* menus = new platform::MenuBar(window);
    for (const Titulo& t : kTitulos) {
        QAction* a = menus->addTitle(t.indice, QString::fromUtf8(t.caption), QString::fromLatin1(t.items));
        // Forced visible, since its entries are popped up as a context menu later.
        a->setVisible(t.visible || t.indice == kTituloImagenes);
    }
    // Only ever popped up; the title is not part of the bar. It is taken
    // out of the bar rather than hidden, since a hidden action also counts
    // as a disabled one, and a disabled title never pops up.
    if (QAction* ctx = menus->title(kTituloImagenes)) {
        ctx->setObjectName(QStringLiteral("MnuContexI"));
        menus->bar()->removeAction(ctx);
    }
    for (const Item& i : kItems) {
        QAction* a = menus->addItem(i.titulo, i.indice, QString::fromUtf8(i.caption), i.atajo);
        // Only the first Utilidades entry starts visible; the others wait for a module to give
        // them captions.
        if (i.titulo == 3 && i.indice > 1)
            a->setVisible(false);
    }
    QMenu* marcar = menus->addSubmenu(4, 1, QStringLiteral("Telefonia"), QStringLiteral("MnuMarcar"));
    // The submenu was added last; put it back at the top of its title.
    if (QMenu* herr = menus->menu(4)) {
        herr->removeAction(marcar->menuAction());
        // `value(0)` is null for an empty list, which makes insertAction append. Herramientas
        // already holds items 2 to 9 here, so Telefonia lands first.
        herr->insertAction(herr->actions().value(0), marcar->menuAction());
    }
    for (const ItemMarcar& m : kMarcar) {
        QAction* a = marcar->addAction(QString::fromUtf8(m.caption));
        platform::keepSeparatorCaption(a);
        a->setObjectName(platform::elementName(QStringLiteral("MnuMarcar"), m.indice));
        // WindowShortcut lets Ctrl+Y and Ctrl+Z fire anywhere in the main window, not only while
        // the submenu is open.
        a->setShortcutContext(Qt::WindowShortcut);
        // The index is captured by value, so each entry reports its own number.
        const int indice = m.indice;
        QObject::connect(a, &QAction::triggered, menus, [indice] { EjecutarMenuMDI(QStringLiteral("MnuMarcar"), indice); });
        // Any change to an entry, such as its visibility, recomputes all three shortcuts.
        QObject::connect(a, &QAction::changed, menus, [menus] { refrescarAtajosMarcar(menus); });
    }
    // Ctrl+Y and Ctrl+Z would otherwise fire through the Telefonia entry's
    // own submenu; the title and the entry decide.
    for (QAction* a : {menus->title(4), menus->item(QStringLiteral("MnuHerr"), 1)})
        if (a)
            QObject::connect(a, &QAction::changed, menus, [menus] { refrescarAtajosMarcar(menus); });
    // An initial sync, since no changed signal has fired yet.
    refrescarAtajosMarcar(menus);
    menus->setWindowListTitle(7);
    // Bar entries report their array name and index, the same pair the Telefonia connections pass.
    menus->setHandler([](const QString& array, int index) { EjecutarMenuMDI(array, index); });
    return menus;
}

// False when there is no active loaded form; otherwise whatever the by-name call reports.
bool LlamarFormularioActivo(const char* metodo, const QVariantList& args)
{
    QObject* form = formularioActivo();
    if (!form)
        return false;
    return platform::callByNameArgs(form, metodo, args);
}

void MarcadoDirecto()
{
    // While a dial waits for the modem a new one is refused; asking for its
    // number first would hold the waiting dial's end behind the question.
    if (GL_MarcandoTelefono)
        return;
    // The answer is upper-cased. An empty answer leaves the number too short, so marcar dials
    // nothing.
    GL_NumeroMarcar = platform::InputBox(QStringLiteral("Ingrese el Numero a Marcar : "),
                                         QStringLiteral("Marcado directo."), QString())
                          .toUpper();
    GL_NombreMarcar = QStringLiteral("Marcado Directo");
    marcar();
}

// Dials again with GL_NumeroMarcar and GL_NombreMarcar as the last dial left them.
void Rellamada() { marcar(); }

// Dispatches first by item array, then by index. Unknown arrays and indices, separators included,
// do nothing.
void EjecutarMenuMDI(const QString& itemArray, int index)
{
    MDITalvenForm& main = mdi();
    // Archivo entries show the module as it stands, with the main window as the caller; an open
    // edit only brings its form forward.
    const auto modulo = [&](const char* nombre) { MostrarModulo(QString::fromLatin1(nombre), &main); };
    // Runs the registered procedure with its failures contained; a name with no procedure does
    // nothing.
    const auto hook = [](const char* nombre, const QVariantList& args = {}) {
        callFrameProcedureContained(QString::fromLatin1(nombre), args);
    };

    if (itemArray == QLatin1String("MnuArchivo")) {
        switch (index) {
        case 1: modulo("Contactos"); break;
        case 2: modulo("Planificador"); break;
        case 3: modulo("Aniversarios"); break;
        case 5: modulo("Administracion"); break;
        case 7: modulo("Catalogador"); break;
        // Exit goes through the main window's own question instead of closing at once.
        case 9: main.PreguntarSalida(); break;
        }
    } else if (itemArray == QLatin1String("MnuEdicion")) {
        // Maps Edicion indices to method names on the active form; the separators 4, 7, 9, 11 and
        // 15 have no entry.
        static const QHash<int, const char*> metodos{
            {1, "Agregar"}, {2, "Cambiar"}, {3, "Copiar"}, {5, "Ver"}, {6, "Buscar"}, {8, "Eliminar"},
            {10, "Imprimir"}, {12, "Vincular"}, {13, "DesVincular"}, {14, "IrAContactos"}, {16, "Recordatorio"},
        };
        if (const char* m = metodos.value(index, nullptr))
            LlamarFormularioActivo(m);
    } else if (itemArray == QLatin1String("MnuUtilidades")) {
        utilidades(index);
    } else if (itemArray == QLatin1String("MnuHerr")) {
        // Items 4 and 9 both call AvisosHoy.
        static const QHash<int, const char*> metodos{
            {3, "NrosUtiles"}, {4, "AvisosHoy"}, {5, "PasarExcel"}, {6, "CopiarBases"}, {7, "InternetPersonal"},
            {9, "AvisosHoy"},
        };
        if (const char* m = metodos.value(index, nullptr))
            LlamarFormularioActivo(m);
    } else if (itemArray == QLatin1String("MnuMarcar")) {
        switch (index) {
        case 1: MarcadoDirecto(); break;
        case 2: Rellamada(); break;
        case 4:
            // The call log is shown as it stands, with no members set.
            if (platform::Form* f = formByName(QStringLiteral("FrmLLamados")))
                f->Show();
            break;
        }
    } else if (itemArray == QLatin1String("MnuAccesorios")) {
        switch (index) {
        case 3: hook("AbrirProgramaMail"); break;
        case 4: hook("AbrirNavegador"); break;
        case 6: hook("CrearRecordatorio", {QString()}); break;
        case 7: hook("AbrirMemo"); break;
        case 8: hook("AbrirVisorImagenes", {QVariant::fromValue<QObject*>(&main)}); break;
        case 10: hook("AbrirExplorador"); break;
        case 11: hook("AbrirCalculadora"); break;
        case 12: hook("AbrirHorasMundo"); break;
        }
    } else if (itemArray == QLatin1String("MnuSistema")) {
        switch (index) {
        case 1:
            // Configuration receives the main window and the login form.
            hook("AbrirConfiguracion", {formArgument(&main), QVariant::fromValue(formularioInicio())});
            break;
        case 4: hook("VerAcercaDe", {QStringLiteral("TALVEN"), QStringLiteral("Ver 2.0 - Enero de 2004")}); break;
        case 5: hook("AbrirAyuda"); break;
        }
    } else if (itemArray == QLatin1String("MnuCntxI")) {
        // Read straight from the main window, without the loaded check that formularioActivo
        // applies.
        QObject* form = main.LK_Form();
        switch (index) {
        case 5: LlamarFormularioActivo("CmdBorrar_Click"); break;
        case 7: hook("CopiarImagen", {QVariant::fromValue(main.LK_Control()), main.LK_Texto()}); break;
        case 8: LlamarFormularioActivo("CmdPegar_Click"); break;
        case 10: hook("GuardarImagenComo", {QVariant::fromValue(form)}); break;
        case 11: hook("EnviarImagen", {QVariant::fromValue(form)}); break;
        case 13: LlamarFormularioActivo("CmdSlide_Click"); break;
        }
    }
}

namespace {

// Null while the main window is not loaded, so the helpers below do nothing before it is.
platform::MenuBar* barra()
{
    MDITalvenForm& main = MDITalven();
    return main.IsLoaded() ? main.Menus() : nullptr;
}

void mostrarTitulo(int indice, bool visible)
{
    if (platform::MenuBar* m = barra())
        if (QAction* t = m->title(indice))
            t->setVisible(visible);
}

} // namespace

void OcultarMnuEdicion() { mostrarTitulo(2, false); }

// Shows the title and enables every entry except the separators, so entries a module disabled come
// back enabled.
void MostrarMnuEdicion()
{
    mostrarTitulo(2, true);
    platform::MenuBar* m = barra();
    if (!m)
        return;
    const int n = m->itemCount(QStringLiteral("MnuEdicion"));
    for (int i = 1; i <= n; ++i) {
        if (i == 4 || i == 7 || i == 9 || i == 11 || i == 15)
            continue;
        if (QAction* a = m->item(QStringLiteral("MnuEdicion"), i))
            a->setEnabled(true);
    }
}

// These switch whole titles only; the visibility of entries inside them stays as it is.
void OcultarMnuUtilidades() { mostrarTitulo(3, false); }
void MostrarMnuUtilidades() { mostrarTitulo(3, true); }
// Hiding or showing this title fires its changed signal, which re-syncs the Telefonia shortcuts.
void OcultarMnuHerramientas() { mostrarTitulo(4, false); }
void MostrarMnuHerramientas() { mostrarTitulo(4, true); }
