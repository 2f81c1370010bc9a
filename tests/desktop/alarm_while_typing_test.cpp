// The alarm coming up while a person types in a module: it takes no key
// from them, and the first Esc pressed while it is shown closes it and
// nothing else, leaving the record being added and its text as they were.
#include "desktop_fixture.h"

#include "reminders/FrmVerActvsAhora.h"
#include "shared/globales.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

namespace {

struct Modulo {
    const char* nombre;
    const char* caja; // a text box of the record being added
};

const Modulo kModulos[] = {
    {"Contactos", "TxtApellido"},  {"Planificador", "TxteMail"}, {"Aniversarios", "TxtAniv"},
    {"Administracion", "TxtNroDoc"}, {"Catalogador", "TxtTitulo"},
};

void PrintTo(const Modulo& m, std::ostream* os) { *os << m.nombre; }

class AlarmaAlEscribir : public DesktopFixture, public ::testing::WithParamInterface<Modulo> {
protected:
    // An addition begun with F2 and a few letters typed into its box.
    QWidget* comenzar(platform::Form& f, const QString& letras)
    {
        teclas(QStringLiteral("{F2}"));
        QWidget* caja = ctl(f, QLatin1String(GetParam().caja));
        clic(caja);
        // What a new record may bring into the box gives way to the letters.
        teclas(QStringLiteral("{End}{Shift+Home}") + letras);
        return caja;
    }
};

} // namespace

TEST_P(AlarmaAlEscribir, EveryLetterGoesToTheBoxAndNoneToTheAlarm)
{
    platform::Form& f = abrirModulo(QLatin1String(GetParam().nombre));
    QWidget* caja = comenzar(f, QStringLiteral("Mar"));
    QWidget* ventana = QApplication::activeWindow();
    FrmVerActvsAhoraForm& aviso = llegaUnaAlarma();
    ASSERT_TRUE(aviso.IsLoaded());
    teclas(QStringLiteral("tinez"));
    EXPECT_EQ(textoDe(caja).toStdString(), "Martinez");
    EXPECT_EQ(foco(), caja);
    EXPECT_EQ(QApplication::activeWindow(), ventana) << "the alarm took the activation";
    EXPECT_EQ(aviso.CmbHora->currentText(), horaDeLaAlarma()) << "the alarm's hour took keys";
    EXPECT_TRUE(aviso.IsLoaded());
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
    clic(aviso.CmdSalir);
    EXPECT_TRUE(esperar([&] { return !aviso.IsLoaded(); }));
    EXPECT_EQ(horaGuardada(), horaDeLaAlarma());
    clic(ctl(f, QStringLiteral("CmdCancel")));
}

INSTANTIATE_TEST_SUITE_P(Modulos, AlarmaAlEscribir, ::testing::ValuesIn(kModulos),
                         [](const ::testing::TestParamInfo<Modulo>& i) { return std::string(i.param.nombre); });

namespace {

class EscConLaAlarma : public AlarmaAlEscribir {};

} // namespace

// The person presses Esc to be rid of the alarm: it goes as "Volver" does,
// with the activity's own hour; the addition goes on with its text, and the
// next Esc gives it up as it always does.
TEST_P(EscConLaAlarma, TheFirstEscClosesTheAlarmAndTheNextGivesTheAdditionUp)
{
    platform::Form& f = abrirModulo(QLatin1String(GetParam().nombre));
    QWidget* caja = comenzar(f, QStringLiteral("Pago luz"));
    ASSERT_EQ(GL_ModoEdicion, 1);
    FrmVerActvsAhoraForm& aviso = llegaUnaAlarma();
    ASSERT_TRUE(aviso.IsLoaded());
    teclas(QStringLiteral("{Escape}"));
    EXPECT_TRUE(esperar([&] { return !aviso.IsLoaded(); }, 3000)) << "the alarm is still open";
    EXPECT_EQ(horaGuardada(), horaDeLaAlarma());
    EXPECT_EQ(GL_ModoEdicion, 1) << "the addition was given up";
    EXPECT_EQ(textoDe(caja).toStdString(), "Pago luz");
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
    // Typing goes on where it was.
    teclas(QStringLiteral(" y gas"));
    EXPECT_EQ(textoDe(caja).toStdString(), "Pago luz y gas");
    teclas(QStringLiteral("{Escape}"));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == 0; }, 3000)) << "the next Esc did not give the addition up";
}

INSTANTIATE_TEST_SUITE_P(Modulos, EscConLaAlarma,
                         ::testing::Values(Modulo{"Aniversarios", "TxtAniv"}, Modulo{"Administracion", "TxtNroDoc"}),
                         [](const ::testing::TestParamInfo<Modulo>& i) { return std::string(i.param.nombre); });
