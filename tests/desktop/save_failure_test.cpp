// A save that fails with an error that is no database error (here a
// reaction to a box the save fills, failing half-way through the save):
// the person is told, the record stays open with what was typed, in its
// own edit mode for the whole program, so that the main window taking the
// activation back leaves its menus off; once the failure is gone, OK stores
// the record and the program browses again.
#include "desktop_fixture.h"

#include "frame/MDITalven.h"
#include "frame/module_form.h"
#include "platform/forms/controls.h"
#include "shared/globales.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <stdexcept>

namespace {

struct Editor {
    const char* modulo;
    // Boxes of a new record and what is typed into them; the first marks
    // the record in its table.
    std::vector<std::pair<const char*, const char*>> cajas;
    const char* tabla;
    const char* campo;
    // A box the save fills as it runs.
    const char* llenada;
};

void PrintTo(const Editor& e, std::ostream* os) { *os << e.modulo; }

const Editor kEditores[] = {
    {"Administracion", {{"TxtNroDoc", "FALLA-1"}, {"TxtImpoaPagar", "150"}}, "DAdmin", "DADM_DOCUM", "TxtHorMod"},
    {"Aniversarios", {{"TxtAniv", "Falla al grabar"}}, "DAniversario", "ANI_MOTIVO", "TxtFecMod"},
};

class GrabarFalla : public DesktopFixture, public ::testing::WithParamInterface<Editor> {
protected:
    QString guardado() const
    {
        const Editor& e = GetParam();
        return valorPrincipal(QStringLiteral("SELECT * FROM %1 WHERE %2 LIKE '%3*'")
                                  .arg(QLatin1String(e.tabla), QLatin1String(e.campo), QLatin1String(e.cajas[0].second)),
                              QLatin1String(e.campo));
    }
};

} // namespace

TEST_P(GrabarFalla, ASaveFailingWithNoDatabaseErrorKeepsTheRecordOpenInItsMode)
{
    const Editor& e = GetParam();
    platform::Form& f = abrirModulo(QLatin1String(e.modulo));
    auto& modulo = static_cast<ModuleForm&>(f);
    teclas(QStringLiteral("{F2}"));
    for (const auto& [caja, texto] : e.cajas) {
        clic(ctl(f, QLatin1String(caja)));
        teclas(QStringLiteral("{Ctrl+A}") + QLatin1String(texto));
    }
    ASSERT_EQ(GL_ModoEdicion, ModoAgregar);

    bool falla = true;
    auto* llenada = ctl<QLineEdit>(f, QLatin1String(e.llenada));
    ASSERT_NE(llenada, nullptr);
    QObject::connect(llenada, &QLineEdit::textChanged, llenada, [&falla] {
        if (falla)
            throw std::runtime_error("the box failed as the save filled it");
    });
    clic(ctl(f, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([&] { return cajasCon(QStringLiteral("ERROR GENERAL")) > 0; }))
        << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar) << "the program no longer says the record is being added";
    EXPECT_TRUE(modulo.EdicionAbierta());
    EXPECT_TRUE(ctl(f, QStringLiteral("CmdOK"))->isEnabled());
    EXPECT_EQ(textoDe(ctl(f, QLatin1String(e.cajas[0].first))), QLatin1String(e.cajas[0].second));
    EXPECT_EQ(guardado(), QStringLiteral("<none>"));

    otraVentanaYVuelta(f);
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_FALSE(algunMenuActivo()) << "a menu is on in the middle of the addition";

    falla = false;
    clic(ctl(f, QStringLiteral("CmdOK")));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == ModoNavegar; }, 3000));
    EXPECT_FALSE(modulo.EdicionAbierta());
    EXPECT_EQ(guardado(), QLatin1String(e.cajas[0].second));
    EXPECT_TRUE(algunMenuActivo());
    EXPECT_EQ(cajasCon(QStringLiteral("ERROR GENERAL")), 1) << cajas().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modulos, GrabarFalla, ::testing::ValuesIn(kEditores),
                         [](const ::testing::TestParamInfo<Editor>& i) { return std::string(i.param.modulo); });
