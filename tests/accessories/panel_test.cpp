// The maker's panel: where it opens, its link through its own mail
// controls, and closing.
#include "accesorios_fixture.h"

#include "accessories/FrmZUVSys.h"
#include "platform/forms/controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class Panel : public AccesoriosFixture {};

TEST_F(Panel, OpensAsTheModuleFormsLogoDoesAndItsLinkMailsTheMaker)
{
    GL_CorreoDestino = QStringLiteral("autor@example.org");
    // As a module form's logo opens it: by name, with the main window set.
    platform::Form* panel = formByName(QStringLiteral("FrmZUVSys"));
    ASSERT_EQ(panel, &FrmZUVSys());
    QObject principal;
    FijarMiembro(panel, "LK_MDIForm", QVariant::fromValue(&principal));
    EXPECT_EQ(FrmZUVSys().LK_MDIForm, &principal);
    mostrarActivo(*panel);
    panel->Show(); // again: the same panel
    EXPECT_EQ(panel->Caption(), "Form1");
    EXPECT_NEAR(panel->Left(), 500, 15); // whole pixels
    EXPECT_EQ(panel->Top(), 0);
    auto* salir = platform::control<QPushButton>(*panel, QStringLiteral("CmdSalir"));
    EXPECT_TRUE(salir->hasFocus());
    EXPECT_EQ(salir->toolTip(), "Salir");

    auto* enlace = platform::control<QLineEdit>(*panel, QStringLiteral("TxtDemo"));
    ASSERT_NE(enlace, nullptr);
    EXPECT_TRUE(enlace->font().underline());
    QTest::mouseClick(enlace, Qt::LeftButton);
    EXPECT_EQ(nombresLlamados(), (QStringList{"IniciarSesionMail", "EnviarMail", "CerrarSesionMail"}));
    const QVariant anfitrion = QVariant::fromValue<QObject*>(panel);
    EXPECT_EQ(argumentosDe("IniciarSesionMail"), (QVariantList{anfitrion, false}));
    EXPECT_EQ(argumentosDe("EnviarMail"), (QVariantList{anfitrion, "Solicito Informacion sobre...", "autor@example.org",
                                                        1, true, QString(), QString()}));
    EXPECT_EQ(argumentosDe("CerrarSesionMail"), (QVariantList{anfitrion}));
    EXPECT_TRUE(salir->hasFocus());

    salir->click();
    EXPECT_FALSE(panel->IsLoaded());
}

} // namespace
