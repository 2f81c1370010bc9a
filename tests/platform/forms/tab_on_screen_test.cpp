// Tab through a form as its controls stand on the screen: columns read
// before the column to their right, a panel whole before what follows it,
// the frame in front and not the ones behind it, nothing disabled or
// hidden, and a multi-line box left by Tab like any other.
#include "platform/forms/form.h"
#include "platform/forms/screen_tab_order.h"
#include "platform/twips.h"
#include "platform/widgets/datepicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Made in an order that is not the screen's: the bottom row first, the
// right column before the left one, each column bottom-up.
class FormaDesordenada : public Form {
public:
    FormaDesordenada() : Form(QStringLiteral("FrmDesorden"))
    {
        setDesignSize(9000, 6000);
        setTabOnScreen(true);
    }

protected:
    void createControls(QWidget* w) override
    {
        auto caja = [](QWidget* padre, const char* nombre, int x, int y, int ancho = 1500) {
            auto* c = new QLineEdit(padre);
            c->setObjectName(QLatin1String(nombre));
            c->setGeometry(tw(x, y, ancho, 300));
            return c;
        };
        caja(w, "Pie2", 3000, 5000);
        caja(w, "Pie1", 120, 5000);
        // Right column: a tall notes box beside the left column's rows, so
        // that no row runs across the form there.
        caja(w, "Tel", 3000, 1900);
        auto* notas = new QPlainTextEdit(w);
        notas->setObjectName(QStringLiteral("Notas"));
        notas->setGeometry(tw(3000, 120, 3000, 1700));
        // Left column: a group with a date and an hour, under it a box.
        caja(w, "Prioridad", 120, 1700);
        auto* grupo = new QGroupBox(w);
        grupo->setObjectName(QStringLiteral("Grupo"));
        grupo->setGeometry(tw(120, 120, 2700, 1400));
        auto* fecha = new DatePicker(grupo);
        fecha->setObjectName(QStringLiteral("Fecha"));
        fecha->setCheckBox(true);
        fecha->setGeometry(tw(60, 700, 1600, 330));
        caja(grupo, "Hora", 1700, 700, 900);
        caja(grupo, "Tipo", 60, 250, 2500);
        // A box that cannot be reached: disabled, hidden.
        caja(w, "Apagada", 6300, 120)->setEnabled(false);
        caja(w, "Oculta", 6300, 600)->hide();
        // Two frames on one another, the second made last (in front) and
        // then the first brought to the front.
        for (const char* nombre : {"Frente", "Atras"}) {
            auto* marco = new QGroupBox(w);
            marco->setObjectName(QLatin1String(nombre) + QStringLiteral("Marco"));
            marco->setAutoFillBackground(true);
            marco->setGeometry(tw(6300, 2400, 2500, 1200));
            caja(marco, nombre, 120, 300);
        }
        w->findChild<QGroupBox*>(QStringLiteral("FrenteMarco"))->raise();
    }
};

QString nombre(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QStringLiteral("nada");
}

} // namespace

TEST(TabOnScreen, GoesThroughTheBoxesAsTheyStandOnTheScreen)
{
    FormaDesordenada f;
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.windowIfLoaded(), 2000));
    QWidget* w = f.windowIfLoaded();
    auto* fecha = w->findChild<DatePicker*>(QStringLiteral("Fecha"));
    const QStringList orden{"Tipo", "Fecha", "Fecha", "Hora", "Prioridad", "Notas", "Tel", "Frente", "Pie1", "Pie2"};

    QStringList paradas;
    for (QWidget* p : tabStopsOnScreen(w))
        paradas << nombre(p);
    EXPECT_EQ(paradas.join(", ").toStdString(), orden.join(", ").toStdString()) << "the date's check box, then its box";

    // Real keys, round and back: Tab leaves the notes box as any other.
    w->findChild<QLineEdit*>(QStringLiteral("Tipo"))->setFocus();
    QStringList adelante{nombre(QApplication::focusWidget())};
    for (qsizetype i = 0; i < orden.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        adelante << nombre(QApplication::focusWidget());
    }
    EXPECT_EQ(adelante.join(", ").toStdString(), (orden + QStringList{"Tipo"}).join(", ").toStdString());
    EXPECT_TRUE(w->findChild<QPlainTextEdit*>(QStringLiteral("Notas"))->toPlainText().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(nombre(QApplication::focusWidget()).toStdString(), "Pie2");

    // The check box cleared: the date box is not a stop while it is off.
    fecha->setValue(QVariant());
    paradas.clear();
    for (QWidget* p : tabStopsOnScreen(w))
        paradas << nombre(p);
    EXPECT_EQ(paradas.count(QStringLiteral("Fecha")), 1);

    // The other frame brought to the front takes the place of the first.
    w->findChild<QGroupBox*>(QStringLiteral("AtrasMarco"))->raise();
    w->findChild<QLineEdit*>(QStringLiteral("Tel"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(nombre(QApplication::focusWidget()).toStdString(), "Atras");
    f.Unload();
}
