// The call log window over calls written into the category's log: the
// newest-first list and the row shown, adding, changing, deleting, the
// search and the sort, and what it hands to the planner, the notes and the
// dialler. Its menu takes over the main window's bar while it is active.
#include "accessories/FrmTaco.h"
#include "comm_fixture.h"
#include "platform/forms/keys.h"
#include "platform/forms/menubar.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/richtextbox.h"

#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The planner as the call log sees it: a window whose members it sets.
class PlanificadorSuplente : public platform::Form {
public:
    PlanificadorSuplente() : platform::Form(QStringLiteral("FrmAdmActiv")) {}
    // Counts the planner's loads. The planner case expects exactly one load from a single menu
    // command.
    int mostrado = 0;

protected:
    void Form_Load() override { ++mostrado; }
};

} // namespace

// Each case starts from the same three GENERAL calls. Later cases add rows with later dates so
// that the added row is the one shown on opening.
class Cuaderno : public CommTest {
protected:
    void SetUp() override
    {
        CommTest::SetUp();
        // The fields run: type, name, number, date, time, motive, action, attended by, forwarded
        // to, category, contact. Newest first, 14 March 16:05 comes before 14 March 08:00, which
        // comes before 10 March. So the list opens as O'BRIEN SA, Mesa de ayuda, PÉREZ. Only PÉREZ
        // is linked to a contact. The quote in O'BRIEN is what the search case relies on.
        insertar({
            {"E", "PÉREZ", "4555-0001", QDate(2024, 3, 10), QTime(9, 0), "Presupuesto", "Llamar el lunes", "Juan", "",
             "GENERAL", "ID00004"},
            {"S", "O'BRIEN SA", "4555-0002", QDate(2024, 3, 14), QTime(16, 5), "Reclamo", "", "", "Ventas", "GENERAL", ""},
            {"S", "Mesa de ayuda", "0800-111", QDate(2024, 3, 14), QTime(8, 0), "", "", "", "", "GENERAL", ""},
        });
    }
    void TearDown() override
    {
        // Clears the planner registration, because the planner case registers a factory that
        // captures a window local to that case.
        registerFormFactory(QStringLiteral("FrmAdmActiv"), {});
        CommTest::TearDown();
    }
    // The main window is shown first. The log then waits up to 2000 ms to become the active
    // window, and pending events are processed so that activation work, such as taking over the
    // menu bar, is done before any check.
    FrmLLamadosForm& abrir()
    {
        MDITalven().Show();
        FrmLLamadosForm& f = FrmLLamados();
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window(), 2000));
        QCoreApplication::processEvents();
        return f;
    }
    template <class T>
    T* de(const char* nombre)
    {
        // Looks up a child of the log window by its object name, cast to T.
        return platform::control<T>(FrmLLamados(), QLatin1String(nombre));
    }
    QString caja(const char* nombre) { return de<QLineEdit>(nombre)->text(); }
    QString grilla(int fila, int col) { return de<platform::DBGrid>("DBGrid0")->CellText(fila, col); }
    // Reads column 1, the name, of every row in the grid's recordset, in recordset order. The
    // result is the list exactly as the grid shows it, or empty when no row is left.
    QStringList nombres()
    {
        QStringList n;
        auto* g = de<platform::DBGrid>("DBGrid0");
        db::Recordset& rs = g->DataSource()->Recordset();
        for (int i = 0; i < rs.RecordCount(); ++i)
            n << g->CellText(i, 1);
        return n;
    }
};

TEST_F(Cuaderno, OpensOnTheNewestCallAndLendsItsMenuToTheMainWindow)
{
    FrmLLamadosForm& f = abrir();
    EXPECT_EQ(f.Caption(), "Cuaderno de LLamados");
    EXPECT_EQ(de<QLabel>("LblAplica")->text(), "GENERAL");
    EXPECT_EQ(nombres(), (QStringList{"O'BRIEN SA", "Mesa de ayuda", "PÉREZ"}));
    EXPECT_EQ(caja("TxtNombre"), "O'BRIEN SA");
    EXPECT_EQ(caja("TxtNumero"), "4555-0002");
    EXPECT_EQ(de<QPlainTextEdit>("TxtMotivo")->toPlainText(), "Reclamo");
    EXPECT_EQ(caja("TxtDerivado"), "Ventas");
    EXPECT_EQ(de<QComboBox>("CmbTipo")->currentText(), "S");
    // The shown call's motive is published in GL_MotivoMarcar for the dialler.
    EXPECT_EQ(GL_MotivoMarcar, "Reclamo");
    // Row 1 of 3 gives 1/3, shown as 33%.
    EXPECT_EQ(de<QLabel>("LblInforeg")->text(), "  <1> de <3> (33%)");
    // The log opens read-only: the data frame and the save button stay disabled until a new call
    // or an edit begins.
    EXPECT_FALSE(de<QWidget>("FrameDatos")->isEnabled());
    EXPECT_FALSE(de<QPushButton>("CmdGrabar")->isEnabled());

    // While the log is active, the main window's layout holds the log's own bar, whose first title
    // is "Operacion". After Unload, the main window's named bar must be back and visible.
    QLayout* barraPrincipal = MDITalven().window()->layout();
    EXPECT_EQ(barraPrincipal->menuBar(), f.menu()->bar());
    EXPECT_EQ(f.menu()->bar()->actions().value(0)->text(), "Operacion");
    f.Unload();
    EXPECT_NE(barraPrincipal->menuBar(), nullptr);
    EXPECT_NE(barraPrincipal->menuBar()->objectName(), QString()) << "the main window's own bar is back";
    EXPECT_TRUE(barraPrincipal->menuBar()->isVisibleTo(MDITalven().window()));
}

TEST_F(Cuaderno, ANewCallStartsAsACopyOfTheOneShownAndIsSavedWithTheCategory)
{
    FrmLLamadosForm& f = abrir();
    // Move to PÉREZ, which is linked to a contact.
    de<platform::DBGrid>("DBGrid0")->DataSource()->Recordset().MoveLast();
    ASSERT_EQ(de<QLabel>("LblIdCnt")->text(), "ID00004");
    // Fixing the clock at 11:12:13 makes the saved time predictable.
    fakes.clock.set(hoy(), QTime(11, 12, 13));
    // Item 1 of MnuLLamado starts a new call. While the call is edited, menu title 1 is disabled.
    ASSERT_TRUE(f.menu()->trigger(QStringLiteral("MnuLLamado"), 1));
    EXPECT_TRUE(f.editando());
    EXPECT_TRUE(de<QWidget>("FrameDatos")->isEnabled());
    EXPECT_FALSE(f.menu()->title(1)->isEnabled());
    EXPECT_EQ(caja("TxtNombre"), "PÉREZ");
    // The line break typed here is stored as "\r\n", as the expected row shows.
    de<QPlainTextEdit>("TxtAccion")->setPlainText(QStringLiteral("Confirmó\nel turno"));
    // With "attended by" cleared and PÉREZ's empty "forwarded to", the expected row has two empty
    // fields before GENERAL. Motive, number, type and contact are copied from PÉREZ; date and time
    // come from the clock.
    de<QLineEdit>("TxtAtendio")->setText(QString());
    de<QPushButton>("CmdGrabar")->click();

    EXPECT_FALSE(f.editando());
    const QStringList filas = llamadas();
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[0], QStringLiteral("E|PÉREZ|4555-0001|%1|11:12:13|Presupuesto|Confirmó\r\nel turno|||GENERAL|ID00004")
                            .arg(db::Variant(hoy()).toString()));
    EXPECT_EQ(caja("TxtNombre"), "PÉREZ") << "the new call is the newest";
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(Cuaderno, RestoringDropsANewCallAndEditingChangesTheShownOne)
{
    FrmLLamadosForm& f = abrir();
    f.Nuevo();
    de<QLineEdit>("TxtNombre")->setText(QStringLiteral("NO QUEDA"));
    // Restoring discards the unsaved new call: the row count stays at 3, and the newest call is
    // shown again.
    de<QPushButton>("CmdRestarurar")->click();
    EXPECT_EQ(llamadas().size(), 3);
    EXPECT_EQ(caja("TxtNombre"), "O'BRIEN SA");

    // Editing changes the shown O'BRIEN row in place. Marta is stored before its "Ventas", and no
    // fourth row appears.
    f.Editar();
    de<QLineEdit>("TxtAtendio")->setText(QStringLiteral("Marta"));
    f.CmdGrabar_Click();
    EXPECT_TRUE(llamadas()[0].contains(QStringLiteral("|Marta|Ventas|GENERAL|")));
    EXPECT_EQ(llamadas().size(), 3);
}

TEST_F(Cuaderno, ARowTheTableRefusesIsReportedAndStaysBeingEdited)
{
    FrmLLamadosForm& f = abrir();
    f.Editar();
    // A 60-character "attended by" value is a row the table refuses to save.
    de<QLineEdit>("TxtAtendio")->setText(QString(60, QLatin1Char('x')));
    // The queued OK closes the single error message that the failed save shows.
    fakes.dialogs.answer(platform::vbOK);
    f.CmdGrabar_Click();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages()[0].text.contains(QStringLiteral(" para el cuaderno de llamados")));
    // After the refusal the edit stays open with save enabled. A shorter value then saves and ends
    // the edit.
    EXPECT_TRUE(f.editando());
    EXPECT_TRUE(de<QPushButton>("CmdGrabar")->isEnabled());
    de<QLineEdit>("TxtAtendio")->setText(QStringLiteral("Marta"));
    f.CmdGrabar_Click();
    EXPECT_FALSE(f.editando());
    EXPECT_TRUE(llamadas()[0].contains(QStringLiteral("|Marta|")));
}

TEST_F(Cuaderno, DeletingAsksNothing)
{
    FrmLLamadosForm& f = abrir();
    // Deleting removes the shown newest call and moves to the next one, with no confirmation
    // message.
    de<QPushButton>("CmdBorrar")->click();
    EXPECT_EQ(llamadas().size(), 2);
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(nombres(), (QStringList{"Mesa de ayuda", "PÉREZ"}));
    // Item 6 of MnuLLamado stays enabled after a delete.
    EXPECT_EQ(f.menu()->item(QStringLiteral("MnuLLamado"), 6)->isEnabled(), true);
}

// A list left without calls, by deleting its last one or by a search that
// finds none, shows no call: the boxes empty, as an empty log opens.
TEST_F(Cuaderno, AListWithoutCallsShowsEmptyBoxes)
{
    FrmLLamadosForm& f = abrir();
    // Joins into one string, separated by '|', everything the screen shows for a call. That is the
    // type, motive, action, contact label, record counter and GL_MotivoMarcar, then the four
    // boxes, whether item 4 is enabled, and item 8's caption.
    const auto pantalla = [&] {
        QStringList p{de<QComboBox>("CmbTipo")->currentText(), de<QPlainTextEdit>("TxtMotivo")->toPlainText(),
                      de<QPlainTextEdit>("TxtAccion")->toPlainText(), de<QLabel>("LblIdCnt")->text(),
                      de<QLabel>("LblInforeg")->text(), GL_MotivoMarcar};
        for (const char* c : {"TxtNombre", "TxtNumero", "TxtAtendio", "TxtDerivado"})
            p << caja(c);
        p << QString::number(f.menu()->item(QStringLiteral("MnuLLamado"), 4)->isEnabled())
          << f.menu()->item(QStringLiteral("MnuLLamado"), 8)->text();
        return p.join(QLatin1Char('|')).toStdString();
    };
    // The empty-screen string reads: type "E", the counter at 0 of 0 (0%), every text empty, item
    // 4 disabled ("0"), and item 8 captioned "Vincular".
    const std::string vacia = "E||||  <0> de <0> (0%)||||||0|Vincular";

    fakes.dialogs.type(QStringLiteral("nadie"));
    // The key two past F1 opens the quick search. The answer "nadie" matches no call.
    f.DBGrid0_KeyDown(platform::vbKeyF1 + 2);
    ASSERT_TRUE(nombres().isEmpty());
    EXPECT_EQ(pantalla(), vacia) << "a search that finds nothing";
    // Restoring brings all three calls back before the deletes begin.
    f.CmdRestarurar_Click();

    // PÉREZ first; "Mesa de ayuda", outgoing, is the last one deleted.
    de<platform::DBGrid>("DBGrid0")->DataSource()->Recordset().MoveLast();
    for (int i = 0; i < 3; ++i)
        de<QPushButton>("CmdBorrar")->click();
    ASSERT_TRUE(llamadas().isEmpty());
    EXPECT_EQ(pantalla(), vacia) << "the last call deleted";

    // Reopening with the log now empty must give the same blank screen.
    f.Unload();
    abrir();
    EXPECT_EQ(pantalla(), vacia) << "an empty log opened";
}

TEST_F(Cuaderno, SearchFindsAnyCaseAndAQuoteListsOldestFirstAndRestoreBringsAllBack)
{
    FrmLLamadosForm& f = abrir();
    // Lower case with a quote still finds "O'BRIEN SA". The quote is matched as text.
    fakes.dialogs.type(QStringLiteral("o'bri"));
    f.DBGrid0_KeyDown(platform::vbKeyF1 + 2);
    EXPECT_EQ(fakes.dialogs.inputs()[0].text, "Ingrese el Argumento de Busqueda: ");
    EXPECT_EQ(fakes.dialogs.inputs()[0].title, "Busqueda rapida.");
    EXPECT_EQ(nombres(), QStringList{"O'BRIEN SA"});

    fakes.dialogs.type(QStringLiteral("e"));
    // "e" matches all three calls, and the results are listed oldest first: 10 March, then 14
    // March 08:00, then 16:05.
    f.DBGrid0_KeyDown(platform::vbKeyF1 + 2);
    EXPECT_EQ(nombres(), (QStringList{"PÉREZ", "Mesa de ayuda", "O'BRIEN SA"}));

    fakes.dialogs.type(QStringLiteral("nadie"));
    f.DBGrid0_KeyDown(platform::vbKeyF1 + 2);
    EXPECT_TRUE(nombres().isEmpty());

    // Restoring drops the search and returns to the full newest-first list.
    f.CmdRestarurar_Click();
    EXPECT_EQ(nombres(), (QStringList{"O'BRIEN SA", "Mesa de ayuda", "PÉREZ"}));
}

TEST_F(Cuaderno, AClickOnAHeaderSortsByThatColumn)
{
    FrmLLamadosForm& f = abrir();
    // A click on header 1 sorts by name in ascending order, and the grid's current column becomes
    // 1.
    f.DBGrid0_HeadClick(1);
    EXPECT_EQ(nombres(), (QStringList{"Mesa de ayuda", "O'BRIEN SA", "PÉREZ"}));
    EXPECT_EQ(de<platform::DBGrid>("DBGrid0")->Col(), 1);
}

TEST_F(Cuaderno, ACallBecomesAPlannerActivityAndANote)
{
    PlanificadorSuplente planificador;
    // The factory hands the log this local window whenever it asks for "FrmAdmActiv".
    registerFormFactory(QStringLiteral("FrmAdmActiv"), [&] { return &planificador; });
    FrmLLamadosForm& f = abrir();
    de<platform::DBGrid>("DBGrid0")->DataSource()->Recordset().MoveLast();
    // Item 11 of MnuLLamado sends the shown call, PÉREZ, to the planner. The activity reads "name:
    // motive", the contact is ID00004, the date is today, and LK_Form points back at the log.
    ASSERT_TRUE(f.menu()->trigger(QStringLiteral("MnuLLamado"), 11));
    EXPECT_EQ(planificador.mostrado, 1);
    EXPECT_EQ(planificador.property("LK_Origen").toString(), "LLAMAR");
    EXPECT_EQ(planificador.property("LK_Actividad").toString(), "PÉREZ: Presupuesto");
    EXPECT_EQ(planificador.property("LK_Telefono").toString(), "4555-0001");
    EXPECT_EQ(planificador.property("LK_Contacto").toString(), "ID00004");
    EXPECT_EQ(planificador.property("LK_DataBase").toString(), "DBTalven15");
    EXPECT_EQ(planificador.property("LK_Fecha").toDate(), hoy());
    EXPECT_EQ(planificador.property("LK_Form").value<QObject*>(), &f);
    EXPECT_TRUE(f.IsLoaded()) << "the call log stays open";
    // The planner is unloaded before the local window goes out of scope.
    planificador.Unload();

    // The note that Recordatorio opens holds the name followed by " - ", then the motive, then the
    // number, one per line.
    f.Recordatorio();
    FrmTacoForm* nota = qobject_cast<FrmTacoForm*>(platform::Forms.byName(QStringLiteral("FrmTaco")));
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->texto()->Text(), "PÉREZ - \nPresupuesto\n4555-0001");
}

TEST_F(Cuaderno, DiallingFromTheLogUsesTheShownCallWithoutThePrefix)
{
    FrmLLamadosForm& f = abrir();
    // The typed text answers the dialler's prompt. The two OKs close the "dialling" message and
    // the one after it.
    fakes.dialogs.type(QStringLiteral("Reclamo"));
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.answer(platform::vbOK);
    f.CmdMarcar_Click();
    // The dash is removed from the number sent to the modem, and the hang-up follows the dial.
    // GL_NumeroMarcar keeps the number as written.
    EXPECT_EQ(fakes.serial.modem().received, (QByteArrayList{"ATDT45550002;", "ATH"}));
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "Marcando el Numero:  ()4555-0002\r\nde:  O'BRIEN SA\r\n\r\n");
    EXPECT_EQ(GL_NumeroMarcar, "4555-0002");
    // The call recorded shows at the top when the log is activated again.
    QCoreApplication::processEvents();
    // The three seeded calls plus the one the dial recorded give 4 rows.
    EXPECT_EQ(llamadas().size(), 4);
}

// An unlinked row offers the category it was written in, unless a contacts
// window is open: the current category is then the one it shows.
TEST_F(Cuaderno, FollowingAnUnlinkedRowOnlyTakesItsCategoryAndCloses)
{
    // Copying General.mdb to Trabajo.mdb gives the TRABAJO category its file.
    ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Trabajo.mdb"));
    // Dated 15 March, this unlinked row is the newest, so the log opens on it.
    insertar({{"E", "OTRA CAT", "1", QDate(2024, 3, 15), QTime(10, 0), "", "", "", "", "TRABAJO", ""}});
    platform::Form contactos(QStringLiteral("FrmAdmCnt"));
    registerFormFactory(QStringLiteral("FrmAdmCnt"), [&] { return &contactos; });
    for (const bool conContactos : {false, true}) {
        SCOPED_TRACE(conContactos ? "contacts open" : "no contacts");
        // The category is reset on each pass, so both passes start from GENERAL.
        GL_Categoria = QStringLiteral("GENERAL");
        if (conContactos)
            contactos.Show();
        FrmLLamadosForm& f = abrir();
        ASSERT_EQ(caja("TxtNombre"), "OTRA CAT");
        // Clicking the contact label of an unlinked row closes the log in both passes. Only the
        // category it leaves set differs.
        f.LblIdCnt_Click();
        EXPECT_EQ(GL_Categoria, conContactos ? "GENERAL" : "TRABAJO");
        EXPECT_FALSE(f.IsLoaded());
        EXPECT_EQ(contactos.IsLoaded(), conContactos) << "no contacts window opens or closes";
    }
    contactos.Unload();
    registerFormFactory(QStringLiteral("FrmAdmCnt"), {});
}

// A call's category is the category whatever blanks or letter case it was
// stored with: its contact is followed into it without a word, and an
// unlinked call's category is taken as it is.
TEST_F(Cuaderno, ACategoryStoredWithBlanksOrOtherCaseIsFollowed)
{
    ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Trabajo.mdb"));
    platform::Form contactos(QStringLiteral("FrmAdmCnt"));
    registerFormFactory(QStringLiteral("FrmAdmCnt"), [&] { return &contactos; });
    const struct {
        QString categoria;
        const char* vinculo;
    } casos[] = {
        {QStringLiteral(" trabajo\t"), "ID00001"},
        {QStringLiteral("\u00A0Trabajo "), ""},
    };
    // Each case inserts a row one day later than the previous one (15, then 16 March), so the row
    // just inserted is always the one shown.
    int dia = 15;
    for (const auto& c : casos) {
        // The category is percent-encoded in the trace so that tabs and the non-breaking space are
        // readable. Plain spaces are left as they are.
        SCOPED_TRACE(c.categoria.toUtf8().toPercentEncoding(" ").constData());
        GL_Categoria = QStringLiteral("GENERAL");
        // Each case starts with no contacts window open, so the unlinked case takes the row's own
        // category.
        contactos.Unload();
        insertar({{"E", "OTRA CAT", "1", QDate(2024, 3, dia++), QTime(10, 0), "", "", "", "", c.categoria,
                   QString::fromLatin1(c.vinculo)}});
        FrmLLamadosForm& f = abrir();
        ASSERT_EQ(caja("TxtNombre"), "OTRA CAT");
        f.LblIdCnt_Click();
        EXPECT_EQ(GL_Categoria, "TRABAJO");
        EXPECT_FALSE(f.IsLoaded());
        // If any message was shown, the failure prints the first one.
        EXPECT_TRUE(fakes.dialogs.messages().isEmpty()) << fakes.dialogs.messages().value(0).text.toStdString();
    }
    contactos.Unload();
    registerFormFactory(QStringLiteral("FrmAdmCnt"), {});
}

// A category deleted since the call was written is never made current.
TEST_F(Cuaderno, ARowOfADeletedCategoryLeavesTheCurrentCategory)
{
    // No Borrada.mdb is created, so the BORRADA category has no file.
    insertar({{"E", "OTRA CAT", "1", QDate(2024, 3, 15), QTime(10, 0), "", "", "", "", "BORRADA", ""}});
    FrmLLamadosForm& f = abrir();
    ASSERT_EQ(caja("TxtNombre"), "OTRA CAT");
    const QString antes = GL_Categoria;
    f.LblIdCnt_Click();
    EXPECT_EQ(GL_Categoria, antes);
}
