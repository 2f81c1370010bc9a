/*
 * Checks the menu bar of the default MDI form: titles and items addressed as indexed arrays,
 * captions that turn items into separators, shortcuts that depend on their title and item being
 * enabled and visible, triggering by name, title popups and the window list of MDI children. Each
 * test starts from MDIMuestra shown and active, with its click log cleared. TearDown unloads every
 * loaded form and delivers deferred deletions. Program commands land in main.clicks as
 * "Array(index)" entries.
 */
#include "sample_forms.h"

#include "platform/forms/forms_collection.h"
#include "support/fake_services.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class MenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.windowIfLoaded(), 2000));
        menus = main.menus;
        main.clicks.clear();
    }
    void TearDown() override
    {
        for (Form* f : Forms.lastToFirst())
            f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void press(QKeyCombination key)
    {
        // Sends the key to the main window, then runs the event loop so shortcut handlers have
        // fired before the test reads clicks.
        QTest::keyClick(main.windowIfLoaded(), key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
    }
    testing_support::FakeServices fakes;
    SampleMainForm& main = MDIMuestra();
    MenuBar* menus = nullptr;
};

// Sets the text directly, as a module setting an item's caption would, so the separator rule is
// exercised on each change.
void setCaption(QAction* item, const char* caption) { item->setText(QString::fromUtf8(caption)); }

} // namespace

TEST_F(MenusTest, TitlesAndItemsAreIndexedArraysReachableByName)
{
    EXPECT_EQ(menus->titleCount(), 3);
    EXPECT_EQ(menus->itemCount(QStringLiteral("MnuEdicion")), 4);
    EXPECT_EQ(menus->title(2)->text(), QStringLiteral("&Edicion"));
    EXPECT_TRUE(menus->item(QStringLiteral("MnuEdicion"), 3)->isSeparator());
    // The generic helpers reach them like any control.
    EXPECT_EQ(control<QAction>(main, "MnuCabecera", 2), menus->title(2));
    EXPECT_EQ(control<QAction>(main, "MnuEdicion", 4), menus->item(QStringLiteral("MnuEdicion"), 4));
    // Titles stay in index order whatever order they are added in.
    menus->addTitle(5, QStringLiteral("A&ccesorios"), QStringLiteral("MnuAccesorios"));
    QStringList order;
    for (QAction* a : menus->bar()->actions())
        order << a->objectName();
    // Titles carry indices 1, 2 and 7 under MnuCabecera, so there are three titles, and the new
    // title 5 lands between 2 and 7.
    EXPECT_EQ(order, (QStringList{"MnuCabecera(1)", "MnuCabecera(2)", "MnuCabecera(5)", "MnuCabecera(7)"}));
}

TEST_F(MenusTest, ACaptionOfADashIsASeparatorWheneverItIsSet)
{
    // Captions set at run time, as each module sets its own items.
    QAction* buscar = menus->item(QStringLiteral("MnuEdicion"), 4);
    QAction* raya = menus->item(QStringLiteral("MnuEdicion"), 3);
    setCaption(buscar, "-");
    EXPECT_TRUE(buscar->isSeparator());
    // A bare line: styles would write a separator's text on it.
    EXPECT_TRUE(buscar->text().isEmpty());
    EXPECT_TRUE(raya->text().isEmpty());
    setCaption(buscar, "-");
    EXPECT_TRUE(buscar->isSeparator());
    setCaption(raya, "Ver Resumen de Hoy.");
    EXPECT_FALSE(raya->isSeparator());
    EXPECT_EQ(raya->text(), QStringLiteral("Ver Resumen de Hoy."));
    setCaption(buscar, "Buscar");
    EXPECT_FALSE(buscar->isSeparator());

    // A separator is never a command: picking it runs nothing.
    setCaption(buscar, "-");
    // trigger returns false for a separator and logs no click.
    EXPECT_FALSE(menus->trigger(QStringLiteral("MnuEdicion"), 4));
    EXPECT_TRUE(main.clicks.isEmpty());
}

TEST_F(MenusTest, AShortcutFiresOnlyWhileItsTitleAndItemAreOpen)
{
    struct Case {
        const char* what;
        std::function<void(MenuBar*)> change;
        bool fires;
    };
    // Each case starts with titles 1 and 2 and item MnuEdicion 1 enabled and visible. It applies
    // one change, then presses F2, which the all-open case shows is that item's shortcut.
    const Case cases[] = {
        {"all open", [](MenuBar*) {}, true},
        {"title disabled", [](MenuBar* m) { setEnabled(m->title(2), false); }, false},
        {"title hidden", [](MenuBar* m) { m->title(2)->setVisible(false); }, false},
        {"item disabled", [](MenuBar* m) { m->item("MnuEdicion", 1)->setEnabled(false); }, false},
        {"item hidden", [](MenuBar* m) { setVisible(m->item("MnuEdicion", 1), false); }, false},
        {"other title disabled", [](MenuBar* m) { m->title(1)->setEnabled(false); }, true},
        {"title hidden then shown",
         [](MenuBar* m) {
             m->title(2)->setVisible(false);
             m->title(2)->setVisible(true);
         },
         true},
    };
    for (const Case& c : cases) {
        for (int t : {1, 2}) {
            menus->title(t)->setEnabled(true);
            menus->title(t)->setVisible(true);
        }
        menus->item("MnuEdicion", 1)->setEnabled(true);
        menus->item("MnuEdicion", 1)->setVisible(true);
        main.clicks.clear();
        c.change(menus);
        press(Qt::Key_F2);
        // The shortcut fires only while title 2 and item 1 are both open. Title 1's state does not
        // matter, and a title shown again works again.
        EXPECT_EQ(main.clicks, c.fires ? QStringList{"MnuEdicion(1)"} : QStringList{}) << c.what;
    }
}

TEST_F(MenusTest, CtrlShortcutsAndTriggerByName)
{
    press(Qt::CTRL | Qt::Key_F1);
    press(Qt::CTRL | Qt::Key_S);
    // Ctrl+F1 reaches item 1 and Ctrl+S reaches item 3 of MnuArchivo.
    EXPECT_EQ(main.clicks, (QStringList{"MnuArchivo(1)", "MnuArchivo(3)"}));
    main.clicks.clear();
    EXPECT_TRUE(menus->trigger("MnuEdicion", 4));
    menus->item("MnuEdicion", 4)->setEnabled(false);
    // A disabled item refuses trigger by name, so only the first call logs.
    EXPECT_FALSE(menus->trigger("MnuEdicion", 4));
    EXPECT_EQ(main.clicks, QStringList{"MnuEdicion(4)"});
}

TEST_F(MenusTest, PopupOfATitleOnlyWhileItIsEnabled)
{
    QMenu* shown = menus->popup(1, QPoint(40, 40));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown->isVisible(); }, 2000));
    shown->close();
    menus->title(1)->setEnabled(false);
    // popup returns the menu it shows, or nullptr when its title is disabled.
    EXPECT_EQ(menus->popup(1, QPoint(40, 40)), nullptr);
}

TEST_F(MenusTest, WindowListShowsTheOpenChildrenAndActivatesTheChosenOne)
{
    SampleForm one(QStringLiteral("FrmUno"));
    SampleForm two(QStringLiteral("FrmDos"));
    for (SampleForm* f : {&one, &two}) {
        f->setKind(Form::Kind::MdiChild);
        f->setCaption(f->Name());
        f->Show();
    }
    QMenu* list = menus->menu(7);
    // Emitting aboutToShow rebuilds the list as opening the menu would. Entries carry the
    // windowListEntry property and are numbered in load order.
    emit list->aboutToShow();
    QStringList captions;
    QAction* first = nullptr;
    for (QAction* a : list->actions())
        if (a->property("windowListEntry").toBool()) {
            captions << a->text();
            if (!first)
                first = a;
        }
    EXPECT_EQ(captions, (QStringList{"&1 FrmUno", "&2 FrmDos"}));
    ASSERT_NE(first, nullptr);
    first->trigger();
    EXPECT_EQ(main.mdiArea()->activeSubWindow(), one.subWindow());
    EXPECT_TRUE(main.clicks.isEmpty()); // window entries are not program commands

    // After two unloads, rebuilding the list leaves a single entry.
    two.Unload();
    emit list->aboutToShow();
    int entries = 0;
    for (QAction* a : list->actions())
        entries += a->property("windowListEntry").toBool();
    EXPECT_EQ(entries, 1);
}
