#include "reminders/reminder_controls.h"

#include "platform/widgets/picturebox.h"

#include <QFontMetrics>
#include <QPalette>

platform::PictureBox* hiddenPicture(QWidget* parent, const QString& name, const QPixmap& picture)
{
    auto* p = new platform::PictureBox(parent);
    p->setObjectName(name);
    p->setPicture(picture);
    p->hide();
    return p;
}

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

void fitTextToWidth(QWidget* box, const QString& text, double puntos)
{
    QFont f = box->font();
    f.setPointSizeF(puntos);
    const int room = box->width() - 6;
    while (f.pointSizeF() > 7 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    box->setFont(f);
}
