// Form helpers: menu titles, browse and edit mode, navigation with its
// notices, the position label and bar, list fills and select-all.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/menubar.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "support/db_fixture.h"
#include "support/fake_services.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <sqlcipher/sqlite3.h>

namespace {

// A record form with the usual controls; `sin` names the ones it lacks.
class RecordForm : public platform::Form {
public:
    // sin_ lists the names of the controls this form is built without. The form name stays
    // "FrmPrueba" whatever is left out.
    explicit RecordForm(QStringList sin = {}) : Form(QStringLiteral("FrmPrueba")), sin_(std::move(sin)) {}

protected:
    void createControls(QWidget* w) override
    {
        auto* layout = new QVBoxLayout(w);
        // Each control is made with w as its parent first. A listed name is then deleted, which
        // also removes it from w, so lookups by that name find nothing.
        auto add = [&](QWidget* c, const QString& name) {
            if (sin_.contains(name)) {
                delete c;
                return;
            }
            c->setObjectName(name);
            layout->addWidget(c);
        };
        add(new QGroupBox(w), "Frame1");
        // The three data frames take the names platform::elementName gives for indexes 0 to 2.
        for (int i = 0; i < 3; ++i)
            add(new QGroupBox(w), platform::elementName("FrameDatos", i));
        add(new QTextEdit(w), "TxtCuerpo");
        add(new QTextEdit(w), "TxtActiv");
        for (const char* b : {"CmdPri", "CmdAnt", "CmdSig", "CmdUlti"})
            add(new QPushButton(w), QLatin1String(b));
        add(new QLabel(w), "LblInforeg");
        add(new platform::ProgressBar(w), "PBInfoReg");
        // The menu bar goes through no add call, so leaving it out is checked here. Its titles are
        // numbered 1 to 7, the indexes the menu tests look up as "MnuCabecera".
        if (!sin_.contains("MnuCabecera")) {
            auto* menus = new platform::MenuBar(w);
            for (int i = 1; i <= 7; ++i)
                menus->addTitle(i, QStringLiteral("Titulo %1").arg(i), QStringLiteral("MnuItems%1").arg(i));
        }
    }

private:
    QStringList sin_;
};

// A two-column table: an id that sets row order, and a name compared with NOCASE_ES collation.
const char* const kNombres = R"(
CREATE TABLE Nombres (
  N_ID LONG INTEGER,
  N_NOMBRE TEXT(20) COLLATE NOCASE_ES
);
)";

class ProcedTest : public DbFixture {
protected:
    void SetUp() override
    {
        // The base fixture's SetUp makes the temporary folder, so it runs before the database is
        // created in it.
        DbFixture::SetUp();
        // Accepting information boxes keeps the navigation notices from waiting for a click.
        // titles() then reads them back from the dialog fake.
        services.dialogs.acceptInformationBoxes(true);
        makeDatabase("Prueba.mdb", kNombres);
        base = openDatabase("Prueba.mdb");
    }
    void TearDown() override
    {
        // The shared form is unloaded and the globals reset so that nothing one test sets carries
        // into the next.
        form.Unload();
        resetGlobals();
    }

    // Fills the table with these names (an empty text stands for Null).
    db::Recordset withRows(const QStringList& nombres)
    {
        // Ids count from 1 in list order, so ordering by N_ID returns the names as given. For
        // example, {"Ana", "", "Carla"} inserts (1,'Ana'), (2,Null), (3,'Carla').
        int id = 0;
        for (const QString& n : nombres)
            base.execute(QStringLiteral("INSERT INTO Nombres (N_ID, N_NOMBRE) VALUES (%1, %2)")
                             .arg(++id)
                             .arg(n.isEmpty() ? QStringLiteral("Null") : "'" + n + "'"));
        return base.openRecordset("Select * From Nombres Order By N_ID");
    }
    QString label() { return platform::control<QLabel>(form, "LblInforeg")->text(); }
    QProgressBar* bar() { return platform::control<QProgressBar>(form, "PBInfoReg"); }
    QStringList titles() const
    {
        QStringList t;
        // Each notice becomes "text | title", the form the tests compare against.
        for (const auto& m : services.dialogs.messages())
            t << m.text + " | " + m.title;
        return t;
    }

    testing_support::FakeServices services;
    db::Database base;
    RecordForm form;
};

TEST_F(ProcedTest, EveryMoveOnAnEmptyRecordsetGivesTheEmptyNoticeAndZeroLabel)
{
    db::Recordset rs = withRows({});
    using Move = void (*)(platform::Form&, db::Recordset&);
    // All four moves run on the same empty recordset, and after each one the label must read zero
    // of zero.
    for (Move move : {Move(IrPrimero), Move(IrAnterior), Move(IrSiguiente), Move(IrUltimo)}) {
        move(form, rs);
        EXPECT_EQ(label(), "  <0> de <0> (0%)");
    }
    // There is one "Archivo Vacio" notice per move, four in all.
    EXPECT_EQ(titles(), QStringList(4, "ATENCION: Archivo Vacio.... | Fin de Archivo"));
    // Empty and still: a bar with no range runs its busy animation, and
    // keeps running it for as long as the list stays empty.
    EXPECT_GT(bar()->maximum(), bar()->minimum());
    EXPECT_EQ(bar()->value(), bar()->minimum());
}

TEST_F(ProcedTest, MovesStopAtTheFirstAndWrapFromTheLastToTheFirst)
{
    db::Recordset rs = withRows({"Ana", "Berta", "Carla"});
    // Next from the last row wraps to the first row with an end-of-file notice. Previous from the
    // first row stays put with a first-record notice.
    IrUltimo(form, rs);
    EXPECT_EQ(label(), "  <3> de <3> (100%)");
    IrSiguiente(form, rs);
    EXPECT_EQ(rs.Fields("N_NOMBRE").Value().toString(), "Ana");
    EXPECT_EQ(label(), "  <1> de <3> (33%)");
    IrSiguiente(form, rs);
    EXPECT_EQ(label(), "  <2> de <3> (67%)");
    // The bar's range is 0 to the row count and its value is the position, so row 2 of 3 gives
    // value 2 on 0..3.
    EXPECT_EQ(bar()->minimum(), 0);
    EXPECT_EQ(bar()->maximum(), 3);
    EXPECT_EQ(bar()->value(), 2);
    IrPrimero(form, rs);
    IrAnterior(form, rs);
    EXPECT_EQ(rs.Fields("N_NOMBRE").Value().toString(), "Ana");
    EXPECT_EQ(label(), "  <1> de <3> (33%)");
    EXPECT_EQ(titles(), (QStringList{"ATENCION: Fin de Archivo... | Fin de Archivo",
                                     "ATENCION: Primer Registro... | Inicio de Archivo"}));
}

TEST_F(ProcedTest, PercentagesGoToTheEvenNeighbourAtHalves)
{
    struct Case {
        qint32 total, posicion;
        const char* texto;
    };
    // The percentages round halves to the even neighbour: 1/3 = 33.3 → 33, 2/3 = 66.7 → 67, 1/8 =
    // 12.5 → 12, 3/8 = 37.5 → 38, and 3/12 = 25.
    for (const Case& c : {Case{3, 1, "  <1> de <3> Regs. de Agenda (33%)"}, Case{3, 2, "  <2> de <3> Regs. de Agenda (67%)"},
                          Case{8, 1, "  <1> de <8> Regs. de Agenda (12%)"}, Case{8, 3, "  <3> de <8> Regs. de Agenda (38%)"},
                          Case{12, 3, "  <3> de <12> Regs. de Agenda (25%)"}, Case{0, 0, "  <0> de <0> Regs. de Agenda (0%)"}}) {
        MostrarPosicionRegs(form, c.total, c.posicion, "Agenda");
        EXPECT_EQ(label(), QLatin1String(c.texto));
        EXPECT_EQ(bar()->value(), c.posicion);
        EXPECT_GT(bar()->maximum(), bar()->minimum()) << "never busy";
    }
    // MoveFirst followed by Move(2) lands on the third of eight rows, which shows as <3> and 37.5
    // → 38%.
    db::Recordset rs = withRows({"A", "B", "C", "D", "E", "F", "G", "H"});
    rs.MoveFirst();
    rs.Move(2);
    MostrarPosicion(form, rs);
    EXPECT_EQ(label(), "  <3> de <8> (38%)");
}

// The figures used here exceed 32767, the largest 16-bit signed value, so a narrower counter would
// overflow on them.
TEST_F(ProcedTest, PositionsAndTotalsBeyond32767AreShownInFull)
{
    // 100,000 rows, written past the engine in one statement.
    ASSERT_EQ(sqlite3_exec(base.connection()->handle(),
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                           "INSERT INTO Nombres (N_ID, N_NOMBRE) SELECT i, 'N' || i FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    db::Recordset rs = base.openRecordset("Select * From Nombres Order By N_ID");
    IrUltimo(form, rs);
    EXPECT_EQ(label(), "  <100000> de <100000> (100%)");
    EXPECT_EQ(bar()->maximum(), 100000);
    EXPECT_EQ(bar()->value(), 100000);
    // The absolute position counts from 0, so 39999 is shown as <40000>, and 40000/100000 gives
    // 40%.
    rs.setAbsolutePosition(40000 - 1);
    MostrarPosicion(form, rs);
    EXPECT_EQ(label(), "  <40000> de <100000> (40%)");
    // 40001/100000 is 40.001%, which shows as 40.
    IrSiguiente(form, rs);
    EXPECT_EQ(label(), "  <40001> de <100000> (40%)");
    EXPECT_EQ(rs.Fields("N_NOMBRE").Value().toString(), "N40001");

    // 87500/100000 is 87.5%, which rounds to the even 88.
    MostrarPosicionRegs(form, 100000, 87500, "Movim.de Administracion");
    EXPECT_EQ(label(), "  <87500> de <100000> Regs. de Movim.de Administracion (88%)");
    EXPECT_EQ(bar()->maximum(), 100000);
    EXPECT_EQ(bar()->value(), 87500);
}

// Counts the paints a widget gets.
class PaintCount : public QObject {
public:
    // The counter installs itself as an event filter on w and counts each Paint event w receives.
    explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false passes every event on, so the widget still paints as normal.
        return false;
    }
};

TEST_F(ProcedTest, ThePositionIsPaintedWithTheWindowNotAtOnce)
{
    // A form that opens on its first record shows its position before its
    // window is filled in: painted at once, the bar had the whole new window
    // painted there, and again at every move far enough to show.
    form.Show();
    db::Recordset rs = withRows({"A", "B", "C", "D", "E", "F", "G", "H"});
    // Flushing the events from the show and the fill first means only paints caused by the moves
    // get counted.
    QCoreApplication::processEvents();
    PaintCount pintadas(bar());
    // No events are processed between the moves, so every bar update must wait in the queue, with
    // no paint until the loop below runs.
    for (auto move : {IrUltimo, IrPrimero, IrUltimo}) {
        move(form, rs);
        EXPECT_EQ(pintadas.paints, 0);
    }
    EXPECT_EQ(bar()->value(), 8);
    EXPECT_EQ(label(), "  <8> de <8> (100%)");
    QCoreApplication::processEvents();
    EXPECT_GE(pintadas.paints, 1) << "the bar is painted once the window is";
    // Once the queued paint has happened, updates on the bar must be enabled again.
    EXPECT_TRUE(bar()->updatesEnabled());
}

TEST_F(ProcedTest, PositionOnAFormWithoutLabelOrBarDoesNothingVisible)
{
    // The form has no label and no bar. The single-row wrap must still raise its notice and must
    // not fail on the missing controls.
    RecordForm desnudo({"LblInforeg", "PBInfoReg"});
    db::Recordset rs = withRows({"Ana"});
    IrSiguiente(desnudo, rs); // wraps with its notice, nothing else to show
    EXPECT_EQ(titles(), QStringList{"ATENCION: Fin de Archivo... | Fin de Archivo"});
    desnudo.Unload();
}

TEST_F(ProcedTest, EditAndBrowseModeSkipMissingControls)
{
    // This form lacks the body text and the third data frame. Both modes must go over them without
    // failing.
    RecordForm planner({"TxtCuerpo", platform::elementName("FrameDatos", 2)});
    // Edit mode enables the frames, unlocks the activity text and disables the four navigation
    // buttons.
    FijarModoEdicion(planner);
    for (const char* name : {"Frame1", "FrameDatos(0)", "FrameDatos(1)"})
        EXPECT_TRUE(platform::isEnabled(platform::findControl(planner, name))) << name;
    EXPECT_FALSE(platform::Locked(platform::control<QWidget>(planner, "TxtActiv")));
    for (const char* name : {"CmdPri", "CmdAnt", "CmdSig", "CmdUlti"})
        EXPECT_FALSE(platform::isEnabled(platform::findControl(planner, name))) << name;

    // The activity text is locked before the edit-then-browse round, to show that browse mode does
    // not lock it again.
    platform::setLocked(platform::control<QWidget>(planner, "TxtActiv"), true);
    FijarModoEdicion(planner);
    FijarModoConsulta(planner);
    EXPECT_FALSE(platform::isEnabled(platform::findControl(planner, "Frame1")));
    EXPECT_FALSE(platform::isEnabled(platform::findControl(planner, "FrameDatos(1)")));
    // Browse mode leaves the activity text writable once it was edited.
    EXPECT_FALSE(platform::Locked(platform::control<QWidget>(planner, "TxtActiv")));
    EXPECT_TRUE(platform::isEnabled(platform::findControl(planner, "CmdUlti")));
    planner.Unload();

    // On the full form, browse mode locks the body text and edit mode unlocks it.
    FijarModoConsulta(form);
    EXPECT_TRUE(platform::Locked(platform::control<QWidget>(form, "TxtCuerpo")));
    FijarModoEdicion(form);
    EXPECT_FALSE(platform::Locked(platform::control<QWidget>(form, "TxtCuerpo")));
}

TEST_F(ProcedTest, MenuTitlesAreDisabledAndEnabledButNeverShownOrHidden)
{
    // Title 3 is hidden first, to show that the enable and disable calls leave its visibility
    // alone.
    platform::setVisible(platform::findControl(form, "MnuCabecera", 3), false);
    DeshabilitarMenus(form);
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(platform::isEnabled(platform::findControl(form, "MnuCabecera", i))) << i;
    HabilitarMenus(form);
    EXPECT_FALSE(platform::isVisible(platform::findControl(form, "MnuCabecera", 3)));
    // A hidden title reads as disabled; shown again it comes back enabled.
    platform::setVisible(platform::findControl(form, "MnuCabecera", 3), true);
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(platform::isEnabled(platform::findControl(form, "MnuCabecera", i))) << i;
    // GL_Indice4 is the shared loop counter, and it holds 8 after the loop over titles 1 to 7.
    EXPECT_EQ(GL_Indice4, 8); // the shared loop counter ends past the last title

    RecordForm sinMenus({"MnuCabecera"});
    // This form has no menu bar, and enabling its menus must not fail.
    HabilitarMenus(sinMenus);
    sinMenus.Unload();
}

QStringList items(QListWidget& l)
{
    QStringList out;
    for (int i = 0; i < l.count(); ++i)
        out << l.item(i)->text();
    return out;
}

TEST_F(ProcedTest, ListFillsAppendAllOrDistinctValues)
{
    struct Case {
        QStringList filas;
        QStringList todos;
        QStringList distintos;
    };
    // Each case lists the rows inserted, what LlenarLista keeps, and what LlenarListaDistintos
    // keeps. Column 1 is N_NOMBRE, and an empty string stands for a Null row.
    const QList<Case> cases = {
        {{"A", "A", "B", "C", "C"}, {"A", "A", "B", "C", "C"}, {"A", "B", "C"}},
        {{"Solo"}, {"Solo"}, {"Solo"}},
        {{"", "", "A"}, {"A"}, {"", "A"}},       // leading Nulls give an empty first item
        {{"A", "", "A", "B"}, {"A", "A", "B"}, {"A", "B"}}, // a Null never breaks a run
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        // The table is emptied for each case, so every fill sees only that case's rows.
        base.execute("DELETE FROM Nombres");
        db::Recordset rs = withRows(c.filas);
        QListWidget lista;
        lista.addItem("viejo");
        // With the clear flag set, "viejo" is removed before the fill. The second fill uses the
        // same recordset and still sees all of its rows.
        LlenarLista(&lista, rs, 1, true);
        EXPECT_EQ(items(lista), c.todos) << c.filas.join(',').toStdString();
        LlenarListaDistintos(&lista, rs, 1, true);
        EXPECT_EQ(items(lista), c.distintos) << c.filas.join(',').toStdString();
    }
}

TEST_F(ProcedTest, ListFillWithoutClearingAppendsAndDrivesTheBar)
{
    db::Recordset rs = withRows({"Ana", "Berta"});
    QComboBox combo;
    combo.addItem("Primero");
    platform::ProgressBar barra;
    // Without clearing, the rows are added after "Primero", and the bar's maximum becomes the row
    // count, 2.
    LlenarLista(&combo, rs, 1, false, &barra);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "Primero");
    EXPECT_EQ(combo.itemText(2), "Berta");
    EXPECT_EQ(barra.maximum(), 2);
}

// An editable combo filled, cleared and filled again, and then added to one
// item at a time: each fill lists exactly its rows, nothing is chosen, and
// what the box shows stays.
TEST_F(ProcedTest, AComboFilledAgainListsTheNewRowsAndKeepsItsText)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("tecleado");
    db::Recordset rs = withRows({"Ana", "Berta", "Ana"});
    LlenarLista(&combo, rs, 1, true);
    auto items = [&] {
        QStringList t;
        for (int i = 0; i < combo.count(); ++i)
            t << combo.itemText(i);
        return t;
    };
    EXPECT_EQ(items(), (QStringList{"Ana", "Berta", "Ana"}));
    // A fill selects no item (index -1) and leaves the typed edit text as it was.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), "tecleado");
    base.execute(QStringLiteral("DELETE FROM Nombres"));
    db::Recordset otras = withRows({"Carla", "Dora"});
    LlenarListaDistintos(&combo, otras, 1, true);
    EXPECT_EQ(items(), (QStringList{"Carla", "Dora"}));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), "tecleado");
    platform::AddItem(&combo, "Eva");
    // AddItem with no index appends, and with index 0 it puts the item first.
    platform::AddItem(&combo, "Ada", 0);
    EXPECT_EQ(items(), (QStringList{"Ada", "Carla", "Dora", "Eva"}));
    EXPECT_EQ(combo.findText("Dora"), 2);
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.currentText(), "Carla");
}

TEST_F(ProcedTest, SelectAllSelectsTheWholeText)
{
    QLineEdit caja("Buenos Aires");
    // The cursor is placed mid-text to show that the selection covers the whole text, not just
    // from the cursor on.
    caja.setCursorPosition(3);
    SeleccionarTexto(&caja);
    EXPECT_EQ(caja.selectedText(), "Buenos Aires");
    QTextEdit memo;
    memo.setPlainText("uno\ndos");
    SeleccionarTexto(&memo);
    // "uno\ndos" is 3 + 1 + 3 = 7 characters, with the line break counted as one.
    EXPECT_EQ(platform::SelLength(&memo), 7);
}

} // namespace
