// A record being added stays open, with what the person typed, whatever
// window of the program comes up over it and goes again: the module's
// window taking the activation back changes nothing of the addition.
#include "desktop_fixture.h"

#include "platform/widgets/toolbar.h"
#include "shared/globales.h"
#include "support/x_input.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

namespace {

struct Editor {
    const char* modulo;
    const char* caja; // a text box of the record being added
};

const Editor kEditores[] = {
    {"Contactos", "TxtApellido"},    {"Planificador", "TxteMail"}, {"Aniversarios", "TxtAniv"},
    {"Administracion", "TxtNroDoc"}, {"Catalogador", "TxtTitulo"},
};

// The ways the module's window loses the activation and gets it back while
// the record is open: a window of the program opened from the form's own
// accessories bar and closed with the window manager's close box; another
// program taking the keyboard and the person clicking back in the box;
// Ctrl+Tab through the windows of the main window and back.
enum class Via { Boton, OtroPrograma, CtrlTab };

struct Ventana {
    const char* nombre;
    Via via;
    int boton = 0;
};

const Ventana kVentanas[] = {
    {"Nota", Via::Boton, 9}, {"HorasMundo", Via::Boton, 3}, {"OtroPrograma", Via::OtroPrograma}, {"CtrlTab", Via::CtrlTab}};

struct Caso {
    Editor editor;
    Ventana ventana;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.editor.modulo << "/" << c.ventana.nombre; }

std::vector<Caso> casos()
{
    std::vector<Caso> v;
    for (const Editor& e : kEditores)
        for (const Ventana& w : kVentanas)
            v.push_back({e, w});
    return v;
}

class EdicionAlActivar : public DesktopFixture, public ::testing::WithParamInterface<Caso> {
protected:
    // An addition begun with F2 and a few letters typed into its box.
    QWidget* comenzar(platform::Form& f, const QString& letras)
    {
        teclas(QStringLiteral("{F2}"));
        QWidget* caja = ctl(f, QLatin1String(GetParam().editor.caja));
        clic(caja);
        teclas(QStringLiteral("{Ctrl+A}") + letras);
        return caja;
    }

    static QWidget* otraActiva(const QWidget* antes)
    {
        QWidget* nueva = nullptr;
        esperar([&] {
            nueva = QApplication::activeWindow();
            return nueva && nueva != antes;
        });
        return nueva != antes ? nueva : nullptr;
    }
};

} // namespace

TEST_P(EdicionAlActivar, TheAdditionAndItsTypingOutliveAnotherWindow)
{
    platform::Form& f = abrirModulo(QLatin1String(GetParam().editor.modulo));
    auto* acc = ctl<platform::Toolbar>(f, QStringLiteral("TBarAcc"));
    ASSERT_NE(acc, nullptr);
    QWidget* caja = comenzar(f, QStringLiteral("Prueba"));
    ASSERT_EQ(GL_ModoEdicion, 1);
    auto* ok = ctl<QPushButton>(f, QStringLiteral("CmdOK"));
    ASSERT_TRUE(ok && ok->isEnabled());

    QWidget* principal = QApplication::activeWindow();
    switch (GetParam().ventana.via) {
    case Via::Boton: {
        clic(acc->buttonWidget(GetParam().ventana.boton));
        QWidget* otra = otraActiva(principal);
        ASSERT_NE(otra, nullptr) << "no window came up";
        x_input::close(otra->winId());
        ASSERT_TRUE(esperar([&] { return QApplication::activeWindow() == principal; }))
            << "the activation did not come back";
        break;
    }
    case Via::OtroPrograma: {
        QProcess otro;
        otro.start(QStringLiteral("xmessage"), {QStringLiteral("-center"), QStringLiteral("Otro programa")});
        ASSERT_TRUE(otro.waitForStarted(5000)) << "xmessage did not start";
        esperar([] { return QApplication::activeWindow() == nullptr; }, 3000);
        otro.kill();
        otro.waitForFinished(3000);
        break;
    }
    case Via::CtrlTab:
        teclas(QStringLiteral("{Ctrl+Tab}"));
        calma();
        teclas(QStringLiteral("{Ctrl+Tab}"));
        calma();
        break;
    }
    // The person clicks back in the box, a while after the click that
    // began the typing (two quick clicks would be a double-click).
    esperar([] { return false; }, QApplication::doubleClickInterval() + 200);
    clic(caja);
    calma();

    EXPECT_EQ(GL_ModoEdicion, 1) << "the addition was ended";
    EXPECT_EQ(textoDe(caja).toStdString(), "Prueba");
    EXPECT_TRUE(ok->isEnabled()) << "OK is off";
    teclas(QStringLiteral("{End}s"));
    EXPECT_EQ(textoDe(caja).toStdString(), "Pruebas");
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
    clic(ctl(f, QStringLiteral("CmdCancel")));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == 0; }, 3000)) << "Cancel did not give the addition up";
}

INSTANTIATE_TEST_SUITE_P(Editores, EdicionAlActivar, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             return std::string(i.param.editor.modulo) + "_" + i.param.ventana.nombre;
                         });
