// A window opened and closed again must leave nothing behind in Qt's
// pixmap cache. Every control of a new window under a coloured form gets a
// palette of its own, and the style files the looks it draws under names
// made from that palette: names nothing asks for again once the window is
// gone, which the cache of this Qt keeps for good when it is let file them.
#include "platform/memory_release.h"
#include "support/heap_use.h"

#include <QComboBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using testing_support::heapInUse;

// A small form with a back colour of its own, shown once (painted) and closed.
void openAndClose()
{
    QWidget form;
    QPalette colores = form.palette();
    colores.setColor(QPalette::Window, QColor(192, 192, 192));
    form.setPalette(colores);
    auto* caja = new QVBoxLayout(&form);
    caja->addWidget(new QPushButton(QStringLiteral("Aceptar"), &form));
    auto* lista = new QComboBox(&form);
    lista->addItems({QStringLiteral("Uno"), QStringLiteral("Dos")});
    caja->addWidget(lista);
    auto* editable = new QComboBox(&form);
    editable->setEditable(true);
    caja->addWidget(editable);
    caja->addWidget(new QScrollBar(Qt::Horizontal, &form));
    form.resize(240, 160);
    (void)form.grab();
}

} // namespace

TEST(PixmapCache, FormsOpenedAndClosedAllDayLeaveTheHeapWhereItWas)
{
    if (const std::string por = testing_support::whyHeapUnmeasurable(); !por.empty())
        GTEST_SKIP() << por;
    const int limite = QPixmapCache::cacheLimit();
    platform::boundProcessCaches();
    for (int i = 0; i < 200; ++i) // fonts, glyphs and the style's own first-use state
        openAndClose();
    const long long antes = heapInUse();
    for (int i = 0; i < 800; ++i)
        openAndClose();
    const long long crecio = heapInUse() - antes;
    QPixmapCache::setCacheLimit(limite);
    // With the cache on, the heap grew by the pictures up to the cache's
    // limit (4 MB within some 400 forms), and past it by the names alone:
    // some 2 MB for each 800 forms, without end. Off, it moves by tens of
    // kilobytes.
    EXPECT_LT(crecio, 512 * 1024) << "the heap grew by " << crecio << " bytes over 800 forms";
}
