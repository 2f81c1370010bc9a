// The anniversaries form as a module: how it opens, its first view, what it
// shows of the current row, the empty-table question, the linked view, the
// layout and its unload.
#include "aniv_fixture.h"

#include "frame/ModForms.h"
#include "frame/module_form.h"
#include "platform/twips.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"

#include <QComboBox>

namespace {

// The whole text cajas() must record for the first-record prompt, CRLF breaks and the part after
// the bar included; any change of wording or spacing in the form breaks both tests that use it.
const QString kPrimerRegistro = "ATENCION: No Hay Registros de ANIVERSARIOS en la Base.\r\n"
                                "Elija '<Si>' Si desea Ingresar registros ahora....\r\n"
                                "Elija '<No>' Si lo desea hacer en otro momento... | Base sin Registros Activos.....";

TEST_F(AnivTest, TheMenusAndTheModuleSwitchOpenTheForm)
{
    agregar({5, 10, 1990, "Cumpleaños de PÉREZ; Juan"});
    MostrarModulo("Aniversarios", &MDITalven());
    QCoreApplication::processEvents();
    ASSERT_TRUE(FrmAdmAniv().IsLoaded());
    EXPECT_EQ(FrmAdmAniv().Caption(), "Aniversarios-Cumpleaños");
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join("\n").toStdString();
    EXPECT_TRUE(ComandosFaltantes(&FrmAdmAniv(), Modulo::Aniversarios).isEmpty())
        << ComandosFaltantes(&FrmAdmAniv(), Modulo::Aniversarios).join(",").toStdString();
    EXPECT_EQ(texto("LblModulo"), "ANIVERSARIOS");

    // The module switch closes it first, so it starts again from today.
    AbrirModulo("Aniversarios", &MDITalven());
    QCoreApplication::processEvents();
    EXPECT_TRUE(FrmAdmAniv().IsLoaded());
    // The switch reopens the form at 10 May 2024, the same day that abrir() without a date shows
    // in the empty-table test.
    EXPECT_EQ(FrmAdmAniv().LK_Fecha, QDate(2024, 5, 10));
}

TEST_F(AnivTest, StartsFromTheGivenMonthWithAgesWeekdaysAndLinks)
{
    agregar({4, 30, 1980, "Abril"});
    agregar({5, 11, 1990, "Mañana", "GENERAL", "ID00007"});
    agregar({5, 10, 1990, "Hoy"});
    agregar({7, 1, 2030, "Futuro"});
    agregar({5, 10, 1950, "Hoy, antes"});
    abrir(QDate(2024, 5, 10));

    // From 10 May 2024 only rows from May on show, ordered by month, day and then year, so 1950
    // precedes 1990 on 10 May, the July 2030 row comes last and the April row is left out.
    EXPECT_EQ(lista(), QStringList({"Hoy, antes", "Hoy", "Mañana", "Futuro"}));
    EXPECT_TRUE(barra()->ButtonValue(11));
    EXPECT_FALSE(ctl("CmdMesAnt")->isEnabled());
    EXPECT_FALSE(ctl("CmdMesSig")->isEnabled());
    EXPECT_FALSE(ctl("CmbBusca")->isEnabled());
    // The current row over the shown rows: 1 of 4 gives 25%.
    EXPECT_EQ(texto("LblInforeg"), "  <1> de <4> (25%)");

    struct Esperado {
        const char* anios;
        const char* fecha;
        bool vinculado;
    };
    // Ages as of 10 May 2024: 1950 and 1990 complete 74 and 34 that day, 11 May 1990 is one day
    // short at 33, and an origin in 2030 counts 0. Only the linked row turns edit item 12 into
    // ReVincular and enables items 13 and 14.
    const Esperado esperados[] = {
        {"74 Años", "miércoles, 10 may 1950", false},
        {"34 Años", "jueves, 10 may 1990", false}, // the birthday is today
        {"33 Años", "viernes, 11 may 1990", true}, // tomorrow
        {"0 Años", "lunes, 1 jul 2030", false},
    };
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.fecha);
        EXPECT_EQ(texto("LblAños"), e.anios);
        EXPECT_EQ(texto("LblFechaHoy"), e.fecha);
        EXPECT_EQ(edicion(12)->text(), e.vinculado ? "ReVincular con un Contacto" : "Vincular con un Contacto");
        EXPECT_EQ(barra("TBarCons")->ButtonMenuText(6, 1), edicion(12)->text());
        EXPECT_EQ(edicion(13)->isEnabled(), e.vinculado);
        EXPECT_EQ(edicion(14)->isEnabled(), e.vinculado);
        // The calendar shows this year's day of the anniversary.
        EXPECT_EQ(ctl<platform::MonthView>("Calendar1")->Value().year(), 2024);
        if (&e != &esperados[3])
            ctl<QPushButton>("CmdSig")->click();
    }
}

TEST_F(AnivTest, WithNothingFromTheGivenMonthOnEveryRowShowsByMonthDayAndYear)
{
    agregar({2, 3, 2001, "Febrero 2001"});
    agregar({1, 20, 1999, "Enero"});
    agregar({2, 3, 1950, "Febrero 1950"});
    abrir(QDate(2024, 5, 10));
    // Nothing falls in May or later, so every row shows by month, day and year: January first,
    // then 1950 before 2001 on 3 February.
    EXPECT_EQ(lista(), QStringList({"Enero", "Febrero 1950", "Febrero 2001"}));
    EXPECT_TRUE(barra()->ButtonValue(11));
}

TEST_F(AnivTest, AnEmptyTableAsksForTheFirstAnniversary)
{
    // 7 answers No to the prompt; 6 further down answers Yes.
    fakes.dialogs.answer(7); // No
    abrir();
    EXPECT_EQ(cajas(), QStringList({kPrimerRegistro}));
    EXPECT_EQ(estado(), "Agregando PRIMER Evento en ANIVERSARIOS");
    EXPECT_EQ(GL_TablaVacia, 1);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    // After No the table stays flagged empty in browse mode, with only buttons 1, 12 and 13
    // usable.
    for (int b : {2, 3, 4, 5, 6, 8, 9, 10, 11})
        EXPECT_FALSE(barra()->ButtonEnabled(b)) << b;
    for (int b : {1, 12, 13})
        EXPECT_TRUE(barra()->ButtonEnabled(b)) << b;
    EXPECT_FALSE(barra("TBarCons")->ButtonEnabled(6));
    EXPECT_FALSE(barra("TBarCons")->ButtonEnabled(11));
    for (int i : {2, 3, 5, 6, 8, 10, 12, 13, 14, 16})
        EXPECT_FALSE(edicion(i)->isEnabled()) << i;
    EXPECT_EQ(texto("LblFechaHoy"), "viernes, 10 may 2024");

    // Asked again at the next activation; Yes starts the first record.
    fakes.dialogs.answer(6);
    FrmAdmAniv().ActivarModulo();
    // ActivarModulo asks again, giving two prompts; Yes enters add mode with TxtMes prefilled with
    // today's month, 5.
    EXPECT_EQ(cajas().size(), 2);
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_TRUE(ctl("CmdOK")->isEnabled());
    EXPECT_EQ(texto("TxtMes"), "5");
}

TEST_F(AnivTest, AContactsLinkedViewShowsItsRowsOnceAndKeepsThem)
{
    // The last two fields are matched against LK_IdAplica and LK_Vinculo as whole values, ignoring
    // case and outer spaces: the third row passes, while GENERALES, GEN and ID00008 stay out.
    agregar({3, 1, 1980, "De ID00007", "GENERAL", "ID00007"});
    agregar({4, 1, 1980, "De ID00007 en otra", "GENERALES", "ID00007"});
    agregar({4, 2, 1980, "De ID00007 en otra caja", " general ", "id00007"});
    agregar({4, 3, 1980, "De ID00007 en una contenida", "GEN", "ID00007"});
    agregar({5, 1, 1980, "De ID00008", "GENERAL", "ID00008"});
    agregar({6, 1, 1980, "Sin vinculo"});
    FrmAdmAnivForm& f = FrmAdmAniv();
    f.Solicitar({{QStringLiteral("LK_Fecha"), QDate(1980, 3, 1)},
                 {QStringLiteral("LK_IdAplica"), QStringLiteral("GENERAL")},
                 {QStringLiteral("LK_Vinculo"), QStringLiteral("ID00007")}});
    f.Show();
    QCoreApplication::processEvents();

    EXPECT_EQ(lista(), QStringList({"De ID00007", "De ID00007 en otra caja"}));
    // LK_Vinculo is emptied once applied, and the later ActivarModulo still shows the same two
    // rows; the search box keeps the identifier.
    EXPECT_TRUE(f.LK_Vinculo.isEmpty());
    EXPECT_TRUE(ctl("CmbBusca")->isEnabled());
    EXPECT_EQ(ctl<QComboBox>("CmbBusca")->currentText(), "ID00007");
    f.ActivarModulo();
    EXPECT_EQ(lista(), QStringList({"De ID00007", "De ID00007 en otra caja"}));
}

TEST_F(AnivTest, AViewLeftEmptyLocksTheCommandsAtTheNextActivation)
{
    agregar({5, 10, 1990, "Uno"});
    abrir();
    fakes.dialogs.answer(7);
    FrmAdmAniv().Buscar();
    ctl<QComboBox>("CmbBusca")->setEditText("nada parecido");
    FrmAdmAniv().CmbBusca_KeyDown(platform::vbKeyReturn, 0);
    // A search matching nothing empties the view, and the next activation treats it as an empty
    // table: it asks the first-record question, answered No above, and disables button 2.
    EXPECT_TRUE(lista().isEmpty());
    FrmAdmAniv().ActivarModulo();
    EXPECT_EQ(cajas(), QStringList({kPrimerRegistro}));
    EXPECT_FALSE(barra()->ButtonEnabled(2));
}

TEST_F(AnivTest, TheLayoutFollowsTheWindowAndNeverShrinksBelowItsDesign)
{
    agregar({5, 10, 1990, "Uno"});
    FrmAdmAnivForm& f = abrir();
    auto* grilla = ctl<platform::DBGrid>("DBGrid0");
    auto* vista = ctl<platform::DBGrid>("DBGrid1");
    const int ancho = grilla->width(), anchoVista = vista->width(), columna = grilla->ColumnWidth(2);
    const int calendario = ctl("Calendar1")->x(), ok = ctl("CmdOK")->x();
    const int telefono = ctl("TxtTelefono")->width();
    const QRect celular = ctl("TxtCelular")->geometry();

    // Width is in twips: 300 more widens both grids by tw(300) pixels and column 2, as ColumnWidth
    // reads it, by 300, and moves the calendar and OK by the full amount, while TxtTelefono and
    // TxtCelular each take half, the latter also moving by that half.
    f.setWidth(f.Width() + 300);
    const int dx = platform::tw(300), medio = platform::tw(150);
    EXPECT_EQ(grilla->width(), ancho + dx);
    EXPECT_EQ(vista->width(), anchoVista + dx);
    EXPECT_EQ(grilla->ColumnWidth(2), columna + 300);
    EXPECT_EQ(ctl("Calendar1")->x(), calendario + dx);
    EXPECT_EQ(ctl("CmdOK")->x(), ok + dx);
    EXPECT_EQ(ctl("TxtTelefono")->width(), telefono + medio);
    EXPECT_EQ(ctl("TxtCelular")->x(), celular.x() + medio);
    EXPECT_EQ(ctl("TxtCelular")->width(), celular.width() + medio);

    // Smaller sizes are raised back to the design's 11700 by 7395 twips.
    f.setWidth(6000);
    f.setHeight(4000);
    EXPECT_EQ(f.Width(), 11700);
    EXPECT_EQ(f.Height(), 7395);
}

TEST_F(AnivTest, LeavingClosesTheDataAndHidesTheModuleMenus)
{
    agregar({5, 10, 1990, "Uno"});
    FrmAdmAnivForm& f = abrir();
    ASSERT_TRUE(f.LK_DB.isOpen());
    EXPECT_TRUE(MDITalven().Menus()->title(2)->isVisible());
    // Leaving unloads the form, closes LK_DB, clears GL_RsDAniversario and hides menu title 2,
    // which was shown while the form was open.
    f.CmdSalir_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_FALSE(f.LK_DB.isOpen());
    EXPECT_FALSE(GL_RsDAniversario.isSet());
    EXPECT_FALSE(MDITalven().Menus()->title(2)->isVisible());
}

} // namespace
