#pragma once
// A form is an object that outlives its window. Load builds the window and
// its controls (createControls, then Form_Load); Unload destroys them while
// the object and its members stay, so values a caller set before showing the
// form are still there the next time. Lifecycle events are virtual methods
// with their classic names; forms override what they handle.
#include <QObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QAbstractButton>
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

namespace platform {

class FormWindow;

// Why a form is being unloaded, as Form_QueryUnload receives it.
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3, vbFormMDIForm = 4 };
enum ShowMode { vbModeless = 0, vbModal = 1 };
enum WindowStateValue { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

class Form : public QObject {
    Q_OBJECT
public:
    enum class Kind { TopLevel, MdiChild, ToolWindow };
    enum class Border { None, Fixed, Sizable };

    explicit Form(const QString& name, QObject* parent = nullptr);
    ~Form() override;

    QString Name() const { return objectName(); }

    // --- Declaration, normally in the constructor -------------------------
    void setKind(Kind kind);
    Kind kind() const { return m_kind; }
    // A Fixed window keeps the size the program gives it: the user can
    // neither resize nor maximise it.
    void setBorder(Border border);
    // The window holds the MDI area whose children are the MdiChild forms.
    void setMdiParent(bool on);
    // The caption's minimise and maximise boxes of a sizable window (both
    // on by default); the window can still be minimised from code.
    void setMinButton(bool on);
    void setMaxButton(bool on);
    bool isMdiParent() const { return m_isMdiParent; }
    void setDesignSize(int widthTwips, int heightTwips);
    void setMinimumSizeTwips(int widthTwips, int heightTwips);
    void setStartCentered(bool on) { m_centered = on; }

    // --- Lifecycle ---------------------------------------------------------
    bool IsLoaded() const { return !m_window.isNull(); }
    void Load();
    // Loads when needed, shows and activates. Modal shows return once the
    // form is hidden or unloaded; they run through the dialog seam.
    void Show(int modal = vbModeless);
    void Hide();
    // False when Form_QueryUnload or Form_Unload cancelled, or while a box or
    // modal dialog shown from this form runs (see ModalScope). Safe from the
    // form's own handlers: the window is destroyed after the handler returns.
    bool Unload(int mode = vbFormCode);
    void Refresh();
    // Makes this the active form (brings its window or MDI child forward).
    void SetFocus();

    // The window, loading the form (hidden) when it is not loaded.
    QWidget* window();
    QWidget* windowIfLoaded() const;
    // What the user sees as the form's frame: the MDI sub-window for a child.
    QWidget* frame() const;
    QMdiArea* mdiArea() const;
    QMdiSubWindow* subWindow() const;

    bool Visible() const;
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // Geometry of the frame, in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width = -1, int height = -1);
    // Client area, in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;
    int WindowState() const;
    void setWindowState(int state);

    // Switching keeps the window where it is and shown. A child window of
    // the MDI parent that stays on top stays in front of its siblings, and
    // comes forward when the child in front of it goes.
    void setAlwaysOnTop(bool on);
    bool isAlwaysOnTop() const { return m_onTop; }
    // A top-level window that Show brings to the front without taking the
    // activation (and so the keys) from the window the user works in; it
    // becomes active once the user clicks into it.
    void setShowWithoutActivating(bool on);
    // A window that keeps working while another window's box or dialog is
    // open (the alarm), and so may close under it: no box or dialog is
    // ever opened over it, since its closing would take the box with it.
    void setWorksOverBoxes(bool on) { m_worksOverBoxes = on; }
    bool worksOverBoxes() const { return m_worksOverBoxes; }

    // --- Keys -------------------------------------------------------------
    // Enter clicks the default button, Esc the cancel button, wherever the
    // focus is, once key preview and the focused control's KeyDown handlers
    // have let the key go on (see control_keys.h). Enter on another button
    // presses that button; in a multi-line box Enter presses the default
    // button too, and Ctrl+Enter is the new line there.
    void setDefaultButton(QAbstractButton* button);
    void setCancelButton(QAbstractButton* button);
    QAbstractButton* defaultButton() const { return m_default; }
    QAbstractButton* cancelButton() const { return m_cancel; }
    // With key preview the form's Form_KeyDown/Form_KeyPress see keys first.
    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool KeyPreview() const { return m_keyPreview; }
    // Tab and Shift+Tab go through the controls as they stand on the screen
    // (screen_tab_order.h) rather than in the order they were made, and
    // leave a multi-line box as they leave any other. Set before Load.
    void setTabOnScreen(bool on) { m_tabOnScreen = on; }
    bool tabOnScreen() const { return m_tabOnScreen; }

    // --- Controls ---------------------------------------------------------
    // By objectName; loads the form hidden when it is not loaded. nullptr
    // when the form has no such control.
    QObject* findControl(const QString& name);

    // Used by the activation tracker and the window; not for program code.
    void fireActivate();
    void fireDeactivate();
    bool handleKeyPress(QWidget* receiver, class QKeyEvent* event);
    void handleClose();
    void handleResize();

signals:
    void loaded();
    void shown();
    void hidden();
    void unloaded();

protected:
    // Builds the controls into a fresh window, before Form_Load.
    virtual void createControls(QWidget* window);
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { Q_UNUSED(cancel); Q_UNUSED(unloadMode); }
    virtual void Form_Unload(int& cancel) { Q_UNUSED(cancel); }
    // keyCode and keyAscii set to 0 swallow the key.
    virtual void Form_KeyDown(int& keyCode, int shift) { Q_UNUSED(keyCode); Q_UNUSED(shift); }
    virtual void Form_KeyPress(int& keyAscii) { Q_UNUSED(keyAscii); }

private:
    void applyWindowFlags();
    void applyFixedSize();
    void placeOnFirstShow();
    bool writeBoundData();
    bool pressDefaultOrCancel(QWidget* receiver, const class QKeyEvent* event);
    bool unloadChildren();
    void stopWatchingControls(QWidget* root);

    friend class ModalScope;
    friend class KeepLoaded;
    int m_modalDepth = 0; // boxes, modal dialogs and work in progress holding this form

    Kind m_kind = Kind::TopLevel;
    Border m_border = Border::Sizable;
    bool m_isMdiParent = false;
    bool m_centered = false;
    bool m_onTop = false;
    bool m_showWithoutActivating = false;
    bool m_worksOverBoxes = false;
    bool m_minButton = true;
    bool m_maxButton = true;
    bool m_keyPreview = false;
    bool m_tabOnScreen = false;
    bool m_inLoad = false;
    bool m_placed = false;
    int m_designW = 0, m_designH = 0, m_minW = 0, m_minH = 0;
    QString m_caption;
    QPointer<FormWindow> m_window;
    QPointer<QMdiSubWindow> m_sub;
    QPointer<QMdiArea> m_area;
    QPointer<QAbstractButton> m_default;
    QPointer<QAbstractButton> m_cancel;
};

// The loaded form that owns a widget: the nearest form window above it, not
// looking past another window (a box parented on a form is not part of it).
Form* formOf(const QWidget* widget);

// Held while a message box, input box, common dialog or modal form runs. The
// forms the user was working in (the active window's form and its current
// MDI child) and the form of the window the box sits on (`parent`) refuse
// to unload meanwhile: the box sits on that window, and the handler that
// opened it carries on with their controls once it closes. `shown` is the
// modal form being run, which may of course unload itself.
class ModalScope {
public:
    explicit ModalScope(const Form* shown = nullptr, QWidget* parent = nullptr);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    void holdWindow(QWidget* window, const Form* shown);
    void hold(Form* form, const Form* shown);
    QList<QPointer<Form>> m_forms;
};

// Held while work of a form goes on across the event loop (an export that
// lets the windows repaint and the clock tick as it writes): the form
// refuses to unload meanwhile, as under its boxes, since the work still
// reads its controls.
class KeepLoaded {
public:
    explicit KeepLoaded(Form* form);
    ~KeepLoaded();
    KeepLoaded(const KeepLoaded&) = delete;
    KeepLoaded& operator=(const KeepLoaded&) = delete;

private:
    QPointer<Form> m_form;
};
// A modal dialog about to be shown comes in front of the windows that stay
// on top (pop-ups, notes) while any is shown: a modal dialog
// hidden under one would block every window with no way to reach it. True
// when the dialog was so marked.
bool keepInFrontOfOnTopWindows(QWidget* dialog);

// The MDI parent that children open in; set when such a form loads.
Form* mdiParentForm();

} // namespace platform
