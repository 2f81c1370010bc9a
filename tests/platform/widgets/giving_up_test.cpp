// The watch on a press of the mouse that takes the focus from a box judged
// on leaving: the press, and the menu it opens, act only when the box takes
// its text; the watch lasts as long as the press and no longer, and keeps
// no other event from where it is sent: a menu asked for from the keyboard
// in the same breath as the press (the Menu key handed on by the window
// system with it, before the event loop comes round) opens.
#include "platform/widgets/giving_up.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A box that counts the presses and the menus that reach it.
class Registro : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int presiones = 0;
    int menus = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        ++presiones;
        QLineEdit::mousePressEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        ++menus;
        e->accept();
    }
};

struct Ventana : QObject {
    QWidget w;
    Registro* caja = new Registro(QStringLiteral("31/02/2026"), &w);
    Registro* otra = new Registro(&w);
    Registro* tercera = new Registro(&w);
    bool acepta = true;
    int juicios = 0;

    Ventana()
    {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(caja);
        l->addWidget(otra);
        l->addWidget(tercera);
        caja->installEventFilter(this);
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        caja->setFocus();
        QCoreApplication::processEvents();
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            platform::judgeLeaving(caja, static_cast<QFocusEvent*>(e)->reason(), [this] {
                ++juicios;
                // A refusal keeps the focus in the box, as its message does.
                if (!acepta)
                    caja->setFocus();
                return acepta;
            }, {});
        return false;
    }

    QPoint en(QWidget* c) const { return c->mapTo(&w, c->rect().center()); }
    // The mouse as the window system hands it on, and nothing more: the
    // event loop does not come round after it.
    void presionar(QWidget* c, Qt::MouseButton b) { raton(c, b, b, QEvent::MouseButtonPress); }
    void soltar(QWidget* c, Qt::MouseButton b) { raton(c, Qt::NoButton, b, QEvent::MouseButtonRelease); }
    void raton(QWidget* c, Qt::MouseButtons estado, Qt::MouseButton b, QEvent::Type tipo)
    {
        // Far apart in time: no press makes a double click.
        reloj += 10000;
        qt_handleMouseEvent(w.windowHandle(), en(c), w.mapToGlobal(en(c)), estado, b, tipo, {}, reloj);
    }
    int reloj = 1000000;
    bool vigilando() const { return caja->findChild<QObject*>(QStringLiteral("talvenLeavingPress")) != nullptr; }
};

// A menu asked for from the keyboard, sent to a box.
void menuDelTeclado(QWidget* c)
{
    QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(2, 2), c->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(c, &e);
}

void vueltaDelBucle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Caso {
    const char* nombre;
    Qt::MouseButton boton;
    bool acepta;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class Presion : public ::testing::TestWithParam<Caso> {};

} // namespace

TEST_P(Presion, ActsOnlyWhenTheBoxTakesItsTextAndWatchesNoLongerThanThePress)
{
    const Caso& c = GetParam();
    Ventana v;
    v.acepta = c.acepta;
    const bool derecho = c.boton == Qt::RightButton;

    v.presionar(v.otra, c.boton);
    EXPECT_EQ(v.juicios, 1);
    EXPECT_EQ(v.otra->presiones, c.acepta ? 1 : 0) << "the press acted on a refused text";
    EXPECT_EQ(v.otra->menus, c.acepta && derecho ? 1 : 0) << "the menu of the press";
    EXPECT_EQ(QApplication::focusWidget(), c.acepta ? static_cast<QWidget*>(v.otra) : v.caja);

    // The Menu key in the same breath: its menu opens on the box with the
    // focus, and one sent elsewhere reaches its box too.
    QWidget* foco = QApplication::focusWidget();
    menuDelTeclado(foco);
    EXPECT_EQ(static_cast<Registro*>(foco)->menus, (foco == v.otra && derecho ? 1 : 0) + 1)
        << "the Menu key's menu was kept back";
    menuDelTeclado(v.tercera);
    EXPECT_EQ(v.tercera->menus, 1) << "a menu the press did not open was kept back";

    v.soltar(v.otra, c.boton);
    vueltaDelBucle();
    EXPECT_FALSE(v.vigilando()) << "the watch outlived its press";

    // Afterwards every menu goes where it is sent, from the mouse too.
    v.acepta = true;
    const int presiones = v.otra->presiones;
    const int menus = v.otra->menus;
    v.presionar(v.otra, Qt::RightButton);
    v.soltar(v.otra, Qt::RightButton);
    vueltaDelBucle();
    EXPECT_EQ(v.otra->presiones, presiones + 1);
    EXPECT_EQ(v.otra->menus, menus + 1);
    menuDelTeclado(v.tercera);
    EXPECT_EQ(v.tercera->menus, 2);
    EXPECT_FALSE(v.vigilando());
}

INSTANTIATE_TEST_SUITE_P(Botones, Presion,
                         ::testing::Values(Caso{"RightTaken", Qt::RightButton, true},
                                           Caso{"RightRefused", Qt::RightButton, false},
                                           Caso{"LeftTaken", Qt::LeftButton, true},
                                           Caso{"LeftRefused", Qt::LeftButton, false}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });
