// The key path itself: a menu key reaches the main window's menus, typed
// characters (accents and Ñ among them) and a paste reach the focused box,
// and what they leave there is what the record stores.
#include "keyboard_fixture.h"

#include "platform/forms/controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class Teclado : public KeyboardFixture {};

TEST_F(Teclado, AContactAddedWithTheKeysAloneIsStoredAsTyped)
{
    platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
    teclas(QStringLiteral("{F2}"));
    auto* apellido = platform::control<QLineEdit>(contactos, QStringLiteral("TxtApellido"));
    ASSERT_NE(apellido, nullptr);
    ASSERT_EQ(foco(), apellido) << "F2 leaves the focus in the surname";
    teclas(QStringLiteral("Ibáñez"));
    enfocar(platform::control<QLineEdit>(contactos, QStringLiteral("TxtNombre")));
    pegar(QStringLiteral("Íñigo"));
    QTest::mouseClick(platform::control<QPushButton>(contactos, QStringLiteral("CmdOK")), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(valorCategoria(QStringLiteral("SELECT * FROM DContactos WHERE AGE_NOMBRE = 'Íñigo'"),
                             QStringLiteral("AGE_APELLIDO")),
              QStringLiteral("IBÁÑEZ"))
        << cajas().join(QLatin1Char('\n')).toStdString();
}

} // namespace
