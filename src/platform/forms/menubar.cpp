/*
 * Builds a menu bar whose titles and items are QActions named as control-array elements, kept in
 * index-keyed maps. Each item's declared shortcut is stored in its entry, and refreshShortcuts
 * puts it on the action or takes it off whenever the item or its title changes. Clicks on items
 * reach one handler and the clicked signal through runHandler. The bar can be lent into another
 * window's layout, hiding that window's bar until it is taken back or this object is destroyed.
 */
#include "platform/forms/menubar.h"

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/handler_errors.h"

#include <QAction>
#include <QCursor>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <exception>

namespace platform {

namespace {

constexpr char kDashCaption[] = "platformDashCaption";

void applySeparatorCaption(QAction* action)
{
    if (action->text() == QLatin1String("-")) {
        // Styles write a separator's text on its line: the dash itself must
        // not show. The mark remembers that the empty text stands for "-".
        action->setProperty(kDashCaption, true);
        action->setText(QString());
        action->setSeparator(true);
        return;
    }
    // An empty text is a separator only while the mark from an earlier "-" is set. Any other text
    // clears the mark, so a later empty caption gives a plain item.
    const bool separator = action->text().isEmpty() && action->property(kDashCaption).toBool();
    if (!separator)
        action->setProperty(kDashCaption, false);
    if (action->isSeparator() != separator)
        action->setSeparator(separator);
}

} // namespace

void keepSeparatorCaption(QAction* action)
{
    if (!action)
        return;
    applySeparatorCaption(action);
    // The action is the connection's context, so the lambda never runs after the action is
    // destroyed.
    QObject::connect(action, &QAction::changed, action, [action] { applySeparatorCaption(action); });
}

MenuBar::MenuBar(QWidget* window, const QString& titleArray)
    : QObject(window)
    , m_bar(new QMenuBar(window))
    , m_home(window)
    , m_titleArray(titleArray)
{
    m_bar->setObjectName(QStringLiteral("MenuBar"));
    // A native bar could be moved out of the window by the platform; it must stay a widget so
    // layouts can take it.
    m_bar->setNativeMenuBar(false);
    if (window && window->layout())
        window->layout()->setMenuBar(m_bar);
}

MenuBar::~MenuBar()
{
    // A bar still lent lives in the other window: give that one its own bar
    // back and take this one with us.
    if (!m_host)
        return;
    if (QLayout* layout = m_host->layout(); layout && layout->menuBar() == m_bar)
        layout->setMenuBar(m_replaced);
    if (m_replaced)
        m_replaced->show();
    // When not lent, the bar is a child of the home window and is left to it.
    delete m_bar;
}

void MenuBar::showInPlaceOf(QWidget* window)
{
    if (window == m_host)
        return;
    // The current lending is undone first. The host's own bar goes back only if this bar is still
    // its layout's menu bar, and this bar returns home hidden.
    if (m_host) {
        if (QLayout* layout = m_host->layout(); layout && layout->menuBar() == m_bar)
            layout->setMenuBar(m_replaced);
        if (m_replaced)
            m_replaced->show();
        m_bar->hide();
        m_bar->setParent(m_home);
        m_replaced = nullptr;
        m_host = nullptr;
    }
    QLayout* layout = window ? window->layout() : nullptr;
    // A window without a layout cannot take the bar, so nothing is lent.
    if (!layout)
        return;
    m_host = window;
    // The displaced bar is only hidden, so its actions and states survive until it is restored.
    m_replaced = layout->menuBar();
    m_bar->setParent(window);
    layout->setMenuBar(m_bar);
    if (m_replaced)
        m_replaced->hide();
    m_bar->show();
}

QAction* MenuBar::addTitle(int index, const QString& caption, const QString& itemArray)
{
    // A repeated index returns the existing title; the new caption and itemArray are ignored.
    if (m_titles.contains(index))
        return title(index);
    auto* menu = new QMenu(caption, m_bar);
    menu->setObjectName(itemArray + QStringLiteral("Menu"));
    QAction* action = menu->menuAction();
    action->setObjectName(elementName(m_titleArray, index));
    // Keep the bar in index order whatever order titles are added in.
    QAction* before = nullptr;
    // upperBound finds the first title with a greater index, skipping destroyed menus. With titles
    // 1 and 5 present, title 3 goes before 5; with none later, before stays null and the menu is
    // appended.
    for (auto it = m_titles.upperBound(index); it != m_titles.end(); ++it)
        if (it.value()) {
            before = it.value()->menuAction();
            break;
        }
    m_bar->insertMenu(before, menu);
    m_titles.insert(index, menu);
    m_itemArrays.insert(index, itemArray);
    // Enabling, disabling, showing or hiding a title re-checks the shortcuts of all its items.
    connect(action, &QAction::changed, this, [this, index] { refreshShortcuts(index); });
    connect(menu, &QMenu::triggered, this, &MenuBar::onTriggered);
    return action;
}

QAction* MenuBar::addItem(int titleIndex, int index, const QString& caption, const QKeySequence& shortcut)
{
    QMenu* m = menu(titleIndex);
    if (!m)
        return nullptr;
    const QString array = m_itemArrays.value(titleIndex);
    const QString name = elementName(array, index);
    // A repeated element name returns the existing action; the new caption and shortcut are
    // ignored.
    if (m_entries.contains(name))
        return m_entries.value(name).action;
    QAction* action = m->addAction(caption);
    keepSeparatorCaption(action);
    action->setObjectName(name);
    action->setShortcutContext(Qt::WindowShortcut);
    // The shortcut is kept in the entry rather than set directly, so refreshShortcuts alone
    // decides whether the action carries it.
    m_entries.insert(name, Entry{action, shortcut, titleIndex});
    connect(action, &QAction::changed, this, [this, titleIndex] { refreshShortcuts(titleIndex); });
    refreshShortcuts(titleIndex);
    return action;
}

QMenu* MenuBar::addSubmenu(int titleIndex, int index, const QString& caption, const QString& itemArray)
{
    QMenu* m = menu(titleIndex);
    if (!m)
        return nullptr;
    auto* sub = m->addMenu(caption);
    sub->setObjectName(itemArray + QStringLiteral("Menu"));
    QAction* action = sub->menuAction();
    action->setObjectName(elementName(m_itemArrays.value(titleIndex), index));
    // The entry has no shortcut, so refreshShortcuts skips it, but item() and itemCount still find
    // it.
    m_entries.insert(action->objectName(), Entry{action, QKeySequence(), titleIndex});
    connect(sub, &QMenu::triggered, this, &MenuBar::onTriggered);
    return sub;
}

QAction* MenuBar::title(int index) const
{
    const QMenu* m = m_titles.value(index);
    return m ? m->menuAction() : nullptr;
}

QAction* MenuBar::item(const QString& itemArray, int index) const
{
    return m_entries.value(elementName(itemArray, index)).action;
}

QMenu* MenuBar::menu(int titleIndex) const { return m_titles.value(titleIndex); }

int MenuBar::itemCount(const QString& itemArray) const
{
    int count = 0;
    // Every entry of the bar is scanned and its array name compared, so the cost grows with the
    // whole bar.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it.value().action && arrayNameOf(it.value().action) == itemArray)
            ++count;
    return count;
}

void MenuBar::refreshShortcuts(int titleIndex)
{
    const QAction* t = title(titleIndex);
    const bool titleOpen = t && t->isEnabled() && t->isVisible();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        Entry& e = it.value();
        // Items of other titles, destroyed actions and items without a shortcut are left as they
        // are.
        if (e.title != titleIndex || !e.action || e.shortcut.isEmpty())
            continue;
        // A disabled item keeps its shortcut on show (Qt will not fire it);
        // a hidden one, or any under a closed title, loses it.
        const QKeySequence wanted = titleOpen && e.action->isVisible() ? e.shortcut : QKeySequence();
        if (e.action->shortcut() != wanted) {
            // setShortcut emits changed, whose connection would call refreshShortcuts again while
            // this loop is running.
            const QSignalBlocker block(e.action);
            e.action->setShortcut(wanted);
        }
    }
}

void MenuBar::setWindowListTitle(int titleIndex)
{
    m_windowListTitle = titleIndex;
    if (QMenu* m = menu(titleIndex))
        connect(m, &QMenu::aboutToShow, this, [this, m] { fillWindowList(m); });
}

void MenuBar::fillWindowList(QMenu* m)
{
    // Entries from the previous showing carry the property and are removed first, so repeated
    // showings do not pile up.
    for (QAction* a : m->actions())
        if (a->property("windowListEntry").toBool())
            delete a;
    Form* parent = mdiParentForm();
    QMdiArea* area = parent ? parent->mdiArea() : nullptr;
    if (!area)
        return;
    int n = 0;
    // Children are listed in creation order, and hidden ones are skipped without using a number.
    // With A hidden and then B and C, the entries read "&1 B" and "&2 C".
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isHidden())
            continue;
        ++n;
        QAction* a = m->addAction(QStringLiteral("&%1 %2").arg(n).arg(sub->widget()->windowTitle()));
        a->setProperty("windowListEntry", true);
        a->setCheckable(true);
        a->setChecked(sub == area->activeSubWindow());
        // The guarded pointer makes a click do nothing if that child closed after the list was
        // filled.
        QPointer<QMdiSubWindow> target = sub;
        connect(a, &QAction::triggered, area, [area, target] {
            if (target)
                area->setActiveSubWindow(target);
        });
    }
}

QMenu* MenuBar::popup(int titleIndex, const QPoint& globalPos)
{
    QMenu* m = menu(titleIndex);
    if (!m || !m->menuAction()->isEnabled())
        return nullptr;
    m->popup(globalPos);
    return m;
}

QMenu* MenuBar::popup(int titleIndex) { return popup(titleIndex, QCursor::pos()); }

bool MenuBar::trigger(const QString& itemArray, int index)
{
    QAction* a = item(itemArray, index);
    if (!a || !a->isEnabled() || !a->isVisible() || a->isSeparator())
        return false;
    a->trigger();
    return true;
}

void MenuBar::onTriggered(QAction* action)
{
    if (!action || action->property("windowListEntry").toBool())
        return;
    // Only our own items; a submenu's triggers also reach its parent menu.
    if (!m_entries.contains(action->objectName()) || sender() != action->parent())
        return;
    const QString array = arrayNameOf(action);
    const int index = indexOf(action);
    // An error thrown by the handler is reported against the home window instead of unwinding into
    // the event loop. In that case clicked is not emitted.
    runHandler(m_home, [&] {
        if (m_handler)
            m_handler(array, index);
        emit clicked(array, index);
    });
}

} // namespace platform
