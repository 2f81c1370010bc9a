// The summary of the catalogue: its filters, its count, the grid's clicks,
// and how it is opened from the catalogue form and closes itself.
#include "catalogo_fixture.h"

namespace {

class Resumen : public CatalogoFixture {
protected:
    void SetUp() override
    {
        CatalogoFixture::SetUp();
        agregar({.codigo = "C3", .titulo = "Rayuela", .tipo = "LIBRO", .autor = "Cortázar", .editor = "SUDAMERICANA",
                 .genero = "NOVELA", .intro = "Capítulos sueltos"});
        agregar({.codigo = "C1", .titulo = "Bestiario", .tipo = "LIBRO", .autor = "Cortázar", .editor = "SUDAMERICANA",
                 .genero = "CUENTO", .intro = "Casa tomada y otros"});
        agregar({.codigo = "C2", .titulo = "Nueve reinas", .tipo = "VIDEO", .autor = "Bielinsky", .genero = "SUSPENSO",
                 .intro = "Dos estafadores; la casa de cambio", .cantidad = 0});
        agregar({.codigo = "C4", .titulo = "Sin autor", .tipo = "LIBRO"});
        aprender("TTipoMat", "TTIPM_TIPMAT", {"LIBRO", "VIDEO"});
        aprender("TGenero", "TGEN_GENERO", {"NOVELA", "CUENTO", "SUSPENSO"});
        aprender("TEditores", "TEDI_EDITOR", {"SUDAMERICANA"});
    }

    // Opened from the catalogue form as its Utilidades item does.
    FrmMatXMatForm& abrirResumen()
    {
        FrmAdmMatForm& f = abrir();
        f.VerSeleccion(QString());
        FrmMatXMatForm& r = FrmMatXMat();
        EXPECT_TRUE(QTest::qWaitFor([&] { return r.defaultButton() != nullptr; }, 3000)) << "no activation";
        return r;
    }
    QComboBox* filtro(const char* nombre) { return platform::control<QComboBox>(FrmMatXMat(), QLatin1String(nombre)); }
    platform::FlexGrid* grilla() { return FrmMatXMat().grilla(); }
    QStringList columna(int col)
    {
        QStringList out;
        for (int r = 1; r < grilla()->Rows(); ++r)
            out << grilla()->TextMatrix(r, col);
        return out;
    }
    QString total() { return platform::control<QLineEdit>(FrmMatXMat(), "TxtTotMov")->text(); }
    QString posicion() { return platform::control<QLabel>(FrmMatXMat(), "LblInforeg")->text(); }
    QStringList items(const char* nombre)
    {
        QStringList out;
        for (int i = 0; i < filtro(nombre)->count(); ++i)
            out << filtro(nombre)->itemText(i);
        return out;
    }
};

TEST_F(Resumen, TheFilterListsComeFromTheCatalogueAndItsLookups)
{
    abrirResumen();
    EXPECT_EQ(items("CmbAutor"), (QStringList{"", "Bielinsky", "Cortázar"}));
    EXPECT_EQ(items("CmbTitulo"), (QStringList{"Rayuela", "Bestiario", "Nueve reinas", "Sin autor"}));
    EXPECT_EQ(items("CmbTipMat"), (QStringList{"LIBRO", "VIDEO"}));
    EXPECT_EQ(filtro("CmbTitulo")->currentText(), "");
    EXPECT_FALSE(platform::control<QPushButton>(FrmMatXMat(), "CmdExcel")->isEnabled());
}

TEST_F(Resumen, FiltersNarrowTheListAndTheCountFollows)
{
    FrmMatXMatForm& r = abrirResumen();
    struct Caso {
        const char* titulo;
        const char* contenido;
        const char* tipo;
        const char* autor;
        QStringList codigos;
    };
    const Caso casos[] = {
        {"", "", "", "", {"C1", "C2", "C3", "C4"}},       // everything, by code
        {"r", "", "", "", {"C1", "C2", "C3", "C4"}},      // by title: a part of it
        {"re", "", "", "", {"C2"}},
        {"re", "casa", "", "", {"C1", "C2"}},             // the contents filter alone applies
        {"", "", "LIBRO", "Cortázar", {"C1", "C3"}},      // exact filters
        {"", "", "libro", "", {}},                        // exact and case-sensitive
        {"", "", "", "Cortazar", {}},
        {"", "", "", "", {"C1", "C2", "C3", "C4"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.titulo) + "/" + c.contenido + "/" + c.tipo + "/" + c.autor);
        filtro("CmbTitulo")->setEditText(QString::fromUtf8(c.titulo));
        platform::control<QTextEdit>(r, "TxtCuerpo")->setPlainText(QString::fromUtf8(c.contenido));
        filtro("CmbTipMat")->setEditText(QString::fromUtf8(c.tipo));
        filtro("CmbAutor")->setEditText(QString::fromUtf8(c.autor));
        r.CmdOK_Click();
        const QStringList codigos = columna(0);
        EXPECT_EQ(QSet<QString>(codigos.begin(), codigos.end()), QSet<QString>(c.codigos.begin(), c.codigos.end()));
        EXPECT_EQ(total(), QString::number(c.codigos.size()));
    }
    // With no filter, code order; the count and the label agree at 100%.
    EXPECT_EQ(columna(0), (QStringList{"C1", "C2", "C3", "C4"}));
    EXPECT_EQ(posicion(), "  <4> de <4> Regs. de Materiales en Catalogo (100%)");
    EXPECT_EQ(GL_CantRegistros, 4);
    // With a title filter, title order.
    filtro("CmbTitulo")->setEditText("e");
    r.CmdOK_Click();
    EXPECT_EQ(columna(1), (QStringList{"Bestiario", "Nueve reinas", "Rayuela"}));
    // The label counts the rows shown against those the query read.
    filtro("CmbTipMat")->setEditText("LIBRO");
    r.CmdOK_Click();
    EXPECT_EQ(posicion(), "  <2> de <3> Regs. de Materiales en Catalogo (67%)");
    EXPECT_TRUE(platform::control<QPushButton>(r, "CmdExcel")->isEnabled());
    EXPECT_TRUE(cajas().isEmpty());
}

TEST_F(Resumen, AnApostropheInAFilterFindsItsTitleInsteadOfTheWholeCatalogue)
{
    agregar({.codigo = "C5", .titulo = "L'étranger", .tipo = "LIBRO", .autor = "Camus"});
    FrmMatXMatForm& r = abrirResumen();
    filtro("CmbTitulo")->setEditText("L'étr");
    r.CmdOK_Click();
    EXPECT_EQ(columna(0), QStringList{"C5"});
}

TEST_F(Resumen, TheGridShowsEachMaterialAndItsClicksFillTheFilters)
{
    FrmMatXMatForm& r = abrirResumen();
    r.CmdOK_Click();
    platform::FlexGrid* g = grilla();
    ASSERT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(0, 3), "Autor/Director/Interprete");
    // C2 has no copies: an empty cell.
    EXPECT_EQ(columna(6), (QStringList{"1", "", "1", "1"}));
    EXPECT_EQ(columna(7).at(0), "Casa tomada y otros");

    // A double click on an author copies it into its filter; nothing else runs.
    g->setRow(2);
    g->setCol(3);
    r.FlxGrd0_DblClick();
    EXPECT_EQ(filtro("CmbAutor")->currentText(), "Bielinsky");
    EXPECT_EQ(g->Rows(), 5);
    // On a code it shows the material's contents, and a double click there
    // hides them again.
    auto* contenido = platform::control<QTextEdit>(r, "TxtContenido");
    g->setCol(0);
    r.FlxGrd0_DblClick();
    EXPECT_TRUE(contenido->isVisibleTo(r.windowIfLoaded()));
    EXPECT_EQ(contenido->toPlainText(), "Dos estafadores; la casa de cambio");
    r.TxtContenido_DblClick();
    EXPECT_FALSE(contenido->isVisibleTo(r.windowIfLoaded()));

    // A click sorts by the current column only from the first data row.
    g->setRow(2);
    g->setCol(3);
    r.FlxGrd0_Click();
    EXPECT_EQ(columna(0), (QStringList{"C1", "C2", "C3", "C4"}));
    g->setRow(1);
    g->setCol(3);
    r.FlxGrd0_Click();
    EXPECT_EQ(columna(3), (QStringList{"", "Bielinsky", "Cortázar", "Cortázar"}));
    EXPECT_EQ(columna(0).first(), "C4");
}

TEST_F(Resumen, TheEighteenthRowScrollsTheNewestToTheTop)
{
    for (int i = 10; i < 30; ++i)
        agregar({.codigo = QStringLiteral("X%1").arg(i), .titulo = QStringLiteral("Tomo %1").arg(i)});
    FrmMatXMatForm& r = abrirResumen();
    r.CmdOK_Click();
    ASSERT_EQ(grilla()->Rows(), 25);
    EXPECT_GT(grilla()->TopRow(), 1);
    EXPECT_EQ(total(), "24");
}

TEST_F(Resumen, ItClosesWhenAnotherWindowBecomesActive)
{
    FrmMatXMatForm& r = abrirResumen();
    ASSERT_TRUE(r.IsLoaded());
    FrmAdmMat().SetFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !r.IsLoaded(); }, 3000));
}

} // namespace
