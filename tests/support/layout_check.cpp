/*
 * Walks the visible widgets of a window and checks whether the text of each label, button, group
 * title, read-only line edit, combo value, tab strip, grid cell and header caption fits its room.
 * It also checks whether controls reach past the panels they sit in, writing each fault as one
 * line of text. Labels, buttons and group titles also record where their ink lands in window
 * coordinates, and a last pass reports pairs whose ink overlaps. Inner parts of compound widgets,
 * widgets clipped away or covered by a sibling panel, and workspace child windows are skipped.
 * layoutFaultsOfAllWindows runs the check over each visible top-level window and workspace child,
 * prefixing each fault with that window's name.
 */
#include "support/layout_check.h"

#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/flexgrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <vector>

namespace testing_support {

namespace {

// A grid reports its first few cut cells and how many more there are, so a
// wrong column width does not drown the other faults.
constexpr int kCeldasPorGrilla = 4;
// Two texts closer than this (in pixels) read as one.
constexpr int kSeparacion = 2;
// Room a window manager's title bar takes besides the title: the window's
// icon and its three buttons.
constexpr int kAdornosTitulo = 96;

// A value as one line of the report.
QString muestra(const QString& text)
{
    // The text is cut to 60 characters before breaks are escaped, so a shown value holding breaks
    // can run a little past 60.
    QString t = text.left(60);
    t.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return t;
}

QString sinAtajo(QString text)
{
    // Doubled ampersands are parked as \x01 while the single shortcut markers are removed: "Save
    // && &Close" becomes "Save & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString nombre(const QWidget* w)
{
    // The report name is the object name, or the class name when that is empty, followed by up to
    // 40 characters of the widget's visible text.
    QString n = w->objectName();
    if (n.isEmpty())
        n = QString::fromLatin1(w->metaObject()->className());
    QString texto;
    if (auto* l = qobject_cast<const QLabel*>(w))
        texto = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        texto = sinAtajo(b->text());
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        texto = g->title();
    if (!texto.isEmpty())
        n += QStringLiteral(" '%1'").arg(muestra(texto.left(40)));
    return n;
}

// Widgets that are the working parts of another (a combo's box, a spin
// box's editor, a grid's viewport and bars): their owner is what is
// measured.
bool esParteInterna(const QWidget* w, const QWidget* ventana)
{
    // Widgets whose object name starts with "qt_" count as internal wherever they sit.
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    // Only ancestors below the window are looked at, so a window that is itself a scroll area or
    // subwindow does not turn all its widgets into internal parts.
    for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QToolBar*>(p)
            || qobject_cast<const QStatusBar*>(p) || qobject_cast<const QMenuBar*>(p)
            || qobject_cast<const QMdiSubWindow*>(p))
            return true;
    }
    // Scroll bars are internal even when they stand free.
    return qobject_cast<const QScrollBar*>(w) != nullptr;
}

// Inside the main window's workspace each child window is measured on its
// own.
bool enOtraVentana(const QWidget* w, const QWidget* ventana)
{
    for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
        if (qobject_cast<const QMdiArea*>(p))
            return true;
    return false;
}

// The part of `w` (in its own coordinates) that its parents leave in view,
// in the window's coordinates; empty when none.
QRect enVista(const QWidget* w, const QRect& propio, const QWidget* ventana)
{
    // Starts from the rectangle mapped into window coordinates and intersects it with each
    // ancestor's area, then the window's own. A child placed partly outside a parent loses that
    // part.
    QRect r(w->mapTo(ventana, propio.topLeft()), propio.size());
    for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
        r &= QRect(p->mapTo(ventana, QPoint(0, 0)), p->size());
    return r & ventana->rect();
}

// A panel stacked over `w` (a later sibling of it or of one of its parents
// that covers it whole) hides it: forms keep pages one over the other and
// raise the one chosen.
bool cubierto(const QWidget* w, const QWidget* ventana)
{
    const QRect r(w->mapTo(ventana, QPoint(0, 0)), w->size());
    for (const QWidget* p = w; p && p != ventana; p = p->parentWidget()) {
        const QWidget* padre = p->parentWidget();
        if (!padre)
            break;
        const QObjectList& hermanos = padre->children();
        // Later siblings are drawn over earlier ones, so only those after `p` are checked. indexOf
        // gives -1 when `p` is not found, which makes `i` start at 0, and the `i > 0` test then
        // skips the loop.
        for (qsizetype i = hermanos.indexOf(const_cast<QWidget*>(p)) + 1; i > 0 && i < hermanos.size(); ++i) {
            auto* s = qobject_cast<const QWidget*>(hermanos[i]);
            // Labels and buttons are never taken as covering panels.
            if (!s || s->isWindow() || !s->isVisibleTo(ventana) || qobject_cast<const QLabel*>(s)
                || qobject_cast<const QAbstractButton*>(s))
                continue;
            // Only a sibling that holds the whole of `w` hides it; a partial overlap does not.
            if (QRect(s->mapTo(ventana, QPoint(0, 0)), s->size()).contains(r))
                return true;
        }
    }
    return false;
}

struct Texto {
    const QWidget* w;
    QRect tinta; // where its text is painted, in the window's coordinates
};

bool esRico(const QLabel* l)
{
    // With AutoText the toolkit's own guess decides whether the text is rich.
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// Where a label's text is painted, in its own coordinates.
QRect tintaEtiqueta(const QLabel* l)
{
    // The ink area is the contents rectangle less the margin on every side and the indent on the
    // aligned side. Rich text gets that whole area, while plain text gets the bounding rectangle
    // of the text as aligned.
    QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->indent() > 0) {
        if (l->alignment() & Qt::AlignLeft)
            cr.setLeft(cr.left() + l->indent());
        else if (l->alignment() & Qt::AlignRight)
            cr.setRight(cr.right() - l->indent());
    }
    if (esRico(l))
        return cr;
    const QFontMetrics fm(l->font());
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    return fm.boundingRect(cr, flags, l->text());
}

void medirEtiqueta(const QLabel* l, QStringList& fallas, std::vector<Texto>& textos, const QWidget* ventana)
{
    // Elided labels shorten their text themselves, so they are neither measured nor counted for
    // overlaps.
    if (l->text().trimmed().isEmpty() || qobject_cast<const platform::ElidedLabel*>(l))
        return;
    const QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int sangria = l->indent() > 0 ? l->indent() : 0;
    if (esRico(l)) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setHtml(l->text());
        doc.setDocumentMargin(0);
        if (l->wordWrap()) {
            doc.setTextWidth(cr.width());
            // A one-pixel tolerance on height, here and in the other width checks, absorbs
            // rounding.
            if (doc.size().height() > cr.height() + 1)
                fallas << QStringLiteral("%1 needs %2 px of height, has %3")
                              .arg(nombre(l))
                              .arg(int(doc.size().height()))
                              .arg(cr.height());
        } else if (doc.idealWidth() > cr.width() + 1) {
            fallas << QStringLiteral("%1 needs %2 px, has %3").arg(nombre(l)).arg(int(doc.idealWidth())).arg(cr.width());
        }
    } else {
        const QFontMetrics fm(l->font());
        if (l->wordWrap()) {
            // A height of 1 << 20 leaves the wrap unlimited downward, so the rectangle reports the
            // full wrapped height for the available width less the indent.
            const QRect need = fm.boundingRect(QRect(0, 0, cr.width() - sangria, 1 << 20),
                                               Qt::TextWordWrap | Qt::TextShowMnemonic, l->text());
            if (need.height() > cr.height() + 1 || need.width() > cr.width() - sangria + 1)
                fallas << QStringLiteral("%1 needs %2x%3 px, has %4x%5")
                              .arg(nombre(l))
                              .arg(need.width())
                              .arg(need.height())
                              .arg(cr.width() - sangria)
                              .arg(cr.height());
        } else {
            // Blanks after a text aligned left (or before one aligned right)
            // take no room that shows.
            QString visible = l->text();
            if (l->alignment() & Qt::AlignLeft)
                while (visible.endsWith(QLatin1Char(' ')))
                    visible.chop(1);
            const QSize need = fm.size(Qt::TextShowMnemonic, visible);
            if (need.width() > cr.width() - sangria + 1)
                fallas << QStringLiteral("%1 needs %2 px, has %3").arg(nombre(l)).arg(need.width()).arg(cr.width() - sangria);
            else if (fm.ascent() + fm.descent() > cr.height() + 2)
                fallas << QStringLiteral("%1 needs %2 px of height, has %3")
                              .arg(nombre(l))
                              .arg(fm.ascent() + fm.descent())
                              .arg(cr.height());
        }
    }
    // Every measured label adds its ink, clipped to itself and to what its parents show, whether
    // it fits or not.
    textos.push_back({l, enVista(l, tintaEtiqueta(l) & l->rect(), ventana)});
}

void medirBoton(const QAbstractButton* b, QStringList& fallas, std::vector<Texto>& textos, const QWidget* ventana)
{
    const QString texto = sinAtajo(b->text());
    const bool conTexto = !texto.trimmed().isEmpty();
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        if (!conTexto)
            return;
        // The size hint includes the check indicator and its spacing, not just the text.
        const int need = b->sizeHint().width();
        if (need > b->width() + 1)
            fallas << QStringLiteral("%1 needs %2 px, has %3").arg(nombre(b)).arg(need).arg(b->width());
        const QFontMetrics fm(b->font());
        const int h = fm.ascent() + fm.descent();
        // The ink is taken from the left edge, centred vertically and no wider than the button.
        const QRect tinta(0, (b->height() - h) / 2, std::min(need, b->width()), h);
        textos.push_back({b, enVista(b, tinta, ventana)});
        return;
    }
    // Icon-only tool buttons have no text to measure.
    if (auto* t = qobject_cast<const QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    if (!conTexto)
        return;
    const QFontMetrics fm(b->font());
    // A button's frame and padding take about three pixels a side.
    int need = fm.horizontalAdvance(texto) + 6;
    if (!b->icon().isNull())
        need += b->iconSize().width() + 4;
    if (need > b->width() + 1)
        fallas << QStringLiteral("%1 needs %2 px, has %3").arg(nombre(b)).arg(need).arg(b->width());
    // Buttons may stand edge to edge; what must not meet is their texts.
    const QSize tinta(std::min(need - 6, b->width()), std::min(fm.ascent() + fm.descent(), b->height()));
    textos.push_back({b, enVista(b, QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter, tinta, b->rect()), ventana)});
}

void medirMarco(const QGroupBox* g, QStringList& fallas, std::vector<Texto>& textos, const QWidget* ventana)
{
    if (g->title().trimmed().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = g->alignment();
    // The style gives the title's area; the ink is the text's size centred within it.
    const QRect rotulo = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QFontMetrics fm(g->font());
    const int need = fm.horizontalAdvance(sinAtajo(g->title()));
    const QRect etiqueta =
        QStyle::alignedRect(g->layoutDirection(), Qt::AlignCenter, QSize(need, fm.ascent() + fm.descent()), rotulo);
    // Sixteen pixels of the box's width are kept for the frame on either side of the title.
    if (need > g->width() - 16)
        fallas << QStringLiteral("%1 title needs %2 px, has %3").arg(nombre(g)).arg(need).arg(g->width() - 16);
    textos.push_back({g, enVista(g, etiqueta & g->rect(), ventana)});
}

void medirPestanas(const QTabBar* t, QStringList& fallas)
{
    const QString quien = t->objectName().isEmpty() ? QStringLiteral("QTabBar") : t->objectName();
    // The strip's size hint holds every tab with its whole caption; a strip
    // narrower than that shortens the captions.
    if (t->sizeHint().width() > t->width() + 1) {
        QStringList textos;
        for (int i = 0; i < t->count(); ++i)
            textos << sinAtajo(t->tabText(i));
        fallas << QStringLiteral("%1 tabs '%2' need %3 px, have %4")
                      .arg(quien, textos.join(QStringLiteral("', '")))
                      .arg(t->sizeHint().width())
                      .arg(t->width());
        return;
    }
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i) && t->tabRect(i).right() > t->width() + 1)
            fallas << QStringLiteral("%1 tab '%2' reaches past the strip").arg(quien, sinAtajo(t->tabText(i)));
}

void medirCaja(const QLineEdit* e, QStringList& fallas)
{
    // Only read-only boxes with normal echo and some text are measured.
    if (!e->isReadOnly() || e->echoMode() != QLineEdit::Normal || e->text().isEmpty())
        return;
    // The text keeps two pixels from each side, and the frame takes two more.
    const int need = QFontMetrics(e->font()).horizontalAdvance(e->text()) + (e->hasFrame() ? 8 : 4);
    if (need > e->width() + 1)
        fallas << QStringLiteral("%1 shows '%2' in %3 px, needs %4").arg(nombre(e), muestra(e->text())).arg(e->width()).arg(need);
}

// A combo box shows its value in the field the style leaves it beside the
// arrow and inside the frame; a value wider than that field is cut (an
// editable box scrolls it, so its first characters go).
void medirLista(const QComboBox* c, QStringList& fallas)
{
    const QString texto = c->currentText();
    if (texto.isEmpty())
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.currentText = texto;
    opt.subControls = QStyle::SC_All;
    const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    // The text keeps two pixels from each side of the field.
    const QFont letra = c->lineEdit() ? c->lineEdit()->font() : c->font();
    const int need = QFontMetrics(letra).horizontalAdvance(texto) + 4;
    if (need > campo.width() + 1)
        fallas << QStringLiteral("%1 shows '%2' in %3 px, needs %4").arg(nombre(c), muestra(texto)).arg(campo.width()).arg(need);
}

void medirGrilla(const platform::FlexGrid* g, QStringList& fallas)
{
    const QWidget* vp = g->viewport();
    int cortadas = 0;
    QStringList primeras;
    auto medirFila = [&](int r) {
        for (int c = 0; c < g->Cols(); ++c) {
            // Scrollable columns left of LeftCol are scrolled out of view and skipped; fixed
            // columns are always measured.
            if (c >= g->FixedCols() && c < g->LeftCol())
                continue;
            const QRect rect = g->cellRect(r, c);
            // An empty rectangle with zero width is a hidden column. A scrollable column with no
            // rectangle ends the row, since later columns are taken to be off the right. A fixed
            // column with no rectangle is simply skipped.
            if (rect.isEmpty()) {
                if (g->ColWidth(c) == 0)
                    continue;
                if (c >= g->FixedCols())
                    break;
                continue;
            }
            // A cell the view shows only in part is a matter of scrolling.
            if (rect.right() >= vp->width() || rect.bottom() >= vp->height())
                continue;
            if (!g->cellTextFits(r, c)) {
                ++cortadas;
                if (primeras.size() < kCeldasPorGrilla)
                    primeras << QStringLiteral("(%1, %2) '%3' in %4x%5")
                                    .arg(r)
                                    .arg(c)
                                    .arg(muestra(g->TextMatrix(r, c)))
                                    .arg(rect.width())
                                    .arg(rect.height());
            }
        }
    };
    // Fixed rows are measured first, then scrollable rows from whichever is larger, TopRow or the
    // first scrollable row.
    for (int r = 0; r < g->FixedRows() && r < g->Rows(); ++r)
        medirFila(r);
    for (int r = std::max(g->TopRow(), g->FixedRows()); r < g->Rows(); ++r) {
        if (g->RowHeight(r) == 0)
            continue;
        // A row whose first and last cells both have no rectangle stops the walk, with the rows
        // after it taken to be out of view.
        if (g->Cols() > 0 && g->cellRect(r, 0).isEmpty() && g->cellRect(r, g->Cols() - 1).isEmpty())
            break;
        medirFila(r);
    }
    // One line per grid: the total cut count and at most kCeldasPorGrilla examples.
    if (cortadas > 0)
        fallas << QStringLiteral("%1: %2 cells cut, %3").arg(g->objectName()).arg(cortadas).arg(primeras.join(QStringLiteral(", ")));
}

void medirVista(const QAbstractItemView* v, QStringList& fallas)
{
    if (auto* l = qobject_cast<const QListView*>(v); l && l->viewMode() == QListView::IconMode)
        return;
    const QAbstractItemModel* m = v->model();
    if (!m)
        return;
    const QWidget* vp = v->viewport();
    // Holds only when the view's direct parent is a platform::DBGrid.
    const bool deUnaLinea = qobject_cast<const platform::DBGrid*>(v->parentWidget()) != nullptr;
    // Walks back past hidden columns from the right, stopping at column 0.
    int ultima = m->columnCount(v->rootIndex()) - 1;
    if (auto* t = qobject_cast<const QTableView*>(v))
        while (ultima > 0 && t->isColumnHidden(ultima))
            --ultima;
    // The focus frame's horizontal margin plus one pixel, on each side of the cell.
    const int margen = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
    int cortadas = 0;
    QStringList primeras;
    for (int r = 0; r < m->rowCount(v->rootIndex()); ++r) {
        for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
            const QModelIndex i = m->index(r, c, v->rootIndex());
            const QRect rect = v->visualRect(i);
            // Cells not wholly inside the viewport are skipped as a matter of scrolling.
            if (rect.isEmpty() || rect.left() < 0 || rect.top() < 0 || rect.right() >= vp->width()
                || rect.bottom() >= vp->height())
                continue;
            QString texto = i.data(Qt::DisplayRole).toString();
            if (texto.isEmpty())
                continue;
            // The last column of a data-bound grid holds free text (an
            // activity, a motive) that may run on past any width: it shows
            // its start, shortened with "…", and whole in its tool tip.
            if (deUnaLinea && c == ultima)
                continue;
            // A data-bound grid shows a memo's first line, marked as going on.
            if (deUnaLinea && texto.contains(QLatin1Char('\n')))
                texto = texto.left(texto.indexOf(QLatin1Char('\n'))).remove(QLatin1Char('\r')) + QStringLiteral(" \u2026");
            QFont f = v->font();
            if (const QVariant fv = i.data(Qt::FontRole); fv.isValid())
                f = fv.value<QFont>();
            int room = rect.width() - margen;
            if (!i.data(Qt::DecorationRole).isNull())
                room -= v->iconSize().isValid() ? v->iconSize().width() + 4 : 20;
            const QFontMetrics fm(f);
            // Wrapping applies only to text that still holds a line break, which in a data-bound
            // grid's cells has already been cut away.
            const QRect need = fm.boundingRect(QRect(0, 0, std::max(room, 1), 1 << 20),
                                               texto.contains(QLatin1Char('\n')) ? Qt::TextWordWrap : 0, texto);
            if (need.width() > room + 1 || need.height() > rect.height() + 1) {
                ++cortadas;
                if (primeras.size() < kCeldasPorGrilla)
                    primeras << QStringLiteral("(%1, %2) '%3' needs %4x%5, has %6x%7")
                                    .arg(r)
                                    .arg(c)
                                    .arg(muestra(texto))
                                    .arg(need.width())
                                    .arg(need.height())
                                    .arg(room)
                                    .arg(rect.height());
            }
        }
        // Stops after the first row whose top lies below the viewport, so long models are not
        // walked to their end.
        if (v->visualRect(m->index(r, 0, v->rootIndex())).top() > vp->height())
            break;
    }
    if (cortadas > 0)
        fallas << QStringLiteral("%1: %2 cells cut, %3")
                      .arg(v->objectName().isEmpty() ? QString::fromLatin1(v->metaObject()->className()) : v->objectName())
                      .arg(cortadas)
                      .arg(primeras.join(QStringLiteral(", ")));
}

void medirEncabezado(const QHeaderView* h, QStringList& fallas)
{
    if (!h->model() || h->isHidden())
        return;
    // A header margin counts on each side of the caption.
    const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
            continue;
        const int pos = h->sectionViewportPosition(i);
        // Sections partly out of the viewport are skipped, as in the cell checks.
        if (pos < 0 || pos + h->sectionSize(i) > h->viewport()->width())
            continue;
        const QString texto = h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
        // Only horizontal headers are measured; vertical ones are passed over.
        if (texto.isEmpty() || h->orientation() != Qt::Horizontal)
            continue;
        const int need = QFontMetrics(h->font()).horizontalAdvance(texto) + margen;
        if (need > h->sectionSize(i) + 1)
            fallas << QStringLiteral("%1 heading '%2' needs %3 px, has %4")
                          .arg(h->parentWidget() ? nombre(h->parentWidget()) : QStringLiteral("QHeaderView"), texto)
                          .arg(need)
                          .arg(h->sectionSize(i));
    }
}

// A control reaching past the panel it sits in is cut there.
void medirBorde(const QWidget* w, const QWidget* ventana, QStringList& fallas)
{
    // A picture or a plain panel clipped by its strip is a background, not
    // something cut; the controls on a panel are measured themselves.
    if (auto* l = qobject_cast<const QLabel*>(w); l && (l->text().isEmpty() || !l->pixmap().isNull()))
        return;
    // The exact class is compared, so a subclass of QWidget or QFrame is still measured.
    const QByteArray clase(w->metaObject()->className());
    if (clase == "QWidget" || clase == "QFrame" || w->inherits("platform::PictureBox"))
        return;
    const QWidget* p = w->parentWidget();
    // Windows and widgets placed directly in a workspace are not checked against their parent.
    if (!p || w->isWindow() || qobject_cast<const QMdiArea*>(p))
        return;
    // What the window shows of it, every panel it sits in clipping it.
    const QRect entero(w->mapTo(ventana, QPoint(0, 0)), w->size());
    const QRect visto = enVista(w, w->rect(), ventana);
    // The largest amount cut from any side. A 100 px control at x 250 in a 300 px panel shows 50
    // px, so this is 50.
    const int peor = std::max({entero.right() - visto.right(), entero.bottom() - visto.bottom(),
                               visto.left() - entero.left(), visto.top() - entero.top()});
    if (peor > 1)
        fallas << QStringLiteral("%1 reaches %2 px past %3 (%4,%5 %6x%7 in %8x%9)")
                      .arg(nombre(w))
                      .arg(peor)
                      .arg(p->isWindow() ? QStringLiteral("the window") : nombre(p))
                      .arg(w->x())
                      .arg(w->y())
                      .arg(w->width())
                      .arg(w->height())
                      .arg(p->width())
                      .arg(p->height());
}

bool antecesor(const QWidget* a, const QWidget* b)
{
    // True only when `a` is a strict ancestor of `b`; a widget is not its own ancestor.
    for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget())
        if (p == a)
            return true;
    return false;
}

void medirEncimados(const std::vector<Texto>& textos, QStringList& fallas)
{
    for (size_t i = 0; i < textos.size(); ++i) {
        for (size_t j = i + 1; j < textos.size(); ++j) {
            const Texto& a = textos[i];
            const Texto& b = textos[j];
            // A widget and one inside it, such as a group box and a label within it, may share ink
            // without fault.
            if (a.tinta.isEmpty() || b.tinta.isEmpty() || antecesor(a.w, b.w) || antecesor(b.w, a.w))
                continue;
            // Each ink is widened by one pixel on each side, so texts one pixel apart or touching
            // count as meeting. They must also share more than two pixels of height.
            const QRect comun = a.tinta.adjusted(-kSeparacion / 2, 0, kSeparacion / 2, 0)
                & b.tinta.adjusted(-kSeparacion / 2, 0, kSeparacion / 2, 0);
            if (comun.width() > 0 && comun.height() > 2)
                fallas << QStringLiteral("%1 and %2 overlap").arg(nombre(a.w), nombre(b.w));
        }
    }
}

QString tituloDe(const QWidget* ventana)
{
    // A workspace child takes its title from the subwindow that frames it.
    if (auto* s = qobject_cast<const QMdiSubWindow*>(ventana->parentWidget()))
        return s->windowTitle();
    return ventana->windowTitle();
}

} // namespace

QStringList layoutFaults(QWidget* ventana)
{
    QStringList fallas;
    std::vector<Texto> textos;

    // The title: a window manager's bar for a window of its own, the
    // workspace's for a child of the main window.
    const QWidget* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()) ? ventana->parentWidget() : ventana;
    const QString titulo = tituloDe(ventana);
    if (!titulo.isEmpty()) {
        // The workspace title bar's font, in bold, plus kAdornosTitulo: a 200 px title needs a
        // frame at least 296 px wide.
        QFont f = QApplication::font("QMdiSubWindowTitleBar");
        f.setBold(true);
        const int need = QFontMetrics(f).horizontalAdvance(titulo) + kAdornosTitulo;
        if (need > marco->width())
            fallas << QStringLiteral("the title needs %1 px, the window is %2").arg(need).arg(marco->width());
    }

    // findChildren searches recursively, so every descendant is visited, including internal parts,
    // which the tests below sort out.
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ventana) || w->isWindow() || enOtraVentana(w, ventana))
            continue;
        // Tab bars that are not internal parts skip the in-view and covered tests and are measured
        // even on hidden pages.
        if (auto* t = qobject_cast<QTabBar*>(w); t && !esParteInterna(t, ventana)) {
            medirPestanas(t, fallas);
            medirBorde(t, ventana, fallas);
            continue;
        }
        // Headers come before the internal-part test, because they sit inside item views, which
        // are scroll areas, and would otherwise be skipped.
        if (auto* h = qobject_cast<QHeaderView*>(w)) {
            medirEncabezado(h, fallas);
            continue;
        }
        if (esParteInterna(w, ventana))
            continue;
        // Widgets that are clipped entirely out of view, or that lie under a later panel covering
        // them, are not measured.
        if (enVista(w, w->rect(), ventana).isEmpty() || cubierto(w, ventana))
            continue;
        medirBorde(w, ventana, fallas);
        // The first matching cast decides, so a FlexGrid gets the grid check and never the
        // item-view check.
        if (auto* g = qobject_cast<platform::FlexGrid*>(w))
            medirGrilla(g, fallas);
        else if (auto* v = qobject_cast<QAbstractItemView*>(w))
            medirVista(v, fallas);
        else if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label showing a picture is not measured for text.
            if (l->pixmap().isNull())
                medirEtiqueta(l, fallas, textos, ventana);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w))
            medirBoton(b, fallas, textos, ventana);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            medirMarco(g, fallas, textos, ventana);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            medirCaja(e, fallas);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            medirLista(c, fallas);
    }
    // The overlap pass runs only after every text of the window has been gathered.
    medirEncimados(textos, fallas);
    return fallas;
}

QStringList layoutFaultsOfAllWindows()
{
    QStringList fallas;
    auto agregar = [&](QWidget* ventana) {
        // Faults are prefixed with the object name, or with the window title when that name is
        // empty.
        const QString quien = ventana->objectName().isEmpty() ? tituloDe(ventana) : ventana->objectName();
        for (const QString& f : layoutFaults(ventana))
            fallas << quien + QStringLiteral(": ") + f;
    };
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Hidden windows, popups and tool tips are not checked.
        if (!top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip)
            continue;
        agregar(top);
        // Each visible workspace child is checked as its own window, which is why layoutFaults
        // skips it in its parent's pass.
        for (QMdiArea* area : top->findChildren<QMdiArea*>())
            for (QMdiSubWindow* s : area->subWindowList())
                if (s->isVisible() && s->widget())
                    agregar(s->widget());
    }
    return fallas;
}

} // namespace testing_support
