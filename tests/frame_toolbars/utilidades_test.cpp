/*
 * Tests how the Utilidades menu is set up for each module form and how the record commands are
 * locked when a table has no records. The fixture loads one shared test main window, and `armar`
 * loads a test module and builds its four toolbars against that window. `ArmarMnuUtilidades` shows
 * and captions the items of the window's MnuUtilidades for a form name. `InhibirSinRegistros`
 * disables that form's TBar buttons and the window's MnuEdicion items. The menus belong to the
 * main window and are shared by every form, so the tests reset them or compare them with the state
 * left by the previous call.
 */
#include "test_forms.h"

#include "frame/ModTBar.h"
#include "frame/ModTBarUtilidades.h"

#include <QAction>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

class Utilidades : public ::testing::Test {
protected:
    // The main window must be loaded before `armar` builds bars against it and before `util` or
    // `edicion` read its menus.
    void SetUp() override { mdi.Load(); }
    // Forms are unloaded before the main window, the reverse of the order in which they were
    // loaded.
    void TearDown() override
    {
        for (auto& f : forms)
            f->Unload();
        mdi.Unload();
    }
    // Each module is owned by `forms`, so the returned reference stays valid when the vector grows
    // (only the pointers move). The form is loaded before its bars are built and is unloaded in
    // TearDown.
    ModuloPrueba& armar(const QString& nombre)
    {
        forms.push_back(std::make_unique<ModuloPrueba>(nombre));
        ModuloPrueba& f = *forms.back();
        f.Load();
        ArmarTBar(f, &mdi);
        ArmarTBarAcc(f, &mdi);
        ArmarTBarMod(f, &mdi);
        ArmarTBarCons(f, &mdi, 12001);
        return f;
    }
    // Both helpers read an action of the main window's menu by index; the tests count items from
    // 1.
    QAction* util(int i) { return mdi.menus->item(QStringLiteral("MnuUtilidades"), i); }
    QAction* edicion(int i) { return mdi.menus->item(QStringLiteral("MnuEdicion"), i); }

    VentanaPrueba mdi;
    std::vector<std::unique_ptr<ModuloPrueba>> forms;
};

TEST_F(Utilidades, EachModuleShowsItsOwnItems)
{
    // Maps each form to its visible items by index; "-" marks a separator. Any index from 1 to 9
    // missing from a form's map must be hidden.
    const std::map<QString, std::map<int, QString>> visibles = {
        {"FrmAdmCnt",
         {{1, "Seleccionar/Organizar Categorias."}, {6, "-"}, {7, "Ver Resumen de Hoy."},
          {8, "Ver Cuadro de Vinculaciones."}}},
        {"FrmAdmActiv",
         {{2, "Ver todas las Actividades."}, {3, "Ver desde un dia."}, {4, "Ver solo un dia."}, {5, "Ver Grafico."},
          {6, "-"}, {7, "Ver Resumen de Hoy."}, {8, "Ver Resumen del dia seleccionado."},
          {9, "Ver Seleccion por tipo de Actividad."}}},
        {"FrmAdmAniv",
         {{2, "Ver todos los Aniversarios."}, {3, "Ver desde un mes."}, {4, "Ver solo un mes."},
          {5, "Ver solo un dia."}, {6, "-"}, {7, "Ver Resumen de Hoy."}}},
        {"FrmAdmAdm",
         {{1, "Vista por Seleccion."}, {2, "Comparativo Ing.Vs.Eg."}, {3, "Acumulado Mensual."}, {6, "-"},
          {7, "Ver Resumen de Hoy."}}},
        {"FrmAdmMat", {{1, "Vista por Seleccion."}, {6, "-"}, {7, "Ver Resumen de Hoy."}}},
    };
    // The forms are taken in key order, so FrmAdmActiv (items 2–5, 7–9) is followed by FrmAdmAdm,
    // which must hide 4, 5, 8 and 9 again. Each form's setup therefore has to reset what the
    // previous form left on the shared menu. Item 10 is not checked here.
    for (const auto& [nombre, items] : visibles) {
        ModuloPrueba f(nombre);
        ArmarMnuUtilidades(f);
        for (int i = 1; i <= 9; ++i) {
            const auto it = items.find(i);
            EXPECT_EQ(util(i)->isVisible(), it != items.end()) << nombre.toStdString() << " item " << i;
            if (it != items.end()) {
                if (it->second == QLatin1String("-"))
                    EXPECT_TRUE(util(i)->isSeparator()) << nombre.toStdString() << " item " << i;
                else
                    EXPECT_EQ(util(i)->text(), it->second) << nombre.toStdString() << " item " << i;
            }
        }
    }
}

TEST_F(Utilidades, SwitchingFromThePlannerToContactsBringsBackTheCategoryItem)
{
    ModuloPrueba planificador(QStringLiteral("FrmAdmActiv"));
    ModuloPrueba contactos(QStringLiteral("FrmAdmCnt"));
    ArmarMnuUtilidades(planificador);
    // Taken while the planner shows item 2, so the check below shows that hiding it did not
    // overwrite its caption.
    const QString captionItem2 = util(2)->text();
    ArmarMnuUtilidades(contactos);
    for (int i : {2, 3, 4, 5, 9})
        EXPECT_FALSE(util(i)->isVisible()) << i;
    EXPECT_TRUE(util(1)->isVisible());
    EXPECT_EQ(util(1)->text(), "Seleccionar/Organizar Categorias.");
    // A hidden item keeps the caption it had.
    EXPECT_EQ(util(2)->text(), captionItem2);
    // Its shortcut works again now that the item shows.
    EXPECT_TRUE(util(1)->isEnabled());
}

TEST_F(Utilidades, AnotherFormChangesNothing)
{
    // A form name that no rule covers must leave all ten items visible with the captions the test
    // menu was built with.
    ModuloPrueba otra(QStringLiteral("FrmSysMail"));
    ArmarMnuUtilidades(otra);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(util(i)->isVisible()) << i;
        EXPECT_EQ(util(i)->text(), QStringLiteral("Utilidad %1").arg(i));
    }
}

TEST_F(Utilidades, AnEmptyTableLocksTheRecordCommands)
{
    // For each form, the TBar buttons that must be disabled when its table is empty; every other
    // button on that bar that is not a separator must stay enabled.
    const std::map<QString, std::set<int>> bloqueados = {
        {"FrmAdmCnt", {2, 3, 4, 5, 6, 7, 8, 10, 11}},
        {"FrmAdmActiv", {2, 3, 4, 5, 6, 10, 11, 12, 13}},
        {"FrmAdmAniv", {2, 3, 4, 5, 6, 8, 9, 10, 11}},
        {"FrmAdmAdm", {2, 3, 4, 5, 6, 10, 11}},
        {"FrmAdmMat", {2, 3, 4, 5, 6, 7, 8, 10, 13}},
    };
    // The Edicion items that are locked, which are the same for every form listed above.
    const std::set<int> edicionBloqueada = {2, 3, 5, 6, 8, 10, 12, 13, 14, 16};
    for (const auto& [nombre, botones] : bloqueados) {
        // Edicion belongs to the shared main window, so it is re-enabled before each form;
        // otherwise the previous form's lock would hide what this form does.
        for (int i = 1; i <= 16; ++i)
            edicion(i)->setEnabled(true);
        ModuloPrueba& f = armar(nombre);
        InhibirSinRegistros(f);
        // Separators are skipped because only real buttons are compared; TBar is checked up to
        // index 13.
        for (int i = 1; i <= 13; ++i)
            if (f.bar("TBar")->ButtonStyle(i) != platform::tbrSeparator)
                EXPECT_EQ(f.bar("TBar")->ButtonEnabled(i), !botones.count(i)) << nombre.toStdString() << " TBar " << i;
        for (int i = 1; i <= 14; ++i)
            if (f.bar("TBarCons")->ButtonStyle(i) != platform::tbrSeparator)
                EXPECT_EQ(f.bar("TBarCons")->ButtonEnabled(i), i != 6 && i != 11) << nombre.toStdString() << " TBarCons " << i;
        // The TBarMod buttons are not affected by the lock.
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(f.bar("TBarMod")->ButtonEnabled(i));
        for (int i = 1; i <= 16; ++i)
            EXPECT_EQ(edicion(i)->isEnabled(), !edicionBloqueada.count(i)) << nombre.toStdString() << " Edicion " << i;
        // Utilidades is never locked.
        for (int i = 1; i <= 9; ++i)
            EXPECT_TRUE(util(i)->isEnabled()) << i;
    }
}

TEST_F(Utilidades, TheLockKeepsTheViewsThatNeedNoRecord)
{
    // Anniversaries: one month and one day stay, all of them goes.
    ModuloPrueba& aniv = armar(QStringLiteral("FrmAdmAniv"));
    InhibirSinRegistros(aniv);
    // Buttons 12 and 13 are outside FrmAdmAniv's locked set {2–6, 8–11}, while 10 is inside it.
    EXPECT_TRUE(aniv.bar("TBar")->ButtonEnabled(12));
    EXPECT_TRUE(aniv.bar("TBar")->ButtonEnabled(13));
    EXPECT_FALSE(aniv.bar("TBar")->ButtonEnabled(10));
    // Planner: copying stays on the bar while the menu's Copiar goes.
    ModuloPrueba& plan = armar(QStringLiteral("FrmAdmActiv"));
    // Enabled first, so the false check below shows that the lock did turn it off.
    edicion(3)->setEnabled(true);
    InhibirSinRegistros(plan);
    // Button 8 is not in FrmAdmActiv's locked set, so it stays enabled while Edicion item 3 is
    // turned off.
    EXPECT_TRUE(plan.bar("TBar")->ButtonEnabled(8));
    EXPECT_FALSE(edicion(3)->isEnabled());
}

TEST_F(Utilidades, TheLockOfAnotherFormOrWithoutMainWindowIsQuiet)
{
    ModuloPrueba& otra = armar(QStringLiteral("FrmOtra"));
    InhibirSinRegistros(otra);
    for (int i = 1; i <= 14; ++i)
        EXPECT_TRUE(otra.bar("TBarCons")->ButtonEnabled(i));
    // Item 2 is not re-enabled in this test, so this checks that the unknown form's lock did not
    // touch the window's menu.
    EXPECT_TRUE(edicion(2)->isEnabled());

    ModuloPrueba& mat = armar(QStringLiteral("FrmAdmMat"));
    // With the main window unloaded, locking and building Utilidades must still complete, and the
    // form's own TBar is still locked. The window is loaded again afterwards so that TearDown can
    // unload it.
    mdi.Unload();
    InhibirSinRegistros(mat);
    ArmarMnuUtilidades(mat);
    EXPECT_FALSE(mat.bar("TBar")->ButtonEnabled(2));
    mdi.Load();
}

} // namespace
