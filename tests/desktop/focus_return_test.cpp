// Back from another window of the program, the activation returns to the
// window that had it and the box that had the focus gets it back with its
// caret and selection as the person left them: the next key goes on where
// the person was typing, and replaces nothing.
#include "desktop_fixture.h"

#include "platform/widgets/toolbar.h"
#include "reminders/FrmVerActvsAhora.h"
#include "support/x_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Fixture for both tests here, adding only a wait for a newly activated window.
class VolverAlFoco : public DesktopFixture {
protected:
    // Waits for a window other than `antes` to take the activation.
    static QWidget* otraActiva(const QWidget* antes)
    {
        QWidget* nueva = nullptr;
        esperar([&] {
            nueva = QApplication::activeWindow();
            return nueva && nueva != antes;
        });
        // After a timeout `nueva` is either null or still `antes`, so both cases give nullptr,
        // which the callers assert against.
        return nueva != antes ? nueva : nullptr;
    }
};

} // namespace

TEST_F(VolverAlFoco, AfterANoteOrTheMemoTheCaretIsWhereThePersonLeftIt)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    auto* acc = ctl<platform::Toolbar>(f, QStringLiteral("TBarAcc"));
    ASSERT_NE(acc, nullptr);
    // Each entry pairs a trace label with the TBarAcc button index that opens that window; the
    // loop runs the same round trip for each.
    const struct {
        const char* ventana;
        int boton;
    } ventanas[] = {{"sticky note", 9}, {"memo", 10}};
    teclas(QStringLiteral("{F4}"));
    auto* calle = ctl<QLineEdit>(f, QStringLiteral("TxtCalle(0)"));
    ASSERT_NE(calle, nullptr);
    for (const auto& v : ventanas) {
        SCOPED_TRACE(v.ventana);
        clic(calle);
        // The caret goes to the end first, so the expected text is simply `antes` plus what is
        // typed later; a leftover selection would be replaced instead.
        teclas(QStringLiteral("{End}"));
        const QString antes = calle->text();
        // Sampled before the click so `otraActiva` can tell the new window apart from this one.
        QWidget* principal = QApplication::activeWindow();
        clic(acc->buttonWidget(v.boton));
        QWidget* nueva = otraActiva(principal);
        ASSERT_NE(nueva, nullptr) << "no window came up";
        // Closed by its window id from outside the program, not through Qt.
        x_input::close(nueva->winId());
        EXPECT_TRUE(esperar([&] { return QApplication::activeWindow() == principal; }))
            << "the activation did not come back";
        // The leading space shows the text is appended, e.g. "Calle" becomes "Calle 5", not
        // replaced.
        teclas(QStringLiteral(" 5"));
        EXPECT_EQ(calle->text().toStdString(), (antes + QStringLiteral(" 5")).toStdString());
    }
    clic(ctl(f, QStringLiteral("CmdCancel")));
}

TEST_F(VolverAlFoco, AfterTheAlarmTheKeysGoToTheHelperEditorThePersonWasIn)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    teclas(QStringLiteral("{F4}"));
    auto* correo = ctl<QLineEdit>(f, QStringLiteral("TxtEmail(0)"));
    ASSERT_NE(correo, nullptr);
    clic(correo);
    // Kept so the test can show that no key meant for the editor lands in the contact's e-mail.
    const QString correoAntes = correo->text();
    QWidget* principal = QApplication::activeWindow();
    clic(ctl(f, QStringLiteral("CmdEditLoc(0)")));
    QWidget* editor = otraActiva(principal);
    ASSERT_NE(editor, nullptr) << "no editor came up";
    auto* nombre = editor->findChild<QLineEdit*>(QStringLiteral("TxtNombre"));
    ASSERT_NE(nombre, nullptr);
    clic(nombre);
    teclas(QStringLiteral("{End}"));
    const QString nombreAntes = nombre->text();

    // The alarm arrives while the helper editor, not `principal`, holds the activation.
    FrmVerActvsAhoraForm& aviso = llegaUnaAlarma();
    ASSERT_TRUE(aviso.IsLoaded());
    clic(aviso.CmdSalir);
    EXPECT_TRUE(esperar([&] { return !aviso.IsLoaded(); }));
    EXPECT_TRUE(esperar([&] { return QApplication::activeWindow() == editor; })) << "the editor is not active again";
    teclas(QStringLiteral("Q"));
    EXPECT_EQ(nombre->text().toStdString(), (nombreAntes + QStringLiteral("Q")).toStdString());
    EXPECT_EQ(correo->text().toStdString(), correoAntes.toStdString()) << "the contact's e-mail is untouched";
    // The editor is closed before Cancel, while the contacts form still has its addition open.
    clic(editor->findChild<QPushButton*>(QStringLiteral("CmdSalir")));
    clic(ctl(f, QStringLiteral("CmdCancel")));
}
