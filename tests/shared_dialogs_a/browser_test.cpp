// The table browser driven as a user drives it: double-click or Enter on a
// cell filters the caller, picks a value or switches a flag; a click on a
// title sorts; F3 searches the current column.
#include "dialogs_fixture.h"
#include "shared/FrmLibGlobal.h"

#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <memory>
#include <optional>

namespace {

// These are the six browsed fields in column order: text, date, short integer, yes/no, text and
// memo. Grid column indexes below refer to this order.
const QString kCampos = QStringLiteral("DADM_EMPRESA,DADM_FECVTO,DADM_CUOTAS,DADM_NOAVISAR,DADM_BANCO,DADM_NOTAS");
// The caller's starting query; tests compare against it to show that the caller's list was left as
// it was.
const QString kConsultaLlamador = QStringLiteral("Select * From DAdmin");

class BrowserTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        // Three rows are added in the order O'BRIEN, GARCIA, ZAPATA. Only the first has NOAVISAR
        // set and no BANCO, and only the first two have NOTAS. Their CUOTAS values 3, 12 and 7
        // decide the sort order checked below.
        agregar(GL_DBPrincipal, "DAdmin",
                {{"DADM_EMPRESA", "O'BRIEN S.A."}, {"DADM_FECVTO", QDate(2020, 12, 25)}, {"DADM_CUOTAS", 3},
                 {"DADM_NOAVISAR", true}, {"DADM_NOTAS", "pagar en la sucursal"}});
        agregar(GL_DBPrincipal, "DAdmin",
                {{"DADM_EMPRESA", "GARCIA HNOS"}, {"DADM_FECVTO", QDate(2021, 1, 10)}, {"DADM_CUOTAS", 12},
                 {"DADM_BANCO", "NACION"}, {"DADM_NOTAS", "sin notas"}});
        agregar(GL_DBPrincipal, "DAdmin",
                {{"DADM_EMPRESA", "ZAPATA"}, {"DADM_FECVTO", QDate(2020, 11, 30)}, {"DADM_CUOTAS", 7},
                 {"DADM_BANCO", "PROVINCIA"}});
        // Stands for the caller's data control. It is bound to the same database and refreshed, so
        // it starts holding all three rows.
        llamador = std::make_unique<platform::DataControl>();
        llamador->setPassword(PasswordBases());
        llamador->setDatabaseName(GL_RutaBase);
        llamador->setRecordSource(kConsultaLlamador);
        llamador->Refresh();
    }
    void TearDown() override
    {
        // Released before the base fixture's teardown runs.
        llamador.reset();
        DialogsFixture::TearDown();
    }

    // Builds the browser without showing it. The mode comes from the caller (0 filters the caller,
    // 1 picks a value, 2 switches flags) and the form is bound to llamador with the DAdmin fields
    // and titles.
    std::unique_ptr<FrmLibGlobal> navegador(int modo)
    {
        auto f = std::make_unique<FrmLibGlobal>();
        f->LK_Tabla = QStringLiteral("DAdmin");
        f->LK_Caption = QStringLiteral("Administracion ");
        f->LK_Modo = qint16(modo);
        f->LK_DtCtrl = llamador.get();
        f->LK_SelFields = kCampos;
        f->LK_TitCols << "Empresa" << "Fec.Vto." << "Cuotas" << "No Avisar" << "Banco" << "Notas";
        return f;
    }

    // The grid and the browser's own data control are found by object name on the shown form.
    static platform::DBGrid* grilla(platform::Form& f) { return platform::control<platform::DBGrid>(f, "DBGrid0"); }
    static platform::DataControl* tabla(platform::Form& f) { return platform::control<platform::DataControl>(f, "DtTabla"); }
    static QString empresaActual(platform::Form& f)
    {
        return tabla(f)->Recordset().Fields("DADM_EMPRESA").Value().toString();
    }

    std::unique_ptr<platform::DataControl> llamador;
};

// Gives the cell to double-click and the WHERE condition and row count the caller must then hold.
struct CasoFiltro {
    const char* caso;
    int fila;
    int col;
    QString condicion; // empty: the caller's query stays as it was
    int registros;
};

} // namespace

TEST_F(BrowserTest, DoubleClickFiltersTheCallerByTheCellAccordingToTheFieldType)
{
    // Text uses like with * wildcards and a doubled quote, a date is written #m-d-yyyy#, a number
    // is bare, yes/no becomes True or False, and an empty cell becomes Is Null. Clearing NOAVISAR
    // matches GARCIA and ZAPATA, so two rows.
    const CasoFiltro casos[] = {
        {"text with an apostrophe", 0, 0, "DADM_EMPRESA like '*O''BRIEN S.A.*' Order by DADM_EMPRESA", 1},
        {"date, four-digit year", 0, 1, "DADM_FECVTO = #12-25-2020# Order by DADM_FECVTO", 1},
        {"number", 1, 2, "DADM_CUOTAS = 12 Order by DADM_CUOTAS", 1},
        {"yes/no", 0, 3, "DADM_NOAVISAR = True Order by DADM_NOAVISAR", 1},
        {"yes/no cleared", 2, 3, "DADM_NOAVISAR = False Order by DADM_NOAVISAR", 2},
        {"empty cell", 0, 4, "DADM_BANCO Is Null Order by DADM_BANCO", 1},
        {"memo: only refreshed", 0, 5, "", 3},
    };
    for (const CasoFiltro& c : casos) {
        SCOPED_TRACE(c.caso);
        // The query is put back each round, because the previous case replaced it.
        llamador->setRecordSource(kConsultaLlamador);
        llamador->Refresh();
        auto f = navegador(0);
        // The handler runs while the modal form is shown; the double-click alone must close it,
        // which is checked after Show returns.
        services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) { dobleClic(grilla(form), c.fila, c.col); });
        f->Show(platform::vbModal);
        EXPECT_FALSE(f->IsLoaded());
        // The rebuilt query has two spaces after Select, and the comparison is exact.
        const QString esperada = c.condicion.isEmpty()
            ? kConsultaLlamador
            : QStringLiteral("Select  * From DAdmin Where ") + c.condicion;
        EXPECT_EQ(llamador->RecordSource(), esperada);
        EXPECT_EQ(llamador->Recordset().RecordCount(), c.registros);
    }
    // No filter case may show any message box.
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
}

TEST_F(BrowserTest, EnterFiltersLikeADoubleClick)
{
    auto f = navegador(0);
    services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) {
        // Row 2, column 0 is ZAPATA; Enter must produce the same filter text a double-click would.
        irACelda(grilla(form), 2, 0);
        QTest::keyClick(grilla(form)->view(), Qt::Key_Return);
    });
    f->Show(platform::vbModal);
    EXPECT_EQ(llamador->RecordSource(),
              "Select  * From DAdmin Where DADM_EMPRESA like '*ZAPATA*' Order by DADM_EMPRESA");
    EXPECT_EQ(llamador->Recordset().Fields("DADM_EMPRESA").Value().toString(), "ZAPATA");
}

TEST_F(BrowserTest, AQueryTheCallersDatabaseRejectsKeepsItsListAndTheBrowserOpen)
{
    // The caller's data control is bound to a database without the table
    // browsed, so its new query fails.
    AbrirBase(GL_DBCategoria, QStringLiteral("General"), QStringLiteral("Ids"));
    llamador->setDatabaseName(GL_RutaBase);
    llamador->setRecordSource(QStringLiteral("Select * From DContactos"));
    llamador->Refresh();
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    // Answers the one error box the failed query shows.
    services.dialogs.answer(platform::vbOK);

    auto f = navegador(0);
    bool abierto = false;
    services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) {
        dobleClic(grilla(form), 0, 0);
        // Read right after the failed filter: the browser must still be open, and only CmdSalir
        // closes it.
        abierto = form.IsLoaded();
        QTest::mouseClick(platform::control<QPushButton>(form, "CmdSalir"), Qt::LeftButton);
    });
    f->Show(platform::vbModal);

    EXPECT_TRUE(abierto);
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_EQ(llamador->RecordSource(), "Select * From DContactos");
    // The caller was refreshed back to its old query, so it holds the zero rows of DContactos
    // instead of failing.
    EXPECT_EQ(llamador->Recordset().RecordCount(), 0); // the list works again
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    // The error is the general database message, with "la Consulta de DAdmin" as the caller's
    // text.
    EXPECT_TRUE(services.dialogs.messages()[0].text.startsWith("ERROR GENERAL: Se produjeron errores al actualizar la Consulta de DAdmin"));
    EXPECT_EQ(services.dialogs.messages()[0].title, "Error al Actualilzar la Base....");
}

TEST_F(BrowserTest, LoadsTitlesWidthsAndThePositionCaption)
{
    auto f = navegador(0);
    services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) {
        platform::DBGrid* g = grilla(form);
        // The caption prefixes "Vista Global de " to LK_Caption. The data control's caption shows
        // the position as "<current> De <total> Registros."
        EXPECT_EQ(form.Caption(), "Vista Global de Administracion ");
        // The browser's query is "Select", the LK_SelFields list and "From" the table, in that
        // order.
        EXPECT_EQ(tabla(form)->RecordSource(), "Select " + kCampos + " From DAdmin");
        EXPECT_EQ(tabla(form)->Caption(), "<1> De <3> Registros.");
        const QStringList titulos = {"Empresa", "Fec.Vto.", "Cuotas", "No Avisar", "Banco", "Notas"};
        for (int i = 0; i < titulos.size(); ++i)
            EXPECT_EQ(g->Columns(i).Caption, titulos[i]);
        // Text 50 -> 2500 (held), date -> 1200, short integer and yes/no held
        // at 900, text 20 -> 2000, memo 5000; a column whose title needs more
        // room than that ("No Avisar") is as wide as its title.
        const int anchos[] = {2500, 1200, 900, 900, 2000, 5000};
        // When the title fits in the expected width converted to pixels, the width in twips must
        // match exactly. Otherwise the title's size depends on the font, so the check is only that
        // the column holds it.
        for (int i = 0; i < 6; ++i) {
            const int titulo = g->view()->horizontalHeader()->sectionSizeHint(i);
            if (titulo <= platform::twipsToPixels(anchos[i], g))
                EXPECT_EQ(g->Columns(i).Width, anchos[i]) << "column " << i;
            else
                EXPECT_GE(g->view()->columnWidth(i), titulo) << "column " << i;
        }
        // The yes/no column shows "Sí" for a set flag, and the number column is centred.
        EXPECT_EQ(g->Columns(3).NumberFormat, "Yes/No");
        EXPECT_EQ(g->CellText(0, 3), "Sí");
        EXPECT_EQ(g->Columns(2).Alignment, platform::dbgCenter);
        // Moving to the third row moves the position caption to <3>.
        irACelda(g, 2, 0);
        EXPECT_EQ(tabla(form)->Caption(), "<3> De <3> Registros.");
        form.Unload();
    });
    f->Show(platform::vbModal);
}

TEST_F(BrowserTest, AnEmptyTableKeepsTheFieldNamesAsTitles)
{
    // No DMaterial rows are added in this test, so the table is empty and the titles given are not
    // applied.
    auto f = std::make_unique<FrmLibGlobal>();
    f->LK_Tabla = "DMaterial";
    f->LK_SelFields = "DMAT_CODMAT,DMAT_TITULO";
    f->LK_TitCols << "Cod.Material" << "Titulo";
    services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) {
        EXPECT_EQ(grilla(form)->Columns(0).Caption, "DMAT_CODMAT");
        EXPECT_EQ(tabla(form)->Caption(), "<0> De <0> Registros.");
        QTest::keyClick(grilla(form)->view(), Qt::Key_Escape); // Esc is Salir
    });
    f->Show(platform::vbModal);
    // Esc closed the form.
    EXPECT_FALSE(f->IsLoaded());

    // With no row there is nothing to filter by: the caller keeps its list.
    auto vacio = std::make_unique<FrmLibGlobal>();
    vacio->LK_Tabla = "DMaterial";
    vacio->LK_SelFields = "DMAT_CODMAT,DMAT_TITULO";
    // This form is bound to the caller, so a stray filter would change its query.
    vacio->LK_DtCtrl = llamador.get();
    services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) {
        QWidget* area = grilla(form)->view()->viewport();
        // A double-click in the middle of an empty grid hits no row.
        QTest::mouseDClick(area, Qt::LeftButton, {}, area->rect().center());
    });
    vacio->Show(platform::vbModal);
    EXPECT_FALSE(vacio->IsLoaded());
    EXPECT_EQ(llamador->RecordSource(), kConsultaLlamador);
    // The form closes and the caller still has its three rows.
    EXPECT_EQ(llamador->Recordset().RecordCount(), 3);
}

TEST_F(BrowserTest, ATitleClickSortsByThatColumnAndSetsTheColumnsUpAgain)
{
    auto f = navegador(0);
    services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) {
        platform::DBGrid* g = grilla(form);
        irACelda(g, 1, 0);
        // Clicking the Cuotas title orders by DADM_CUOTAS: 3, 7, 12, so O'BRIEN, ZAPATA, GARCIA.
        // Titles and widths are set up again, the clicked column becomes current and the position
        // returns to the first row.
        clicEnTitulo(g, 2);
        EXPECT_EQ(tabla(form)->RecordSource(), "Select " + kCampos + " From DAdmin Order by DADM_CUOTAS");
        EXPECT_EQ(g->CellText(0, 0), "O'BRIEN S.A.");
        EXPECT_EQ(g->CellText(1, 0), "ZAPATA");
        EXPECT_EQ(g->CellText(2, 0), "GARCIA HNOS");
        EXPECT_EQ(g->Columns(2).Caption, "Cuotas");
        EXPECT_EQ(g->Columns(0).Width, 2500);
        EXPECT_EQ(g->Col(), 2);
        EXPECT_EQ(tabla(form)->Caption(), "<1> De <3> Registros.");
        form.Unload();
    });
    f->Show(platform::vbModal);
}

TEST_F(BrowserTest, F3SortsByTheColumnAndFindsTheFirstRowAtOrAfterTheAnswer)
{
    struct Caso {
        const char* caso;
        int col;
        std::optional<QString> respuesta;
        const char* empresa;
    };
    // F3 sorts by the column and moves to the first row whose value is at or after the answer. "p"
    // skips O'BRIEN and lands on ZAPATA. "7 cuotas" is read as 7. "abc" lands on the smallest
    // count. "25/12/20" is read as 2020. "pronto" lands on the earliest date. A cancelled box or
    // no match leaves GARCIA HNOS current.
    const Caso casos[] = {
        {"text with an apostrophe", 0, QString("o'brien"), "O'BRIEN S.A."},
        {"text between rows", 0, QString("p"), "ZAPATA"},
        {"text, box cancelled", 0, std::nullopt, "GARCIA HNOS"},
        {"number with trailing text", 2, QString("7 cuotas"), "ZAPATA"},
        {"number, no number typed", 2, QString("abc"), "O'BRIEN S.A."},
        {"date", 1, QString("10/01/2021"), "GARCIA HNOS"},
        {"date, two-digit year", 1, QString("25/12/20"), "O'BRIEN S.A."},
        {"date, not a date", 1, QString("pronto"), "ZAPATA"},
        {"nothing at or after", 0, QString("zz"), "GARCIA HNOS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Queues the typed answer for the next input box; nullopt means the box was cancelled.
        services.dialogs.type(c.respuesta);
        auto f = navegador(0);
        services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) {
            // Starting on row 1 (GARCIA HNOS) makes a real move visible, and the same company is
            // expected when nothing moves.
            irACelda(grilla(form), 1, c.col);
            QTest::keyClick(grilla(form)->view(), Qt::Key_F3);
            EXPECT_EQ(empresaActual(form), c.empresa);
            // The searched column stays current after the sort.
            EXPECT_EQ(grilla(form)->Col(), c.col);
            form.Unload();
        });
        f->Show(platform::vbModal);
    }
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
    // Every input box is recorded; the first one shows the prompt and title every search uses.
    ASSERT_FALSE(services.dialogs.inputs().isEmpty());
    EXPECT_EQ(services.dialogs.inputs()[0].text, "Ingrese el Argumento de Busqueda: ");
    EXPECT_EQ(services.dialogs.inputs()[0].title, "Busqueda rapida.");
}

TEST_F(BrowserTest, PickModePutsTheFirstColumnIntoTheCallersBox)
{
    QLineEdit caja;
    auto f = navegador(1);
    f->LK_Objeto = &caja;
    // Mode 1 copies the clicked row's first column into LK_Objeto even though column 3 was
    // clicked, then closes the form without touching the caller.
    services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) { dobleClic(grilla(form), 1, 3); });
    f->Show(platform::vbModal);
    EXPECT_EQ(caja.text(), "GARCIA HNOS");
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_EQ(llamador->RecordSource(), kConsultaLlamador);

    auto sinCaja = navegador(1);
    // With no box set, a double-click still closes the form.
    services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) { dobleClic(grilla(form), 0, 0); });
    sinCaja->Show(platform::vbModal);
    EXPECT_FALSE(sinCaja->IsLoaded());
}

TEST_F(BrowserTest, SelectionModeEnterSwitchesOnlyTheFlagColumns)
{
    // Two materials are added, so row 1 is L-002.
    for (const char* codigo : {"L-001", "L-002"})
        agregar(GL_DBPrincipal, "DMaterial", {{"DMAT_CODMAT", codigo}, {"DMAT_TITULO", "Titulo"}});
    auto f = std::make_unique<FrmLibGlobal>();
    f->LK_Tabla = "DMaterial";
    f->LK_Caption = "Catalogo de Materiales ";
    f->LK_Modo = 2;
    // With this setting, column 4 of the grid is locked.
    f->LK_LocCols = 4;
    f->LK_DtCtrl = llamador.get();
    f->LK_SelFields = "DMAT_CODMAT,DMAT_TITULO,DMAT_AUTOR,DMAT_EDITOR,DMAT_GENERO,DMAT_SELIMP";
    f->LK_TitCols << "Cod.Material" << "Titulo" << "Autor/Director/Interprete" << "Editor" << "Genero" << "Sel.Impre.";
    auto marcados = [] { return contar(GL_DBPrincipal, "Select * From DMaterial Where DMAT_SELIMP = True"); };
    services.dialogs.onModal("FrmLibGlobal", [&](platform::Form& form) {
        platform::DBGrid* g = grilla(form);
        EXPECT_EQ(g->toolTip(), "<Enter> Cambia (Si/No) - (No/Si)");
        EXPECT_TRUE(g->Columns(4).Locked);
        irACelda(g, 1, 1);
        // Enter on a column that is not a flag changes no record.
        QTest::keyClick(g->view(), Qt::Key_Return);
        EXPECT_EQ(marcados(), 0);
        irACelda(g, 1, 5);
        // Enter on the Sel.Impre. column switches DMAT_SELIMP for L-002 only and repaints the cell
        // as "Sí".
        QTest::keyClick(g->view(), Qt::Key_Return);
        EXPECT_EQ(contar(GL_DBPrincipal, "Select * From DMaterial Where DMAT_SELIMP = True And DMAT_CODMAT = 'L-002'"), 1);
        EXPECT_EQ(g->CellText(1, 5), "Sí");
        dobleClic(g, 0, 5); // a double-click does nothing here
        EXPECT_TRUE(form.IsLoaded());
        EXPECT_EQ(marcados(), 1);
        irACelda(g, 1, 5);
        // A second Enter on the same cell clears the flag again.
        QTest::keyClick(g->view(), Qt::Key_Return);
        EXPECT_EQ(marcados(), 0);
        form.Unload();
    });
    f->Show(platform::vbModal);
    // Selection mode never filters the caller.
    EXPECT_EQ(llamador->RecordSource(), kConsultaLlamador);
}

TEST_F(BrowserTest, TheWindowKeepsItsLeastSizeAndLaysTheGridOut)
{
    auto f = navegador(0);
    f->Show();
    // A 15-twip margin either way allows for rounding between twips and pixels.
    auto cerca = [](int twips, int esperado) { return std::abs(twips - esperado) <= 15; };
    // Shown without a modal loop, the form opens at 11700 × 6700 twips, with the grid at 11600 ×
    // 5600 and Frame1 at 5920 from the top.
    EXPECT_TRUE(cerca(f->Width(), 11700)) << f->Width();
    EXPECT_TRUE(cerca(f->Height(), 6700)) << f->Height();
    platform::DBGrid* g = grilla(*f);
    EXPECT_TRUE(cerca(platform::toTwips(g->width()), 11600)) << platform::toTwips(g->width());
    EXPECT_TRUE(cerca(platform::toTwips(g->height()), 5600)) << platform::toTwips(g->height());
    auto* marco = platform::control<QWidget>(*f, "Frame1");
    EXPECT_TRUE(cerca(platform::toTwips(marco->y()), 5520 + 400)) << platform::toTwips(marco->y());

    // A request to shrink to 3000 × 3000 is undone once events are processed: the form keeps its
    // least size.
    f->Move(0, 600, 3000, 3000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cerca(f->Width(), 11700)) << f->Width();
    EXPECT_TRUE(cerca(f->Height(), 6700)) << f->Height();

    // Salir follows every change of width since the designed 11580 twips.
    f->Move(0, 600, 14000, 8000);
    QCoreApplication::processEvents();
    // The grid widens by the same 2300 twips as the form: 11600 + 2300 = 13900.
    EXPECT_TRUE(cerca(platform::toTwips(g->width()), 13900));
    auto* salir = platform::control<QWidget>(*f, "CmdSalir");
    // Salir moves right by 14000 − 11580 = 2420 twips, to 12620.
    EXPECT_TRUE(cerca(platform::toTwips(salir->x()), 10200 + 14000 - 11580)) << platform::toTwips(salir->x());
    // Back at the designed size, the window is captured as an image into the captures folder.
    f->Move(0, 600, 11700, 6700);
    QCoreApplication::processEvents();
    f->window()->grab().save(carpetaCapturas() + "/navegador.png");
    f->Unload();
}
