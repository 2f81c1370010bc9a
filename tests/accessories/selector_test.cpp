// The picture chooser, the single-picture window and the shared picture
// procedures, over real picture files.
#include "imagenes_fixture.h"

#include <QCryptographicHash>
#include <QTest>

namespace {

class Selector : public ImagenesFixture {
protected:
    // Loads the opener and links it as LK_Form before Show, so the chooser already has the form
    // that a chosen path is pasted back into when it is shown.
    FrmLibImgSelForm& abrir()
    {
        abridor.Load();
        FrmLibImgSelForm& s = FrmLibImgSel();
        s.LK_Form = &abridor;
        s.Show();
        return s;
    }
    // Picks a file as a click would: sets the list's current file, then runs File1_Click by hand.
    // The tests read the path box and the previews only after that handler has run.
    void elegir(FrmLibImgSelForm& s, const QString& archivo)
    {
        auto* lista = ctl<platform::FileList>(s, "File1");
        lista->setFileName(archivo);
        s.File1_Click();
    }
    // The path box that a click fills and that the paste, copy, save and mail actions read.
    QString ruta(FrmLibImgSelForm& s) { return ctl<QLineEdit>(s, "TxtImgPath")->text(); }
    // SHA-256 of a file's bytes, or an empty array when the file cannot be opened, so a missing
    // file never matches the digest of one that exists.
    QByteArray suma(const QString& r)
    {
        QFile f(r);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }
    Abridor abridor;
};

TEST_F(Selector, OpensOnTheProgramFolderAndOnTheLastPictureList)
{
    escribirFotos(carpeta(), 2);
    FrmLibImgSelForm& s = abrir();
    EXPECT_EQ(s.Caption(), "Selección de Fotos o Imágenes");
    auto* dir = ctl<platform::DirList>(s, "Dir1");
    auto* lista = ctl<platform::FileList>(s, "File1");
    // Compares QDir objects rather than strings, so two spellings of the same folder count as
    // equal.
    EXPECT_EQ(QDir(dir->Path()), QDir(carpeta()));
    EXPECT_EQ(lista->ListCount(), 2);
    EXPECT_EQ(lista->Pattern(), "*.bmp;*.ico;*.jpg;*.gif");
    s.Unload();

    // A file of folder A clicked, then the folder list moved to B: the next
    // opening shows B's folders and A's files.
    const QString a = carpetaFotos("A"), b = carpetaFotos("B");
    escribirFotos(a, 3);
    escribirFotos(b, 1);
    // A is the folder of the last picture clicked and B the last folder shown. The expected counts
    // of 3 files and B's path show that the file list follows GL_RutaImagenes and the folder list
    // follows GL_CarpetaImagenes.
    GL_RutaImagenes = a;
    GL_CarpetaImagenes = b;
    FrmLibImgSelForm& t = abrir();
    EXPECT_EQ(QDir(ctl<platform::DirList>(t, "Dir1")->Path()), QDir(b));
    EXPECT_EQ(ctl<platform::FileList>(t, "File1")->ListCount(), 3);
}

TEST_F(Selector, AClickedPictureIsPreviewedAndPastedBackIntoTheOpener)
{
    const QString carpeta = carpetaFotos("fotos");
    escribirFotos(carpeta, 3);
    GL_CarpetaImagenes = carpeta;
    FrmLibImgSelForm& s = abrir();
    elegir(s, "foto001.jpg");
    // A click joins the shown folder and the file name into the path box, and it records that
    // folder as the last picture folder.
    EXPECT_EQ(ruta(s), carpeta + "/foto001.jpg");
    EXPECT_EQ(GL_RutaImagenes, carpeta);
    EXPECT_FALSE(ctl<platform::PictureBox>(s, "Image1")->Picture().isNull());
    EXPECT_FALSE(ctl<platform::PictureBox>(s, "Image2")->Picture().isNull());
    // Pasting writes the path into the opener's box and unloads the chooser.
    s.CmdPegar_Click();
    EXPECT_EQ(abridor.caja()->text(), carpeta + "/foto001.jpg");
    EXPECT_FALSE(s.IsLoaded());

    // Enter in the file list and a double-click do the same at once.
    FrmLibImgSelForm& t = abrir();
    elegir(t, "foto002.bmp");
    // Return in the file list pastes and closes at once, without a call to CmdPegar_Click.
    QTest::keyClick(ctl<platform::FileList>(t, "File1"), Qt::Key_Return);
    EXPECT_EQ(abridor.caja()->text(), carpeta + "/foto002.bmp");
    EXPECT_FALSE(t.IsLoaded());

    // Right after a folder change the path box holds the folder.
    FrmLibImgSelForm& u = abrir();
    ctl<platform::DirList>(u, "Dir1")->setPath(carpetaFotos());
    // Dir1_Change is run by hand after setPath. The paste that follows sends the folder itself,
    // and that folder becomes GL_CarpetaImagenes.
    u.Dir1_Change();
    u.CmdPegar_Click();
    EXPECT_EQ(abridor.caja()->text(), carpetaFotos());
    EXPECT_EQ(GL_CarpetaImagenes, carpetaFotos());
}

// The highlight moved with the keys is a click: the path box and the
// preview follow it, and Enter pastes the file highlighted, never the one
// clicked before.
TEST_F(Selector, TheKeysChooseAsAClickDoes)
{
    const QString carpeta = carpetaFotos("fotos");
    escribirFotos(carpeta, 3);
    GL_CarpetaImagenes = carpeta;
    FrmLibImgSelForm& s = abrir();
    auto* lista = ctl<platform::FileList>(s, "File1");
    // The names are read back from the list, because the rows follow the list's own sort and not
    // the order the files were written in.
    const QStringList archivos{lista->List(0), lista->List(1), lista->List(2)};
    // A real mouse click on row 0's centre goes through the viewport, so this step does not call
    // File1_Click directly.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    ASSERT_EQ(ruta(s), carpeta + "/" + archivos[0]);
    // Kept so that the preview can be compared after the keys have moved the highlight.
    const QImage antes = ctl<platform::PictureBox>(s, "Image1")->Picture().toImage();

    struct Paso {
        Qt::Key tecla;
        int fila;
    };
    // Over three rows: Down takes 0 to 1, End goes to 2, Up to 1, Home to 0, and PageDown to 2,
    // the last row, because the list is shorter than a page.
    for (const Paso& p : {Paso{Qt::Key_Down, 1}, Paso{Qt::Key_End, 2}, Paso{Qt::Key_Up, 1}, Paso{Qt::Key_Home, 0},
                          Paso{Qt::Key_PageDown, 2}}) {
        SCOPED_TRACE(p.fila);
        QTest::keyClick(lista, p.tecla);
        EXPECT_EQ(ruta(s), carpeta + "/" + archivos[p.fila]);
        EXPECT_EQ(GL_RutaImagenes, carpeta);
    }
    // The preview shows the picture highlighted, not the one clicked.
    EXPECT_NE(ctl<platform::PictureBox>(s, "Image1")->Picture().toImage(), antes);

    QTest::keyClick(lista, Qt::Key_Up);
    // The highlight is on row 1 after Up from row 2, so Return pastes archivos[1], not the file
    // clicked first.
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(abridor.caja()->text(), carpeta + "/" + archivos[1]);
    EXPECT_FALSE(s.IsLoaded());
}

TEST_F(Selector, AFileInADriveRootTakesASingleSeparator)
{
    // The folder and the file are joined with exactly one separator. A root that already ends in
    // "/" gives "/a.jpg" and not "//a.jpg", and a folder without one gets it added.
    EXPECT_EQ(RutaEnCarpeta("/", "a.jpg"), "/a.jpg");
    EXPECT_EQ(RutaEnCarpeta("C:/", "a.jpg"), "C:/a.jpg");
    EXPECT_EQ(RutaEnCarpeta("/home/ana", "a.jpg"), "/home/ana/a.jpg");
}

TEST_F(Selector, TheEnlargementIsAModalWindowOfItsOwnEvenDuringASlideShow)
{
    const QString carpeta = carpetaFotos("fotos");
    escribirFotos(carpeta, 2);
    GL_CarpetaImagenes = carpeta;
    FrmLibImgVerForm& diapositivas = FrmLibImgVer();
    // A slide show is already open in FrmLibImgVer, so the enlargement has to come up as a
    // separate window and leave that one loaded.
    diapositivas.LK_SlideShow = true;
    diapositivas.Show();
    FrmLibImgSelForm& s = abrir();
    elegir(s, "foto000.bmp");
    bool propia = false, sinSiguiente = false, conImagen = false;
    // The handler runs while the modal window is up. It records what it sees and unloads the
    // window, so that AmpliarImagen can return.
    fakes.dialogs.onModal("FrmLibImgVer", [&](platform::Form& v) {
        propia = &v != &diapositivas;
        sinSiguiente = ctl<QToolButton>(v, "CmdSeguir")->isHidden();
        conImagen = !ctl<platform::PictureBox>(v, "Image1")->Picture().isNull();
        EXPECT_EQ(v.Caption(), "Ver Imagen");
        v.Unload();
    });
    s.AmpliarImagen();
    EXPECT_TRUE(propia);
    EXPECT_TRUE(sinSiguiente);
    EXPECT_TRUE(conImagen);
    EXPECT_TRUE(diapositivas.IsLoaded());
    EXPECT_EQ(GL_EstadoSlide, 2);
}

// A file that cannot be shown: the previews no longer show the picture
// before, the large one says why, and the enlargement says it too instead
// of opening an empty window.
TEST_F(Selector, APictureThatCannotBeShownIsSaidSoAndNeverEnlargedEmpty)
{
    const QString carpeta = carpetaFotos("ilegibles");
    escribirFotos(carpeta, 1);
    // Returns the names of the files written into the folder that cannot be shown as pictures.
    const QStringList ilegibles = escribirImagenesIlegibles(carpeta);
    GL_CarpetaImagenes = carpeta;
    FrmLibImgSelForm& s = abrir();
    bool abierta = false;
    fakes.dialogs.onModal("FrmLibImgVer", [&](platform::Form& v) {
        abierta = true;
        v.Unload();
    });
    for (const QString& archivo : ilegibles) {
        SCOPED_TRACE(archivo.toStdString());
        // Each round starts from a readable picture, so the null checks prove the previews were
        // cleared, not merely never filled.
        elegir(s, "foto000.bmp");
        ASSERT_FALSE(ctl<platform::PictureBox>(s, "Image1")->Picture().isNull());
        elegir(s, archivo);
        const QString ruta = carpeta + "/" + archivo;
        EXPECT_EQ(this->ruta(s), ruta);
        auto* grande = ctl<platform::PictureBox>(s, "Image1");
        EXPECT_TRUE(grande->Picture().isNull());
        EXPECT_TRUE(ctl<platform::PictureBox>(s, "Image2")->Picture().isNull());
        // The message gives the path in the platform's native separators.
        EXPECT_TRUE(grande->text().startsWith("No es posible mostrar la imagen " + QDir::toNativeSeparators(ruta) + "."))
            << grande->text().toStdString();

        const qsizetype antes = fakes.dialogs.messages().size();
        fakes.dialogs.answer(platform::vbOK);
        s.AmpliarImagen();
        EXPECT_FALSE(abierta);
        // Exactly one message and no modal window: an unreadable file is reported instead of being
        // enlarged.
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(fakes.dialogs.messages().last().title, "Ver Imagen");
        EXPECT_EQ(fakes.dialogs.messages().last().text,
                  "No es posible mostrar la imagen " + QDir::toNativeSeparators(ruta)
                      + ".\r\nEl archivo no existe, está vacío, dañado o es demasiado grande para mostrarlo.");
    }
    // A picture that reads shows again, in place of the text.
    elegir(s, "foto000.bmp");
    EXPECT_FALSE(ctl<platform::PictureBox>(s, "Image1")->Picture().isNull());
    s.AmpliarImagen();
    // Once a readable picture is chosen, the enlargement opens its window again.
    EXPECT_TRUE(abierta);
}

TEST_F(Selector, CopyingToTheClipboardNeedsAPicture)
{
    const QString carpeta = carpetaFotos("fotos");
    escribirFotos(carpeta, 1);
    GL_CarpetaImagenes = carpeta;
    fakes.dialogs.acceptInformationBoxes(true);
    fakes.clipboard.setText(QStringLiteral("lo que habia"));
    FrmLibImgSelForm& s = abrir();
    // The path is typed straight into the box with a .ico name. The refusal quotes the extension
    // back in its message.
    ctl<QLineEdit>(s, "TxtImgPath")->setText(carpeta + "/icono.ico");
    s.CmdCopiar_Click();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ERROR: No es un formato valido para copiar. \r\n ( *.ico )");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Error al copiar al Portapapeles..");
    // Cleared all the same, as the copy always begins.
    EXPECT_EQ(fakes.clipboard.clears(), 1);
    EXPECT_EQ(fakes.clipboard.text(), "");

    elegir(s, "foto000.bmp");
    s.CmdCopiar_Click();
    EXPECT_EQ(fakes.dialogs.messages().size(), 1);
    const QImage copiada = fakes.clipboard.picture();
    // The size and the first pixel are checked against foto000.bmp, the picture escribirFotos
    // wrote for this test.
    EXPECT_EQ(copiada.size(), QSize(24, 18));
    EXPECT_EQ(copiada.pixel(0, 0), QColor::fromHsv(0, 200, 220).rgb());
}

TEST_F(Selector, SaveAsCopiesReplacesAndRefusesThePictureItself)
{
    const QString carpeta = carpetaFotos("fotos");
    escribirFotos(carpeta, 2);
    GL_CarpetaImagenes = carpeta;
    FrmLibImgSelForm& s = abrir();
    elegir(s, "foto000.bmp");
    const QString origen = carpeta + "/foto000.bmp";
    const QByteArray original = suma(origen);

    // With the dialog cancelled, nothing is written: the folder still holds only its two pictures.
    fakes.dialogs.cancelNextDialog();
    s.CmdGuardar_Click();
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files).size(), 2);

    const QString otra = carpetaFotos("copia de foto.bmp");
    fakes.dialogs.chooseFile(otra);
    s.CmdGuardar_Click();
    // The save dialog offers the source's file name and asks before it overwrites an existing
    // file.
    EXPECT_EQ(fakes.dialogs.fileRequests().last().fileName, "foto000.bmp");
    EXPECT_TRUE(fakes.dialogs.fileRequests().last().overwritePrompt);
    EXPECT_EQ(suma(otra), original);
    // After a save the destination and the source are both kept in globals.
    EXPECT_EQ(GL_ArchivoElegido, otra);
    EXPECT_EQ(GL_ArchivoOrigen, origen);

    // An existing file is replaced whole.
    const QString segunda = carpeta + "/foto001.jpg";
    fakes.dialogs.chooseFile(segunda);
    s.CmdGuardar_Click();
    EXPECT_EQ(suma(segunda), original);

    // Onto itself: nothing happens to the picture.
    fakes.dialogs.chooseFile(origen);
    s.CmdGuardar_Click();
    EXPECT_EQ(suma(origen), original);
    // The whole test raises no message at all, including the save onto the source itself.
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(Selector, MailingSendsThePathAsAnAttachmentOnlyWhenThereIsOne)
{
    QStringList pasos;
    QVariantList envio;
    // Stands in for the three mail procedures. It records the order in which they are called and
    // keeps the arguments passed to EnviarMail.
    for (const char* nombre : {"IniciarSesionMail", "EnviarMail", "CerrarSesionMail"})
        registerFrameProcedure(nombre, [&, nombre](const QVariantList& args) {
            pasos << nombre;
            if (QLatin1String(nombre) == QLatin1String("EnviarMail"))
                envio = args;
            return QVariant();
        });
    GL_CorreoDestino = "ana@example.com";
    FrmLibImgSelForm& s = abrir();
    // A box holding only "x" starts no mail at all, not even a session.
    ctl<QLineEdit>(s, "TxtImgPath")->setText("x");
    s.CmdEMail_Click();
    EXPECT_TRUE(pasos.isEmpty());
    ctl<QLineEdit>(s, "TxtImgPath")->setText("/fotos/a.jpg");
    s.CmdEMail_Click();
    EXPECT_EQ(pasos, (QStringList{"IniciarSesionMail", "EnviarMail", "CerrarSesionMail"}));
    // Seven arguments: subject at 1, recipient at 2, body at 5 and the attachment path at 6.
    ASSERT_EQ(envio.size(), 7);
    EXPECT_EQ(envio[1].toString(), "Hola, Tenes una Foto....!!!");
    EXPECT_EQ(envio[2].toString(), "ana@example.com");
    EXPECT_EQ(envio[5].toString(), " Te mando la foto que me pediste....");
    EXPECT_EQ(envio[6].toString(), "/fotos/a.jpg");
}

TEST_F(Selector, PastingAPictureFileOntoItselfNeverLosesIt)
{
    const QString carpeta = carpetaFotos("fotos");
    escribirFotos(carpeta, 1);
    const QString origen = carpeta + "/foto000.bmp";
    const QByteArray original = suma(origen);
    // The copy refuses the same path, the same file reached through "./", and a source that does
    // not exist. Each time the source stays intact and no destination file is created.
    EXPECT_FALSE(CopiarArchivoImagen(origen, origen));
    EXPECT_FALSE(CopiarArchivoImagen(origen, carpeta + "/./foto000.bmp"));
    EXPECT_FALSE(CopiarArchivoImagen(carpeta + "/no-existe.bmp", carpeta + "/otra.bmp"));
    EXPECT_EQ(suma(origen), original);
    EXPECT_FALSE(QFile::exists(carpeta + "/otra.bmp"));

    // A move through the viewer's hidden paste keeps the source when the
    // destination is the source itself.
    GL_CarpetaImagenes = carpeta;
    AbrirVisorImagenes(nullptr);
    FrmLibImgVisorForm& v = FrmLibImgVisor();
    v.Image1_MouseUp(0, 1);
    v.MoverCntxI();
    v.PegarCntxI();
    EXPECT_EQ(suma(origen), original);
    // To another folder the move copies first and then deletes.
    const QString otra = carpetaFotos("otra");
    QDir().mkpath(otra);
    // The trailing separator names the folder that the next paste moves the picture into.
    GL_ArchivoDestino = otra + "/";
    v.MoverCntxI();
    v.PegarCntxI();
    // The copy has to match before the source disappears, so the move leaves the file in one place
    // or the other.
    EXPECT_EQ(suma(otra + "/foto000.bmp"), original);
    EXPECT_FALSE(QFile::exists(origen));
}

} // namespace
