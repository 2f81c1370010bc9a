/*
 * Installs a one-shot filter on the whole application that swallows the next mouse press and its
 * release, then deletes itself, so a click already on its way reaches no widget.
 */
#include "platform/widgets/click_in_flight.h"

#include <QApplication>
#include <QEvent>

namespace platform {
namespace {

class ClickDropper : public QObject {
public:
    explicit ClickDropper(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Only the first press or double click is eaten; a later press is a new click, so it
            // passes and the filter goes.
            if (!m_pressDropped) {
                m_pressDropped = true;
                return true;
            }
            deleteLater(); // a new click: the one dropped is over
            return false;
        case QEvent::MouseButtonRelease:
            if (m_releaseDropped)
                return false;
            m_releaseDropped = true;
            deleteLater();
            return true;
        default:
            return false;
        }
    }

private:
    bool m_pressDropped = false;
    bool m_releaseDropped = false;
};

} // namespace

void dropClickInFlight()
{
    QApplication* app = qApp;
    if (!app)
        return;
    // The application owns the filter until deleteLater removes it.
    app->installEventFilter(new ClickDropper(app));
}

} // namespace platform
