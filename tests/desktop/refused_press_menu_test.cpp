// A right press on another box refuses the hour left in the planner's hour
// box, and the menu that press would open stays closed; once the hour is
// mended, the same right press opens the other box's menu, and nothing of
// the refused press is left watching the program.
#include "desktop_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace {

const QString kRechazo = QStringLiteral(" no es una Hora valida");

class MenuTrasRechazo : public DesktopFixture {
protected:
    static bool vigilando(QWidget* caja)
    {
        return caja->findChild<QObject*>(QStringLiteral("talvenLeavingPress")) != nullptr;
    }
};

} // namespace

TEST_F(MenuTrasRechazo, TheMenuOpensOnceTheBoxTakesItsText)
{
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    teclas(QStringLiteral("{F2}"));
    auto* hora = ctl<QComboBox>(f, QStringLiteral("CmbHora"));
    auto* telefono = ctl<QLineEdit>(f, QStringLiteral("TxtTelefono"));
    ASSERT_TRUE(hora && telefono);
    clic(hora);
    teclas(QStringLiteral("{End}{Shift+Home}2460"));

    clic(telefono, Qt::RightButton);
    ASSERT_TRUE(esperar([&] { return cajasCon(kRechazo) >= 1; }, 3000)) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the refused press opened the other box's menu";
    EXPECT_TRUE(esperar([&] { return foco() == hora || foco() == hora->lineEdit(); }, 2000));
    EXPECT_TRUE(esperar([&] { return !vigilando(hora); }, 2000)) << "the refused press is still watched";

    teclas(QStringLiteral("{End}{Shift+Home}1430"));
    // Pressed again at once, away from the first press: no double click.
    clicEn(telefono->mapToGlobal(QPoint(6, telefono->height() / 2)), Qt::RightButton);
    EXPECT_TRUE(esperar([&] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 3000))
        << "the other box's menu did not open";
    EXPECT_EQ(cajasCon(kRechazo), 1) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(vigilando(hora));
    teclas(QStringLiteral("{Escape}"));
    EXPECT_TRUE(esperar([&] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    clic(ctl(f, QStringLiteral("CmdCancel")));
}
