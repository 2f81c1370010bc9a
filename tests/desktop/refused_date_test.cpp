// A date typed over the day part of a date box goes through other whole
// dates on its way (31 over 20/03/2024 reads 31/03/2024 for a moment). When
// the date the person ends with is refused, what follows the box (the
// planner's calendar, Desde and Hasta and its day label; administración's
// weekday label) stays on the date the box held before: a refused date
// changes nothing else. Once the refusal is answered and the date mended,
// the first Enter in another box acts as it always does: OK stores the
// record.
#include "desktop_fixture.h"

#include "platform/forms/controls.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/monthview.h"
#include "shared/globales.h"

#include <QComboBox>
#include <QLabel>
#include <functional>

namespace {

struct Formulario {
    const char* modulo;
    const char* caja; // the date box
    // The record's other boxes and what is typed into them after a click.
    std::vector<std::pair<const char*, const char*>> otras;
    const char* enter; // the box Enter is pressed in, after the date is mended
    // What follows the date box, as one text.
    std::function<QString(platform::Form&)> siguen;
    const char* guardado; // the stored date of the record, found by the marker
};

QString fechaDe(platform::Form& f, const char* nombre)
{
    auto* d = platform::control<platform::DatePicker>(f, QLatin1String(nombre));
    return d ? d->date().toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("<no box>");
}

QString rotulo(platform::Form& f)
{
    auto* l = platform::control<QLabel>(f, QStringLiteral("LblFechaHoy"));
    return l ? l->text() : QStringLiteral("<no label>");
}

void PrintTo(const Formulario& f, std::ostream* os) { *os << f.modulo; }

const Formulario kFormularios[] = {
    {"Planificador",
     "CmbFecha",
     {{"TxtActiv", "{Ctrl+End}RECHAZO-1"}, {"CmbHora", "{End}{Shift+Home}1845"}},
     "TxteMail",
     [](platform::Form& f) {
         auto* cal = platform::control<platform::MonthView>(f, QStringLiteral("Calendar1"));
         return QStringLiteral("Desde %1 Hasta %2 calendario %3-%4 rotulo %5")
             .arg(fechaDe(f, "CmbFechaD"), fechaDe(f, "CmbFechaH"),
                  cal->SelStart().toString(QStringLiteral("dd/MM/yyyy")),
                  cal->SelEnd().toString(QStringLiteral("dd/MM/yyyy")), rotulo(f));
     },
     "Select * From DActividad Where ACT_ACTIVIDAD Like '*RECHAZO-1*'"},
    {"Administracion",
     "CmbFecVto",
     {{"TxtNroDoc", "{Ctrl+A}RECHAZO-1"}, {"TxtImpoaPagar", "{Ctrl+A}150"}},
     "TxtNroDoc",
     [](platform::Form& f) { return QStringLiteral("rotulo ") + rotulo(f); },
     "Select * From DAdmin Where DADM_DOCUM = 'RECHAZO-1'"},
};

class FechaRechazada : public DesktopFixture, public ::testing::WithParamInterface<Formulario> {
protected:
    QString mostrar() const { return cajas().join(QLatin1Char('\n')); }
};

const char kRechazo[] = "ERROR: 31/02/2024 no es una Fecha valida";

} // namespace

TEST_P(FechaRechazada, ARefusedDateChangesNothingElseAndTheNextEnterActs)
{
    const Formulario& p = GetParam();
    platform::Form& f = abrirModulo(QLatin1String(p.modulo));
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }, 3000)) << mostrar().toStdString();
    for (const auto& [caja, guion] : p.otras) {
        clic(ctl(f, QLatin1String(caja)));
        teclas(QLatin1String(guion));
    }
    QWidget* fecha = ctl<platform::DatePicker>(f, QLatin1String(p.caja))->editor();

    // A whole date, taken as the box is left: what follows the box shows it.
    clic(fecha);
    teclas(QStringLiteral("{Home}{Shift+End}20/03/2024{Tab}"));
    ASSERT_TRUE(esperar([&] { return foco() != fecha; }, 2000));
    calma();
    const QString antes = p.siguen(f);
    EXPECT_TRUE(antes.contains(QStringLiteral("miércoles, 20 mar 2024"))) << antes.toStdString();

    // 31 over the day, then the rest of a date that does not exist.
    clic(fecha);
    teclas(QStringLiteral("{Home}31022024{Tab}"));
    ASSERT_TRUE(esperar([&] { return cajasCon(QLatin1String(kRechazo)) == 1; }, 3000)) << mostrar().toStdString();
    calma();
    EXPECT_TRUE(esperar([&] { return foco() == fecha; }, 2000));
    EXPECT_EQ(textoDe(fecha).toStdString(), "31/02/2024");
    EXPECT_EQ(p.siguen(f).toStdString(), antes.toStdString()) << "what follows the box moved for a refused date";

    // Mended, and Enter in another box: OK stores the record at once.
    teclas(QStringLiteral("{Home}{Shift+End}21/03/2024"));
    clic(ctl(f, QLatin1String(p.enter)));
    ASSERT_TRUE(esperar([&] { return foco() != fecha; }, 2000)) << "the mended date kept the focus";
    calma();
    teclas(QStringLiteral("{Return}"));
    EXPECT_TRUE(esperar([] { return GL_ModoEdicion == 0; }, 3000))
        << "the first Enter stored nothing; the focus is in "
        << (foco() ? foco()->objectName().toStdString() : std::string("nothing")) << "\n"
        << mostrar().toStdString();
    calma();
    const char* campo = QLatin1String(p.modulo) == QLatin1String("Planificador") ? "ACT_FECHA" : "DADM_FECVTO";
    EXPECT_EQ(valorPrincipal(QLatin1String(p.guardado), QLatin1String(campo)), QStringLiteral("21/03/2024"));
    EXPECT_EQ(cajasCon(QStringLiteral("no es una Fecha valida")), 1) << mostrar().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formularios, FechaRechazada, ::testing::ValuesIn(kFormularios),
                         [](const ::testing::TestParamInfo<Formulario>& i) { return std::string(i.param.modulo); });
