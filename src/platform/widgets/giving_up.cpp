#include "platform/widgets/giving_up.h"

#include "platform/forms/form.h"
#include "platform/forms/handler_errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

// Set on a box while its text is being judged: a refusal's message box
// runs an event loop of its own, and nothing in it may judge the box again.
constexpr char kJudging[] = "talvenJudging";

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
// lands until it is over. Qt moves the focus as the press arrives, before
// the widget under the mouse sees it, so this sees the press next and
// decides what it means:
// - the left button on the form's cancel button gives the edit up; if it is
//   released off the button after all, the text is judged then;
// - the left button on the frame of the box's workspace window (its title
//   bar, its close box): the window may be closing, and the text is judged
//   once the release is handled, if the box is still shown;
// - anything else is judged before the press acts, and a refused text
//   keeps the press from acting.
// It watches the whole program only until the press is over, and never
// while a judgement's message box is open.
class LeavingPress : public QObject {
public:
    LeavingPress(QWidget* box, std::function<bool()> judge, std::function<void()> left)
        : m_box(box), m_judge(std::move(judge)), m_left(std::move(left))
    {
        const Form* form = formOf(box);
        m_cancel = form ? form->cancelButton() : nullptr;
        m_frame = workspaceFrameOf(box);
        qApp->installEventFilter(this);
        // Focus given for the mouse's sake with no press behind it (from
        // code) is judged as soon as the event loop runs again.
        m_noPress.setSingleShot(true);
        connect(&m_noPress, &QTimer::timeout, this, [this] {
            stopWatching();
            judgeThenFinish();
        });
        m_noPress.start(0);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (m_stage == Stage::Landing && isPress(event) && receiver->isWidgetType())
            return land(static_cast<QWidget*>(receiver), buttonOf(event));
        // The menu a refused right press would open on the box it landed on.
        if (m_stage == Stage::Dropping)
            return event->type() == QEvent::ContextMenu;
        if (m_stage == Stage::Waiting) {
            if (event->type() == QEvent::MouseButtonRelease)
                released(static_cast<QMouseEvent*>(event));
            else if (isPress(event)) // another press: the first is over
                stopWatching(), finish();
        }
        return false;
    }

private:
    enum class Stage { Landing, Waiting, Dropping, Done };

    bool land(QWidget* target, Qt::MouseButton button)
    {
        m_noPress.stop();
        if (!m_box) {
            stopWatching();
            finish();
            return false;
        }
        const bool left = button == Qt::LeftButton;
        if (left && m_cancel && m_cancel->isEnabled() && (target == m_cancel || m_cancel->isAncestorOf(target))) {
            m_onCancel = true;
            m_stage = Stage::Waiting;
            if (m_left)
                runHandler(m_box, m_left);
            return false;
        }
        if (left && m_frame && target == m_frame) {
            m_stage = Stage::Waiting;
            return false;
        }
        stopWatching();
        const QPointer<LeavingPress> self(this);
        if (judgeThenFinish() || !self)
            return false;
        // Refused: the press does not act, nor does what the window makes
        // of it while it is being handled (the box's own menu).
        m_stage = Stage::Dropping;
        qApp->installEventFilter(this);
        return true;
    }

    void released(QMouseEvent* release)
    {
        stopWatching();
        if (m_onCancel) {
            // Released off the button, nothing is given up: what was typed
            // is judged before the edit goes on.
            if (m_box && m_cancel
                && !ButtonHit::clicks(m_cancel, m_cancel->mapFromGlobal(release->globalPosition().toPoint())))
                judgeThenFinish();
            else
                finish();
            return;
        }
        // The window closes, or not, as the release is handled.
        QTimer::singleShot(0, this, [this] { judgeThenFinish(); });
    }

    // A box its window took away with it (closed, hidden) is left alone.
    bool judgeThenFinish()
    {
        const QPointer<LeavingPress> self(this);
        bool taken = true;
        if (m_box && m_box->isVisible())
            taken = judgeOnce(m_box, m_judge, m_left);
        if (self)
            finish();
        return taken;
    }

    void stopWatching()
    {
        m_stage = Stage::Done;
        qApp->removeEventFilter(this);
    }

    void finish()
    {
        stopWatching();
        deleteLater();
    }

    QPointer<QWidget> m_box;
    std::function<bool()> m_judge;
    std::function<void()> m_left;
    QPointer<QAbstractButton> m_cancel;
    QPointer<QMdiSubWindow> m_frame;
    QTimer m_noPress;
    Stage m_stage = Stage::Landing;
    bool m_onCancel = false;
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
