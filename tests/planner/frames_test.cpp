// The type box and the detail frames: leaving the type box learns the type,
// opens its frame and starts the description; the frames' boxes learn what
// is typed into them; the channel box looks its channel up; ">" composes
// the details into the description.
#include "planner_fixture.h"

#include "platform/widgets/imagelist.h"
#include "platform/widgets/picturebox.h"

namespace {

// Fixture for the type box and the detail frames; its helpers drive focus and editing the way a
// user would, so that the form's leave handling runs.
class MarcosTest : public PlannerTest {
protected:
    // Puts the planner into add mode over a table that already holds one activity, so opening it
    // does not ask about adding the first one. The window is activated first because the focus
    // waits in the tests need an active window.
    FrmAdmActivForm& agregar()
    {
        insertar({QDate(2024, 3, 15), "09:00:00", "Ya estaba"});
        FrmAdmActivForm& f = abrir();
        f.window()->activateWindow();
        f.Agregar();
        return f;
    }
    // The user types into a box and leaves it for a box that does nothing
    // on the focus.
    static void escribir(FrmAdmActivForm& f, QComboBox* c, const QString& texto)
    {
        // Focus moves asynchronously, so each change is waited for (up to two seconds) before
        // going on. Moving to TxtFecAlta afterwards is what makes the combo box run its leave
        // handling.
        c->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return c->hasFocus(); }, 2000));
        c->setEditText(texto);
        f.TxtFecAlta->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.TxtFecAlta->hasFocus(); }, 2000));
    }
    static void tipo(FrmAdmActivForm& f, const QString& texto) { escribir(f, f.CmbTipoAct, texto); }
    // Returns the index of the single visible frame among the seven, or -1 when none is open. It
    // flags any case where two frames are visible at once.
    static int marcoVisible(FrmAdmActivForm& f)
    {
        int visible = -1;
        for (int i = 0; i < 7; ++i)
            if (f.FrameTAct[i]->isVisible()) {
                EXPECT_EQ(visible, -1) << "two frames at once";
                visible = i;
            }
        return visible;
    }
    int filasDe(const QString& tabla, const QString& campo, const QString& valor)
    {
        // Counts rows whose field equals the value exactly. Because the match is exact, the checks
        // that a value was stored upper-cased and only once rely on it.
        return base.openRecordset(QStringLiteral("Select * From ") + tabla + QStringLiteral(" Where ") + campo
                                  + QStringLiteral(" = '") + valor + QLatin1Char('\''))
            .RecordCount();
    }
    // Items of the combo box in list order, used to see what a frame offers after learning a
    // value.
    static QStringList lista(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
};

TEST_F(MarcosTest, LeavingTheTypeBoxOpensTheTypesFrameSetsItsPictureAndStartsTheDescription)
{
    FrmAdmActivForm& f = agregar();
    const struct {
        const char* escrito;
        const char* tipo;
        int marco;
        int imagen;
    } casos[] = {
        {"reunion", "REUNION", 0, 2},           {"Entrevista", "ENTREVISTA", 1, 8},
        {"pgm-tv", "PGM-TV", 2, 5},             {"evento", "EVENTO", 3, 4},
        {"tarea", "TAREA", 4, 3},               {"cumpleaños", "CUMPLEAÑOS", 5, 9},
        {"curso/examen", "CURSO/EXAMEN", 6, 12}, {"llamar", "LLAMAR", -1, 10},
        {"enviar correo", "ENVIAR CORREO", -1, 11}, {"hacer hoy", "HACER HOY", -1, 7},
        {"paseo", "PASEO", -1, 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrito);
        // What the user typed before is overwritten every time.
        f.TxtActiv->setPlainText(QStringLiteral("algo escrito antes"));
        tipo(f, QString::fromUtf8(c.escrito));
        EXPECT_EQ(f.CmbTipoAct->currentText(), QString::fromUtf8(c.tipo));
        EXPECT_EQ(marcoVisible(f), c.marco);
        // OK stays disabled while a frame is open, so it is enabled only for the types without
        // one.
        EXPECT_EQ(f.CmdOK->isEnabled(), c.marco < 0);
        EXPECT_EQ(f.TxtActiv->toPlainText(), QString::fromUtf8(c.tipo) + ": ");
        EXPECT_EQ(f.ImgTAct->Picture().toImage(), f.ImgListTablas->picture(c.imagen).toImage());
    }
    // Escape still maps to the form's Cancel button after all these type changes.
    EXPECT_EQ(f.cancelButton(), f.CmdCancel.data());
}

TEST_F(MarcosTest, ANewTypeIsLearnedOnceAsModifiableAndABlankOneNotAtAll)
{
    FrmAdmActivForm& f = agregar();
    const int antes = base.openRecordset(QStringLiteral("Select * From TTipoAct")).RecordCount();
    // "paseo" and "Paseo" both become PASEO, so only one row is added. Blanks add none, and the
    // built-in "reunion" is not inserted again; the net change is therefore exactly one row.
    tipo(f, QStringLiteral("paseo"));
    tipo(f, QStringLiteral("Paseo"));
    tipo(f, QStringLiteral("   "));
    tipo(f, QStringLiteral("reunion")); // a built-in one is never added again
    EXPECT_EQ(base.openRecordset(QStringLiteral("Select * From TTipoAct")).RecordCount(), antes + 1);
    db::Recordset rs = base.openRecordset(QStringLiteral("Select * From TTipoAct Where TTACT_NOMBRE = 'PASEO'"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(campo(rs, "TTACT_NOMBRE"), "PASEO");
    EXPECT_TRUE(rs.Fields(QStringLiteral("TTACT_CAMBIAR")).Value().toBool());
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(MarcosTest, EscInTheTypeBoxDoesNotCancelTheAdd)
{
    FrmAdmActivForm& f = agregar();
    f.CmbTipoAct->setFocus();
    entrar(f.CmbTipoAct);
    QTest::keyClick(f.CmbTipoAct, Qt::Key_Escape);
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    salir(f.CmbTipoAct);
    EXPECT_EQ(f.cancelButton(), f.CmdCancel.data());
}

TEST_F(MarcosTest, TheHandedOverTextFollowsTheTypeAndFillsTheCompanyBoxes)
{
    FrmAdmActivForm& f = agregar();
    // The handed-over text is appended after the type with two spaces, e.g. "ENVIAR CORREO:
    // Pérez". Entering the first company box then replaces its text with it.
    f.LK_Actividad = QStringLiteral("Pérez");
    tipo(f, QStringLiteral("enviar correo"));
    EXPECT_EQ(f.TxtActiv->toPlainText(), "ENVIAR CORREO:  Pérez");

    tipo(f, QStringLiteral("reunion"));
    f.CmbEmpresa[0]->setEditText(QStringLiteral("OTRA"));
    entrar(f.CmbEmpresa[0]);
    EXPECT_EQ(f.CmbEmpresa[0]->currentText(), "Pérez");

    // A one-letter handed-over text is not carried: the description stays "ENVIAR CORREO: " and
    // the company box keeps "OTRA".
    f.LK_Actividad = QStringLiteral("P");
    tipo(f, QStringLiteral("enviar correo"));
    EXPECT_EQ(f.TxtActiv->toPlainText(), "ENVIAR CORREO: ");
    f.CmbEmpresa[0]->setEditText(QStringLiteral("OTRA"));
    entrar(f.CmbEmpresa[0]);
    EXPECT_EQ(f.CmbEmpresa[0]->currentText(), "OTRA");
}

// The call log's add uses its text up at once; the first type chosen keeps
// it in the description all the same.
TEST_F(MarcosTest, AnAddFromTheCallLogKeepsTheCallsTextThroughTheFirstType)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Ya estaba"});
    // Opening with LK_Origen set to LLAMAR goes straight into add mode, with the call's text
    // already taken.
    FrmAdmActivForm& f = abrirCon({{"LK_Origen", "LLAMAR"}, {"LK_Actividad", "Pedro Gómez: presupuesto"}});
    ASSERT_EQ(GL_ModoEdicion, ModoAgregar);
    f.window()->activateWindow();
    tipo(f, QStringLiteral("llamar"));
    EXPECT_EQ(f.TxtActiv->toPlainText(), "LLAMAR:  Pedro Gómez: presupuesto");
    tipo(f, QStringLiteral("enviar correo"));
    EXPECT_EQ(f.TxtActiv->toPlainText(), "ENVIAR CORREO:  Pedro Gómez: presupuesto");
    // The text is the call's only: the next add starts without it.
    f.CmdCancel_Click();
    f.Agregar();
    tipo(f, QStringLiteral("llamar"));
    EXPECT_EQ(f.TxtActiv->toPlainText(), "LLAMAR: ");
}

// OK and Cancel take the type box away while it may still have the focus;
// that is no leaving by the user, and the row then shown keeps its text.
TEST_F(MarcosTest, TheTypeBoxTakenAwayByTheEndOfAnAddChangesNoStoredRow)
{
    FrmAdmActivForm& f = agregar();
    // This row is inserted after the form opened, so it becomes visible only through the browsing
    // done after Cancel.
    insertar({QDate(2024, 3, 15), "08:00:00", "Antes"});
    f.CmbTipoAct->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.CmbTipoAct->hasFocus(); }, 2000));
    // Cancel takes the focused type box away. If that counted as leaving it, the "TYPE: "
    // description could be written over the row then shown. The counts after browsing confirm that
    // both rows kept their text.
    f.CmdCancel_Click();
    ASSERT_EQ(GL_ModoEdicion, ModoNavegar);
    f.CmdUlti->click();
    f.CmdPri->click();
    EXPECT_EQ(cuenta("Where [ACT_ACTIVIDAD]='Antes'"), 1);
    EXPECT_EQ(cuenta("Where [ACT_ACTIVIDAD]='Ya estaba'"), 1);
}

TEST_F(MarcosTest, MasDatosWritesEachFramesDetailsAsLabelledLines)
{
    FrmAdmActivForm& f = agregar();
    // Channel 7 is added, and the shared channel recordset is requeried so the pgm-tv lookup can
    // find its name.
    base.execute(QStringLiteral("INSERT INTO TCanales (TCAN_NUMCAN, TCAN_NOMCAN) VALUES (7, 'TELEFE')"));
    GL_RsTCanales.Requery();
    const QString r = QStringLiteral("\r\n");
    struct Caso {
        const char* tipo;
        std::function<void()> llenar;
        QString esperado;
    };
    const Caso casos[] = {
        {"reunion",
         [&] {
             f.CmbEmpresa[0]->setEditText("ACME");
             f.TxtConvoca[0]->setText("JUAN");
             f.TxtTema[0]->setText("VENTAS");
             f.TxtParticipan->setText("EQUIPO");
             f.TxtDurac[0]->setText("1 HORA");
         },
         "REUNION:  en ACME" + r + "Con: JUAN" + r + "Tema: VENTAS" + r + "Participan: EQUIPO" + r + "Duracion: 1 HORA"},
        {"entrevista",
         [&] {
             f.CmbEmpresa[1]->setEditText("BANCO");
             f.TxtConvoca[1]->setText("ANA");
             f.TxtTema[1]->setText("CREDITO");
             f.TxtDurac[1]->setText("30 MIN");
         },
         "ENTREVISTA:  en BANCO" + r + "Con: ANA" + r + "Tema: CREDITO" + r + "Duracion: 30 MIN"},
        {"pgm-tv",
         [&] {
             f.TxtPrograma->setText("NOTICIAS");
             f.CmbGenero->setEditText("INFORMATIVO");
             f.CmbCanal->setEditText("7");
         },
         "PGM-TV: NOTICIAS (INFORMATIVO) " + r + "Por TELEFE (7)" + r + "Genero: INFORMATIVO"},
        {"evento",
         [&] {
             f.CmbEvento->setEditText("RECITAL");
             f.TxtLugar->setText("ESTADIO");
             f.TxtTema[2]->setText("ROCK");
             f.TxtDurac[2]->setText("3 HS");
         },
         "EVENTO: : RECITAL" + r + "En ESTADIO" + r + "Tema: ROCK" + r + "Duracion: 3 HS"},
        {"tarea",
         [&] {
             f.TxtTema[3]->setText("INFORME");
             f.CmbProyecto->setEditText("OBRA");
             f.TxtDurac[3]->setText("2 DIAS");
         },
         "TAREA: INFORME" + r + "Proyecto: OBRA" + r + "Duracion: 2 DIAS"},
        {"cumpleaños",
         [&] {
             f.TxtConvoca[2]->setText("SOFÍA");
             f.CmbEmpresa[2]->setEditText("CASA");
             f.TxtTema[4]->setText("ABUELOS");
             f.TxtDurac[4]->setText("TARDE");
         },
         "CUMPLEAÑOS:  de SOFÍA" + r + "En CASA" + r + "Inv.Destacados: ABUELOS" + r + "Duracion: TARDE"},
        {"curso/examen",
         [&] {
             f.CmbCurso->setEditText("INGLES");
             f.CmbEmpresa[3]->setEditText("INSTITUTO");
             f.TxtTema[5]->setText("FINAL");
             f.CmbDocente->setEditText("GARCÍA");
             f.TxtDurac[5]->setText("2 HS");
         },
         "CURSO/EXAMEN:  de INGLES" + r + "En INSTITUTO" + r + "Tema: FINAL" + r + "Docente: GARCÍA" + r
             + "Duracion: 2 HS"},
    };
    // The index i selects both the case and the frame, so the cases must stay in frame order 0 to
    // 6.
    for (int i = 0; i < 7; ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.tipo);
        tipo(f, QString::fromUtf8(c.tipo));
        ASSERT_EQ(marcoVisible(f), i);
        c.llenar();
        // The frame's ">" button composes the description, closes the frame and enables OK again.
        f.CmdMasDatos[i]->click();
        // The description editor returns plain text with \n line breaks, so they are turned into
        // \r\n to compare with the expected strings.
        EXPECT_EQ(f.TxtActiv->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")), c.esperado);
        EXPECT_TRUE(f.CmdOK->isEnabled());
        EXPECT_EQ(marcoVisible(f), -1);
    }

    // With every field empty the labelled lines are still written.
    for (QLineEdit* e : {f.TxtTema[3].data(), f.TxtDurac[3].data()})
        e->clear();
    // The tarea fields still hold the loop's values, so all three are emptied before the frame is
    // reopened.
    f.CmbProyecto->setEditText(QString());
    tipo(f, QStringLiteral("tarea"));
    f.CmdMasDatos[4]->click();
    EXPECT_EQ(f.TxtActiv->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
              "TAREA: " + r + "Proyecto: " + r + "Duracion: ");
}

TEST_F(MarcosTest, TheDescriptionPassesTheFocusToTheOpenFramesFirstField)
{
    FrmAdmActivForm& f = agregar();
    f.window()->activateWindow();
    tipo(f, QStringLiteral("cumpleaños"));
    f.TxtActiv->setFocus();
    // With the birthday frame open, focusing the description passes the focus on to TxtConvoca[2].
    // For tarea it goes to CmbProyecto, and once ">" closes the frame the focus returns to the
    // description.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.TxtConvoca[2]->hasFocus(); }, 2000));
    tipo(f, QStringLiteral("tarea"));
    f.TxtActiv->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.CmbProyecto->hasFocus(); }, 2000));
    f.CmdMasDatos[4]->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.TxtActiv->hasFocus(); }, 2000));
}

TEST_F(MarcosTest, TheFramesBoxesLearnWhatIsTypedIntoThemUpperCasedAndOnce)
{
    FrmAdmActivForm& f = agregar();
    tipo(f, QStringLiteral("cumpleaños"));
    escribir(f, f.CmbEmpresa[2], QStringLiteral("Salón Ñandú"));
    // The same name in lower case upper-cases to the value already learned, so no second row is
    // stored.
    escribir(f, f.CmbEmpresa[2], QStringLiteral("salón ñandú"));
    // Blanks around a name are dropped from the list as it is left, so
    // blanks alone leave it empty, and nothing is learned.
    escribir(f, f.CmbEmpresa[2], QStringLiteral("  "));
    EXPECT_EQ(f.CmbEmpresa[2]->currentText(), "");
    EXPECT_EQ(filasDe("TEntrevistas", "TENT_ENTREV", "SALÓN ÑANDÚ"), 1);
    // TEntrevistas ends with a single row, so it began empty and neither the repeat nor the blanks
    // added anything.
    EXPECT_EQ(base.openRecordset(QStringLiteral("Select * From TEntrevistas")).RecordCount(), 1);

    // The company learned in the birthday frame is offered by the meeting's.
    tipo(f, QStringLiteral("reunion"));
    // CmbEmpresa[0], [2] and [3] all learn into TEntrevistas, so a company learned in one frame is
    // offered by the others.
    EXPECT_EQ(lista(f.CmbEmpresa[0]), QStringList{"SALÓN ÑANDÚ"});

    const struct {
        const char* tipo;
        QComboBox* combo;
        const char* tabla;
        const char* campo;
    } casos[] = {
        {"pgm-tv", f.CmbGenero, "TGenero", "TGEN_GENERO"},
        {"evento", f.CmbEvento, "TEventos", "TEVE_EVENTO"},
        {"tarea", f.CmbProyecto, "TProyectos", "TPRY_PROYECTO"},
        {"curso/examen", f.CmbCurso, "TCursos", "TCUR_CURSO"},
        {"curso/examen", f.CmbDocente, "TDocentes", "TDOC_DOCENTE"},
        {"curso/examen", f.CmbEmpresa[3], "TEntrevistas", "TENT_ENTREV"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        tipo(f, QString::fromUtf8(c.tipo));
        escribir(f, c.combo, QStringLiteral("nuevo valor"));
        EXPECT_EQ(c.combo->currentText(), "NUEVO VALOR");
        EXPECT_EQ(filasDe(c.tabla, c.campo, "NUEVO VALOR"), 1);
        // Offered from the frame's next opening.
        tipo(f, QString::fromUtf8(c.tipo));
        EXPECT_TRUE(lista(c.combo).contains("NUEVO VALOR"));
    }
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(MarcosTest, TheChannelBoxKeepsTheLeadingNumberAndShowsThatChannelsName)
{
    base.execute(QStringLiteral("INSERT INTO TCanales (TCAN_NUMCAN, TCAN_NOMCAN) VALUES (12, 'CANAL DOCE')"));
    FrmAdmActivForm& f = agregar();
    tipo(f, QStringLiteral("pgm-tv"));
    // The list holds only "12", so TCanales had no other rows before this test.
    EXPECT_EQ(lista(f.CmbCanal), QStringList{"12"});
    const struct {
        const char* escrito;
        const char* numero;
        const char* nombre;
    } casos[] = {{"12ABC", "12", "CANAL DOCE"}, {"13", "13", " "}, {"ABC", "0", " "}, {" 12", "12", "CANAL DOCE"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrito);
        f.CmbCanal->setEditText(QString::fromUtf8(c.escrito));
        EXPECT_EQ(f.CmbCanal->currentText(), QString::fromUtf8(c.numero));
        EXPECT_EQ(f.TxtNCanal->text(), QString::fromUtf8(c.nombre));
    }
    // A choice from the list does the same; the channel box learns nothing.
    f.CmbCanal->setCurrentIndex(0);
    // QComboBox emits activated only on user interaction, so the test emits it itself after
    // setting the index.
    emit f.CmbCanal->activated(0);
    EXPECT_EQ(f.TxtNCanal->text(), "CANAL DOCE");
    // Leaving the channel box stores nothing; TCanales keeps its one row.
    salir(f.CmbCanal);
    EXPECT_EQ(base.openRecordset(QStringLiteral("Select * From TCanales")).RecordCount(), 1);
}

} // namespace
