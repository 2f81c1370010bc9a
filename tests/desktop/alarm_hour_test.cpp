// The alarm's hour box refusing what is no hour, under a real window
// manager whose message boxes take the activation from the alarm: the
// refusal is told once, the alarm stays open and in front with the focus in
// its hour, and nothing is stored until a good hour is given.
#include "desktop_fixture.h"

#include "reminders/FrmVerActvsAhora.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kRechazo = QStringLiteral(" no es una Hora valida");

class HoraDeLaAlarma : public DesktopFixture {
protected:
    static bool enLaHora(FrmVerActvsAhoraForm& aviso)
    {
        QWidget* f = foco();
        return f && (f == aviso.CmbHora || f == aviso.CmbHora->lineEdit());
    }
    // The alarm open over the planner, its hour box holding `tecleado`.
    FrmVerActvsAhoraForm& conHora(const QString& tecleado)
    {
        abrirModulo(QStringLiteral("Planificador"));
        FrmVerActvsAhoraForm& aviso = llegaUnaAlarma();
        clic(aviso.CmbHora);
        teclas(tecleado);
        return aviso;
    }
    // Once the box is answered: the alarm in front, its hour with the focus,
    // and the activity's hour as it was.
    void rechazadaUnaVez(FrmVerActvsAhoraForm& aviso)
    {
        esperar([&] { return cajasCon(kRechazo) >= 1; }, 3000);
        EXPECT_EQ(cajasCon(kRechazo), 1) << cajas().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(aviso.IsLoaded()) << "the alarm closed";
        EXPECT_TRUE(esperar([&] { return QApplication::activeWindow() == aviso.windowIfLoaded(); }))
            << "the alarm is not the active window";
        EXPECT_TRUE(esperar([&] { return enLaHora(aviso); }, 2000))
            << "the focus is in " << (foco() ? foco()->objectName().toStdString() : "nothing");
        EXPECT_EQ(horaGuardada(), horaDeLaAlarma());
    }
};

} // namespace

// What the hour box is left holding: emptied, or no hour.
class EnterEnLaHora : public HoraDeLaAlarma, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnterEnLaHora, ARefusedHourKeepsTheAlarmOpenUntilAGoodHourIsGiven)
{
    FrmVerActvsAhoraForm& aviso = conHora(QLatin1String(GetParam()));
    teclas(QStringLiteral("{Return}"));
    rechazadaUnaVez(aviso);
    ASSERT_TRUE(aviso.IsLoaded());
    teclas(QStringLiteral("{Ctrl+A}1430"));
    EXPECT_EQ(aviso.CmbHora->currentText(), "1430");
    clic(aviso.CmdSalir);
    EXPECT_TRUE(esperar([&] { return !aviso.IsLoaded(); }, 3000));
    EXPECT_EQ(horaGuardada(), "14:30:00");
    EXPECT_EQ(cajasCon(kRechazo), 1) << cajas().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Textos, EnterEnLaHora, ::testing::Values("{Ctrl+A}{Delete}", "{Ctrl+A}2560"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.index == 0 ? "Emptied" : "NoHour");
                         });

// The ways of leaving the hour box for another control of the alarm.
class SalirDeLaHora : public HoraDeLaAlarma, public ::testing::WithParamInterface<const char*> {
protected:
    void salir(FrmVerActvsAhoraForm& aviso)
    {
        const QString manera = QLatin1String(GetParam());
        if (manera == QLatin1String("Tab"))
            teclas(QStringLiteral("{Tab}"));
        else if (manera == QLatin1String("DaysBox"))
            clic(aviso.TxtDias);
        else
            clic(aviso.ChkAvisar.data());
    }
};

TEST_P(SalirDeLaHora, ARefusedHourIsRefusedOnceAndNothingIsStored)
{
    FrmVerActvsAhoraForm& aviso = conHora(QStringLiteral("{Ctrl+A}2560"));
    salir(aviso);
    rechazadaUnaVez(aviso);
    ASSERT_TRUE(aviso.IsLoaded());
    EXPECT_EQ(aviso.CmbHora->currentText(), "25:60:00") << "the box keeps what was typed";
    EXPECT_FALSE(aviso.ChkAvisar->isChecked()) << "the click went on to the control";
    // Esc leaves with the activity's own hour, refusing nothing more.
    teclas(QStringLiteral("{Escape}"));
    EXPECT_TRUE(esperar([&] { return !aviso.IsLoaded(); }, 3000));
    EXPECT_EQ(horaGuardada(), horaDeLaAlarma());
    EXPECT_EQ(cajasCon(kRechazo), 1) << cajas().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Maneras, SalirDeLaHora, ::testing::Values("Tab", "DaysBox", "DoneMark"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
