// The image viewer over folders of real pictures: groups sized by the
// window, paging, the current picture, deletion and the slide show.
#include "imagenes_fixture.h"

#include "accessories/visor_grupos.h"

#include "platform/forms/forms_collection.h"

#include <QFrame>
#include <QGroupBox>
#include <QTest>

namespace {

// Helpers that open the viewer over a folder of a chosen number of pictures and read its controls
// by name.
class Visor : public ImagenesFixture {
protected:
    // Each count gets its own folder, named from the count (12 pictures go in "f12"), so cases in
    // one test never share files; the form returned is the one AbrirVisorImagenes just opened.
    FrmLibImgVisorForm& abrir(int fotosEnCarpeta)
    {
        const QString carpeta = carpetaFotos(QStringLiteral("f%1").arg(fotosEnCarpeta));
        escribirFotos(carpeta, fotosEnCarpeta);
        // The global is set before the viewer opens, and the tests later compare the path box
        // against it.
        GL_CarpetaImagenes = carpeta;
        AbrirVisorImagenes(nullptr);
        return FrmLibImgVisor();
    }
    QString nfiles() { return ctl<QLabel>(FrmLibImgVisor(), "LblNFiles")->text(); }
    bool activo(const char* boton) { return ctl<QToolButton>(FrmLibImgVisor(), boton)->isEnabled(); }
    platform::FileList* lista() { return ctl<platform::FileList>(FrmLibImgVisor(), "File1"); }
    // Reads the name box of the k-th thumbnail slot, found by its element name and index.
    QString nombreMiniatura(int k)
    {
        return ctl<QLineEdit>(FrmLibImgVisor(), platform::elementName("TxtImgName", k))->text();
    }
};

// The third argument is the number of pictures and the fourth the first one shown, so starting at
// 87 of 100 leaves 100 − 87 = 13 slots and a group that is not full.
TEST(GruposDelVisor, TheMinimumAreaHoldsSixByFiveAndABiggerOneMore)
{
    const GrupoVisor g = CalcularGrupo(6495, 6000, 100, 0);
    EXPECT_EQ(g.lugares.size(), 30);
    EXPECT_TRUE(g.lleno);
    // Slot 5 closes the first row at x = 50 + 5 × 1025 = 5175, and slot 6 wraps to the second row
    // at y = 50 + 1265; six columns by five rows give the 30 slots.
    EXPECT_EQ(g.lugares[5], QPoint(50 + 5 * 1025, 50));
    EXPECT_EQ(g.lugares[6], QPoint(50, 50 + 1265));
    // One column width and one row height more make seven columns by six rows, 42 slots.
    EXPECT_EQ(CalcularGrupo(6495 + 1025, 6000 + 1265, 100, 0).lugares.size(), 42);
    const GrupoVisor fin = CalcularGrupo(6495, 6000, 100, 87);
    EXPECT_EQ(fin.lugares.size(), 13);
    EXPECT_FALSE(fin.lleno);
}

// Each case opens a fresh viewer and unloads it at the end, so the next case's abrir builds the
// form again.
TEST_F(Visor, GroupsOfZeroOneTwelveAndAHundredPictures)
{
    struct Caso {
        int fotos;
        int visibles;
        QString cuenta;
        bool siguiente;
    };
    // A hundred pictures fill one group of 30 and leave Next on; the label's percentage is shown
    // over total, 30 of 100 = 30,00 %.
    const Caso casos[] = {
        {0, 0, "Sin Imagenes para mostrar ...", false},
        {1, 1, "1 de 1 Imagenes (100,00 %)", false},
        {12, 12, "12 de 12 Imagenes (100,00 %)", false},
        {100, 30, "30 de 100 Imagenes (30,00 %)", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fotos);
        FrmLibImgVisorForm& v = abrir(c.fotos);
        EXPECT_EQ(v.Caption(), "Visor de Imagenes");
        EXPECT_EQ(v.miniaturasVisibles(), c.visibles);
        EXPECT_EQ(nfiles(), c.cuenta);
        EXPECT_EQ(activo("CmdSig"), c.siguiente);
        EXPECT_FALSE(activo("CmdAnt"));
        EXPECT_EQ(activo("CmdSlide"), c.fotos > 0);
        EXPECT_EQ(activo("CmdBorrar"), c.fotos > 0);
        EXPECT_FALSE(activo("CmdPegar"));
        auto* barra = ctl<platform::ProgressBar>(v, "PrgrBar");
        // The bar is only required to be full when the whole folder fits in one group.
        if (c.fotos > 0 && !c.siguiente)
            EXPECT_EQ(barra->Value(), barra->Max());
        if (c.fotos > 0) {
            // The preview and the path box end on the group's last picture.
            EXPECT_EQ(lista()->ListIndex(), c.visibles - 1);
            EXPECT_EQ(ctl<QLineEdit>(v, "TxtImgPath")->text(),
                      GL_CarpetaImagenes + "/" + nombreMiniatura(c.visibles - 1));
            EXPECT_TRUE(ctl<QLabel>(v, "LblFile")->text().startsWith(nombreMiniatura(c.visibles - 1) + " ("));
            EXPECT_FALSE(ctl<platform::PictureBox>(v, "Image2")->Picture().isNull());
        } else {
            // With no picture the path box holds the folder alone, with no file name after it.
            EXPECT_EQ(ctl<QLineEdit>(v, "TxtImgPath")->text(), GL_CarpetaImagenes);
        }
        // Unloaded so the next case starts from a new form.
        v.Unload();
    }
}

TEST_F(Visor, ItsCommandsStayInSightWhateverSizeItIsGiven)
{
    FrmLibImgVisorForm& v = abrir(100);
    QWidget* w = v.windowIfLoaded();
    auto* marco = ctl<QGroupBox>(v, "Frame2");
    auto* salir = ctl<QToolButton>(v, "CmdSalir");
    auto* area = ctl<QFrame>(v, "FrameImgs");
    // Run after every change of size or state, so a layout that lags behind a resize fails here.
    const auto alPie = [&] {
        // The commands' frame sits at the foot of the inside, whole.
        EXPECT_NEAR(marco->geometry().bottom(), w->height() - 1, 1);
        // The exit button's lower edge, mapped into window coordinates, must not pass the inside
        // height.
        EXPECT_LE(salir->mapTo(w, QPoint(0, salir->height())).y(), w->height());
        EXPECT_LE(area->geometry().right(), w->width());
    };
    alPie();
    // Kept to prove that growing the window refills it with more thumbnails, not just stretches
    // it.
    const int antes = v.miniaturasVisibles();
    // Grown by the user or the main window: laid out and filled again.
    v.setHeight(v.Height() + 2600);
    v.setWidth(v.Width() + 2100);
    alPie();
    EXPECT_GT(v.miniaturasVisibles(), antes);
    v.setWindowState(platform::vbMaximized);
    // A zero wait lets the window system apply the state change before the layout is checked.
    QTest::qWait(0);
    alPie();
    v.setWindowState(platform::vbNormal);
    QTest::qWait(0);
    alPie();
}

TEST_F(Visor, PagingSharesOnePictureForwardAndGoesBackSixtyNine)
{
    FrmLibImgVisorForm& v = abrir(100);
    std::vector<int> primeros;
    for (int i = 0; i < 3; ++i) {
        // Each group starts on the previous group's last picture, so with 30 slots the start moves
        // 29: 0, 29, 58, 87.
        v.CmdSig_Click();
        primeros.push_back(v.primeroDelGrupo());
    }
    EXPECT_EQ(primeros, (std::vector<int>{29, 58, 87}));
    // The last group runs from 87 to 99, 13 pictures, and Next turns off there.
    EXPECT_EQ(v.miniaturasVisibles(), 13);
    EXPECT_EQ(nombreMiniatura(0), "foto087.jpg");
    EXPECT_FALSE(activo("CmdSig"));
    EXPECT_TRUE(activo("CmdAnt"));
    EXPECT_EQ(nfiles(), "100 de 100 Imagenes (100,00 %)");
    // Slots made for a bigger group are hidden and emptied, not left over.
    EXPECT_TRUE(ctl<QLineEdit>(v, platform::elementName("TxtImgName", 20))->text().isEmpty());

    // Back moves 69: 87 − 69 = 18, then 18 − 69 falls below zero and stops at 0, where Back turns
    // off.
    v.CmdAnt_Click();
    EXPECT_EQ(v.primeroDelGrupo(), 18);
    v.CmdAnt_Click();
    EXPECT_EQ(v.primeroDelGrupo(), 0);
    v.CmdAnt_Click();
    EXPECT_EQ(v.primeroDelGrupo(), 0);
    EXPECT_FALSE(activo("CmdAnt"));

    // A clicked thumbnail becomes the current picture and Next starts there.
    v.Image1_MouseUp(7, 1);
    EXPECT_EQ(GL_ArchivoOrigen, GL_CarpetaImagenes + "/foto007.jpg");
    EXPECT_EQ(ctl<QLineEdit>(v, "TxtImgPath")->text(), GL_ArchivoOrigen);
    v.CmdSig_Click();
    EXPECT_EQ(v.primeroDelGrupo(), 7);
    // Growing the window gives bigger groups, from the first picture again.
    v.setWidth(v.Width() + 1025);
    v.setHeight(v.Height() + 1265);
    // TamanoForm lays the form out again and regroups from picture 0, now 7 × 6 = 42 slots.
    v.TamanoForm();
    EXPECT_EQ(v.primeroDelGrupo(), 0);
    EXPECT_EQ(v.miniaturasVisibles(), 42);
}

TEST_F(Visor, DeletingAskesAndShowsTheSameGroupAgain)
{
    FrmLibImgVisorForm& v = abrir(12);
    v.Image1_MouseUp(3, 1);
    const QString ruta = GL_CarpetaImagenes + "/foto003.jpg";
    // The answer is queued before the click, and No must leave the file and the group untouched.
    fakes.dialogs.answer(platform::vbNo);
    v.CmdBorrar_Click();
    EXPECT_EQ(fakes.dialogs.messages().last().text, "¿Confirma la ELIMINACION de " + ruta);
    EXPECT_EQ(fakes.dialogs.messages().last().title, "Eliminacion");
    EXPECT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(v.miniaturasVisibles(), 12);

    v.Image1_MouseUp(3, 1);
    // With Yes the file is removed, the same group is shown again from 0 with 11 pictures, and
    // slot 3 takes the file that followed it.
    fakes.dialogs.answer(platform::vbYes);
    v.CmdBorrar_Click();
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(v.miniaturasVisibles(), 11);
    EXPECT_EQ(v.primeroDelGrupo(), 0);
    EXPECT_EQ(nombreMiniatura(3), "foto004.bmp");
    EXPECT_EQ(nfiles(), "11 de 11 Imagenes (100,00 %)");
}

TEST_F(Visor, AFileThatIsNoPictureKeepsItsNameAndAnEmptyThumbnail)
{
    const QString carpeta = carpetaFotos("rota");
    escribirFotos(carpeta, 2);
    QFile rota(carpeta + "/rota.gif");
    // Stops the test if the fake picture cannot be written, since every later check depends on it.
    ASSERT_TRUE(rota.open(QIODevice::WriteOnly));
    rota.write("no soy un gif");
    rota.close();
    GL_CarpetaImagenes = carpeta;
    AbrirVisorImagenes(nullptr);
    FrmLibImgVisorForm& v = FrmLibImgVisor();
    // Two real pictures plus the text file give three slots; the unreadable one keeps its name but
    // gets no picture.
    EXPECT_EQ(v.miniaturasVisibles(), 3);
    EXPECT_EQ(nombreMiniatura(2), "rota.gif");
    EXPECT_TRUE(ctl<platform::PictureBox>(v, platform::elementName("Image1", 2))->Picture().isNull());
    // The preview ends on the file the caption names, saying it cannot
    // show it, rather than on the picture before.
    EXPECT_TRUE(ctl<platform::PictureBox>(v, "Image2")->Picture().isNull());
    EXPECT_TRUE(ctl<platform::PictureBox>(v, "Image2")->text().startsWith("No es posible mostrar la imagen "));
}

// The slide show reaching a file that cannot be shown: its window says so
// under the file's name instead of keeping the picture before, and an
// empty thumbnail enlarged is told, not opened as an empty window.
TEST_F(Visor, AFileTheSlideShowCannotShowIsSaidSo)
{
    const QString carpeta = carpetaFotos("ilegibles");
    escribirFotos(carpeta, 1);
    // Adds files the viewer cannot read to the one picture, four entries in all.
    escribirImagenesIlegibles(carpeta);
    GL_CarpetaImagenes = carpeta;
    AbrirVisorImagenes(nullptr);
    FrmLibImgVisorForm& v = FrmLibImgVisor();
    ASSERT_EQ(lista()->ListCount(), 4);
    // The show starts from entry 0, so the loop's expected index follows from there.
    lista()->setListIndex(0);
    v.CmdSlide_Click();
    FrmLibImgVerForm& ver = FrmLibImgVer();
    ASSERT_TRUE(ver.IsLoaded());
    for (int i = 0; i < 4; ++i) {
        const QString archivo = lista()->List(lista()->ListIndex());
        SCOPED_TRACE(archivo.toStdString());
        auto* imagen = ctl<platform::PictureBox>(ver, "Image1");
        // Real pictures are named "foto…"; any other entry must show an empty picture and a
        // message naming its full native path.
        if (archivo.startsWith("foto")) {
            EXPECT_FALSE(imagen->Picture().isNull());
        } else {
            EXPECT_TRUE(imagen->Picture().isNull());
            EXPECT_TRUE(imagen->text().startsWith("No es posible mostrar la imagen "
                                                  + QDir::toNativeSeparators(carpeta + "/" + archivo) + "."));
            EXPECT_TRUE(ctl<platform::PictureBox>(v, "Image2")->Picture().isNull());
        }
        // The expected next index wraps with modulo 4, so after entry 3 the show returns to 0.
        const int siguiente = (lista()->ListIndex() + 1) % 4;
        ver.CmdSeguir_Click();
        // The show advances after the click rather than inside it, hence the wait of up to two
        // seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return lista()->ListIndex() == siguiente; }, 2000));
    }
    ver.Unload();

    // The thumbnails: the empty one is told, and no window opens for it.
    int vacia = -1;
    // Searches for an empty thumbnail; if several are empty the last one is kept, and the assert
    // requires at least one.
    for (int k = 0; k < v.miniaturasVisibles(); ++k)
        if (ctl<platform::PictureBox>(v, platform::elementName("Image1", k))->Picture().isNull())
            vacia = k;
    ASSERT_GE(vacia, 0);
    // The window count is taken first, so the double click must add none and only show the queued
    // OK message.
    const int ventanas = platform::Forms.lastToFirst().size();
    v.Image1_MouseUp(vacia, 1);
    fakes.dialogs.answer(platform::vbOK);
    v.Image1_DblClick(vacia);
    EXPECT_EQ(platform::Forms.lastToFirst().size(), ventanas);
    ASSERT_FALSE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(fakes.dialogs.messages().last().title, "Ver Imagen");
    EXPECT_TRUE(fakes.dialogs.messages().last().text.startsWith("No es posible mostrar la imagen "));
}

TEST_F(Visor, TheSlideShowStepsOnNextWrapsAroundAndEndsWithTheViewer)
{
    FrmLibImgVisorForm& v = abrir(3);
    // The opening selection is the last of three pictures, so the first Next has to wrap.
    EXPECT_EQ(lista()->ListIndex(), 2);
    v.CmdSlide_Click();
    FrmLibImgVerForm& ver = FrmLibImgVer();
    ASSERT_TRUE(ver.IsLoaded());
    EXPECT_TRUE(ver.Visible());
    EXPECT_FALSE(ctl<QToolButton>(ver, "CmdSeguir")->isHidden());
    EXPECT_EQ(ver.Caption(), "Viendo Imagen: " + ctl<QLabel>(v, "LblFile")->text());
    EXPECT_TRUE(ver.Caption().startsWith("Viendo Imagen: foto002.bmp ("));
    EXPECT_TRUE(v.presentandoDiapositivas());

    // Next from the last picture starts again with the first.
    ver.CmdSeguir_Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return lista()->ListIndex() == 0; }, 2000));
    // GL_EstadoSlide reads 0 while the show runs and 2 once the viewer has closed it.
    EXPECT_EQ(GL_EstadoSlide, 0);
    EXPECT_TRUE(ver.Caption().startsWith("Viendo Imagen: foto000.bmp"));
    // Enter in the window is Next.
    QTest::keyClick(ctl<QToolButton>(ver, "CmdSeguir"), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lista()->ListIndex() == 1; }, 2000));

    // Closing the viewer ends the show and closes its window.
    v.CmdSalir_Click();
    EXPECT_FALSE(v.IsLoaded());
    EXPECT_FALSE(ver.IsLoaded());
    EXPECT_EQ(GL_EstadoSlide, 2);
}

TEST_F(Visor, ClosingAnyPictureWindowEndsTheShowAndEnlargementsAreWindowsOfTheirOwn)
{
    FrmLibImgVisorForm& v = abrir(3);
    v.CmdSlide_Click();
    // The double click opens a second FrmLibImgVer form beside the slide show's own.
    v.Image1_DblClick(1);
    QList<platform::Form*> ventanas;
    for (platform::Form* f : platform::Forms.lastToFirst())
        if (f->Name() == "FrmLibImgVer")
            ventanas << f;
    ASSERT_EQ(ventanas.size(), 2);
    // The window that is not the one FrmLibImgVer() returns is the enlargement.
    platform::Form* ampliada = ventanas[0] == &FrmLibImgVer() ? ventanas[1] : ventanas[0];
    EXPECT_TRUE(ampliada->Caption().startsWith("Ver Imagen: "));
    // An enlargement hides Next, since it is not part of the show.
    EXPECT_TRUE(ctl<QToolButton>(*ampliada, "CmdSeguir")->isHidden());
    // Closing the enlargement ends a waiting show; its window stays.
    ampliada->Unload();
    EXPECT_EQ(GL_EstadoSlide, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v.presentandoDiapositivas(); }, 2000));
    // A new show continues in the window that stayed.
    EXPECT_TRUE(FrmLibImgVer().IsLoaded());
    v.CmdSlide_Click();
    EXPECT_TRUE(v.presentandoDiapositivas());
    // Unloading the show's own window ends the show in the same way.
    FrmLibImgVer().Unload();
    EXPECT_EQ(GL_EstadoSlide, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v.presentandoDiapositivas(); }, 2000));
}

} // namespace
