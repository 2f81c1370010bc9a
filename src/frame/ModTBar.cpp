/*
 * Builds the four toolbars of a module form and supplies their image lists. Each builder finds its
 * bar on the form by name, attaches a list obtained through ImagenesTBar, then appends buttons
 * from tables of Boton through agregar. Because separators take a button number too, a button's
 * number is its row in the table. ImagenesTBar uses the main window's list when that window is
 * loaded, otherwise a list owned by the bar, and fills a list only while it is empty. ArmarTBar
 * picks the record table by form name; ArmarTBarMod writes a default layout and then overwrites
 * the slots that differ for the form.
 */
#include "frame/ModTBar.h"

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/toolbar.h"
#include "platform/twips.h"

#include <QAction>
#include <initializer_list>

using platform::Form;
using platform::ImageList;
using platform::Toolbar;

namespace {

// One table row: the button style, the picture's number in the bar's image list (the numbers in
// the Llenar tables' comments), and a UTF-8 tooltip; a separator row's picture and tooltip are
// ignored.
struct Boton {
    int estilo;
    int imagen;
    const char* tooltip;
};

// One-letter aliases keep each table row short; agregar treats only S apart, and the other styles
// go straight to AddButton.
constexpr int P = platform::tbrDefault;
constexpr int S = platform::tbrSeparator;
constexpr int G = platform::tbrButtonGroup;
constexpr int D = platform::tbrDropdown;

// Null when the form has no control of that name; every caller checks for null, directly or
// through agregar.
Toolbar* barra(Form& frm, const char* nombre)
{
    return platform::control<Toolbar>(frm, QString::fromLatin1(nombre));
}

// Appends one button per row in table order, so the n-th row becomes button n when the bar starts
// empty.
void agregar(Toolbar* tb, std::initializer_list<Boton> botones)
{
    // A form without this bar gets no buttons and no error.
    if (!tb)
        return;
    for (const Boton& b : botones) {
        if (b.estilo == S)
            tb->AddButton(S);
        else
            tb->AddButton(b.estilo, b.imagen, QString(), QString::fromUtf8(b.tooltip));
    }
}

// Adds the names in order, so the first name becomes picture 1, which is the numbering the bar
// tables use.
void llenar(ImageList& lista, std::initializer_list<const char*> nombres)
{
    // A list already holding pictures is left as it is, so building the bars again on a later load
    // adds no duplicates.
    if (lista.Count() > 0)
        return;
    for (const char* n : nombres)
        lista.Add(QString::fromLatin1(n));
}

} // namespace

// Five pictures, picked through kModulos by module number.
void LlenarImgListMod16(ImageList& lista)
{
    llenar(lista, {
        "x-office-address-book", // 1 contacts
        "view-calendar",         // 2 planner
        "view-calendar-birthday", // 3 anniversaries
        "wallet-open",           // 4 administration
        "bookmarks",             // 5 catalogue
    });
}

void LlenarImgList(ImageList& lista)
{
    llenar(lista, {
        "document-new",           // 1 new record
        "document-edit",          // 2 change
        "view-list-details",      // 3 global view
        "edit-find",              // 4 search
        "edit-delete",            // 5 delete
        "edit-delete-shred",      // 6 mass delete
        "document-print",         // 7 lists and labels
        "view-filter",            // 8 filter by selection
        "view-refresh",           // 9 restore all records
        "system-users",           // 10 change category
        "view-list-text",         // 11 view all
        "go-next-view",           // 12 from a day or month on
        "view-calendar-day",      // 13 one day or one month
        "view-calendar-week",     // 14 graphic view
        "edit-copy",              // 15 copy
        "view-choose",            // 16 view by selection
        "document-print-preview", // 17 selection for printing; comparison
        "view-statistics",        // 18 monthly totals
        "view-sort",              // 19
        "edit-select-all",        // 20
        "list-add",               // 21 new movement or company
    });
}

// Shared by the consultations bar and the accessories bar, which use different pictures from it.
void LlenarImgListAcc(ImageList& lista)
{
    llenar(lista, {
        "system-file-manager",         // 1 explorer
        "accessories-calculator",      // 2 calculator
        "preferences-system-time",     // 3 world clock
        "call-start",                  // 4 dialling
        "internet-mail",               // 5 mail program
        "internet-web-browser",        // 6 web browser
        "accessories-text-editor",     // 7 memo
        "image-x-generic",             // 8 image viewer
        "view-calendar-list",          // 9 six days of activities
        "view-calendar-special-occasion", // 10 six months of anniversaries
        "view-calendar-tasks",         // 11 six days of due dates
        "help-about",                  // 12 about box
        "help-contents",               // 13 manual
        "insert-link",                 // 14 contact link
        "view-history",                // 15 call log
        "office-address-book",         // 16 useful numbers
        "x-office-spreadsheet",        // 17 spreadsheet
        "backup",                      // 18 copy and restore of the databases
        "bookmarks",                   // 19 favourite web sites
        "configure",                   // 20 settings
        "view-calendar-day",           // 21 today's summary
        "note",                        // 22 sticky note
        "appointment-reminder",        // 23 reminders for today
        "map-flat",                    // 24 street map
        "document-properties",         // 25
        "system-search",               // 26
    });
}

ImageList* ImagenesTBar(Form* mdi, const QString& nombre, QObject* dueno)
{
    ImageList* lista = nullptr;
    // A main window that exists but is not loaded counts as missing, and the bar's own list is
    // used instead.
    if (mdi && mdi->IsLoaded()) {
        lista = platform::control<ImageList>(*mdi, nombre);
        if (!lista) {
            // The new list is parented to the main window's widget and named, so it lives as long
            // as that window.
            lista = new ImageList(mdi->window());
            lista->setObjectName(nombre);
        }
    } else {
        // Without the main window the bar keeps a list of its own; look for
        // one made by an earlier call first so a form holds one per name.
        lista = dueno ? dueno->findChild<ImageList*>(nombre, Qt::FindDirectChildrenOnly) : nullptr;
        if (!lista) {
            lista = new ImageList(dueno);
            lista->setObjectName(nombre);
        }
    }
    // Any other name gets a list back that is not filled.
    if (nombre == QLatin1String("ImgListMod16"))
        LlenarImgListMod16(*lista);
    else if (nombre == QLatin1String("ImgList"))
        LlenarImgList(*lista);
    else if (nombre == QLatin1String("ImgListAcc"))
        LlenarImgListAcc(*lista);
    // Never null: each branch makes a list when none is found.
    return lista;
}

// ---- record bar ---------------------------------------------------------

void ArmarTBar(Form& frm, Form* mdi)
{
    // No bar means no image list is looked up or made.
    Toolbar* tb = barra(frm, "TBar");
    if (!tb)
        return;
    try {
        // The list is attached before the per-module builder runs, because those tables refer to
        // pictures only by number.
        tb->setImageList(ImagenesTBar(mdi, QStringLiteral("ImgList"), tb));
        const QString n = frm.Name();
        // A form with any other name keeps an empty bar that has only the image list.
        if (n == QLatin1String("FrmAdmCnt"))
            ArmarTBarCnt(frm);
        else if (n == QLatin1String("FrmAdmActiv"))
            ArmarTBarActiv(frm);
        else if (n == QLatin1String("FrmAdmAniv"))
            ArmarTBarAniv(frm);
        else if (n == QLatin1String("FrmAdmAdm"))
            ArmarTBarAdm(frm);
        else if (n == QLatin1String("FrmAdmMat"))
            ArmarTBarMat(frm);
    } catch (...) {
        // A bar half built still serves: the buttons made stay usable.
    }
}

// Buttons 1 to 8 are commands; 9 and 12 are separators, so Filtro por Seleccion is button 10,
// Restaurar is 11 and Cambiar Categoria is 13. The print selection button comes before the
// listings button, although its picture number, 17, is higher.
void ArmarTBarCnt(Form& frm)
{
    agregar(barra(frm, "TBar"), {
        {P, 1, "Nuevo Contacto.<F2>"},
        {P, 2, "Modificar datos.<F4>"},
        {P, 3, "Vista Global de Contactos.<F5>"},
        {P, 4, "Buscar Contactos.<F3>"},
        {P, 5, "Eliminar Contacto."},
        {P, 6, "Eliminacion Masiva de Contactos."},
        {P, 17, "Seleccion de Impresion/Etiquetas."},
        {P, 7, "Listados/Etiquetas de Contactos.<Ctrl+P>"},
        {S, 0, ""},
        {G, 8, "Filtro por Seleccion. <Ctrl+B>"},
        {G, 9, "Restaurar Registros. <Ctrl+R>"},
        {S, 0, ""},
        {P, 10, "Cambiar Categoria. <F11>"},
    });
}

// Button 7 is a separator, Copiar is 8, 9 is a separator, and the four view buttons are 10 to 13.
void ArmarTBarActiv(Form& frm)
{
    agregar(barra(frm, "TBar"), {
        {P, 1, "Nueva Actividad.<F2>"},
        {P, 2, "Modificar Datos.<F4>"},
        {P, 3, "Vista Global del Plan de Actividades.<F5>"},
        {P, 4, "Buscar Actividades.<F3>"},
        {P, 5, "Eliminar Actividad."},
        {P, 6, "Eliminacion Masiva de Actividades."},
        {S, 0, ""},
        {P, 15, "Copiar Actividades.<F6>"},
        {S, 0, ""},
        {G, 11, "Ver TODAS las Actividades."},
        {G, 12, "Ver a partir de un dia."},
        {G, 13, "Ver solo un dia."},
        {G, 14, "Ver Grafico."},
    });
}

// Same layout as the planner's bar; the last two view buttons both use picture 13.
void ArmarTBarAniv(Form& frm)
{
    agregar(barra(frm, "TBar"), {
        {P, 1, "Nuevo Aniversario.<F2>"},
        {P, 2, "Modificar Datos.<F4>"},
        {P, 3, "Vista Global de Aniversarios.<F5>"},
        {P, 4, "Buscar Aniversarios.<F3>"},
        {P, 5, "Eliminar Aniversario."},
        {P, 6, "Eliminacion Masiva de Aniversarios."},
        {S, 0, ""},
        {P, 15, "Copiar Aniversarios.<F6>"},
        {S, 0, ""},
        {G, 11, "Ver TODOS los Aniversarios."},
        {G, 12, "Ver a partir de un mes."},
        {G, 13, "Ver solo un mes."},
        {G, 13, "Ver solo un dia."},
    });
}

// New movement/company comes first, so Agrega Movimiento, the F2 command, is button 2, and every
// later button sits one number higher than in the contacts bar.
void ArmarTBarAdm(Form& frm)
{
    agregar(barra(frm, "TBar"), {
        {P, 21, "Nuevo Movimiento/Empresa."},
        {P, 1, "Agrega Movimiento a la Empresa.<F2>"},
        {P, 2, "Modificar Datos.<F4>"},
        {P, 3, "Vista Global de Administracion.<F5>"},
        {P, 4, "Buscar Movimientos.<F3>"},
        {P, 5, "Eliminar Movimiento."},
        {S, 0, ""},
        {G, 8, "Filtro por Seleccion.<Ctrl+B>"},
        {G, 9, "Restaurar Registros.<Ctrl+R>"},
        {S, 0, ""},
        {P, 16, "Vista por Seleccion. <F11>"},
        {P, 17, "Comparativo Ingresos Vs.Egresos."},
        {P, 18, "Acumulado Mensual."},
    });
}

// No mass delete; Copiar is button 6, and the two filter buttons are 10 and 11 after the separator
// at 9.
void ArmarTBarMat(Form& frm)
{
    agregar(barra(frm, "TBar"), {
        {P, 1, "Nuevo Material.<F2>"},
        {P, 2, "Modificar Datos.<F4>"},
        {P, 3, "Vista Global de Materiales.<F5>"},
        {P, 4, "Buscar Materiales.<F3>"},
        {P, 5, "Eliminar Material."},
        {P, 15, "Copiar Material."},
        {P, 17, "Seleccion de Impresion/Etiquetas."},
        {P, 7, "Listados/Etiquetas de Materiales.<Ctrl+P>"},
        {S, 0, ""},
        {G, 8, "Filtro por Seleccion.<Ctrl+B>"},
        {G, 9, "Restaurar Registros.<Ctrl+R>"},
        {S, 0, ""},
        {P, 16, "Vista por Seleccion. <F11>"},
    });
}

// ---- module switch --------------------------------------------------------

namespace {

// Indexed by module number; slot 0 is only filler, so a module number can be used as the index
// directly.
struct Modulo {
    int imagen;
    const char* tooltip;
};

// Indexed by module: 1 contacts ... 5 catalogue.
const Modulo kModulos[6] = {
    {0, ""},
    {1, "Contactos <Ctrl+F1>"},
    {2, "Planificador <Ctrl+F2>"},
    {3, "Aniversarios <Ctrl+F3>"},
    {4, "Administracion <Ctrl+F4>"},
    {5, "Catalogador <Ctrl+F5>"},
};

struct BotonModulo {
    int modulo;
    const char* caption; // the blanks around each word differ per form
};

// The picture and tooltip come from kModulos, and the caption comes from the entry; m.modulo must
// be 1 to 5 to name a real module.
void ponerModulo(Toolbar* tb, int boton, const BotonModulo& m)
{
    tb->setButtonImage(boton, kModulos[m.modulo].imagen);
    tb->setButtonCaption(boton, QString::fromLatin1(m.caption));
    tb->setButtonToolTip(boton, QString::fromLatin1(kModulos[m.modulo].tooltip));
}

} // namespace

void ArmarTBarMod(Form& frm, Form* mdi)
{
    Toolbar* tb = barra(frm, "TBarMod");
    if (!tb)
        return;
    tb->setImageList(ImagenesTBar(mdi, QStringLiteral("ImgListMod16"), tb));
    // The bar sits in a narrow column: captions beside the pictures, without
    // the blanks that made the old control's buttons alike.
    tb->setTextAlignment(platform::tbrTextAlignRight);
    tb->setCaptionsTrimmed(true);
    // New buttons are numbered after any the bar already holds. With an empty bar, primero is 1
    // and the four buttons are 1 to 4.
    const int primero = tb->ButtonCount() + 1;
    for (int i = 0; i < 4; ++i)
        tb->AddButton(P);

    // The contacts form's layout is the default; the others overwrite the
    // buttons whose module differs.
    const BotonModulo base[4] = {
        {2, "   Planificador   "},
        {3, "   Aniversarios   "},
        {4, "  Administracion  "},
        {5, "    Catalogador   "},
    };
    // Default for the contacts form and for any form name not matched below: modules 2 to 5.
    for (int i = 0; i < 4; ++i)
        ponerModulo(tb, primero + i, base[i]);

    const QString n = frm.Name();
    // Each form shows the four modules other than its own, in module order. Only the leading slots
    // change; for FrmAdmAdm, slots 1 to 3 become contacts, planner and anniversaries, and slot 4
    // keeps catalogue from the default.
    if (n == QLatin1String("FrmAdmActiv")) {
        ponerModulo(tb, primero, {1, "    Contactos    "});
    } else if (n == QLatin1String("FrmAdmAniv")) {
        ponerModulo(tb, primero, {1, "    Contactos    "});
        ponerModulo(tb, primero + 1, {2, "   Planificador  "});
    } else if (n == QLatin1String("FrmAdmAdm")) {
        ponerModulo(tb, primero, {1, "     Contactos      "});
        ponerModulo(tb, primero + 1, {2, "    Planificador    "});
        ponerModulo(tb, primero + 2, {3, "    Aniversarios    "});
    } else if (n == QLatin1String("FrmAdmMat")) {
        ponerModulo(tb, primero, {1, "    Contactos     "});
        ponerModulo(tb, primero + 1, {2, "   Planificador   "});
        ponerModulo(tb, primero + 2, {3, "   Aniversarios   "});
        ponerModulo(tb, primero + 3, {4, "  Administracion  "});
    }
}

// ---- consultations ----------------------------------------------------------

void ArmarTBarCons(Form& frm, Form* mdi)
{
    // Reads the screen width once, at the time of the call; the overload takes the width
    // explicitly.
    ArmarTBarCons(frm, mdi, platform::Screen.Width());
}

void ArmarTBarCons(Form& frm, Form* mdi, int anchoPantalla)
{
    Toolbar* tb = barra(frm, "TBarCons");
    if (!tb)
        return;
    tb->setImageList(ImagenesTBar(mdi, QStringLiteral("ImgListAcc"), tb));
    // Button numbers below are counted from here, as in ArmarTBarMod.
    const int primero = tb->ButtonCount() + 1;
    agregar(tb, {
        {P, 9, "Ver Planificador (c/6 dias)"},
        {P, 10, "Ver Aniversarios (c/6 dias)"},
        {P, 11, "Ver Vencimientos (c/6 dias)"},
        {P, 21, "Ver Resumen de hoy "},
        {S, 0, ""},
        {D, 14, "Ir al Contacto Vinculado.<F9>"},
        {S, 0, ""},
        {P, 15, "Cuaderno de LLamados"},
        {P, 16, "Numeros Utiles"},
        {P, 23, "Crear Avisos para Hoy <F12>"},
        {P, 17, "Generar Excel"},
        {P, 18, "Copiar/Recuperar Bases"},
        {P, 19, "Internet Personal"},
        {P, 20, "Configuracion"},
    });
    // The sixth row is the dropdown: four commands, then the separator as 5. With primero 1 this
    // is button 6.
    const int desplegable = primero + 5;
    tb->AddButtonMenu(desplegable, QStringLiteral("Vincular/Revincular.<F7>"));
    tb->AddButtonMenu(desplegable, QStringLiteral("Desvincular.<F8>"));
    tb->AddButtonMenu(desplegable, QStringLiteral("Ir al Contacto Vinculado.<F9>"));
    // A narrow screen has no room for the last two; decided once, at load.
    if (anchoPantalla <= 12000) {
        tb->setButtonVisible(primero + 12, false);
        tb->setButtonVisible(primero + 13, false);
    }
}

// ---- accessories --------------------------------------------------------------

void ArmarTBarAcc(Form& frm, Form* mdi)
{
    Toolbar* tb = barra(frm, "TBarAcc");
    if (tb) {
        tb->setImageList(ImagenesTBar(mdi, QStringLiteral("ImgListAcc"), tb));
        // The map is the 12th row (separators at 4 and 8), hence primero + 11.
        const int primero = tb->ButtonCount() + 1;
        agregar(tb, {
            {P, 1, "Explorador de Windows®.<Ctrl+W>"},
            {P, 2, "Calculadora.<Ctrl+D>"},
            {P, 3, "Horas del Mundo.<Ctrl+H>"},
            {S, 0, ""},
            {P, 4, "LLamar <Ctrl-Y>"},
            {P, 5, "Acceso a Correo Electronico <Ctrl+E>"},
            {P, 6, "Acceso a Internet <Ctrl+I>"},
            {S, 0, ""},
            {P, 22, "Crear Recordatorio."},
            {P, 7, "Memo.<Ctrl+M>"},
            {P, 8, "Visor de Imagenes.<Ctrl+G>"},
            {P, 24, "Mapa"},
            {S, 0, ""},
            {P, 12, "Acerca de Talven-H"},
            {P, 13, "Manual en pantalla para Talven-H"},
        });
        // There is no street map: its button and menu item stay hidden.
        tb->setButtonVisible(primero + 11, false);
    }
    // Runs even when the form has no accessories bar; item 1 of MnuAccesorios is hidden only when
    // the main window is loaded.
    if (mdi && mdi->IsLoaded()) {
        if (QObject* mapa = platform::findControl(*mdi, QStringLiteral("MnuAccesorios"), 1))
            platform::setVisible(mapa, false);
    }
}
