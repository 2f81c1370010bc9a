// What a summary of the administration hands on goes to the one opening it
// is handed to, as what it is: a company typed into a summary and handed to
// the administration is a company, never a contact's link, however it is
// named; one handed to another summary goes with that summary, and the
// administration's next movement is not proposed it.
#include "desktop_fixture.h"

#include "platform/widgets/toolbar.h"
#include "shared/globales.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace {

class LoQueDaUnResumen : public DesktopFixture {
protected:
    // The comparison of income and expenses, from the administration's
    // button, with a company typed into its company box.
    platform::Form* comparativoDe(platform::Form& adm, const QString& empresa)
    {
        clic(ctl<platform::Toolbar>(adm, QStringLiteral("TBar"))->buttonWidget(12));
        platform::Form* cig = ventanaAlFrente(QStringLiteral("FrmAdmCIG"));
        if (!cig)
            return nullptr;
        clic(ctl<QComboBox>(*cig, QStringLiteral("CmbEmpresa")));
        teclas(QStringLiteral("{Ctrl+A}") + empresa);
        EXPECT_EQ(ctl<QComboBox>(*cig, QStringLiteral("CmbEmpresa"))->currentText(), empresa);
        return cig;
    }

    // An amount typed into the new movement, OK.
    void grabarCon(platform::Form& adm, const QString& importe)
    {
        clic(ctl(adm, QStringLiteral("TxtImpoaPagar")));
        teclas(QStringLiteral("{Ctrl+A}") + importe + QStringLiteral("{Tab}"));
        clic(ctl(adm, QStringLiteral("CmdOK")));
        EXPECT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
    }
};

} // namespace

// A company named like a contact's identifier is a company: the movement
// the administration starts for it is linked to nobody.
TEST_F(LoQueDaUnResumen, ACompanyNamedLikeAnIdentifierIsNoLink)
{
    ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(QStringLiteral(
        "INSERT INTO DAdmin (DADM_FECVTO, DADM_FECDOC, DADM_EMPRESA, DADM_TIPOMOV, DADM_IMPAPAG, DADM_IMPPAGADO, "
        "DADM_MARCA, DADM_IDAPLICA) VALUES (#3-10-2024#, #3-10-2024#, 'ID00002', 'S', 100, 0, 'NC', 'GENERAL')")));
    platform::Form& adm = abrirModulo(QStringLiteral("Administracion"));
    platform::Form* cig = comparativoDe(adm, QStringLiteral("ID00002"));
    ASSERT_NE(cig, nullptr);
    clic(ctl(*cig, QStringLiteral("CmdIrAdm")));
    ASSERT_EQ(ventanaAlFrente(QStringLiteral("FrmAdmAdm")), &adm);

    // "Nuevo": the company proposed, no contact.
    clic(ctl<platform::Toolbar>(adm, QStringLiteral("TBar"))->buttonWidget(1));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(ctl<QComboBox>(adm, QStringLiteral("CmbEmpresa"))->currentText().toStdString(), "ID00002");
    EXPECT_EQ(ctl<QLabel>(adm, QStringLiteral("LblIdCnt"))->text().toStdString(), "");
    grabarCon(adm, QStringLiteral("777"));
    const QString nuevo = QStringLiteral("Select * From DAdmin Where DADM_IMPAPAG = 777");
    EXPECT_EQ(valorPrincipal(nuevo, QStringLiteral("DADM_EMPRESA")).toStdString(), "ID00002");
    const QString vinculo = valorPrincipal(nuevo, QStringLiteral("DADM_VINCULO"));
    EXPECT_TRUE(vinculo == QLatin1String("<null>") || vinculo.isEmpty()) << vinculo.toStdString();
    EXPECT_EQ(valorPrincipal(nuevo, QStringLiteral("DADM_IDAPLICA")).toStdString(), "GENERAL");
}

// A company typed in a summary goes with the summary it was handed to: the
// summaries left behind by a click on the administration, F2 carries the
// movement shown, not that company.
TEST_F(LoQueDaUnResumen, ACompanyTypedInASummaryLeftBehindStaysThere)
{
    platform::Form& adm = abrirModulo(QStringLiteral("Administracion"));
    platform::Form* cig = comparativoDe(adm, QStringLiteral("Zeta Unica"));
    ASSERT_NE(cig, nullptr);
    clic(ctl(*cig, QStringLiteral("CmdSMes")));
    platform::Form* acumulado = ventanaAlFrente(QStringLiteral("FrmAdmXMes"));
    ASSERT_NE(acumulado, nullptr);

    // A click on the administration where the summary does not cover it.
    QWidget* libre = nullptr;
    const QRect encima = acumulado->windowIfLoaded()->frameGeometry();
    for (const char* nombre : {"StBar", "LblInforeg", "TxtNotas", "DBGrid0"}) {
        QWidget* w = ctl(adm, QLatin1String(nombre));
        if (!libre && w && w->isVisible() && !encima.contains(centro(w)))
            libre = w;
    }
    ASSERT_NE(libre, nullptr) << "the summary covers the administration";
    clic(libre);
    ASSERT_TRUE(esperar([&] {
        return !acumulado->IsLoaded() && !cig->IsLoaded() && esLaActiva(adm) && tieneElTeclado(QApplication::activeWindow());
    })) << "the summaries stay";
    calma();
    const QString mostrada = ctl<QComboBox>(adm, QStringLiteral("CmbEmpresa"))->currentText();
    ASSERT_NE(mostrada.toUpper().toStdString(), "ZETA UNICA");

    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(ctl<QComboBox>(adm, QStringLiteral("CmbEmpresa"))->currentText().toStdString(), mostrada.toStdString());
    grabarCon(adm, QStringLiteral("555"));
    EXPECT_EQ(valorPrincipal(QStringLiteral("Select * From DAdmin Where DADM_EMPRESA = 'ZETA UNICA'"),
                             QStringLiteral("DADM_IMPAPAG"))
                  .toStdString(),
              "<none>");
    EXPECT_EQ(valorPrincipal(QStringLiteral("Select * From DAdmin Where DADM_IMPAPAG = 555"), QStringLiteral("DADM_EMPRESA"))
                  .toStdString(),
              mostrada.toUpper().toStdString());
}
