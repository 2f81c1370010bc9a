// The lookup-table editor driven through its grid: add, change, refuse and
// delete rows, sort by a title, titles and sizes.
#include "dialogs_fixture.h"
#include "shared/FrmLibTablas.h"

#include <QPushButton>
#include <memory>

namespace {

// Each test registers a handler with services.dialogs.onModal before calling Show(vbModal). The
// handler drives the form while it is modal, and Show returns only after the form is closed inside
// it.
class LookupEditorTest : public DialogsFixture {
protected:
    // Builds the editor without loading it. The table name, the grid title and the column titles
    // are set before Show, so they are in place when the dialog opens.
    std::unique_ptr<FrmLibTablas> editor(const QString& tablaNombre, const QString& titulo, const QStringList& columnas)
    {
        auto f = std::make_unique<FrmLibTablas>();
        f->LK_Tabla = tablaNombre;
        f->LK_Titulo = titulo;
        f->LK_TitCols = columnas;
        return f;
    }
    // Controls are found by their names on the form, so renaming a control there breaks these
    // lookups.
    static platform::DBGrid* grilla(platform::Form& f) { return platform::control<platform::DBGrid>(f, "DBGrid0"); }
    static platform::DataControl* tabla(platform::Form& f) { return platform::control<platform::DataControl>(f, "DtTabla"); }
    // A real mouse click, so the button runs the same handlers it runs for a user.
    static void clic(platform::Form& f, const char* boton) { QTest::mouseClick(platform::control<QPushButton>(f, boton), Qt::LeftButton); }

    // Reads TGenero straight from the database in name order. The checks therefore see what
    // reached the table, not what the grid shows, and do not depend on the order rows were added.
    static QStringList generos()
    {
        QStringList nombres;
        db::Recordset rs = GL_DBPrincipal.openRecordset("Select * From TGenero Order by TGEN_GENERO");
        for (; !rs.Eof(); rs.MoveNext())
            nombres << rs.Fields(0).Value().toString();
        return nombres;
    }
    // Seeds the table before the editor opens, one row per name.
    void conGeneros(const QStringList& nombres)
    {
        for (const QString& n : nombres)
            agregar(GL_DBPrincipal, "TGenero", {{"TGEN_GENERO", n}});
    }
};

} // namespace

TEST_F(LookupEditorTest, ShowsTheTableWithItsTitlesWidthsAndPosition)
{
    agregar(GL_DBPrincipal, "TBancos", {{"TBCO_CODBCO", "011"}, {"TBCO_NOMBCO", "NACION"}});
    auto f = editor("TBancos", "TABLA DE BANCOS",
                    {"Codigo", "Nro.Suc.", "Nombre Banco", "Nombre Sucursal", "T.Cuenta", "Nro.Cuenta", "Nro.CBU"});
    services.dialogs.onModal("FrmLibTablas", [&](platform::Form& form) {
        platform::DBGrid* g = grilla(form);
        // The form caption is fixed; the grid caption comes from LK_Titulo.
        EXPECT_EQ(form.Caption(), "Tablas Especiales.");
        EXPECT_EQ(g->Caption(), "TABLA DE BANCOS");
        ASSERT_EQ(g->ColumnCount(), 7);
        const QStringList titulos = {"Codigo", "Nro.Suc.", "Nombre Banco", "Nombre Sucursal", "T.Cuenta", "Nro.Cuenta", "Nro.CBU"};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(g->Columns(i).Caption, titulos[i]);
        // Text sizes 8, 5, 20, 30, 10, 20, 25 at 150 twips a character, held to 900..2500.
        const int anchos[] = {1200, 900, 2500, 2500, 1500, 2500, 2500};
        // For example, 8 characters give 1200. 5 give 750, raised to 900. 20 give 3000, cut to
        // 2500. 10 give 1500.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(g->Columns(i).Width, anchos[i]) << "column " << i;
        // The record counter reads position, then count, so the single bank row gives "<1> DE
        // <1>".
        EXPECT_EQ(tabla(form)->Caption(), "<1> DE <1> Registros.");
        clic(form, "CmdAceptar");
    });
    f->Show(platform::vbModal);
    // Aceptar unloaded the form, so once Show returns the form is no longer loaded.
    EXPECT_FALSE(f->IsLoaded());

    // Fewer titles than fields: the rest keep the field's name.
    auto empresas = editor("TEmpresas", "TABLA DE EMPRESAS", {"Nombre"});
    services.dialogs.onModal("FrmLibTablas", [&](platform::Form& form) {
        EXPECT_EQ(grilla(form)->Columns(0).Caption, "Nombre");
        // The second field has no title of its own, so its column keeps the field name.
        EXPECT_EQ(grilla(form)->Columns(1).Caption, "TEMP_RUBRO");
        // An empty table shows zero for both the position and the count.
        EXPECT_EQ(tabla(form)->Caption(), "<0> DE <0> Registros.");
        clic(form, "CmdAceptar");
    });
    empresas->Show(platform::vbModal);
}

TEST_F(LookupEditorTest, AddsChangesAndDeletesRows)
{
    conGeneros({"DRAMA", "COMEDIA"});
    auto f = editor("TGenero", "GENEROS", {"Denominacion"});
    services.dialogs.onModal("FrmLibTablas", [&](platform::Form& form) {
        platform::DBGrid* g = grilla(form);
        EXPECT_EQ(g->Columns(0).Caption, "Denominacion");
        escribir(g, 2, 0, "TERROR"); // the new-row line
        // Moving to another row is what makes the grid save the row just typed, so the table is
        // read only after it.
        irACelda(g, 0, 0);
        // The list comes back sorted, so TERROR lands last whatever its place in the grid.
        EXPECT_EQ(generos(), (QStringList{"COMEDIA", "DRAMA", "TERROR"}));
        escribir(g, 1, 0, "POLICIAL"); // COMEDIA, second in the table
        irACelda(g, 0, 0);
        // The change replaced COMEDIA in place; no extra row was added.
        EXPECT_EQ(generos(), (QStringList{"DRAMA", "POLICIAL", "TERROR"}));
        irACelda(g, 0, 0);
        // The whole row is selected so that Delete removes the record rather than clearing a cell.
        // Row 0 holds DRAMA, and no confirmation box has to be answered.
        g->view()->selectRow(0);
        QTest::keyClick(g->view(), Qt::Key_Delete);
        EXPECT_EQ(generos(), (QStringList{"POLICIAL", "TERROR"}));
        // The last grid row is the new-row line. Its text stays in the open editor and is not yet
        // in the row.
        escribir(g, g->view()->model()->rowCount() - 1, 0, "WESTERN", true);
        clic(form, "CmdAceptar"); // keeps the row being typed
    });
    f->Show(platform::vbModal);
    EXPECT_FALSE(f->IsLoaded());
    // WESTERN reached the table even though its editor was never closed.
    EXPECT_EQ(generos(), (QStringList{"POLICIAL", "TERROR", "WESTERN"}));
    // None of these steps raised a message box.
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
}

TEST_F(LookupEditorTest, ARowTheTableRefusesIsReportedAndStaysToBeMendedOrGivenUp)
{
    conGeneros({"DRAMA"});
    struct Caso {
        const char* caso;
        QString valor;
        QString mensaje;
    };
    // "drama" differs from the stored DRAMA only in letter case, yet the table refuses it as a
    // duplicate. Thirty-one X's are more than the field takes.
    const Caso casos[] = {
        {"duplicate", "drama",
         "ERROR: el Registro de GENEROS ingresado ya existe en la Base.\r\nVerifique los Datos Ingresados."},
        {"too long", QString(31, QChar('X')),
         "ERROR GENERAL: Se produjeron errores al actualizar el Registro de GENEROS\r\n"
         "Vea por ejemplo: Nombres, Fechas, Horas, Numeros, etc., o repita la operacion en otro momento."},
    };
    // Each case opens a fresh editor on the same table. antes marks where that case's own messages
    // start in the shared list.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const int antes = services.dialogs.messages().size();
        // Two OK answers are queued: one for the box raised on leaving the row, and one for the
        // box raised when Aceptar tries the row again.
        services.dialogs.answer(platform::vbOK);
        services.dialogs.answer(platform::vbOK);
        auto f = editor("TGenero", "GENEROS", {"Denominacion"});
        services.dialogs.onModal("FrmLibTablas", [&](platform::Form& form) {
            platform::DBGrid* g = grilla(form);
            // Row 1 is the new-row line under DRAMA.
            escribir(g, 1, 0, c.valor);
            irACelda(g, 0, 0);
            // Lets queued events from the row change run before the state is checked.
            QCoreApplication::processEvents();
            EXPECT_EQ(tabla(form)->EditMode(), db::Recordset::EditAdd); // still being added
            // The refused row stays current and in add mode, so the user can mend it.
            EXPECT_EQ(g->view()->currentIndex().row(), 1);
            clic(form, "CmdAceptar"); // refused again: the window stays
            EXPECT_TRUE(form.IsLoaded());
            // Cancelar drops the pending new row, and the window stays open.
            clic(form, "CmdCancel");
            EXPECT_EQ(tabla(form)->EditMode(), db::Recordset::EditNone);
            EXPECT_TRUE(form.IsLoaded());
            // With nothing pending, Aceptar now closes the window.
            clic(form, "CmdAceptar");
        });
        f->Show(platform::vbModal);
        EXPECT_FALSE(f->IsLoaded());
        EXPECT_EQ(generos(), QStringList{"DRAMA"});
        const auto& mensajes = services.dialogs.messages();
        // Exactly two boxes were raised, and both carry the same text.
        ASSERT_EQ(mensajes.size(), antes + 2);
        EXPECT_EQ(mensajes[antes].text, c.mensaje);
        EXPECT_EQ(mensajes[antes + 1].text, c.mensaje);
    }
    // This is the title of the first box of the first case.
    EXPECT_EQ(services.dialogs.messages()[0].title, "Error al Modificar la Base....");
}

TEST_F(LookupEditorTest, CancelarDiscardsAHalfTypedRowAndKeepsTheWindow)
{
    conGeneros({"DRAMA"});
    auto f = editor("TGenero", "GENEROS", {"Denominacion"});
    services.dialogs.onModal("FrmLibTablas", [&](platform::Form& form) {
        // Because the editor is left open, the typed text never reaches the row before Cancelar.
        escribir(grilla(form), 1, 0, "MUSICAL", true);
        clic(form, "CmdCancel");
        EXPECT_TRUE(form.IsLoaded());
        clic(form, "CmdAceptar");
    });
    f->Show(platform::vbModal);
    // MUSICAL was not saved.
    EXPECT_EQ(generos(), QStringList{"DRAMA"});
}

TEST_F(LookupEditorTest, ATitleClickSortsByItsFieldAndKeepsTheTitles)
{
    // Rows are added out of both number order and name order, so either sort shows.
    agregar(GL_DBPrincipal, "TCanales", {{"TCAN_NUMCAN", 13}, {"TCAN_NOMCAN", "ARTEAR"}});
    agregar(GL_DBPrincipal, "TCanales", {{"TCAN_NUMCAN", 2}, {"TCAN_NOMCAN", "TELEFE"}});
    agregar(GL_DBPrincipal, "TCanales", {{"TCAN_NUMCAN", 7}, {"TCAN_NOMCAN", "PUBLICA"}});
    auto f = editor("TCanales", "CANALES DE TV.", {"# Canal", "Nombre"});
    services.dialogs.onModal("FrmLibTablas", [&](platform::Form& form) {
        platform::DBGrid* g = grilla(form);
        // Clicking the second title re-queries the table ordered by that column's field, giving
        // ARTEAR, PUBLICA, TELEFE.
        clicEnTitulo(g, 1);
        EXPECT_EQ(tabla(form)->RecordSource(), "Select * From TCanales Order by TCAN_NOMCAN");
        EXPECT_EQ(g->CellText(0, 1), "ARTEAR");
        EXPECT_EQ(g->CellText(1, 1), "PUBLICA");
        // Sorting by the number puts 2 first; a text sort would put 13 before 2.
        clicEnTitulo(g, 0);
        EXPECT_EQ(g->CellText(0, 0), "2");
        // After the re-query the columns show their titles again rather than the field names.
        EXPECT_EQ(g->Columns(0).Caption, "# Canal");
        EXPECT_EQ(g->Columns(1).Caption, "Nombre");
        EXPECT_EQ(g->Columns(1).Width, 2500);
        // After a sort the first record is current, and the count stays at 3.
        EXPECT_EQ(tabla(form)->Caption(), "<1> DE <3> Registros.");
        clic(form, "CmdAceptar");
    });
    f->Show(platform::vbModal);
}

TEST_F(LookupEditorTest, TheWindowKeepsItsLeastSizeAndTheGridFillsIt)
{
    conGeneros({"DRAMA", "COMEDIA", "TERROR", "WESTERN", "POLICIAL", "MUSICAL", "DOCUMENTAL"});
    auto f = editor("TGenero", "GENEROS", {"Denominacion"});
    f->Show();
    // At 96 dots per inch, 15 twips is one pixel, so each size may be off by one pixel of
    // rounding.
    auto cerca = [](int twips, int esperado) { return std::abs(twips - esperado) <= 15; };
    EXPECT_TRUE(cerca(f->Width(), 4100)) << f->Width();
    EXPECT_TRUE(cerca(f->Height(), 6700)) << f->Height();
    EXPECT_EQ(tabla(*f)->Caption(), "<1> DE <7> Registros.");
    // Asks for a size below the least one. Once events run, the window is back at 4100 by 6700.
    f->Move(0, 600, 3000, 3000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cerca(f->Width(), 4100)) << f->Width();
    EXPECT_TRUE(cerca(f->Height(), 6700)) << f->Height();
    platform::DBGrid* g = grilla(*f);
    // The grid takes up 4000 by 5000 twips of the window.
    EXPECT_TRUE(cerca(platform::toTwips(g->width()), 4000)) << platform::toTwips(g->width());
    EXPECT_TRUE(cerca(platform::toTwips(g->height()), 5000)) << platform::toTwips(g->height());
    // Saves a screenshot in the temp folder for a person to look at.
    f->window()->grab().save(carpetaCapturas() + "/editor_tablas.png");
    // The form was shown without vbModal, so it is unloaded by hand.
    f->Unload();
}
