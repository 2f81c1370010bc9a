// The desktop fixture's own waits: a test whose window never gets the
// keyboard fails saying so, instead of typing into another window or
// hanging in a box's loop until the run's time runs out; a click the
// window manager still holds has not reached the program, nor has a close
// it never sends.
#include "desktop_fixture.h"
#include "support/x_input.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest-spi.h>

namespace {

// The waits under test run out in a couple of seconds rather than in the
// fixture's usual ten or fifteen.
class Esperas : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        acortarEsperas(2000, 3000);
    }
};

} // namespace

TEST_F(Esperas, ABoxThatNeverGetsTheKeyboardIsClosedAndFailsTheTestWithItsText)
{
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Prueba"), QStringLiteral("Nadie me contesta"),
                     QMessageBox::Ok);
    // Shown without the activation, and taking no focus: no key reaches it.
    caja.setAttribute(Qt::WA_ShowWithoutActivating);
    caja.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    EXPECT_NONFATAL_FAILURE(caja.exec(), "it never got the keyboard");
    EXPECT_FALSE(caja.isVisible());
    EXPECT_EQ(cajas(), QStringList{QStringLiteral("Nadie me contesta | Prueba")});
}

TEST_F(Esperas, KeysWithNoWindowOfTheProgramActiveFailAndGoNowhere)
{
    EXPECT_NONFATAL_FAILURE(teclas(QStringLiteral("abc{Return}")), "no window of the program got the keyboard");
}

// The window manager holds each click until it has done its own work, while
// the program already hears the mouse behind the pointer: a click is taken
// as arrived only once the pointer's own press and release have, or the
// keys sent next would overtake it.
TEST_F(Esperas, AClickStillHeldBackHasNotReachedTheProgram)
{
    QPushButton boton(QStringLiteral("Pulsar"));
    int pulsado = 0;
    QObject::connect(&boton, &QPushButton::clicked, [&] { ++pulsado; });
    boton.resize(240, 80);
    boton.show();
    ASSERT_TRUE(esperar([&] { return tieneElTeclado(&boton); }, 10000));
    const QPoint p = centro(&boton);
    x_input::move(p.x(), p.y());
    ASSERT_TRUE(x_input::holdPointer());
    EXPECT_NONFATAL_FAILURE(clic(&boton), "the program did not receive the click");
    EXPECT_EQ(pulsado, 0);
    // Let go, the held click may still come through.
    x_input::letPointerGo();
    calma();
}

// A window the window manager does not manage is never asked to close: the
// close is not taken as handled (the checks after it would pass or fail by
// the window manager's timing), and the test fails saying so.
TEST_F(Esperas, ACloseTheWindowManagerNeverSendsFailsTheTest)
{
    QWidget suelta(nullptr, Qt::Window | Qt::X11BypassWindowManagerHint);
    suelta.resize(240, 80);
    suelta.show();
    ASSERT_TRUE(esperar([&] { return suelta.isVisible() && suelta.internalWinId() != 0; }));
    calma();
    EXPECT_NONFATAL_FAILURE(cerrarVentana(&suelta), "request to close a window did not reach the program");
    EXPECT_TRUE(suelta.isVisible());
}
