#pragma once
// What the alarm window needs of the whole program while it is shown.
//
// Esc: people press it to be rid of a pop-up, whichever window they are
// in. The first Esc pressed while the alarm is shown over the window that
// has the keys goes to the alarm alone; nothing else sees it, so an edit
// or a dialog underneath loses nothing. A box or dialog that came up after
// the alarm (a question of another window, a notice) is in front of it,
// and its Esc is its own.
//
// Modal dialogs: an application-modal dialog blocks every other window of
// the program, the alarm included, though the alarm stays in front of it.
// The alarm is made a transient child of the top modal window, which Qt
// does not block, so its buttons and close box keep working over any
// dialog. Only the transient parent changes, never the QObject parent, so
// the alarm's window is never destroyed with a dialog; and it is let go as
// soon as that dialog hides, so a window system never sees it tied to a
// window that is gone. While the alarm's own message box runs, it is left
// blocked behind it, as any window is behind its own box.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

class AlarmWatch : public QObject {
public:
    // `alarm` is the alarm's window; `escape` closes it; `leaveAlone` tells
    // whether the alarm is showing a box of its own (its Esc is the box's)
    // or is out of the way (hidden while a mail is written).
    AlarmWatch(QWidget* alarm, std::function<void()> escape, std::function<bool()> leaveAlone);
    // Told of every key and button the person presses in any window.
    void onPersonActs(std::function<void()> acts) { m_acts = std::move(acts); }
    ~AlarmWatch() override;

    // Ties the alarm to the top modal window, or unties it when none is
    // left (or while its own box runs). Also run whenever a window shows
    // or hides.
    void followModal();
    // The window the alarm is a transient child of (null when none).
    QWindow* heldOver() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followModalSoon();
    QPointer<QWidget> m_alarm;
    std::function<void()> m_escape;
    std::function<bool()> m_leaveAlone;
    std::function<void()> m_acts;
    QPointer<QWindow> m_over;
    // The windows shown since the alarm last came up: in front of it.
    QList<QPointer<QWidget>> m_inFront;
    bool m_pending = false;
};
