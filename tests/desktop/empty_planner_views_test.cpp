// A planner without activities takes its first one whatever view the person
// looked at first: No to the offer of a first activity, one of the agenda
// grid's span buttons, then F2 opens the editor and OK stores the activity,
// with no error and no second offer on the way.
#include "desktop_fixture.h"

#include "shared/globales.h"

#include <QPushButton>

namespace {

struct Vista {
    const char* boton;
    const char* rotulo;
};

void PrintTo(const Vista& v, std::ostream* os) { *os << v.boton; }

const Vista kVistas[] = {
    {"Cmd1Dia", "1 Día"},
    {"Cmd1Sem", "Semana"},
    {"Cmd1Mes", "Mes"},
    {"Cmd1MesC", "Calend."},
};

const QString kOferta = QStringLiteral("ATENCION: No Hay Registros de ");

class PlanificadorVacio : public DesktopFixture, public ::testing::WithParamInterface<Vista> {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(QStringLiteral("DELETE FROM DActividad")));
    }
    QString mostrar() const { return cajas().join(QLatin1Char('\n')); }
    // Where the editor stands, for a save that did not end.
    static std::string editor(platform::Form& f)
    {
        return "OK " + std::string(ctl(f, QStringLiteral("CmdOK"))->isEnabled() ? "on" : "off") + ", focus in "
            + (foco() ? foco()->objectName().toStdString() : std::string("nothing")) + ", type "
            + textoDe(ctl(f, QStringLiteral("CmbTipoAct"))).toStdString() + ", description "
            + textoDe(ctl(f, QStringLiteral("TxtActiv"))).toStdString();
    }
};

} // namespace

TEST_P(PlanificadorVacio, AViewButtonThenF2TakesTheFirstActivity)
{
    const Vista& v = GetParam();
    // No to the offer; should the editor fail, its error is acknowledged
    // and the offer that follows it refused, so that nothing loops.
    responder({QStringLiteral("{n}"), QStringLiteral("{Return}"), QStringLiteral("{n}")});
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    ASSERT_TRUE(esperar([&] { return cajasCon(kOferta) == 1 && GL_ModoEdicion == 0; })) << mostrar().toStdString();
    calma();

    auto* boton = ctl<QPushButton>(f, QLatin1String(v.boton));
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->text(), QString::fromUtf8(v.rotulo));
    clic(boton);
    calma();
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }, 3000))
        << "F2 opened no editor: " << mostrar().toStdString();
    EXPECT_EQ(cajasCon(QStringLiteral("ERROR GENERAL")), 0) << mostrar().toStdString();

    // A type without details of its own, whose OK stays on.
    clic(ctl(f, QStringLiteral("CmbTipoAct")));
    teclas(QStringLiteral("{Ctrl+A}HACER HOY"));
    clic(ctl(f, QStringLiteral("TxtActiv")));
    teclas(QStringLiteral("{Ctrl+End}Primera del planificador"));
    clic(ctl(f, QStringLiteral("CmbHora")));
    teclas(QStringLiteral("{End}{Shift+Home}1830"));
    clic(ctl(f, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; }, 3000)) << editor(f) << "\n" << mostrar().toStdString();
    calma();

    EXPECT_EQ(valorPrincipal(QStringLiteral("Select * From DActividad Where ACT_ACTIVIDAD Like '*Primera del planificador*'"),
                             QStringLiteral("ACT_FECHA")),
              QStringLiteral("15/03/2024"));
    EXPECT_EQ(cajasCon(kOferta), 1) << mostrar().toStdString();
    EXPECT_EQ(cajasCon(QStringLiteral("ERROR")), 0) << mostrar().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vistas, PlanificadorVacio, ::testing::ValuesIn(kVistas),
                         [](const ::testing::TestParamInfo<Vista>& i) { return std::string(i.param.boton); });
