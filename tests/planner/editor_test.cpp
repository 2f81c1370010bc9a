// The record commands and the editor's fields: which controls each mode
// enables, Enter and Esc, deleting, the day count, the hour, priorities,
// undo and dialling.
#include "planner_fixture.h"

#include "frame/frame_hooks.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"

#include <QMouseEvent>
#include <QRadioButton>

namespace {

// For each of add, change and copy, the command is invoked by name, the locked and unlocked
// controls are checked, and Esc must then bring back browse mode.
TEST_F(PlannerTest, EachEditingModeEnablesItsControlsAndEnterAndEscEndIt)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión"});
    FrmAdmActivForm& f = abrir();
    const struct {
        const char* comando;
        ModoEdicion modo;
        bool tipoVisible, rango, listaHabilitada;
        const char* estado;
    } casos[] = {
        {"Agregar", ModoAgregar, true, true, true, "Agregando Actividad desde GENERAL"},
        {"Cambiar", ModoCambiar, false, false, false, "Modificando esta Actividad desde GENERAL"},
        {"Copiar", ModoCopiando, false, true, false, "Copiando Actividad desde GENERAL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        // In browse mode Enter and Esc do nothing.
        tecla(f, Qt::Key_Escape);
        EXPECT_EQ(GL_ModoEdicion, ModoNavegar);

        // invokeMethod calls Agregar, Cambiar or Copiar by name, so these methods must stay
        // callable through the meta-object system.
        QMetaObject::invokeMethod(&f, c.comando);
        EXPECT_EQ(GL_ModoEdicion, c.modo);
        EXPECT_EQ(f.StBar->PanelText(1), c.estado);
        EXPECT_TRUE(f.Frame1->isEnabled());
        EXPECT_TRUE(f.CmdOK->isEnabled());
        EXPECT_TRUE(f.CmdCancel->isEnabled());
        EXPECT_FALSE(f.CmdSalir->isEnabled());
        EXPECT_FALSE(f.CmdDiaAnt->isEnabled());
        EXPECT_FALSE(f.Cmd1Dia->isEnabled());
        // The check passes if either the whole bar or just its first button is disabled.
        EXPECT_FALSE(f.TBar->isEnabled() && f.TBar->ButtonEnabled(1));
        EXPECT_FALSE(f.CmdPri->isEnabled());
        EXPECT_EQ(f.CmbTipoAct->isVisible(), c.tipoVisible);
        // A date range is offered for add and copy but not for change, and only an addition keeps
        // the list usable.
        EXPECT_EQ(f.Calendar1->MultiSelect(), c.rango);
        EXPECT_EQ(f.DBGrid0->isEnabled(), c.listaHabilitada);
        EXPECT_TRUE(f.DBGrid1->isVisible()); // the day being edited beside the editor

        // Esc in the type box belongs to the box; elsewhere it cancels.
        if (c.tipoVisible) {
            tecla(f, Qt::Key_Escape);
            EXPECT_EQ(GL_ModoEdicion, c.modo);
            f.TxtTelefono->setFocus();
        }
        tecla(f, Qt::Key_Escape);
        EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
        EXPECT_FALSE(f.Frame1->isEnabled());
        EXPECT_FALSE(f.CmdOK->isEnabled());
        EXPECT_TRUE(f.CmdSalir->isEnabled());
        EXPECT_TRUE(f.DBGrid0->isVisible());
    }
    // None of the three passes stored a row, so only the inserted one is counted.
    EXPECT_EQ(cuenta(), 1);

    f.Agregar();
    // LLAMAR is used so the save needs no detail fields. With the focus on OK, Enter saves, and
    // 1600 is taken as the hour.
    f.CmbTipoAct->setEditText(QStringLiteral("LLAMAR")); // a type without details
    f.TxtTelefono->setFocus();
    f.TxtActiv->setPlainText(QStringLiteral("Con Enter"));
    f.CmbHora->setEditText(QStringLiteral("1600"));
    f.CmdOK->setFocus();
    tecla(f, Qt::Key_Return);
    EXPECT_EQ(cuenta("Where [ACT_ACTIVIDAD]='Con Enter'"), 1);
}

TEST_F(PlannerTest, DeletingMovesOffTheRowAndKeepsTheListOnScreen)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Primera del día"});
    insertar({QDate(2024, 3, 15), "11:00:00", "Segunda actividad larga de texto"});
    insertar({QDate(2024, 3, 15), "13:00:00", "Tercera"});
    FrmAdmActivForm& f = abrir();
    // MoveNext makes the 11:00 row current before deleting.
    f.DtActividad->Recordset().MoveNext();

    // A No answer keeps all three rows.
    fakes.dialogs.answer(kNo);
    f.Eliminar();
    EXPECT_EQ(cuenta(), 3);

    fakes.dialogs.answer(kSi);
    f.Eliminar();
    // The description is cut to its first 20 characters, "Segunda actividad la", followed by
    // "....".
    EXPECT_EQ(ultimoMensaje(), "¿Confirma la ELIMINACION de <Segunda actividad la....> del 15/03/2024; a las 11:00:00");
    EXPECT_EQ(cuenta(), 2);
    EXPECT_EQ(filasLista(f), 2);
    // After the delete the next row, Tercera, is shown and the list keeps the other two rows,
    // while the mode stays ModoEliminando.
    EXPECT_EQ(f.TxtActiv->toPlainText(), "Tercera");
    EXPECT_TRUE(f.DBGrid0->isVisible());
    EXPECT_EQ(GL_ModoEdicion, ModoEliminando);
}

TEST_F(PlannerTest, DeletingAllAsksRowByRowAndCancelStopsThePass)
{
    for (const char* h : {"08:00:00", "09:00:00", "10:00:00", "11:00:00"})
        insertar({QDate(2024, 3, 15), h, QStringLiteral("Actividad %1").arg(h)});
    insertar({QDate(2024, 3, 10), "08:00:00", "Pasada"});
    FrmAdmActivForm& f = abrir();
    // The answers are used in order. The first Yes answers the opening question, the next Yes
    // deletes 08:00, No keeps 09:00, and Cancel at 10:00 ends the pass, so 11:00 is never asked
    // about.
    for (int r : {kSi, kSi, kNo, kCancelar})
        fakes.dialogs.answer(r);
    f.EliminarTodo();
    ASSERT_EQ(fakes.dialogs.messages().size(), 4);
    // The second message belongs to the first row. Its text has two spaces after "de" and a CR LF
    // before the description.
    EXPECT_EQ(fakes.dialogs.messages()[1].text,
              "¿Confirma la ELIMINACION de  15/03/2024-08:00:00\r\n: Actividad 08:00:00?");
    // Five rows minus the one deleted leaves four; the 10 March row is never touched.
    EXPECT_EQ(cuenta(), 4);
    EXPECT_EQ(cuenta("Where [ACT_HORAD]=#08:00:00# And [ACT_FECHA]=#3-15-2024#"), 0);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(f.CmbFecha->date(), QDate(2024, 3, 15));
    EXPECT_TRUE(f.TBar->ButtonValue(11));
    // The list is reset to the day picker's 15 March and shows from that day on: 09:00, 10:00 and
    // 11:00.
    EXPECT_EQ(filasLista(f), 3); // from today on
}

TEST_F(PlannerTest, TheDayCountFollowsTheRangeAndTheCalendarSetsIt)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión"});
    FrmAdmActivForm& f = abrir();
    // One day reads "1 Dia", while more days read, for example, "3 Dias".
    EXPECT_EQ(f.TxtCntDias->text(), "1 Dia");
    f.Agregar();
    f.Calendar1->setSelRange(QDate(2024, 3, 18), QDate(2024, 3, 20));
    // The signal is emitted by hand after the range is set, as a user's selection would emit it.
    emit f.Calendar1->SelChange(QDate(2024, 3, 18), QDate(2024, 3, 20));
    EXPECT_EQ(f.CmbFechaD->date(), QDate(2024, 3, 18));
    EXPECT_EQ(f.CmbFechaH->date(), QDate(2024, 3, 20));
    EXPECT_EQ(f.CmbFecha->date(), QDate(2024, 3, 18));
    // The count includes both ends, so 18 to 20 March is 3 days.
    EXPECT_EQ(f.TxtCntDias->text(), "3 Dias");
    // Leaving the day picker resets the range to its one day.
    salir(f.CmbFecha);
    EXPECT_EQ(f.CmbFechaH->date(), QDate(2024, 3, 18));
    EXPECT_EQ(f.TxtCntDias->text(), "1 Dia");
    // The day picker's tag keeps the date as dd/MM/yyyy text.
    EXPECT_EQ(platform::tag(f.CmbFecha), "18/03/2024");
    f.CmbFechaD->setValue(QDate(2024, 3, 1));
    f.CmbFechaH->setValue(QDate(2024, 3, 5));
    // Setting the two bounds directly also recounts the days: 1 to 5 March is 5 days.
    EXPECT_EQ(f.TxtCntDias->text(), "5 Dias");
}

TEST_F(PlannerTest, LeavingTheHourBoxNormalisesItAndSetsTheStatePicture)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión"});
    FrmAdmActivForm& f = abrir();
    f.Agregar();
    const struct {
        const char* tecleado;
        const char* hora;
        const char* estado;
    } casos[] = {
        {"9", "09:00:00", "pasada"},      {"14", "14:00:00", "proxima"}, {"930", "09:30:00", "pasada"},
        {"1430", "14:30:00", "proxima"}, {"14:30", "14:30:00", "proxima"}, {"143015", "14:30:15", "proxima"},
        {"10", "10:00:00", "proxima"}, // starting this very second is still coming
    };
    // With digits only, one or two digits are hours, three or four are hours and minutes, and six
    // add seconds. So "930" gives 09:30:00 and "143015" gives 14:30:15. The state picture compares
    // the result with the planner's current time.
    for (const auto& c : casos) {
        f.CmbHora->setEditText(QString::fromLatin1(c.tecleado));
        // The box is normalised only when its focus leaves.
        salir(f.CmbHora);
        EXPECT_EQ(f.CmbHora->currentText(), c.hora) << c.tecleado;
        EXPECT_EQ(f.ImgEstado->property("estado").toString(), c.estado) << c.tecleado;
    }
}

TEST_F(PlannerTest, PrioritiesAndTheDoneMarkWorkWhileBrowsing)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión", "2-Alta"});
    insertar({QDate(2024, 3, 15), "11:00:00", "Comida"});
    FrmAdmActivForm& f = abrir();
    // The Opt index follows the priority's leading digit, so "2-Alta" checks Opt[2] and Opt[1]
    // gives "1-Media".
    EXPECT_TRUE(f.Opt[2]->isChecked());
    f.Opt[1]->click();
    EXPECT_EQ(f.TxtPrior->text(), "1-Media");
    f.ChkNoAvisar->click();
    EXPECT_EQ(f.ImgEstado->property("estado").toString(), "cumplida");
    // The row takes both when another row becomes current.
    f.DtActividad->Recordset().MoveNext();
    db::Recordset rs = filas("Where [ACT_HORAD]=#09:00:00#");
    EXPECT_EQ(campo(rs, "ACT_PRIOR"), "1-Media");
    EXPECT_TRUE(rs.Fields("ACT_NOAVISAR").Value().toBool());
}

TEST_F(PlannerTest, UndoBringsBackWhatTheShownRowHeld)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Primera", "0-Normal", false, "911111111"});
    insertar({QDate(2024, 3, 15), "11:00:00", "Segunda", "0-Normal", false, "922222222"});
    FrmAdmActivForm& f = abrir();
    // The first row's phone is kept while that row is shown. The undo below must ignore it and
    // restore the row shown when undo runs.
    entrar(f.TxtTelefono); // keeps the first row's phone for undo
    f.DtActividad->Recordset().MoveNext();
    f.TxtActiv->setPlainText(QStringLiteral("Segunda, cambiada"));
    f.TxtTelefono->setText(QStringLiteral("000"));
    // Undo restores the second row's description and phone, then disables itself.
    f.CmdUnDo_Click();
    EXPECT_EQ(f.TxtActiv->toPlainText(), "Segunda");
    EXPECT_EQ(f.TxtTelefono->text(), "922222222");
    EXPECT_FALSE(f.CmdUnDo->isEnabled());

    // What the box held when it got the focus, in add mode too.
    f.Agregar();
    f.TxtActiv->setPlainText(QStringLiteral("TAREA: algo"));
    // In add mode the value kept is what the box held when it got the focus, "TAREA: algo", which
    // was set just before entering.
    entrar(f.TxtActiv);
    f.TxtActiv->setPlainText(QStringLiteral("otra cosa"));
    f.CmdUnDo_Click();
    EXPECT_EQ(f.TxtActiv->toPlainText(), "TAREA: algo");
}

// An undo in the middle of an addition goes back to what the addition
// started with: the boxes the new activity never had filled stay as it
// began them (empty, or the contact's when it came from one), never the
// activity that was shown before, and the save stores just that.
TEST_F(PlannerTest, UndoInANewActivityGoesBackToWhatTheAdditionStartedWith)
{
    FilaActividad mostrada{QDate(2024, 3, 15), "09:00:00", "Llamar a Andrés"};
    mostrada.telefono = QStringLiteral("91 668 5442");
    mostrada.celular = QStringLiteral("600 111 222");
    mostrada.correo = QStringLiteral("andres@correo.es");
    insertar(mostrada);
    const struct {
        const char* nombre;
        const char *contacto, *telefono, *correo; // what the opener hands over
        const char* hora;
    } casos[] = {
        {"a plain addition", "", "", "", "1800"},
        {"an addition for a contact", "ID00004", "4555-0101", "roca@correo.es", "1900"},
    };
    FrmAdmActivForm& f = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The LK_ fields hold what an opener hands over. They are set before each addition so the
        // addition starts from them.
        f.LK_Contacto = QLatin1String(c.contacto);
        f.LK_IdAplica = QStringLiteral("GENERAL");
        f.LK_Telefono = QLatin1String(c.telefono);
        f.LK_eMail = QLatin1String(c.correo);
        // The Andrés row is shown first, so its phone, mobile and mail fill the boxes before the
        // addition starts.
        f.DtActividad->Recordset().FindFirst(QStringLiteral("ACT_ACTIVIDAD = 'Llamar a Andrés'"));
        ASSERT_EQ(f.TxteMail->text(), mostrada.correo);
        f.Agregar();
        f.CmbTipoAct->setEditText(QStringLiteral("HACER HOY"));
        entrar(f.TxtActiv);
        // The description as the addition proposed it, kept for comparison after the undo.
        const QString inicial = f.TxtActiv->toPlainText();
        f.TxtActiv->setPlainText(inicial + QStringLiteral("comprar pilas"));
        f.CmdUnDo_Click();
        EXPECT_EQ(f.TxtActiv->toPlainText(), inicial);
        EXPECT_EQ(f.TxtTelefono->text(), QLatin1String(c.telefono));
        // The mobile is never handed over, so it must be empty rather than Andrés's.
        EXPECT_EQ(f.TxtCelular->text(), QString());
        EXPECT_EQ(f.TxteMail->text(), QLatin1String(c.correo));

        f.CmbHora->setEditText(QLatin1String(c.hora));
        f.CmdOK_Click();
        ASSERT_EQ(GL_ModoEdicion, ModoNavegar) << ultimoMensaje().toStdString();
        // The saved row is found by its hour: "1800".left(2) gives "18", so the filter becomes
        // #18:00:00#.
        db::Recordset rs = filas(QStringLiteral("Where [ACT_HORAD]=#%1:00:00#").arg(QLatin1String(c.hora).left(2)));
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(campo(rs, "ACT_TELEFONO"), QLatin1String(c.telefono));
        EXPECT_EQ(campo(rs, "ACT_CELULAR"), QString());
        EXPECT_EQ(campo(rs, "ACT_EMAIL"), QLatin1String(c.correo));
        EXPECT_EQ(campo(rs, "ACT_VINCULO"), QLatin1String(c.contacto));
    }
}

// Leaving the description while adding ends it with one line break, however
// often it is left; a description that already ends with one gets none.
TEST_F(PlannerTest, LeavingTheDescriptionOfANewActivityEndsItWithOneLineBreak)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Primera", "0-Normal", false, "911111111"});
    FrmAdmActivForm& f = abrir();
    f.Agregar();
    f.TxtActiv->setPlainText(QStringLiteral("TAREA: algo"));
    // Entering and leaving four times still leaves a single trailing line break.
    for (int i = 0; i < 4; ++i) {
        entrar(f.TxtActiv);
        salir(f.TxtActiv);
    }
    EXPECT_EQ(f.TxtActiv->toPlainText(), "TAREA: algo\n");
    f.TxtActiv->setPlainText(QStringLiteral("TAREA: algo\r\nen la oficina\r\n"));
    salir(f.TxtActiv);
    // CR LF line ends come back as LF, and a description that already ends with a break gets no
    // second one.
    EXPECT_EQ(f.TxtActiv->toPlainText(), "TAREA: algo\nen la oficina\n");
    // A change leaves it as it is.
    f.CmdCancel->click();
    // After cancelling, change mode on Primera must leave its text untouched when the box is left.
    f.Cambiar();
    ASSERT_EQ(f.TxtActiv->toPlainText(), "Primera");
    salir(f.TxtActiv);
    EXPECT_EQ(f.TxtActiv->toPlainText(), "Primera");
}

TEST_F(PlannerTest, ADoubleClickOnThePhoneAsksForTheNameAndDials)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Llamar al seguro", "0-Normal", false, "915551234"});
    insertar({QDate(2024, 3, 15), "11:00:00", "Uno", "0-Normal", false, "7"});
    QVariantList marcado;
    registerFrameProcedure(QStringLiteral("MarcarTelefono"), [&](const QVariantList& a) {
        marcado = a;
        return QVariant();
    });
    FrmAdmActivForm& f = abrir();
    // An empty name is typed into the input box, so the dialled name falls back to "Marcado
    // Directo".
    fakes.dialogs.type(QString());
    QTest::mouseDClick(f.TxtTelefono, Qt::LeftButton);
    ASSERT_EQ(fakes.dialogs.inputs().size(), 1);
    EXPECT_EQ(fakes.dialogs.inputs()[0].text, "Ingrese el nombre de la persona a la que llama...");
    EXPECT_EQ(fakes.dialogs.inputs()[0].title, "Ingresar Nombre");
    EXPECT_EQ(f.LblApelli->text(), "Marcado Directo");
    // The dial call gets at least eight arguments: the number at index 1, the name at 2 and true
    // at 7.
    ASSERT_GE(marcado.size(), 8);
    EXPECT_EQ(marcado[1].toString(), "915551234");
    EXPECT_EQ(marcado[2].toString(), "Marcado Directo");
    EXPECT_TRUE(marcado[7].toBool());

    // A one-character number dials nothing, but the name is asked first.
    marcado.clear();
    // The second row's phone is "7", only one character long.
    f.DtActividad->Recordset().MoveNext();
    fakes.dialogs.type(QStringLiteral("Rosa"));
    QTest::mouseDClick(f.TxtTelefono, Qt::LeftButton);
    EXPECT_EQ(f.LblApelli->text(), "Rosa");
    EXPECT_TRUE(marcado.isEmpty());
    // The name became the first row's surname when it was left.
    db::Recordset primera = filas("Where [ACT_HORAD]=#09:00:00#");
    EXPECT_EQ(campo(primera, "ACT_APELLI"), "Marcado Directo");
}

} // namespace

TEST_F(PlannerTest, TypingATypeOnAnAddReplacesTheProposedOne)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Reunión"});
    FrmAdmActivForm& f = abrir();
    f.Agregar();
    // Agregar proposes a type, so the box is not empty before typing.
    ASSERT_FALSE(f.CmbTipoAct->currentText().isEmpty());
    // Typing REUNION must replace the proposed text, not add to it.
    QTest::keyClicks(f.CmbTipoAct, QStringLiteral("REUNION"));
    EXPECT_EQ(f.CmbTipoAct->currentText(), "REUNION");
}
