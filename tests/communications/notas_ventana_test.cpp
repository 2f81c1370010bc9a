// A sticky note is an ordinary window kept above the others: minimised, it
// stays in the taskbar and the window switcher, from where it comes back.
#include "accessories/FrmTaco.h"
#include "comm_fixture.h"

#include <QWindow>

namespace {

class NotaVentana : public CommTest {};

TEST_F(NotaVentana, AMinimisedNoteCanBeFoundAgainAndComesBackOnTop)
{
    GL_AppActiva = true;
    CrearRecordatorio(QStringLiteral("Llamar a Ana"));
    FrmTacoForm* nota = nullptr;
    for (int i = 0; i < platform::Forms.Count(); ++i)
        if (auto* n = qobject_cast<FrmTacoForm*>(platform::Forms(i)))
            nota = n;
    ASSERT_NE(nota, nullptr);
    QWidget* ventana = nota->windowIfLoaded();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana, 2000));

    auto revisar = [&](const char* cuando) {
        SCOPED_TRACE(cuando);
        const Qt::WindowFlags f = ventana->windowFlags();
        // Not a tool window, which desktops keep out of the taskbar.
        EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Window);
        EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(nota->isAlwaysOnTop());
    };
    revisar("shown");

    nota->CmdMini_Click();
    EXPECT_EQ(nota->WindowState(), platform::vbMinimized);
    revisar("minimised");

    // Another window is worked in; then the note is picked from the
    // taskbar: the window system activates it, and it comes back.
    CrearRecordatorio(QStringLiteral("otra"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() != ventana; }, 2000));
    nota->SetFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return nota->WindowState() == platform::vbNormal; }, 2000));
    revisar("restored");
    EXPECT_EQ(nota->Caption(), "Memo 1 (1)");
    EXPECT_EQ(QApplication::activeWindow(), ventana);
}

} // namespace
