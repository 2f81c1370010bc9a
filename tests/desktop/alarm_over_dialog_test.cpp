// The alarm coming up while a modal dialog is open: its "Volver" still
// works with the mouse, and the first Esc closes the alarm alone. The
// dialog stays open under it with what the person typed in it.
#include "desktop_fixture.h"

#include "reminders/FrmVerActvsAhora.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct Dialogo {
    const char* modulo;
    const char* abrir; // the keys that open it
    const char* caja;  // the box that has the focus as it opens
};

const Dialogo kDialogos[] = {
    {"Contactos", "{F3}", "TxtBusca"},
    {"Catalogador", "{F3}", "TxtBusca"},
};

void PrintTo(const Dialogo& d, std::ostream* os) { *os << d.modulo << " " << d.abrir; }

class AlarmaSobreDialogo : public DesktopFixture, public ::testing::WithParamInterface<Dialogo> {};

} // namespace

TEST_P(AlarmaSobreDialogo, VolverAndTheFirstEscCloseTheAlarmAndLeaveTheDialogAsItWas)
{
    const Dialogo& d = GetParam();
    abrirModulo(QLatin1String(d.modulo));
    bool cerrado = false;
    enDialogo(QLatin1String(d.abrir), [&](QWidget* dialogo) {
        auto* caja = dialogo->findChild<QLineEdit*>(QLatin1String(d.caja));
        ASSERT_NE(caja, nullptr);
        ASSERT_EQ(foco(), caja);
        teclas(QStringLiteral("gar"));

        // A click on "Volver".
        FrmVerActvsAhoraForm& aviso = llegaUnaAlarma(QStringLiteral("primera"));
        ASSERT_TRUE(aviso.IsLoaded());
        const QString primera = horaDeLaAlarma();
        clic(aviso.CmdSalir);
        EXPECT_TRUE(esperar([&] { return !aviso.IsLoaded(); }, 3000)) << "Volver did not close the alarm";
        EXPECT_EQ(horaGuardada(QStringLiteral("primera")), primera);
        EXPECT_TRUE(dialogo->isVisible()) << "the dialog closed";
        EXPECT_EQ(caja->text().toStdString(), "gar");

        // Esc with the focus in the dialog.
        FrmVerActvsAhoraForm& otro = llegaUnaAlarma(QStringLiteral("segunda"));
        ASSERT_TRUE(otro.IsLoaded());
        EXPECT_TRUE(esperar([&] { return QApplication::activeWindow() == dialogo; })) << "the dialog lost the keyboard";
        teclas(QStringLiteral("{Escape}"));
        EXPECT_TRUE(esperar([&] { return !otro.IsLoaded(); }, 3000)) << "Esc did not close the alarm";
        ASSERT_TRUE(dialogo->isVisible()) << "the first Esc closed the dialog";
        EXPECT_EQ(caja->text().toStdString(), "gar");
        teclas(QStringLiteral("ita"));
        EXPECT_EQ(caja->text().toStdString(), "garita") << "the keys no longer reach the dialog";
        // The next Esc is the dialog's.
        QPointer<QWidget> vivo = dialogo;
        teclas(QStringLiteral("{Escape}"));
        cerrado = esperar([&] { return !vivo || !vivo->isVisible(); }, 3000);
    });
    EXPECT_TRUE(cerrado) << "the next Esc did not close the dialog";
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogos, AlarmaSobreDialogo, ::testing::ValuesIn(kDialogos),
                         [](const ::testing::TestParamInfo<Dialogo>& i) { return std::string(i.param.modulo); });
