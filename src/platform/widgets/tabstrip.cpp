/*
 * Wraps QTabBar with 1-based tab numbers and one Click signal. Click fires when the chosen tab
 * changes, when the chosen tab is clicked again, and when code selects a tab, so the form's
 * handler reacts the same way to each.
 */
#include "platform/widgets/tabstrip.h"

#include "platform/widgets/widgeterror.h"

namespace platform {

TabStrip::TabStrip(QWidget* parent)
    : QTabBar(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &QTabBar::tabBarClicked, this, [this](int i) {
        // Only a click on the chosen tab is reported here, since currentChanged does not fire for
        // it.
        if (i >= 0 && i == currentIndex())
            emit Click(); // clicking the chosen tab again
    });
    connect(this, &QTabBar::currentChanged, this, [this](int i) {
        // -1 comes when the bar has no tabs left.
        if (i >= 0)
            emit Click();
    });
}

int TabStrip::AddTab(const QString& caption, const QString& toolTip)
{
    // Blocked so that the first tab, chosen automatically, emits no Click.
    const bool blocked = blockSignals(true); // adding the first tab selects it
    const int i = addTab(caption);
    setTabToolTip(i, toolTip);
    blockSignals(blocked);
    return i + 1;
}

QString TabStrip::TabCaption(int index) const
{
    if (index < 1 || index > count())
        throw WidgetError(ErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return tabText(index - 1);
}

void TabStrip::setSelectedItem(int index)
{
    if (index < 1 || index > count())
        throw WidgetError(ErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    // Choosing the tab already chosen changes nothing in QTabBar, so Click is emitted directly.
    if (index - 1 == currentIndex())
        emit Click();
    else
        setCurrentIndex(index - 1);
}

} // namespace platform
