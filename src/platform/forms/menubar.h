#pragma once
// Menus as indexed control arrays. Titles form one array (for example
// "MnuCabecera(1)".."MnuCabecera(7)"), each title's items another
// ("MnuEdicion(1)"..). Every title and item is a QAction named that way, so
// the generic control helpers (controls.h) reach them by name too.
//
// A shortcut never fires while its item is disabled or hidden, nor while its
// title is disabled or hidden; the bar keeps that true whatever way the
// flags were changed.
#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class MenuBar : public QObject {
    Q_OBJECT
public:
    // Builds a QMenuBar into `window` (set with QMainWindow-less layouts by
    // the caller via bar()).
    explicit MenuBar(QWidget* window, const QString& titleArray = QStringLiteral("MnuCabecera"));
    ~MenuBar() override;

    QMenuBar* bar() const { return m_bar; }
    QString titleArray() const { return m_titleArray; }

    // Titles appear in index order. itemArray names the title's items.
    QAction* addTitle(int index, const QString& caption, const QString& itemArray);
    // A caption "-" makes a separator, now or whenever it is set later.
    QAction* addItem(int title, int index, const QString& caption, const QKeySequence& shortcut = QKeySequence());
    // A submenu under an item of a title, returned so it can be filled.
    QMenu* addSubmenu(int title, int index, const QString& caption, const QString& itemArray);

    QAction* title(int index) const;
    QAction* item(const QString& itemArray, int index) const;
    QMenu* menu(int title) const;
    // Number of titles; the number of items of an array.
    int titleCount() const { return static_cast<int>(m_titles.size()); }
    int itemCount(const QString& itemArray) const;

    // The title whose menu lists the open MDI children ("Ventana").
    void setWindowListTitle(int title);

    // Pops a title's menu up at a point (the pointer by default); nothing
    // happens while the title is disabled. Returns the menu shown.
    QMenu* popup(int title, const QPoint& globalPos);
    QMenu* popup(int title);

    // Runs an item as a click would, if it is enabled and visible.
    bool trigger(const QString& itemArray, int index);

    void setHandler(std::function<void(const QString& itemArray, int index)> handler) { m_handler = std::move(handler); }

    // Shows this bar in another window in place of that window's own bar:
    // an MDI child's menus take over the main window's bar while the child
    // is active. Null gives the other window its bar back and takes this
    // one home, hidden. The other window's bar keeps all its states.
    void showInPlaceOf(QWidget* window);
    QWidget* shownIn() const { return m_host; }

signals:
    void clicked(const QString& itemArray, int index);

private:
    struct Entry {
        QPointer<QAction> action;
        QKeySequence shortcut;
        int title = 0;
    };
    void refreshShortcuts(int title);
    void fillWindowList(QMenu* menu);
    void onTriggered(QAction* action);

    QMenuBar* m_bar;
    QPointer<QWidget> m_home;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_replaced;
    QString m_titleArray;
    QMap<int, QPointer<QMenu>> m_titles;
    QMap<int, QString> m_itemArrays;
    QMap<QString, Entry> m_entries; // by element name
    int m_windowListTitle = 0;
    std::function<void(const QString&, int)> m_handler;
};

// An item whose caption is "-" shows as a separator line, whenever and
// however the caption is set; any other caption makes it an item again.
// Every item of a MenuBar does this; other menus ask for it here.
void keepSeparatorCaption(QAction* action);

} // namespace platform
