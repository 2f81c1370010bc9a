// The favourite-site tiles over TFavoritos of a real category database:
// tiles painted from the table, edited, saved, removed and reloaded, and
// sites opened in the web window.
#include "web_fixture.h"

#include "platform/widgets/picturebox.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/FrmLibTablas.h"

#include <QTableView>

#include <QLabel>

namespace {

class Favoritos : public WebFixture {
protected:
    FrmIconWebForm& abrir()
    {
        FrmIconWebForm& f = FrmIconWeb();
        f.Show();
        f.fireActivate();
        return f;
    }
    QLineEdit* url(int n) { return platform::control<QLineEdit>(FrmIconWeb(), "TxtURL", n); }
    platform::PictureBox* mosaico(int n) { return platform::control<platform::PictureBox>(FrmIconWeb(), "ImgWeb", n); }
    QPushButton* boton(const char* nombre) { return platform::control<QPushButton>(FrmIconWeb(), nombre); }
    QLineEdit* caja(const char* nombre) { return platform::control<QLineEdit>(FrmIconWeb(), nombre); }
    QComboBox* lista() { return platform::control<QComboBox>(FrmIconWeb(), "CmbFavoritos"); }
    // The picture chooser, shown modally, hands back this path.
    void elegirImagen(const QString& ruta)
    {
        fakes.dialogs.onModal("FrmLibImgSel", [ruta](platform::Form& s) {
            platform::control<QLineEdit>(s, "TxtImgPath")->setText(ruta);
            static_cast<FrmLibImgSelForm&>(s).CmdPegar_Click();
        });
    }
    // The tile's picture is the one in that file.
    bool muestra(int n, const QColor& color)
    {
        const QImage img = mosaico(n)->Picture().toImage();
        return !img.isNull() && img.pixelColor(0, 0) == color;
    }
};

TEST_F(Favoritos, TilesShowTheStoredSitesThatHaveAPicture)
{
    const QString rojo = imagen("rojo.png", Qt::red), verde = imagen("verde.png", Qt::green);
    favorito("ejemplo.com", 1, rojo);
    favorito("sinimagen.com", 5, "ab");      // listed, not shown
    favorito("fuera.com", 13, verde);        // no such tile
    favorito("perdida.com", 3, carpeta() + "no-esta.png");
    favorito("segundo.com", 7, verde);
    FrmIconWebForm& f = abrir();
    EXPECT_EQ(f.Caption(), "Web - Internet Personalizado");
    EXPECT_EQ(url(1)->text(), "ejemplo.com");
    EXPECT_TRUE(muestra(1, Qt::red));
    EXPECT_EQ(url(7)->text(), "segundo.com");
    EXPECT_TRUE(muestra(7, Qt::green));
    EXPECT_EQ(url(5)->text(), "");
    EXPECT_TRUE(mosaico(5)->Picture().isNull());
    // A picture that cannot be read: the address shows, the picture stays.
    EXPECT_EQ(url(3)->text(), "perdida.com");
    EXPECT_TRUE(mosaico(3)->Picture().isNull());
    EXPECT_EQ(lista()->count(), 5);
    EXPECT_EQ(lista()->currentText(), "ejemplo.com");
    EXPECT_EQ(caja("TxtIndice")->text(), "1");
    for (const char* b : {"CmdSelecc", "CmdFijar", "CmdQuitar"})
        EXPECT_FALSE(boton(b)->isEnabled()) << b;
    EXPECT_EQ(f.cancelButton(), boton("CmdSalir"));
}

TEST_F(Favoritos, WithNoFavouritesEverythingIsEmpty)
{
    abrir();
    EXPECT_EQ(lista()->count(), 0);
    EXPECT_EQ(lista()->currentText(), "");
    for (int n = 1; n <= FrmIconWebForm::kMosaicos; ++n) {
        EXPECT_EQ(url(n)->text(), "") << n;
        EXPECT_TRUE(url(n)->isReadOnly()) << n;
    }
}

TEST_F(Favoritos, ANewTileIsSavedAsTypedWithoutWwwAndComesBack)
{
    const QString azul = imagen("azul.png", Qt::blue);
    FrmIconWebForm& f = abrir();
    QTest::mouseClick(mosaico(2), Qt::LeftButton);
    EXPECT_EQ(caja("TxtIndice")->text(), "2");
    EXPECT_FALSE(url(2)->isReadOnly());
    EXPECT_TRUE(boton("CmdSelecc")->isEnabled());
    EXPECT_FALSE(boton("CmdQuitar")->isEnabled());
    EXPECT_FALSE(mosaico(1)->isEnabled());
    EXPECT_TRUE(mosaico(2)->isEnabled());

    elegirImagen(azul);
    boton("CmdSelecc")->click();
    EXPECT_EQ(caja("TxtImgPath")->text(), azul);
    EXPECT_TRUE(muestra(2, Qt::blue));
    // Back from the chooser the window activates again: the tile stays open.
    f.fireActivate();
    EXPECT_FALSE(mosaico(1)->isEnabled());
    EXPECT_TRUE(boton("CmdFijar")->isEnabled());
    EXPECT_TRUE(muestra(2, Qt::blue));
    url(2)->setText("WWW.Ejemplo.COM.ar");
    EXPECT_EQ(f.defaultButton(), boton("CmdFijar"));
    boton("CmdFijar")->click();
    EXPECT_EQ(favoritos(), QStringList{"ejemplo.com.ar|2|" + azul});
    EXPECT_TRUE(url(2)->isReadOnly());
    EXPECT_TRUE(mosaico(1)->isEnabled());

    // Saved without choosing a picture: the path the box shows goes with it.
    QTest::mouseClick(mosaico(4), Qt::LeftButton);
    url(4)->setText("tv");
    boton("CmdFijar")->click();
    EXPECT_EQ(favoritos().value(1), "tv|4|" + azul);

    f.Unload();
    QTest::qWait(0);
    abrir();
    EXPECT_EQ(url(2)->text(), "ejemplo.com.ar");
    EXPECT_TRUE(muestra(2, Qt::blue));
    EXPECT_EQ(url(4)->text(), "tv");
    // Two characters are stored, but the tile counts as empty: a click
    // starts a new record, and it opens no site.
    QTest::mouseClick(mosaico(4), Qt::LeftButton);
    EXPECT_FALSE(boton("CmdQuitar")->isEnabled());
    FrmIconWeb().ImgIra_Click(4);
    EXPECT_FALSE(FrmSysWeb().IsLoaded());
}

TEST_F(Favoritos, SavingNeedsAnAddressAndRefusesOneAlreadyStored)
{
    const QString rojo = imagen("rojo.png", Qt::red);
    favorito("ejemplo.com", 1, rojo);
    abrir();
    QTest::mouseClick(mosaico(4), Qt::LeftButton);
    url(4)->setText("x");
    fakes.dialogs.answer(1);
    boton("CmdFijar")->click();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "Falta una Direccion de Web valida..");
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 0);
    EXPECT_EQ(url(4)->text(), "");
    EXPECT_TRUE(url(4)->isReadOnly());

    QTest::mouseClick(mosaico(4), Qt::LeftButton);
    url(4)->setText("Ejemplo.com");
    fakes.dialogs.answer(1);
    boton("CmdFijar")->click();
    ASSERT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_EQ(fakes.dialogs.messages()[1].text,
              "ERROR: ejemplo.com ingresado ya existe en la Base.\r\n"
              "Deberá eliminarlo primero para proceder a su Actualizacion.");
    EXPECT_EQ(fakes.dialogs.messages()[1].title, "Error al Modificar la Base....");
    EXPECT_EQ(url(4)->text(), "");
    EXPECT_TRUE(mosaico(4)->Picture().isNull());
    EXPECT_EQ(favoritos(), QStringList{"ejemplo.com|1|" + rojo});

    // The window works on: the next tile saves.
    QTest::mouseClick(mosaico(4), Qt::LeftButton);
    url(4)->setText("otro.com");
    boton("CmdFijar")->click();
    EXPECT_EQ(favoritos().size(), 2);
}

TEST_F(Favoritos, AStoredTileIsChangedRemovedOrLeftAsItWas)
{
    const QString rojo = imagen("rojo.png", Qt::red), verde = imagen("verde.png", Qt::green);
    favorito("ejemplo.com", 1, rojo);
    favorito("o'brien.ie", 6, verde);
    abrir();

    // Selected: its record opens and its picture path shows.
    QTest::mouseClick(mosaico(1), Qt::LeftButton);
    EXPECT_EQ(caja("TxtImgPath")->text(), rojo);
    EXPECT_TRUE(boton("CmdQuitar")->isEnabled());
    url(1)->setText("cambiado.com");
    // A click to place the cursor does not start the tile over.
    QTest::mouseClick(url(1), Qt::LeftButton);
    boton("CmdFijar")->click();
    EXPECT_EQ(favoritos(), (QStringList{"cambiado.com|1|" + rojo, "o'brien.ie|6|" + verde}));

    // Cancel: the stored tile comes back.
    QTest::mouseClick(mosaico(6), Qt::LeftButton);
    url(6)->setText("nada.com");
    boton("CmdCancel")->click();
    EXPECT_EQ(url(6)->text(), "o'brien.ie");
    EXPECT_TRUE(muestra(6, Qt::green));

    // Removed, found by an address that holds a quote; no question asked.
    QTest::mouseClick(mosaico(6), Qt::LeftButton);
    boton("CmdQuitar")->click();
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(favoritos(), QStringList{"cambiado.com|1|" + rojo});
    EXPECT_EQ(url(6)->text(), "");
    EXPECT_TRUE(mosaico(6)->Picture().isNull());
}

TEST_F(Favoritos, SitesOpenInTheWebWindowOnWww)
{
    favorito("mail.ejemplo.com", 1, imagen("rojo.png", Qt::red));
    favorito("www.viejo.com", 2, imagen("verde.png", Qt::green));
    abrir();

    // The connect button shows the browser without blocking, as the
    // tiles do: the main window can still end the program meanwhile.
    lista()->setEditText("www.buscador.com");
    boton("CmdCnx")->click();
    ASSERT_TRUE(FrmSysWeb().IsLoaded());
    EXPECT_EQ(FrmSysWeb().LK_URL, "http://www.buscador.com");
    EXPECT_EQ(lista()->currentText(), "buscador.com");
    EXPECT_TRUE(fakes.dialogs.modalForms().isEmpty());
    FrmSysWeb().Unload();

    // A double-click on a tile: without blocking, and the tile's editing ends.
    QTest::mouseDClick(mosaico(1), Qt::LeftButton);
    ASSERT_TRUE(FrmSysWeb().IsLoaded());
    EXPECT_EQ(FrmSysWeb().LK_URL, "http://www.mail.ejemplo.com");
    EXPECT_TRUE(mosaico(3)->isEnabled());
    EXPECT_FALSE(boton("CmdSelecc")->isEnabled());

    // With the browser open, another site is shown there, not modally.
    fakes.web.calls.clear();
    FrmIconWeb().ImgIra_Click(2);
    EXPECT_EQ(url(2)->text(), "viejo.com");
    EXPECT_EQ(cargas().value(0), "load http://www.viejo.com");
    lista()->setEditText("tercero.com");
    QTest::keyClick(lista()->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(fakes.dialogs.modalForms().isEmpty());
    EXPECT_EQ(platform::control<QComboBox>(FrmSysWeb(), "CmbURL")->currentText(), "http://www.tercero.com");
}

TEST_F(Favoritos, TheTableEditorEditsTheCategoryTableAndTheTilesFollow)
{
    favorito("viejo.com", 2, imagen("rojo.png", Qt::red));
    FrmIconWebForm& f = abrir();
    ASSERT_EQ(url(2)->text(), "viejo.com");
    QString titulo, tabla;
    QStringList columnas;
    fakes.dialogs.onModal("FrmLibTablas", [&](platform::Form& e) {
        auto& editor = static_cast<FrmLibTablas&>(e);
        titulo = editor.LK_Titulo;
        tabla = editor.LK_Tabla;
        columnas = editor.LK_TitCols;
        favorito("nuevo.com", 9, imagen("azul.png", Qt::blue));
        db::Database base = db::Database::open(categoria, PasswordBases());
        base.execute(QStringLiteral("DELETE FROM TFavoritos WHERE TFAV_DIRECCION = 'viejo.com'"));
        base.close();
        e.Unload();
    });
    boton("CmdFavoritos")->click();
    EXPECT_EQ(titulo, "TABLA DE FAVORITOS");
    EXPECT_EQ(tabla, "TFavoritos");
    EXPECT_EQ(columnas, (QStringList{"Direccion Web", "Posicion", "Ubicacion de la Imagen"}));
    EXPECT_EQ(GL_RutaBase.toLower(), categoria.toLower());
    // Back from the editor, the tiles and the list show what it saved.
    EXPECT_EQ(url(9)->text(), "nuevo.com");
    EXPECT_TRUE(muestra(9, Qt::blue));
    EXPECT_EQ(url(2)->text(), "");
    EXPECT_TRUE(mosaico(2)->Picture().isNull());
    EXPECT_EQ(lista()->count(), 1);

    // The picture beside the button does the same.
    QTest::mouseClick(platform::control<QLabel>(f, "ImgTFavoritos"), Qt::LeftButton);
    EXPECT_EQ(fakes.dialogs.modalForms().size(), 2);
}

TEST_F(Favoritos, TheTableEditorShowsEveryColumnAndTakesANewSiteTyped)
{
    FrmIconWebForm& f = abrir();
    fakes.dialogs.onModal("FrmLibTablas", [&](platform::Form& e) {
        QTableView* vista = platform::control<platform::DBGrid>(e, "DBGrid0")->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(e.window()));
        QCoreApplication::processEvents();
        for (int c = 0; c < 3; ++c) {
            const int izquierda = vista->columnViewportPosition(c);
            EXPECT_GE(izquierda, 0) << "column " << c;
            EXPECT_LE(izquierda + vista->columnWidth(c), vista->viewport()->width()) << "column " << c;
        }
        // A new row, typed column by column from the address on, each key
        // to whatever has the keyboard, as a person types.
        auto teclear = [](const QString& texto) {
            for (const QChar c : texto)
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
        };
        auto tecla = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        vista->setFocus();
        tecla(Qt::Key_Down);
        vista->setCurrentIndex(vista->model()->index(vista->model()->rowCount() - 1, 0));
        teclear("tipeado.com");
        tecla(Qt::Key_Tab);
        teclear("4");
        tecla(Qt::Key_Tab);
        teclear("/tmp/tipeado.png");
        tecla(Qt::Key_Return);
        platform::control<QPushButton>(e, "CmdAceptar")->click();
    });
    boton("CmdFavoritos")->click();
    EXPECT_EQ(favoritos(), QStringList{"tipeado.com|4|/tmp/tipeado.png"});
    EXPECT_EQ(url(4)->text(), "tipeado.com");
    EXPECT_TRUE(f.IsLoaded());
}

TEST_F(Favoritos, LeavingGivesUpTheTileBeingEditedAndReleasesTheCategory)
{
    abrir();
    QTest::mouseClick(mosaico(3), Qt::LeftButton);
    url(3)->setText("abandonado.com");
    QTest::keyClick(url(3), Qt::Key_Escape);
    EXPECT_FALSE(FrmIconWeb().IsLoaded());
    EXPECT_FALSE(GL_DBCategoria.isSet());
    EXPECT_FALSE(GL_RsTFavoritos.isSet());
    EXPECT_TRUE(favoritos().isEmpty());
}

} // namespace
