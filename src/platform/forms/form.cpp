#include "platform/forms/form.h"
#include "platform/widgets/access_keys.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/richtextbox.h"
#include "platform/widgets/list_boxes.h"
#include "platform/widgets/one_line_text.h"
#include "platform/widgets/whole_text.h"

#include "platform/forms/activation.h"
#include "platform/forms/control_keys.h"
#include "platform/forms/form_window.h"
#include "platform/forms/forms_collection.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen_tab_order.h"
#include "platform/twips.h"
#include "platform/memory_release.h"
#include "platform/services/dialog_service.h"
#include "platform/services/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWindow>
#include <QPushButton>
#include <QTimer>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace platform {
namespace {

QPointer<Form>& mdiParentSlot()
{
    static QPointer<Form> parent;
    return parent;
}

// Handlers are program code: a failure in one is reported, never allowed to
// unwind through Qt's event loop.
template <class F>
void guarded(const Form* form, const char* what, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        qWarning() << form->Name() << what << "failed:" << e.what();
    } catch (...) {
        qWarning() << form->Name() << what << "failed";
    }
}

// Tab goes on from a multi-line box, as from any other box, instead of
// writing a tab character into it.
void tabLeavesTextBoxes(QWidget* window)
{
    for (QTextEdit* t : window->findChildren<QTextEdit*>())
        t->setTabChangesFocus(true);
    for (QPlainTextEdit* t : window->findChildren<QPlainTextEdit*>())
        t->setTabChangesFocus(true);
}

bool usable(const QAbstractButton* button)
{
    return button && button->isEnabled() && button->isVisible();
}

} // namespace

// ---------------------------------------------------------------- FormWindow

FormWindow::FormWindow(Form* form)
    : QWidget(nullptr, Qt::Window)
    , m_form(form)
{
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The form decides (QueryUnload may cancel); when it unloads, it
    // destroys this window itself.
    event->ignore();
    if (m_form)
        m_form->handleClose();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_form)
        m_form->handleResize();
}

bool FormWindow::focusNextPrevChild(bool next)
{
    if (m_form && m_form->tabOnScreen()) {
        if (QWidget* to = nextTabStopOnScreen(this, QApplication::focusWidget(), next)) {
            to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

Form* formOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* fw = qobject_cast<const FormWindow*>(w))
            return fw->form();
        if (w->isWindow())
            return nullptr; // a box, dialog or popup of its own
    }
    return nullptr;
}

ModalScope::ModalScope(const Form* shown, QWidget* parent)
{
    holdWindow(QApplication::activeWindow(), shown);
    if (parent)
        holdWindow(parent->window(), shown);
}

void ModalScope::holdWindow(QWidget* w, const Form* shown)
{
    auto* window = qobject_cast<FormWindow*>(w);
    Form* top = window ? window->form() : nullptr;
    if (!top)
        return;
    hold(top, shown);
    if (QMdiArea* area = top->mdiArea())
        if (QMdiSubWindow* sub = area->currentSubWindow())
            if (auto* child = qobject_cast<FormWindow*>(sub->widget()))
                hold(child->form(), shown);
}

void ModalScope::hold(Form* form, const Form* shown)
{
    if (!form || form == shown || m_forms.contains(form))
        return;
    ++form->m_modalDepth;
    m_forms << form;
}

ModalScope::~ModalScope()
{
    for (const QPointer<Form>& form : m_forms)
        if (form)
            --form->m_modalDepth;
}

KeepLoaded::KeepLoaded(Form* form) : m_form(form)
{
    if (m_form)
        ++m_form->m_modalDepth;
}

KeepLoaded::~KeepLoaded()
{
    if (m_form)
        --m_form->m_modalDepth;
}

Form* mdiParentForm() { return mdiParentSlot(); }

bool keepInFrontOfOnTopWindows(QWidget* dialog)
{
    if (!dialog || dialog->isVisible() || (dialog->windowFlags() & Qt::WindowStaysOnTopHint))
        return false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != dialog && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) {
            dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------- Form

Form::Form(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
    m_caption = name;
}

Form::~Form()
{
    detail::forgetForm(this);
    detail::unregisterLoaded(this);
    stopWatchingControls(m_sub ? static_cast<QWidget*>(m_sub.data()) : m_window.data());
    delete m_sub.data();
    delete m_window.data();
}

void Form::setKind(Kind kind) { m_kind = kind; }

void Form::setMinButton(bool on)
{
    m_minButton = on;
    if (m_window)
        applyWindowFlags();
}

void Form::setMaxButton(bool on)
{
    m_maxButton = on;
    if (m_window)
        applyWindowFlags();
}

void Form::setBorder(Border border)
{
    m_border = border;
    if (IsLoaded()) {
        applyWindowFlags();
        if (border == Border::Fixed) {
            applyFixedSize();
        } else if (!m_sub) {
            m_window->setMinimumSize(twSize(m_minW, m_minH));
            m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
}

void Form::setMdiParent(bool on) { m_isMdiParent = on; }

void Form::setDesignSize(int widthTwips, int heightTwips)
{
    m_designW = widthTwips;
    m_designH = heightTwips;
}

void Form::setMinimumSizeTwips(int widthTwips, int heightTwips)
{
    m_minW = widthTwips;
    m_minH = heightTwips;
    if (IsLoaded())
        frame()->setMinimumSize(twSize(m_minW, m_minH));
}

void Form::createControls(QWidget*) {}

void Form::Load()
{
    if (IsLoaded() || m_inLoad)
        return;
    detail::ensureActivationTracker();
    // The rules every text box and list of the program follows, whichever
    // form created it.
    keepAllBoxesOnOneLine();
    keepAccessKeysOutOfText();
    makeAllListsWholeValue();
    watchFocusClicks();
    auto* w = new FormWindow(this);
    w->setObjectName(Name());
    w->setAttribute(Qt::WA_ShowWithoutActivating, m_showWithoutActivating);
    w->setWindowTitle(m_caption);
    m_window = w;
    m_placed = false;
    if (m_isMdiParent) {
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_area = new QMdiArea(w);
        m_area->setObjectName(QStringLiteral("MdiArea"));
        layout->addWidget(m_area);
        detail::watchMdiArea(m_area);
        mdiParentSlot() = this;
    }
    if (m_kind == Kind::MdiChild) {
        // Children open inside the MDI parent, loading it first as the
        // classic platform did; without one (in tests) they stand alone.
        Form* parent = mdiParentForm();
        if (parent && parent != this) {
            parent->Load();
            if (QMdiArea* area = parent->mdiArea()) {
                m_sub = area->addSubWindow(w);
                m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
                m_sub->setObjectName(Name() + QStringLiteral("Frame"));
                m_sub->hide();
            }
        }
    }
    applyWindowFlags();
    if (m_designW > 0 && m_designH > 0) {
        frame()->resize(twSize(m_designW, m_designH));
        if (m_sub && m_sub->layout())
            m_sub->layout()->activate();
    }
    if (m_minW > 0 || m_minH > 0)
        frame()->setMinimumSize(twSize(m_minW, m_minH));
    detail::registerLoaded(this);

    m_inLoad = true;
    guarded(this, "Load", [&] {
        createControls(w);
        if (m_tabOnScreen)
            tabLeavesTextBoxes(w);
        Form_Load();
    });
    m_inLoad = false;
    if (IsLoaded()) {
        applyFixedSize();
        emit loaded();
    }
}

void Form::applyWindowFlags()
{
    if (m_sub) {
        Qt::WindowFlags flags = Qt::SubWindow;
        if (m_border == Border::None)
            flags |= Qt::FramelessWindowHint;
        m_sub->setWindowFlags(flags);
        return;
    }
    if (!m_window)
        return;
    Qt::WindowFlags flags = m_kind == Kind::ToolWindow ? Qt::Tool : Qt::Window;
    const Qt::WindowFlags titleAndClose =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_border == Border::None) {
        flags |= Qt::FramelessWindowHint;
    } else if (m_border == Border::Fixed || m_kind == Kind::ToolWindow) {
        flags |= titleAndClose;
    } else if (!m_minButton || !m_maxButton) {
        flags |= titleAndClose;
        if (m_minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (m_onTop)
        flags |= Qt::WindowStaysOnTopHint;
    const bool visible = m_window->isVisible();
    // Only the stay-on-top hint changing on a shown window: tell the
    // window system in place. Recreating the window would hide it for a
    // moment, and the activation passing to another form meanwhile would
    // deactivate (and so often close) this one.
    if (visible && m_window->windowHandle()
        && (m_window->windowFlags() ^ flags) == Qt::WindowFlags(Qt::WindowStaysOnTopHint)) {
        m_window->overrideWindowFlags(flags);
        m_window->windowHandle()->setFlags(flags);
        return;
    }
    const QRect geometry = m_window->geometry();
    m_window->setWindowFlags(flags);
    m_window->setGeometry(geometry);
    if (visible)
        m_window->show();
}

void Form::applyFixedSize()
{
    // A fixed border means the user cannot resize or maximise the window:
    // its minimum and maximum sizes are its size, which window managers take
    // as not resizable. The program may still move and size it.
    if (m_sub || !m_window || m_border != Border::Fixed)
        return;
    const QSize size = m_window->size().expandedTo(m_window->minimumSizeHint());
    m_window->setFixedSize(size);
}

void Form::placeOnFirstShow()
{
    if (m_placed || !IsLoaded())
        return;
    m_placed = true;
    if (!m_centered)
        return;
    QWidget* f = frame();
    QRect area;
    if (m_sub && m_sub->mdiArea())
        area = m_sub->mdiArea()->viewport()->rect();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (!area.isEmpty())
        f->move(area.x() + (area.width() - f->width()) / 2, area.y() + (area.height() - f->height()) / 2);
}

namespace {

// A window that comes up without the activation is put by the window
// manager behind the one that has it; once the manager has shown it, it is
// raised in front of every window, still without the activation.
class RaiseOnceShown : public QObject {
public:
    explicit RaiseOnceShown(QWidget* window) : QObject(window), m_window(window)
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, m_window, [w = m_window] {
                if (w)
                    w->raise();
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

void raiseOnceShown(QWidget* window)
{
    window->raise();
    if (window->windowHandle())
        new RaiseOnceShown(window);
}

} // namespace

void Form::Show(int modal)
{
    Load();
    if (!IsLoaded())
        return; // Form_Load unloaded it
    placeOnFirstShow();
    if (modal == vbModal) {
        dialogs().runModal(*this);
        return;
    }
    frame()->show();
    m_window->show();
    if (m_showWithoutActivating && !m_sub)
        raiseOnceShown(m_window);
    else
        SetFocus();
    emit shown();
}

void Form::setShowWithoutActivating(bool on)
{
    m_showWithoutActivating = on;
    if (m_window)
        m_window->setAttribute(Qt::WA_ShowWithoutActivating, on);
}

void Form::Hide()
{
    if (!IsLoaded())
        return;
    frame()->hide();
    if (m_sub)
        detail::activateFrontChild(m_sub->mdiArea());
    emit hidden();
}

namespace {
using FoundInWindow = QHash<QString, QPointer<QObject>>;
QHash<const QWidget*, FoundInWindow>& foundControls();
} // namespace

bool Form::Unload(int mode)
{
    if (!IsLoaded())
        return true;
    if (m_modalDepth > 0)
        return false;
    int cancel = 0;
    guarded(this, "QueryUnload", [&] { Form_QueryUnload(cancel, mode); });
    if (cancel || !IsLoaded())
        return !IsLoaded();
    if (m_isMdiParent && !unloadChildren())
        return false;
    // Rows changed in bound controls while browsing are written before the
    // form's own unload closes its data sources; an addition or change in
    // progress is given up, as its Cancel would. A refused write keeps a
    // form the user or the program closes open, so nothing typed is lost
    // (the data control has already reported the error); when the whole
    // program is going away the form goes all the same.
    if (!writeBoundData() && (mode == vbFormControlMenu || mode == vbFormCode))
        return false;
    cancel = 0;
    guarded(this, "Unload", [&] { Form_Unload(cancel); });
    if (cancel || !IsLoaded())
        return !IsLoaded();

    detail::forgetForm(this);
    detail::unregisterLoaded(this);
    if (mdiParentSlot() == this)
        mdiParentSlot() = nullptr;
    foundControls().remove(m_window.data());
    QPointer<QWidget> doomed = m_sub ? static_cast<QWidget*>(m_sub.data()) : m_window.data();
    QPointer<QMdiArea> siblings = m_sub ? m_sub->mdiArea() : nullptr;
    m_window = nullptr;
    m_sub = nullptr;
    m_area = nullptr;
    m_default = nullptr;
    m_cancel = nullptr;
    if (doomed) {
        // The caller may be one of this window's own handlers, still on the
        // stack: destroy the window once control is back in the event loop.
        stopWatchingControls(doomed);
        doomed->hide();
        // What the window held (a large result's rows, their decrypted
        // pages) goes back to the system once the window is gone.
        QObject::connect(doomed, &QObject::destroyed, [] { releaseMemorySoon(); });
        doomed->deleteLater();
    }
    // A window that stays on top and is still open comes forward, rather
    // than whatever child the area would pick (often a maximised module).
    if (siblings)
        detail::activateFrontChild(siblings);
    emit hidden();
    emit unloaded();
    detail::recomputeActivation();
    return true;
}

// A form's event filters know its controls by typed pointers, and a control
// being destroyed is no longer of its type, though it may still send events
// (hiding, losing the focus): the form stops watching its controls before
// they go.
void Form::stopWatchingControls(QWidget* root)
{
    if (!root)
        return;
    root->removeEventFilter(this);
    for (QObject* control : root->findChildren<QObject*>())
        control->removeEventFilter(this);
}

bool Form::writeBoundData()
{
    bool written = true;
    if (QWidget* w = m_window.data())
        for (DataControl* data : w->findChildren<DataControl*>())
            written = data->CloseRow() && written;
    return written;
}

bool Form::unloadChildren()
{
    for (Form* form : Forms.lastToFirst()) {
        if (form == this || !form->subWindow() || form->subWindow()->mdiArea() != m_area)
            continue;
        if (!form->Unload(vbFormMDIForm))
            return false;
    }
    return true;
}

void Form::Refresh()
{
    if (IsLoaded())
        frame()->repaint();
}

void Form::SetFocus()
{
    if (!IsLoaded())
        return;
    if (m_sub) {
        if (QMdiArea* area = m_sub->mdiArea()) {
            area->setActiveSubWindow(m_sub);
            // While another window has the activation, the main window
            // would give the focus back to the box it last had, in another
            // child, and that child would be the active one again: the
            // focus waits in this child instead.
            if (!area->window()->isActiveWindow()) {
                QWidget* last = m_sub->focusWidget();
                (last ? last : m_sub->widget())->setFocus(Qt::ActiveWindowFocusReason);
            }
            area->window()->activateWindow();
        }
    } else {
        m_window->raise();
        m_window->activateWindow();
    }
    detail::recomputeActivation();
}

QWidget* Form::window()
{
    Load();
    return m_window;
}

QWidget* Form::windowIfLoaded() const { return m_window; }

QWidget* Form::frame() const
{
    if (m_sub)
        return m_sub;
    return m_window;
}

QMdiArea* Form::mdiArea() const { return m_area; }
QMdiSubWindow* Form::subWindow() const { return m_sub; }

bool Form::Visible() const { return IsLoaded() && !frame()->isHidden(); }

void Form::setCaption(const QString& caption)
{
    m_caption = caption;
    if (m_window)
        m_window->setWindowTitle(caption);
}

int Form::Left() const { return const_cast<Form*>(this)->window() ? toTwips(frame()->x()) : 0; }
int Form::Top() const { return const_cast<Form*>(this)->window() ? toTwips(frame()->y()) : 0; }
int Form::Width() const { return const_cast<Form*>(this)->window() ? toTwips(frame()->width()) : 0; }
int Form::Height() const { return const_cast<Form*>(this)->window() ? toTwips(frame()->height()) : 0; }
int Form::ScaleWidth() const { return const_cast<Form*>(this)->window() ? toTwips(m_window->width()) : 0; }
int Form::ScaleHeight() const { return const_cast<Form*>(this)->window() ? toTwips(m_window->height()) : 0; }

void Form::Move(int left, int top, int width, int height)
{
    if (!window())
        return;
    QWidget* f = frame();
    f->move(tw(left), tw(top));
    if (width >= 0 || height >= 0) {
        const QSize size(width >= 0 ? tw(width) : f->width(), height >= 0 ? tw(height) : f->height());
        if (m_border == Border::Fixed && !m_sub)
            f->setFixedSize(size);
        else
            f->resize(size);
        // A child frame that is not shown yet passes its new size on to the
        // form's window only at the next layout: do it now, so the client
        // area (ScaleWidth, ScaleHeight) is right at once.
        if (m_sub && m_sub->layout()) {
            m_sub->layout()->invalidate();
            m_sub->layout()->activate();
        }
    }
    m_placed = true; // an explicit place wins over centring
}

void Form::setLeft(int twips) { Move(twips, Top()); }
void Form::setTop(int twips) { Move(Left(), twips); }
void Form::setWidth(int twips) { Move(Left(), Top(), twips, -1); }
void Form::setHeight(int twips) { Move(Left(), Top(), -1, twips); }

int Form::WindowState() const
{
    if (!IsLoaded())
        return vbNormal;
    const Qt::WindowStates s = frame()->windowState();
    if (s & Qt::WindowMinimized)
        return vbMinimized;
    if (s & Qt::WindowMaximized)
        return vbMaximized;
    return vbNormal;
}

void Form::setWindowState(int state)
{
    if (!window())
        return;
    QWidget* f = frame();
    switch (state) {
    case vbMinimized: f->setWindowState(Qt::WindowMinimized); break;
    case vbMaximized: f->setWindowState(Qt::WindowMaximized); break;
    default: f->setWindowState(Qt::WindowNoState); break;
    }
}

void Form::setAlwaysOnTop(bool on)
{
    if (m_onTop == on)
        return;
    m_onTop = on;
    if (IsLoaded() && !m_sub)
        applyWindowFlags();
    else if (m_sub)
        detail::raiseOnTopChildren(m_sub->mdiArea());
}

void Form::setDefaultButton(QAbstractButton* button) { m_default = button; }
void Form::setCancelButton(QAbstractButton* button) { m_cancel = button; }

namespace {

// Shared procedures look controls up by name row after row (a summary
// grid's totals, its data control): the control found last for a window
// and a name is tried first, and taken while it is alive, still so named
// and still inside that window. They are kept by window, and a window's
// go when the window does, so a program that opens windows all day does not
// carry the names of those it closed.
using FoundInWindow = QHash<QString, QPointer<QObject>>;
QHash<const QWidget*, FoundInWindow>& foundControls()
{
    static QHash<const QWidget*, FoundInWindow> found;
    return found;
}

bool inside(const QObject* control, const QWidget* window)
{
    for (const QObject* o = control->parent(); o; o = o->parent())
        if (o == window)
            return true;
    return false;
}

} // namespace

QObject* Form::findControl(const QString& name)
{
    QWidget* w = window();
    if (!w)
        return nullptr;
    if (w->objectName() == name)
        return w;
    FoundInWindow& found = foundControls()[w];
    const auto it = found.constFind(name);
    if (it != found.constEnd() && *it && (*it)->objectName() == name && inside(*it, w))
        return *it;
    QObject* control = w->findChild<QObject*>(name);
    if (control) {
        if (found.size() > 4096)
            found.clear();
        found.insert(name, control);
    }
    return control;
}

// An unloaded form has no window to be activated or left: its handlers,
// which read its controls, do not run.
void Form::fireActivate()
{
    if (IsLoaded())
        guarded(this, "Activate", [&] { Form_Activate(); });
}

void Form::fireDeactivate()
{
    if (IsLoaded())
        guarded(this, "Deactivate", [&] { Form_Deactivate(); });
}

void Form::handleClose() { Unload(vbFormControlMenu); }

void Form::handleResize()
{
    if (!m_inLoad && IsLoaded())
        guarded(this, "Resize", [&] { Form_Resize(); });
}

namespace {

// A box the user types several lines into; a rich text box is not one of
// them, it keeps Enter for its paragraphs.
QWidget* multiLineBox(QWidget* widget)
{
    if (qobject_cast<RichTextBox*>(widget))
        return nullptr;
    if (auto* edit = qobject_cast<QTextEdit*>(widget); edit && !edit->isReadOnly())
        return edit;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget); edit && !edit->isReadOnly())
        return edit;
    return nullptr;
}

void newLine(QWidget* box)
{
    if (auto* edit = qobject_cast<QTextEdit*>(box))
        edit->insertPlainText(QStringLiteral("\n"));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->insertPlainText(QStringLiteral("\n"));
}

} // namespace

bool Form::handleKeyPress(QWidget* receiver, QKeyEvent* event)
{
    bool consumed = false;
    guarded(this, "KeyDown", [&] {
        const QPointer<QWidget> target(receiver);
        if (m_keyPreview) {
            int code = classicKeyCode(event->key());
            if (code) {
                Form_KeyDown(code, shiftState(event->modifiers()));
                if (code == 0) {
                    consumed = true;
                    return;
                }
            }
            const QString text = event->text();
            if (text.size() == 1 && text.at(0).unicode() >= 8 && text.at(0).unicode() < 256) {
                int ascii = text.at(0).unicode();
                Form_KeyPress(ascii);
                if (ascii == 0) {
                    consumed = true;
                    return;
                }
            }
        }
        if (!target || detail::runControlKeyHandlers(target, event)) {
            consumed = true;
            return;
        }
        consumed = pressDefaultOrCancel(target, event);
    });
    return consumed;
}

// Enter presses the button that has the focus, else the default button;
// Esc the cancel button. A button disabled or hidden is never pressed, and
// then the key goes on to the control (a new line in a multi-line box).
bool Form::pressDefaultOrCancel(QWidget* receiver, const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape) {
        if (mods != Qt::NoModifier || !usable(m_cancel))
            return false;
        m_cancel->click();
        return true;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    QWidget* box = multiLineBox(receiver);
    if (box && (mods == Qt::ControlModifier || mods == Qt::ShiftModifier)) {
        // The way to a new line where Enter presses the default button.
        newLine(box);
        return true;
    }
    if (mods != Qt::NoModifier)
        return false;
    if (qobject_cast<QPushButton*>(receiver) || qobject_cast<QToolButton*>(receiver)) {
        auto* button = static_cast<QAbstractButton*>(receiver);
        if (button->isEnabled())
            button->click();
        return true;
    }
    if (qobject_cast<RichTextBox*>(receiver) && !static_cast<QTextEdit*>(receiver)->isReadOnly())
        return false;
    if (!usable(m_default))
        return false;
    m_default->click();
    return true;
}

// ------------------------------------------------- the real modal form loop

void QtDialogService::runModal(Form& form)
{
    QPointer<QWidget> caller = QApplication::activeWindow();
    QWidget* window = form.window();
    if (!window)
        return;
    const bool topLevel = !form.subWindow();
    const ModalScope scope(&form);
    if (topLevel && !window->isVisible())
        window->setWindowModality(Qt::ApplicationModal);
    const bool inFront = topLevel && keepInFrontOfOnTopWindows(window);
    QEventLoop loop;
    QObject::connect(&form, &Form::hidden, &loop, &QEventLoop::quit);
    QObject::connect(&form, &Form::unloaded, &loop, &QEventLoop::quit);
    form.Show(vbModeless);
    if (form.Visible())
        loop.exec(QEventLoop::DialogExec);
    if (QWidget* w = form.windowIfLoaded(); w && topLevel && !w->isVisible()) {
        w->setWindowModality(Qt::NonModal);
        if (inFront)
            w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    }
    // Back to the caller, which becomes the active form again.
    if (caller && caller->isVisible())
        caller->activateWindow();
}

} // namespace platform
