// Finding materials: the quick search over nine fields, one contact's
// materials, the full list back, the search inside the contents, the grid's
// sort and keys, and the print dialog and lookup editors it opens.
#include "catalogo_fixture.h"

#include "shared/FrmLibTablas.h"

namespace {

class Busqueda : public CatalogoFixture {
protected:
    void SetUp() override
    {
        CatalogoFixture::SetUp();
        agregar({.codigo = "M1", .titulo = "Rayuela", .tipo = "LIBRO", .autor = "Cortázar", .genero = "NOVELA",
                 .intro = "Una NOVELA para leer en desorden; novela de la novela."});
        agregar({.codigo = "M2", .titulo = "Canción de cuna", .tipo = "VIDEO", .autor = "Garci", .genero = "DRAMA",
                 .notas = "Regalo de O'Brien"});
        agregar({.codigo = "M3", .titulo = "Ñandú y otros cuentos", .tipo = "LIBRO", .autor = "Anónimo",
                 .editor = "EMECÉ", .genero = "CUENTO", .vinculo = "ID00003"});
        agregar({.codigo = "M4", .titulo = "Tomo 1 de 3", .tipo = "REVISTA", .autor = "Borges", .genero = "ENSAYO"});
        agregar({.codigo = "M5", .titulo = "Sin datos", .idAplica = ""});
    }

    // Types a text into the search box and presses Enter, as the user does.
    void buscar(FrmAdmMatForm& f, const QString& t)
    {
        f.TBar_ButtonClick(10);
        combo("CmbBusca")->setEditText(t);
        f.CmbBusca_KeyDown(13, 0);
    }
};

TEST_F(Busqueda, TheQuickSearchLooksInNineFieldsByAuthorAndTitle)
{
    FrmAdmMatForm& f = abrir();
    EXPECT_FALSE(ctl<QPushButton>("CmdBuscarStr")->isVisibleTo(f.windowIfLoaded()));
    struct Caso {
        const char* texto;
        QStringList codigos;
    };
    const Caso casos[] = {
        {"novela", {"M1"}},                 // genre and contents, in capitals or not
        {"O'Brien", {"M2"}},                // an apostrophe is part of the text
        {"ñandú", {"M3"}},                  // accents and Ñ, any case
        {"ID00003", {"M3"}},                // the linked contact
        {"emecé", {"M3"}},                  // the editor
        {"C?nci", {"M2"}},                  // ? stands for one character
        {"Tomo # de", {"M4"}},              // # stands for one digit
        {"[BR]orges", {"M4"}},              // a set of characters
        {"general", {"M3", "M4", "M1", "M2"}}, // the category, by author then title
        {"", {"M5", "M3", "M4", "M1", "M2"}}, // every row with a field to match
        {"zzz", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        buscar(f, QString::fromUtf8(c.texto));
        EXPECT_EQ(lista(), c.codigos);
        // Shown once a search finds rows (and left so by one that finds none).
        if (!c.codigos.isEmpty())
            EXPECT_TRUE(ctl<QPushButton>("CmdBuscarStr")->isVisibleTo(f.windowIfLoaded()));
        EXPECT_TRUE(ctl<platform::Toolbar>("TBar")->ButtonValue(10));
    }
    // Every text searched is kept in the box's list, repeats included.
    buscar(f, "novela");
    EXPECT_EQ(combo("CmbBusca")->count(), int(std::size(casos)) + 1);
    EXPECT_EQ(combo("CmbBusca")->currentText(), "novela");
    EXPECT_TRUE(cajas().isEmpty());
}

TEST_F(Busqueda, SortingByAHeadingKeepsTheSearchAndRestoreBringsEverythingBack)
{
    FrmAdmMatForm& f = abrir();
    buscar(f, "LIBRO");
    ASSERT_EQ(lista(), (QStringList{"M3", "M1"}));
    f.DBGrid0_HeadClick(1); // title
    EXPECT_EQ(lista(), (QStringList{"M3", "M1"}));
    f.DBGrid0_HeadClick(0); // code, then title
    EXPECT_EQ(lista(), (QStringList{"M1", "M3"}));

    // Esc in the box: all materials by code; the box keeps its text, so a
    // sort still searches.
    f.TBar_ButtonClick(10);
    f.CmbBusca_KeyDown(27, 0);
    EXPECT_EQ(lista(), (QStringList{"M1", "M2", "M3", "M4", "M5"}));
    EXPECT_FALSE(combo("CmbBusca")->isEnabled());
    EXPECT_TRUE(ctl<platform::Toolbar>("TBar")->ButtonValue(11));
    f.DBGrid0_HeadClick(2); // author
    EXPECT_EQ(lista(), (QStringList{"M3", "M1"}));

    // With one character or none the whole table is sorted.
    combo("CmbBusca")->setEditText("L");
    f.DBGrid0_HeadClick(2);
    EXPECT_EQ(lista(), (QStringList{"M5", "M3", "M4", "M1", "M2"}));

    // Ctrl+R in the grid restores; Ctrl+Shift+R does nothing.
    buscar(f, "drama");
    f.DBGrid0_KeyDown(82, 3);
    EXPECT_EQ(lista(), QStringList{"M2"});
    f.DBGrid0_KeyDown(82, 2);
    EXPECT_EQ(lista().size(), 5);
}

TEST_F(Busqueda, AContactsMaterialsAreShownOnceFromTheContactsForm)
{
    agregar({.codigo = "M6", .titulo = "Otra del mismo", .autor = "Zeta", .vinculo = "ID00003"});
    agregar({.codigo = "M7", .titulo = "De otra categoría", .vinculo = "ID00003", .idAplica = "TRABAJO"});
    agregar({.codigo = "M8", .titulo = "De otra que la contiene", .vinculo = "ID00003", .idAplica = "GENERAL2"});
    agregar({.codigo = "M9", .titulo = "Escrita de otro modo", .autor = "Zeta", .vinculo = "id00003", .idAplica = " general "});
    FrmAdmMat().Solicitar({{QStringLiteral("LK_IdAplica"), QStringLiteral("GENERAL")},
                           {QStringLiteral("LK_Vinculo"), QStringLiteral("ID00003")}});
    FrmAdmMatForm& f = abrir();
    EXPECT_EQ(lista(), (QStringList{"M3", "M9", "M6"}));
    EXPECT_EQ(combo("CmbBusca")->currentText(), "ID00003");
    EXPECT_TRUE(combo("CmbBusca")->isEnabled());
    EXPECT_TRUE(FrmAdmMat().LK_Vinculo.isEmpty());
    f.Activar();
    EXPECT_EQ(lista(), (QStringList{"M3", "M9", "M6"}));
    EXPECT_FALSE(combo("CmbBusca")->isEnabled());
    // A sort now searches for the identifier in every field.
    f.DBGrid0_HeadClick(0);
    EXPECT_EQ(lista(), (QStringList{"M3", "M6", "M7", "M8", "M9"}));
}

TEST_F(Busqueda, TheContentsSearchStepsThroughTheWordAndStartsOver)
{
    FrmAdmMatForm& f = abrir();
    buscar(f, "NoVeLa");
    ASSERT_EQ(texto("TxtCodMat"), "M1");
    auto* cuerpo = ctl<QTextEdit>("TxtCuerpo");
    auto* boton = ctl<QPushButton>("CmdBuscarStr");
    QList<int> encontrados;
    for (int i = 0; i < 3; ++i) {
        f.CmdBuscarStr_Click();
        encontrados << cuerpo->textCursor().selectionStart();
        EXPECT_EQ(cuerpo->textCursor().selectedText().toLower(), "novela");
        EXPECT_EQ(boton->toolTip(), "Buscar Siguiente en Contenido....");
        EXPECT_EQ(f.defaultButton(), boton);
    }
    EXPECT_EQ(encontrados, (QList<int>{4, 34, 47}));
    // Past the last one: the find face again, and the next click starts over.
    f.CmdBuscarStr_Click();
    EXPECT_EQ(boton->toolTip(), "Buscar en Contenido....");
    EXPECT_NE(f.defaultButton(), boton);
    f.CmdBuscarStr_Click();
    EXPECT_EQ(cuerpo->textCursor().selectionStart(), 4);
    EXPECT_TRUE(cajas().isEmpty());
}

TEST_F(Busqueda, TheEnlargedContentsGiveWayToTheGridAtAKeyInTheSearchBox)
{
    FrmAdmMatForm& f = abrir();
    auto* grilla = ctl<platform::DBGrid>("DBGrid0");
    f.CmdExt_Click();
    EXPECT_TRUE(grilla->isHidden());
    EXPECT_EQ(texto("CmdExt"), "<--");
    f.TBar_ButtonClick(10);
    f.CmbBusca_KeyDown(65, 0);
    EXPECT_FALSE(grilla->isHidden());
    EXPECT_EQ(texto("CmdExt"), "-->");
    EXPECT_EQ(platform::pixelsToTwips(ctl<QTextEdit>("TxtCuerpo")->width()), 2850);
}

TEST_F(Busqueda, PrintingTakesTheWholeTableWhateverTheListShows)
{
    VentanaSuplente& dialogo = suplente("FrmImprimir");
    QVariant recibido;
    QStringList campos;
    services.dialogs.onModal("FrmImprimir", [&](platform::Form& d) {
        recibido = d.property("LK_RS");
        campos = d.property("LK_Fields").toStringList();
        EXPECT_EQ(d.property("LK_Caption").toString(), "MATERIALES");
        EXPECT_EQ(d.property("LK_Tabla").toString(), "DMaterial");
        EXPECT_TRUE(d.property("LK_Etiquetas").toBool());
        EXPECT_EQ(qvariant_cast<QObject*>(d.property("LK_Form")), &FrmAdmMat());
        d.Hide();
    });
    FrmAdmMatForm& f = abrir();
    buscar(f, "drama");
    ASSERT_EQ(lista().size(), 1);
    f.TBar_ButtonClick(8);
    EXPECT_EQ(dialogo.mostrada, 1);
    EXPECT_FALSE(dialogo.IsLoaded());
    ASSERT_TRUE(recibido.canConvert<db::Recordset>());
    EXPECT_EQ(recibido.value<db::Recordset>().RecordCount(), 5);
    EXPECT_EQ(campos, (QStringList{"DMAT_CODMAT", "DMAT_TITULO", "DMAT_AUTOR", "DMAT_EDITOR", "DMAT_GENERO"}));
    EXPECT_EQ(estado(), "");
}

TEST_F(Busqueda, ALookupEditorsChangesReachTheBoxesAtTheNextEdit)
{
    aprender("TAutores", "TAUT_AUTOR", {"Borges"});
    services.dialogs.onModal("FrmLibTablas", [&](platform::Form& d) {
        auto& editor = static_cast<FrmLibTablas&>(d);
        EXPECT_EQ(editor.LK_Titulo, "AUTORES");
        EXPECT_EQ(editor.LK_TitCols, QStringList{"Denominacion"});
        // The user adds a row meanwhile.
        aprender("TAutores", "TAUT_AUTOR", {"Arlt"});
        d.Hide();
    });
    FrmAdmMatForm& f = abrir();
    f.TBarTablas_ButtonClick(2);
    EXPECT_EQ(services.dialogs.modalForms(), QStringList{"FrmLibTablas"});
    EXPECT_TRUE(MDITalven().Menus()->title(2)->isVisible());
    f.Cambiar();
    QStringList autores;
    for (int i = 0; i < combo("CmbAutor")->count(); ++i)
        autores << combo("CmbAutor")->itemText(i);
    EXPECT_EQ(autores, (QStringList{"Borges", "Arlt"}));
    f.CmdCancel_Click();
}

} // namespace
