#pragma once
// A toolbar in the classic style: buttons numbered from 1 in the order they
// were added, separators included, so code can address them by number.
// Styles: push, check, button group (one pressed per run of adjacent group
// buttons), separator, drop-down with a numbered menu. Value (pressed) is a
// look only: setting it from code never emits ButtonClick.
#include "platform/widgets/imagelist.h"

#include <QPointer>
#include <QToolBar>
#include <vector>

class QToolButton;
class QMenu;

namespace platform {


enum ToolbarButtonStyle {
    tbrDefault = 0,
    tbrCheck = 1,
    tbrButtonGroup = 2,
    tbrSeparator = 3,
    tbrPlaceholder = 4,
    tbrDropdown = 5
};

enum ToolbarTextAlign { tbrTextAlignBottom = 0, tbrTextAlignRight = 1 };

class Toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);

    void setImageList(ImageList* list);
    ImageList* imageList() const { return images_; }
    // Where captions go relative to the picture.
    void setTextAlignment(int align);
    int TextAlignment() const { return textAlign_; }
    // Captions padded with blanks (to size the old control's buttons alike)
    // show without them; ButtonCaption still gives the caption as set.
    void setCaptionsTrimmed(bool on);

    // Appends a button and returns its number (1-based).
    int AddButton(int style = tbrDefault, int image = 0, const QString& caption = QString(),
                  const QString& toolTip = QString());
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }

    // Per-button properties; a number outside 1..ButtonCount raises
    // WidgetError 35600.
    int ButtonStyle(int index) const;
    void setButtonStyle(int index, int style);
    int ButtonImage(int index) const;
    void setButtonImage(int index, int image);
    QString ButtonCaption(int index) const;
    void setButtonCaption(int index, const QString& caption);
    QString ButtonToolTip(int index) const;
    void setButtonToolTip(int index, const QString& text);
    bool ButtonEnabled(int index) const;
    void setButtonEnabled(int index, bool enabled);
    bool ButtonVisible(int index) const;
    void setButtonVisible(int index, bool visible);
    bool ButtonValue(int index) const;
    void setButtonValue(int index, bool pressed);
    QString ButtonKey(int index) const;
    void setButtonKey(int index, const QString& key);
    // Number of the button with this key, 0 when none has it.
    int buttonByKey(const QString& key) const;

    // Drop-down menus: items numbered from 1 in the order added.
    int AddButtonMenu(int index, const QString& text);
    int ButtonMenuCount(int index) const;
    QString ButtonMenuText(int index, int menuIndex) const;
    void setButtonMenuText(int index, int menuIndex, const QString& text);
    void setButtonMenuEnabled(int index, int menuIndex, bool enabled);
    void setButtonMenuVisible(int index, int menuIndex, bool visible);

    // The widget that shows a button (null for a separator); for tests and
    // for placing pop-ups under a button.
    QToolButton* buttonWidget(int index) const;
    QMenu* buttonMenu(int index) const;

signals:
    void ButtonClick(int index);
    void ButtonMenuClick(int index, int menuIndex);

private:
    struct Button {
        int style = tbrDefault;
        int image = 0;
        QString caption, toolTip, key;
        bool enabled = true, visible = true, value = false;
        QToolButton* tool = nullptr;
        QAction* toolAction = nullptr;
        QAction* separator = nullptr;
        QMenu* menu = nullptr;
    };
    Button& at(int index);
    const Button& at(int index) const;
    void refresh(int index);
    void userClicked(int index);
    void releaseGroupRun(int index);

    std::vector<Button> buttons_;
    QPointer<ImageList> images_;
    int textAlign_ = tbrTextAlignBottom;
    bool trimCaptions_ = false;
};

} // namespace platform
