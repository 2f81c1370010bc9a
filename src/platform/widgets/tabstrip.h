#pragma once
// A strip of tabs that only tells which tab is chosen; the form shows the
// matching frame itself. Tabs are numbered from 1.
#include <QTabBar>

namespace platform {

class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);
    int AddTab(const QString& caption, const QString& toolTip = QString());
    int TabCount() const { return count(); }
    QString TabCaption(int index) const;
    // Selecting from code emits Click too, as a user's choice does, so the
    // form's handler shows the matching frame either way.
    int SelectedItem() const { return currentIndex() + 1; }
    void setSelectedItem(int index);

signals:
    void Click();

private:
    bool fromCode_ = false;
};

} // namespace platform
