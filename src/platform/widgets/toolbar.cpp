/*
 * Keeps one Button record per number and drives real Qt widgets from it. Each record owns a
 * QToolButton added through a bar action, plus its own separator action placed just before it; the
 * style decides which of the two shows. Every setter stores into the record and then calls
 * refresh, so refresh alone decides how a button looks. Numbers are 1-based positions in buttons_,
 * checked by at, which throws WidgetError. User clicks pass through userClicked, which updates the
 * pressed value for check and group buttons before emitting ButtonClick; setButtonValue changes it
 * silently.
 */
#include "platform/widgets/toolbar.h"

#include "platform/widgets/imagelist.h"
#include "platform/widgets/widgeterror.h"

#include <QMenu>
#include <QToolButton>

namespace platform {

Toolbar::Toolbar(QWidget* parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    // Icons are 16 by 16 until an image list gives its own size.
    setIconSize(QSize(16, 16));
}

void Toolbar::setImageList(ImageList* list)
{
    // images_ is a QPointer, so if the list is destroyed refresh sees null and shows no icon. A
    // null list keeps the last icon size.
    images_ = list;
    if (list)
        setIconSize(QSize(list->ImageSize(), list->ImageSize()));
    // Every button is refreshed so icons and caption layouts follow the new list.
    for (int i = 1; i <= ButtonCount(); ++i)
        refresh(i);
}

void Toolbar::setTextAlignment(int align)
{
    // Any value other than right counts as bottom, so 7 gives tbrTextAlignBottom.
    textAlign_ = align == tbrTextAlignRight ? tbrTextAlignRight : tbrTextAlignBottom;
    for (int i = 1; i <= ButtonCount(); ++i)
        refresh(i);
}

void Toolbar::setCaptionsTrimmed(bool on)
{
    trimCaptions_ = on;
    for (int i = 1; i <= ButtonCount(); ++i)
        refresh(i);
}

Toolbar::Button& Toolbar::at(int index)
{
    // Valid numbers run from 1 to ButtonCount; 0, negatives and anything past the end throw.
    if (index < 1 || index > ButtonCount())
        throw WidgetError(ErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return buttons_[index - 1];
}

const Toolbar::Button& Toolbar::at(int index) const
{
    // The const lookup shares the same bounds check and error; nothing is changed through the
    // cast.
    return const_cast<Toolbar*>(this)->at(index);
}

int Toolbar::AddButton(int style, int image, const QString& caption, const QString& toolTip)
{
    Button b;
    b.image = image;
    b.caption = caption;
    b.toolTip = toolTip;
    // Made without a parent: the bar takes it through an action, which
    // first takes the button out of the window it is in, walking every
    // widget of that window (the main window, for a bar of a module form)
    // to part the button's own from the rest.
    b.tool = new QToolButton;
    b.tool->setCursor(Qt::PointingHandCursor);
    b.tool->setAutoRaise(true);
    // addWidget returns the action that shows or hides the widget inside the bar; refresh toggles
    // it.
    b.toolAction = addWidget(b.tool);
    // Each button has a separator just before it, shown only for the separator style, so changing
    // style swaps what shows without moving anything.
    b.separator = insertSeparator(b.toolAction);
    buttons_.push_back(b);
    // The number is taken after push_back and captured by value; it stays right because buttons
    // are only ever appended here.
    const int index = ButtonCount();
    connect(b.tool, &QToolButton::clicked, this, [this, index] { userClicked(index); });
    // setButtonStyle maps placeholder to default and runs the button's first refresh.
    setButtonStyle(index, style);
    return index;
}

void Toolbar::refresh(int index)
{
    Button& b = at(index);
    // Separator style shows the separator and hides the button; visible set to false hides both.
    const bool separator = b.style == tbrSeparator;
    b.separator->setVisible(separator && b.visible);
    b.toolAction->setVisible(!separator && b.visible);
    // The bar's layout applies the action's visibility only when it next
    // lays out; the widget follows at once so code sees the change now.
    b.tool->setVisible(!separator && b.visible);
    if (separator)
        return;
    QToolButton* t = b.tool;
    t->setEnabled(b.enabled);
    // Trimming applies to the display only; the stored caption is unchanged.
    t->setText(trimCaptions_ ? b.caption.trimmed() : b.caption);
    t->setToolTip(b.toolTip);
    const QIcon icon = images_ ? images_->icon(b.image) : QIcon();
    t->setIcon(icon);
    // No caption shows the icon only; a caption without an icon shows text only; with both, the
    // alignment picks beside or under.
    if (b.caption.isEmpty())
        t->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else if (icon.isNull())
        t->setToolButtonStyle(Qt::ToolButtonTextOnly);
    else
        t->setToolButtonStyle(textAlign_ == tbrTextAlignRight ? Qt::ToolButtonTextBesideIcon
                                                              : Qt::ToolButtonTextUnderIcon);
    // A button of any style whose value is set becomes checkable, so a pressed push button also
    // shows down.
    t->setCheckable(b.style == tbrCheck || b.style == tbrButtonGroup || b.value);
    // Blocking keeps this sync from emitting toggled; the earlier blocking state is restored
    // rather than switched off.
    const bool blocked = t->blockSignals(true);
    t->setChecked(b.value);
    t->blockSignals(blocked);
    if (b.style == tbrDropdown) {
        // The menu is made once, parented to the tool button, so its items survive a change of
        // style away and back.
        if (!b.menu) {
            b.menu = new QMenu(t);
        }
        t->setMenu(b.menu);
        t->setPopupMode(QToolButton::MenuButtonPopup);
    } else {
        // For other styles the menu is only detached, not deleted.
        t->setMenu(nullptr);
        t->setPopupMode(QToolButton::DelayedPopup);
    }
}

int Toolbar::ButtonStyle(int index) const { return at(index).style; }

void Toolbar::setButtonStyle(int index, int style)
{
    // Only values 0 to 5 are accepted; placeholder (4) is stored as default.
    if (style < tbrDefault || style > tbrDropdown)
        throw WidgetError(ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
    Button& b = at(index);
    b.style = style == tbrPlaceholder ? tbrDefault : style;
    // A separator can never stay pressed.
    if (b.style == tbrSeparator)
        b.value = false;
    refresh(index);
}

int Toolbar::ButtonImage(int index) const { return at(index).image; }
void Toolbar::setButtonImage(int index, int image) { at(index).image = image; refresh(index); }
QString Toolbar::ButtonCaption(int index) const { return at(index).caption; }
void Toolbar::setButtonCaption(int index, const QString& c) { at(index).caption = c; refresh(index); }
QString Toolbar::ButtonToolTip(int index) const { return at(index).toolTip; }
void Toolbar::setButtonToolTip(int index, const QString& t) { at(index).toolTip = t; refresh(index); }
bool Toolbar::ButtonEnabled(int index) const { return at(index).enabled; }
void Toolbar::setButtonEnabled(int index, bool e) { at(index).enabled = e; refresh(index); }
bool Toolbar::ButtonVisible(int index) const { return at(index).visible; }
void Toolbar::setButtonVisible(int index, bool v) { at(index).visible = v; refresh(index); }
bool Toolbar::ButtonValue(int index) const { return at(index).value; }
QString Toolbar::ButtonKey(int index) const { return at(index).key; }
// No refresh is needed, since the key is never shown.
void Toolbar::setButtonKey(int index, const QString& key) { at(index).key = key; }

int Toolbar::buttonByKey(const QString& key) const
{
    // An empty key never matches, even buttons without a key; with duplicates the lowest number
    // wins.
    for (int i = 1; i <= ButtonCount(); ++i)
        if (!key.isEmpty() && buttons_[i - 1].key == key)
            return i;
    return 0;
}

void Toolbar::releaseGroupRun(int index)
{
    // A run is the stretch of adjacent group buttons around this one.
    int first = index, last = index;
    // buttons_ is 0-based, so buttons_[first - 2] is the button before first. With buttons 2 to 4
    // grouped and 5 a separator, index 3 gives a run of 2 to 4.
    while (first > 1 && buttons_[first - 2].style == tbrButtonGroup)
        --first;
    while (last < ButtonCount() && buttons_[last].style == tbrButtonGroup)
        ++last;
    // The button that was pressed is left alone; only the others in its run are released and
    // redrawn.
    for (int i = first; i <= last; ++i)
        if (i != index && buttons_[i - 1].value) {
            buttons_[i - 1].value = false;
            refresh(i);
        }
}

void Toolbar::setButtonValue(int index, bool pressed)
{
    Button& b = at(index);
    // Separators ignore values.
    if (b.style == tbrSeparator)
        return;
    b.value = pressed;
    // Only pressing releases the others; clearing a group button can leave its run with none
    // pressed.
    if (pressed && b.style == tbrButtonGroup)
        releaseGroupRun(index);
    refresh(index);
}

void Toolbar::userClicked(int index)
{
    Button& b = at(index);
    if (b.style == tbrButtonGroup) {
        b.value = true; // clicking the pressed one keeps it pressed
        releaseGroupRun(index);
    } else if (b.style == tbrCheck) {
        // Qt has already flipped the check state on click; the record copies it.
        b.value = b.tool->isChecked();
    }
    // For a group button, refresh puts back the checked look that Qt removed on a second click,
    // before the signal goes out.
    refresh(index);
    emit ButtonClick(index);
}

int Toolbar::AddButtonMenu(int index, const QString& text)
{
    Button& b = at(index);
    if (!b.menu)
        b.menu = new QMenu(b.tool);
    QAction* a = b.menu->addAction(text);
    // An item's number is the count after adding it, which is its 1-based position. Items added to
    // a button that is not a drop-down stay hidden until its style becomes one.
    const int menuIndex = static_cast<int>(b.menu->actions().size());
    connect(a, &QAction::triggered, this, [this, index, menuIndex] { emit ButtonMenuClick(index, menuIndex); });
    refresh(index);
    return menuIndex;
}

int Toolbar::ButtonMenuCount(int index) const
{
    const Button& b = at(index);
    return b.menu ? static_cast<int>(b.menu->actions().size()) : 0;
}

static QAction* menuAction(QMenu* menu, int menuIndex)
{
    // A button with no menu raises the same error as an item number out of range.
    if (!menu || menuIndex < 1 || menuIndex > menu->actions().size())
        throw WidgetError(ErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return menu->actions().at(menuIndex - 1);
}

QString Toolbar::ButtonMenuText(int index, int m) const { return menuAction(at(index).menu, m)->text(); }
void Toolbar::setButtonMenuText(int index, int m, const QString& text) { menuAction(at(index).menu, m)->setText(text); }
void Toolbar::setButtonMenuEnabled(int index, int m, bool e) { menuAction(at(index).menu, m)->setEnabled(e); }
void Toolbar::setButtonMenuVisible(int index, int m, bool v) { menuAction(at(index).menu, m)->setVisible(v); }

QToolButton* Toolbar::buttonWidget(int index) const
{
    const Button& b = at(index);
    // Null for a separator, although a hidden widget still exists for it.
    return b.style == tbrSeparator ? nullptr : b.tool;
}

QMenu* Toolbar::buttonMenu(int index) const { return at(index).menu; }

} // namespace platform
