#include "reminders/reminder_controls.h"

#include <QPalette>

void setControlColours(QWidget* control, const QColor& text, const QColor& background)
{
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    if (background.isValid()) {
        p.setColor(QPalette::Base, background);
        p.setColor(QPalette::Window, background);
    }
    control->setPalette(p);
}

bool keepLeastSize(platform::Form& form, int minWidth, int minHeight, int previousWidth, bool& adjusting)
{
    if (form.WindowState() == platform::vbMinimized || adjusting || previousWidth == 0)
        return false;
    adjusting = true;
    if (form.Width() < minWidth)
        form.setWidth(minWidth);
    if (form.Height() < minHeight)
        form.setHeight(minHeight);
    adjusting = false;
    return true;
}
