/*
 * Implements the status, progress and cool bars: status panels are sunken labels kept in the order
 * they were added and numbered from 1, with widths converted between twips and the pixels of the
 * bar's own screen; the progress bar checks each value against its current range.
 */
#include "platform/widgets/bars.h"

#include "platform/twips.h"
#include "platform/widgets/widgeterror.h"

#include <QLabel>

namespace platform {

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

int StatusBar::AddPanel(const QString& text, int widthTwips, bool autoSize)
{
    auto* label = new QLabel(text, this);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setContentsMargins(3, 0, 3, 0);
    // Zero or less sets no minimum width, so the panel sizes to its text.
    if (widthTwips > 0)
        label->setMinimumWidth(twipsToPixels(widthTwips, this));
    // Stretch 1 lets an autosized panel take the room left over; 0 keeps a panel at its own width.
    addPermanentWidget(label, autoSize ? 1 : 0);
    panels_.push_back(label);
    return PanelCount();
}

QLabel* StatusBar::panel(int index) const
{
    // Panels are numbered from 1, so index 1 is panels_[0]; 0 or a number past the count throws
    // WidgetError.
    if (index < 1 || index > PanelCount())
        throw WidgetError(ErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return panels_[index - 1];
}

QString StatusBar::PanelText(int index) const { return panel(index)->text(); }
void StatusBar::setPanelText(int index, const QString& text) { panel(index)->setText(text); }
// Reads the label's actual width, which the layout can make larger than the minimum that
// setPanelWidth sets, so the value read back may exceed the one written.
int StatusBar::PanelWidth(int index) const { return pixelsToTwips(panel(index)->width(), this); }
void StatusBar::setPanelWidth(int index, int twips) { panel(index)->setMinimumWidth(twipsToPixels(twips, this)); }
QLabel* StatusBar::panelLabel(int index) const { return panel(index); }

ProgressBar::ProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void ProgressBar::setValue(int v)
{
    // The check uses the current range, so setMin or setMax must come first when the new value
    // lies outside the old range.
    if (v < minimum() || v > maximum())
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    QProgressBar::setValue(v);
}

CoolBar::CoolBar(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
}

} // namespace platform
