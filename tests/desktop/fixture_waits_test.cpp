// The desktop fixture's own waits: a test whose window never gets the
// keyboard fails saying so, instead of typing into another window or
// hanging in a box's loop until the run's time runs out.
#include "desktop_fixture.h"

#include <QMessageBox>
#include <gtest/gtest-spi.h>

namespace {

class Esperas : public DesktopFixture {};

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
