// The records of each module into a workbook from its template, read back
// from the real .xlsx with openpyxl.
#include "output/output_fixture.h"

#include "frame/frame_hooks.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "platform/services/workbook.h"
#include "platform/widgets/data_control.h"
#include "shared/globales.h"

#include <QFileInfo>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The box every export starts with: its wording and, after the bar, its title, as cajas() lists
// each box shown. Only OK goes on to the template dialog.
const QString kPregunta = QStringLiteral(
    "ATENCION: Esta por abrir un nuevo libro para Excel de Excel.\r\n"
    "Elija <Aceptar> para generar esta Informacion en Excel; o, \r\n"
    "Elija <Cancelar> para No generar un informe en Excel. | Abrir libro de Excel....");
// The box that ends a failed export. The tests below expect it for a start row that cannot be
// used, a module with no records, and a data source with no recordset.
const QString kError = QStringLiteral(
    "ATENCION: Hubo un error al enviar datos a Excel.\r\n"
    "Verifique que exista un libro activo en Excel; de lo contrario reinicie \r\n"
    "el analisis, y vuelva a generar Excel; se recomienda No cerrar \r\n"
    "ningun libro de Excel mientras exista un vuelco de informacion. | Error de Seleccion.....");

// Each test seeds records with agregar, takes the module's form with modulo, queues the dialog
// answers, runs exportar and then reads the shown workbook back with leer. The boxes, file
// requests and inputs the fakes record add up across a test, so counts are taken before an export
// or checked as totals.
class ExcelDatos : public OutputFixture {
protected:
    void SetUp() override
    {
        OutputFixture::SetUp();
        // A fixed clock makes the title block predictable: with it the contacts export writes
        // 2004-03-25 into G1 and 09:05:07 into G2.
        fakes.clock.set(QDate(2004, 3, 25), QTime(9, 5, 7));
    }

    // The module form's export as its PasarExcel runs it, by name.
    void exportar(platform::Form& form)
    {
        // The global is reset before every export, so no value left by an earlier export in the
        // same test carries into this one.
        GL_LibroExcel = 0;
        // The three frame procedures run in this order: start, pass the form's records, release.
        // The checks after an export, such as GL_PlanillaDatos.Aplicacion being false, expect the
        // release step to have run.
        callFrameProcedure(QStringLiteral("IniciarExcelDat"));
        callFrameProcedure(QStringLiteral("PasarDatosExcel"), {formArgument(&form)});
        callFrameProcedure(QStringLiteral("LiberarExcelDat"));
    }
    // OK at the question, the module's template chosen, the start row typed.
    void aceptar(const QString& plantilla, const QString& fila)
    {
        // The fakes give back the queued answers in the order the export asks: first the question,
        // then the template file, then the start row's text.
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/") + plantilla);
        fakes.dialogs.type(fila);
    }

    // Filled by leer: keyed by cell name such as "B5", each entry an object with "value", "type",
    // "bold" and "h" (the horizontal alignment).
    QJsonObject celdas;
    // A cell that was not written gives an empty object, so valor gives an empty string, tipo an
    // empty string and negrita false.
    QJsonObject celda(const QString& nombre) const { return celdas.value(nombre).toObject(); }
    QString valor(const QString& nombre) const { return celda(nombre).value("value").toVariant().toString(); }
    QString tipo(const QString& nombre) const { return celda(nombre).value("type").toString(); }
    bool negrita(const QString& nombre) const { return celda(nombre).value("bold").toBool(); }
    // ASSERT_FALSE returns only from leer, so a test goes on with celdas left as it was unless the
    // call is wrapped in ASSERT_NO_FATAL_FAILURE.
    void leer()
    {
        // Empty when the export never handed a workbook to the desktop to open.
        const QString libro = libroAbierto();
        ASSERT_FALSE(libro.isEmpty()) << "no workbook was shown";
        celdas = leerLibro(libro);
    }

};

} // namespace

// With start row r, the title block takes rows r and r+1, row r+2 stays empty, the column titles
// go in r+3, the records from r+4, one blank row follows and the count comes after it. Here r = 1
// with 3 records puts the count in row 1+4+3+1 = 9.
TEST_F(ExcelDatos, ContactsFromRowOneHaveTheirTitleBlockTitlesRowsAndTotal)
{
    // The first contact fills every exported field; the second has only a surname, the third a
    // surname and a first name, so the separators left by missing parts can be checked.
    agregar(categoria(), QStringLiteral("DContactos"),
            {{"AGE_IDENT", "ID00001"}, {"AGE_APELLIDO", "Muñoz"}, {"AGE_NOMBRE", "Ñandú"}, {"AGE_CALLE", "Av. Mayo"},
             {"AGE_ALTURA", "1234"}, {"AGE_PISO", "3"}, {"AGE_DPTO", "B"}, {"AGE_TELEF_PART", "4555-1234"},
             {"AGE_EXTEN_PART", "12"}, {"AGE_CELU_PART", "15-4444-0000"}, {"AGE_TELEF_EMPR", "4333-2222"},
             {"AGE_EMAIL_PART", "munoz@example.org"}});
    agregar(categoria(), QStringLiteral("DContactos"), {{"AGE_IDENT", "ID00002"}, {"AGE_APELLIDO", "Ibáñez"}});
    agregar(categoria(), QStringLiteral("DContactos"),
            {{"AGE_IDENT", "ID00003"}, {"AGE_APELLIDO", "Zárate"}, {"AGE_NOMBRE", "Ana"}});
    ModuloSuplente& form = modulo(QStringLiteral("FrmAdmCnt"));
    // The form shows the second contact; the export walks all three.
    form.datos()->Recordset().MoveNext();
    aceptar(QStringLiteral("Contactos.xls"), QStringLiteral("1"));
    exportar(form);
    // Only the question is shown: no error box and no notice.
    ASSERT_EQ(cajas(), QStringList{kPregunta});
    ASSERT_EQ(fakes.dialogs.fileRequests().size(), 1);
    const platform::FileRequest& elegir = fakes.dialogs.fileRequests().first();
    EXPECT_EQ(elegir.filter, QStringLiteral("Archivos con formato (*.xls)|*.xls|"));
    EXPECT_EQ(elegir.initialDir, carpeta() + QStringLiteral("Prototipos_XLS/"));
    EXPECT_EQ(elegir.fileName, QStringLiteral("Contactos.xls"));
    ASSERT_EQ(fakes.dialogs.inputs().size(), 1);
    EXPECT_EQ(fakes.dialogs.inputs().first().text, QStringLiteral("Ingrese FILA de Inicio en la Planilla...."));
    EXPECT_EQ(fakes.dialogs.inputs().first().title, QStringLiteral("Inicio de Planilla"));
    EXPECT_EQ(GL_Respuesta, platform::vbOK);
    EXPECT_FALSE(GL_PlanillaDatos.Aplicacion) << "nothing is held once the workbook is the user's";
    // The workbook is written into the folder's Temp subfolder with an .xlsx extension, although
    // the chosen template is an .xls.
    EXPECT_TRUE(libroAbierto().endsWith(QStringLiteral("/Temp/Contactos.xlsx"))) << libroAbierto().toStdString();
    leer();

    EXPECT_EQ(valor("B1"), QStringLiteral("Contactos"));
    EXPECT_EQ(tipo("G1"), QStringLiteral("datetime")) << "today as a date value";
    EXPECT_TRUE(valor("G1").startsWith(QStringLiteral("2004-03-25")));
    EXPECT_EQ(valor("B2"), QStringLiteral("GENERAL"));
    EXPECT_EQ(valor("G2"), QStringLiteral("09:05:07"));
    for (const char* c : {"B1", "G1", "B2", "G2"})
        EXPECT_TRUE(negrita(c)) << c;
    // The row between the title block and the column titles is never written.
    EXPECT_FALSE(celdas.contains("A3")) << "row 3 stays empty";

    const QStringList titulos = {"Sec.", "Apellido y Nombre", "Direccion", "Telefono", "Extens./Interno.",
                                 "Celular", "Telef.Lab.", "E-Mail"};
    for (int i = 0; i < titulos.size(); ++i) {
        // The letter is worked out as 'A' + i, which gives A to H for the eight titles; it would
        // only hold while there are at most 26 columns.
        const QString c = QString(QChar('A' + i)) + QStringLiteral("4");
        EXPECT_EQ(valor(c), titulos[i]) << c.toStdString();
        EXPECT_TRUE(negrita(c)) << c.toStdString();
    }
    EXPECT_EQ(valor("A5"), QStringLiteral("ID00001"));
    // The name cell is the surname, "; " and the first name.
    EXPECT_EQ(valor("B5"), QStringLiteral("Muñoz; Ñandú"));
    EXPECT_TRUE(negrita("B5"));
    // The address is street, a blank, the number, " * ", the floor, "-" and the flat.
    EXPECT_EQ(valor("C5"), QStringLiteral("Av. Mayo 1234 * 3-B"));
    EXPECT_EQ(valor("D5"), QStringLiteral("4555-1234"));
    EXPECT_TRUE(negrita("D5"));
    EXPECT_FALSE(negrita("C5"));
    EXPECT_EQ(valor("E5"), QStringLiteral("12"));
    EXPECT_EQ(valor("F5"), QStringLiteral("15-4444-0000"));
    EXPECT_EQ(valor("G5"), QStringLiteral("4333-2222"));
    EXPECT_EQ(valor("H5"), QStringLiteral("munoz@example.org"));
    EXPECT_EQ(valor("B6"), QStringLiteral("Ibáñez; ")) << "a missing first name leaves the separator";
    // With every address part empty, only the joining text is left: "" + " " + "" + " * " + "" +
    // "-" + "" gives "  * -".
    EXPECT_EQ(valor("C6"), QStringLiteral("  * -")) << "a missing address leaves the separators";
    EXPECT_TRUE(celda("D6").value("value").isNull()) << "an empty field gives an empty cell";
    EXPECT_EQ(valor("B7"), QStringLiteral("Zárate; Ana"));
    EXPECT_FALSE(celdas.contains("A8"));
    EXPECT_EQ(valor("B9"), QStringLiteral("Total de Registros en GENERAL: 3"));
    EXPECT_EQ(celda("B9").value("h").toString(), QStringLiteral("left"));
    EXPECT_TRUE(negrita("B9"));
    // The global ends on the count's row.
    EXPECT_EQ(GL_FilaExcel, 9);
    // An export is a reading: the form stays on the contact it showed.
    EXPECT_EQ(form.datos()->Recordset().AbsolutePosition(), 1);
    EXPECT_EQ(form.datos()->Recordset().Fields(QStringLiteral("AGE_IDENT")).Value().toString(), "ID00002");
}

// The desktop fake refuses to open the file, so the export can only report where it saved the
// workbook.
TEST_F(ExcelDatos, AWorkbookNoProgramOpensIsNamedWithItsFullPath)
{
    agregar(categoria(), QStringLiteral("DContactos"), {{"AGE_IDENT", "ID00001"}, {"AGE_APELLIDO", "Muñoz"}});
    ModuloSuplente& form = modulo(QStringLiteral("FrmAdmCnt"));
    fakes.desktop.setFailing(true);
    aceptar(QStringLiteral("Contactos.xls"), QStringLiteral("1"));
    // The second queued OK answers the notice that follows the failed open, the second box in the
    // list checked below.
    fakes.dialogs.answer(platform::vbOK);
    exportar(form);
    const QString libro = libroAbierto();
    ASSERT_TRUE(libro.endsWith(QStringLiteral("/Temp/Contactos.xlsx"))) << libro.toStdString();
    EXPECT_TRUE(QFileInfo(libro).isAbsolute());
    // The notice names the same absolute path the export tried to open.
    EXPECT_EQ(cajas(), (QStringList{kPregunta, QStringLiteral("ATENCION: La planilla se grabó en:\r\n") + libro
                                                   + QStringLiteral("\r\npero no hay en este equipo un programa para "
                                                                    "abrir ese archivo. | Archivo Grabado....")}));
    // What was written is whole, for the user to take elsewhere.
    leer();
    EXPECT_EQ(valor("B5"), QStringLiteral("Muñoz; "));
}

// Each module's template starts at row 10: title in row 10, "GENERAL" in row 11, column titles in
// row 13, the one record in row 14 and the count in row 16 (10+4+1+1).
TEST_F(ExcelDatos, EachOtherModuleWritesItsColumnsWithTypesFromRowTen)
{
    db::Database base = principal();
    agregar(base, QStringLiteral("DActividad"),
            {{"ACT_FECHA", QDate(2004, 3, 5)}, {"ACT_HORAD", QTime(8, 30)}, {"ACT_ACTIVIDAD", "Reunión"},
             {"ACT_PRIOR", "2-Alta"}, {"ACT_NOAVISAR", true}, {"ACT_SEM", 1}});
    agregar(base, QStringLiteral("DAniversario"),
            {{"ANI_SEMANA", 12}, {"ANI_NOMMES", "Marzo"}, {"ANI_DIA", 25}, {"ANI_MOTIVO", "Cumpleaños de Íñigo"}});
    agregar(base, QStringLiteral("DAdmin"),
            {{"DADM_FECVTO", QDate(2004, 4, 10)}, {"DADM_EMPRESA", "Compañía Eléctrica"}, {"DADM_TIPOMOV", "S"},
             {"DADM_TIPDOC", "FAC"}, {"DADM_DOCUM", "A-0001"}, {"DADM_IMPAPAG", 1234.5}, {"DADM_IMPPAGADO", 0.25},
             {"DADM_FOPA", "Efectivo"}, {"DADM_MARCA", "CP"}});
    agregar(base, QStringLiteral("DMaterial"),
            {{"DMAT_CODMAT", "L0001"}, {"DMAT_TIPMAT", "LIBRO"}, {"DMAT_FECEDI", QDate(1967, 5, 30)},
             {"DMAT_GENERO", "Novela"}, {"DMAT_TITULO", "Cien años de soledad"}, {"DMAT_AUTOR", "García Márquez"},
             {"DMAT_EDITOR", "Sudamericana"}, {"DMAT_INTRO", "Macondo"}});

    // One entry per module form and its template, with the cells its layout puts the title, date
    // and count in, and the row-14 values, types, bold cells and centred cells expected from the
    // records seeded above.
    struct Caso {
        const char* form;
        const char* plantilla;
        const char* titulo; // cell of the module title
        const char* texto;
        const char* fecha;  // cell of today's date
        const char* total;  // cell of the count
        // An invalid QVariant in this map means the cell must not be written at all, as H13 of the
        // activities template.
        QMap<QString, QVariant> fila; // row 14, expected value
        // Type names as openpyxl reports them: "int", "float", "datetime" or "str".
        QMap<QString, QString> tipos;
        QStringList negritas;
        QStringList centradas;
    };
    const Caso casos[] = {
        {"FrmAdmActiv", "Actividades.xls", "C10", "Plan de Actividades", "G10", "C16",
         {{"C13", "Semana"}, {"D13", "Fecha"}, {"H13", QVariant()}, {"C14", 0}, {"D14", "2004-03-05 00:00:00"},
          {"E14", "08:30:00"}, {"F14", "Reunión"}, {"G14", "2-Alta"}, {"H14", "OK "}},
         {{"C14", "int"}, {"D14", "datetime"}, {"E14", "str"}},
         {"D14", "E14", "F14"},
         {"C14", "D14", "E14"}},
        {"FrmAdmAniv", "Aniversarios.xls", "C10", "Aniversarios", "G10", "B16",
         {{"C13", "Semana"}, {"F13", "Motivo"}, {"C14", 12}, {"D14", "Marzo"}, {"E14", 25},
          {"F14", "Cumpleaños de Íñigo"}},
         {{"C14", "int"}, {"E14", "int"}},
         {"D14", "E14", "F14"},
         {"C14", "D14", "E14"}},
        {"FrmAdmAdm", "Ingresos y Egresos.xls", "B10", "Administracion", "H10", "B16",
         {{"A13", "Fec.Vto."}, {"I13", "Marca"}, {"A14", "2004-04-10 00:00:00"}, {"B14", "Compañía Eléctrica"},
          {"C14", "S"}, {"D14", "FAC"}, {"E14", "A-0001"}, {"F14", 1234.5}, {"G14", 0.25}, {"H14", "Efectivo"},
          {"I14", "CP"}},
         {{"A14", "datetime"}, {"F14", "float"}, {"G14", "float"}},
         {"A14", "B14", "F14", "G14"},
         {"A14", "C14", "D14", "I14"}},
        {"FrmAdmMat", "Materiales.xls", "C10", "Catalogo de Materiales", "G10", "B16",
         {{"A13", "Cod.Material"}, {"H13", "Contenido"}, {"A14", "L0001"}, {"B14", "LIBRO"},
          {"C14", "1967-05-30 00:00:00"}, {"D14", "Novela"}, {"E14", "Cien años de soledad"},
          {"F14", "García Márquez"}, {"G14", "Sudamericana"}, {"H14", "Macondo"}},
         {{"C14", "datetime"}},
         {"A14", "E14"},
         {"A14", "C14"}},
    };
    // The same test database is reused for every module; each module reads only its own table, so
    // each export sees exactly one record.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.form);
        const auto cajasAntes = cajas().size();
        const auto abiertosAntes = fakes.desktop.calls().size();
        ModuloSuplente& form = modulo(QLatin1String(c.form));
        aceptar(QLatin1String(c.plantilla), QStringLiteral("10"));
        exportar(form);
        // Each export adds exactly one box, the question, so no error or notice was shown.
        EXPECT_EQ(cajas().size(), cajasAntes + 1) << cajas().join('\n').toStdString();
        // The finished workbook was handed to the desktop exactly once.
        ASSERT_EQ(fakes.desktop.calls().size(), abiertosAntes + 1);
        leer();
        EXPECT_EQ(valor(c.titulo), QLatin1String(c.texto));
        EXPECT_TRUE(negrita(c.titulo));
        EXPECT_EQ(tipo(c.fecha), QStringLiteral("datetime"));
        // Replacing "10" with "11" in the title's cell name gives the cell below it, for example
        // C10 becomes C11. This works because every title is in row 10 and no column letter
        // contains those digits.
        EXPECT_EQ(valor(QString(QLatin1String(c.titulo)).replace("10", "11")), QStringLiteral("GENERAL"));
        for (auto it = c.fila.begin(); it != c.fila.end(); ++it) {
            // An invalid expected value asks that the cell be absent, not that it be empty.
            if (!it.value().isValid())
                EXPECT_FALSE(celdas.contains(it.key())) << it.key().toStdString();
            else
                EXPECT_EQ(celda(it.key()).value("value").toVariant(), it.value()) << it.key().toStdString();
        }
        for (auto it = c.tipos.begin(); it != c.tipos.end(); ++it)
            EXPECT_EQ(tipo(it.key()), it.value()) << it.key().toStdString();
        for (const QString& n : c.negritas)
            EXPECT_TRUE(negrita(n)) << n.toStdString();
        for (const QString& n : c.centradas) {
            EXPECT_EQ(celda(n).value("h").toString(), QStringLiteral("center")) << n.toStdString();
        }
        EXPECT_EQ(valor(c.total), QStringLiteral("Total de Registros en GENERAL: 1"));
        EXPECT_EQ(celda(c.total).value("h").toString(), QStringLiteral("left"));
    }
}

// The fakes keep their counts across the steps below, so the file requests and inputs are checked
// as running totals.
TEST_F(ExcelDatos, CancelAndUnusableStartRowsEndTheExportWithoutAWorkbook)
{
    agregar(categoria(), QStringLiteral("DContactos"), {{"AGE_IDENT", "ID00001"}, {"AGE_APELLIDO", "Muñoz"}});
    ModuloSuplente& form = modulo(QStringLiteral("FrmAdmCnt"));

    // Cancel at the question: nothing else is asked or shown.
    fakes.dialogs.answer(platform::vbCancel);
    exportar(form);
    EXPECT_EQ(cajas(), QStringList{kPregunta});
    EXPECT_TRUE(fakes.dialogs.fileRequests().isEmpty());
    EXPECT_TRUE(fakes.dialogs.inputs().isEmpty());
    // The global keeps the answer given to the question.
    EXPECT_EQ(GL_Respuesta, platform::vbCancel);

    // The template dialog closed, then the start row cancelled: the export
    // ends there, with no notice and no workbook.
    fakes.dialogs.answer(platform::vbOK);
    // The template dialog is closed without a file, so the export stops before asking for the
    // start row.
    fakes.dialogs.cancelNextDialog();
    exportar(form);
    EXPECT_EQ(fakes.dialogs.fileRequests().size(), 1);
    EXPECT_TRUE(fakes.dialogs.inputs().isEmpty()) << "the start row is not asked for";
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/Contactos.xls"));
    // No text: the start-row input box itself is cancelled.
    fakes.dialogs.type(std::nullopt);
    exportar(form);
    // Three questions and nothing else: neither cancel shows a box of its own.
    EXPECT_EQ(cajas(), QStringList(3, kPregunta));
    EXPECT_EQ(fakes.dialogs.inputs().size(), 1);
    EXPECT_TRUE(libroAbierto().isEmpty());

    // A start row that is no number, empty, or too big for a row number:
    // the notice, and nothing shown.
    const std::optional<QString> filas[] = {QStringLiteral("diez"), QStringLiteral(""), QStringLiteral("40000")};
    for (const auto& fila : filas) {
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/Contactos.xls"));
        fakes.dialogs.type(fila);
        exportar(form);
        // Each of the three unusable start rows ends in the error box.
        EXPECT_EQ(cajas().last(), kError) << fila->toStdString();
    }
    // Row 0 opens the workbook, the first cell fails and the workbook is
    // never shown.
    aceptar(QStringLiteral("Contactos.xls"), QStringLiteral("0"));
    exportar(form);
    EXPECT_EQ(cajas().last(), kError);
    EXPECT_TRUE(libroAbierto().isEmpty());
    // A running total: one input from the cancelled start row, three from the loop and this one
    // make 5.
    EXPECT_EQ(fakes.dialogs.inputs().size(), 5);
}

// Only the Materiales source gets a record in this test, so the four other modules export with
// nothing to read and each ends in the error box. Every one of them is given the Contactos
// template.
TEST_F(ExcelDatos, EmptyDataSourcesFailButTheCatalogueWritesItsCountOfNone)
{
    for (const char* nombre : {"FrmAdmCnt", "FrmAdmActiv", "FrmAdmAniv", "FrmAdmAdm"}) {
        ModuloSuplente& form = modulo(QLatin1String(nombre));
        aceptar(QStringLiteral("Contactos.xls"), QStringLiteral("10"));
        exportar(form);
        EXPECT_EQ(cajas().last(), kError) << nombre;
    }
    // None of the four failed exports showed a workbook.
    EXPECT_TRUE(libroAbierto().isEmpty());

    // The catalogue with no records still writes its column titles in row 13, no record rows, and
    // its count in row 10+4+0+1 = 15.
    ModuloSuplente& materiales = modulo(QStringLiteral("FrmAdmMat"));
    aceptar(QStringLiteral("Materiales.xls"), QStringLiteral("10"));
    exportar(materiales);
    EXPECT_EQ(cajas().last(), kPregunta);
    leer();
    EXPECT_EQ(valor("A13"), QStringLiteral("Cod.Material"));
    EXPECT_FALSE(celdas.contains("A14"));
    EXPECT_EQ(valor("B15"), QStringLiteral("Total de Registros en GENERAL: 0"));

    // A data source with no recordset at all: the catalogue still ends.
    materiales.datos()->setRecordset(db::Recordset());
    aceptar(QStringLiteral("Materiales.xls"), QStringLiteral("10"));
    exportar(materiales);
    EXPECT_EQ(cajas().last(), kError) << "the count cannot be read";
}

// An amount without value, as another program may leave one, goes as an
// empty cell, as every other field without value does: the rest of its row
// and the movements after it are written.
TEST_F(ExcelDatos, AnAmountWithoutValueIsAnEmptyCellAndAFilteredSourceExportsWhatItHolds)
{
    // The two movements each leave out one of the two amounts: the first has no DADM_IMPAPAG, the
    // second no DADM_IMPPAGADO.
    db::Database base = principal();
    agregar(base, QStringLiteral("DAdmin"),
            {{"DADM_FECVTO", QDate(2004, 4, 10)}, {"DADM_EMPRESA", "Gas"}, {"DADM_IMPPAGADO", 10}});
    agregar(base, QStringLiteral("DAdmin"),
            {{"DADM_FECVTO", QDate(2004, 4, 11)}, {"DADM_EMPRESA", "Luz"}, {"DADM_IMPAPAG", 20.5}});
    ModuloSuplente& admin = modulo(QStringLiteral("FrmAdmAdm"));
    aceptar(QStringLiteral("Ingresos y Egresos.xls"), QStringLiteral("10"));
    exportar(admin);
    EXPECT_EQ(cajas(), QStringList{kPregunta});
    ASSERT_NO_FATAL_FAILURE(leer());
    EXPECT_EQ(valor("B14"), QStringLiteral("Gas"));
    // The empty amount cell still carries the column's bold format.
    EXPECT_TRUE(celda("F14").value("value").isNull()) << valor("F14").toStdString();
    EXPECT_TRUE(negrita("F14"));
    EXPECT_DOUBLE_EQ(celda("G14").value("value").toDouble(), 10);
    EXPECT_EQ(valor("B15"), QStringLiteral("Luz"));
    EXPECT_DOUBLE_EQ(celda("F15").value("value").toDouble(), 20.5);
    EXPECT_TRUE(celda("G15").value("value").isNull()) << valor("G15").toStdString();
    // Two records from row 10 put the count in row 10+4+2+1 = 17.
    EXPECT_EQ(valor("B17"), QStringLiteral("Total de Registros en GENERAL: 2"));

    // The codes are the first three characters of each title, so every material has a different
    // code.
    for (const char* titulo : {"Rayuela", "Ficciones", "Martín Fierro"})
        agregar(base, QStringLiteral("DMaterial"), {{"DMAT_CODMAT", QString::fromUtf8(titulo).left(3)}, {"DMAT_TITULO", titulo}});
    ModuloSuplente& materiales =
        modulo(QStringLiteral("FrmAdmMat"), QStringLiteral("Select * From DMaterial Where DMAT_TITULO Like '*r*' Order By DMAT_TITULO"));
    // Start row 3 puts the records in rows 7 and 8 and the count in row 3+4+2+1 = 10.
    aceptar(QStringLiteral("Materiales.xls"), QStringLiteral("3"));
    exportar(materiales);
    leer();
    EXPECT_EQ(valor("E7"), QStringLiteral("Martín Fierro"));
    EXPECT_EQ(valor("E8"), QStringLiteral("Rayuela"));
    EXPECT_FALSE(celdas.contains("E9"));
    EXPECT_EQ(valor("B10"), QStringLiteral("Total de Registros en GENERAL: 2"));
}

// A record's text goes into its cell as the field stores it, whatever it
// looks like: an amount, a date, the format's own escape or a control
// character. Each module's export is started as the user who only presses
// Enter on the template its dialog proposes.
TEST_F(ExcelDatos, EveryModuleWritesItsTextsAsTheFieldsStoreThem)
{
    // Texts that a cell writer could take for an amount, a date, an escape of the file format or a
    // control character. Each must come back exactly as stored.
    const QStringList textos = {QStringLiteral("Cuota 10$"),   QStringLiteral("12/3 cuotas"), QStringLiteral("ab_x0041_cd"),
                                QStringLiteral("_x005F_"),     QStringLiteral("1.234,56$"),   QStringLiteral("-12,5"),
                                QStringLiteral("$ 7"),         QStringLiteral("25/03/2004"),  QStringLiteral("1234,50$"),
                                QStringLiteral("campana\a")};
    struct Caso {
        const char* form;
        const char* tabla;
        const char* claveCampo; // tells the rows apart, in its column
        const char* clave;
        const char* textoCampo; // holds the text, in its column
        const char* texto;
        QMap<QString, QVariant> resto; // what else a record needs
    };
    const Caso casos[] = {
        {"FrmAdmCnt", "DContactos", "AGE_IDENT", "A", "AGE_EMAIL_PART", "H", {}},
        {"FrmAdmActiv", "DActividad", "ACT_PRIOR", "G", "ACT_ACTIVIDAD", "F", {{"ACT_FECHA", QDate(2004, 3, 5)}}},
        {"FrmAdmAniv", "DAniversario", "ANI_NOMMES", "D", "ANI_MOTIVO", "F", {}},
        {"FrmAdmAdm", "DAdmin", "DADM_EMPRESA", "B", "DADM_DOCUM", "E",
         {{"DADM_FECVTO", QDate(2004, 4, 10)}, {"DADM_IMPAPAG", 10}, {"DADM_IMPPAGADO", 0}}},
        {"FrmAdmMat", "DMaterial", "DMAT_CODMAT", "A", "DMAT_TITULO", "E", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.form);
        // The contacts table is in the categories database; the other modules' tables are in the
        // main one.
        db::Database base = QLatin1String(c.form) == QLatin1String("FrmAdmCnt") ? categoria() : principal();
        QMap<QString, QString> guardados;
        for (int i = 0; i < textos.size(); ++i) {
            // Keys K00 to K09, padded to two digits, are stored in a column of their own. Rows are
            // matched by key, so the module's own sort order of the records does not matter.
            const QString clave = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
            QMap<QString, QVariant> campos = c.resto;
            campos.insert(QLatin1String(c.claveCampo), clave);
            campos.insert(QLatin1String(c.textoCampo), textos[i]);
            agregar(base, QLatin1String(c.tabla), campos);
            guardados.insert(clave, textos[i]);
        }
        const auto abiertosAntes = fakes.desktop.calls().size();
        ModuloSuplente& form = modulo(QLatin1String(c.form));
        fakes.dialogs.answer(platform::vbOK);
        // The template is whatever file the module's dialog proposes, without choosing one.
        fakes.dialogs.acceptProposedFile();
        fakes.dialogs.type(QStringLiteral("10"));
        exportar(form);
        ASSERT_EQ(fakes.desktop.calls().size(), abiertosAntes + 1) << cajas().join('\n').toStdString();
        // The written cells are read again with leerTextos instead of leer, and only the text
        // column's type and value are checked.
        const QJsonObject leidas = leerTextos(libroAbierto());
        QMap<QString, QString> escritos;
        // With start row 10 the records take rows 14 to 23.
        for (int fila = 14; fila < 14 + textos.size(); ++fila) {
            const auto celda = [&](const char* columna) {
                return leidas.value(QLatin1String(columna) + QString::number(fila)).toObject();
            };
            EXPECT_EQ(celda(c.texto).value("type").toString(), QStringLiteral("str")) << fila;
            // Each written text is stored under the key in the same row, so the comparison below
            // does not depend on row order.
            escritos.insert(celda(c.clave).value("value").toString(), celda(c.texto).value("value").toString());
        }
        for (auto it = guardados.begin(); it != guardados.end(); ++it)
            EXPECT_EQ(escritos.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    }
}

// A memo longer than a cell holds goes in cut to the 32767 characters a
// cell takes, and the person is told which cells were cut, besides the
// workbook being shown; a text that fits is written whole and named in no
// notice.
TEST_F(ExcelDatos, ATextCutToWhatACellHoldsIsToldByItsCell)
{
    // 32760 + 10 = 32770 characters, three past the 32767 a cell takes.
    const QString largo = QString(32760, u'a') + QStringLiteral("0123456789");
    agregar(principal(), QStringLiteral("DMaterial"), {{"DMAT_CODMAT", "M1"}, {"DMAT_INTRO", "corto"}});
    agregar(principal(), QStringLiteral("DMaterial"), {{"DMAT_CODMAT", "M2"}, {"DMAT_INTRO", largo}});
    agregar(principal(), QStringLiteral("DMaterial"), {{"DMAT_CODMAT", "M3"}, {"DMAT_INTRO", largo + largo}});
    // Sorted by code, M1, M2 and M3 go in rows 14, 15 and 16.
    ModuloSuplente& form = modulo(QStringLiteral("FrmAdmMat"), QStringLiteral("Select * From DMaterial Order By DMAT_CODMAT"));
    aceptar(QStringLiteral("Materiales.xls"), QStringLiteral("10"));
    exportar(form);
    ASSERT_NO_FATAL_FAILURE(leer());
    EXPECT_EQ(valor(QStringLiteral("H14")), QStringLiteral("corto"));
    EXPECT_EQ(valor(QStringLiteral("H15")).size(), 32767);
    // The doubled text is cut to its first 32767 characters, which all fall inside the first copy,
    // so this is largo.left(32767).
    EXPECT_EQ(valor(QStringLiteral("H16")), largo.left(32767));
    const QStringList vistas = cajas();
    // Two boxes: the question, then the one notice that names every cut cell; the short memo in
    // H14 is not named.
    ASSERT_EQ(vistas.size(), 2) << vistas.join('\n').toStdString();
    EXPECT_EQ(vistas.last().toStdString(),
              "ATENCION: Una celda de Excel admite hasta 32767 caracteres.\r\n"
              "En la planilla se cortó a ese largo el texto de las celdas H15, H16. | Textos Recortados....");
}

// An amount with more significant digits than a spreadsheet's number
// keeps is written as its text, and comes back as stored; one that fits
// is still a number.
TEST_F(ExcelDatos, AnAmountASheetCannotHoldIsWrittenAsItsText)
{
    // The amounts are stored as text. "-123456789012345.67" has 17 significant digits, more than a
    // sheet's number keeps, while "99999999999.99" has 13.
    agregar(principal(), QStringLiteral("DAdmin"),
            {{"DADM_EMPRESA", "ANCHA"}, {"DADM_FECVTO", QDate(2004, 4, 10)},
             {"DADM_IMPAPAG", QStringLiteral("-123456789012345.67")}, {"DADM_IMPPAGADO", QStringLiteral("99999999999.99")}});
    ModuloSuplente& form = modulo(QStringLiteral("FrmAdmAdm"));
    aceptar(QStringLiteral("Ingresos y Egresos.xls"), QStringLiteral("10"));
    exportar(form);
    ASSERT_NO_FATAL_FAILURE(leer());
    EXPECT_EQ(tipo(QStringLiteral("F14")), QStringLiteral("str"));
    QString ancho = valor(QStringLiteral("F14"));
    // The cell's text may carry a decimal comma, so it is turned into a point before being
    // compared with the stored digits.
    ancho.replace(QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(ancho.toStdString(), "-123456789012345.67");
    EXPECT_EQ(tipo(QStringLiteral("G14")), QStringLiteral("float"));
    EXPECT_DOUBLE_EQ(celda(QStringLiteral("G14")).value("value").toDouble(), 99999999999.99);
    // A text amount brings no notice: the question is the only box.
    EXPECT_EQ(cajas().size(), 1) << cajas().join('\n').toStdString();
}

// A day before 1900 is no date a workbook holds: it goes in as the text
// the window shows, never as the stored ISO text; the day after, 1900 on,
// stays a date.
TEST_F(ExcelDatos, ADayBefore1900IsWrittenAsTheWindowShowsIt)
{
    struct Caso {
        const char* form;
        const char* plantilla;
        const char* tabla;
        const char* campo;
        const char* celda;
        QMap<QString, QVariant> resto;
    };
    const Caso casos[] = {
        {"FrmAdmMat", "Materiales.xls", "DMaterial", "DMAT_FECEDI", "C", {{"DMAT_CODMAT", "L0001"}}},
        {"FrmAdmAdm", "Ingresos y Egresos.xls", "DAdmin", "DADM_FECVTO", "A",
         {{"DADM_EMPRESA", "ANTIGUA"}, {"DADM_IMPAPAG", 10}, {"DADM_IMPPAGADO", 0}}},
        {"FrmAdmActiv", "Actividades.xls", "DActividad", "ACT_FECHA", "D", {{"ACT_ACTIVIDAD", "Antigua"}}},
    };
    // "str" days are expected as dd/MM/yyyy text; the 1900 day is expected as a date value, as
    // openpyxl reads it back.
    const struct {
        QDate dia;
        const char* tipo;
        const char* valor;
    } dias[] = {
        {QDate(1899, 12, 31), "str", "31/12/1899"},
        {QDate(1600, 3, 1), "str", "01/03/1600"},
        {QDate(1900, 1, 1), "datetime", "1900-01-01 00:00:00"},
    };
    for (const Caso& c : casos) {
        for (const auto& d : dias) {
            SCOPED_TRACE(std::string(c.form) + " " + d.valor);
            db::Database base = principal();
            // The table is emptied before each day so that the single record lands in row 14.
            base.execute(QStringLiteral("DELETE FROM ") + QLatin1String(c.tabla));
            QMap<QString, QVariant> campos = c.resto;
            campos.insert(QLatin1String(c.campo), d.dia);
            agregar(base, QLatin1String(c.tabla), campos);
            ModuloSuplente& form = modulo(QLatin1String(c.form));
            aceptar(QLatin1String(c.plantilla), QStringLiteral("10"));
            exportar(form);
            ASSERT_NO_FATAL_FAILURE(leer());
            const QString celda = QLatin1String(c.celda) + QStringLiteral("14");
            EXPECT_EQ(tipo(celda), QLatin1String(d.tipo));
            EXPECT_EQ(valor(celda).toStdString(), d.valor);
        }
    }
    // Three forms times three days gives nine exports, each showing only its question.
    EXPECT_EQ(cajas().size(), 9) << cajas().join('\n').toStdString();
}
