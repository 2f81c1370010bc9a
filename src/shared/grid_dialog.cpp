/*
 * Shared pieces of the grid dialogs. They give a grey window a white boxed panel and put a
 * record-position caption on a data control. A sizer holds the window to a minimum size and shifts
 * the frame and button positions by however much the window grew since remember().
 */
#include "shared/grid_dialog.h"

#include "platform/db/dberror.h"
#include "platform/forms/form.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"

#include <QFrame>
#include <algorithm>

QFrame* createGridDialogPanel(QWidget* window)
{
    platform::fillBackground(window, QColor(224, 224, 224));

    auto* panel = new QFrame(window);
    panel->setObjectName(QStringLiteral("Frame1"));
    panel->setFrameShape(QFrame::Box);
    platform::fillBackground(panel, Qt::white);
    return panel;
}

void showRecordPosition(platform::DataControl* data, const QString& de)
{
    int posicion = -1;
    int total = 0;
    // Any database error while reading leaves -1 and 0 in place, so the caption reads "<0> … <0>
    // Registros." instead of failing.
    try {
        if (data->Recordset()) {
            posicion = data->Recordset().AbsolutePosition();
            total = data->Recordset().RecordCount();
        }
    } catch (const db::DbError&) {
    }
    data->setCaption(QStringLiteral("<%1> %2 <%3> Registros.").arg(posicion + 1).arg(de).arg(total));
}

void GridDialogSizer::remember(const platform::Form& form)
{
    lastWidth = form.Width();
    lastHeight = form.Height();
}

bool GridDialogSizer::begin(platform::Form& form, int& width, int& height)
{
    // Changes nothing while the window is minimized or a previous begin is still busy; busy is not
    // cleared in this function.
    if (form.WindowState() == platform::vbMinimized || busy)
        return false;
    busy = true;
    width = form.Width();
    height = form.Height();
    if (width < minWidth || height < minHeight) {
        width = std::max(width, minWidth);
        height = std::max(height, minHeight);
        form.Move(form.Left(), form.Top(), width, height);
    }
    // Offsets grow by the change since remember(). For example, a window 100 wider moves
    // frameWidth and buttonLeft by 100.
    frameWidth += width - lastWidth;
    frameTop += height - lastHeight;
    buttonLeft += width - lastWidth;
    return true;
}
