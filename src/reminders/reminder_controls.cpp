/*
 * Makes and styles the reminder windows' shared controls: a hidden picture holder, text and
 * background palette colours, a least-size guard for resize handlers, and the read-only total
 * boxes.
 */
#include "reminders/reminder_controls.h"

#include "platform/widgets/fitting_line_edit.h"
#include "platform/widgets/picturebox.h"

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
    // An invalid colour, which is the default argument, leaves the background roles as they were.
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
    // adjusting stays raised while setWidth and setHeight run, so the resize they cause, coming
    // back here, returns false instead of recursing. The result is true even when no side had to
    // grow.
    adjusting = true;
    if (form.Width() < minWidth)
        form.setWidth(minWidth);
    if (form.Height() < minHeight)
        form.setHeight(minHeight);
    adjusting = false;
    return true;
}

QLineEdit* createTotalBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                          const QFont& face)
{
    auto* box = new platform::FittingLineEdit(QString(), parent);
    box->setObjectName(QString::fromUtf8(name));
    // The position and size arrive in twips and are converted by tw.
    box->setGeometry(platform::tw(left, top, width, height));
    box->setFrame(false);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(face);
    return box;
}
