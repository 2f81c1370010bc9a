#pragma once
// A list in report mode: columns with titles and widths in twips, items
// numbered from 1 with an optional unique key, a small icon from an image
// list and sub-item texts.
#include "platform/widgets/imagelist.h"

#include <QPointer>
#include <QTreeWidget>

namespace platform {

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    void setSmallIcons(ImageList* list) { icons_ = list; }
    int AddColumn(const QString& title, int widthTwips = 1440, int alignment = 0); // 0 left, 1 right, 2 centre
    int ColumnCount() const { return columnCount(); }
    void ClearColumns();

    // Returns the item's number; a key already in use raises WidgetError 35602.
    int AddItem(const QString& text, const QString& key = QString(), int smallIcon = 0);
    int ListCount() const { return topLevelItemCount(); }
    void setSubItem(int index, int sub, const QString& text); // sub 1.. = columns 1..
    QString SubItem(int index, int sub) const;
    QString ItemText(int index) const { return SubItem(index, 0); }
    QString ItemKey(int index) const;
    // The item's picture, as its index in the small-icon list (0: none).
    int SmallIcon(int index) const;
    int indexOfKey(const QString& key) const; // 0 when absent
    void RemoveItem(int index);
    void ClearItems();
    int SelectedItem() const; // 0 when none
    void setSelectedItem(int index);

signals:
    void ItemClick(int index);
    void DblClick();

private:
    QTreeWidgetItem* item(int index) const;
    QPointer<ImageList> icons_;
};

} // namespace platform
