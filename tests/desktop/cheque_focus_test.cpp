// A form of payment by cheque opens the cheque number and bank. Leaving it
// with Tab goes on to the cheque number; a click on another box leaves the
// focus where the person clicked, so what is typed next lands there and
// never over the cheque number.
#include "desktop_fixture.h"

#include "shared/globales.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class FocoCheque : public DesktopFixture {
protected:
    // A click into a box, and nothing more until it has the focus (or the
    // wait ends, and the check after it tells).
    static void entrar(QWidget* caja)
    {
        clic(caja);
        esperar([&] { return foco() == caja; }, 2000);
    }
    static std::string nombreDelFoco()
    {
        QWidget* w = foco();
        return w ? w->metaObject()->className() + std::string(" ") + w->objectName().toStdString() : "nothing";
    }
};

} // namespace

TEST_F(FocoCheque, TabGoesOnToTheChequeNumberAndAClickKeepsTheFocusWhereItLands)
{
    platform::Form& f = abrirModulo(QStringLiteral("Administracion"));
    auto* fopa = ctl<QComboBox>(f, QStringLiteral("CmbFOPA"));
    auto* cheque = ctl<QLineEdit>(f, QStringLiteral("TxtCheque"));
    auto* aPagar = ctl<QLineEdit>(f, QStringLiteral("TxtImpoaPagar"));
    auto* pagado = ctl<QLineEdit>(f, QStringLiteral("TxtImpoCanc"));
    auto* documento = ctl<QLineEdit>(f, QStringLiteral("TxtNroDoc"));
    ASSERT_TRUE(fopa && cheque && aPagar && pagado && documento);

    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([&] { return GL_ModoEdicion == 1; }, 3000));
    entrar(documento);
    teclas(QStringLiteral("{Ctrl+A}CHQ-451234"));
    entrar(aPagar);
    teclas(QStringLiteral("{Ctrl+A}2.500"));

    // Tab from the form of payment: on to the cheque number, now open.
    entrar(fopa);
    teclas(QStringLiteral("{Ctrl+A}Cheque{Tab}"));
    EXPECT_TRUE(esperar([&] { return foco() == cheque; }, 3000)) << "the focus is in " << nombreDelFoco();
    EXPECT_TRUE(cheque->isEnabled());
    teclas(QStringLiteral("00451234"));
    EXPECT_EQ(cheque->text(), "00451234");

    // Back in the form of payment, then a click on the settled amount: the
    // amount is typed where the person clicked.
    entrar(fopa);
    ASSERT_EQ(foco(), fopa) << "the focus is in " << nombreDelFoco();
    entrar(pagado);
    EXPECT_EQ(foco(), pagado) << "the focus is in " << nombreDelFoco();
    teclas(QStringLiteral("{Ctrl+A}2.500{Tab}"));
    EXPECT_EQ(cheque->text(), "00451234");
    EXPECT_EQ(pagado->text(), "2500,00$");

    clic(ctl(f, QStringLiteral("CmdOK")));
    EXPECT_TRUE(esperar([] { return GL_ModoEdicion == 0; }, 3000)) << cajas().join(QLatin1Char('\n')).toStdString();
    const QString consulta = QStringLiteral("SELECT * FROM DAdmin WHERE DADM_DOCUM = 'CHQ-451234'");
    EXPECT_EQ(valorPrincipal(consulta, QStringLiteral("DADM_CHEQUE")), "00451234");
    EXPECT_EQ(valorPrincipal(consulta, QStringLiteral("DADM_FOPA")), "CHEQUE");
    EXPECT_EQ(valorPrincipal(consulta, QStringLiteral("DADM_IMPPAGADO")), "2500");
    EXPECT_EQ(valorPrincipal(consulta, QStringLiteral("DADM_MARCA")), "CT");
}
