/*
 * Adapts the frame to the module form being activated, choosing the settings by the form's name.
 * ArmarMnuUtilidades shows, hides and renames items of the main window's MnuUtilidades array.
 * InhibirSinRegistros disables the buttons and Edicion menu items that need a record. Both do
 * nothing for a name they do not list. Without a main window the menu is left alone, but
 * InhibirSinRegistros still locks the form's own toolbars.
 */
#include "frame/ModTBarUtilidades.h"

#include "frame/ModTBar.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/toolbar.h"

#include <QAction>
#include <initializer_list>
#include <vector>

using platform::Form;

namespace {

// One visible menu item: its index in MnuUtilidades and the caption it gets.
struct ItemMenu {
    int indice;
    const char* caption;
};

// A null main window, or an index the array lacks, gives null, and every caller skips null.
QObject* itemUtilidades(Form* mdi, int i)
{
    return mdi ? platform::findControl(*mdi, QStringLiteral("MnuUtilidades"), i) : nullptr;
}

// Visible items are shown first and hidden ones hidden afterwards. An index in both lists
// therefore ends up hidden. Captions are set only on items that are QActions.
void armar(Form* mdi, std::initializer_list<ItemMenu> visibles, std::initializer_list<int> ocultos)
{
    for (const ItemMenu& m : visibles)
        if (QObject* item = itemUtilidades(mdi, m.indice))
            platform::setVisible(item, true);
    for (int i : ocultos)
        if (QObject* item = itemUtilidades(mdi, i))
            platform::setVisible(item, false);
    // A hidden item keeps whatever caption it had.
    for (const ItemMenu& m : visibles)
        if (auto* item = qobject_cast<QAction*>(itemUtilidades(mdi, m.indice)))
            item->setText(QString::fromLatin1(m.caption));
}

} // namespace

void ArmarMnuUtilidades(Form& frm)
{
    Form* mdi = VentanaPrincipal();
    if (!mdi)
        return;
    const QString n = frm.Name();
    if (n == QLatin1String("FrmAdmCnt")) {
        // Each branch lists every index from 1 to 9 exactly once across its two lists, so no item
        // keeps the visibility the previously active form gave it.
        armar(mdi,
              {{1, "Seleccionar/Organizar Categorias."},
               {6, "-"},
               {7, "Ver Resumen de Hoy."},
               {8, "Ver Cuadro de Vinculaciones."}},
              {2, 3, 4, 5, 9});
    } else if (n == QLatin1String("FrmAdmActiv")) {
        armar(mdi,
              {{2, "Ver todas las Actividades."},
               {3, "Ver desde un dia."},
               {4, "Ver solo un dia."},
               {5, "Ver Grafico."},
               {6, "-"},
               {7, "Ver Resumen de Hoy."},
               {8, "Ver Resumen del dia seleccionado."},
               {9, "Ver Seleccion por tipo de Actividad."}},
              {1});
    } else if (n == QLatin1String("FrmAdmAniv")) {
        armar(mdi,
              {{2, "Ver todos los Aniversarios."},
               {3, "Ver desde un mes."},
               {4, "Ver solo un mes."},
               {5, "Ver solo un dia."},
               {6, "-"},
               {7, "Ver Resumen de Hoy."}},
              {1, 8, 9});
    } else if (n == QLatin1String("FrmAdmAdm")) {
        armar(mdi,
              {{1, "Vista por Seleccion."},
               {2, "Comparativo Ing.Vs.Eg."},
               {3, "Acumulado Mensual."},
               {6, "-"},
               {7, "Ver Resumen de Hoy."}},
              {4, 5, 8, 9});
    } else if (n == QLatin1String("FrmAdmMat")) {
        // For this form only items 1, 6 and 7 stay visible.
        armar(mdi, {{1, "Vista por Seleccion."}, {6, "-"}, {7, "Ver Resumen de Hoy."}}, {2, 3, 4, 5, 8, 9});
    }
}

void InhibirSinRegistros(Form& frm)
{
    // The button numbers depend on the form's TBar. A name not listed returns before anything is
    // touched, the Edicion menu included.
    std::vector<int> botones;
    const QString n = frm.Name();
    if (n == QLatin1String("FrmAdmCnt"))
        botones = {2, 3, 4, 5, 6, 7, 8, 10, 11};
    else if (n == QLatin1String("FrmAdmActiv"))
        botones = {2, 3, 4, 5, 6, 10, 11, 12, 13};
    else if (n == QLatin1String("FrmAdmAniv"))
        botones = {2, 3, 4, 5, 6, 8, 9, 10, 11};
    else if (n == QLatin1String("FrmAdmAdm"))
        botones = {2, 3, 4, 5, 6, 10, 11};
    else if (n == QLatin1String("FrmAdmMat"))
        botones = {2, 3, 4, 5, 6, 7, 8, 10, 13};
    else
        return;

    // Numbers past the bar's ButtonCount are skipped, so a shorter bar only loses the buttons it
    // has. A missing bar is skipped as a whole.
    auto inhibir = [](platform::Toolbar* tb, const std::vector<int>& numeros) {
        if (!tb)
            return;
        for (int i : numeros)
            if (i <= tb->ButtonCount())
                tb->setButtonEnabled(i, false);
    };
    inhibir(platform::control<platform::Toolbar>(frm, QStringLiteral("TBar")), botones);
    // The contact link and the spreadsheet need a record too.
    inhibir(platform::control<platform::Toolbar>(frm, QStringLiteral("TBarCons")), {6, 11});

    if (Form* mdi = VentanaPrincipal()) {
        // These Edicion indices are the same for every module form.
        for (int i : {2, 3, 5, 6, 8, 10, 12, 13, 14, 16})
            if (QObject* item = platform::findControl(*mdi, QStringLiteral("MnuEdicion"), i))
                platform::setEnabled(item, false);
    }
}
