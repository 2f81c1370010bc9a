// Adding, changing, copying and deleting materials through the form, with
// the lookup tables that learn what is typed.
#include "catalogo_fixture.h"

namespace {

// The text and the title are joined the way cajas() records them; the lines of the text are split
// by CR LF.
const QString kPreguntaVacia = QStringLiteral(
    "ATENCION: No Hay Registros de CATALOGO en la Base.\r\n"
    "Elija '<Si>' Si desea Ingresar registros ahora....\r\n"
    "Elija '<No>' Si lo desea hacer en otro momento... | Base sin Registros Activos.....");

const QString kCantidad =
    QStringLiteral("ERROR: La Cantidad disponible no puede ser Negativo o Cero.... | Error de Datos..");

class Registro : public CatalogoFixture {
protected:
    // Two materials differ in every field. VID001 is linked to contact ID00007, belongs to
    // category TRABAJO and has a quantity of 2. Only the type lookup learns LIBRO and VIDEO
    // beforehand.
    void dosMateriales()
    {
        agregar({.codigo = "LIB001", .titulo = "Rayuela", .tipo = "LIBRO", .autor = "Cortázar", .editor = "SUDAMERICANA",
                 .genero = "NOVELA", .intro = "Capítulos para saltar", .notas = "Del abuelo"});
        agregar({.codigo = "VID001", .titulo = "Nueve reinas", .tipo = "VIDEO", .autor = "Bielinsky",
                 .editor = "PATAGONIK", .genero = "SUSPENSO", .vinculo = "ID00007", .idAplica = "TRABAJO", .cantidad = 2});
        aprender("TTipoMat", "TTIPM_TIPMAT", {"LIBRO", "VIDEO"});
    }
    // platform::today gives the date the form uses, so the dates the save stamps can be compared
    // with it exactly.
    QString hoy() { return platform::today().toString(Qt::ISODate); }
    // Reads a date field from the first row of the material with that code, in ISO form.
    QString fechaDe(const QString& codigo, const char* campo) { return base().openRecordset(QStringLiteral("Select * From DMaterial Where DMAT_CODMAT = '%1'").arg(codigo)).Fields(QLatin1String(campo)).Value().toDate().toString(Qt::ISODate); }
};

TEST_F(Registro, AnEmptyCatalogueOffersTheFirstMaterialAndSavesIt)
{
    // The answer is queued before opening, because the empty-table question appears during the
    // activation and this answer leads into add mode.
    services.dialogs.answer(6);
    FrmAdmMatForm& f = abrir();
    ASSERT_EQ(cajas(), QStringList{kPreguntaVacia});
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(GL_TablaVacia, 0);
    // The lists were never filled: the first material starts with no type.
    EXPECT_EQ(texto("CmbTipMat"), "");
    EXPECT_EQ(texto("TxtCantDisp"), "1");
    EXPECT_TRUE(ctl<QCheckBox>("ChkSelImp")->isChecked());
    EXPECT_EQ(ctl<platform::DatePicker>("CmbFecEdi")->date(), platform::today());
    EXPECT_EQ(estado(), "Agregando de Materiales al Catalogo....");

    combo("CmbTipMat")->setEditText("libro");
    caja("TxtCodMat")->setText("lib-01");
    caja("TxtTitulo")->setText("Rayuela");
    combo("CmbAutor")->setEditText("Julio Cortázar");
    // The editor text is 47 characters long; it is saved in capitals and cut to its first 30, as
    // "EDITORIAL SUDAMERICANA DE BUEN".
    combo("CmbEditor")->setEditText("editorial sudamericana de buenos aires s.a. 1963"); // 47 characters
    combo("CmbGenero")->setEditText("novela");
    f.CmdOK_Click();

    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    // The typed code "lib-01" is saved in capitals, so it is looked up as LIB-01.
    EXPECT_EQ(material("LIB-01", "DMAT_TIPMAT"), "LIBRO");
    EXPECT_EQ(material("LIB-01", "DMAT_TITULO"), "Rayuela");
    EXPECT_EQ(material("LIB-01", "DMAT_AUTOR"), "Julio Cortázar");
    EXPECT_EQ(material("LIB-01", "DMAT_EDITOR"), "EDITORIAL SUDAMERICANA DE BUEN");
    EXPECT_EQ(material("LIB-01", "DMAT_GENERO"), "NOVELA");
    EXPECT_EQ(material("LIB-01", "DMAT_CANTIDAD"), "1");
    // The print-selection flag reads back as the text Verdadero.
    EXPECT_EQ(material("LIB-01", "DMAT_SELIMP"), "Verdadero");
    EXPECT_EQ(material("LIB-01", "DMAT_IDAPLICA"), "GENERAL");
    EXPECT_EQ(fechaDe("LIB-01", "DMAT_FECALT"), hoy());
    EXPECT_EQ(fechaDe("LIB-01", "DMAT_FECMOD"), hoy());
    // Learned: type, editor and genre in capitals, the author as typed.
    EXPECT_EQ(valor("Select * From TTipoMat", "TTIPM_TIPMAT"), "LIBRO");
    EXPECT_EQ(valor("Select * From TAutores", "TAUT_AUTOR"), "Julio Cortázar");
    EXPECT_EQ(valor("Select * From TEditores", "TEDI_EDITOR"), "EDITORIAL SUDAMERICANA DE BUEN");
    EXPECT_EQ(valor("Select * From TGenero", "TGEN_GENERO"), "NOVELA");
    EXPECT_EQ(texto("TxtTitulo"), "Rayuela");
}

TEST_F(Registro, AnAddStartsFromTheListsAndNeverTouchesTheMaterialShown)
{
    dosMateriales();
    FrmAdmMatForm& f = abrir();
    ASSERT_EQ(texto("TxtCodMat"), "LIB001");

    // The first add after loading: the type list is still empty.
    f.Agregar();
    // The editor and genre equal the shown material's, while the author and title start empty.
    EXPECT_EQ(texto("CmbTipMat"), "");
    EXPECT_EQ(texto("CmbEditor"), "SUDAMERICANA");
    EXPECT_EQ(texto("CmbGenero"), "NOVELA");
    EXPECT_EQ(texto("CmbAutor"), "");
    EXPECT_EQ(texto("TxtTitulo"), "");
    f.CmdCancel_Click();

    // Later adds take the first type of the list, and the code from it.
    f.Agregar();
    // The code starts as the first three letters of the type: LIBRO gives LIB, just as VIDEO gives
    // VID in the copy test.
    EXPECT_EQ(texto("CmbTipMat"), "LIBRO");
    EXPECT_EQ(texto("TxtCodMat"), "LIB");
    f.CmdCancel_Click();

    // Both cancelled adds leave the stored materials as they were.
    EXPECT_EQ(contar("Select * From DMaterial"), 2);
    EXPECT_EQ(material("LIB001", "DMAT_TIPMAT"), "LIBRO");
    EXPECT_EQ(material("LIB001", "DMAT_AUTOR"), "Cortázar");
    EXPECT_EQ(material("VID001", "DMAT_TIPMAT"), "VIDEO");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

TEST_F(Registro, TheQuantityMustBeAboveZero)
{
    dosMateriales();
    FrmAdmMatForm& f = abrir();
    // Zero, a negative number, an empty box and text that is not a number must each be refused.
    for (const char* cantidad : {"0", "-3", "", "abc"}) {
        SCOPED_TRACE(cantidad);
        // The count is taken before each case, so each refused save must add exactly one message
        // box.
        const int antes = int(services.dialogs.messages().size());
        // A reply is queued for the error box that the refused save shows.
        services.dialogs.answer(1);
        f.Cambiar();
        caja("TxtCantDisp")->setText(QString::fromLatin1(cantidad));
        f.CmdOK_Click();
        ASSERT_EQ(int(services.dialogs.messages().size()), antes + 1);
        EXPECT_EQ(cajas().last(), kCantidad);
        // The edit goes on with what was typed.
        EXPECT_EQ(GL_ModoEdicion, ModoCambiar);
        EXPECT_TRUE(ctl<QPushButton>("CmdOK")->isEnabled());
        EXPECT_EQ(texto("TxtCantDisp"), QString::fromLatin1(cantidad));
        f.CmdCancel_Click();
    }
    // A valid quantity of 2 then saves.
    f.Cambiar();
    caja("TxtCantDisp")->setText("2");
    f.CmdOK_Click();
    EXPECT_EQ(material("LIB001", "DMAT_CANTIDAD"), "2");
}

TEST_F(Registro, LookupsLearnEachValueOnceAndNeverAnEmptyOne)
{
    dosMateriales();
    FrmAdmMatForm& f = abrir();
    for (const char* codigo : {"A1", "A2"}) {
        f.Agregar();
        caja("TxtCodMat")->setText(QLatin1String(codigo));
        caja("TxtTitulo")->setText("Ficciones");
        combo("CmbAutor")->setEditText("Jorge Luis Borges");
        // The genre is left empty, and the lookup must learn nothing for it.
        combo("CmbGenero")->setEditText("");
        f.CmdOK_Click();
    }
    // The same author is typed in both adds, yet only one row is learned.
    EXPECT_EQ(contar("Select * From TAutores Where TAUT_AUTOR = 'Jorge Luis Borges'"), 1);
    EXPECT_EQ(contar("Select * From TGenero Where TGEN_GENERO = '' Or TGEN_GENERO Is Null"), 0);

    // A value typed and left during an add stays learned when the add is
    // cancelled.
    f.Agregar();
    combo("CmbGenero")->setEditText("ciencia ficción");
    // Leaving the genre box alone writes the value into the lookup table in capitals, before any
    // save.
    salirDe(combo("CmbGenero"));
    EXPECT_EQ(texto("CmbGenero"), "CIENCIA FICCIÓN");
    f.CmdCancel_Click();
    EXPECT_EQ(contar("Select * From TGenero Where TGEN_GENERO = 'CIENCIA FICCIÓN'"), 1);
    // Four materials means the two from dosMateriales plus A1 and A2, and nothing from the
    // cancelled add.
    EXPECT_EQ(contar("Select * From DMaterial"), 4);
}

TEST_F(Registro, SavingStampsTheCategoryUnlessTheMaterialIsLinked)
{
    dosMateriales();
    GL_Categoria = QStringLiteral("FAMILIA");
    FrmAdmMatForm& f = abrir();
    EXPECT_EQ(texto("LblAplica"), "FAMILIA");
    for (const char* codigo : {"LIB001", "VID001"}) {
        // The first material is reached with CmdPri, and the second with CmdSig after it.
        f.CmdPri_Click();
        if (QLatin1String(codigo) == QLatin1String("VID001"))
            f.CmdSig_Click();
        ASSERT_EQ(texto("TxtCodMat"), QLatin1String(codigo));
        f.Cambiar();
        // The code cannot be edited during a change.
        EXPECT_TRUE(caja("TxtCodMat")->isReadOnly());
        caja("TxtTitulo")->setText(texto("TxtTitulo") + " (2)");
        f.CmdOK_Click();
        // The changed material stays current.
        EXPECT_EQ(texto("TxtCodMat"), QLatin1String(codigo));
    }
    EXPECT_EQ(material("LIB001", "DMAT_IDAPLICA"), "FAMILIA");
    // VID001 is linked to a contact, so it keeps its own category, TRABAJO, while LIB001 takes
    // FAMILIA.
    EXPECT_EQ(material("VID001", "DMAT_IDAPLICA"), "TRABAJO");
    EXPECT_EQ(material("VID001", "DMAT_TITULO"), "Nueve reinas (2)");
    EXPECT_TRUE(cajas().isEmpty());
}

TEST_F(Registro, ACopyOfALinkedMaterialIsAnUnlinkedNewMaterial)
{
    dosMateriales();
    FrmAdmMatForm& f = abrir();
    f.CmdSig_Click();
    ASSERT_EQ(texto("TxtCodMat"), "VID001");
    // The copy goes into add mode with the code cut back to the type's prefix, the title kept, and
    // the contact link cleared.
    f.Copiar();
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(texto("TxtCodMat"), "VID");
    EXPECT_EQ(texto("TxtTitulo"), "Nueve reinas");
    EXPECT_EQ(texto("LblIdCnt"), "");
    caja("TxtCodMat")->setText("VID002");
    f.CmdOK_Click();

    EXPECT_EQ(texto("TxtCodMat"), "VID002");
    for (const char* campo : {"DMAT_TIPMAT", "DMAT_TITULO", "DMAT_AUTOR", "DMAT_EDITOR", "DMAT_GENERO", "DMAT_CANTIDAD"})
        EXPECT_EQ(material("VID002", campo), material("VID001", campo)) << campo;
    EXPECT_EQ(material("VID002", "DMAT_VINCULO"), "");
    // The copy takes the current category, GENERAL as SetUp set it, instead of the source's
    // TRABAJO, and it is marked for printing.
    EXPECT_EQ(material("VID002", "DMAT_IDAPLICA"), "GENERAL");
    EXPECT_EQ(material("VID002", "DMAT_SELIMP"), "Verdadero");
    EXPECT_EQ(fechaDe("VID002", "DMAT_FECALT"), hoy());
    // The original is as it was.
    EXPECT_EQ(material("VID001", "DMAT_VINCULO"), "ID00007");
}

TEST_F(Registro, DeletingAsksAndTheFirstMaterialBecomesCurrent)
{
    dosMateriales();
    FrmAdmMatForm& f = abrir();
    f.CmdUlti_Click();
    // This reply declines the deletion; the question still names the material's title, and the
    // first material becomes current anyway.
    services.dialogs.answer(7);
    f.Eliminar();
    EXPECT_EQ(cajas().last(), "¿Confirma la ELIMINACION de Nueve reinas | Eliminacion");
    EXPECT_EQ(contar("Select * From DMaterial"), 2);
    EXPECT_EQ(texto("TxtCodMat"), "LIB001");

    f.CmdUlti_Click();
    // This time the reply confirms, so one row is removed and the form is back to browsing.
    services.dialogs.answer(6);
    f.Eliminar();
    EXPECT_EQ(contar("Select * From DMaterial"), 1);
    EXPECT_EQ(texto("TxtCodMat"), "LIB001");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

TEST_F(Registro, ChangingWithoutARowReportsAndGoesBackToBrowsing)
{
    // Declining the empty-table question at opening leaves the form browsing an empty table.
    services.dialogs.answer(7);
    FrmAdmMatForm& f = abrir();
    // Two replies are queued in order: the first for the error box that Cambiar shows, the second
    // for the empty-table question asked again when the form is reactivated.
    services.dialogs.answer(1);
    services.dialogs.answer(7); // the activation asks again about the empty table
    f.Cambiar();
    ASSERT_GE(cajas().size(), 2);
    // The second recorded box, after the opening question, is the error about seeing records.
    EXPECT_EQ(services.dialogs.messages()[1].title, "Error al Ver Registros..");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

TEST_F(Registro, ReactivationKeepsTheCurrentMaterial)
{
    dosMateriales();
    FrmAdmMatForm& f = abrir();
    f.CmdSig_Click();
    ASSERT_EQ(texto("TxtCodMat"), "VID001");
    f.Activar();
    EXPECT_EQ(texto("TxtCodMat"), "VID001");
    // The label shows the position of the current material out of the total and as a percentage:
    // material 2 of 2 gives 100%.
    EXPECT_EQ(texto("LblInforeg"), "  <2> de <2> (100%)");
}

} // namespace
