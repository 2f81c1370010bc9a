// The alarm window as a person meets it in the middle of other work: it
// comes up in front without taking what is being typed elsewhere, never
// stores an hour the person did not give, and Esc and its close box leave
// it as "Volver" does with the activity's own hour.
#include "keyboard_fixture.h"

#include "frame/FrmSysCnf.h"
#include "platform/forms/controls.h"
#include "reminders/FrmVerActvsAhora.h"
#include "shared/globales.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class AlarmWindow : public KeyboardFixture {
protected:
    QString horaGuardada(const QString& descripcion = QStringLiteral("Llega la alarma")) const
    {
        return valorPrincipal(QStringLiteral("SELECT * FROM DActividad WHERE ACT_ACTIVIDAD = '%1'").arg(descripcion),
                              QStringLiteral("ACT_HORAD"));
    }
    static bool cerrada(FrmVerActvsAhoraForm& aviso)
    {
        return QTest::qWaitFor([&] { return !aviso.IsLoaded(); }, 2000);
    }
};

TEST_F(AlarmWindow, KeysTypedElsewhereNeverBecomeItsHour)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    teclas(QStringLiteral("{F4}"));
    ASSERT_EQ(GL_ModoEdicion, 2);
    enfocar(qobject_cast<QWidget*>(f.findControl(QStringLiteral("TxtNombre"))));
    teclas(QStringLiteral("{Home}{Shift+End}Mó"));
    FrmVerActvsAhoraForm& aviso = llegaUnaAlarma();
    ASSERT_TRUE(aviso.IsLoaded());
    EXPECT_TRUE(aviso.isAlwaysOnTop());
    teclas(QStringLiteral("nica"));
    EXPECT_EQ(aviso.CmbHora->currentText(), horaDeLaAlarma()) << "the hour box took no keys";
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join('\n').toStdString();
    // Its boxes take keys once the person clicks into them.
    clic(aviso.CmbHora);
    teclas(QStringLiteral("{Home}{Shift+End}1430"));
    EXPECT_EQ(aviso.CmbHora->currentText(), "1430");
    clic(aviso.CmdSalir);
    ASSERT_TRUE(cerrada(aviso));
    EXPECT_EQ(horaGuardada(), "14:30:00");
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join('\n').toStdString();
}

TEST_F(AlarmWindow, AnEmptyHourOrOneThatIsNoHourIsRefusedAndNeverStored)
{
    abrirModulo(QStringLiteral("Planificador"));
    FrmVerActvsAhoraForm& aviso = llegaUnaAlarma();
    const QString hora = horaDeLaAlarma();
    const struct {
        const char* tecleado;
        const char* mensaje;
    } casos[] = {
        {"{Backspace}", "ERROR:  no es una Hora valida.\r\nIngrese la hora sin necesidad de separadores. ej: 1430"},
        {"Mónica", "ERROR: Mónica no es una Hora valida.\r\nIngrese la hora sin necesidad de separadores. ej: 1430"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        const int antes = int(cajas().size());
        clic(aviso.CmbHora);
        teclas(QStringLiteral("{Home}{Shift+End}") + QString::fromUtf8(c.tecleado));
        clic(aviso.CmdSalir);
        EXPECT_TRUE(aviso.IsLoaded()) << "the alarm stays open";
        const QStringList vistas = cajas().mid(antes);
        ASSERT_FALSE(vistas.isEmpty());
        EXPECT_EQ(vistas.last(), QString::fromUtf8(c.mensaje) + " | Error de Datos..");
        EXPECT_TRUE(aviso.CmbHora->hasFocus() || aviso.CmbHora->lineEdit()->hasFocus()) << "the focus stays in the box";
        EXPECT_EQ(horaGuardada(), hora);
    }
    // Esc leaves it with the activity's own hour, saying nothing more.
    const int antes = int(cajas().size());
    teclas(QStringLiteral("{Escape}"));
    ASSERT_TRUE(cerrada(aviso));
    EXPECT_EQ(int(cajas().size()), antes) << cajas().join('\n').toStdString();
    EXPECT_EQ(horaGuardada(), hora);
}

TEST_F(AlarmWindow, EscAndTheCloseBoxKeepTheActivitysOwnHourAndStoreTheRest)
{
    abrirModulo(QStringLiteral("Planificador"));
    struct Cierre {
        const char* nombre;
        const char* tecleado;
        std::function<void(FrmVerActvsAhoraForm&)> cerrar;
    };
    const Cierre cierres[] = {
        {"Esc over a new hour", "0915", [](FrmVerActvsAhoraForm&) { teclas(QStringLiteral("{Escape}")); }},
        {"close box over no hour", "25:99", [](FrmVerActvsAhoraForm& a) { a.windowIfLoaded()->close(); }},
        {"close box over an empty box", "{Backspace}", [](FrmVerActvsAhoraForm& a) { a.windowIfLoaded()->close(); }},
    };
    int n = 0;
    for (const Cierre& c : cierres) {
        SCOPED_TRACE(c.nombre);
        const QString descripcion = QStringLiteral("alarma %1").arg(++n);
        FrmVerActvsAhoraForm& aviso = llegaUnaAlarma(descripcion);
        const QString hora = horaDeLaAlarma();
        // The done mark given is stored as "Volver" stores it.
        clic(aviso.ChkAvisar.data());
        clic(aviso.CmbHora);
        teclas(QStringLiteral("{Home}{Shift+End}") + QString::fromUtf8(c.tecleado));
        const int antes = int(cajas().size());
        c.cerrar(aviso);
        ASSERT_TRUE(cerrada(aviso)) << cajas().join('\n').toStdString();
        EXPECT_EQ(int(cajas().size()), antes) << cajas().join('\n').toStdString();
        EXPECT_EQ(horaGuardada(descripcion), hora);
        EXPECT_EQ(valorPrincipal(QStringLiteral("SELECT * FROM DActividad WHERE ACT_ACTIVIDAD = '%1'").arg(descripcion),
                                 QStringLiteral("ACT_NOAVISAR")),
                  "Verdadero");
    }
}

// An alarm that falls due while a dialog of the program is open comes up
// in front of it, and is still there once the dialog closes.
TEST_F(AlarmWindow, AnAlarmDuringADialogStaysInFrontUntilItIsDealtWith)
{
    abrirModulo(QStringLiteral("Aniversarios"));
    QPointer<FrmVerActvsAhoraForm> aviso;
    fakes.dialogs.onModal(QStringLiteral("FrmSysCnf"), [&](platform::Form& dialogo) {
        aviso = &llegaUnaAlarma();
        QCoreApplication::processEvents();
        EXPECT_TRUE(aviso->Visible());
        EXPECT_TRUE(aviso->windowIfLoaded()->windowFlags() & Qt::WindowStaysOnTopHint) << "in front of the dialog";
        dialogo.Unload();
    });
    FrmSysCnf().Show(platform::vbModal);
    QCoreApplication::processEvents();
    ASSERT_TRUE(aviso);
    EXPECT_TRUE(aviso->IsLoaded()) << "the dialog closing does not close the alarm";
    EXPECT_TRUE(aviso->Visible());
    clic(aviso->CmdSalir);
    EXPECT_TRUE(cerrada(*aviso));
}

// Esc pressed in the middle of an addition while the alarm is up closes
// the alarm alone; the addition goes on, and the next Esc gives it up.
TEST_F(AlarmWindow, TheFirstEscAnywhereClosesTheAlarmAndNothingElse)
{
    platform::Form& f = abrirModulo(QStringLiteral("Aniversarios"));
    teclas(QStringLiteral("{F2}"));
    ASSERT_EQ(GL_ModoEdicion, 1);
    auto* motivo = qobject_cast<QWidget*>(f.findControl(QStringLiteral("TxtAniv")));
    enfocar(motivo);
    teclas(QStringLiteral("Cumple de Ana"));
    FrmVerActvsAhoraForm& aviso = llegaUnaAlarma();
    teclas(QStringLiteral("{Escape}"));
    ASSERT_TRUE(cerrada(aviso));
    EXPECT_EQ(GL_ModoEdicion, 1) << "the addition goes on";
    EXPECT_EQ(textoDe(motivo), "Cumple de Ana");
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join('\n').toStdString();
    // The next Esc goes where the person works.
    enfocar(motivo);
    teclas(QStringLiteral("{Escape}"));
    EXPECT_EQ(GL_ModoEdicion, 0) << "the next Esc acts as before";
}

} // namespace
