// What stays usable while a record is open in a module form leads nowhere
// away from it: a save the form refused leaves the edit as open as before
// OK, and the lists, the calendar and the keys the person may still reach
// neither end it, nor replace it, nor store half of it.
#include "desktop_fixture.h"

#include "frame/MDITalven.h"
#include "frame/module_form.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/monthview.h"
#include "shared/globales.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace {

class EdicionAbierta : public DesktopFixture {
protected:
    // An addition begun with F2 and text typed into one of its boxes.
    QWidget* comenzar(platform::Form& f, const QString& caja, const QString& letras)
    {
        teclas(QStringLiteral("{F2}"));
        QWidget* w = ctl(f, caja);
        clic(w);
        teclas(QStringLiteral("{Ctrl+A}") + letras);
        return w;
    }
};

} // namespace

// Planner: OK refused for an activity without an hour; the calendar's day
// click that follows lists no other day over the addition.
TEST_F(EdicionAbierta, PlannerARefusedSaveKeepsTheAdditionThroughACalendarClick)
{
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    QWidget* actividad = comenzar(f, QStringLiteral("TxtActiv"), QStringLiteral("Visita al dentista"));
    auto* hora = ctl<QComboBox>(f, QStringLiteral("CmbHora"));
    ASSERT_NE(hora, nullptr);
    clic(hora);
    teclas(QStringLiteral("{End}{Shift+Home}{Delete}"));
    clic(ctl(f, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([&] { return cajasCon(QStringLiteral("Inconsistencias")) > 0; }))
        << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(GL_ModoEdicion, 1) << "the refused save did not leave the addition open";

    auto* calendario = ctl<platform::MonthView>(f, QStringLiteral("Calendar1"));
    ASSERT_NE(calendario, nullptr);
    clicEnDia(calendario, 15);
    calma();
    EXPECT_EQ(GL_ModoEdicion, 1);
    EXPECT_EQ(textoDe(actividad).trimmed().toStdString(), "Visita al dentista") << "the day's activity replaced the addition";
    EXPECT_TRUE(ctl(f, QStringLiteral("CmdOK"))->isEnabled());

    // The main window taking the activation back leaves the menus off.
    otraVentanaYVuelta(f);
    EXPECT_EQ(GL_ModoEdicion, 1);
    EXPECT_FALSE(algunMenuActivo()) << "a menu is on in the middle of the addition";
    EXPECT_EQ(textoDe(actividad).trimmed().toStdString(), "Visita al dentista");
    clic(ctl(f, QStringLiteral("CmdCancel")));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == 0; }, 3000));
}

// Administration: OK refused for a movement without an amount; the main
// window activated again keeps its menus off, and F2 and Ctrl+F2 neither
// begin another addition nor change module.
TEST_F(EdicionAbierta, AdministrationARefusedSaveKeepsTheMenusOffAndTheKeysIdle)
{
    platform::Form& f = abrirModulo(QStringLiteral("Administracion"));
    QWidget* documento = comenzar(f, QStringLiteral("TxtNroDoc"), QStringLiteral("A-1234"));
    clic(ctl(f, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([&] { return cajasCon(QStringLiteral("Importe a pagar")) > 0; }))
        << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(GL_ModoEdicion, 1) << "the refused save did not leave the addition open";

    otraVentanaYVuelta(f);
    EXPECT_EQ(GL_ModoEdicion, 1);
    EXPECT_FALSE(algunMenuActivo()) << "a menu is on in the middle of the addition";
    clic(documento);
    for (const char* tecla : {"{F2}", "{Ctrl+F2}"}) {
        SCOPED_TRACE(tecla);
        teclas(QLatin1String(tecla));
        calma();
        EXPECT_EQ(GL_ModoEdicion, 1);
        EXPECT_EQ(FormularioRegistrado(), &f) << "the key changed module";
        EXPECT_EQ(textoDe(documento).toStdString(), "A-1234");
    }
    clic(ctl(f, QStringLiteral("CmdCancel")));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == 0; }, 3000));
}

namespace {

// Contacts: the day's lists beside the card lead to the planner and to the
// administration; with an addition open, a double-click on either opens
// nothing and the addition stays.
struct Lista {
    const char* nombre;
    const char* ventana; // the window the double-click opens while browsing
};

class ListasDelDia : public EdicionAbierta, public ::testing::WithParamInterface<Lista> {};

void PrintTo(const Lista& l, std::ostream* os) { *os << l.nombre; }

} // namespace

TEST_P(ListasDelDia, ADoubleClickOnTheListLeavesTheAdditionAlone)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    auto* lista = ctl<QAbstractItemView>(f, QLatin1String(GetParam().nombre));
    if (!lista) {
        // The grid is a wrapper around its view.
        if (QWidget* w = ctl(f, QLatin1String(GetParam().nombre)))
            lista = w->findChild<QAbstractItemView*>();
    }
    ASSERT_NE(lista, nullptr);
    // The due payments share their place with the activities; the button
    // beside them swaps the two.
    if (!lista->isVisible())
        clic(ctl(f, QStringLiteral("CmdSwap")));
    ASSERT_TRUE(esperar([&] { return lista->isVisible(); }, 2000));
    ASSERT_GT(lista->model()->rowCount(), 0) << "the demo data has no row in the list";
    QWidget* apellido = comenzar(f, QStringLiteral("TxtApellido"), QStringLiteral("Zapata"));
    ASSERT_EQ(GL_ModoEdicion, 1);
    ASSERT_TRUE(lista->isEnabled() && lista->isVisible()) << "the list is no longer usable during an edit";

    const QPoint fila = lista->viewport()->mapToGlobal(lista->visualRect(lista->model()->index(0, 0)).center());
    clicEn(fila);
    clicEn(fila);
    calma();
    esperar([] { return false; }, 500);

    EXPECT_EQ(GL_ModoEdicion, 1) << "the addition was ended";
    EXPECT_EQ(FormularioRegistrado(), &f) << "another module took over";
    platform::Form* otra = platform::Forms.byName(QLatin1String(GetParam().ventana));
    EXPECT_FALSE(otra && otra->IsLoaded()) << GetParam().ventana << " opened";
    EXPECT_EQ(textoDe(apellido).toStdString(), "Zapata");
    clic(ctl(f, QStringLiteral("CmdCancel")));
    EXPECT_TRUE(esperar([&] { return GL_ModoEdicion == 0; }, 3000));
}

INSTANTIATE_TEST_SUITE_P(Contactos, ListasDelDia,
                         ::testing::Values(Lista{"DBGrid1", "FrmAdmActiv"}, Lista{"DBGrid2", "FrmAdmAdm"}),
                         [](const ::testing::TestParamInfo<Lista>& i) { return std::string(i.param.nombre); });
