// The last day the date boxes take, typed into the planner's day while an
// activity is added: the editor answers at once, with the memory it had,
// and shows that day (its list, its count, the calendar on its month and
// the one before). Giving the addition up with Esc brings back the list
// that was shown before F2, Desde and Hasta on its activity.
//
// The same last day as a range's end is refused at OK, at once.
//
// An activity on that last day, found and shown: the next day, the next
// week and the six days from it stay on the days a box takes.
#include "desktop_fixture.h"

#include "reminders/FrmVerActvsGri.h"

#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/toolbar.h"
#include "shared/globales.h"
#include "support/heap_use.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// What the planner shows of its list, as one text.
QString lista(platform::Form& f)
{
    auto* datos = platform::control<platform::DataControl>(f, QStringLiteral("DtActividad"));
    const auto fecha = [&](const char* nombre) {
        auto* d = platform::control<platform::DatePicker>(f, QLatin1String(nombre));
        return d && d->date().isValid() ? d->date().toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("<blank>");
    };
    QString filas;
    try {
        db::Recordset& rs = datos->Recordset();
        filas = QString::number(rs.RecordCount()) + QStringLiteral(" rows, at ") + QString::number(rs.AbsolutePosition());
    } catch (...) {
        filas = QStringLiteral("<no rows>");
    }
    return QStringLiteral("%1 | %2 | %3 | Desde %4 Hasta %5 | %6 | list %7")
        .arg(datos->RecordSource(), filas, platform::control<QLabel>(f, QStringLiteral("LblInforeg"))->text(),
             fecha("CmbFechaD"), fecha("CmbFechaH"), platform::control<QLabel>(f, QStringLiteral("LblFechaHoy"))->text(),
             platform::control<QWidget>(f, QStringLiteral("DBGrid0"))->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
}

QString pagina(QCalendarWidget* c)
{
    return QStringLiteral("%1/%2").arg(c->monthShown()).arg(c->yearShown());
}

class FechaLejana : public DesktopFixture, public ::testing::WithParamInterface<const char*> {
protected:
    QString mostrar() const { return cajas().join(QLatin1Char('\n')); }
};

} // namespace

TEST_P(FechaLejana, TheLastDayAnswersAtOnceAndEscBringsTheListBack)
{
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    // The list the person looks at: the one the planner opened on, or
    // every activity.
    if (QLatin1String(GetParam()) == QLatin1String("Todas")) {
        clic(ctl<platform::Toolbar>(f, QStringLiteral("TBar"))->buttonWidget(10));
        ctl(f, QStringLiteral("DBGrid0"))->setFocus();
        teclas(QStringLiteral("{Down}{Down}"));
    }
    calma();
    const QString antes = lista(f);
    ASSERT_FALSE(antes.contains(QStringLiteral("<blank>"))) << antes.toStdString();
    const double memoria = testing_support::residentMb();

    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }, 3000)) << mostrar().toStdString();
    QWidget* dia = ctl<platform::DatePicker>(f, QStringLiteral("CmbFecha"))->editor();
    clic(dia);
    teclas(QStringLiteral("31/12/9999"));
    QElapsedTimer reloj;
    reloj.start();
    teclas(QStringLiteral("{Tab}"));
    auto* cuenta = ctl<QLineEdit>(f, QStringLiteral("TxtCntDias"));
    auto* calendario = ctl<platform::MonthView>(f, QStringLiteral("Calendar1"));
    auto* rotulo = ctl<QLabel>(f, QStringLiteral("LblFechaHoy"));
    const bool asentado = esperar([&] {
        return foco() != dia && cuenta->text() == QLatin1String("1 Dia")
            && calendario->SelStart() == QDate(9999, 12, 31) && rotulo->text() == QLatin1String("viernes, 31 dic 9999")
            && ctl(f, QStringLiteral("DBGrid1"))->isVisible();
    }, 5000);
    const qint64 ms = reloj.elapsed();
    EXPECT_TRUE(asentado && ms < 5000) << "settled " << asentado << " after " << ms << " ms: count " << cuenta->text().toStdString()
                                       << ", label " << rotulo->text().toStdString();
    const double crecio = testing_support::residentMb() - memoria;
    EXPECT_LT(crecio, 30) << "the resident memory grew by " << crecio << " MB";
    EXPECT_TRUE(cajas().isEmpty()) << mostrar().toStdString();
    for (int c = 0; c < calendario->MonthColumns(); ++c) {
        EXPECT_EQ(pagina(calendario->calendar(c)).toStdString(),
                  calendario->MonthColumns() == 2 && c == 0 ? "11/9999" : "12/9999") << c;
        EXPECT_LE(calendario->calendar(c)->dateTextFormat().size(), 70) << c;
    }
    // Waiting on a program that does not answer would only add minutes.
    if (HasFailure())
        return;

    teclas(QStringLiteral("{Escape}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; }, 5000)) << mostrar().toStdString();
    calma();
    EXPECT_EQ(lista(f).toStdString(), antes.toStdString());
    EXPECT_TRUE(cajas().isEmpty()) << mostrar().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Listas, FechaLejana, ::testing::Values("AlAbrir", "Todas"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// Hasta typed as the last day a box takes, a text, OK: the range (millions
// of days) is refused at once with its count and the limit, nothing is
// stored, and the addition stays open until Esc gives it up.
TEST_F(FechaLejana, ARangeToTheLastDayIsRefusedAtOnceAndEscGivesItUp)
{
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    calma();
    const QString antes = lista(f);
    const QString cuantas = QStringLiteral("Select Count(*) As N From DActividad");
    const QString filas = valorPrincipal(cuantas, QStringLiteral("N"));

    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }, 3000)) << mostrar().toStdString();
    // A type without details of its own, whose OK stays on.
    clic(ctl(f, QStringLiteral("CmbTipoAct")));
    teclas(QStringLiteral("{Ctrl+A}HACER HOY"));
    auto* desde = ctl<platform::DatePicker>(f, QStringLiteral("CmbFechaD"));
    clic(ctl<platform::DatePicker>(f, QStringLiteral("CmbFechaH"))->editor());
    teclas(QStringLiteral("{Ctrl+A}31/12/9999{Tab}"));
    const qint64 dias = desde->date().daysTo(QDate(9999, 12, 31)) + 1;
    const QString cuenta = QString::number(dias) + QStringLiteral(" Dias");
    ASSERT_TRUE(esperar([&] { return ctl<QLineEdit>(f, QStringLiteral("TxtCntDias"))->text() == cuenta; }))
        << ctl<QLineEdit>(f, QStringLiteral("TxtCntDias"))->text().toStdString();
    clic(ctl(f, QStringLiteral("TxtActiv")));
    teclas(QStringLiteral("{Ctrl+End}Guardia sin fin"));
    clic(ctl(f, QStringLiteral("CmbHora")));
    teclas(QStringLiteral("{End}{Shift+Home}0543"));

    const QString rechazo = QStringLiteral("ERROR: El rango de %1 Dias supera el maximo de 366 Dias.\n"
                                           "Corrija Desde o Hasta. | Error de Datos..").arg(dias);
    QElapsedTimer reloj;
    reloj.start();
    clic(ctl(f, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([&] { return cajasCon(QStringLiteral("supera el maximo")) == 1; }, 5000))
        << reloj.elapsed() << " ms\n" << mostrar().toStdString();
    calma();
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_EQ(cajas().join(QLatin1Char('\n')).toStdString(), rechazo.toStdString());
    EXPECT_EQ(valorPrincipal(cuantas, QStringLiteral("N")), filas) << "something was stored";
    EXPECT_EQ(GL_ModoEdicion, 1) << "the addition is open to correct the range";
    EXPECT_TRUE(ctl(f, QStringLiteral("CmdCancel"))->isEnabled());

    teclas(QStringLiteral("{Escape}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; }, 5000)) << mostrar().toStdString();
    calma();
    EXPECT_EQ(lista(f).toStdString(), antes.toStdString());
    EXPECT_EQ(valorPrincipal(cuantas, QStringLiteral("N")), filas);
    EXPECT_EQ(cajas().size(), 1) << mostrar().toStdString();
}

namespace {

class UltimoDia : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        agregarActividad(QDate(9999, 12, 31), QTime(10, 0), QStringLiteral("Fin del calendario"));
    }

    static QString titulos(SixPaneGridForm& g)
    {
        QStringList t;
        for (int k = 0; k < 6; ++k)
            t << g.LblFecha[k]->text();
        return t.join(QStringLiteral(" | "));
    }
};

} // namespace

TEST_F(UltimoDia, TheNextDayWeekAndSixDaysStayOnTheDaysABoxTakes)
{
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    auto* tbar = ctl<platform::Toolbar>(f, QStringLiteral("TBar"));
    ASSERT_EQ(tbar->ButtonToolTip(4).toStdString(), "Buscar Actividades.<F3>");
    clic(tbar->buttonWidget(4));
    teclas(QStringLiteral("Fin del calendario{Return}"));
    auto* rotulo = ctl<QLabel>(f, QStringLiteral("LblFechaHoy"));
    ASSERT_TRUE(esperar([&] { return rotulo->text() == QLatin1String("viernes, 31 dic 9999"); }))
        << lista(f).toStdString();
    calma();

    // The next day: the list stays on the last one.
    const QString enElUltimo = lista(f);
    clic(ctl<QPushButton>(f, QStringLiteral("CmdDiaSig")));
    calma();
    EXPECT_EQ(lista(f).toStdString(), enElUltimo.toStdString());

    // The last week, its activity drawn; the next week changes nothing.
    clic(ctl<QPushButton>(f, QStringLiteral("Cmd1Sem")));
    ASSERT_TRUE(esperar([&] { return ctl(f, QStringLiteral("FlxGrd0"))->isVisible(); }))
        << "the last week was not drawn";
    const auto semana = [] { return std::tuple(GL_SemanaGrilla, GL_DiaGrilla, GL_MesGrilla, GL_AnioGrilla); };
    const auto ultima = semana();
    clic(ctl<QPushButton>(f, QStringLiteral("CmdSiguiente")));
    calma();
    EXPECT_EQ(semana(), ultima);
    EXPECT_EQ(GL_AnioGrilla, 9999);
    clic(ctl<QPushButton>(f, QStringLiteral("Cmd1Dia")));
    calma();

    // The six days: the last six, whatever arrow or button asks for more.
    ASSERT_EQ(tbar->ButtonToolTip(3).toStdString(), "Vista Global del Plan de Actividades.<F5>");
    clic(tbar->buttonWidget(3));
    FrmVerActvsGriForm& seis = FrmVerActvsGri();
    ASSERT_TRUE(esperar([&] { return seis.IsLoaded() && seis.windowIfLoaded()->isVisible(); }));
    calma();
    const std::string ultimos = "domingo, 26 dic 9999 | lunes, 27 dic 9999 | martes, 28 dic 9999 | "
                                "miércoles, 29 dic 9999 | jueves, 30 dic 9999 | viernes, 31 dic 9999";
    EXPECT_EQ(titulos(seis).toStdString(), ultimos);
    EXPECT_EQ(seis.Datos[5]->Recordset().RecordCount(), 1);
    clic(seis.DBGrid[5]->view());
    teclas(QStringLiteral("{Right}{Right}"));
    clic(seis.CmdSig);
    calma();
    EXPECT_EQ(titulos(seis).toStdString(), ultimos);
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
    clic(seis.CmdSalir);
    EXPECT_TRUE(esperar([&] { return !seis.IsLoaded(); }));
}
