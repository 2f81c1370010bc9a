// The planner's bars and menu commands beyond its records: which commands
// each state leaves, the link state of the shown activity and the link
// commands, sticky notes, the lookup-table bar, the list's keys and the
// month view's day click.
#include "planner_fixture.h"

#include "frame/ModMenus.h"
#include "planner/FrmTipoAct.h"
#include "platform/forms/controls.h"
#include "platform/forms/keys.h"
#include "platform/forms/menubar.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "shared/FrmLibTablas.h"
#include "shared/ModOpen.h"

#include <QFile>
#include <QMenu>
#include <QTableView>

namespace {

// Fixture for the command tests. It reads the MnuEdicion entries of the main frame and the toolbar
// buttons as lists of numbers, so each state's expected commands can be compared in one line.
class ComandosTest : public PlannerTest {
protected:
    // item(i) looks up entry i of the MnuEdicion control array on the main frame at each call, so
    // it reflects the menu as the form last left it. habilitado is that entry's enabled flag.
    static QObject* item(int i) { return platform::findControl(MDITalven(), QStringLiteral("MnuEdicion"), i); }
    static bool habilitado(int i) { return platform::isEnabled(item(i)); }
    // The numbers of the enabled buttons of a bar, separators left out.
    static QList<int> botones(platform::Toolbar* barra)
    {
        QList<int> l;
        // Buttons are numbered from 1 up to ButtonCount inclusive. Disabled buttons and separators
        // are both left out: a bar whose buttons 1 to 3 are enabled and whose button 4 is a
        // separator yields {1, 2, 3}.
        for (int i = 1; i <= barra->ButtonCount(); ++i)
            if (barra->ButtonStyle(i) != platform::tbrSeparator && barra->ButtonEnabled(i))
                l << i;
        return l;
    }
    static QList<int> items()
    {
        QList<int> l;
        // Only these entries are ever looked at. An MnuEdicion index outside this set never
        // appears in a list from items(), whatever its state.
        for (int i : {1, 2, 3, 5, 6, 8, 10, 12, 13, 14, 16})
            if (habilitado(i))
                l << i;
        return l;
    }
};

// One form is walked through an empty table, a linked row, an empty list, the search box and an
// addition, and the enabled buttons and menu entries are checked after each step.
TEST_F(ComandosTest, EachStateLeavesItsOwnCommands)
{
    // An empty table: only adding and the module and table bars are left
    // (the empty list took copying away too: there is nothing to copy).
    fakes.dialogs.answer(kNo);
    FrmAdmActivForm& f = abrir();
    // With no rows, only button 1 of the main bar is left enabled.
    EXPECT_EQ(botones(f.TBar), QList<int>{1});
    EXPECT_FALSE(f.TBarCons->ButtonEnabled(6));
    EXPECT_FALSE(f.TBarCons->ButtonEnabled(11));
    EXPECT_TRUE(f.TBarCons->ButtonEnabled(10));
    EXPECT_EQ(items(), QList<int>{1});
    EXPECT_EQ(botones(f.TBarMod), (QList<int>{1, 2, 3, 4}));
    // All eight lookup-table buttons stay enabled even with no rows.
    EXPECT_EQ(botones(f.TBarTablas).size(), 8);
    // The later abrir() call reuses f, so the test relies on abrir() handing back the same form
    // object each time.
    f.CmdSalir->click();

    // Browsing a linked activity: everything but printing.
    FilaActividad a{QDate(2024, 3, 15), "09:00:00", "Vinculada"};
    a.vinculo = QStringLiteral("ID00001");
    insertar(a);
    abrir();
    // The button numbers missing from this list are either disabled or separators; botones cannot
    // tell which.
    EXPECT_EQ(botones(f.TBar), (QList<int>{1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13}));
    EXPECT_EQ(botones(f.TBarCons).size(), 12);
    EXPECT_EQ(items(), (QList<int>{1, 2, 3, 5, 6, 8, 12, 13, 14, 16}));
    EXPECT_TRUE(platform::isVisible(item(3)));

    // An empty list: nothing to change, delete, copy or link.
    emit f.Calendar1->DateClick(QDate(2024, 4, 1));
    ASSERT_EQ(filasLista(f), 0);
    EXPECT_EQ(botones(f.TBar), (QList<int>{1, 3, 4, 10, 11, 12, 13}));
    EXPECT_FALSE(f.TBarCons->ButtonEnabled(6));
    EXPECT_EQ(items(), (QList<int>{1, 5, 6, 16}));

    // The search box takes Eliminar away.
    f.Restaurar();
    // Opening the search with Buscar is not what matters here; item 8 is checked only after the
    // focus enters the search box.
    f.Buscar();
    entrar(f.CmbBusca);
    EXPECT_FALSE(habilitado(8));

    // Adding locks every bar and the menu titles until the edit ends.
    f.Agregar();
    for (platform::Toolbar* barra : {f.TBar.data(), f.TBarCons.data(), f.TBarMod.data(), f.TBarTablas.data()})
        EXPECT_TRUE(botones(barra).isEmpty()) << barra->objectName().toStdString();
    EXPECT_FALSE(MDITalven().Menus()->title(2)->isEnabled());
    // Cancelling the addition gives back the table bar's eight buttons and the menu title.
    f.CmdCancel_Click();
    EXPECT_EQ(botones(f.TBarTablas).size(), 8);
    EXPECT_TRUE(MDITalven().Menus()->title(2)->isEnabled());
}

TEST_F(ComandosTest, TheShownActivitysLinkDecidesTheLinkCommands)
{
    FilaActividad a{QDate(2024, 3, 15), "08:00:00", "Con contacto"};
    a.vinculo = QStringLiteral("ID00004");
    insertar(a);
    // The 08:00 row is linked to ID00004 and the 09:00 row is not, so CmdPri shows the linked one
    // and CmdUlti the unlinked one.
    insertar({QDate(2024, 3, 15), "09:00:00", "Sin contacto"});
    FrmAdmActivForm& f = abrir();
    // Going linked, unlinked, then linked again checks each switch in both directions. A command
    // left enabled, or a label left over from the previous row, would fail a pass.
    for (bool vinculada : {true, false, true}) {
        SCOPED_TRACE(vinculada);
        if (vinculada)
            f.CmdPri->click();
        else
            f.CmdUlti->click();
        EXPECT_EQ(f.LblIdCnt->text(), vinculada ? "ID00004" : "");
        // The label's background marks the state: white with a link, grey without.
        EXPECT_TRUE(f.LblIdCnt->styleSheet().contains(vinculada ? "#FFFFFF" : "#E0E0E0"));
        const QString vincular = vinculada ? "ReVincular con un Contacto" : "Vincular con un Contacto";
        // Item 12 stays enabled either way and only its text changes; items 13 and 14 follow the
        // link.
        EXPECT_EQ(item(12)->property("text").toString(), vincular);
        EXPECT_TRUE(habilitado(12));
        EXPECT_EQ(habilitado(13), vinculada);
        EXPECT_EQ(habilitado(14), vinculada);
        EXPECT_EQ(f.TBarCons->ButtonMenuText(6, 1), vincular);
        // ButtonMenuText takes 1 here, while actions() is a QList indexed from 0, so at(1) and
        // at(2) are the dropdown's second and third actions.
        EXPECT_EQ(f.TBarCons->buttonMenu(6)->actions().at(1)->isEnabled(), vinculada);
        EXPECT_EQ(f.TBarCons->buttonMenu(6)->actions().at(2)->isEnabled(), vinculada);
    }
}

TEST_F(ComandosTest, GoingToTheLinkedContactSwitchesCategoryAndClosesThePlanner)
{
    FormSuplente& contactos = suplente(QStringLiteral("FrmAdmCnt"));
    FilaActividad a{QDate(2024, 3, 15), "08:00:00", "Con contacto"};
    a.vinculo = QStringLiteral("ID00004");
    a.categoria = QStringLiteral("TRABAJO");
    insertar(a);
    insertar({QDate(2024, 3, 15), "09:00:00", "Sin contacto"});

    // The bar's button passes over an activity without link; the menu's
    // command closes the planner all the same.
    FrmAdmActivForm& f = abrir();
    // The last row has no link, so button 6 does nothing and the form stays loaded.
    f.CmdUlti->click();
    emit f.TBarCons->ButtonClick(6);
    EXPECT_TRUE(f.IsLoaded());
    // Entry 3 of button 6's dropdown closes the planner even without a link. It opens no contacts
    // and leaves the category at GENERAL.
    emit f.TBarCons->ButtonMenuClick(6, 3);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(contactos.mostrada, 0);
    EXPECT_EQ(GL_Categoria, "GENERAL");

    // A link into a category that is gone (deleted since the link was
    // made) says so and changes nothing else: the planner stays, the
    // current category stays one that opens, the contacts are not opened.
    abrir();
    // The form is reopened on the linked row, whose category TRABAJO has no Ids/Trabajo.mdb yet,
    // so item 14's lookup fails with exactly one message.
    f.CmdPri->click();
    MDITalven().Menus()->trigger(QStringLiteral("MnuEdicion"), 14);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Error al Obtener una Categoría....");
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ERROR: No se encontró la Categoría ingresada <TRABAJO>, \r\nVerifique el Nombre.... ;");
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.DBGrid0->isEnabled());
    EXPECT_EQ(GL_Categoria, "GENERAL");
    EXPECT_EQ(contactos.mostrada, 0);

    // Copying the general database under the category's file name lets TRABAJO open. Button 6 then
    // closes the planner, shows the contacts once and passes them the contact and category through
    // the LK_Contacto and LK_IdIni properties.
    ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Trabajo.mdb"));
    emit f.TBarCons->ButtonClick(6);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(contactos.mostrada, 1);
    EXPECT_EQ(GL_Categoria, "TRABAJO");
    EXPECT_EQ(contactos.property("LK_Contacto").toString(), "ID00004");
    EXPECT_EQ(contactos.property("LK_IdIni").toString(), "TRABAJO");
}

// The link label of an activity linked to no contact offers the category it
// was saved in, which an open contacts form, showing its own, keeps from
// becoming current; a linked one's category waits for the contacts to open
// on it.
TEST_F(ComandosTest, TheLinkLabelLeavesTheCategoryTheOpenContactsShow)
{
    FormSuplente& contactos = suplente(QStringLiteral("FrmAdmCnt"));
    // Trabajo.mdb exists from the start, so the category can open in both passes.
    ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Trabajo.mdb"));
    FilaActividad sin{QDate(2024, 3, 15), "08:00:00", "Sin contacto"};
    sin.categoria = QStringLiteral("TRABAJO");
    insertar(sin);
    for (const bool abiertos : {false, true}) {
        SCOPED_TRACE(abiertos ? "contacts open" : "no contacts");
        // GL_Categoria is reset at the start of each pass because the first pass leaves it at
        // TRABAJO.
        GL_Categoria = QStringLiteral("GENERAL");
        if (abiertos)
            contactos.Show();
        FrmAdmActivForm& f = abrir();
        // An empty label means the row has no link, which is the case the click is meant to
        // exercise.
        ASSERT_EQ(f.LblIdCnt->text(), "");
        QTest::mouseClick(f.LblIdCnt, Qt::LeftButton);
        EXPECT_FALSE(f.IsLoaded());
        EXPECT_EQ(GL_Categoria, abiertos ? "GENERAL" : "TRABAJO");
        // With the contacts already shown, mostrada must stay at the 1 it had after Show().
        // Without them it must stay at 0.
        EXPECT_EQ(contactos.mostrada, abiertos ? 1 : 0) << "the contacts were opened again";
    }
}

TEST_F(ComandosTest, UnlinkingEmptiesTheLinkOnlyAndNeedsARow)
{
    FilaActividad a{QDate(2024, 3, 15), "08:00:00", "Con contacto"};
    a.vinculo = QStringLiteral("ID00004");
    a.categoria = QStringLiteral("TRABAJO");
    a.telefono = QStringLiteral("4555");
    insertar(a);
    FrmAdmActivForm& f = abrir();
    // Item 13 clears only ACT_VINCULO. The category and phone saved with the row stay, and no
    // message is shown.
    MDITalven().Menus()->trigger(QStringLiteral("MnuEdicion"), 13);
    db::Recordset rs = filas();
    EXPECT_TRUE(campo(rs, "ACT_VINCULO").isEmpty());
    EXPECT_EQ(campo(rs, "ACT_IDAPLICA"), "TRABAJO");
    EXPECT_EQ(campo(rs, "ACT_TELEFONO"), "4555");
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());

    emit f.Calendar1->DateClick(QDate(2024, 4, 1));
    ASSERT_EQ(filasLista(f), 0);
    // The list was emptied by a day without activities, and DesVincular is called directly so it
    // is not blocked by the disabled commands; the table still holds its one row.
    f.DesVincular(); // no row: nothing happens
    EXPECT_EQ(cuenta(), 1);
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(ComandosTest, AStickyNoteTakesTheShownActivityOrTheAgendasSelectedCell)
{
    QStringList notas;
    // The frame procedure is replaced so the test can record the first argument of each
    // sticky-note call.
    registerFrameProcedure(QStringLiteral("CrearRecordatorio"), [&](const QVariantList& a) {
        notas << a.value(0).toString();
        return QVariant();
    });
    insertar({QDate(2024, 3, 15), "09:00:00", "Dentista"});
    FrmAdmActivForm& f = abrir();
    MDITalven().Menus()->trigger(QStringLiteral("MnuEdicion"), 16);
    // From the list, the note is the date, " - ", CR LF, the hour, another CR LF, and the
    // description.
    EXPECT_EQ(notas, QStringList{"15/03/2024 - \r\n09:00:00\r\nDentista"});

    notas.clear();
    f.Cmd1Dia->click();
    ASSERT_TRUE(f.FlxGrd0->isVisible());
    // In the one-day agenda, the selected cell's text takes the place of the hour and description.
    // Row 2, column 1 is made current and given a known text.
    f.FlxGrd0->setRow(2);
    f.FlxGrd0->setCol(1);
    f.FlxGrd0->setTextMatrix(2, 1, QStringLiteral("celda elegida"));
    f.Recordatorio();
    EXPECT_EQ(notas, QStringList{"15/03/2024 - \r\ncelda elegida"});
}

TEST_F(ComandosTest, TheTablesBarEditsEachLookupTableAndTheFramesSeeTheChange)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Hoy"});
    FrmAdmActivForm& f = abrir();
    ASSERT_EQ(f.TBarTablas->ButtonCount(), 8);
    const QStringList ayudas = {"Tipos de Actividad", "Empresas y Lugares", "Proyectos", "Eventos",
                                "Canales de TV",      "Generos",            "Clases y Cursos", "Docentes"};
    const QList<int> imagenes = {1, 2, 3, 4, 5, 6, 13, 14};
    for (int b = 1; b <= 8; ++b) {
        // Button b is checked against entry b-1 of both lists, so the tooltips and images follow
        // the button order 1 to 8.
        EXPECT_EQ(f.TBarTablas->ButtonToolTip(b), ayudas[b - 1]);
        EXPECT_EQ(f.TBarTablas->ButtonImage(b), imagenes[b - 1]);
    }

    // The editors work on the main database even after another form has
    // opened a category's.
    db::Database categoria;
    // A category database is opened first, so the check inside the handler shows that the editors
    // still point GL_RutaBase at the main DBTalven15.mdb.
    AbrirBase(categoria, QStringLiteral("GENERAL"), QStringLiteral("Ids"));
    QStringList vistos;
    // The handler runs while each lookup editor is shown modally. It records the title, table and
    // column titles, writes a channel straight into TCanales when that table is being edited, then
    // hides the dialog so the modal call returns.
    fakes.dialogs.onModal(QStringLiteral("FrmLibTablas"), [&](platform::Form& d) {
        auto& editor = static_cast<FrmLibTablas&>(d);
        vistos << editor.LK_Titulo + "|" + editor.LK_Tabla + "|" + editor.LK_TitCols.join(",");
        EXPECT_TRUE(GL_RutaBase.endsWith(QStringLiteral("/Dbase/DBTalven15.mdb"), Qt::CaseInsensitive)) << GL_RutaBase.toStdString();
        if (editor.LK_Tabla == QLatin1String("TCanales"))
            base.execute(QStringLiteral("INSERT INTO TCanales (TCAN_NUMCAN, TCAN_NOMCAN) VALUES (12, 'CANAL DOCE')"));
        d.Hide();
    });
    // Button 1 is left out because its editor is not modal and would never reach the handler.
    for (int b = 2; b <= 8; ++b)
        emit f.TBarTablas->ButtonClick(b);
    // The seven editors in button order, each recorded as title|table|column titles.
    EXPECT_EQ(vistos, (QStringList{"EMPRESAS Y LUGARES|TEntrevistas|Nombre", "PROYECTOS|TProyectos|Descripcion",
                                   "EVENTOS|TEventos|Descripcion", "CANALES DE TV.|TCanales|# Canal,Nombre",
                                   "GENEROS|TGenero|Denominacion", "CLASES/CURSOS|TCursos|Denominacion",
                                   "DOCENTES|TDocentes|Nombre y Apellido"}));
    categoria.close();

    // The channels' recordset was requeried when the editor closed.
    f.Agregar();
    // Entering and leaving the type box makes its focus handlers accept PGM-TV. Channel 12
    // resolving to CANAL DOCE shows that the channel list was read again after the editor closed.
    entrar(f.CmbTipoAct);
    f.CmbTipoAct->setEditText(QStringLiteral("PGM-TV"));
    salir(f.CmbTipoAct);
    f.CmbCanal->setEditText(QStringLiteral("12"));
    EXPECT_EQ(f.TxtNCanal->text(), "CANAL DOCE");
    f.CmdCancel_Click();

    // The types' editor is no modal dialog.
    emit f.TBarTablas->ButtonClick(1);
    EXPECT_TRUE(FrmTipoAct().IsLoaded());
    EXPECT_EQ(fakes.dialogs.modalForms().count(QStringLiteral("FrmTipoAct")), 0);
}

TEST_F(ComandosTest, TheRecordDisplayShowsTheWeekTheStateAndTheType)
{
    // Three rows fall in January and three on 15 March. The March rows are done, past and still to
    // come, measured against the planner's current time.
    insertar({QDate(2024, 1, 1), "09:00:00", "Primero de enero"});
    insertar({QDate(2024, 1, 8), "09:00:00", "Segunda semana"});
    insertar({QDate(2024, 1, 14), "09:00:00", "Tercera semana"});
    // The fifth field set to true marks the row as done, which shows as cumplida whatever its
    // hour.
    FilaActividad hecha{QDate(2024, 3, 15), "08:00:00", "Hecha", QStringLiteral("0-Normal"), true};
    insertar(hecha);
    insertar({QDate(2024, 3, 15), "09:30:00", "Pasada"});
    FilaActividad proxima{QDate(2024, 3, 15), "10:00:00", "Ahora mismo"};
    proxima.tipo = QStringLiteral("REUNION");
    insertar(proxima);
    FrmAdmActivForm& f = abrir();
    f.Restaurar();
    const struct {
        const char* sem;
        const char* mes;
        const char* estado;
    } casos[] = {
        {"(1)", "Enero", "pasada"}, {"(1)", "Enero", "pasada"}, {"(2)", "Enero", "pasada"},
        {"(10)", "Marzo", "cumplida"}, {"(10)", "Marzo", "pasada"}, {"(10)", "Marzo", "proxima"},
    };
    // CmdPri and then CmdSig walk the six rows in date and hour order, and casos is listed in that
    // same order.
    f.CmdPri->click();
    for (const auto& c : casos) {
        SCOPED_TRACE(f.TxtActiv->toPlainText().toStdString());
        EXPECT_EQ(f.LblSem->text(), c.sem);
        EXPECT_EQ(f.LblMes->text(), c.mes);
        EXPECT_EQ(f.ImgEstado->property("estado").toString(), c.estado);
        // No step follows the last case, so the walk ends on the 10:00 REUNION row, which the
        // checks after the loop rely on.
        if (&c != &casos[std::size(casos) - 1])
            f.CmdSig->click();
    }
    EXPECT_EQ(f.LblAño->text(), "2024");
    // The REUNION type's picture is image 2 of ImgListTablas.
    EXPECT_EQ(f.ImgTAct->Picture().toImage(), f.ImgListTablas->picture(2).toImage());
    // The agenda's week and day globals follow the row shown last, on 15 March 2024.
    EXPECT_EQ(GL_SemanaGrilla, 11);
    EXPECT_EQ(GL_DiaGrilla, 15);
}

TEST_F(ComandosTest, CtrlKInTheListMarksTheActivityDoneOnlyWhileBrowsing)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Primera"});
    insertar({QDate(2024, 3, 15), "11:00:00", "Segunda"});
    FrmAdmActivForm& f = abrir();
    // Ctrl+Shift+K must leave the row unmarked; only Ctrl alone marks it.
    QTest::keyClick(f.DBGrid0->view(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(f.ChkNoAvisar->isChecked());
    QTest::keyClick(f.DBGrid0->view(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(f.ChkNoAvisar->isChecked());
    EXPECT_EQ(f.ImgEstado->property("estado").toString(), "cumplida");
    // Written when another activity becomes current.
    QTest::keyClick(f.DBGrid0->view(), Qt::Key_End);
    EXPECT_EQ(cuenta("WHERE ACT_NOAVISAR = True"), 1);
    EXPECT_EQ(f.TxtActiv->toPlainText(), "Segunda");
    QTest::keyClick(f.DBGrid0->view(), Qt::Key_Home);
    EXPECT_EQ(f.TxtActiv->toPlainText(), "Primera");

    f.CmdUlti->click();
    f.Cambiar();
    // In change mode the key is sent straight through the grid's KeyDown signal. vbKeyA plus 'K' -
    // 'A', that is plus 10, is the key code for K. The row stays unmarked, so Ctrl+K does nothing
    // outside browsing.
    emit f.DBGrid0->KeyDown(platform::vbKeyA + ('K' - 'A'), platform::vbCtrlMask);
    EXPECT_FALSE(f.ChkNoAvisar->isChecked());
    f.CmdCancel_Click();
}

TEST_F(ComandosTest, AMonthViewDayListsItsActivitiesOrFromItOnAndLocksTheCommandsWhenThereAreNone)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Viernes"});
    insertar({QDate(2024, 3, 20), "09:00:00", "Miercoles"});
    FrmAdmActivForm& f = abrir();
    // 17 March has no activity, so the list runs from that day on and holds just the 20 March row.
    // Button 11 is pressed, the previous-day button is disabled and the date label shows the first
    // listed day, while GL_Fecha keeps the clicked day.
    emit f.Calendar1->DateClick(QDate(2024, 3, 17));
    EXPECT_EQ(filasLista(f), 1);
    EXPECT_TRUE(f.TBar->ButtonValue(11));
    EXPECT_FALSE(f.CmdDiaAnt->isEnabled());
    EXPECT_EQ(f.LblFechaHoy->text(), "miércoles, 20 mar 2024");
    EXPECT_EQ(GL_Fecha, QDate(2024, 3, 17));

    // Nothing falls on or after 21 March, so the list is empty and the row commands are off in the
    // bar, in button 6 and in the menu.
    emit f.Calendar1->DateClick(QDate(2024, 3, 21));
    EXPECT_EQ(filasLista(f), 0);
    EXPECT_FALSE(f.TBar->ButtonEnabled(2));
    EXPECT_FALSE(f.TBarCons->ButtonEnabled(6));
    EXPECT_FALSE(habilitado(2));

    // A day that has an activity lists that day alone, with button 12 pressed and the row commands
    // enabled again.
    emit f.Calendar1->DateClick(QDate(2024, 3, 15));
    EXPECT_EQ(filasLista(f), 1);
    EXPECT_TRUE(f.TBar->ButtonValue(12));
    EXPECT_TRUE(f.CmdDiaAnt->isEnabled());
    EXPECT_TRUE(f.TBar->ButtonEnabled(2));
    EXPECT_TRUE(habilitado(2));

    // While adding, the calendar picks the new activity's days only.
    f.Agregar();
    // During an addition, a click on 20 March leaves GL_Fecha at 15 March.
    emit f.Calendar1->DateClick(QDate(2024, 3, 20));
    EXPECT_EQ(GL_Fecha, QDate(2024, 3, 15));
    f.CmdCancel_Click();
}

TEST_F(ComandosTest, TheTypePictureFillsTheSearchBoxAndEnterFilters)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Tarea de hoy"});
    FilaActividad r{QDate(2024, 3, 15), "10:00:00", "Una reunion"};
    r.tipo = QStringLiteral("REUNION");
    insertar(r);
    insertar({QDate(2024, 3, 16), "09:00:00", "Sin tipo en el texto"});
    FrmAdmActivForm& f = abrir();
    // The list shows 15 March, so CmdUlti lands on its last hour, the 10:00 REUNION row.
    f.CmdUlti->click();
    // Utilidades item 9 copies the shown row's type into the search box and enables the box
    // without filtering yet, so the list still has two rows.
    MDITalven().Menus()->trigger(QStringLiteral("MnuUtilidades"), 9);
    EXPECT_TRUE(f.CmbBusca->isEnabled());
    EXPECT_EQ(f.CmbBusca->currentText(), "REUNION");
    EXPECT_EQ(filasLista(f), 2);
    // Enter in the box applies the filter, leaving only the REUNION row.
    QTest::keyClick(f.CmbBusca, Qt::Key_Return);
    EXPECT_EQ(filasLista(f), 1);

    // The tooltip is set when the mouse enters the picture, so an Enter event is sent first.
    QEvent entra(QEvent::Enter);
    QCoreApplication::sendEvent(f.ImgTAct, &entra);
    EXPECT_EQ(f.ImgTAct->toolTip(), "<Click> para filtrar por este tipo de Actividad");
}

} // namespace
