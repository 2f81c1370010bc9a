// Summary grids: layouts by form name, rows from the current record, bold
// cells, shading, running totals and the monthly control break by company.
#include "grid_forms.h"
#include "support/external_tool.h"
#include "platform/widgets/colors.h"
#include "shared/ModFuncion.h"
#include "shared/ModGrilla.h"
#include "shared/globales.h"
#include "support/db_fixture.h"
#include "support/fake_services.h"

#include <QFile>
#include <QLocale>
#include <memory>

namespace {

QString leerEsquema(const char* archivo)
{
    // An unopenable file yields an empty string, so the database gets no schema.
    QFile f(testing_support::sourcePath(QStringLiteral("data/schema/") + QString::fromLatin1(archivo)));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// "70.00$" in the locale's decimal separator, as the grid shows money.
QString dinero(const char* texto)
{
    // Example: "70.00$" becomes "70,00$" where the decimal point is a comma, so expected texts
    // match the grid under any locale.
    return QString::fromLatin1(texto).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

double numero(const QString& texto)
{
    QString t = texto;
    return t.replace(QLocale().decimalPoint(), QStringLiteral(".")).toDouble();
}

// One DAdmin movement. The type E adds to income, S is an expense, and any other type shows
// amounts but moves no total. A null empresa stores a null company.
struct Movimiento {
    const char* empresa; // nullptr: no company
    const char* tipo;
    double aPagar, pagado;
    QDate vencimiento;
    const char* marca = "NC";
};

class Resumen : public DbFixture {
protected:
    void SetUp() override
    {
        // Each test starts from a new DBTalven15.mdb built from principal.sql.
        DbFixture::SetUp();
        resetGlobals();
        makeDatabase(QStringLiteral("DBTalven15.mdb"), leerEsquema("principal.sql"));
        base = openDatabase(QStringLiteral("DBTalven15.mdb"));
        ASSERT_TRUE(base.isSet());
        // With this base the first shaded row is RGB(235, 250, 250) and the next RGB(230, 245,
        // 245): the band moves 5 per row.
        GL_ColorFila = {240, 255, 255};
    }
    void TearDown() override
    {
        // Forms are unloaded before the global recordset is dropped. Clearing GL_RsDAdmin also
        // keeps it from carrying into the next test.
        for (auto& f : forms)
            f->Unload();
        GL_RsDAdmin = db::Recordset();
    }

    SummaryTestForm& abrir(const char* nombre)
    {
        // unique_ptr keeps each form at a fixed address, so the returned reference stays valid as
        // the vector grows.
        forms.push_back(std::make_unique<SummaryTestForm>(QString::fromLatin1(nombre)));
        forms.back()->Load();
        return *forms.back();
    }

    void agregar(const Movimiento& m)
    {
        // Every movement shares the same document, payment and bank fields. Only company, type,
        // amounts, dates and mark vary.
        db::Recordset rs = base.openRecordset(QStringLiteral("DAdmin"));
        rs.AddNew();
        auto campo = [&](const char* nombre, const db::Variant& v) { rs.Fields(QString::fromLatin1(nombre)).setValue(v); };
        campo("DADM_EMPRESA", m.empresa ? db::Variant(QString::fromUtf8(m.empresa)) : db::Variant::null());
        campo("DADM_TIPOMOV", m.tipo);
        campo("DADM_DOCUM", "F-1");
        campo("DADM_TIPDOC", "FAC");
        campo("DADM_TIPO", "A");
        campo("DADM_FECDOC", m.vencimiento);
        campo("DADM_FECVTO", m.vencimiento);
        campo("DADM_IMPAPAG", db::Variant::currencyFromDouble(m.aPagar));
        campo("DADM_IMPPAGADO", db::Variant::currencyFromDouble(m.pagado));
        campo("DADM_FOPA", "Efectivo");
        campo("DADM_CHEQUE", "123");
        campo("DADM_BANCO", "Banco Sur");
        campo("DADM_MARCA", m.marca);
        rs.Update();
    }

    // What the selection, comparison and materials forms do: clear, lay
    // out, then one call per record with that record current.
    void llenar(SummaryTestForm& form, const QString& control, const QString& fuente)
    {
        // Grids are cleared to the title row and GL_Indice zeroed before the layout, because rows
        // are added after the index.
        form.clearGrids();
        GL_Indice = 0;
        ArmarGrilla(form, 0);
        db::Recordset rs = base.openRecordset(fuente);
        // The control must hold the recordset before any row is added. The tests move rs and each
        // call sees the new record, so the two share a position.
        form.data(control)->setRecordset(rs);
        for (; !rs.Eof(); rs.MoveNext())
            AgregarFilaGrilla(form, 0);
    }

    // What the monthly form does: N months back from the clock's month,
    // a walk of the movements in company order, the last row closed.
    void llenarMensual(SummaryTestForm& form, qint16 meses)
    {
        // The months end at the fake clock's month, so a test moves them by setting the clock.
        GL_CantMeses = meses;
        GL_MesHoy = qint16(fakes.clock.now().date().month());
        form.clearGrids();
        GL_Indice = 0;
        ArmarGrilla(form, 0);
        // An empty break key means the first record starts a company row.
        GL_EmpresaCorte.clear();
        // Company order is what makes the break work: a row is written when the company changes.
        GL_RsDAdmin = base.openRecordset(QStringLiteral("Select * From DAdmin Order by DADM_EMPRESA"));
        for (; !GL_RsDAdmin.Eof(); GL_RsDAdmin.MoveNext())
            AgregarFilaGrilla(form, 0);
        // No change follows the last company, so its row is written here.
        CerrarFilaEmpresa(form);
    }

    bool negrita(platform::FlexGrid* g, int r, int c)
    {
        g->setRow(r);
        g->setCol(c);
        return g->CellFontBold();
    }
    int fondo(platform::FlexGrid* g, int r, int c)
    {
        g->setRow(r);
        g->setCol(c);
        return g->CellBackColor();
    }
    QStringList fila(platform::FlexGrid* g, int r)
    {
        QStringList t;
        for (int c = 0; c < g->Cols(); ++c)
            t << g->TextMatrix(r, c);
        return t;
    }

    testing_support::FakeServices fakes;
    db::Database base;
    std::vector<std::unique_ptr<SummaryTestForm>> forms;
};

// Column widths are in twips, and each form name picks its own titles and widths.
TEST_F(Resumen, LayoutsByFormName)
{
    struct Caso {
        const char* form;
        int cols;
        QStringList titulos;
        QList<int> anchos;
    } casos[] = {
        {"FrmAdmXEmp", 14,
         {"Empresa/Concepto", "TM.", "Doc./Conc.", "TD.", "T.", "Fec.Doc.", "Fec.Vto.", "Importe", "Imp.Cancelado",
          "Fec.Canc.", "F.de Pago/Cobro", "Cheque", "Banco", "M."},
         {1550, 400, 1200, 500, 400, 1000, 1200, 1200, 1200, 1000, 1500, 1200, 1200, 400}},
        {"FrmAdmCIG", 12,
         {"Empresa/Concepto", "TM.", "N.Docum.", "TD.", "T.", "Fec.Doc.", "Fec.Vto.", "Ingresos", "Ingr.Canc.",
          "Egresos", "Egrs.Canc.", "M."},
         {1600, 400, 900, 500, 400, 1000, 1200, 1200, 1200, 1200, 1200, 400}},
        {"FrmMatXMat", 8,
         {"Codigo", "Titulo o Denominacion", "Tipo Material", "Autor/Director/Interprete", "Editor", "Genero",
          "Cant.", "Contenido."},
         {1100, 3100, 1000, 1900, 1900, 1900, 500, 3500}},
        {"FrmSysMail", 3, {"Apellido y Nombre", "Direccion e-mail", "Ident."}, {2350, 2800, 700}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.form);
        SummaryTestForm& f = abrir(k.form);
        f.clearGrids();
        ArmarGrilla(f, 0);
        EXPECT_EQ(f.grid()->Cols(), k.cols);
        EXPECT_EQ(fila(f.grid(), 0), k.titulos);
        QList<int> anchos;
        for (int c = 0; c < k.cols; ++c)
            anchos << f.grid()->ColWidth(c);
        EXPECT_EQ(anchos, k.anchos);
    }
    // The mail form is the last case opened.
    SummaryTestForm& correo = *forms.back();
    EXPECT_EQ(correo.grid(1)->ColWidth(0), 4300) << "the recipients' name column is wider";
    EXPECT_EQ(fila(correo.grid(1), 0), fila(correo.grid(0), 0));
    // forms[0] is FrmAdmXEmp: payment method is left-aligned and the mark is centred.
    EXPECT_EQ(forms[0]->grid()->ColAlignment(10), platform::flexAlignLeftCenter);
    EXPECT_EQ(forms[0]->grid()->ColAlignment(13), platform::flexAlignCenterCenter);
}

TEST_F(Resumen, MonthlyLayoutCrossesTheYear)
{
    SummaryTestForm& f = abrir("FrmAdmXMes");
    struct Caso {
        qint16 mesHoy, meses;
        QStringList titulos;
    } casos[] = {
        {3, 6, {"Empresa/Concepto", "Octubre", "Noviembre", "Diciembre", "Enero", "Febrero", "Marzo", "Tot.Acum."}},
        {6, 1, {"Empresa/Concepto", "Junio", "Tot.Acum."}},
        {6, 12, {"Empresa/Concepto", "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre", "Enero",
                 "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Tot.Acum."}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.meses);
        GL_MesHoy = k.mesHoy;
        GL_CantMeses = k.meses;
        f.clearGrids();
        ArmarGrilla(f, 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fila(f.grid(i), 0), k.titulos) << "grid " << i;
            EXPECT_EQ(f.grid(i)->RowHeight(0), 400);
            EXPECT_EQ(f.grid(i)->ColWidth(1), 1200);
            EXPECT_EQ(f.grid(i)->ColAlignment(1), platform::flexAlignRightCenter);
        }
        // The layout leaves GL_MesColumna at the current month.
        EXPECT_EQ(GL_MesColumna, k.mesHoy);
    }
}

TEST_F(Resumen, SelectionRowsAndNetTotals)
{
    // BETA's S counts even with mark CE. GAMA's X type counts in no total.
    agregar({"ACME", "E", 100, 40, QDate(2024, 3, 15)});
    agregar({"BETA", "S", 30, 30, QDate(2024, 3, 16), "CE"});
    agregar({"GAMA", "X", 50, 10, QDate(2024, 3, 17)});
    SummaryTestForm& f = abrir("FrmAdmXEmp");
    platform::FlexGrid* g = f.grid();
    f.clearGrids();
    GL_Indice = 0;
    ArmarGrilla(f, 0);
    db::Recordset rs = base.openRecordset(QStringLiteral("Select * From DAdmin ORDER BY [DADM_FECVTO]"));
    f.data(QStringLiteral("DTAdmin"))->setRecordset(rs);

    AgregarFilaGrilla(f, 0);
    // Each call appends one row and advances GL_Indice.
    EXPECT_EQ(GL_Indice, 1);
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(fila(g, 1), (QStringList{"ACME", "E", "F-1", "FAC", "A", "15/03/2024", "15/03/2024", dinero("100.00$"),
                                       dinero("40.00$"), "", "Efectivo", "123", "Banco Sur", "NC"}));
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotPer"))), 100);
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotal2"))), 40);

    rs.MoveNext();
    AgregarFilaGrilla(f, 0);
    // TxtTotPer goes 100 - 30 = 70 and TxtTotal2 goes 40 - 30 = 10.
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotPer"))), 70) << "an expense is subtracted";
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotal2"))), 10);

    rs.MoveNext();
    AgregarFilaGrilla(f, 0);
    EXPECT_EQ(g->TextMatrix(3, 7), dinero("50.00$")) << "another type shows its amounts";
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotPer"))), 70) << "but moves no total";
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotal2"))), 10);

    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(negrita(g, 1, c), c == 0 || c == 6 || c == 7 || c == 8) << "column " << c;
    EXPECT_EQ(fondo(g, 1, 0), 0) << "column 0 is not shaded";
    EXPECT_EQ(fondo(g, 1, 1), platform::RGB(235, 250, 250));
    // Row 2 is one band step darker than row 1, and the shade reaches the last column.
    EXPECT_EQ(fondo(g, 2, 13), platform::RGB(230, 245, 245));
}

TEST_F(Resumen, ComparisonKeepsIncomeAndExpenseApart)
{
    agregar({"ACME", "E", 100, 40, QDate(2024, 3, 15)});
    agregar({"BETA", "S", 30, 25, QDate(2024, 3, 16)});
    agregar({"GAMA", "X", 50, 10, QDate(2024, 3, 17)});
    SummaryTestForm& f = abrir("FrmAdmCIG");
    llenar(f, QStringLiteral("DTAdmin"), QStringLiteral("Select * From DAdmin ORDER BY [DADM_FECVTO]"));
    platform::FlexGrid* g = f.grid();
    ASSERT_EQ(g->Rows(), 4);
    // Income fills columns 7 and 8, expense fills 9 and 10. The X movement fills neither but keeps
    // its mark.
    EXPECT_EQ(fila(g, 1).mid(7, 4), (QStringList{dinero("100.00$"), dinero("40.00$"), "", ""}));
    EXPECT_EQ(fila(g, 2).mid(7, 4), (QStringList{"", "", dinero("30.00$"), dinero("25.00$")}));
    EXPECT_EQ(fila(g, 3).mid(7, 4), (QStringList{"", "", "", ""}));
    EXPECT_EQ(g->TextMatrix(3, 11), QStringLiteral("NC"));
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotPer(0)"))), 100);
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotal1(0)"))), 40);
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotPer(1)"))), 30) << "expenses are added, not subtracted";
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotal1(1)"))), 25);
    EXPECT_TRUE(negrita(g, 2, 9));
    EXPECT_FALSE(negrita(g, 2, 11));
}

TEST_F(Resumen, TotalBoxThatIsNoNumberKeepsItsText)
{
    agregar({"ACME", "E", 100, 40, QDate(2024, 3, 15)});
    SummaryTestForm& f = abrir("FrmAdmXEmp");
    f.clearGrids();
    GL_Indice = 0;
    ArmarGrilla(f, 0);
    // A box that is not a number is left as it was. TxtTotal2 still becomes 0 + 40.
    f.setBox(QStringLiteral("TxtTotPer"), QStringLiteral("abc"));
    f.data(QStringLiteral("DTAdmin"))->setRecordset(base.openRecordset(QStringLiteral("DAdmin")));
    AgregarFilaGrilla(f, 0);
    EXPECT_EQ(f.box(QStringLiteral("TxtTotPer")), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(numero(f.box(QStringLiteral("TxtTotal2"))), 40);
}

// Selection and comparison grids scroll to the new row from 17 rows on
// (title included), the materials grid from 18.
TEST_F(Resumen, ScrollThresholds)
{
    // 18 materials and 17 movements give enough records for threshold + 1 rows in each case.
    for (int i = 0; i < 18; ++i)
        base.execute(QStringLiteral("INSERT INTO DMaterial (DMAT_CODMAT, DMAT_TITULO, DMAT_CANTIDAD) VALUES "
                                    "('M%1', 'Titulo %1', %2)").arg(i, 2, 10, QLatin1Char('0')).arg(i % 3));
    for (int i = 0; i < 17; ++i)
        agregar({"ACME", "E", 1, 0, QDate(2024, 3, 1).addDays(i)});
    struct Caso {
        const char* form;
        const char* control;
        const char* fuente;
        int umbral;
    } casos[] = {{"FrmAdmXEmp", "DTAdmin", "Select * From DAdmin ORDER BY [DADM_FECVTO]", 16},
                 {"FrmAdmCIG", "DTAdmin", "Select * From DAdmin ORDER BY [DADM_FECVTO]", 16},
                 {"FrmMatXMat", "DtMaterial", "Select * From DMaterial ORDER BY [DMAT_CODMAT]", 17}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.form);
        SummaryTestForm& f = abrir(k.form);
        platform::FlexGrid* g = f.grid();
        // A short grid, so that rows past the threshold fall out of view and can scroll.
        g->setHeight(1500); // a few rows in view
        f.clearGrids();
        GL_Indice = 0;
        ArmarGrilla(f, 0);
        db::Recordset rs = base.openRecordset(QString::fromLatin1(k.fuente));
        f.data(QString::fromLatin1(k.control))->setRecordset(rs);
        // Adds rows until Rows reaches the threshold: 16 means the title plus 15 records. The next
        // call makes 17 and scrolls.
        for (; g->Rows() < k.umbral; rs.MoveNext())
            AgregarFilaGrilla(f, 0);
        EXPECT_EQ(g->TopRow(), 1) << "not scrolled at the threshold";
        AgregarFilaGrilla(f, 0);
        EXPECT_GT(g->TopRow(), 1) << "scrolled past it";
    }
}

TEST_F(Resumen, MaterialsRow)
{
    base.execute(QStringLiteral("INSERT INTO DMaterial (DMAT_CODMAT, DMAT_TITULO, DMAT_TIPMAT, DMAT_AUTOR, "
                                "DMAT_EDITOR, DMAT_GENERO, DMAT_CANTIDAD, DMAT_INTRO) VALUES "
                                "('L001', 'Rayuela', 'Libro', 'Cortázar', 'Sudamericana', 'Novela', 0, 'Capítulos')"));
    // A zero quantity shows empty and 12 shows "12". Null fields show empty.
    base.execute(QStringLiteral("INSERT INTO DMaterial (DMAT_CODMAT, DMAT_TITULO, DMAT_CANTIDAD) VALUES ('L002', 'Ficciones', 12)"));
    SummaryTestForm& f = abrir("FrmMatXMat");
    llenar(f, QStringLiteral("DtMaterial"), QStringLiteral("Select * From DMaterial ORDER BY [DMAT_CODMAT]"));
    platform::FlexGrid* g = f.grid();
    EXPECT_EQ(fila(g, 1), (QStringList{"L001", "Rayuela", "Libro", "Cortázar", "Sudamericana", "Novela", "", "Capítulos"}));
    EXPECT_EQ(fila(g, 2), (QStringList{"L002", "Ficciones", "", "", "", "", "12", ""}));
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(negrita(g, 1, c), c == 1 || c == 3 || c == 4) << "column " << c;
}

TEST_F(Resumen, MonthColumnsByDueDate)
{
    struct Caso {
        QDate hoy;
        qint16 meses;
        QDate vencimiento;
        int columna;
    } casos[] = {
        {QDate(2024, 6, 15), 12, QDate(2023, 7, 1), 1},
        {QDate(2024, 6, 15), 12, QDate(2024, 6, 30), 12},
        {QDate(2024, 2, 10), 3, QDate(2023, 12, 5), 1},
        {QDate(2024, 2, 10), 3, QDate(2024, 1, 31), 2},
        {QDate(2024, 2, 10), 3, QDate(2024, 2, 1), 3},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.vencimiento.toString(Qt::ISODate).toStdString());
        // Each case starts from one movement and a new form, so only its column holds the amount.
        base.execute(QStringLiteral("DELETE FROM DAdmin"));
        agregar({"ACME", "E", 10, 0, k.vencimiento});
        fakes.clock.set(k.hoy, QTime(12, 0));
        SummaryTestForm& f = abrir("FrmAdmXMes");
        llenarMensual(f, k.meses);
        for (int c = 1; c <= k.meses; ++c)
            EXPECT_EQ(f.grid(0)->TextMatrix(1, c), c == k.columna ? dinero("10.00$") : QStringLiteral("0")) << c;
        // After the walk GL_MesColumna holds the month of the last movement's due date.
        EXPECT_EQ(GL_MesColumna, k.vencimiento.month());
    }
}

TEST_F(Resumen, MonthlyControlBreakAndRunningTotals)
{
    fakes.clock.set(QDate(2024, 6, 15), QTime(12, 0));
    agregar({"ACME", "E", 100, 0, QDate(2024, 6, 3)});
    agregar({"ACME", "S", 30, 30, QDate(2024, 6, 20)});
    agregar({"ACME", "E", 20, 5, QDate(2024, 4, 2)});
    agregar({"BETA", "E", 50, 50, QDate(2024, 5, 9)});
    agregar({"ZETA", "X", 80, 0, QDate(2024, 5, 9)});
    SummaryTestForm& f = abrir("FrmAdmXMes");
    // Three grids: amount to collect or pay, settled, and pending. Worked ACME: April E 20 paid 5,
    // June E 100 minus S 30 paid 30. Grid 0 shows 20, 0, 70 (total 90). Grid 1 shows 5, 0, -30
    // (total -25). Grid 2 shows 15, 0, 100 (total 115).
    llenarMensual(f, 3); // April, May, June

    ASSERT_EQ(GL_Indice, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.grid(i)->Rows(), 4);
    // To collect or pay, settled, pending: income minus expense per month.
    EXPECT_EQ(fila(f.grid(0), 1), (QStringList{"ACME", dinero("20.00$"), "0", dinero("70.00$"), dinero("90.00$")}));
    EXPECT_EQ(fila(f.grid(1), 1), (QStringList{"ACME", dinero("5.00$"), "0", dinero("-30.00$"), dinero("-25.00$")}));
    EXPECT_EQ(fila(f.grid(2), 1), (QStringList{"ACME", dinero("15.00$"), "0", dinero("100.00$"), dinero("115.00$")}));
    EXPECT_EQ(fila(f.grid(0), 2), (QStringList{"BETA", "0", dinero("50.00$"), "0", dinero("50.00$")}));
    EXPECT_EQ(fila(f.grid(2), 2), (QStringList{"BETA", "0", dinero("0.00$"), "0", dinero("0.00$")}));
    EXPECT_EQ(fila(f.grid(0), 3), (QStringList{"", "0", "0", "0", dinero("0.00$")}))
        << "a company with no income or expense gets a row of zeros without a name";
    // Closing a company's row leaves its total back at 0.
    EXPECT_DOUBLE_EQ(GL_TotalesEmpresa[0], 0);
    EXPECT_EQ(fondo(f.grid(1), 1, 1), fondo(f.grid(0), 1, 1) - platform::RGB(5, 5, 5))
        << "each record moves the band once per grid";
}

// Movements due after the current month belong to no column: they are
// neither added to the same month a year earlier nor onto the accumulated
// total. Movements without a company get a row of their own.
TEST_F(Resumen, MonthlyLeavesOutLaterDuesAndGivesNoCompanyItsRow)
{
    // The company-less movement is expected in row 1, ahead of ACME. Of ACME's four movements,
    // only June 2024's 100 is counted.
    fakes.clock.set(QDate(2024, 6, 15), QTime(12, 0));
    agregar({nullptr, "E", 7, 0, QDate(2024, 6, 1)});
    agregar({"ACME", "E", 100, 0, QDate(2024, 6, 3)});
    agregar({"ACME", "E", 40, 0, QDate(2024, 7, 3)});   // next month
    agregar({"ACME", "E", 60, 0, QDate(2025, 6, 3)});   // a year on, same month
    agregar({"ACME", "E", 5, 0, QDate(2024, 11, 3)});   // later this year
    SummaryTestForm& f = abrir("FrmAdmXMes");
    llenarMensual(f, 12);

    platform::FlexGrid* g = f.grid(0);
    // Row 0 keeps its title after the walk.
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Empresa/Concepto")) << "the title row is never written";
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 12), dinero("7.00$"));
    EXPECT_EQ(g->TextMatrix(1, 13), dinero("7.00$"));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("ACME"));
    for (int c = 1; c <= 11; ++c)
        EXPECT_EQ(g->TextMatrix(2, c), QStringLiteral("0")) << c;
    EXPECT_EQ(g->TextMatrix(2, 12), dinero("100.00$"));
    EXPECT_EQ(g->TextMatrix(2, 13), dinero("100.00$"));
}

TEST_F(Resumen, MailContactAndRecipientRows)
{
    makeDatabase(QStringLiteral("GENERAL.mdb"), leerEsquema("categoria.sql"));
    db::Database cat = openDatabase(QStringLiteral("GENERAL.mdb"));
    cat.execute(QStringLiteral("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_NOMBRE, AGE_EMAIL_PART) "
                               "VALUES ('ID00001', 'PEREZ', Null, 'perez@example.org')"));
    cat.execute(QStringLiteral("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_NOMBRE, AGE_EMAIL_PART) "
                               "VALUES ('ID00002', 'GOMEZ', 'Ana', 'ana@example.org')"));
    SummaryTestForm& correo = abrir("FrmSysMail");
    correo.clearGrids();
    ArmarGrilla(correo, 0);
    // Contact rows start at GL_Indice 0. A call with 2 adds nothing, and each call with 1 adds the
    // current contact.
    GL_Indice = 0;
    db::Recordset rs = cat.openRecordset(QStringLiteral("Select * From DContactos ORDER BY [AGE_IDENT]"));
    correo.data(QStringLiteral("DtTabla"))->setRecordset(rs);
    AgregarFilaGrilla(correo, 2);
    EXPECT_EQ(GL_Indice, 0) << "only the contacts table gives rows";
    for (; !rs.Eof(); rs.MoveNext())
        AgregarFilaGrilla(correo, 1);
    platform::FlexGrid* g = correo.grid(0);
    // The name is "APELLIDO, NOMBRE", so a null first name leaves "PEREZ, ".
    EXPECT_EQ(fila(g, 1), (QStringList{"PEREZ, ", "perez@example.org", "ID00001"}));
    EXPECT_EQ(fila(g, 2), (QStringList{"GOMEZ, Ana", "ana@example.org", "ID00002"}));
    EXPECT_TRUE(negrita(g, 1, 0));
    EXPECT_EQ(fondo(g, 1, 1), 0) << "contact rows are not shaded";

    // Recipients: origin row 2 into mail row 1, columns picked by the mail
    // form's members.
    SummaryTestForm& destino = abrir("FrmSysMail");
    destino.clearGrids();
    ArmarGrilla(destino, 0);
    // LK_ColN picks the origin column copied into mail column N. Here the order is reversed: 2, 1,
    // 0.
    destino.setProperty("LK_Col0", 2);
    destino.setProperty("LK_Col1", 1);
    destino.setProperty("LK_Col2", 0);
    // Origin row 2 (GOMEZ) is copied into row 1 of the mail grid.
    GL_Indice = 2;
    GL_FilasCorreo = 1;
    AgregarFilaDestinatario(destino, correo);
    EXPECT_EQ(fila(destino.grid(0), 1), (QStringList{"ID00002", "ana@example.org", "GOMEZ, Ana"}));
    EXPECT_TRUE(negrita(destino.grid(0), 1, 1));
    EXPECT_FALSE(negrita(destino.grid(0), 1, 0));
    EXPECT_EQ(fondo(destino.grid(0), 1, 1), platform::RGB(235, 250, 250));

    SummaryTestForm& noCorreo = abrir("FrmAdmXEmp");
    fakes.dialogs.answer(1);
    // A form that is not the mail form gets no row, only the error box.
    AgregarFilaDestinatario(noCorreo, correo);
    EXPECT_EQ(noCorreo.grid(0)->Rows(), 1);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, QStringLiteral("ERROR INTERNO: Sin Formulario para Procesar.."));
}

TEST_F(Resumen, UnknownFormAddsNoRow)
{
    SummaryTestForm& f = abrir("FrmDesconocido");
    GL_Indice = 4;
    fakes.dialogs.answer(1);
    AgregarFilaGrilla(f, 0);
    // An unknown form adds no row and leaves GL_Indice untouched.
    EXPECT_EQ(GL_Indice, 4);
    EXPECT_EQ(f.grid()->Rows(), 1);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, QStringLiteral("Error Interno"));
}

} // namespace
