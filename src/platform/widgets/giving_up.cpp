#include "platform/widgets/giving_up.h"

#include "platform/forms/form.h"
#include "platform/forms/handler_errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

// Set on a box while its text is being judged: a refusal's message box
// runs an event loop of its own, and nothing in it may judge the box again.
constexpr char kJudging[] = "talvenJudging";

// The watcher of a press that took the focus from a box, a child of the box
// while it watches.
constexpr char kLeavingPress[] = "talvenLeavingPress";

// Whether a release of the mouse at `pos` clicks `button`: it is still
// down, and released on the part of it that takes clicks.
struct ButtonHit : QAbstractButton {
    static bool clicks(const QAbstractButton* button, const QPoint& pos)
    {
        return button->isDown() && (button->*(&ButtonHit::hitButton))(pos);
    }
};

QMdiSubWindow* workspaceFrameOf(const QWidget* box)
{
    for (QWidget* w = box->parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
            return frame;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool isPress(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
        || event->type() == QEvent::Wheel;
}

Qt::MouseButton buttonOf(const QEvent* event)
{
    return event->type() == QEvent::Wheel ? Qt::NoButton : static_cast<const QMouseEvent*>(event)->button();
}

// Judges the box once, never while an earlier judgement of it is still
// open; then, if the text was taken, the box is left for good. False when
// the text was refused.
bool judgeOnce(QWidget* box, const std::function<bool()>& judge, const std::function<void()>& left)
{
    if (box->property(kJudging).toBool())
        return true;
    const QPointer<QWidget> alive(box);
    box->setProperty(kJudging, true);
    // A judgement that fails is told, and counts as a refusal: the text
    // stays as typed, with the focus, and nothing reads it.
    bool taken = false;
    runHandler(box, [&] { taken = judge(); });
    if (alive)
        alive->setProperty(kJudging, false);
    if (taken && left && alive)
        runHandler(alive, left);
    return taken;
}

// The press of the mouse that took the focus from a box, from the moment it
// lands until it is released. Qt moves the focus as the press arrives,
// before the widget under the mouse sees it, so this sees the press next and
// decides what it means:
// - the left button on the form's cancel button gives the edit up; if it is
//   released off the button after all, the text is judged then;
// - the left button on the frame of the box's workspace window (its title
//   bar, its close box): the window may be closing, and the text is judged
//   once the release is handled, if the box is still shown;
// - anything else is judged before the press acts, and a refused text
//   keeps the press from acting, and the menu the window makes of it.
//
// Its life is the press's: it watches the program's events from the
// moment the box loses the focus until that press is released (or another
// press begins, or the box goes with its window), then it stops watching
// and goes. It never watches twice, and the only events it keeps from
// their receivers are the refused press itself and the menu that press
// would open where it landed.
class LeavingPress : public QObject {
public:
    LeavingPress(QWidget* box, std::function<bool()> judge, std::function<void()> left)
        : QObject(box), m_box(box), m_judge(std::move(judge)), m_left(std::move(left))
    {
        setObjectName(QLatin1String(kLeavingPress));
        const Form* form = formOf(box);
        m_cancel = form ? form->cancelButton() : nullptr;
        m_frame = workspaceFrameOf(box);
        qApp->installEventFilter(this);
        // Focus given for the mouse's sake with no press behind it (from
        // code) is judged as soon as the event loop runs again.
        m_noPress.setSingleShot(true);
        connect(&m_noPress, &QTimer::timeout, this, [this] {
            if (m_stage != Stage::Landing)
                return;
            const QPointer<LeavingPress> self(this);
            judgeNow();
            if (self)
                end();
        });
        m_noPress.start(0);
    }
    ~LeavingPress() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (m_stage) {
        case Stage::Landing:
            if (isPress(event) && receiver->isWidgetType())
                return land(static_cast<QWidget*>(receiver), event);
            return false;
        case Stage::Judging:
            // The refusal's message box is up: its events are its own.
            noteRelease(event);
            return false;
        case Stage::Held:
            if (event->type() == QEvent::MouseButtonRelease && ownRelease(event))
                released(static_cast<QMouseEvent*>(event));
            else if (isPress(event) || releaseMissed(event))
                end(); // the press is over
            return false;
        case Stage::Dropping:
            if (event->type() == QEvent::ContextMenu)
                return menuOfThePress(receiver, event);
            if (event->type() == QEvent::MouseButtonRelease && ownRelease(event))
                endAfterTheRelease();
            else if (isPress(event))
                end();
            else if (releaseMissed(event))
                endAfterTheRelease();
            return false;
        case Stage::Over:
            return false;
        }
        return false;
    }

private:
    enum class Stage {
        Landing,  // the focus left the box; the press has not been seen yet
        Judging,  // the text is being judged as the press lands
        Held,     // the press goes on; its release decides or ends the watch
        Dropping, // the refused press goes on; its menu is kept back
        Over,
    };

    bool land(QWidget* target, QEvent* press)
    {
        m_noPress.stop();
        m_button = buttonOf(press);
        m_target = target;
        if (press->type() != QEvent::Wheel)
            m_pressedAt = static_cast<QMouseEvent*>(press)->globalPosition().toPoint();
        if (!m_box) {
            end();
            return false;
        }
        const bool left = m_button == Qt::LeftButton;
        if (left && m_cancel && m_cancel->isEnabled() && (target == m_cancel || m_cancel->isAncestorOf(target))) {
            m_onCancel = true;
            m_stage = Stage::Held;
            // A copy: the box, and this with it, may go as it is left.
            if (const std::function<void()> left = m_left)
                runHandler(m_box, left);
            return false;
        }
        if (left && m_frame && target == m_frame) {
            m_onFrame = true;
            m_stage = Stage::Held;
            return false;
        }
        const QPointer<LeavingPress> self(this);
        const bool taken = judgeNow();
        if (!self)
            return !taken;
        if (taken) {
            // Nothing more to decide: the press acts as it is.
            if (pressOver())
                end();
            else
                m_stage = Stage::Held;
            return false;
        }
        // Refused: the press does not act, nor does the menu the window
        // makes of it as it is handled (on the press or on its release).
        m_stage = Stage::Dropping;
        if (pressOver())
            endAfterTheRelease();
        return true;
    }

    // Judges the box once, unless its window took it away (closed, hidden).
    bool judgeNow()
    {
        if (!m_box || !m_box->isVisible())
            return true;
        m_stage = Stage::Judging;
        // Copies: the box, and this with it, may go while the refusal is
        // shown.
        const std::function<bool()> judge = m_judge;
        const std::function<void()> left = m_left;
        return judgeOnce(m_box, judge, left);
    }

    void released(QMouseEvent* release)
    {
        if (m_onCancel) {
            // Released off the button, nothing is given up: what was typed
            // is judged before the edit goes on.
            const bool clicked
                = m_cancel && ButtonHit::clicks(m_cancel, m_cancel->mapFromGlobal(release->globalPosition().toPoint()));
            if (m_box && !clicked) {
                const QPointer<LeavingPress> self(this);
                judgeNow();
                if (!self)
                    return;
            }
            end();
            return;
        }
        if (m_onFrame) {
            // The window closes, or not, as the release is handled. A
            // window that asks first (whether to give its edit up) is still
            // deciding while its question is up: the text is not judged
            // over the question, and a window kept open keeps the text to
            // be judged as the box is next left.
            m_stage = Stage::Over;
            QTimer::singleShot(0, this, [this] {
                const QPointer<LeavingPress> self(this);
                if (!QApplication::activeModalWidget())
                    judgeNow();
                if (self)
                    end();
            });
            return;
        }
        end();
    }

    // The release of the press watched: the button it pressed comes up.
    bool ownRelease(const QEvent* event) const
    {
        return static_cast<const QMouseEvent*>(event)->button() == m_button;
    }
    void noteRelease(const QEvent* event)
    {
        if (event->type() == QEvent::MouseButtonRelease && ownRelease(event))
            m_released = true;
    }
    // Whether the press is over: its release was seen, or the button is up
    // already (a release the program never got, a wheel turn).
    bool pressOver() const { return m_released || !(QGuiApplication::mouseButtons() & m_button); }
    // The mouse moves with the button up, its release gone elsewhere.
    bool releaseMissed(const QEvent* event) const { return event->type() == QEvent::MouseMove && pressOver(); }

    // The menu the refused press opens where it landed (or on a widget
    // around it, as the menu goes up the parents); any other menu, and
    // one asked for from the keyboard, goes where it is sent.
    bool menuOfThePress(QObject* receiver, QEvent* event) const
    {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        if (menu->reason() != QContextMenuEvent::Mouse || menu->globalPos() != m_pressedAt || !receiver->isWidgetType())
            return false;
        const auto* w = static_cast<QWidget*>(receiver);
        return m_target && (w == m_target || w->isAncestorOf(m_target));
    }

    // The menu some windows open on the release comes as the release is
    // handled: the watch ends once that is over.
    void endAfterTheRelease()
    {
        if (m_endPosted)
            return;
        m_endPosted = true;
        QTimer::singleShot(0, this, [this] { end(); });
    }

    void end()
    {
        if (m_ended)
            return;
        m_ended = true;
        m_stage = Stage::Over;
        m_noPress.stop();
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_box;
    std::function<bool()> m_judge;
    std::function<void()> m_left;
    QPointer<QAbstractButton> m_cancel;
    QPointer<QMdiSubWindow> m_frame;
    QPointer<QWidget> m_target;
    QTimer m_noPress;
    Stage m_stage = Stage::Landing;
    Qt::MouseButton m_button = Qt::NoButton;
    QPoint m_pressedAt;
    bool m_onCancel = false;
    bool m_onFrame = false;
    bool m_released = false;
    bool m_endPosted = false;
    bool m_ended = false;
};

// How a box is judged before a command reads it: a child of the box, so
// that it goes with it, found by its name.
constexpr char kCommandJudge[] = "talvenCommandJudge";

class CommandJudge : public QObject {
public:
    CommandJudge(QWidget* box, std::function<bool()> judge) : QObject(box), m_judge(std::move(judge))
    {
        setObjectName(QLatin1String(kCommandJudge));
    }
    QWidget* box() const { return static_cast<QWidget*>(parent()); }
    std::function<bool()> judge() const { return m_judge; }

private:
    std::function<bool()> m_judge;
};

CommandJudge* judgeOf(const QWidget* box)
{
    return static_cast<CommandJudge*>(box->findChild<QObject*>(QLatin1String(kCommandJudge), Qt::FindDirectChildrenOnly));
}

} // namespace

void judgeBeforeCommands(QWidget* box, std::function<bool()> judge)
{
    if (!box || !judge)
        return;
    delete judgeOf(box);
    new CommandJudge(box, std::move(judge));
}

bool judgeBoxesOf(QWidget* within)
{
    if (!within)
        return true;
    QList<QPointer<QWidget>> boxes;
    const QWidget* focus = QApplication::focusWidget();
    for (QObject* o : within->findChildren<QObject*>(QLatin1String(kCommandJudge))) {
        QWidget* box = static_cast<CommandJudge*>(o)->box();
        if (focus && (box == focus || box->isAncestorOf(focus)))
            boxes.prepend(box);
        else
            boxes.append(box);
    }
    for (const QPointer<QWidget>& box : boxes) {
        if (!box || !box->isVisible() || !box->isEnabled())
            continue;
        if (box->property(kJudging).toBool())
            return false;
        const CommandJudge* j = judgeOf(box);
        // A copy: the box may go while its refusal is shown.
        if (j && !judgeOnce(box, j->judge(), {}))
            return false;
    }
    return true;
}

void judgeLeaving(QWidget* box, Qt::FocusReason reason, std::function<bool()> judge, std::function<void()> left)
{
    if (!box || !judge || box->property(kJudging).toBool())
        return;
    if (reason == Qt::MouseFocusReason) {
        new LeavingPress(box, std::move(judge), std::move(left));
        return;
    }
    judgeOnce(box, judge, left);
}

} // namespace platform
