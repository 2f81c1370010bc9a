// The catalogue's shape as it grows, its bars and pop-up menus, and how the
// rest of the program reaches it.
#include "catalogo_fixture.h"

#include "frame/FrmSysInicio.h"
#include "frame/ModMenus.h"
#include "frame/module_form.h"
#include "platform/forms/call_by_name.h"
#include "platform/twips.h"

#include <QMouseEvent>

namespace {

// Every test here starts with one material already stored, so the form opens without the
// empty-catalogue question.
class Barras : public CatalogoFixture {
protected:
    void SetUp() override
    {
        CatalogoFixture::SetUp();
        agregar({.codigo = "B1", .titulo = "Rayuela", .tipo = "LIBRO", .autor = "Cortázar"});
    }
    // Returns a control's place in twips, the unit the form's Width, Height and TamañoForm use, so
    // control positions compare directly with the amounts added to the form.
    QRect lugar(const char* nombre)
    {
        auto* w = ctl<QWidget>(nombre);
        const QRect g = w->geometry();
        return QRect(platform::toTwips(g.x()), platform::toTwips(g.y()), platform::toTwips(g.width()),
                     platform::toTwips(g.height()));
    }
    void soltarDerecho(QWidget* w)
    {
        // The release happens at (5,5) in the widget, and the same point is mapped to global
        // coordinates, which is where a pop-up menu would open.
        QMouseEvent ev(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    }
    bool menuAbierto()
    {
        // Any pop-up that is open gets closed here, so a check that comes later starts with none
        // open.
        QWidget* popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
        return popup != nullptr;
    }
};

TEST_F(Barras, GrowingTheFormWidensTheGridAndMovesTheRightHandControls)
{
    FrmAdmMatForm& f = abrir();
    const QRect grilla = lugar("DBGrid0"), ok = lugar("CmdOK"), notas = lugar("TxtNotas"), tipo = lugar("CmbTipMat"),
                isbn = lugar("TxtISBN"), cuerpo = lugar("TxtCuerpo");
    auto* g = ctl<platform::DBGrid>("DBGrid0");
    const int titulo = g->ColumnWidth(1), autor = g->ColumnWidth(2);

    f.setWidth(f.Width() + 1000);
    f.setHeight(f.Height() + 600);
    f.TamañoForm();
    // Both the before and after places are rounded from pixels, so each can be off by about one
    // pixel. At 15 twips per pixel the tolerance is 31 twips.
    const int tolerancia = 2 * int(platform::twipsPerPixel()) + 1;
    EXPECT_NEAR(lugar("DBGrid0").width(), grilla.width() + 1000, tolerancia);
    EXPECT_NEAR(lugar("DBGrid0").height(), grilla.height() + 600, tolerancia);
    // The extra 1000 twips of width are split evenly between the title and author columns, giving
    // 500 each.
    EXPECT_NEAR(g->ColumnWidth(1), titulo + 500, tolerancia);
    EXPECT_NEAR(g->ColumnWidth(2), autor + 500, tolerancia);
    EXPECT_NEAR(lugar("CmdOK").x(), ok.x() + 1000, tolerancia);
    EXPECT_NEAR(lugar("TxtNotas").width(), notas.width() + 1000, tolerancia);
    EXPECT_NEAR(lugar("TxtNotas").y(), notas.y() + 600, tolerancia);
    // The type and ISBN boxes sit on the left, so growing the form leaves them in place.
    EXPECT_EQ(lugar("CmbTipMat"), tipo);
    EXPECT_EQ(lugar("TxtISBN"), isbn);
    // Contents at their normal width keep it.
    EXPECT_EQ(lugar("TxtCuerpo").width(), cuerpo.width());

    // Widened contents follow the width.
    f.CmdExt_Click();
    // Widened contents are measured after CmdExt, so only the 500 added later must reach their
    // width.
    const int ancho = lugar("TxtCuerpo").width();
    f.setWidth(f.Width() + 500);
    f.TamañoForm();
    EXPECT_NEAR(lugar("TxtCuerpo").width(), ancho + 500, tolerancia);
}

TEST_F(Barras, TheFormNeverGetsSmallerThanItsDesign)
{
    FrmAdmMatForm& f = abrir();
    f.setWidth(6000);
    f.setHeight(4000);
    f.TamañoForm();
    // The scale size never drops below the design's 11700 by 7395, minus a small allowance for
    // rounding, even when the form is set much smaller.
    EXPECT_GE(f.ScaleWidth(), 11700 - 15);
    EXPECT_GE(f.ScaleHeight(), 7395 - 15);
}

TEST_F(Barras, TheBarsRunTheirCommandsAndNarrowScreensLoseTwoButtons)
{
    FrmAdmMatForm& f = abrir();
    auto* tbar = ctl<platform::Toolbar>("TBar");
    EXPECT_EQ(tbar->ButtonCount(), 13);
    EXPECT_EQ(tbar->ButtonToolTip(13), "Vista por Seleccion. <F11>");
    // The view button 11 starts pressed; Esc in the search box leaves the form in the same view.
    EXPECT_TRUE(tbar->ButtonValue(11));

    // Adding locks every bar and the menu titles; cancelling opens them again.
    tbar->buttonWidget(1)->click();
    // Button 1 starts an add, and while adding, button 1 on every bar and menu title 2 are
    // disabled.
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    for (const char* barra : {"TBar", "TBarCons", "TBarMod", "TBarTablas"})
        EXPECT_FALSE(ctl<platform::Toolbar>(barra)->ButtonEnabled(1)) << barra;
    EXPECT_FALSE(MDITalven().Menus()->title(2)->isEnabled());
    ctl<QPushButton>("CmdCancel")->click();
    EXPECT_TRUE(tbar->ButtonEnabled(1));
    EXPECT_TRUE(MDITalven().Menus()->title(2)->isEnabled());

    // The summary from button 13.
    tbar->buttonWidget(13)->click();
    EXPECT_TRUE(FrmMatXMat().IsLoaded());
    // The summary is unloaded here so the checks on the consultation bar run with only the
    // catalogue open.
    FrmMatXMat().Unload();

    // The last two consultations only on a screen wider than 12000 twips.
    auto* cons = ctl<platform::Toolbar>("TBarCons");
    EXPECT_EQ(cons->ButtonCount(), 14);
    // The expected visibility follows the real screen width, so the test holds on both narrow and
    // wide screens.
    EXPECT_EQ(cons->ButtonVisible(13), platform::Screen.Width() > 12000);
    EXPECT_EQ(cons->ButtonVisible(14), platform::Screen.Width() > 12000);
    (void)f;
}

TEST_F(Barras, TheRightButtonPopsTheEditMenuUpOnlyWhileBrowsing)
{
    FrmAdmMatForm& f = abrir();
    // The same right-button release opens the edit menu while browsing, opens nothing while
    // adding, and opens it again once the add is cancelled.
    soltarDerecho(ctl<QWidget>("Frame1"));
    EXPECT_TRUE(menuAbierto());
    f.Agregar();
    soltarDerecho(ctl<QWidget>("Frame1"));
    EXPECT_FALSE(menuAbierto());
    f.CmdCancel_Click();
    soltarDerecho(f.windowIfLoaded());
    EXPECT_TRUE(menuAbierto());
}

TEST_F(Barras, TheLauncherAndTheMenusOpenTheCatalogue)
{
    MDITalven().Show();
    // The launcher opens the catalogue through module 4, and no message box may appear.
    EXPECT_EQ(openModuleForm(moduleToOpen(4, nullptr)), ModuleOpenResult::Opened);
    EXPECT_TRUE(FrmAdmMat().IsLoaded());
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join("\n").toStdString();
    FrmAdmMat().Unload();
    // Menu item 7 of MnuArchivo opens the catalogue again after the unload.
    EjecutarMenuMDI("MnuArchivo", 7);
    EXPECT_TRUE(FrmAdmMat().IsLoaded());
    // Every command the menus call on a catalogue is there.
    EXPECT_EQ(ComandosFaltantes(&FrmAdmMat(), Modulo::Catalogo), QStringList());
    EXPECT_TRUE(QTest::qWaitFor([] { return MDITalven().LK_Form() == &FrmAdmMat(); }, 3000));
    // F11 opens the summary through the Utilidades item.
    EjecutarMenuMDI("MnuUtilidades", 1);
    EXPECT_TRUE(FrmMatXMat().IsLoaded());
}

TEST_F(Barras, TheModuleBarOpensTheOtherModulesAndKeepsTheCatalogue)
{
    VentanaSuplente& planificador = suplente("FrmAdmActiv");
    FrmAdmMatForm& f = abrir();
    ctl<platform::Toolbar>("TBarMod")->buttonWidget(2)->click();
    EXPECT_EQ(planificador.mostrada, 1);
    // The planner is given the catalogue as its linked form, and the catalogue stays loaded with
    // its status panel empty.
    EXPECT_EQ(qvariant_cast<QObject*>(planificador.property("LK_Form")), &f);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(estado(), "");
}

} // namespace
