#include "platform/forms/screen_tab_order.h"

#include <QHash>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace platform {
namespace {

// Controls closer than this across a band's edge are still apart: boxes
// drawn a hair into the next row do not join the rows.
constexpr int kOverlap = 4;

// A control of the program is named; the parts Qt builds inside its own
// controls are not, or are named "qt_...".
bool named(const QWidget* w)
{
    const QString& n = w->objectName();
    return !n.isEmpty() && !n.startsWith(QLatin1String("qt_"));
}

bool isStop(const QWidget* w, const QWidget* root)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && !w->focusProxy()
        && w->window() == root->window() && w->isVisibleTo(root);
}

// The widgets a panel holds, bottom to top: a window of its own (a popup,
// a dialog) is not part of it, nor a widget hidden.
QList<QWidget*> shownChildren(const QWidget* panel)
{
    QList<QWidget*> kids;
    for (QObject* o : panel->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden())
            kids << w;
    return kids;
}

// Hidden behind an opaque widget in front of it that covers it whole (the
// frames of a tab strip lie on one another, the one in front hides the
// others).
bool covered(const QList<QWidget*>& siblings, qsizetype at)
{
    const QRect own = siblings[at]->geometry();
    for (qsizetype i = at + 1; i < siblings.size(); ++i)
        if (siblings[i]->autoFillBackground() && siblings[i]->geometry().contains(own))
            return true;
    return false;
}

// A panel holds controls of the program, shown; a control of its own
// (a date picker, a calendar, a grid) holds only Qt's parts.
bool isPanel(const QWidget* w, const QWidget* root)
{
    const auto inside = w->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(), [&](const QWidget* c) {
        return named(c) && c->window() == root->window() && c->isVisibleTo(root);
    });
}

struct Block {
    QRect rect;
    QList<QWidget*> stops;
};

class Orderer {
public:
    explicit Orderer(QWidget* root) : root_(root)
    {
        // Inside one control its own chain decides (a calendar, a date box
        // with its check box): the window's focus chain, numbered once.
        int n = 0;
        for (QWidget* w = root->nextInFocusChain(); w && w != root && !chain_.contains(w); w = w->nextInFocusChain())
            chain_.insert(w, n++);
    }

    QList<QWidget*> panel(const QWidget* p) const
    {
        QList<Block> blocks;
        const QList<QWidget*> kids = shownChildren(p);
        for (qsizetype i = 0; i < kids.size(); ++i) {
            QWidget* kid = kids[i];
            if (covered(kids, i))
                continue;
            Block b{kid->geometry(), {}};
            if (isStop(kid, root_))
                b.stops << kid;
            if (isPanel(kid, root_))
                b.stops += panel(kid);
            else
                b.stops += ownStops(kid);
            if (!b.stops.isEmpty())
                blocks << b;
        }
        QList<QWidget*> stops;
        for (const Block& b : readingOrder(blocks))
            stops += b.stops;
        return stops;
    }

private:
    QList<QWidget*> ownStops(const QWidget* control) const
    {
        QList<QWidget*> stops;
        for (QWidget* c : control->findChildren<QWidget*>())
            if (isStop(c, root_))
                stops << c;
        std::stable_sort(stops.begin(), stops.end(),
                         [&](QWidget* a, QWidget* b) { return chain_.value(a, -1) < chain_.value(b, -1); });
        return stops;
    }

    // Bands that nothing crosses, top to bottom; in a band, columns that
    // nothing crosses, left to right; each band or column ordered the same
    // way within. Blocks that overlap every way go by their top, then left.
    static QList<Block> readingOrder(QList<Block> blocks)
    {
        if (blocks.size() <= 1)
            return blocks;
        for (const bool across : {true, false}) {
            const auto start = [across](const Block& b) { return across ? b.rect.top() : b.rect.left(); };
            const auto end = [across](const Block& b) { return across ? b.rect.bottom() : b.rect.right(); };
            std::stable_sort(blocks.begin(), blocks.end(),
                             [&](const Block& a, const Block& b) { return start(a) < start(b); });
            QList<QList<Block>> groups{{}};
            int reach = start(blocks.front());
            for (const Block& b : blocks) {
                if (!groups.last().isEmpty() && start(b) > reach - kOverlap)
                    groups << QList<Block>{};
                groups.last() << b;
                reach = std::max(reach, end(b));
            }
            if (groups.size() > 1) {
                QList<Block> ordered;
                for (const QList<Block>& g : groups)
                    ordered += readingOrder(g);
                return ordered;
            }
        }
        std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
            return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
        });
        return blocks;
    }

    QWidget* root_;
    QHash<QWidget*, int> chain_;
};

} // namespace

QList<QWidget*> tabStopsOnScreen(QWidget* root)
{
    if (!root)
        return {};
    return Orderer(root).panel(root);
}

QWidget* nextTabStopOnScreen(QWidget* root, QWidget* from, bool next)
{
    const QList<QWidget*> stops = tabStopsOnScreen(root);
    if (stops.isEmpty())
        return nullptr;
    // The focus may rest in a part of a stop (the edit field of a list).
    qsizetype at = -1;
    for (QWidget* w = from; w && at < 0 && w != root; w = w->parentWidget())
        at = stops.indexOf(w);
    if (at < 0)
        return next ? stops.front() : stops.back();
    const qsizetype n = stops.size();
    return stops[(at + (next ? 1 : n - 1)) % n];
}

} // namespace platform
