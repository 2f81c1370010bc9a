// What the administration reaches outside the movement: unlinking and
// following a link to the contact, the due-item note, the export, the
// summaries opened with the form's parameters, and the lookup editors.
#include "summary_fixture.h"
#include "frame/ModMenus.h"
#include "shared/FrmLibTablas.h"

#include <map>
#include <memory>

namespace {

// A window of a subsystem that is not part of these tests, counting how
// often it is shown.
class Suplente : public platform::Form {
public:
    // Each Suplente is owned by the fixture's map and handed out by its registered factory, so
    // every open of that form name reaches this same object.
    explicit Suplente(const QString& nombre) : platform::Form(nombre) {}
    // Counts the times this window was loaded; the tests read it as 0 or 1 to tell whether the
    // administration opened the window at all.
    int mostrada = 0;

protected:
    void Form_Load() override { ++mostrada; }
};

class Enlaces : public SummaryTest {
protected:
    // The base teardown runs first, while the Suplente objects still exist. Then each factory is
    // emptied before the map is cleared. Destroying the forms before emptying the factories would
    // leave a factory returning a destroyed object.
    void TearDown() override
    {
        SummaryTest::TearDown();
        for (const auto& [nombre, form] : suplentes)
            registerFormFactory(nombre, {});
        suplentes.clear();
    }
    // A second call with the same name replaces and destroys the earlier window, so it must not be
    // made while a reference to that window is still in use. The returned reference stays valid
    // until TearDown.
    Suplente& suplente(const QString& nombre)
    {
        auto form = std::make_unique<Suplente>(nombre);
        Suplente& ref = *form;
        suplentes[nombre] = std::move(form);
        // The factory captures only the raw pointer and does not own the window; the map keeps it
        // alive. The factory returns that same pointer on every call, so mostrada adds up across
        // opens.
        platform::Form* p = &ref;
        registerFormFactory(nombre, [p] { return p; });
        return ref;
    }
    // The notes the sticky-note procedure was given.
    QStringList notas;
    // Must be called before the action that creates notes. Each note appends its first argument as
    // text, and the call returns an empty QVariant.
    void capturarNotas()
    {
        registerFrameProcedure(QStringLiteral("CrearRecordatorio"), [this](const QVariantList& args) {
            notas << args.value(0).toString();
            return QVariant();
        });
    }
    // Owns the windows, keyed by the form name they were registered under.
    std::map<QString, std::unique_ptr<Suplente>> suplentes;
};

// Edition item 13 clears the link but keeps DADM_IDAPLICA, and it asks no question. After that,
// IrAContactos finds no contact to go to. It closes the administration without loading the
// contacts window or changing the category.
TEST_F(Enlaces, UnlinkingKeepsTheCategoryAndThenGoingToTheContactOnlyCloses)
{
    insertar({{hoy(), "EDENOR", 10000, 0, "S", "", "NC", "ID00003", "TRABAJO"}});
    Suplente& contactos = suplente("FrmAdmCnt");
    FrmAdmAdmForm& f = abrir();
    EXPECT_EQ(etiqueta("LblIdCnt"), "ID00003");

    EjecutarMenuMDI("MnuEdicion", 13);
    EXPECT_EQ(columna("DADM_VINCULO"), QStringList{""});
    EXPECT_EQ(columna("DADM_IDAPLICA"), QStringList{"TRABAJO"});
    EXPECT_EQ(etiqueta("LblIdCnt"), "");
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty()) << "no question";

    f.IrAContactos();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(contactos.mostrada, 0);
    EXPECT_EQ(GL_Categoria, "GENERAL");
}

// Edition item 14 switches GL_Categoria to the linked category and hands the contact and category
// to the contacts window as properties. It then closes the administration. It does this only once
// that category's database file exists.
TEST_F(Enlaces, FollowingALinkOpensTheContactInItsOwnCategory)
{
    insertar({{hoy(), "EDENOR", 10000, 0, "S", "", "NC", "ID00012", "TRABAJO"}});
    Suplente& contactos = suplente("FrmAdmCnt");
    FrmAdmAdmForm& f = abrir();
    // While the category is gone: said, and nothing else changes.
    fakes.dialogs.answer(platform::vbOK);
    EjecutarMenuMDI("MnuEdicion", 14);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Error al Obtener una Categoría....");
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(GL_Categoria, "GENERAL");
    EXPECT_EQ(contactos.mostrada, 0);

    // QFile::copy refuses to overwrite, so this ASSERT also stops the test if a Trabajo.mdb is
    // already in the folder.
    ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Trabajo.mdb"));
    EjecutarMenuMDI("MnuEdicion", 14);
    EXPECT_EQ(GL_Categoria, "TRABAJO");
    EXPECT_EQ(contactos.mostrada, 1);
    EXPECT_EQ(contactos.property("LK_Contacto").toString(), "ID00012");
    EXPECT_EQ(contactos.property("LK_IdIni").toString(), "TRABAJO");
    EXPECT_FALSE(f.IsLoaded());
}

// The category label opens the contacts window with the current category and leaves the
// administration open. With no link, the link label closes the administration instead.
TEST_F(Enlaces, TheCategoryLabelOpensTheContactsAndTheEmptyLinkLabelCloses)
{
    insertar({{hoy(), "EDENOR"}});
    Suplente& contactos = suplente("FrmAdmCnt");
    FrmAdmAdmForm& f = abrir();
    QTest::mouseClick(ctl<QLabel>("LblAplica"), Qt::LeftButton);
    EXPECT_EQ(contactos.mostrada, 1);
    EXPECT_EQ(contactos.property("LK_IdIni").toString(), "GENERAL");
    EXPECT_TRUE(f.IsLoaded()) << "the administration stays open";
    // Unloading the contacts window first means that a new load would raise mostrada to 2. It
    // staying at 1 shows the empty link label opened nothing.
    contactos.Unload();

    // Gives the administration back the focus after the contacts window.
    f.SetFocus();
    QTest::mouseClick(ctl<QLabel>("LblIdCnt"), Qt::LeftButton);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(contactos.mostrada, 1);
}

// Each note is date, company, Pagar for S or Cobrar for E, and the amount owed minus the amount
// settled, joined by CRLF. For example, CLUB owes 20,50 and has settled 25,75, giving -5,25$.
// EDENOR owes 150 and has settled 40, giving 110$.
TEST_F(Enlaces, TheNoteHoldsTheDueDateCompanyWhatToDoAndWhatIsOpen)
{
    LocaleScope locale(comaDecimal());
    capturarNotas();
    insertar({{hoy(), "EDENOR", 15000, 4000, "S", "", "CP"},
              {hoy().addDays(1), "INQUILINO", 50000, 50000, "E", "", "CT"},
              {hoy().addDays(2), "CLUB", 2050, 2575, "S", "", "CE"}});
    FrmAdmAdmForm& f = abrir();
    // The next-movement click is skipped after the third note, so it never steps past the last
    // row.
    for (int i = 0; i < 3; ++i) {
        EjecutarMenuMDI("MnuEdicion", 16);
        if (i < 2)
            f.CmdSig_Click();
    }
    EXPECT_EQ(notas, (QStringList{"15/03/2024\r\nEDENOR\r\nPagar\r\n110$", "16/03/2024\r\nINQUILINO\r\nCobrar\r\n0$",
                                  "17/03/2024\r\nCLUB\r\nPagar\r\n-5,25$"}));
}

TEST_F(Enlaces, TheExportHidesTheListAndShowsItAgainEvenWhenItFails)
{
    insertar({{hoy(), "EDENOR"}});
    // Starts true so the test fails if the export procedure is never called.
    bool visibleDurante = true;
    // The procedure throws after checking that the grid is hidden and Label39 is shown. This
    // exercises the path where the export fails.
    registerFrameProcedure(QStringLiteral("PasarDatosExcel"), [&](const QVariantList&) -> QVariant {
        visibleDurante = ctl<QWidget>("DBGrid0")->isVisible();
        EXPECT_TRUE(ctl<QLabel>("Label39")->isVisible());
        throw std::runtime_error("sin Excel");
    });
    abrir();
    // A nonzero book number before the export; after the failure the form has reset it to 0.
    GL_LibroExcel = 3;
    EjecutarMenuMDI("MnuHerr", 5);
    EXPECT_FALSE(visibleDurante);
    EXPECT_TRUE(ctl<QWidget>("DBGrid0")->isVisible());
    EXPECT_EQ(GL_LibroExcel, 0);
}

// The summaries take the company and the form's LK_ date range and option indices. Double-clicking
// the grid passes the current company. The toolbar and the utilities menu pass whatever the
// company box holds.
TEST_F(Enlaces, TheSummariesOpenWithTheCompanyAndTheFormsParameters)
{
    insertar({{hoy(), "ACME"}});
    FrmAdmAdmForm& f = abrir();
    f.LK_FecDesde = QDate(2023, 7, 1);
    f.LK_FecHasta = QDate(2023, 9, 30);
    f.LK_OptFDef = 0;
    f.LK_OptEDef = 2;

    // The grid's double click: the selection of the current company.
    f.DBGrid0_DblClick();
    FrmAdmXEmpForm& s = FrmAdmXEmp();
    // Waits up to 2 s for the summary to become active. The ASSERT stops the test there rather
    // than reading the widgets of a window that never showed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window(), 2000));
    EXPECT_EQ(filtro(s, "CmbEmpresa")->currentText(), "ACME");
    EXPECT_EQ(de<platform::DatePicker>(s, "CmbFDesde")->date(), QDate(2023, 7, 1));
    EXPECT_EQ(de<platform::DatePicker>(s, "CmbFHasta")->date(), QDate(2023, 9, 30));
    // The option indices follow LK_OptFDef = 0 and LK_OptEDef = 2.
    EXPECT_TRUE(de<QRadioButton>(s, "OptSelFec(0)")->isChecked());
    EXPECT_TRUE(de<QRadioButton>(s, "OptSelEst(2)")->isChecked());
    s.Unload();

    // The toolbar's buttons: with an empty company box, no company.
    f.SetFocus();
    // An empty company box gives the comparison an empty company filter, not the current
    // movement's company.
    combo("CmbEmpresa")->setEditText(QString());
    f.TBar_ButtonClick(12);
    FrmAdmCIGForm& c = FrmAdmCIG();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.window(), 2000));
    EXPECT_EQ(filtro(c, "CmbEmpresa")->currentText(), "");
    EXPECT_EQ(c.LK_FecHasta, QDate(2023, 9, 30));
    EXPECT_EQ(c.LK_OptEDef, 2);
    c.Unload();

    f.SetFocus();
    EjecutarMenuMDI("MnuUtilidades", 3);
    FrmAdmXMesForm& m = FrmAdmXMes();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.window(), 2000));
    EXPECT_TRUE(de<QRadioButton>(m, "Opcion(2)")->isChecked()) << "the status is the grid shown";
}

// The company list is read when a movement is opened. A company added in the editor therefore
// shows only from the next Crear, and a deleted one is dropped at that point.
TEST_F(Enlaces, ACompanyAddedInTheEditorIsOfferedFromTheNextEdit)
{
    insertar({{hoy(), "EDENOR"}});
    // Inserted before the form opens, so the first Crear lists it.
    base().execute("INSERT INTO TEmpresas (TEMP_EMPRESA) VALUES ('VIEJA')");
    // Runs while the editor is modal. Hide ends the modal state and returns control to
    // TBarTablas_ButtonClick.
    fakes.dialogs.onModal("FrmLibTablas", [&](platform::Form& d) {
        auto& editor = static_cast<FrmLibTablas&>(d);
        EXPECT_EQ(editor.LK_Titulo, "TABLA DE EMPRESAS");
        EXPECT_EQ(editor.LK_Tabla, "TEmpresas");
        EXPECT_EQ(editor.LK_TitCols, (QStringList{"Nombre", "Rubro/Denominacion"}));
        EXPECT_FALSE(MDITalven().Menus()->title(2)->isVisible()) << "no Edicion while the editor is open";
        // The user adds one and deletes another meanwhile.
        base().execute("INSERT INTO TEmpresas (TEMP_EMPRESA) VALUES ('NUEVA')");
        base().execute("DELETE FROM TEmpresas WHERE TEMP_EMPRESA = 'VIEJA'");
        d.Hide();
    });
    FrmAdmAdmForm& f = abrir();
    f.Crear(); // the list as it was
    EXPECT_GE(combo("CmbEmpresa")->findText("VIEJA"), 0);
    f.CmdCancel_Click();

    f.TBarTablas_ButtonClick(1);
    EXPECT_EQ(fakes.dialogs.modalForms(), QStringList{"FrmLibTablas"});
    // The Edicion menu is hidden only while the editor is open, and the form returns to navigation
    // afterwards.
    EXPECT_TRUE(MDITalven().Menus()->title(2)->isVisible());
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    f.Crear();
    EXPECT_GE(combo("CmbEmpresa")->findText("NUEVA"), 0);
    EXPECT_LT(combo("CmbEmpresa")->findText("VIEJA"), 0);
    f.CmdCancel_Click();
}

TEST_F(Enlaces, EachLookupEditorNamesItsTableAndColumns)
{
    insertar({{hoy(), "EDENOR"}});
    QStringList vistos;
    fakes.dialogs.onModal("FrmLibTablas", [&](platform::Form& d) {
        auto& editor = static_cast<FrmLibTablas&>(d);
        // Records one entry per editor as title|table|columns, so a wrong order or a repeated
        // table shows in the comparison.
        vistos << editor.LK_Titulo + "|" + editor.LK_Tabla + "|" + editor.LK_TitCols.join(",");
        d.Hide();
    });
    FrmAdmAdmForm& f = abrir();
    // Buttons 2 to 4 open the payment-form, document-type and bank editors, in that order.
    for (int boton = 2; boton <= 4; ++boton)
        f.TBarTablas_ButtonClick(boton);
    EXPECT_EQ(vistos, (QStringList{"TABLA DE F.DE PAGO/COBRO|TFOPA|Denominacion",
                                   "TABLA DE TIPOS DE DOCUMENTO|TTipoDoc|Codigo,Denominacion",
                                   "TABLA DE BANCOS|TBancos|Codigo,Nro.Suc.,Nombre Banco,Nombre Sucursal,T.Cuenta,"
                                   "Nro.Cuenta,Nro.CBU"}));
}

TEST_F(Enlaces, TheToolsOpenTheirWindows)
{
    insertar({{hoy(), "EDENOR"}});
    Suplente& numeros = suplente("FrmNrosUtiles");
    Suplente& avisos = suplente("FrmAvisarHoy");
    Suplente& sitios = suplente("FrmIconWeb");
    Suplente& copia = suplente("FrmCopiaBase");
    bool abiertoDuranteCopia = true;
    // Records whether the administration was still loaded while the backup window was modal.
    fakes.dialogs.onModal("FrmCopiaBase", [&](platform::Form& d) {
        abiertoDuranteCopia = FrmAdmAdm().IsLoaded();
        d.Hide();
    });
    abrir();
    EjecutarMenuMDI("MnuHerr", 3);
    EXPECT_EQ(numeros.mostrada, 1);
    // Panel 1 of the status bar names the tool and the category.
    EXPECT_EQ(ctl<platform::StatusBar>("StBar")->PanelText(1), "Numeros Utiles GENERAL");
    EjecutarMenuMDI("MnuHerr", 9);
    EXPECT_EQ(avisos.mostrada, 1);
    // The notices window is given the database name and the category as properties.
    EXPECT_EQ(avisos.property("LK_DataBase").toString(), "DBTalven15");
    EXPECT_EQ(avisos.property("LK_IdAplica").toString(), "GENERAL");
    EjecutarMenuMDI("MnuHerr", 7);
    EXPECT_EQ(sitios.mostrada, 1);
    EjecutarMenuMDI("MnuHerr", 6);
    EXPECT_EQ(copia.mostrada, 1);
    EXPECT_EQ(fakes.dialogs.modalForms(), QStringList{"FrmCopiaBase"});
    // The backup works with this form closed, so none of its data sources
    // holds a database open; the form is opened afresh afterwards.
    EXPECT_FALSE(abiertoDuranteCopia);
    EXPECT_TRUE(FrmAdmAdm().IsLoaded());
    EXPECT_EQ(ctl<platform::StatusBar>("StBar")->PanelText(1), "Navegando en Administracion");
}

} // namespace
