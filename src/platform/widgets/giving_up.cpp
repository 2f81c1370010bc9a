#include "platform/widgets/giving_up.h"

#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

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
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

bool isLeftRelease(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonRelease
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// The press of the mouse that took the focus from a box, followed from the
// moment it lands until it is over. It sees the press before the widget
// under the mouse does, the focus having moved already.
class LeavingPress : public QObject {
public:
    LeavingPress(QWidget* box, std::function<bool()> judge, std::function<void()> left)
        : QObject(box), m_box(box), m_judge(std::move(judge)), m_left(std::move(left))
    {
        const Form* form = formOf(box);
        m_cancel = form ? form->cancelButton() : nullptr;
        m_frame = workspaceFrameOf(box);
        qApp->installEventFilter(this);
        // A focus taken by the wheel brings no press: the box is judged
        // once the event loop runs again.
        QTimer::singleShot(0, this, [this] {
            if (m_stage == Stage::Landing)
                judgeThenLeave();
        });
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (m_stage) {
        case Stage::Landing:
            if (isPress(event) && receiver->isWidgetType())
                return land(static_cast<QWidget*>(receiver));
            return false;
        case Stage::OnCancel:
            if (isLeftRelease(event)) {
                const auto* release = static_cast<QMouseEvent*>(event);
                // Released off the button, nothing is cancelled: the edit
                // goes on, and what was typed is judged before it does.
                if (m_box && m_cancel
                    && !ButtonHit::clicks(m_cancel, m_cancel->mapFromGlobal(release->globalPosition().toPoint())))
                    m_judge();
                finish();
            }
            return false;
        case Stage::OnFrame:
            if (isLeftRelease(event)) {
                m_stage = Stage::Released;
                // The window closes, or not, as the release is handled: a
                // window still open judges what the box holds.
                QTimer::singleShot(0, this, [this] { judgeThenLeave(); });
            }
            return false;
        case Stage::Released:
            return false;
        case Stage::Dropping:
            // The refused press's release, unless another press came first.
            if (isPress(event)) {
                finish();
                return false;
            }
            if (event->type() == QEvent::MouseButtonRelease) {
                finish();
                return true;
            }
            return false;
        case Stage::Done:
            return false;
        }
        return false;
    }

private:
    enum class Stage { Landing, OnCancel, OnFrame, Released, Dropping, Done };

    bool land(QWidget* target)
    {
        if (!m_box) {
            finish();
            return false;
        }
        if (m_cancel && m_cancel->isEnabled() && (target == m_cancel || m_cancel->isAncestorOf(target))) {
            m_stage = Stage::OnCancel;
            if (m_left)
                m_left();
            return false;
        }
        if (m_frame && target == m_frame) {
            m_stage = Stage::OnFrame;
            return false;
        }
        if (m_judge()) {
            if (m_left)
                m_left();
            finish();
            return false;
        }
        // Refused: the press does not act, nor does its release.
        m_stage = Stage::Dropping;
        return true;
    }

    // Once the press is over: a box its window took away with it (closed)
    // is left alone.
    void judgeThenLeave()
    {
        try {
            if (m_box && m_box->isVisible() && m_judge() && m_left)
                m_left();
        } catch (...) {
            // Run from the event loop: nothing unwinds into it.
        }
        finish();
    }

    void finish()
    {
        m_stage = Stage::Done;
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_box;
    std::function<bool()> m_judge;
    std::function<void()> m_left;
    QPointer<QAbstractButton> m_cancel;
    QPointer<QMdiSubWindow> m_frame;
    Stage m_stage = Stage::Landing;
};

} // namespace

void judgeLeaving(QWidget* box, Qt::FocusReason reason, std::function<bool()> judge, std::function<void()> left)
{
    if (!box || !judge)
        return;
    if (reason == Qt::MouseFocusReason) {
        new LeavingPress(box, std::move(judge), std::move(left));
        return;
    }
    if (judge() && left)
        left();
}

} // namespace platform
