// A message box that comes up right after another window of the program
// closed (a box answered a moment ago, the box that asked for a name) is
// shown and takes the keyboard every time: the planner's day refused twice
// in a row, and the category window's copy asking its question right after
// the new name was typed. Each path is repeated: a box left unshown there
// was seen only now and then, and the fixture fails a test with the text of
// a box nobody could answer, saying whether the server showed it.
#include "desktop_fixture.h"

#include "contacts/FrmCntId.h"
#include "platform/widgets/datepicker.h"
#include "support/x_input.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>

namespace {

constexpr int kVeces = 10;

class CajaTrasCaja : public DesktopFixture {
protected:
    QString mostrar() const { return cajas().join(QLatin1Char('\n')); }
};

} // namespace

// "31022024" Tab, the refusal answered with Enter, "00000000" Tab: the
// second refusal comes up as the first did.
TEST_F(CajaTrasCaja, ADayRefusedRightAfterAnotherIsShown)
{
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    teclas(QStringLiteral("{F2}"));
    auto* fecha = ctl<platform::DatePicker>(f, QStringLiteral("CmbFecha"));
    ASSERT_NE(fecha, nullptr);
    clic(fecha->editor());
    ASSERT_TRUE(esperar([&] { return foco() == fecha->editor(); }, 2000));
    const QString motivo = QStringLiteral(" no es una Fecha valida");
    for (int i = 0; i < kVeces && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        for (const char* dia : {"31022024", "00000000"}) {
            const qsizetype antes = cajasCon(motivo);
            teclas(QStringLiteral("{Home}{Shift+End}") + QLatin1String(dia) + QStringLiteral("{Tab}"));
            EXPECT_TRUE(esperar([&] { return cajasCon(motivo) > antes; }, 5000)) << dia << ": " << mostrar().toStdString();
            // Answered with Enter once it had the keyboard, the focus back
            // in the day.
            EXPECT_TRUE(esperar([&] { return !QApplication::activeModalWidget() && foco() == fecha->editor(); }, 10000))
                << dia << ": " << mostrar().toStdString();
        }
    }
    EXPECT_EQ(cajasCon(motivo), 2 * kVeces) << mostrar().toStdString();
    clic(ctl(f, QStringLiteral("CmdCancel")));
}

// "Copiar Categ." with a name of 300 characters: the box asking for it
// closes, the copy is made, and its question comes up at once.
TEST_F(CajaTrasCaja, TheCopysQuestionIsShownRightAfterTheName)
{
    abrirModulo(QStringLiteral("Contactos"));
    FrmCntIdForm& d = FrmCntId();
    const QString pregunta = QStringLiteral("Copiar a una Nueva Categoría.....");
    const bool vista = enVentana(d, [] { teclas(QStringLiteral("{F11}")); }, [&] {
        for (int i = 0; i < kVeces && !HasFailure(); ++i) {
            SCOPED_TRACE(i);
            // Each copy leaves the window with nothing chosen.
            elegirCategoria(d, QStringLiteral("General.mdb"));
            ASSERT_TRUE(esperar([&] { return ctl(d, QStringLiteral("CmdCopiarId"))->isEnabled(); }))
                << "choosing General did not enable the copy";
            // Each copy a new category, so that each asks the same.
            const QString nombre = QStringLiteral("COPIA%1").arg(i, 2, 10, QLatin1Char('0')) + QString(295, u'x');
            const qsizetype antes = cajasCon(pregunta);
            // Sí keeps the copied contacts.
            responder({QStringLiteral("{s}")});
            copiarCategoriaComo(d, nombre);
            EXPECT_TRUE(esperar([&] { return cajasCon(pregunta) > antes; }, 10000)) << mostrar().toStdString();
            // Answered, the category window has the keyboard again.
            EXPECT_TRUE(esperar([&] { return tieneElTeclado(d.windowIfLoaded()); }, 10000)) << mostrar().toStdString();
            calma();
            EXPECT_TRUE(QFileInfo::exists(carpeta() + QStringLiteral("Ids/") + nombre.left(25).toUpper() + QStringLiteral(".mdb")))
                << mostrar().toStdString();
        }
        if (d.IsLoaded())
            x_input::close(d.windowIfLoaded()->winId());
        EXPECT_TRUE(esperar([&] { return !d.IsLoaded(); }));
    });
    ASSERT_TRUE(vista) << "the category window never came up";
    EXPECT_EQ(cajasCon(pregunta), kVeces) << mostrar().toStdString();
}
