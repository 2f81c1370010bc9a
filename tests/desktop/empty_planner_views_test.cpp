// A planner without activities takes its first one whatever view the person
// looked at first: No to the offer of a first activity, one of the agenda
// grid's span buttons, then F2 opens the editor and OK stores the activity,
// with no error and no second offer on the way.
//
// A list left empty by a day clicked in the calendar, with nothing on it or
// after it: F2 and Esc bring that list back as it was shown, the calendar
// and the date label on the day clicked.
#include "desktop_fixture.h"

#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/monthview.h"
#include "shared/globales.h"

#include <QLabel>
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

namespace {

class DiaVacio : public DesktopFixture {
protected:
    // What the list shows of its day, as one text.
    static std::string mostrado(platform::Form& f)
    {
        auto* datos = ctl<platform::DataControl>(f, QStringLiteral("DtActividad"));
        auto* calendario = ctl<platform::MonthView>(f, QStringLiteral("Calendar1"));
        int filas = -1;
        try {
            filas = datos->Recordset().RecordCount();
        } catch (...) {
        }
        return QStringLiteral("%1 rows | calendar %2, selected %3 | %4 | picker %5")
            .arg(filas)
            .arg(calendario->Value().toString(Qt::ISODate), calendario->SelStart().toString(Qt::ISODate),
                 ctl<QLabel>(f, QStringLiteral("LblFechaHoy"))->text(),
                 ctl<platform::DatePicker>(f, QStringLiteral("CmbFecha"))->date().toString(Qt::ISODate))
            .toStdString();
    }
};

} // namespace

TEST_F(DiaVacio, EscFromAnAdditionOnAnEmptyDayBringsBackThatDay)
{
    ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(QStringLiteral("DELETE FROM DActividad")));
    // Today (15 March) has an activity, the 25th nothing on it or after it.
    agregarActividad(QDate(2024, 3, 15), QTime(9, 0), QStringLiteral("La de hoy"));
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    calma();
    const QDate vacio(2024, 3, 25);
    clicEnDia(ctl<platform::MonthView>(f, QStringLiteral("Calendar1")), vacio.day());
    calma();
    const std::string dia = vacio.toString(Qt::ISODate).toStdString();
    const std::string antes = mostrado(f);
    EXPECT_EQ(antes, "0 rows | calendar " + dia + ", selected " + dia + " | lunes, 25 mar 2024 | picker " + dia);

    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }, 3000)) << cajas().join(QLatin1Char('\n')).toStdString();
    // Esc in the type box, where F2 leaves the focus, is the box's own.
    clic(ctl(f, QStringLiteral("TxtActiv")));
    teclas(QStringLiteral("{Escape}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; }, 3000)) << "Esc left the addition open";
    calma();
    EXPECT_EQ(mostrado(f), antes);
    // The addition given up leaves nothing to undo on a list without rows.
    EXPECT_FALSE(ctl(f, QStringLiteral("CmdUnDo"))->isEnabled());
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
}
