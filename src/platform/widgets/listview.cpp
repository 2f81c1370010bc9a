/*
 * A flat, single-selection list of rows built on a QTreeWidget, with rows and columns addressed
 * from 1. Columns are added left to right with widths given in twips. Each row keeps its key and
 * its small-icon number in user roles of its first column. Bad indices and duplicate keys throw
 * WidgetError, and a click reports the clicked row's 1-based index.
 */
#include "platform/widgets/listview.h"

#include "platform/widgets/imagelist.h"
#include "platform/twips.h"
#include "platform/widgets/widgeterror.h"

#include <QHeaderView>

namespace platform {

namespace {
// Past Qt::UserRole, so neither role collides with the text, icon or alignment Qt keeps in column
// 0.
constexpr int KeyRole = Qt::UserRole + 1;
constexpr int IconRole = Qt::UserRole + 2;
}

ListView::ListView(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(0);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* it, int) { emit ItemClick(indexOfTopLevelItem(it) + 1); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

int ListView::AddColumn(const QString& title, int widthTwips, int alignment)
{
    const int c = columnCount();
    setColumnCount(c + 1);
    QTreeWidgetItem* h = headerItem();
    h->setText(c, title);
    // 1 means right, 2 means centred, and any other value means left.
    const Qt::Alignment a = alignment == 1 ? Qt::AlignRight : (alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    h->setTextAlignment(c, a | Qt::AlignVCenter);
    setColumnWidth(c, twipsToPixels(widthTwips, this));
    // The returned number counts from 1, so the first column added returns 1.
    return c + 1;
}

void ListView::ClearColumns()
{
    clear();
    setColumnCount(0);
}

int ListView::AddItem(const QString& text, const QString& key, int smallIcon)
{
    // An empty key is never checked, so any number of rows may have no key; a repeated non-empty
    // key throws before any row is made.
    if (!key.isEmpty() && indexOfKey(key) > 0)
        throw WidgetError(35602, QStringLiteral("Key is not unique in collection"));
    auto* it = new QTreeWidgetItem(this);
    it->setText(0, text);
    it->setData(0, KeyRole, key);
    // Kept even when no picture is shown, so SmallIcon returns the number that was asked for.
    it->setData(0, IconRole, smallIcon);
    if (icons_ && smallIcon > 0)
        it->setIcon(0, icons_->icon(smallIcon));
    // Only columns that exist now copy their header's alignment; column 0 keeps its own.
    for (int c = 1; c < columnCount(); ++c)
        it->setTextAlignment(c, Qt::Alignment(headerItem()->textAlignment(c)));
    return topLevelItemCount();
}

QTreeWidgetItem* ListView::item(int index) const
{
    if (index < 1 || index > topLevelItemCount())
        throw WidgetError(ErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return topLevelItem(index - 1);
}

void ListView::setSubItem(int index, int sub, const QString& text)
{
    // std::max lets sub-item 0, the row's own text, be set before any column exists.
    if (sub < 0 || sub >= std::max(1, columnCount()))
        throw WidgetError(ErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    item(index)->setText(sub, text);
}

QString ListView::SubItem(int index, int sub) const { return item(index)->text(sub); }
QString ListView::ItemKey(int index) const { return item(index)->data(0, KeyRole).toString(); }

int ListView::SmallIcon(int index) const { return item(index)->data(0, IconRole).toInt(); }

int ListView::indexOfKey(const QString& key) const
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->data(0, KeyRole).toString() == key)
            return i + 1;
    // 0 means that no row has this key.
    return 0;
}

void ListView::RemoveItem(int index) { delete item(index); }
void ListView::ClearItems() { clear(); }

int ListView::SelectedItem() const
{
    const QTreeWidgetItem* it = currentItem();
    return it ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(it)) + 1 : 0;
}

void ListView::setSelectedItem(int index)
{
    setCurrentItem(item(index));
}

} // namespace platform
